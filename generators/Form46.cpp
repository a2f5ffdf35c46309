// The Quina #2 wheel window.
#include "generators/Form46.h"

#include "core/Common.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "dialogs/Form27.h"
#include "generators/Form47.h"
#include "ui/App.h"

namespace generators {

namespace {

// Lists the cards of a stored Quina #2 wheel for the ticked numbers and shows their count and
// price. Ticks and guarantee changes refresh the status line from SelCount and counts_, the card
// counts taken from the open table. Generating goes by the picks themselves: it tests whether the
// number of picks is offered, reads the counts again, and then turns the table's cards into lines
// of List1. The picks and guarantee are stored in window_.made for the printed report, so later
// ticks do not alter its heading.
const char* const GuaranteeCaptions[] = {"Terno garantido se feitos 3 pontos",
                                         "Quadra garantida se feitos 4 pontos",
                                         "Quina garantida se feitos 5 pontos"};

// Shown in place of a count and price when there is no wheel to announce. The texts decide
// nothing: generation asks quina2Offers, so a change to the offered counts must be made there and
// in both groups of texts.
const char* const CountLists[] = {
    "O seu Zelvora combina terno garantido com "
    "09,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,30,35 e 40 dezenas.",
    "O seu Zelvora combina quadra garantida com "
    "09,10,11,12,13,14,15,16,17,18,19,20,21,22,23 e 24 dezenas.",
    "O seu Zelvora combina quina garantida com "
    "09,10,11,12,13,14,15,16,17,18,19,20,21,22,23 e 24 dezenas."};

const char* const Refusals[] = {
    "O seu Zelvora só combina terno garantido com 09, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, "
    "20, 21, 22, 23, 24, 25, 26, 30, 35 e 40 dezenas.",
    "O seu Zelvora só combina quadra garantida com 09, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, "
    "20, 21, 22, 23 e 24 dezenas.",
    "O seu Zelvora só combina quina garantida com 09, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, "
    "20, 21, 22, 23 e 24 dezenas."};

// Like the other text arrays here, indexed by guarantee, so the order must follow the quina2
// constants and the Option1 buttons.
const char* const Marked[] = {" dezena(s) marcadas (terno garantido). Possibilidade de ",
                              " dezena(s) marcadas (quadra garantida). Possibilidade de ",
                              " dezena(s) marcadas (quina garantida). Possibilidade de "};

}  // namespace

Form46::Form46() : WheelFrame("Form46", 80, 3) {
    setCaption("Combinações para a Quina #2");
    for (int i : Option1.indices()) Option1[i].setCaption(GuaranteeCaptions[i]);
    designSelect(Option1[quina2::Terno]);

    window_.form = this;
    window_.list = &List1;
    window_.kind = Generator::Quina2Wheel;
    window_.shownGame = [] { return Game::Quina; };
}

// Falls back to Terno when no button is checked, so the result is always a valid index into the
// text arrays.
int Form46::guarantee() const {
    for (int i : Option1.indices())
        if (Option1[i].value()) return i;
    return quina2::Terno;
}

void Form46::Form_Load() {
    WheelFrame::Form_Load();
    counts_ = Quina2WheelCounts::ofOpenTable();
}

// countPick runs before the refresh, since the status line is built from SelCount. The index 0 is
// ignored by Option1_Click.
void Form46::Check1_Click(int index) {
    countPick(index);
    Option1_Click(0);
}

void Form46::Option1_Click(int) { SSPanel1.setCaption(statusLine(core::common().SelCount)); }

std::string Form46::statusLine(int n) const {
    const int g = guarantee();
    // Only a wheel the table holds whole is announced; any other is none, with nothing to pay.
    const int cards = counts_.sound(g, n) ? counts_.cards(g, n) : 0;
    // A price is looked up only when there are cards; otherwise zero is formatted.
    const std::string price = quina2PriceText(cards > 0 ? quina2PriceCents(g, n) : 0);
    // The zero price doubles as the sign that no wheel exists. The comparison is on text, so it
    // depends on the exact form quina2PriceText gives to zero.
    if (price == "0,00") return CountLists[g];
    return core::ZeroPad(core::str(n), 2) + Marked[g] + core::ZeroPad(core::str(cards), 5) +
           " volantes. O valor do jogo é de R$ " + price;
}

void Form46::Command4_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    // The list is emptied and window_.made replaced before any test, so even a refused count of
    // picks leaves an empty list with matching details, never older cards.
    List1.clear();
    const std::vector<int> picks = pickedNumbers();
    const int n = static_cast<int>(picks.size());
    const int g = guarantee();
    window_.made = ListMaking{Game::Quina, picks, g, {}};
    // Whether the count is offered is settled before the table is looked at. By the texts above,
    // 25 picks are accepted for terno but refused for quadra and quina.
    if (!quina2Offers(g, n)) {
        dialogs::ShowNotice("Erro", Refusals[g]);
    } else {
        // The table is checked again as it is now before any card of it is listed.
        counts_ = Quina2WheelCounts::ofOpenTable();
        SSPanel1.setCaption(statusLine(core::common().SelCount));
        core::Files& files = core::files();
        if (!files.isOpen(core::FileNo::Quina2Wheels) || !counts_.sound(g, n)) {
            // The normal pointer is restored before the message so that the hourglass does not
            // stay up behind it; the final reset then changes nothing.
            setMousePointer(ui::MousePointer::Arrow);
            ShowTableFault("bolquin2.dat");
        } else {
            for (const auto& card :
                 quina2TableCards(files.record(core::FileNo::Quina2Wheels), g, picks))
                addGameLine(NumbersText(card));
        }
    }
    // After a refusal or a table message the list is empty and there is no first row to select.
    if (List1.listCount() > 0) {
        List1.setListIndex(0);
        List1.setSelected(0, true);
    }
    setMousePointer(ui::MousePointer::Arrow);
}

void Form46::Command8_Click() { ui::app().form<Form47>().showModal(); }

void Form46::Command10_Click() { ShowSavedGames(*this); }
void Form46::Command9_Click() { FilterBets(window_); }
void Form46::Command7_Click() {
    PrintBets(window_, [this] { return report(); });
}
void Form46::Command5_Click() { CheckBet(window_, 1); }
void Form46::Command6_Click() { SaveBets(window_); }
void Form46::List1_DblClick() { CheckBet(window_, 1, true); }

BetReport Form46::report() const {
    // The list is printed as it was made: its guarantee and picks.
    BetReport r;
    const std::vector<int>& picks = window_.made.picks;
    // The heading uses the stored guarantee, not the button checked now, which may have changed
    // since the list was made.
    r.heading = std::string("  Combinações Para a Quina / ") +
                GuaranteeCaptions[window_.made.option] + " (" +
                core::ZeroPad(core::str(static_cast<long long>(picks.size())), 2) + " dezenas)";
    r.pickedLines = true;
    r.picked = picks;
    // The count comes from the list as it stands when the report is built, whereas the heading and
    // picks come from window_.made.
    r.extraLines = {countLine(List1.listCount())};
    r.perRow = 3;
    r.gap = 6;
    return r;
}

}  // namespace generators
