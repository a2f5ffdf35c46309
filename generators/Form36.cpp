// The Quina #1 wheel window.
#include "generators/Form36.h"

#include <cmath>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "dialogs/Form27.h"
#include "generators/Binomial.h"
#include "generators/Form37.h"
#include "ui/App.h"

namespace generators {

namespace {

// Lists Quina cards for the ticked numbers under one of four guarantees, and announces how many
// there will be before they are made. A tick or a change of guarantee leads to statusLine, which
// works from the shared SelCount. Generating instead collects the picks themselves and hands them
// to generate, which fills List1 from the table file or by combination. The status line and
// generate hold the same limits separately, so a changed limit has to be changed in both.
// window_.made keeps the picks and guarantee of the last list started, and report prints from it
// rather than from the current ticks.
const char* const GuaranteeCaptions[] = {
    "Terno garantido se feitos 5 pontos", "Terno garantido se feitos 3 pontos",
    "Quadra garantida se feitos 4 pontos", "Quina garantida se feitos 5 pontos"};

// These range texts are only shown; the limits that decide are the numbers compared in generate.
const char* const Terno5Range =
    "A quantidade de dezenas mínima é 5 e máxima é 40 para a garantia de terno se feitos 5 "
    "pontos.";
const char* const Terno3Range =
    "A quantidade de dezenas mínima é 6 e máxima é 80 para a garantia de terno se feitos 3 "
    "pontos.";
const char* const Quadra4Range =
    "A quantidade de dezenas mínima é 8 e máxima é 62 para a garantia de quadra se feitos 4 "
    "pontos.";
const char* const Quina5Range =
    "A quantidade de dezenas mínima é 5 e máxima é 22 para a garantia de quina se feitos 5 "
    "pontos.";

std::string head(int picks) {
    return core::ZeroPad(core::str(picks), 2) + " dezena(s) marcadas. Possibilidade de ";
}

std::string five(long count) { return core::ZeroPad(core::str(count), 5); }

// Binomial's result is rounded to the nearest whole number, so a tiny floating-point error cannot
// drop a card from the count.
long binomial(int n, int k) { return std::lround(Binomial(n, static_cast<int16_t>(k))); }

}  // namespace

Form36::Form36() : WheelFrame("Form36", 80, 4) {
    setCaption("Combinações para a Quina #1");
    for (int i : Option1.indices()) Option1[i].setCaption(GuaranteeCaptions[i]);
    designSelect(Option1[quina1::Terno5]);

    // window_ points back into this form and its list, so it must not outlive them. The list
    // commands below all work through it.
    window_.form = this;
    window_.list = &List1;
    window_.kind = Generator::Quina1Wheel;
    window_.shownGame = [] { return Game::Quina; };
}

// The result indexes GuaranteeCaptions and selects the case in statusLine and generate, so the
// buttons must keep the order of the quina1 constants. With no button checked it falls back to
// Terno5.
int Form36::guarantee() const {
    for (int i : Option1.indices())
        if (Option1[i].value()) return i;
    return quina1::Terno5;
}

void Form36::Form_Load() {
    WheelFrame::Form_Load();
    counts_ = Quina1WheelCounts::ofOpenTable();
}

// The pick is counted first because the status line reads SelCount. The 0 passed on has no
// meaning: Option1_Click ignores its argument and the guarantee is read from the buttons.
void Form36::Check1_Click(int index) {
    countPick(index);
    Option1_Click(0);
}

void Form36::Option1_Click(int) { SSPanel1.setCaption(statusLine(core::common().SelCount)); }

std::string Form36::statusLine(int n) {
    core::Common& c = core::common();
    const bool even = n % 2 == 0;
    switch (guarantee()) {
        case quina1::Terno5:
            // Returns before CardCount is assigned, so above 40 picks it keeps its earlier value.
            // The other three guarantees never set it here.
            if (n > 40) return "Quantidade de Numeros maior que 40";
            // Only a wheel the table holds whole is announced.
            c.CardCount = static_cast<int16_t>(counts_.sound(n) ? counts_.cards(n) : 0);
            return head(n) + five(c.CardCount) + " volante(s) de 5 dezenas";
        case quina1::Terno3:
            // Picks are taken in pairs, so an odd number of them cannot be used up. Odd counts
            // below 7 are too few in any case and fall through to a count of zero.
            if (!even && n >= 7)
                return "Este soft não combina quantidades impares de dezenas para o terno "
                       "fechada da quina.";
            // A card joins three pairs: 10 picks make 5 pairs and C(5,3) = 10 cards of 6 numbers.
            return head(n) + five(even && n >= 6 ? binomial(n / 2, 3) : 0) +
                   " volantes de 6 dezenas.";
        case quina1::Quadra4:
            if (n > 62) return "Quantidade de dezenas selecionadas maior do que a permitida (62).";
            if (!even && n >= 9)
                return "Este soft não combina quantidades impares de dezenas para a quadra "
                       "fechada da quina.";
            // Four pairs fill a card here: 12 picks make 6 pairs and C(6,4) = 15 cards of 8
            // numbers.
            return head(n) + five(even && n >= 8 ? binomial(n / 2, 4) : 0) +
                   " volantes de 8 dezenas.";
        default:
            if (n > 22) return "Quantidade de dezenas selecionadas maior do que a permitida (22).";
            // Every choice of five picks is a card, so 8 picks give C(8,5) = 56 and the limit of
            // 22 gives 26334.
            return head(n) + five(n >= 5 ? binomial(n, 5) : 0) + " volante(s) de 5 dezenas";
    }
}

void Form36::Command4_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    generate(guarantee(), pickedNumbers());
    // An empty list has no row 0 to select. The list may also be an older one that generate left
    // in place.
    if (List1.listCount() > 0) {
        List1.setListIndex(0);
        List1.setSelected(0, true);
    }
    setMousePointer(ui::MousePointer::Arrow);
}

