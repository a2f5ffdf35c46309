// The custom-study editor.
#include "filters/Form41.h"

#include <algorithm>
#include <array>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "filters/DivisionPattern.h"
#include "filters/Form42.h"
#include "filters/StudiesFile.h"
#include "patterns/Form18.h"
#include "ui/App.h"

namespace filters {
namespace {

// Edits the user's stored studies: one is chosen by name, its ten division boxes are typed over,
// and it is written back, deleted, run or printed. Form_Load picks the game, which fills the list
// of names, and StudyWindow reports each study shown through studyShown and studyDisplayed.
// Commands work on the shared StudyBuffer: findStudy brings the stored record there, the boxes and
// the order choice are put over it, and rewriteStudy stores it under the same record number. A
// write therefore needs that order, with the check of the boxes before anything is changed.
const char* const divisionCaptions[10] = {
    "Primeira Divisão:", "Segunda Divisão:", "Terceira Divisão:", "Quarta Divisão:",
    "Quinta Divisão:",   "Sexta Divisão:",   "Sétima Divisão:",   "Oitava Divisão:",
    "Nona Divisão:",     "Décima Divisão:"};

// Shared by three failures: a deletion, the lookup before a write, and the write itself.
void fileFailure() {
    dialogs::ShowNotice("Erro na Gravação", "Não foi possível gravar o arquivo estudos.dat.");
}

// The notice of a division box that cannot be stored; nothing is written.
void refuseDivision(const DivisionFault& fault, int studyGame) {
    // A copy, so that the colon can be cut without touching the caption table: "Primeira Divisão:"
    // becomes "Primeira Divisão".
    std::string division = divisionCaptions[fault.division];
    division.pop_back();  // the caption's colon
    std::string text;
    // The fault is of one of two kinds: with tooMany set its count is reported, otherwise the
    // offending number together with the limit of the study's game.
    if (fault.tooMany) {
        text = "A " + division + " tem " + std::to_string(fault.count) +
               " números, mas uma divisão comporta no máximo 80.";
    } else {
        // The limit follows the game of the stored study. That game number comes from a record, so
        // it is clamped to 0 to 3 before it picks a name: a stored 7 would name game 3.
        const int highest = StudyWindow::highestNumber(studyGame);
        text = "A " + division + " tem o número " + core::quotedNumber(fault.number) +
               ", acima de " + core::ZeroPad(std::to_string(highest), 2) + ", o maior número da " +
               core::gameByIndex(std::clamp(studyGame, 0, 3)).name + ".";
    }
    dialogs::ShowNotice("Gravar Modificações", text + " Nada foi gravado.");
}

}  // namespace

Form41::Form41() : StudyWindow("Form41") {
    setCaption("Criar novo tipo de estudo");
    layOut();

    onLoad = [this] { Form_Load(); };
    // The index is captured by value, so each box reports its own number after the loop has ended.
    for (int i : Text1.indices())
        Text1[i].onKeyPress = [this, i](int& key) { Text1_KeyPress(i, key); };
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    // Command2 is built from the index list {1}, so its button is addressed as 1 here and in
    // layOut.
    Command2[1].onClick = [this] { Command2_Click(1); };
    OLE1.onDblClick = [this] { OLE1_DblClick(); };
}

// Controls are placed relative to the frame set as their container. The tab indices given here
// leave out 0, 1 and 5 to 8; the 5 and 7 passed to layOutRange and layOutRun fall in that gap, so
// a new control means renumbering from its place onwards.
void Form41::layOut() {
    move(0, 0, 11700, 8460);

    Frame1.setCaption("Nome do Estudo ");
    Frame1.move(120, 60, 3495, 3330);
    layOutChooser(Frame1, "Estudos", Label16, "Estudo para a:", Label1, Label3, 270);
    Command1.setCaption("&Criar Novo");
    Command1.setContainer(Frame1);
    Command1.move(120, 2850, 1575, 375);
    Command1.setTabIndex(2);
    Command3.setCaption("&Apagar");
    Command3.setContainer(Frame1);
    Command3.move(1800, 2850, 1575, 375);
    Command3.setTabIndex(3);

    Frame2.setCaption("Visualização do Estudo ");
    Frame2.move(3735, 60, 4095, 3330);
    for (int i = 0; i < 80; ++i) Label5[i].setContainer(Frame2);
    layOutGrid(165, 270, 375, 285);
    Command6.setContainer(Frame2);
    Command6.move(165, 2850, 3750, 375);
    Command6.setTabIndex(4);

    Frame3.setCaption("Parâmetros para a realização do estudo ");
    Frame3.move(7950, 60, 3615, 1035);
    layOutRange(Frame3, Label19, Label20, 5);

    Frame4.move(7950, 1140, 3615, 6255);
    Label24.setContainer(Frame4);
    Label24.setFontBold(true);
    Label24.setForeColor(ui::colors::Blue);
    Label24.setAlignment(ui::Alignment::Center);
    Label24.move(120, 180, 3375, 255);
    layOutRun(Frame4, Label21, Label22, 480, 2400, 2640, 7);

    Frame5.setCaption("Configurações do Estudo ");
    Frame5.move(120, 3450, 7710, 3945);
    for (int d = 0; d < 10; ++d) {
        // Rows are 300 apart: division 0 stands at 270 and division 9 at 2970, which ends above
        // the row of buttons near 3465.
        const int y = 270 + d * 300;
        Label6[d].setCaption(divisionCaptions[d]);
        Label6[d].setForeColor(ui::colors::Red);
        Label6[d].setContainer(Frame5);
        Label6[d].move(120, y, 1455, 255);
        Cores[d].setContainer(Frame5);
        Cores[d].setBorderStyle(ui::BorderStyle::FixedSingle);
        Cores[d].move(1620, y, 255, 255);
        Text1[d].setContainer(Frame5);
        Text1[d].move(1935, y - 15, 5655, 285);
        // The ten boxes take tab indices 9 to 18, and Combo1 follows with 19.
        Text1[d].setTabIndex(9 + d);
    }
    Label18.setCaption("Ordem Importa ?");
    Label18.setContainer(Frame5);
    Label18.move(120, 3525, 1455, 255);
    Combo1.setStyle(ui::ComboStyle::DropDownList);
    // The order of the two items is relied on: studyShown and Command4_Click treat index 0 as yes
    // and index 1 as no.
    Combo1.addItem("Sim");
    Combo1.addItem("Não");
    Combo1.setContainer(Frame5);
    Combo1.move(1620, 3480, 1095, 315);
    Combo1.setTabIndex(19);
    Command5.setContainer(Frame5);
    Command5.move(2760, 3465, 1815, 375);
    Command5.setTabIndex(20);
    Command4.setCaption("&Gravar Modificações");
    Command4.setContainer(Frame5);
    Command4.move(4680, 3465, 1935, 375);
    Command4.setTabIndex(21);
    OLE1.setPicture("document.png");
    OLE1.setBorderStyle(ui::BorderStyle::None);
    OLE1.setContainer(Frame5);
    OLE1.move(6690, 3390, 480, 480);
    Label25.setCaption("Ajuda");
    Label25.setContainer(Frame5);
    Label25.move(7170, 3525, 495, 255);

    Command7.setCaption("&Imprime");
    Command7.move(120, 7500, 1215, 375);
    Command7.setTabIndex(22);
    Command2[1].setCaption("&Ok");
    Command2[1].setCancel(true);
    Command2[1].move(1455, 7500, 1215, 375);
    Command2[1].setTabIndex(23);
    Label23.setCaption(
        "Selecione com o mouse o nome do estudo personalizado que desejas e em seguida clique em "
        "\"Estudar\"");
    Label23.setForeColor(ui::colors::Red);
    Label23.setAlignment(ui::Alignment::Center);
    Label23.setWordWrap(true);
    Label23.move(2790, 7455, 8775, 465);
}

void Form41::Form_Load() {
    Combo1.setListIndex(0);
    centre();
    numberGrid();
    for (int d = 0; d < 10; ++d) Cores[d].setBackColor(DivisionColors[d]);
    const int game = core::common().FilterGame;
    // If Combo2 already stands on the wanted game, its handler is called directly, so the studies
    // are loaded without waiting for a change of selection.
    if (Combo2.listIndex() == game)
        Combo2_Click();
    else
        Combo2.setListIndex(game);
}

void Form41::studyShown(const core::StudyRecord& study) {
    // Any nonzero value counts as yes; Command4_Click itself writes -1 for yes and 0 for no.
    Combo1.setListIndex(study.OrderMatters != 0 ? 0 : 1);
}

// Copies what Label17 shows at this moment, so Label17 has to be set before this hook is called.
void Form41::studyDisplayed() { Label24.setCaption(Label17.caption()); }

// Setting key to 0 swallows the keystroke. Enter acts as a click on Command5; digits, the blank
// between numbers, Backspace (8) and Esc (27) pass, while a comma or a letter is dropped.
void Form41::Text1_KeyPress(int, int& key) {
    if (key == 13) {
        Command5_Click();
        key = 0;
    } else if (!((key >= '0' && key <= '9') || key == ' ' || key == 8 || key == 27)) {
        key = 0;
    }
}

// Nothing is refreshed on return, because Form42 itself shows the new study in this window.
void Form41::Command1_Click() { ui::app().form<Form42>().showModal(); }

void Form41::Command3_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    if (List1.listCount() > 0 && dialogs::AskConfirm()) {
        // Taken before the deletion, since Combo2_Click rebuilds the list and the old position
        // would be lost.
        const int remembered = List1.listIndex();
        if (!deleteStudy(List1.text())) {
            // The deletion has succeeded by now; what is tested is whether the file is open again,
            // which reloading the list depends on.
            fileFailure();
        } else if (core::files().isOpen(core::FileNo::Studies)) {
            Combo2_Click();
            // Keeps the selection near the deleted study: deleting row 1 selects the one that
            // moved up into row 1, while deleting row 4 of five leaves rows 0 to 3 and selects row
            // 3.
            if (List1.listCount() > 0)
                List1.setListIndex(std::min(remembered, List1.listCount() - 1));
        } else {
            // Deleted, but the file cannot be read now: the list drops the study as the file
            // did, and no study is shown until one can be read again.
            dialogs::ShowNotice("Erro na Abertura",
                                "O estudo foi apagado, mas não foi possível abrir o arquivo "
                                "estudos.dat de novo. Ele será aberto outra vez na próxima "
                                "operação.");
            List1.removeItem(remembered);
            for (int d = 0; d < 10; ++d) Text1[d].setText("");
        }
    }
    // Reached after a refused confirmation or a failed deletion too, so an empty list leaves no
    // numbers behind in the boxes.
    if (List1.listCount() == 0)
        for (int d = 0; d < 10; ++d) Text1[d].setText("");
    setMousePointer(ui::MousePointer::Arrow);
}

