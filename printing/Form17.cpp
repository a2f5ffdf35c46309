// The ink-jet slip printer.
#include "printing/Form17.h"

#include <string>

#include "core/Common.h"
#include "core/CounterLines.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "printing/SlipPages.h"
#include "ui/App.h"
#include "ui/Printer.h"

namespace printing {
namespace {

// Appends the lines of `from` in list order, each behind `prefix`; a null source adds nothing. The
// target is a sorted list, so the lines end up in text order.
void copyLines(const ui::ListBox* from, ui::ListBox& to, const std::string& prefix) {
    if (!from) return;
    for (int i = 0; i < from->listCount(); ++i) to.addItem(prefix + from->list(i));
}

// The queue lines of the saved games enter behind the length of their numbers and their place in
// the saved games list, so that text order is count order and, within a count, list order; these
// are the keys' widths.
constexpr int lengthKeyWidth = 3;
constexpr int placeKeyWidth = 9;

// The teimosinha options of the three grid games, with the value each passes.
struct TeimosinhaOption {
    // Element of Option1, not a place within the panel.
    int index;
    // printGridPage marks column value - 1 of the teimosinha row: 2 marks column 1, 4 marks column
    // 3, 0 marks nothing.
    int16_t value;
};
// Rows are games 0 to 2. The value need not equal the caption: Quina's options 7 and 6 are
// captioned "4" and "8" but pass 2 and 4.
const TeimosinhaOption teimosinhaOptions[3][3] = {
    {{2, 0}, {1, 2}, {0, 4}},
    {{3, 0}, {4, 2}, {5, 4}},
    {{8, 0}, {7, 2}, {6, 4}},
};

// Slots of one page and bets of one slip, per game.
constexpr int slotsPerPage[4] = {8, 4, 4, 6};
// No entry may be less than its slotsPerPage: the page printers read every slot of both slips, so
// a slot left uncleared would print an earlier page's bet again.
constexpr int slotsCleared[4] = {8, 4, 4, 7};

}  // namespace

// Builds the controls and connects their events; the queues stay empty until Form_Load. `from_`
// holds plain pointers, so the caller's lists must still exist when the window loads.
Form17::Form17(SlipBets from) : ui::Form("Form17"), from_(from) {
    setCaption("Impressor de Volantes para a DeskJet");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 10680, 7680);

    Frame1.setCaption("Configurações do Volante ");
    Frame1.move(120, 60, 10365, 735);
    Label1.setContainer(Frame1);
    Label1.setCaption("Margem Esquerda: (padrão =540)");
    Label1.move(180, 330, 3135, 255);
    Text1.setContainer(Frame1);
    Text1.setText("540");
    Text1.setMaxLength(4);
    Text1.move(3360, 270, 735, 315);
    Text1.setTabIndex(0);
    Label2.setContainer(Frame1);
    Label2.setCaption("Tamanho do Volante na Horizontal: (padrão =4660)");
    Label2.move(4680, 330, 4215, 255);
    Text2.setContainer(Frame1);
    Text2.setText("4660");
    Text2.setMaxLength(4);
    Text2.move(9000, 270, 735, 315);
    Text2.setTabIndex(1);

    Frame2.setCaption("");
    Frame2.move(120, 855, 10365, 615);
    Label3.setContainer(Frame2);
    Label3.setCaption(
        "Se desejar apagar algum volante abaixo (a fim de que ele não seja impresso), favor "
        "selecioná-lo com o mouse e pressionar DEL)");
    Label3.setForeColor(ui::colors::Red);
    Label3.setWordWrap(true);
    Label3.setAlignment(ui::Alignment::Center);
    Label3.move(120, 150, 10125, 405);

    // One column a game: heading, list, teimosinha panel, print button. The grid games' panels
    // are one row, the caption and its options beside it; the Trinca's two panels are two rows,
    // the caption above its options.
    constexpr int columnStep = 2610;
    constexpr int columnWidth = 2535;
    ui::Label* headings[4] = {&Label4, &Label5, &Label6, &Label7};
    const char* headingTexts[4] = {"Mega Sena", "Super Sena", "Quina", "Trinca"};
    // Paired with the headings by game: Mega Sena owns SSPanel2 and Super Sena SSPanel1.
    // teimosinhaOptions relies on the same pairing.
    ui::Panel3D* panels[4] = {&SSPanel2, &SSPanel1, &SSPanel3, &SSPanel4};
    const char* printCaptions[4] = {"Imprimir &Mega", "Imprimir &Super", "Imprimir &Quina",
                                    "Imprimir &Trinca"};
    for (int k = 0; k < 4; ++k) {
        const int x = 120 + k * columnStep;
        headings[k]->setCaption(headingTexts[k]);
        headings[k]->move(x, 1560, columnWidth, 255);
        queue(k).move(x, 1815, columnWidth, 2955);
        // fillQueue depends on this: its keys give the wanted order only because the list sorts by
        // text.
        queue(k).setSorted(true);
        queue(k).setTabIndex(2 + k);
        panels[k]->setAlignment(ui::Alignment::Left);
        panels[k]->move(x, 4830, columnWidth, 420);
        if (k < 3) panels[k]->setCaption("Teimosinha:");
        Command1[k].setCaption(printCaptions[k]);
        Command1[k].move(x, 6300, columnWidth, 375);
        Command1[k].setTabIndex(6 + k);
    }
    const int trincaX = 120 + 3 * columnStep;
    // Replaces the height of 420 set in the loop, making room for the second row.
    SSPanel4.move(trincaX, 4830, columnWidth, 660);
    SSPanel5.setAlignment(ui::Alignment::Left);
    SSPanel5.move(trincaX, 5550, columnWidth, 660);
    Label8.setContainer(SSPanel4);
    Label8.setCaption("Teimosinha:");
    Label8.move(75, 45, 2385, 255);
    Label9.setContainer(SSPanel5);
    Label9.setCaption("Valor da Aposta em Reais:");
    Label9.move(75, 45, 2385, 255);

