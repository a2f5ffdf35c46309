// The chosen-pick window.
#include "generators/Form30.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "core/Common.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "generators/Binomial.h"
#include "generators/HotPicks.h"
#include "generators/Links.h"
#include "generators/PickHeader.h"
#include "generators/PrintCommands.h"

namespace generators {

namespace {

// Makes random bets that hold at least a given count of numbers ticked by the user. Ticks, game
// changes and edits to the boxes lead to UpdatePickStatus, which copies the usable ticks to the
// shared MarkedNumbers and rewrites the status line. Command4_Click gathers the ticks again,
// checks the amounts, then calls drawBet until enough different bets are listed, no more exist or
// redrawing takes too long. The settings are kept in bets.made, which the printed report uses in
// place of the live controls. The status panel doubles as a hint line, and its text colour tells
// which of the two it is showing.
constexpr const char* GameNames[3] = {"Mega Sena", "Super Sena", "Quina"};
// Also serves as a flag: Label1_MouseMove gives the panel this colour with its hint, and
// Frame1_MouseMove restores the status only when it finds it. Ordinary status text must not use
// it.
constexpr ui::Color PureRed = 0x000000FF;

// A count of bets as a whole number, every digit kept.
std::string wholeNumber(double value) {
    // The largest finite double has 309 digits before the decimal point, so 400 characters hold
    // any finite count with its sign and terminator.
    char text[400];
    // A count that came out as -0 (a falling product through 0) reads 0.
    std::snprintf(text, sizeof text, "%.0f", value + 0.0);
    return text;
}

}  // namespace

Form30::Form30() : ui::Form("Form30") {
    setCaption("Escolher Palpite");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 9480, 7380);

    designPickHeader(Picture1, Picture2, Timer1, Frame2, Label3, 6825);

    Frame1.setCaption("Números:");
    Frame1.move(120, 1140, 9225, 4935);
    // The grid has ten boxes a row, and index i stands for number i + 1. The two-digit captions
    // are data as well as labels: markTicked converts them back to numbers and Text4_KeyPress
    // compares typed text with them.
    for (int i = 0; i < 80; ++i) {
        Check1[i].setContainer(Frame1);
        Check1[i].setCaption(core::ZeroPad(core::str(i + 1), 2));
        Check1[i].move(120 + 555 * (i % 10), 300 + 330 * (i / 10), 555, 285);
    }
    for (int i = 0; i < 3; ++i) {
        Option1[i].setContainer(Frame1);
        Option1[i].setCaption(GameNames[i]);
        Option1[i].move(120 + 1500 * i, 3000, 1395, 255);
    }
    Option1[0].setValue(true);
    const char* labels[3] = {"Dezenas por Volante:", "Qtd. de Palpites:", "Dezenas Fixas:"};
    ui::TextBox* boxes[3] = {&Text1, &Text2, &Text3};
    const char* values[3] = {"6", "1", "6"};
    // Four digits allow up to 9999 bets, which matches the four-digit row numbers written in
    // List1.
    const int lengths[3] = {2, 4, 2};
    for (int i = 0; i < 3; ++i) {
        Label1[i].setContainer(Frame1);
        Label1[i].setCaption(labels[i]);
        Label1[i].move(120, 3420 + 375 * i, 1695, 255);
        boxes[i]->setContainer(Frame1);
        boxes[i]->setText(values[i]);
        boxes[i]->setMaxLength(lengths[i]);
        boxes[i]->move(1860, 3360 + 375 * i, 615, 315);
    }
    Label2.setContainer(Frame1);
    Label2.setCaption("Incluir a dezena:");
    Label2.move(2640, 3420, 1335, 255);
    Text4.setContainer(Frame1);
    Text4.setMaxLength(2);
    Text4.move(3990, 3360, 495, 315);
    Command4.setContainer(Frame1);
    Command4.setCaption("&Gerar  Cartões");
    Command4.move(2640, 3840, 2295, 375);
    Command2.setContainer(Frame1);
    Command2.setCaption("Marcar Tudo");
    Command2.move(2640, 4320, 1125, 375);
    Command3.setContainer(Frame1);
    Command3.setCaption("Limpar Tudo");
    Command3.move(3810, 4320, 1125, 375);
    List1.setContainer(Frame1);
    List1.setMultiSelect(ui::MultiSelect::Extended);
    List1.move(5760, 300, 3345, 4515);