// A study that cannot be read (the file not open) is told, never dropped: the typed boxes stay
// for another try.
void Form41::Command4_Click() {
    if (List1.listIndex() < 0) return;
    // The result is the record number that rewriteStudy needs later, with 0 for failure. The
    // record found lands in StudyBuffer, from which the next step reads the game.
    const long n = findStudy(List1.text());
    if (n == 0) {
        fileFailure();
        return;
    }
    const int studyGame = core::common().StudyBuffer.StudyGame;
    std::array<std::string, 10> boxes;
    for (int d = 0; d < 10; ++d) boxes[d] = Text1[d].text();
    // All ten boxes are checked before the record is altered, so one bad division refuses the
    // whole write and the typed text stays.
    if (const auto fault = findDivisionFault(boxes, highestNumber(studyGame))) {
        refuseDivision(*fault, studyGame);
        return;
    }
    // Brings the typed boxes into the record. It has to come after the check and before
    // rewriteStudy, because the boxes array above serves the check alone.
    Command5_Click();
    core::StudyRecord& study = core::common().StudyBuffer;
    // Set from the index rather than the text: index 0 stores -1, anything else stores 0.
    study.OrderMatters = Combo1.listIndex() == 0 ? -1 : 0;
    if (!rewriteStudy(n)) {
        fileFailure();
        return;
    }
    // The write has succeeded even if the file did not reopen, so after this notice the labels are
    // still brought up to date from the record in memory.
    if (!core::files().isOpen(core::FileNo::Studies))
        dialogs::ShowNotice("Erro na Abertura",
                            "O estudo foi gravado, mas não foi possível abrir o arquivo estudos.dat "
                            "de novo. Ele será aberto outra vez na próxima operação.");
    // The count comes from the record just written, padded to two digits: three divisions show as
    // "03".
    Label2.setCaption(core::ZeroPad(std::to_string(divisionCount(study)), 2));
    Label4.setCaption(study.OrderMatters != 0 ? "Sim" : "Não");
}