    // Each option as wide as its indicator and caption need (one digit 405, two digits 510).
    struct Placed {
        ui::Panel3D* panel;
        int index;
        const char* caption;
        int x, y;
    };
    const Placed options[] = {
        {&SSPanel2, 2, "0", 1080, 90},    {&SSPanel2, 1, "2", 1560, 90},
        {&SSPanel2, 0, "4", 2040, 90},    {&SSPanel1, 3, "0", 1080, 90},
        {&SSPanel1, 4, "2", 1560, 90},    {&SSPanel1, 5, "4", 2040, 90},
        {&SSPanel3, 8, "0", 1080, 90},    {&SSPanel3, 7, "4", 1560, 90},
        {&SSPanel3, 6, "8", 2040, 90},    {&SSPanel4, 9, "0", 75, 345},
        {&SSPanel4, 10, "3", 675, 345},   {&SSPanel4, 11, "6", 1275, 345},
        {&SSPanel4, 12, "12", 1875, 345}, {&SSPanel5, 16, "1", 75, 345},
        {&SSPanel5, 15, "2", 525, 345},   {&SSPanel5, 14, "5", 975, 345},
        {&SSPanel5, 13, "10", 1425, 345}, {&SSPanel5, 17, "20", 1980, 345},
    };
    // A caption needs at least one character, because the width is chosen by looking at
    // caption[1]: the terminator in "4", the second digit in "12".
    for (const Placed& o : options) {
        Option1[o.index].setContainer(*o.panel);
        Option1[o.index].setCaption(o.caption);
        Option1[o.index].move(o.x, o.y, o.caption[1] == '\0' ? 405 : 510, 255);
    }
    // One option per panel: teimosinha 0 for every game and a stake of 1. PrintTrincaPage falls
    // back on the same two, 9 and 16, when no Form17 is loaded.
    for (int selected : {2, 3, 8, 9, 16}) Option1[selected].setValue(true);

    Command2.setCaption("&Cancelar");
    Command2.move(120 + 3 * columnStep + columnWidth - 1335, 6810, 1335, 375);
    Command2.setCancel(true);

    onLoad = [this] { Form_Load(); };
    for (int k = 0; k < 4; ++k) {
        // `k` is captured by value because the handlers run long after the loop has ended.
        queue(k).onKeyDown = [this, k](int& keyCode, int) { List_KeyDown(k, keyCode); };
        Command1[k].onClick = [this, k] { Command1_Click(k); };
    }
    Text1.onKeyPress = [this](int& key) { Text_KeyPress(key); };
    Text2.onKeyPress = [this](int& key) { Text_KeyPress(key); };
    Command2.onClick = [this] { Command2_Click(); };
}

// `k` is not checked and must be 0 to 3.
ui::ListBox& Form17::queue(int k) {
    ui::ListBox* lists[4] = {&List1, &List2, &List3, &List4};
    return *lists[k];
}

// Only 0 to 2 are valid, as the table has no Trinca row. With no option of the group on, the
// result is 0, which prints no mark.
int16_t Form17::teimosinhaValue(int k) const {
    for (const TeimosinhaOption& o : teimosinhaOptions[k]) {
        if (Option1[o.index].value()) return o.value;
    }
    return 0;
}

// Selecting the first line lets DEL work at once, since List_KeyDown ignores a list without a
// selection.
void Form17::Form_Load() {
    centre();
    fillQueue();
    for (int k = 0; k < 4; ++k) {
        if (queue(k).listCount() > 0) queue(k).setListIndex(0);
    }
}

