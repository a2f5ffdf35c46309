// The Mega Sena and Super Sena wheel window.
#include "generators/Form11.h"

#include <algorithm>
#include <cmath>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "dialogs/Form27.h"
#include "generators/Binomial.h"
#include "generators/Form16.h"
#include "ui/App.h"

namespace generators {

namespace {

// These caption tables share one index, the Option1 button that guarantee() returns, so a
// guarantee added or moved in one must change in all of them, ReportKinds included.
const char* const GuaranteeCaptions[] = {
    "Quadra  garantida se feitos 6 pontos", "Quina garantida se feitos 6 pontos",
    "Sena garantida se feitos 6 pontos", "Quadra garantida se feitos 4 pontos",
    "Quina garantida se feitos 5 pontos"};
const char* const CaptionSuffixes[] = {
    " - Quadra Fechada se feitos 6 pontos", " - Quina Fechada se feitos 6 pontos",
    " - Sena Fechada se feitos 6 pontos", " - Quadra Fechada se feitos 4 pontos",
    " - Quina Fechada se feitos 5 pontos"};
const char* const StatusTails[] = {" volante(s)  * Fechamento de Quadra se feitos 6 pontos.",
                                   " volante(s)  * Fechamento de Quina se feitos 6 pontos.",
                                   " volante(s)  * Fechamento de Sena se feitos 6 pontos.",
                                   " volante(s)  * Fechamento de Quadra se feitos 4 pontos.",
                                   " volante(s)  * Fechamento de Quina se feitos 5 pontos."};
// Chosen by guarantee once the picks exceed megaMaxPicks(). The limits are spelled out in the
// text, so they must be kept equal to what that function returns.
const char* const LimitLines[] = {
    "O limite máximo de dezenas para fechamento de quadra se feitos 6 pontos é 30.",
    "O limite máximo de dezenas para fechamento de quina se feitos 6 pontos é 27.",
    "O limite máximo de dezenas para fechamento de sena é 19.",
    "O limite máximo de dezenas para fechamento de quadra se feitos 4 pontos é 25.",
    "O limite máximo de dezenas para fechamento de quina se feitos 5 pontos é 25."};
// The report's heading by guarantee; none for the two wheels of exactly n picks.
const char* const ReportKinds[] = {" - Quadra Fechada (", " - Quina Fechada (", " - Sena Fechada (",
                                   nullptr, nullptr};

// Takes the game counted from 1, as game() gives it; codes counted from 0 need 1 added first.
const char* gameName(int game) { return game == 2 ? "Super Sena" : "Mega Sena"; }

}  // namespace

Form11::Form11() : WheelFrame("Form11", 60, 5) {
    setCaption("Combinações para a Mega Sena - Quadra Fechada se feitos 4 pontos");
    for (int i : Option1.indices()) Option1[i].setCaption(GuaranteeCaptions[i]);
    designSelect(Option1[mega::Quadra4]);

    Frame3.setContainer(Frame1);
    Frame3.move(extraLeft(), extraTop(), extraWidth(), 555);
    Option2[0].setCaption("Mega Sena");
    Option2[1].setCaption("Super Sena");
    for (int i : Option2.indices()) {
        Option2[i].setContainer(Frame3);
        Option2[i].move(120 + i * 1800, 210, 1680, 255);
    }
    designSelect(Option2[0]);
    reserveExtraHeight(615);

    // The commands shared with other windows reach this form and its list through window_. The
    // game is a function, so it follows the Option2 choice at the moment of asking; game() counts
    // from 1 and the codes from 0, hence the subtraction.
    window_.form = this;
    window_.list = &List1;
    window_.kind = Generator::MegaSuperWheel;
    window_.shownGame = [this] { return betlist::gameOfCode(game() - 1); };

    for (int i : Option2.indices()) Option2[i].onClick = [this, i] { Option2_Click(i); };
}

// Falls back to Quadra4 when no button is set, so the result can index the caption tables.
int Form11::guarantee() const {
    for (int i : Option1.indices())
        if (Option1[i].value()) return i;
    return mega::Quadra4;
}

int Form11::game() const { return Option2[1].value() ? 2 : 1; }

// The counts are read once here so that each tick can update the status without reading the table;
// Command4_Click() reads them afresh.
void Form11::Form_Load() {
    WheelFrame::Form_Load();
    counts_ = MegaWheelCounts::ofOpenTable();
}

// Super Sena stops at 48, so the boxes from index 48 on are disabled but keep their ticks.
// SelCount counts only enabled ticks: with ten ticked, two of them above 48, it drops to 8 and
// returns to 10 on going back to Mega Sena.
void Form11::Option2_Click(int) {
    core::Common& c = core::common();
    const bool super = Option2[1].value();
    for (int i = 48; i < 60; ++i) {
        if (super) {
            // The enabled state is tested before it changes, so a second click on the same game
            // doesn't adjust the count twice.
            if (Check1[i].isChecked() && Check1[i].enabled()) --c.SelCount;
            Check1[i].setEnabled(false);
        } else {
            if (!Check1[i].enabled() && Check1[i].isChecked()) ++c.SelCount;
            Check1[i].setEnabled(true);
        }
    }
    Option1_Click(0);
}

// The pick is counted before the refresh, which builds the status from SelCount.
void Form11::Check1_Click(int index) {
    countPick(index);
    Option1_Click(0);
}

// The common refresh after a change of pick, game or guarantee. It ignores its index, so the other
// handlers pass 0.
void Form11::Option1_Click(int) {
    const int g = guarantee();
    setCaption(std::string("Combinações para a ") + gameName(game()) + CaptionSuffixes[g]);
    SSPanel1.setCaption(statusLine(core::common().SelCount));
}

// Besides building the text, this stores the card count in the common CardCount.
std::string Form11::statusLine(int picks) {
    core::Common& c = core::common();
    const int g = guarantee();
    if (g == mega::Sena6) {
        // Beyond 19 picks CardCount keeps its earlier value. The bound also keeps the count within
        // 16 bits: 19 picks give 27132 cards, while 20 would give 38760.
        if (picks <= 19) {
            const long cards = std::lround(Binomial(picks, 6));
            // Six picks make a single card, which is announced as 0; seven make 7.
            c.CardCount = static_cast<int16_t>(cards == 1 ? 0 : cards);
        }
    } else {
        // Only a wheel the table holds whole is announced.
        c.CardCount =
            static_cast<int16_t>(counts_.sound(g, picks) ? counts_.cards(g, picks) : 0);
    }
    if (picks > megaMaxPicks(g)) return LimitLines[g];
    return core::ZeroPad(core::str(picks), 2) + " dezena(s) marcadas. Possibilidade de " +
           core::ZeroPad(core::str(c.CardCount), 4) + StatusTails[g];
}

// Lists the cards of the ticked numbers, from the table or, for the full sena wheel, by direct
// enumeration. Too few or too many picks leave the list empty and bring a notice.
void Form11::Command4_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    const std::vector<int> picks = pickedNumbers();
    const int n = static_cast<int>(picks.size());
    const int g = guarantee();
    const int code = megaWheelCode(g, n);
    List1.clear();
    // Records what the list is made from, so that report() still describes it after the ticks or
    // options change.
    window_.made = ListMaking{betlist::gameOfCode(game() - 1), picks, g, {}};
    if (n < 7) {
        dialogs::ShowNotice("Erro",
                            n == 0 ? "Não há nenhum número selecionado." : SSPanel1.caption());
    } else if (g != mega::Sena6 && n <= megaMaxPicks(g)) {
        // The table is checked again as it is now before any card of it is listed.
        counts_ = MegaWheelCounts::ofOpenTable();
        // Brings the announced count into line with the counts just read.
        SSPanel1.setCaption(statusLine(core::common().SelCount));
        core::Files& files = core::files();
        if (!files.isOpen(core::FileNo::MegaWheels) || !counts_.sound(g, n)) {
            setMousePointer(ui::MousePointer::Arrow);
            ShowTableFault("bolmega.dat");
        } else {
            for (const auto& card :
                 megaTableCards(files.record(core::FileNo::MegaWheels), code, picks))
                addGameLine(NumbersText(card));
        }
    } else if (g == mega::Sena6 && n <= megaMaxPicks(g)) {
        // Sena with 6 points needs every six of the picks, so no table is consulted.
        forEachSixOf(picks,
                     [this](const std::vector<int>& card) { addGameLine(NumbersText(card)); });
    }
    setMousePointer(ui::MousePointer::Arrow);
    if (n > megaMaxPicks(g))
        dialogs::ShowNotice("Erro", "Quantidade de dezenas maior que o número permitido.");
    // Only a list with lines has a first one to select.
    if (List1.listCount() > 0) {
        List1.setListIndex(0);
        List1.setSelected(0, true);
    }
}

