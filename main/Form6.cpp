// The study report window.
#include "main/Form6.h"

#include "core/Common.h"
#include "dialogs/ReportFrame.h"
#include "main/StudyReport.h"

namespace mainwin {

// Fills a list with the report on the game held in Common and prints those same lines on request.
// The constructor sets the design and connects the three events. Loading builds the lines once, so
// a printout reads them back from the list and computes nothing anew.
Form6::Form6() : ui::Form("Form6") {
    setCaption("Mais...");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 9180, 6645);

    List1.move(60, 60, 8940, 5820);
    List1.setFont(ui::Font{"System", 9.75, true});
    Command2.setCaption("&Imprimir");
    Command2.move(6240, 5940, 1335, 375);
    Command1.setCaption("&Ok");
    Command1.move(7665, 5940, 1335, 375);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form6::Form_Load() {
    setMousePointer(ui::MousePointer::Hourglass);
    centre();
    for (std::string& line : studyReportLines(core::common().CurrentGame)) List1.addItem(line);
    // A game number outside 1 to 4 gives no report lines, and an empty list has no first line to
    // select.
    if (List1.listCount() > 0) List1.setListIndex(0);
    setMousePointer(ui::MousePointer::Default);
}

// Each line after 5 blanks, in the head's Times New Roman 10; the report's own closing rule
// ends the printout.
void Form6::Command2_Click() {
    dialogs::ReportFrame(*this, dialogs::reports::StudyReport, [this](ui::Printer& printer) {
        for (int i = 0; i < List1.listCount(); ++i) printer.print("     " + List1.list(i));
    });
}

void Form6::Command1_Click() { unload(); }

}  // namespace mainwin
