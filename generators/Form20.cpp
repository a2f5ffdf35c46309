// The hot-pick window.
#include "generators/Form20.h"

#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "dialogs/Form27.h"
#include "generators/Form24.h"
#include "generators/HotPicks.h"
#include "generators/Links.h"
#include "generators/PickHeader.h"
#include "generators/PrintCommands.h"
#include "ui/App.h"
#include "ui/Host.h"

namespace generators {

namespace {

// Searches random bets against the past draws of the chosen game and shows them in two lists that
// must stay row for row alike. Loading the window, the generate button and Enter in a box all go
// through generationStep, which reads the boxes and calls GenerateHotPicks to refill both lists.
// That method also stores in bets.made the settings the list was made with; checking and printing
// read those, so options changed afterwards do not alter what is said of an existing list. A game
// is coded 0 to 2 here, the index of this array and of Option1, while the core game table counts
// from 1.
constexpr const char* GameNames[3] = {"Mega Sena", "Super Sena", "Quina"};

}  // namespace

// Default values are set before the handlers are attached, so no click handler of this window runs
// while it is being built. The defaults matter: Form_Load generates from them at once.
Form20::Form20() : ui::Form("Form20") {
    setCaption("Palpites QUENTES");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 9390, 7095);

    designPickHeader(Picture1, Picture2, Timer1, Frame2, Label5, 6735);

    Frame1.setCaption("Dados: ");
    Frame1.move(120, 1140, 9135, 1695);
    const char* labels[3] = {"Quantidade de Dezenas:", "Quantidade de Palpites:",
                             "Premiação Mínima por Volante:"};
    const char* values[3] = {"6", "3", "1"};
    // The lengths bound what can be typed: two digits for the numbers in a bet, three for the
    // count of bets and for the minimum, well inside the 16-bit range they are later read into.
    const int lengths[3] = {2, 3, 3};
    for (int i = 0; i < 3; ++i) {
        Label1[i].setContainer(Frame1);
        Label1[i].setCaption(labels[i]);
        Label1[i].move(120, 300 + 420 * i, 2535, 255);
        Label1[i].setAlignment(ui::Alignment::Right);
        Text1[i].setContainer(Frame1);
        Text1[i].setText(values[i]);
        Text1[i].setMaxLength(lengths[i]);
        Text1[i].move(2760, 240 + 420 * i, 495, 315);
        Text1[i].setTabIndex(i);
    }
    SSPanel1.setContainer(Frame1);
    SSPanel1.move(3480, 240, 1695, 1275);
    SSPanel1.setCaption("");
    for (int i = 0; i < 3; ++i) {
        Option1[i].setContainer(SSPanel1);
        Option1[i].setCaption(GameNames[i]);
        Option1[i].move(120, 120 + 360 * i, 1455, 255);
    }
    Option1[0].setValue(true);
    Label2.setContainer(Frame1);
    Label2.setCaption("Faixa de Premiacao Inicial");
    Label2.move(5280, 240, 2775, 255);
    SSPanel2.setContainer(Frame1);
    SSPanel2.move(5280, 540, 2775, 495);
    SSPanel2.setCaption("");
    for (int i = 0; i < 6; ++i) {
        Option2[i].setContainer(SSPanel2);
        Option2[i].setCaption(std::to_string(i + 1));
        Option2[i].move(90 + 445 * i, 120, 435, 255);
    }
    // Index 2 is starting tier 3, the same choice Option1_Click falls back to when the sixth tier
    // is withdrawn.
    Option2[2].setValue(true);
    Command2.setContainer(Frame1);
    Command2.setCaption("&Gerar");
    Command2.move(8160, 570, 855, 435);

    Label3.setCaption("Volantes Sorteados:");
    Label3.move(120, 2940, 3135, 255);
    List1.move(120, 3240, 3135, 2985);
    List1.setMultiSelect(ui::MultiSelect::Extended);
    Label4.setCaption("Premiações encontradas em cada volante acima:");
    Label4.move(3360, 2940, 5895, 255);
    List2.move(3360, 3240, 5895, 2985);

    const struct {
        ui::CommandButton* button;
        const char* caption;
    } row[] = {{&Command6, "Estudos"},  {&Command4, "&Ajuda"},    {&Command10, "&Jogos"},
               {&Command7, "&Filtrar"}, {&Command3, "&Imprimir"}, {&Command5, "&Conferir"},
               {&Command9, "&Gravar"},  {&Command1, "&Ok"}};
    for (int i = 0; i < 8; ++i) {
        row[i].button->setCaption(row[i].caption);
        row[i].button->move(120 + 1140 * i, 6300, 1095, 375);
    }
    Command9.setBackColor(ui::colors::Green);
    Command1.setCancel(true);

