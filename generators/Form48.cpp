// The Trinca wheel window.
#include "generators/Form48.h"

#include <algorithm>
#include <string>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "dialogs/Form27.h"
#include "generators/Form49.h"
#include "generators/TrincaWheels.h"
#include "ui/App.h"

namespace generators {

namespace {

// Builds the cards of a Trinca wheel and feeds them to the shared list commands. The constructor
// lays out the controls and fills window_, the description through which the check, filter, save
// and print commands reach List1. Ticks collect in the shared TrincaPicks, and Command4_Click
// turns them into cards and records kind and picks in window_.made. The index of Option1 serves as
// wheel kind in the table and as index into these captions, so their order must stay in step.
const char* const KindCaptions[] = {
    "Fecha Duplo (sem repetição de dezenas)", "Fecha Terno (sem repetição de dezenas)",
    "Fecha Duplo (com repetição de dezenas)", "Fecha Terno (com repetição de dezenas)"};

std::string cardText(const TrincaCard& c) { return NumbersText({c[0], c[1], c[2]}); }

}  // namespace

// The loop reads KindCaptions by option index, so the frame's four options must not outnumber the
// captions.
Form48::Form48() : WheelFrame("Form48", 25, 4) {
    setCaption("Combinações para a Trinca");
    for (int i : Option1.indices()) Option1[i].setCaption(KindCaptions[i]);
    designSelect(Option1[0]);

    Label3.setContainer(Frame1);
    Label3.setCaption("Multiplicador:");
    Label3.move(extraLeft(), extraTop() + 60, 1215, 255);
    Combo1.setContainer(Frame1);
    Combo1.setStyle(ui::ComboStyle::DropDownList);
    for (int k = 1; k <= 6; ++k) Combo1.addItem(std::to_string(k));
    Combo1.move(extraLeft() + 1320, extraTop(), 735, 315);
    reserveExtraHeight(375);
    List2.setContainer(Frame1);
    List2.move(List1.left(), List1.top(), List1.width(), List1.height());
    List2.setVisible(false);

    // window_ holds pointers to this form and its list, so it is valid only while the form stays
    // where it is. The prizes list stays null.
    window_.form = this;
    window_.list = &List1;
    window_.kind = Generator::TrincaWheel;
    window_.shownGame = [] { return Game::Trinca; };
}

int Form48::wheelKind() const {
    for (int i : Option1.indices())
        if (Option1[i].value()) return i;
    // With no option set the first kind is taken, which keeps the index valid for KindCaptions.
    return 0;
}

void Form48::Form_Load() {
    centre();
    core::common().TrincaPicks.clear();
    Combo1.setListIndex(0);
}

void Form48::Check1_Click(int index) {
    // Box 0 stands for number 1, hence the + 1.
    keepClickOrder(core::common().TrincaPicks, index + 1, Check1[index].isChecked());
}

void Form48::Command4_Click() {
    core::Common& c = core::common();
    // Text that gives no whole number from 1 to 6 counts as 1, which adds no further orders.
    const int multiplier = static_cast<int>(core::wholeNumber(Combo1.text(), 1, 6).value_or(1));
    setMousePointer(ui::MousePointer::Hourglass);
    List1.clear();
    const int kind = wheelKind();
    const std::vector<int> picks = clickOrderPicks(c.TrincaPicks);
    c.SelCount = static_cast<int16_t>(picks.size());
    // Kept with the list so that later ticks or option changes do not alter the printed heading.
    window_.made = ListMaking{Game::Trinca, picks, kind, {}};
    if (picks.size() < 4) {
        // The table is asked for its record file only after isOpen has held, and rows are read
        // only once the wheel for this kind and pick count has passed its test.
        dialogs::ShowNotice("Erro", "Favor selecionar 4 dezenas ou mais.");
    } else if (!core::files().isOpen(core::FileNo::TrincaWheels) ||
               !trincaWheelIsSound(core::files().record(core::FileNo::TrincaWheels), kind,
                                   static_cast<int>(picks.size()))) {
        setMousePointer(ui::MousePointer::Arrow);
        ShowTableFault("boltrin.dat");
    } else {
        for (const TrincaCard& card :
             trincaTableCards(core::files().record(core::FileNo::TrincaWheels), kind, picks)) {
            addGameLine(cardText(card));
            // Emptied for each card, so List2 holds the orders of the current card alone.
            List2.clear();
            for (const TrincaCard& order : otherOrders(card))
                List2.addItem(" - " + cardText(order));
            for (int k = 0; k < multiplier - 1 && k < List2.listCount(); ++k)
                List1.addItem(core::ZeroPad(core::str(List1.listCount() + 1), 5) + List2.list(k));
        }
    }
    setMousePointer(ui::MousePointer::Arrow);
    if (List1.listCount() > 0) {
        // CheckBet reads the current line, not the selection, so both are set.
        List1.setListIndex(0);
        List1.setSelected(0, true);
    }
}

void Form48::Command8_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    ui::app().form<Form49>().showModal();
    setMousePointer(ui::MousePointer::Arrow);
}

void Form48::Command10_Click() { ShowSavedGames(*this); }
void Form48::Command9_Click() { FilterBets(window_); }
void Form48::Command7_Click() {
    PrintBets(window_, [this] { return report(); });
}
// Tier index 1 asks for at least two hits.
void Form48::Command5_Click() { CheckBet(window_, 1); }
void Form48::Command6_Click() { SaveBets(window_); }
void Form48::List1_DblClick() { CheckBet(window_, 1, true); }

BetReport Form48::report() const {
    // The list is printed as it was made: its wheel kind and picks, ascending.
    BetReport r;
    // Sorts a copy, so made.picks keeps its click order: 12, 3, 20, 7 prints as 3, 7, 12, 20.
    std::vector<int> picks = window_.made.picks;
    std::sort(picks.begin(), picks.end());
    r.heading = std::string("  Combinações Para a Trinca / ") + KindCaptions[window_.made.option] +
                " (" + core::ZeroPad(core::str(static_cast<long long>(picks.size())), 2) +
                " dezenas)";
    r.pickedLines = true;
    r.picked = picks;
    r.extraLines = {countLine(List1.listCount())};
    r.perRow = 5;
    r.gap = 4;
    return r;
}

}  // namespace generators