// Fills the queues from one source: a generator's list goes to the queue of its own game, and the
// saved lists are looked at only when there is none.
void Form17::fillQueue() {
    if (from_.bets) {
        // The lines of the pick windows take a fifth counter digit.
        const betlist::BetList& bets = *from_.bets;
        copyLines(&bets.lines(), queue(betlist::gameCode(bets.game())),
                  bets.counterDigits() == 4 ? "0" : "");
        return;
    }
    for (int k = 0; k < 4; ++k) {
        const ui::ListBox* from = from_.saved[k];
        if (!from) continue;
        for (int i = 0; i < from->listCount(); ++i) {
            const std::string numbers = core::counterLineNumbers(from->list(i));
            // The length is zero-padded because the sort compares text: unpadded, a length of 8
            // would come after 17, while "008" comes before "017". Bets of equal length are then
            // ordered by their place, i + 1.
            queue(k).addItem(
                core::ZeroPad(std::to_string(core::charLength(numbers)), lengthKeyWidth) +
                core::renumberedLine(numbers, i + 1, placeKeyWidth));
        }
    }
    // Runs after every line is in, because an insertion into a sorted list can shift the others.
    // The sort keys give way to numbers 1, 2, 3... in five digits, which rise with the index and
    // so agree with the sorted order.
    for (int k = 0; k < 4; ++k) {
        ui::ListBox& list = queue(k);
        if (!from_.saved[k]) continue;
        for (int i = 0; i < list.listCount(); ++i)
            list.setList(i, core::renumberedLine(list.list(i), i + 1, 5));
    }
}

// Removes the selected line from the queue alone; the caller's list keeps it. The remaining lines
// are not renumbered, which printing does not mind, as it drops the counters.
void Form17::List_KeyDown(int k, int& keyCode) {
    if (keyCode != ui::keys::Delete) return;
    ui::ListBox& list = queue(k);
    const int index = list.listIndex();
    if (list.listCount() == 0 || index < 0) return;
    list.removeItem(index);
    if (list.listCount() == 0) return;
    // Selects the line that moved up into the gap, or the new last one: of 5 lines, deleting index
    // 1 selects 1 again, deleting index 4 selects 3.
    list.setListIndex(index < list.listCount() ? index : list.listCount() - 1);
}

// `key` is a reference: setting it to 0 discards the keystroke.
void Form17::Text_KeyPress(int& key) {
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != ui::keys::Back && key != ui::keys::Escape) key = 0;
}

// Prints what SlipPage holds at this moment. The boxes take at most 4 characters, so a typed
// number stays within 16 bits.
void Form17::printPage(int k) {
    const int16_t margin = core::valInt16(Text1.text());
    const int16_t width = core::valInt16(Text2.text());
    switch (k) {
        case 0:
            PrintMegaPage(margin, width, teimosinhaValue(0));
            break;
        case 1:
            PrintSuperPage(margin, width, teimosinhaValue(1));
            break;
        case 2:
            PrintQuinaPage(margin, width, teimosinhaValue(2));
            break;
        default:
            // No teimosinha is passed: PrintTrincaPage reads that and the stake from the loaded
            // window's Option1.
            PrintTrincaPage(margin, width);
            break;
    }
}

// Deals the queue into the slots of SlipPage and prints whenever a page is full, then once more
// for a remainder. The queue is left as it was, so it can be printed again.
void Form17::Command1_Click(int k) {
    setMousePointer(ui::MousePointer::Hourglass);
    ui::ListBox& list = queue(k);
    auto& page = core::common().SlipPage;
    auto clearSlots = [&] {
        for (int s = 0; s < slotsCleared[k]; ++s) page[s].clear();
    };
    if (list.listCount() > 0) {
        // Each page printer ends its page; the pages of one command are one document.
        ui::Printer::Job job(ui::app().host().printer());
        const int perPage = slotsPerPage[k];
        // The next free slot, below perPage at the start of every pass.
        int16_t n = 0;
        clearSlots();
        // A bet's count is told by the length of what follows its counter, whatever the
        // counter's width.
        int previous = core::charLength(core::afterCounter(list.list(0)));
        for (int i = 0; i < list.listCount(); ++i) {
            const std::string_view bet = core::afterCounter(list.list(i));
            const int length = core::charLength(bet);
            // A slip never mixes bets of different counts: a count change ends a partly filled
            // slip (slip 1 leaves its places empty, slip 2 ends the page).
            if (length != previous && k < 3) {
                // printGridPage marks a slip's count from its first slot alone, hence one count
                // per slip. For Mega, with 4 bets a slip, a change at n = 2 moves on to slot 4,
                // and one at n = 6 prints the page and restarts at 0. At n = 0 or 4 a slip is just
                // beginning and nothing is needed.
                const int perSlip = perPage / 2;
                if (n > 0 && n < perSlip) {
                    n = static_cast<int16_t>(perSlip);
                } else if (n > perSlip && n < perPage) {
                    printPage(k);
                    n = 0;
                    clearSlots();
                }
            }
            page[n] = std::string(bet);
            ++n;
            if (n == perPage) {
                printPage(k);
                n = 0;
                clearSlots();
            }
            previous = length;
        }
        // When the last bet completed a page, n is already 0 and no blank page follows.
        if (n != 0) printPage(k);
    }
    setMousePointer(ui::MousePointer::Arrow);
}

void Form17::Command2_Click() { unload(); }

void ShowSlipPrinter(const betlist::BetList& bets) {
    ui::app().form<Form17>(SlipBets{&bets, {}}).showModal();
}

// Entries follow the game order, Mega Sena to Trinca; a null entry leaves that game's queue empty.
void ShowSlipPrinter(const std::array<const ui::ListBox*, 4>& saved) {
    ui::app().form<Form17>(SlipBets{nullptr, saved}).showModal();
}

}  // namespace printing
