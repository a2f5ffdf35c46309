// The progress window of long prints.
#include "dialogs/PrintProgress.h"

#include "ui/App.h"
#include "ui/Host.h"

namespace dialogs {
namespace {

// 15000 as "15.000".
std::string thousands(int n) {
    std::string digits = std::to_string(n);
    // Dots go in from the right, so the places still to come do not shift: 1500000 becomes
    // "1500.000", then "1.500.000". Stopping at 0 keeps "150" free of a leading dot.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ".");
    return digits;
}

}  // namespace

PrintProgress::PrintProgress() : ui::Form("PrintProgress") {
    setCaption("Impressão");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 4815, 1890);

    Label1.setCaption("Imprimindo");
    Label1.setForeColor(ui::colors::Blue);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.move(120, 300, 4455, 495);
    Label1.setTabIndex(1);

    Command1.setCaption("Cancelar");
    Command1.move(1800, 960, 1095, 375);
    Command1.setCancel(true);
    Command1.setTabIndex(0);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void PrintProgress::Form_Load() { centre(); }

void PrintProgress::Command1_Click() { unload(); }

std::string progressText(int page, int last) {
    if (last <= 0) return "Preparando a impressão: " + thousands(page) + " páginas";
    return "Imprimindo a página " + thousands(page) + " de " + thousands(last);
}

PageProgress::PageProgress(ui::Printer& printer) : printer_(printer) {
    printer_.onPage = [this](int number) { return page(number); };
}

PageProgress::~PageProgress() {
    // The callback holds this object's address, so it is taken off the printer before the object
    // goes.
    printer_.onPage = nullptr;
    close();
}

void PageProgress::close() {
    if (!shown_) return;
    shown_ = false;
    // The user may have closed the window already; then there is nothing to unload.
    if (PrintProgress* window = ui::app().loaded<PrintProgress>()) window->unload();
}

bool PageProgress::page(int number) {
    if (!shown_) {
        // Pages 1 to 3 pass without a window, so a short print shows none.
        if (number < ProgressFromPage) return true;
        shown_ = true;
        PrintProgress& window = ui::app().form<PrintProgress>();
        window.Label1.setCaption(progressText(number, last_));
        ui::app().host().showWhileWorking(window);
    }
    PrintProgress* window = ui::app().loaded<PrintProgress>();
    // shown_ stays true after the user closes the window, so later pages end here instead of
    // opening it again.
    if (!window) return false;
    window->Label1.setCaption(progressText(number, last_));
    // Clicks on "Cancelar" are handled inside this call, which may unload the window; it is
    // therefore looked up again and the old pointer not used.
    ui::app().host().doEvents();
    // Closed meanwhile: the print stops.
    return ui::app().loaded<PrintProgress>() != nullptr;
}

}  // namespace dialogs
