// A window whose "&Imprimir" prints a report of 4,000 lines (some 60 pages), long enough for
// the progress window and its "Cancelar".
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/Format.h"
#include "dialogs/Form27.h"
#include "dialogs/PrintProgress.h"
#include "dialogs/ReportFrame.h"
#include "ui/Ui.h"

namespace desktoptest {

class LongReportForm : public ui::Form {
  public:
    LongReportForm() : ui::Form("LongReportForm") {
        Command1.setCaption("&Imprimir");
        Command1.move(120, 120, 1215, 375);
        Command1.onClick = [this] {
            printed =
                dialogs::ReportFrame(*this, dialogs::reports::DrawListing, [](ui::Printer& p) {
                    p.setFontName("Courier New");
                    for (int n = 1; n <= 4000; ++n)
                        p.print("     " + core::ZeroPad(std::to_string(n), 4) +
                                " - 04 12 23 34 45 56");
                });
        };
    }
    ui::CommandButton Command1{this, "Command1"};
    bool printed = false;
};

// The user of a print, polled while it lets events happen: "&Sim" to the question, "Cancelar"
// once the progress window shows page stopAt (never for 0), "&Ok" to the notice, each through
// click. Keeps the message boxes' texts and each text the progress window showed.
class PrintingUser {
  public:
    PrintingUser(std::function<void(const ui::Control&)> click, int stopAt)
        : click_(std::move(click)), stopAt_("Imprimindo a página " + std::to_string(stopAt) + " ") {
        QObject::connect(&timer_, &QTimer::timeout, [this, stopAt] {
            if (auto* box = ui::app().loaded<dialogs::Form27>(); box && box->isVisible()) {
                boxes.push_back(box->Label1.caption());
                click_(box->Command3.visible() ? box->Command3 : box->Command1);
                return;
            }
            auto* progress = ui::app().loaded<dialogs::PrintProgress>();
            if (!progress) return;
            const std::string& text = progress->Label1.caption();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            if (stopAt > 0 && text.rfind(stopAt_, 0) == 0) {
                if (beforeStop) beforeStop(*progress);
                click_(progress->Command1);
            }
        });
        timer_.start(0);
    }

    std::vector<std::string> boxes, shown;
    // Runs just before the click on "Cancelar".
    std::function<void(dialogs::PrintProgress&)> beforeStop;

  private:
    std::function<void(const ui::Control&)> click_;
    std::string stopAt_;
    QTimer timer_;
};

}  // namespace desktoptest
