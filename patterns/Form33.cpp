// The pair study window.
#include "patterns/Form33.h"

#include "core/Common.h"
#include "core/GameTable.h"
#include "dialogs/BlinkingLogo.h"
#include "dialogs/ExportFrame.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "patterns/PairStudy.h"

namespace patterns {

// Builds the window once, with both lists empty: nothing is counted until Command5_Click runs. The
// handlers capture this, so the form has to stay at the same address while its controls can fire.
Form33::Form33() : ui::Form("Form33") {
    setCaption("Estudo dos Duques da Mega, Super, Quina e Trinca");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7995, 6495);

    dialogs::designBlinkingLogo(Picture1, Picture2, Timer1, 120, 120, 2295, 975);

    SSPanel1.setCaption("");
    SSPanel1.move(2535, 120, 5295, 975);  // as high as the logo beside it
    const char* games[] = {"Mega Sena", "Super Sena", "Quina", "Trinca"};
    // The captions follow the game numbers, because selectedGame() turns index i into game i + 1;
    // reordering them would count a different game from the one named.
    for (int i : Option1.indices()) {
        Option1[i].setContainer(SSPanel1);
        Option1[i].setCaption(games[i]);
        Option1[i].move(150 + 1290 * i, 360, 1245, 255);
        Option1[i].setTabIndex(i);
    }
    Option1[3].setValue(true);

    Label1.setCaption("Duques  ( Quantidade de vezes )");
    Label1.move(120, 1110, 3735, 255);
    Label2.setCaption("Quantidade de vezes   ( Duques )");
    Label2.move(4095, 1110, 3735, 255);
    List1.setSorted(true);
    List1.move(120, 1380, 3735, 3660);
    List1.setTabIndex(4);
    List2.setSorted(true);
    List2.move(4095, 1380, 3735, 3660);
    List2.setTabIndex(6);
    Command2.setCaption("Conferir");
    Command2.move(120, 5100, 3735, 375);
    Command2.setTabIndex(5);
    Command3.setCaption("Conferir");
    Command3.move(4095, 5100, 3735, 375);
    Command3.setTabIndex(7);

    Command5.setCaption("&Gerar");
    Command5.move(120, 5625, 1815, 375);
    Command5.setTabIndex(8);
    Command6.setCaption("&Gravar");
    Command6.move(2085, 5625, 1815, 375);
    Command6.setTabIndex(9);
    Command4.setCaption("&Imprimir");
    Command4.move(4050, 5625, 1815, 375);
    Command4.setTabIndex(10);
    Command1.setCaption("&Ok");
    Command1.move(6015, 5625, 1815, 375);
    Command1.setCancel(true);
    Command1.setTabIndex(11);

    onLoad = [this] { Form_Load(); };
    Command5.onClick = [this] { Command5_Click(); };
    // A double click takes the same path as the button below its list, so both ways of checking a
    // pair stay alike.
    List1.onDblClick = [this] { List1_DblClick(); };
    Command2.onClick = [this] { Command2_Click(); };
    List2.onDblClick = [this] { List2_DblClick(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

// Falls back to Trinca when no option is set, the same game the constructor selects.
int Form33::selectedGame() const {
    for (int i : Option1.indices())
        if (Option1[i].value()) return i + 1;
    return core::Trinca;
}

// Copies the lines in list order, so the export and the printout get the sorted order the user
// sees.
std::vector<std::string> Form33::lines(const ui::ListBox& list) const {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
}

void Form33::Form_Load() {
    centre();
    core::common().PairGame = static_cast<int16_t>(selectedGame());
}

// Asks before it clears anything, so a refusal keeps the earlier lists together with the PairGame
// they were counted for.
void Form33::Command5_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    setMousePointer(ui::MousePointer::Default);
    if (!dialogs::AskConfirm("Operação Demorada",
                             "Esta operação poderá levar alguns minutos, deseja continuar ?"))
        return;
    setMousePointer(ui::MousePointer::Hourglass);
    List1.clear();
    List2.clear();
    const int game = selectedGame();
    // Recorded together with the new lists: checking, exporting and printing read PairGame rather
    // than the option buttons, which may change afterwards.
    core::common().PairGame = static_cast<int16_t>(game);
    for (std::string& line : pairLines(countPairs(game), game)) {
        // PairCountLine has to read the line before the next statement moves it into List1; in the
        // other order it would work on a moved-from string.
        List2.addItem(PairCountLine(line));
        List1.addItem(std::move(line));
    }
    // Selects the first line so that the check buttons have a pair at once; an empty list gets no
    // index.
    if (List1.listCount() > 0) List1.setListIndex(0);
    if (List2.listCount() > 0) List2.setListIndex(0);
    setMousePointer(ui::MousePointer::Default);
}

// Hands the pair and the counted game to the installed opener. With none installed the pointer is
// put back and nothing opens.
void Form33::checkPair(const std::string& numbers) {
    setMousePointer(ui::MousePointer::Hourglass);
    const BetCheckOpener& open = betCheckOpener();
    if (!open) {
        setMousePointer(ui::MousePointer::Default);
        return;
    }
    // The hourglass stays until the opener calls back, so the form must still exist at that
    // moment.
    open(core::common().PairGame, numbers, [this] { setMousePointer(ui::MousePointer::Default); });
}

void Form33::List1_DblClick() { Command2_Click(); }
void Form33::Command2_Click() { checkPair(pairOfPairLine(List1.text())); }
void Form33::List2_DblClick() { Command3_Click(); }
void Form33::Command3_Click() { checkPair(pairOfPairCountLine(List2.text())); }

// The export belongs to the game that was counted, whatever option is selected since.
void Form33::Command6_Click() {
    if (List1.listCount() == 0 && List2.listCount() == 0) {
        dialogs::ShowNotice("Erro na Impressão", "Estudo Vazio.");
        return;
    }
    const int game = core::common().PairGame;
    // The name, the question and the body all use the counted game, so the file cannot be labelled
    // with a newly selected one.
    const std::string name = pairExportName(game);
    if (!dialogs::AskConfirm("Confirmar Impressão",
                             "Tem certeza que deseja imprimir para o arquivo " + name + " ?"))
        return;
    setMousePointer(ui::MousePointer::Hourglass);
    dialogs::ExportFrame out(name);
    for (const std::string& line : pairExportBody(game, lines(List1), lines(List2))) out.line(line);
    // The outcome is kept until the pointer is restored, so the failure notice does not appear
    // under an hourglass.
    const bool written = out.finish();
    setMousePointer(ui::MousePointer::Default);
    if (!written)
        dialogs::ShowNotice("Erro na Gravação", "Não foi possível gravar o arquivo " + name + ".");
}

void Form33::Command4_Click() {
    // Nothing counted means nothing printed, here without the notice that the export gives.
    if (List1.listCount() == 0) return;
    const int game = core::common().PairGame;
    // The lambda holds game by reference, so it must run before this handler returns.
    dialogs::ReportFrame(*this, dialogs::reports::PairStudy, [&](ui::Printer& printer) {
        printPairStudy(printer, game, lines(List1), lines(List2));
    });
}

void Form33::Command1_Click() { unload(); }

// Inverts each picture separately, which keeps the relation they start with: if one is shown and
// the other hidden, they swap at every tick.
void Form33::Timer1_Timer() {
    Picture1.setVisible(!Picture1.visible());
    Picture2.setVisible(!Picture2.visible());
}

}  // namespace patterns
