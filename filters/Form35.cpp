// The predefined filter window: its layout, its load and every handler but the filter run.
#include "filters/Form35.h"

#include <set>

#include "core/Common.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/BlinkingLogo.h"
#include "dialogs/ReportFrame.h"
#include "patterns/Form18.h"
#include "patterns/Metrics.h"
#include "ui/App.h"

namespace filters {
namespace {

// Builds the filter window, fills its 18 pattern lists from the bets it was given and handles its
// input, its report and its closing. The constructor lays out the controls and wires the handlers;
// on load, patternOf turns each bet into one text per list, and the rows the user selects there
// are what the filter run later compares with the same function's result. One index k from 0 to 17
// ties together titles, Label3, patternList, inverter and patternOf, so a change of order in one
// must be made in all of them.
const char* const titleStart =
    "Desejo eliminar do meu jogo volantes que possuam a seguinte combinação ";

// series is the index of the frame, 0 to 2, that holds the list; ending completes titleStart in
// the list's caption.
struct ListTitle {
    int series;
    const char* ending;
};
// Entries of one series must stay adjacent, because a list's place in its frame is worked out as k
// minus the first k of its series.
const ListTitle titles[18] = {
    {0, "de LINHAS:"},
    {0, "de COLUNAS:"},
    {0, "de PARES/ÍMPARES:"},
    {0, "de ESQUERDA/DIREITA:"},
    {0, "de <=30 e >=31:"},
    {0, "de Moldura / Fora Dela:"},
    {0, "de QUADRANTES:"},
    {0, "de Primos / Não Primos:"},
    {1, "na Peneira/Fora Dela:"},
    {1, "de Seqüência de Dezenas:"},
    {1, "de Seqüência de Dezenas PARES:"},
    {1, "de Seqüência de Dezenas IMPARES:"},
    {2, "de Números Invertidos:"},
    {2, "de Números no Espelho:"},
    {2, "nos Quatro Cantos:"},
    {2, "na Diagonal Principal:"},
    {2, "na Diagonal Secundária:"},
    {2, "de Maior Distância:"},
};
// The low and high split of each game, as the title of List8 and the report name it.
const char* const lowHighRanges[4] = {"<=30 e >=31", "<=24 e >=25", "<=40 e >=41", "<=12 e >=13"};
// The first k of each series, which must agree with the series values in titles: 0 to 7, 8 to 11
// and 12 to 17.
constexpr int seriesStart[3] = {0, 8, 12};

// The numbers of a NumbersText, read three characters at a time (two digits and a blank).
std::vector<int> splitNumbers(const std::string& numbers) {
    std::vector<int> out;
    std::string rest = numbers;
    // Each turn takes three characters and goes on from the fourth: "05 12 33" gives 5 and leaves
    // "12 33". The size test stops the reading at 81 numbers.
    while (!rest.empty() && out.size() < 81) {
        // Text that does not read as a number from -99 to 999 is stored as 0 rather than skipped,
        // so EvenOddLine counts it as an even number.
        out.push_back(
            static_cast<int>(core::wholeNumber(core::leftChars(rest, 3), -99, 999).value_or(0)));
        // Trimming turns a tail of blanks into an empty string, which ends the loop.
        rest = core::trim(core::midChars(rest, 4));
    }
    return out;
}

}  // namespace

// Keeps the pointer to the bet list, so the list must outlive the window's use of it. A null
// pointer is accepted: Form_Load then adds no patterns and callerGame gives 3.
Form35::Form35(const betlist::BetList* bets) : ui::Form("Form35"), bets_(bets) {
    layOut();

    // The handlers are assigned after layOut, so the texts and ticks set there run none of them.
    onLoad = [this] { Form_Load(); };
    Combo1[0].onClick = [this] { Combo1_Click(0); };
    // k is captured by value because the handler runs long after the loop variable is gone.
    for (int k = 0; k < 18; ++k) inverter(k).onClick = [this, k] { Inverter_Click(k); };
    Text1.onKeyPress = [this](int& key) { DigitBox_KeyPress(key); };
    Text2.onKeyPress = [this](int& key) { DigitBox_KeyPress(key); };
    // Text3 feeds Combo2[4], whose numbers must all be in a bet for a hit, and Text4 feeds
    // Combo2[5], where one of them is enough. Swapping the two would exchange the filters.
    Text3.onKeyPress = [this](int& key) { NumberBox_KeyPress(Text3, Combo2[4], key); };
    Text4.onKeyPress = [this](int& key) { NumberBox_KeyPress(Text4, Combo2[5], key); };
    Command6.onClick = [this] { Command6_Click(); };
    Command12.onClick = [this] { Command12_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

// Sets up only what does not depend on the bets or their game. The rows of the pattern lists, the
// numbers in Combo2[0] to Combo2[3] and the final title of Label3[4] are left to Form_Load.
void Form35::layOut() {
    setCaption("Filtrar Jogos");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 11970, 8580);

    // The logo at its picture's size (2295 x 975); the frame of the hint beside it starts after it.
    dialogs::designBlinkingLogo(Picture1, Picture2, Timer1, 120, 60, 2295, 975);
    Frame4.setCaption("");
    Frame4.move(2535, 0, 9225, 735);
    Label1.setContainer(Frame4);
    Label1.setCaption(
        "Para saber o que significa as Linhas, Colunas, Pares/Ímpares, Moldura, Quadrantes, etc, "
        "clique no botão \"Estudos\" na final desta janela.");
    Label1.setForeColor(ui::colors::Blue);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.setWordWrap(true);
    Label1.move(120, 180, 8985, 495);

    ui::ComboBox& series = Combo1[0];
    series.setStyle(ui::ComboStyle::DropDownList);
    series.move(3360, 900, 8400, 315);
    series.addItem(
        "Linhas, colunas, pares/ímpares, esquerda/direita, <= e >=, na moldura/fora dela, "
        "quadrantes e primos/não primos");
    series.addItem(
        "Primeira dezena, última dezena, soma, excluir dezenas, peneira/fora dela, seqüência, "
        "etc...");
    series.addItem(
        "Números invertidos, espelho, quatro cantos, diagonal principal e diagonal secundária");
    series.setTabIndex(0);

    ui::Frame* frames[3] = {&Frame1, &Frame2, &Frame3};
    const char* frameCaptions[3] = {
        "Selecione os filtros abaixo: ", "Selecione os filtros abaixo: ",
        "Selecione os filtros abaixo:"};
    for (int s = 0; s < 3; ++s) {
        frames[s]->setCaption(frameCaptions[s]);
        // All three frames take the same place, so only one may be visible at a time; Combo1_Click
        // sees to that.
        frames[s]->move(120, 1320, 11640, 5985);
        Label4[s].setContainer(*frames[s]);
        Label4[s].setCaption("Série de Filtros");
        Label4[s].move(1440, 0, 1635, 255);
        Label5[s].setContainer(*frames[s]);
        Label5[s].setCaption("Selecione aqui a série de filtros que deseja");
        Label5[s].setForeColor(ui::colors::Red);
        Label5[s].move(4800, 270, 3900, 255);
        // The arrow: a shaft up from the note and its head.
        Line1[2 * s].setContainer(*frames[s]);
        Line1[2 * s].setPoints(4680, 390, 4680, 30);
        Line1[2 * s].setBorderColor(ui::colors::Red);
        Line1[2 * s + 1].setContainer(*frames[s]);
        Line1[2 * s + 1].setPoints(4560, 150, 4680, 30);
        Line1[2 * s + 1].setBorderColor(ui::colors::Red);
    }

    // Four columns of lists, two rows, each list under its title with the inverter at its top
    // right corner.
    for (int k = 0; k < 18; ++k) {
        const int s = titles[k].series;
        // The slot counts from left to right and then down. For k = 17 it is 17 - 12 = 5, which is
        // column 1 of row 1: x = 120 + 2880 = 3000 and y = 600 + 2700 = 3300.
        const int slot = k - seriesStart[s];
        const int x = 120 + (slot % 4) * 2880;
        const int y = 600 + (slot / 4) * 2700;
        Label3[k].setContainer(*frames[s]);
        // For k = 4 this title is provisional: Form_Load replaces it with the split of the
        // caller's game.
        Label3[k].setCaption(std::string(titleStart) + titles[k].ending);
        Label3[k].setWordWrap(true);
        Label3[k].move(x, y, 2400, 615);
        inverter(k).setContainer(*frames[s]);
        inverter(k).setCaption("--");
        inverter(k).move(x + 2415, y + 360, 375, 255);
        ui::ListBox& list = patternList(k);
        list.setContainer(*frames[s]);
        // Several rows must be selectable at once, since both Inverter_Click and the filter run
        // work on the selection of the whole list.
        list.setMultiSelect(ui::MultiSelect::Simple);
        list.move(x, y + 630, 2790, 1815);
    }

    // Series 1 below its four lists: the ranges and the number sets.
    struct Range {
        ui::CheckBox* box;
        const char* caption;
        int y;
    };
    // Series 1 has only four lists, all in the upper row, and they end at y = 600 + 630 + 1815 =
    // 3045, which leaves the space from 3300 down for these controls.
    const Range ranges[3] = {
        {&Check1, "Desejo eliminar do meu jogo volantes cuja PRIMEIRA dezena não esteja entre",
         3300},
        {&Check2, "Desejo eliminar do meu jogo volantes cuja ULTIMA dezena não esteja entre", 3720},
        {&Check3, "Desejo eliminar do meu jogo volantes cuja SOMA das dezenas não esteja entre",
         4140},
    };
    for (int r = 0; r < 3; ++r) {
        ranges[r].box->setContainer(Frame2);
        ranges[r].box->setCaption(ranges[r].caption);
        ranges[r].box->move(120, ranges[r].y, 6435, 255);
        Label6[r].setContainer(Frame2);
        Label6[r].setCaption("e");
        Label6[r].move(7620, ranges[r].y, 195, 255);
    }
    for (int c = 0; c < 4; ++c) {
        Combo2[c].setContainer(Frame2);
        Combo2[c].setStyle(ui::ComboStyle::DropDownList);
        // c / 2 picks the range and c % 2 its lower or upper bound, so Combo2[3] is the upper
        // bound of the second range. The third range, the sum, has the text boxes Text1 and Text2
        // instead.
        Combo2[c].move(c % 2 == 0 ? 6660 : 7920, ranges[c / 2].y - 45, 855, 315);
    }
    Text1.setContainer(Frame2);
    // The filter run names 1 and 9999 again as the untouched bounds of the sum, by which it leaves
    // a bet without numbers alone, so a change to either text must be made there too.
    Text1.setText("1");
    // Four digits match the largest bound the filter run accepts, 9999.
    Text1.setMaxLength(4);
    Text1.move(6660, 4095, 855, 315);
    Text2.setContainer(Frame2);
    Text2.setText("9999");
    Text2.setMaxLength(4);
    Text2.move(7920, 4095, 855, 315);

    Check4.setContainer(Frame2);
    Check4.setCaption(
        "Desejo eliminar do meu jogo volantes que possuam as seguintes dezenas em um mesmo cartão "
        "(todas devem estar no cartão para que ele seja eliminado)");
    Check4.move(120, 4560, 7920, 495);
    Check5.setContainer(Frame2);
    Check5.setCaption(
        "Desejo eliminar do meu jogo volantes que possuam PELO MENOS uma das dezenas listadas ao "
        "lado (se pelo menos uma estiver no volante, ele é eliminado)");
    Check5.move(120, 5160, 7920, 495);
    for (ui::TextBox* box : {&Text3, &Text4}) {
        box->setContainer(Frame2);
        box->setMaxLength(2);
    }
    Text3.move(8220, 4650, 495, 315);
    Text4.move(8220, 5250, 495, 315);
    for (int c = 4; c < 6; ++c) {
        Combo2[c].setContainer(Frame2);
        Combo2[c].setStyle(ui::ComboStyle::DropDownList);
        // Sorting as text gives number order only because NumberBox_KeyPress pads each entry to
        // two digits: "09" comes before "10", whereas "9" would come after it.
        Combo2[c].setSorted(true);
        Combo2[c].move(8820, c == 4 ? 4650 : 5250, 900, 315);
    }
    Label7.setContainer(Frame2);
    Label7.setCaption("Digite as dezenas e pressione enter para adicionar");
    Label7.setForeColor(ui::colors::Red);
    Label7.setWordWrap(true);
    Label7.move(9000, 3300, 2520, 495);
    Line2[0].setContainer(Frame2);
    Line2[0].setPoints(8460, 3540, 8460, 4620);
    Line2[0].setBorderColor(ui::colors::Red);
    Line2[1].setContainer(Frame2);
    Line2[1].setPoints(8460, 3540, 8940, 3540);
    Line2[1].setBorderColor(ui::colors::Red);
    // All five tests start ticked. Check4 and Check5 still hit nothing until numbers are entered,
    // because the filter run treats an empty number list as no hit.
    for (ui::CheckBox* box : {&Check1, &Check2, &Check3, &Check4, &Check5}) box->setValue(1);

    Label2.setCaption("Selecione de azul, com o mouse, os filtros que deseja eliminar.");
    Label2.move(120, 7500, 5400, 255);
    Command6.setCaption("Estudos");
    Command6.move(6240, 7440, 1275, 375);
    Command12.setCaption("&Imprimir");
    Command12.move(7620, 7440, 1275, 375);
    Command2.setCaption("&Filtrar");
    Command2.move(9000, 7440, 1275, 375);
    Command1.setCaption("&Cancelar");
    Command1.move(10380, 7440, 1275, 375);
    Command1.setCancel(true);
}

// Maps k to its list. The order is not that of the control names: List1 holds k = 2 and List8
// holds k = 4. The array is indexed unchecked, so k must be from 0 to 17.
ui::ListBox& Form35::patternList(int k) {
    ui::ListBox* lists[18] = {&List2,  &List3,  &List1,  &List4,  &List8,  &List5,
                              &List6,  &List7,  &List9,  &List10, &List11, &List12,
                              &List13, &List14, &List15, &List16, &List17, &List18};
    return *lists[k];
}

// Gives the button that inverts the selection of patternList(k), so the two tables must keep the
// same order: k = 0 pairs Command9 with List2. The same range holds for k.
ui::CommandButton& Form35::inverter(int k) {
    ui::CommandButton* buttons[18] = {&Command9,  &Command3,  &Command4,  &Command5,  &Command11,
                                      &Command7,  &Command8,  &Command10, &Command13, &Command14,
                                      &Command15, &Command16, &Command17, &Command18, &Command19,
                                      &Command20, &Command21, &Command22};
    return *buttons[k];
}

// "02 05 08" gives "2 par(es) e 1 ímpar(es) - ( 2 1 )". The filter run finds the first "-" of a
// selected row and cuts the two counts out of the parentheses after it, so the blanks and the
// parentheses are part of a format it depends on.
std::string Form35::EvenOddLine(const std::string& numbers) {
    int even = 0, odd = 0;
    for (int n : splitNumbers(numbers)) (n % 2 == 0 ? even : odd)++;
    const std::string e = std::to_string(even), o = std::to_string(odd);
    return e + " par(es) e " + o + " ímpar(es) - ( " + e + " " + o + " )";
}

// Both Form_Load and the filter run get their texts here, so a row offered in a list and the value
// a bet is tested with are built the same way. A new spelling of a pattern therefore needs no
// second change.
std::string Form35::patternOf(int k, int game, const std::string& numbers) {
    // game counts from 0, but the pattern functions that take a game expect it counted from 1.
    const auto g = static_cast<int16_t>(game + 1);
    switch (k) {
        case 0:
            return patterns::RowPattern(numbers);
        case 1:
            return patterns::ColumnPattern(numbers);
        case 2:
            return EvenOddLine(numbers);
        case 3:
            return core::trim(patterns::LeftRightPattern(numbers));
        case 4:
            return patterns::LowHighPattern(g, numbers);
        case 5:
            return patterns::FramePattern(g, numbers);
        case 6:
            return patterns::QuadrantPattern(g, numbers);
        case 7:
            return patterns::PrimePattern(numbers);
        case 8:
            return patterns::SievePattern(numbers);
        case 9:
            return patterns::SequencePattern(numbers);
        case 10:
            return patterns::EvenSequencePattern(numbers);
        case 11:
            return patterns::OddSequencePattern(numbers);
        case 12:
            return patterns::ReversedPairPattern(numbers);
        case 13:
            return patterns::MirrorPairPattern(numbers);
        case 14:
            return patterns::CornerPattern(g, numbers);
        case 15:
            return patterns::MainDiagonalPattern(numbers);
        case 16:
            return patterns::SecondDiagonalPattern(numbers);
        // Reached by k = 17, the last list, and by any k outside the table.
        default:
            return patterns::LargestGapPattern(numbers);
    }
}

void Form35::Form_Load() {
    Combo1[0].setListIndex(0);
    centre();
    const ui::ListBox* bets = bets_ ? &bets_->lines() : nullptr;
    // Serves as the index into lowHighRanges and, with 1 added, as the game number for core::game.
    // Without a bet list it is 3, which is still a valid index.
    const int game = callerGame();
    // Command12_Click cuts the range back out of this caption for its heading, so the "de " before
    // it and the ":" after it must stay.
    Label3[4].setCaption(std::string(titleStart) + "de " + lowHighRanges[game] + ":");

    // Each list takes a pattern once, in the order in which the bets first show it.
    std::set<std::string> seen[18];
    // Testing bets in the condition skips the whole loop when there is no bet list.
    for (int i = 0; bets && i < bets->listCount(); ++i) {
        const std::string numbers = bets_->numbersText(bets->list(i));
        for (int k = 0; k < 18; ++k) {
            std::string text = patternOf(k, game, numbers);
            // The set holds the trimmed text while the list receives the full one, so patterns
            // that differ only in their outer blanks share one row. The text is moved into the
            // list only after its key has been made.
            if (seen[k].insert(core::trim(text)).second) patternList(k).addItem(std::move(text));
        }
    }

    const int highest = core::game(game + 1).highest;
    for (int c = 0; c < 4; ++c) {
        Combo2[c].clear();
        for (int n = 1; n <= highest; ++n) Combo2[c].addItem(core::ZeroPad(std::to_string(n), 2));
    }
    // Both ranges open at 1 to highest. The filter run regards exactly these bounds as untouched,
    // and then spares a bet that has no numbers.
    Combo2[0].setListIndex(0);
    // Number n stands at index n - 1, so a highest number of 60 is selected with index 59.
    Combo2[1].setListIndex(highest - 1);
    Combo2[2].setListIndex(0);
    Combo2[3].setListIndex(highest - 1);
}

// Shows the frame whose index equals the chosen row and hides the others; an index outside 0 to 2
// would hide all three.
void Form35::Combo1_Click(int) {
    const int shown = Combo1[0].listIndex();
    ui::Frame* frames[3] = {&Frame1, &Frame2, &Frame3};
    for (int s = 0; s < 3; ++s) frames[s]->setVisible(s == shown);
}

// Flips each row separately: with 2 of 5 rows selected, the other 3 are selected afterwards. In a
// list with no selection this selects every row.
void Form35::Inverter_Click(int k) {
    ui::ListBox& list = patternList(k);
    for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, !list.selected(i));
}

// Return moves the typed number into the given list, unless it is already there, and empties the
// box. Other keys, and Return on a blank box, only pass through the digit check.
void Form35::NumberBox_KeyPress(ui::TextBox& box, ui::ComboBox& numbers, int& key) {
    if (key == ui::keys::Return && !core::trim(box.text()).empty()) {
        // Padding comes before the duplicate test, so that "7" and "07" both become "07" and count
        // as the same number.
        const std::string value = core::ZeroPad(box.text(), 2);
        bool present = false;
        for (int i = 0; i < numbers.listCount() && !present; ++i)
            present = core::trim(numbers.list(i)) == core::trim(value);
        if (!present) numbers.addItem(value);
        box.setText("");
        // The list is sorted, so a new entry's row has to come from newIndex; it need not be the
        // last one.
        numbers.setListIndex(numbers.newIndex());
    }
    // Return is not among the keys let through, so it is set to 0 here even after it has added a
    // number.
    DigitBox_KeyPress(key);
}

// Changes the caller's key to 0 unless it is a digit, Back or Escape: '7' stays as it is, while
// '-' or a letter becomes 0.
void Form35::DigitBox_KeyPress(int& key) {
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != ui::keys::Back && key != ui::keys::Escape) key = 0;
}

