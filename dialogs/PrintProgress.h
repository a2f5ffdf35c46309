// The window of a long print: how far it is ("Imprimindo a página 120 de 15.000") and
// "Cancelar", which stops it (as do Esc and the close box: the print goes on only while the
// window is open).
#pragma once

#include <functional>
#include <string>

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Printer.h"

namespace dialogs {

class PrintProgress : public ui::Form {
  public:
    PrintProgress();

    ui::Label Label1{this, "Label1"};
    ui::CommandButton Command1{this, "Command1"};  // "Cancelar", the Cancel button

    void Form_Load();
    void Command1_Click();
};

// A document reaching this page shows the progress window.
constexpr int ProgressFromPage = 4;

// Watches the pages of one print on the host's printer while it lives: from the page
// ProgressFromPage on it shows PrintProgress (over the other windows), tells the page and
// lets events happen at every page, and stops the print (onPage answers false) once the
// window was closed. While counting, the window tells the pages counted so far.
class PageProgress {
  public:
    explicit PageProgress(ui::Printer& printer);
    ~PageProgress();
    PageProgress(const PageProgress&) = delete;
    PageProgress& operator=(const PageProgress&) = delete;

    // The pages are being counted (no last page known yet), or printed up to last.
    void counting() { last_ = 0; }
    void printing(int last) { last_ = last; }
    // Closes the window (the end of the print).
    void close();

  private:
    bool page(int number);

    ui::Printer& printer_;
    int last_ = 0;
    bool shown_ = false;
};

// The text of the progress window: "Imprimindo a página 3 de 15.000", or while counting
// "Preparando a impressão: 3 páginas".
std::string progressText(int page, int last);

}  // namespace dialogs