    // The shared commands get pointers to both lists and a callback for the game. The callback
    // reads the option buttons each time it is called, so it follows the current choice and not
    // the one at construction.
    bets = GeneratorWindow{this, &List1, &List2, Generator::HotPicks,
                           [this] { return betlist::gameOfCode(game()); }};

    onLoad = [this] { Form_Load(); };
    for (int i : Option1.indices()) Option1[i].onClick = [this, i] { Option1_Click(i); };
    for (int i : Text1.indices())
        Text1[i].onKeyPress = [this, i](int& key) { Text1_KeyPress(i, key); };
    Command2.onClick = [this] { Command2_Click(); };
    List1.onClick = [this] { List1_Click(); };
    List2.onClick = [this] { List2_Click(); };
    List1.onDblClick = [this] { List_DblClick(); };
    List2.onDblClick = [this] { List_DblClick(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

int Form20::game() const {
    for (int i = 0; i < 3; ++i)
        if (Option1[i].value()) return i;
    return 0;
}

// Tiers run from 1 to 6 here, but ListMaking and the bet check use 0 to 5, hence the "- 1" where a
// tier is handed to them.
int Form20::tier() const {
    for (int i = 0; i < 6; ++i)
        if (Option2[i].value()) return i + 1;
    return 1;
}

// Refills both lists and the record of their making together. When k is refused the old lists and
// their old record both stay, so they still agree.
void Form20::GenerateHotPicks(int k, int q) {
    if (k > 19) {
        ui::app().host().beep();
    } else {
        List1.clear();
        List2.clear();
        const int g = game();
        // Recorded before the search, from the same controls the search reads. The picked numbers
        // stay empty, as this window has none, and tier 3 is stored as option 2.
        bets.made = ListMaking{betlist::gameOfCode(g),
                               {},
                               tier() - 1,
                               {Text1[0].text(), Text1[1].text(), Text1[2].text()}};
        const core::GameInfo& info = core::game(g + 1);
        HotPickSettings s;
        s.highest = info.highest;
        s.perDraw = info.perDraw;
        s.numbers = std::max(k, 0);
        s.bets = q;
        s.tier = tier();
        s.minimum = core::valInt16(Text1[2].text());
        // The draw table grows with the file: every valid record, in file order. A draw file
        // that could not be opened reads as empty.
        std::vector<DrawRow> draws;
        if (core::files().isOpen(info.drawFile))
            core::forEachValidDraw(core::files().record(info.drawFile), g + 1,
                                   [&](long, const core::DrawRecord& d) {
                                       DrawRow row{};
                                       // All seven slots are copied whatever the game; the game's
                                       // own count of drawn numbers travels separately in
                                       // s.perDraw.
                                       for (int j = 0; j < 7; ++j) row[j] = d.Numbers[j];
                                       draws.push_back(row);
                                   });
        // Without past draws no bet has a record to be chosen by: nothing is searched.
        const HotPickResult found = draws.empty() ? HotPickResult{} : searchHotPicks(draws, s);
        if (draws.empty()) {
            // generationStep may have set the hourglass, and the notice appears before that method
            // can restore it, so the pointer is put back first.
            setMousePointer(ui::MousePointer::Default);
            dialogs::ShowNotice("Nenhum Concurso Encontrado",
                                std::string("Não há nenhum concurso da ") + GameNames[g] +
                                    " gravado: os palpites quentes são escolhidos pelos "
                                    "resultados dos concursos passados.");
        }
        // Both lists grow in the same pass, which is what lets List1_Click and List2_Click use one
        // row index for the two.
        for (size_t i = 0; i < found.gameLines.size(); ++i) {
            List1.addItem(found.gameLines[i]);
            List2.addItem(found.prizeLines[i]);
        }
        if (found.exhausted) {
            setMousePointer(ui::MousePointer::Default);
            dialogs::ShowNotice(
                "Premiação Mínima não Alcançada",
                "Depois de " + std::to_string(found.candidates) + " palpites sorteados, apenas " +
                    core::ZeroPad(core::str(long(found.gameLines.size())), 3) +
                    " alcançaram a premiação mínima pedida. Diminua a premiação mínima ou a "
                    "faixa de premiação inicial.");
        }
    }
    // This is also reached after the beep, when the earlier lists are still in place, so their
    // first rows are selected again.
    if (List1.listCount() > 0) List1.setSelected(0, true);
    if (List2.listCount() > 0) List2.setSelected(0, true);
}

// The boxes are read afresh on each run. The hourglass is left out on loading, where shown is
// false.
void Form20::generationStep(bool shown) {
    if (shown) setMousePointer(ui::MousePointer::Hourglass);
    const int k = core::valInt16(Text1[0].text());
    const int q = core::valInt16(Text1[1].text());
    GenerateHotPicks(k, q);
    if (shown) setMousePointer(ui::MousePointer::Default);
    // The shared game code is updated after the run even if GenerateHotPicks refused the amount of
    // numbers.
    core::common().PickGame = int16_t(game());
}

void Form20::Form_Load() {
    centre();
    generationStep(false);
}

// Quina draws five numbers, so the sixth tier does not apply to it. Disabling the button would not
// be enough: tier() looks at the value and not at the enabled state, so a selected sixth tier
// would still be used. Returning to another game enables the button again but does not select it.
void Form20::Option1_Click(int index) {
    if (index == 2) {
        Option2[5].setEnabled(false);
        if (Option2[5].value()) Option2[2].setValue(true);
    } else {
        Option2[5].setEnabled(true);
    }
}

// Setting key to 0 swallows the keystroke. Digits, backspace (8) and Escape (27) pass through;
// Enter starts a run and is then swallowed.
void Form20::Text1_KeyPress(int, int& key) {
    if (key == 13) {
        generationStep(true);
        key = 0;
        return;
    }
    if ((key >= '0' && key <= '9') || key == 8 || key == 27) return;
    key = 0;
}

void Form20::Command2_Click() { generationStep(true); }

void Form20::List1_Click() {
    // syncing_ is set while List2_Click moves List1, so that movement is not sent back to List2.
    // The other tests skip an empty list and a list without a current row.
    if (syncing_ || List1.listCount() == 0 || List1.listIndex() < 0) return;
    List2.setListIndex(List1.listIndex());
}

void Form20::List2_Click() {
    const int row = List2.listIndex();
    if (row < 0 || List2.listCount() == 0) return;
    // List1's current row follows, so that a check after this click checks the same bet.
    syncing_ = true;
    List1.setListIndex(row);
    // List1 allows multiple selection, where the current row and the marked rows are separate
    // states, so the row is marked as well as made current.
    List1.setSelected(row, true);
    syncing_ = false;
}

// The check asks for the tier the list's prize counts were made with; an empty list, for the one
// checked now.
int Form20::checkTier() const {
    // A list made from tier 3 keeps giving 2 here, even after the user selects tier 5 without
    // generating again.
    if (bets.listIsMade()) return bets.made.option;
    return tier() - 1;
}

// Serves both lists. List2_Click keeps List1 on the clicked row, so a double-click on a prize line
// refers to the bet beside it.
void Form20::List_DblClick() { CheckBet(bets, checkTier(), true); }

void Form20::Command6_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    links::showPastDrawStudy(game());
    setMousePointer(ui::MousePointer::Default);
}

void Form20::Command4_Click() { ui::app().form<Form24>().showModal(); }

void Form20::Command5_Click() { CheckBet(bets, checkTier()); }

void Form20::Command7_Click() { FilterBets(bets); }

void Form20::Command9_Click() { SaveBets(bets); }

void Form20::Command10_Click() { ShowSavedGames(*this); }

void Form20::Command3_Click() {
    PrintBets(bets, [this] {
        // The list is printed as it was made: its game, boxes and starting tier.
        BetReport r;
        const ListMaking& made = bets.made;
        r.heading = std::string("  Impressão de Palpites Quentes para a ") +
                    GameNames[betlist::gameCode(bets.game())];
        // The box texts are in the order GenerateHotPicks stored them: numbers, bets, minimum.
        // Adding 1 turns the stored option back into the tier shown on screen, so 2 prints as 3.
        r.extraLines = {
            "         Quantidade de Dezenas por Volante:   " + core::ZeroPad(made.boxes[0], 2),
            "                    Quantidade de Palpites: " + core::ZeroPad(made.boxes[1], 4),
            "              Premiação Mínima por Volante:   " + core::ZeroPad(made.boxes[2], 2),
            "                Faixa de Premiação Inicial:    " + std::to_string(made.option + 1),
        };
        r.withPrizes = true;
        return r;
    });
}

void Form20::Command1_Click() { unload(); }

void Form20::Timer1_Timer() {
    blinkPickLogo(Picture1, Picture2);
}

}  // namespace generators