void Form35::Command6_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    ui::app().form<patterns::Form18>().showModal();
    // Runs only once showModal has returned, so the hourglass stays set on this window until then.
    setMousePointer(ui::MousePointer::Default);
}

void Form35::Command12_Click() {
    // The eight lists of series 0, with their headings, whatever series is on view.
    const int order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    // The caption is titleStart, "de ", the range and ":". Positions count from 1, so the length
    // of titleStart plus 4 is the first character of the range, giving "<=30 e >=31:"; the heading
    // below drops the final ":".
    const std::string lowHigh =
        core::trim(core::midChars(Label3[4].caption(), core::charLength(titleStart) + 4));
    // headings[s] names the list patternList(order[s]), so the two arrays must be changed
    // together.
    const std::string headings[8] = {
        "    Filtro de Linhas",
        "    Filtro de Colunas",
        "    Filtro de Pares/Ímpares",
        "    Filtro de Esquerda/Direita",
        "    Filtro de " + core::leftChars(lowHigh, core::charLength(lowHigh) - 1),
        "    Filtro de Moldura/Fora Dela",
        "    Filtro de Quadrantes",
        "    Filtro de Primos/Não Primos"};
    // ReportFrame runs this body twice, so it only reads the lists and the headings and changes
    // neither. The locals it captures by reference live until ReportFrame returns.
    dialogs::ReportFrame(*this, dialogs::reports::PredefinedFilters, [&](ui::Printer& printer) {
        printer.setFontName("Courier New");
        printer.setFontSize(10);
        printer.print("");
        for (int s = 0; s < 8; ++s) {
            if (s > 0) printer.print("    ");
            printer.print(headings[s]);
            printer.print("    ");
            const ui::ListBox& list = patternList(order[s]);
            // Every row is printed, selected or not; the "*** " marks those whose bets the filter
            // run would delete.
            for (int i = 0; i < list.listCount(); ++i)
                printer.print((list.selected(i) ? "       *** " : "       ") + list.list(i));
        }
    });
}

void Form35::Command1_Click() { unload(); }

// Flips both pictures on the same tick, so two that start in opposite states take turns.
void Form35::Timer1_Timer() {
    Picture1.setVisible(!Picture1.visible());
    Picture2.setVisible(!Picture2.visible());
}

// Form_Load uses this game for the rows it offers, and the filter run stores it in PatternGame
// before testing each bet, so both sides work with the game of the bet list.
int Form35::callerGame() const { return bets_ ? betlist::gameCode(bets_->game()) : 3; }

// The window works on the caller's own list through its address, so bets must stay alive until the
// modal window closes. The const does not keep its lines unchanged: the filter run marks, deletes
// and renumbers them through this reference.
void ShowPredefinedFilters(const betlist::BetList& bets) {
    ui::app().form<Form35>(&bets).showModal();
}

}  // namespace filters