void Form41::Command7_Click() {
    if (List3.listCount() == 0) {
        setMousePointer(ui::MousePointer::Hourglass);
        setMousePointer(ui::MousePointer::Default);
        dialogs::AskConfirm("Confirmar Impressão",
                            "Tem certeza que deseja imprimir os dados agora ?");
        setMousePointer(ui::MousePointer::Arrow);
        return;
    }
    // The arrow pointer is handed over for a finished report; when the result is false, it is
    // restored here instead.
    const bool printed = dialogs::ReportFrame(
        *this, dialogs::reports::CustomStudy,
        [this](ui::Printer& printer) {
            // The study that was run, whatever the window shows now.
            printer.print("     Estudos Personalizados / " + lastRun().gameItem + " / " +
                          lastRun().name);
            printer.print(dialogs::reportRule());
            for (int i = 0; i < List3.listCount(); ++i) printer.print("       " + List3.list(i));
        },
        ui::MousePointer::Arrow);
    if (!printed) setMousePointer(ui::MousePointer::Arrow);
}

void Form41::Command2_Click(int) { unload(); }

void Form41::OLE1_DblClick() { ui::app().host().showTextDocument(StudiesHelpDocument); }

// Modal, so a caller's next statement runs after the editor has closed; the custom filter window
// counts on that to refresh itself.
void ShowCustomStudies() { ui::app().form<Form41>().showModal(); }

// Hands the patterns code a function to call, so it can open the editor without naming this
// window's class.
void installPastDrawStudyOpener() { patterns::setCustomStudiesOpener(ShowCustomStudies); }

}  // namespace filters