// Each case decides for itself whether the old list goes. Where restart is not called, both List1
// and window_.made stay as they were, so the two still describe the same cards.
void Form36::generate(int g, const std::vector<int>& picks) {
    const int n = static_cast<int>(picks.size());
    const bool even = n % 2 == 0;
    auto pairLine = [this](const std::vector<int>& card) {
        addGameLine(NumbersText(card), " -  ");
    };
    auto plainLine = [this](const std::vector<int>& card) { addGameLine(NumbersText(card)); };
    // Every generation that empties the list makes a new one, with the guarantee and the picks.
    auto restart = [&] {
        List1.clear();
        window_.made = ListMaking{Game::Quina, picks, g, {}};
    };
    switch (g) {
        case quina1::Terno5: {
            restart();
            // Here the list is emptied before the range test, so a refused count leaves no cards
            // behind.
            if (n < 5 || n > 40) {
                dialogs::ShowNotice("Erro", Terno5Range);
                return;
            }
            // The table is checked again as it is now before any card of it is listed.
            counts_ = Quina1WheelCounts::ofOpenTable();
            SSPanel1.setCaption(statusLine(core::common().SelCount));
            core::Files& files = core::files();
            // The open test comes first, so the record is read only from an open file whose wheel
            // for n picks has passed the check.
            if (!files.isOpen(core::FileNo::Quina1Wheels) || !counts_.sound(n)) {
                ShowTableFault("bolquina.dat");
                return;
            }
            for (const auto& card :
                 quina1TableCards(files.record(core::FileNo::Quina1Wheels), picks))
                plainLine(card);
            return;
        }
        case quina1::Terno3:
            // An odd count skips the restart and keeps the previous list. From 7 odd picks on no
            // notice appears either; the status line carries the explanation.
            if (even) {
                restart();
                forEachPairCard(picks, 3, pairLine);
            }
            if (n < 6) dialogs::ShowNotice("Erro", Terno3Range);
            return;
        case quina1::Quadra4:
            if (n > 62) {
                dialogs::ShowNotice("Erro",
                                    "A quantidade de dezenas máxima para esta combinacão é 62");
                dialogs::ShowNotice("Erro", Quadra4Range);
                return;
            }
            if (even) {
                restart();
                forEachPairCard(picks, 4, pairLine);
            }
            // The notice does not depend on the branch above: 6 picks empty the list and then
            // bring it up, 7 picks bring it up with the old list still there.
            if (n < 8) dialogs::ShowNotice("Erro", Quadra4Range);
            return;
        default:
            // Too many picks return before restart, so the previous list survives; too few, tested
            // at the end, have already replaced it.
            if (n > 22) {
                dialogs::ShowNotice("Erro",
                                    "A quantidade de dezenas máxima para esta combinacão é 22");
                dialogs::ShowNotice("Erro", Quina5Range);
                return;
            }
            restart();
            forEachFiveOf(picks, plainLine);
            if (n < 5) dialogs::ShowNotice("Erro", Quina5Range);
            return;
    }
}

void Form36::Command8_Click() { ui::app().form<Form37>().showModal(); }

void Form36::Command10_Click() { ShowSavedGames(*this); }
void Form36::Command9_Click() { FilterBets(window_); }
void Form36::Command7_Click() {
    // The report is passed as a function, so it is built from window_.made and the list at the
    // moment PrintBets calls it.
    PrintBets(window_, [this] { return report(); });
}
void Form36::Command5_Click() { CheckBet(window_, 1); }
void Form36::Command6_Click() { SaveBets(window_); }
void Form36::List1_DblClick() { CheckBet(window_, 1, true); }

BetReport Form36::report() const {
    // The list is printed as it was made: its guarantee and picks.
    BetReport r;
    const std::vector<int>& picks = window_.made.picks;
    const int g = window_.made.option;
    r.heading = std::string("  Combinações Para a Quina / ") + GuaranteeCaptions[g] + " (" +
                core::ZeroPad(core::str(static_cast<long long>(picks.size())), 2) + " dezenas)";
    r.pickedLines = true;
    r.picked = picks;
    r.extraLines = {countLine(List1.listCount())};
    // The quadra cards carry 8 numbers against 5 or 6 for the others, so fewer go on a row.
    r.perRow = g == quina1::Quadra4 ? 3 : 4;
    r.gap = 6;
    return r;
}

}  // namespace generators