    const struct {
        ui::CommandButton* button;
        const char* caption;
    } row[] = {{&Command5, "Estudos"},   {&Command10, "&Jogos"},   {&Command8, "&Filtrar"},
               {&Command6, "&Imprimir"}, {&Command7, "&Conferir"}, {&Command9, "&Gravar"},
               {&Command1, "&Ok"}};
    for (int i = 0; i < 7; ++i) {
        row[i].button->setCaption(row[i].caption);
        row[i].button->move(120 + 1320 * i, 6180, 1215, 375);
    }
    Command1.setCancel(true);
    SSPanel1.move(120, 6660, 9225, 315);
    SSPanel1.setAlignment(ui::Alignment::Left);

    // The second list pointer is null because this window has no list of prize records beside its
    // bets.
    bets = GeneratorWindow{this, &List1, nullptr, Generator::ChosenPicks,
                           [this] { return betlist::gameOfCode(game()); }};

    onLoad = [this] { Form_Load(); };
    for (int i : Option1.indices()) Option1[i].onClick = [this, i] { Option1_Click(i); };
    for (int i : Check1.indices()) Check1[i].onClick = [this, i] { Check1_Click(i); };
    Text1.onLostFocus = [this] { Text1_LostFocus(); };
    Text1.onKeyPress = [this](int& key) { Text1_KeyPress(key); };
    Text2.onKeyPress = [this](int& key) { Text2_KeyPress(key); };
    Text3.onLostFocus = [this] { Text3_LostFocus(); };
    Text4.onKeyPress = [this](int& key) { Text4_KeyPress(key); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    for (int i : Label1.indices())
        Label1[i].onMouseMove = [this, i](int, int, double, double) { Label1_MouseMove(i); };
    Frame1.onMouseMove = [this](int, int, double, double) { Frame1_MouseMove(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    List1.onDblClick = [this] { List1_DblClick(); };
    Command8.onClick = [this] { Command8_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

int Form30::game() const {
    for (int i = 0; i < 3; ++i)
        if (Option1[i].value()) return i;
    return 0;
}

int Form30::highest() const { return core::game(game() + 1).highest; }

// Multiplies the ways to choose the fixed numbers by the ways to fill the rest from everything
// left. A bet with more ticked numbers than the fixed ones is therefore counted once for each
// choice of its fixed part. With 7 ticked, 60 in the game, 6 a bet and 5 fixed this gives 21 * 55
// = 1155, while distinctBets gives 1120.
double Form30::possibleBets(int ticked, int highest, int numbers, int fixed) {
    return Binomial(ticked, int16_t(fixed)) * Binomial(highest - fixed, int16_t(numbers - fixed));
}

// Fills the front of the shared array in ascending order and returns how many entries are valid.
// Later entries may remain from an earlier, longer selection, so callers must stop at the returned
// count. A ticked but disabled box, such as 70 after changing from Quina to Mega Sena, is left
// out.
int Form30::markTicked() {
    auto& marked = core::common().MarkedNumbers;
    int n = 0;
    for (int i = 0; i < 80; ++i)
        if (Check1[i].isChecked() && Check1[i].enabled())
            marked[n++] = int16_t(core::wholeNumber(Check1[i].caption(), 0, 99).value_or(0));
    return n;
}

int Form30::UpdatePickStatus() {
    const int n = markTicked();
    // Text3 has no key filter, so a minus sign can be typed. A negative amount counts as 0 for
    // this display; Command4_Click refuses it.
    const int f = std::max<int>(core::valInt16(Text3.text()), 0);
    const int k = core::valInt16(Text1.text());
    const double p = possibleBets(n, highest(), k, f);
    // With 7 numbers ticked, 6 a bet and 6 fixed, the product is 7 * 1 and the panel shows "0007".
    SSPanel1.setCaption(core::ZeroPad(core::str(n), 2) + " número(s) marcados. Possibilidade de " +
                        core::ZeroPad(wholeNumber(p), 4) + " volante(s) de " +
                        core::ZeroPad(Text1.text(), 2) + " dezenas com " +
                        core::ZeroPad(Text3.text(), 2) + " numero(s) fixo(s).");
    return n;
}

void Form30::Form_Load() {
    centre();
    // The default game was selected in the constructor before its handler was attached, so the
    // handler is called by hand to disable the numbers that game lacks. Its argument is not used;
    // the game is read from the buttons.
    Option1_Click(0);
}

void Form30::Option1_Click(int) {
    const int n = highest();
    // Disabling a box does not clear its tick. The tick counts again if a game with that number is
    // chosen later.
    for (int i = 0; i < 80; ++i) Check1[i].setEnabled(i < n);
    UpdatePickStatus();
}

void Form30::Check1_Click(int) { UpdatePickStatus(); }

// Leaving this box makes all numbers of a bet fixed by default, replacing whatever Text3 held. A
// smaller fixed amount therefore has to be entered after this one.
void Form30::Text1_LostFocus() {
    Text3.setText(Text1.text());
    UpdatePickStatus();
}

// Enter refreshes the status without copying the amount to Text3, and is then swallowed because it
// is not among the accepted keys.
void Form30::Text1_KeyPress(int& key) {
    if (key == 13) UpdatePickStatus();
    if ((key >= '0' && key <= '9') || key == 8 || key == 27) return;
    key = 0;
}

void Form30::Text2_KeyPress(int& key) {
    if ((key >= '0' && key <= '9') || key == 8 || key == 27) return;
    key = 0;
}

void Form30::Text3_LostFocus() { UpdatePickStatus(); }

void Form30::Text4_KeyPress(int& key) {
    if (key == 13) {
        // Padding lets "7" match the caption "07". A number that does not exist or is disabled
        // ticks nothing, and the box is emptied either way for the next entry.
        const std::string wanted = core::ZeroPad(Text4.text(), 2);
        for (int i = 0; i < 80; ++i)
            if (Check1[i].caption() == wanted && Check1[i].enabled()) Check1[i].setValue(1);
        Text4.setText("");
    }
    Text2_KeyPress(key);
}

void Form30::Command2_Click() {
    for (int i = 0; i < 80; ++i)
        if (Check1[i].enabled()) Check1[i].setValue(1);
}

void Form30::Command3_Click() {
    for (int i = 0; i < 80; ++i)
        if (Check1[i].enabled()) Check1[i].setValue(0);
}

// Only the third label, the one for the fixed numbers, has a hint.
void Form30::Label1_MouseMove(int index) {
    if (index != 2) return;
    SSPanel1.setForeColor(PureRed);
    SSPanel1.setCaption(" Indica a quantidade minima de dezenas escolhidas que irá aparecer em "
                        "cada volante gerado.");
}

void Form30::Frame1_MouseMove() {
    // Mouse moves arrive in quick succession, so the count and the text are rebuilt only when the
    // hint is on display.
    if (SSPanel1.foreColor() != PureRed) return;
    int n = 0;
    for (int i = 0; i < 80; ++i)
        if (Check1[i].isChecked() && Check1[i].enabled()) ++n;
    const int k = core::valInt16(Text1.text());
    SSPanel1.setForeColor(ui::colors::ButtonText);
    // The figure is the number of bets made up wholly of ticked numbers: 8 ticked with 6 a bet
    // gives C(8, 6) = 28, shown as "0028".
    SSPanel1.setCaption(core::ZeroPad(core::str(n), 2) + " número(s) marcados. Possibilidade de " +
                        core::ZeroPad(wholeNumber(Binomial(n, int16_t(k))), 4) +
                        " volante(s) de " + core::ZeroPad(Text1.text(), 2) + " dezenas.");
}

// Generates only if the fixed amount is not negative, fits in a bet and allows at least the
// requested count. Otherwise the old list and its record remain, and the notices below explain
// why.
void Form30::Command4_Click() {
    auto& c = core::common();
    const int g = game();
    c.PickGame = int16_t(g);
    const int n = markTicked();
    const int N = highest();
    const int f = core::valInt16(Text3.text());
    const int k = core::valInt16(Text1.text());
    const int b = core::valInt16(Text2.text());
    const double p = possibleBets(n, N, k, std::max(f, 0));

    if (f >= 0 && k >= f && p >= b) {
        setMousePointer(ui::MousePointer::Hourglass);
        List1.clear();
        // Takes the n valid entries only, since the rest of the shared array may be left from
        // earlier ticks.
        std::vector<int> ticked(c.MarkedNumbers.begin(), c.MarkedNumbers.begin() + n);
        bets.made = ListMaking{
            betlist::gameOfCode(g), ticked, 0, {Text1.text(), Text2.text(), Text3.text()}};
        // The test of p above can admit more bets than really differ. In the case of 1155 against
        // 1120, a request for 1150 passes it, and this count ends the loop after 1120 rows.
        const double exist = distinctBets(n, N, k, f);
        // drawBet returns sorted numbers, so equal bets always give equal text and one set of
        // strings is enough to find duplicates.
        std::unordered_set<std::string> listed;
        std::vector<int> bet(std::max(k, 0));
        bool stopped = false;
        for (int made = 0; made < b && !stopped; ++made) {
            // Once every distinct bet is listed no redraw can give another.
            if (double(List1.listCount()) >= exist) {
                stopped = true;
                break;
            }
            for (long tries = 0;; ++tries) {
                // The limit applies to each bet separately. When few unlisted bets remain, random
                // draws hit listed ones again and again, and without it the window could stay busy
                // for very long.
                if (tries >= RedrawLimit) {
                    stopped = true;
                    break;
                }
                drawBet(ticked, N, f, bet);
                std::string numbers;
                for (int i = 0; i < k; ++i) {
                    if (i > 0) numbers += ' ';
                    numbers += core::ZeroPad(core::str(bet[i]), 2);
                }
                if (!listed.insert(numbers).second) continue;
                // The number comes from the rows already listed, so rejected duplicates leave no
                // gaps: the first row starts with "0001 - ".
                List1.addItem(core::ZeroPad(core::str(List1.listCount() + 1), 4) + " - " + numbers);
                break;
            }
        }
        setMousePointer(ui::MousePointer::Default);
        if (stopped) {
            dialogs::ShowNotice("Geração Interrompida",
                                "Só foi possível gerar " +
                                    core::ZeroPad(core::str(List1.listCount()), 4) +
                                    " volante(s) diferentes com as dezenas e quantidades "
                                    "escolhidas.");
        }
    }
    // These tests are the opposites of the three conditions above. They are independent, so one
    // request can raise more than one notice.
    if (f < 0) {
        dialogs::ShowNotice("Quantidade de Dezenas Fixas Inválida",
                            "A quantidade de dezenas fixas não pode ser negativa.");
        Text2.setFocus();
    }
    if (k < f) {
        dialogs::ShowNotice("Quantidade de Dezenas Fixas Inválida",
                            "A quantidade de dezenas fixas não pode ser superior a quantidade de "
                            "dezenas por volante.");
        Text2.setFocus();
    }
    if (b > p) {
        dialogs::ShowNotice("Quantidade de Volantes Inválida",
                            "A quantidade de palpites escolhida é maior que o número possível.");
        Text2.setFocus();
    }
    if (List1.listCount() > 0) List1.setSelected(0, true);
}

// Sums over j, the ticked numbers in a bet, from the fixed minimum up. Each bet has exactly one j
// and is counted once: with 7 ticked of 60, 6 a bet and 5 fixed, 21 * 53 + 7 * 1 = 1120. If fewer
// numbers are ticked than fixed, the loop does not run and the result is 0.
double Form30::distinctBets(int ticked, int highest, int numbers, int fixed) {
    double count = 0;
    for (int j = std::max(fixed, 0); j <= std::min(ticked, numbers); ++j)
        count += Binomial(ticked, int16_t(j)) * Binomial(highest - ticked, int16_t(numbers - j));
    return count;
}

// The size of bet sets how many numbers are drawn. Neither pool may run out, as drawFrom would
// then index below 0; Command4_Click ensures this by stopping before the first draw when
// distinctBets is 0.
void Form30::drawBet(const std::vector<int>& ticked, int highest, int fixed,
                     std::vector<int>& bet) {
    // Each number is drawn from those not yet in the bet: the fixed ones from the ticked
    // numbers, the others from the whole game, so a draw never repeats a number.
    auto drawFrom = [](std::vector<int>& pool) {
        const int left = static_cast<int>(pool.size());
        // Scales the random value to an index: 0.5 with 7 numbers left gives 3. The upper bound
        // covers a product that rounds up to left itself.
        const int at = std::min(int(core::rnd() * float(left)), left - 1);
        const int number = pool[at];
        // The last number fills the gap, which removes an entry without shifting the others. The
        // pool loses its order, but the finished bet is sorted anyway.
        pool[at] = pool.back();
        pool.pop_back();
        return number;
    };
    const int k = static_cast<int>(bet.size());
    std::vector<int> pool = ticked;
    std::vector<bool> taken(highest + 1, false);
    for (int i = 0; i < fixed && i < k; ++i) {
        bet[i] = drawFrom(pool);
        if (bet[i] >= 0 && bet[i] <= highest) taken[bet[i]] = true;
    }
    pool.clear();
    // Ticked numbers that were not drawn return to the pool, so the fixed amount is a minimum and
    // a bet may hold more of them.
    for (int number = 1; number <= highest; ++number)
        if (!taken[number]) pool.push_back(number);
    for (int i = fixed; i < k; ++i) bet[i] = drawFrom(pool);
    std::sort(bet.begin(), bet.end());
}

void Form30::Command5_Click() { links::showPastDrawStudy(-1); }

void Form30::Command7_Click() { CheckBet(bets); }

// The -1 stands where Form20 passes a tier index; this window has no tier to choose.
void Form30::List1_DblClick() { CheckBet(bets, -1, true); }

void Form30::Command8_Click() { FilterBets(bets); }

void Form30::Command9_Click() { SaveBets(bets); }

void Form30::Command10_Click() { ShowSavedGames(*this); }

void Form30::Command6_Click() {
    const PrintOutcome done = PrintBets(bets, [this] {
        // The list is printed as it was made: its game, ticked numbers and boxes.
        BetReport r;
        const ListMaking& made = bets.made;
        r.heading = std::string("  Impressão de Palpites para a ") +
                    GameNames[betlist::gameCode(bets.game())];
        r.pickedLines = true;
        r.picked = made.picks;
        r.extraLines = {
            "     Quantidade de Dezenas por Volante:   " + core::ZeroPad(made.boxes[0], 2),
            "                Quantidade de Palpites: " + core::ZeroPad(made.boxes[1], 4),
            "           Quantidade de Dezenas Fixas:   " + core::ZeroPad(made.boxes[2], 2),
        };
        // Rows as wide as the page takes, by the numbers a bet the list was made with: below 5
        // the rows of 5, above 28 one bet a row.
        const int d = std::max<int>(core::valInt16(made.boxes[0]), 5);
        // For 6 numbers a bet, 28 / 6 gives 4 bets a row. Each takes 3 * 6 + 7 = 25 characters,
        // which leaves 30 of the 130, so the gap is 30 / 4 = 7. For 30 numbers the quotient is 0
        // and is raised to 1; from 42 numbers up the remainder is negative and the gap becomes 0.
        r.perRow = std::max(28 / d, 1);
        r.gap = std::max((130 - r.perRow * (3 * d + 7)) / r.perRow, 0);
        return r;
    });
    // With nothing to print, the focus goes to the box for the number of bets.
    if (done == PrintOutcome::EmptyList) Text2.setFocus();
}

void Form30::Command1_Click() { unload(); }

void Form30::Timer1_Timer() {
    blinkPickLogo(Picture1, Picture2);
}

}  // namespace generators