void Form11::Command8_Click() { ui::app().form<Form16>().showModal(); }

void Form11::Command10_Click() { ShowSavedGames(*this); }
void Form11::Command9_Click() { FilterBets(window_); }
// The report is passed as a function, to be built when PrintBets() calls for it.
void Form11::Command7_Click() {
    PrintBets(window_, [this] { return report(); });
}
void Form11::Command5_Click() { CheckBet(window_); }
void Form11::Command6_Click() { SaveBets(window_); }
void Form11::List1_DblClick() { CheckBet(window_, -1, true); }

BetReport Form11::report() const {
    // The list is printed as it was made: its game, guarantee and picks.
    BetReport r;
    const ListMaking& made = window_.made;
    const std::vector<int>& picks = made.picks;
    // A guarantee without a heading in ReportKinds leaves the report's heading as BetReport sets
    // it.
    if (const char* kind = ReportKinds[made.option])
        r.heading = std::string("  Combinações Para a ") +
                    gameName(betlist::gameCode(window_.game()) + 1) + kind +
                    core::ZeroPad(core::str(static_cast<long long>(picks.size())), 2) + " dezenas)";
    r.pickedLines = true;
    r.picked = picks;
    // Counts the lines in the list now, which may differ from the number first generated.
    r.extraLines = {countLine(List1.listCount())};
    r.perRow = 4;
    r.gap = 6;
    return r;
}

}  // namespace generators
