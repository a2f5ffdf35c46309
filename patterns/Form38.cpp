// The explanations of the first nine study properties.
#include "patterns/Form38.h"

#include <string>

#include "core/Common.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "patterns/ExampleGame.h"
#include "patterns/Form18.h"
#include "patterns/Metrics.h"
#include "ui/App.h"

namespace patterns {

namespace {

// Colour values carry blue in the high byte and red in the low one: Red is 0x000000FF and Blue is
// 0x00FF0000.
constexpr ui::Color LightYellow = 0x00C0FFFF;
constexpr ui::Color Orange = 0x000080FF;
constexpr ui::Color LightGreen = 0x0080FF80;
constexpr ui::Color LightBlue = 0x00FF8080;
constexpr ui::Color Purple = 0x00C000C0;
constexpr ui::Color Pink = 0x00C0C0FF;
constexpr ui::Color Red = 0x000000FF;
constexpr ui::Color Magenta = 0x00FF00FF;
constexpr ui::Color Cyan = 0x00FFFF00;
constexpr ui::Color Yellow = 0x0000FFFF;
constexpr ui::Color Green = 0x0000FF00;
constexpr ui::Color Grey = 0x00C0C0C0;
constexpr ui::Color Blue = 0x00FF0000;

// Colours of the rows and of the columns of the slip, first to last.
constexpr ui::Color Stripes[10] = {LightYellow, LightGreen, Orange,  LightBlue, Purple,
                                   Pink,        Red,        Magenta, Cyan,      Yellow};

// Positions step by the pitch and cells are 15 units smaller, which leaves a gap. Eight rows
// starting at 120 end at 120 + 7 * 240 + 225 = 2025, just above NotesTop.
constexpr int CellPitch = 240;
constexpr int CellSize = 225;
constexpr int NotesTop = 2160;
constexpr int PictureShift = 620;
constexpr int LegendColumnPitch = 1800;

// Goes with the row, column and quadrant panels, where the counts are interchangeable.
// DifferentNote goes with two-sided properties, where the first count belongs to a fixed side.
const char* const OrderNote =
    "Obs: (2 2 1 1) = (1 1 2 2) = (2 1 1 2) = (2 1 2 1). O Zelvora ordena os valores sozinho.";
const char* const DifferentNote = "Obs: (5 1) é diferente de (1 5) neste estudo";

// The texts below each panel's picture.
const std::vector<std::vector<const char*>> PanelNotes = {
    {"O estudo das linhas mostra como as dezenas sorteadas se distribuem pelas linhas do volante.",
     "Exemplo: um volante (5 1) possui cinco dezenas em uma mesma linha e uma dezena em outra "
     "linha.",
     OrderNote},
    {"O estudo das colunas mostra como as dezenas sorteadas se distribuem pelas colunas do "
     "volante.",
     "Exemplo: um volante (5 1) possui cinco dezenas em uma mesma coluna e uma dezena em uma "
     "coluna separada.",
     OrderNote},
    {"O estudo de pares e ímpares mostra como as dezenas sorteadas se dividem entre números pares "
     "e números ímpares.",
     "Exemplo: (5 1) são cinco dezenas pares e uma ímpar; (1 5) são uma dezena par e cinco "
     "ímpares.",
     DifferentNote},
    {"O estudo do lado esquerdo e do lado direito mostra como as dezenas sorteadas se distribuem "
     "pelas metades esquerda e direita do volante mostrado acima.",
     "Exemplo: (5 1) são cinco dezenas do lado esquerdo e uma do lado direito; (1 5) é o "
     "contrário.",
     DifferentNote},
    {"O estudo <= (menor ou igual) e >= (maior ou igual) refere-se a divisão do volante feita "
     "conforme é mostrado acima. Esta divisão depende do tipo de jogo (Mega Sena, Super Sena, ...)",
     "Mega Sena  <=30 e >=31", "Super Sena  <=24 e >=25", "Quina           <=40 e >=41",
     "Trinca           <=12 e >=13"},
    {"Este estudo de molduras indica se o número encontra-se ou não na moldura (bordas) do "
     "volante.",
     "Exemplo: (5 1) são cinco dezenas na borda do volante e uma dezena dentro dele."},
    {"O estudo dos quadrantes se diz em relação a divisão do volante acima.",
     "Exemplo: (2 2 1) são duas dezenas em um quadrante, duas em outro e uma sozinha em um "
     "terceiro quadrante.",
     OrderNote, "Obs: A divisão do volante depende do jogo escolhido."},
    {"O estudo de números primos indica quantos números primos há por volante.",
     "Exemplo: (5 1) são cinco números primos e um não primo; (1 5) é o contrário.", DifferentNote},
    {"O estudo de números na peneira indica quantos números há na peneira do volante.",
     "Exemplo: (5 1) são cinco dezenas na peneira e uma fora dela; (1 5) é o contrário.",
     DifferentNote},
};

// In the order of the panels and of the rows table in the constructor. The fifth heading holds the
// Mega Sena limits only as a default: Form_Load replaces it with the caption from Form18 when that
// form is loaded.
const char* const ExampleHeadings[9] = {"Linhas:",
                                        "Colunas:",
                                        "Pares / Ímpares:",
                                        "Lado Esquerdo / Direito:",
                                        "<= 30 e >=31",
                                        "Na Moldura / Fora Dela:",
                                        "Quadrantes:",
                                        "Número Primo / Não Primo:",
                                        "Na Peneira / Fora Dela:"};

// The highest number of the low half, indexed by game - 1. The limits also stand as text in
// PanelNotes, so a change here must be made there too.
constexpr int LowHalf[4] = {30, 24, 40, 12};

// Plain trial division, quick enough for the numbers of a slip. 1 is rejected up front, and 2
// passes because the loop never runs. It colours the picture, while the example uses PrimePattern,
// so the two must agree on what is prime.
bool isPrime(int n) {
    if (n < 2) return false;
    for (int d = 2; d < n; ++d)
        if (n % d == 0) return false;
    return true;
}

std::string two(int n) { return core::ZeroPad(std::to_string(n), 2); }

struct LegendEntry {
    ui::Color colour;
    std::string text;
};

}  // namespace

// Lays out all nine panels without knowing the game, and leaves panels, legends, notes and example
// rows hidden. Form_Load then picks the game, has preparePanels fill them in and shows one panel.
Form38::Form38() : ui::Form("Form38") {
    setCaption("Estudos Numéricos");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7200, 5850);

    for (int p = 0; p < 9; ++p) {
        ui::Panel3D& panel = SSPanel1[p];
        panel.setCaption("");
        panel.move(120, 120, 6855, 4695);
        // The panels lie exactly on top of each other, so no more than one may be visible at a
        // time.
        panel.setVisible(false);
        for (int n = 1; n <= Cells; ++n) {
            ui::Label& c = cell(p, n);
            c.setContainer(panel);
            // Ten numbers to a row, counted from n - 1 so that 10 ends the first row. Number 37
            // gives column 6 and row 3, hence left 1680 and top 840.
            c.move(240 + CellPitch * ((n - 1) % 10), 120 + CellPitch * ((n - 1) / 10), CellSize,
                   CellSize);
            c.setBorderStyle(ui::BorderStyle::FixedSingle);
            c.setAlignment(ui::Alignment::Center);
            c.setBackColor(LightYellow);
            c.setCaption(two(n));
        }
        // One column of entries beside the picture; the ten of the column study stand in two
        // columns of five, which all fit above the texts below the picture.
        const int perColumn = p == 1 ? 5 : LegendEntries;
        for (int i = 0; i < LegendEntries; ++i) {
            // Swatch and Legend are flat arrays with a block of LegendEntries per panel, as Note
            // is with Notes. preparePanels uses the same formula, and Command2_Click relies on
            // panel 0 having the first block.
            ui::Label& s = Swatch[p * LegendEntries + i];
            ui::Label& t = Legend[p * LegendEntries + i];
            // Only the column study reaches a second column: its entry 7 gives 7 / 5 = 1 and 7 % 5
            // = 2, so left 4680 and top 600.
            const int left = 2880 + LegendColumnPitch * (i / perColumn);
            const int top = 120 + CellPitch * (i % perColumn);
            s.setContainer(panel);
            s.setBorderStyle(ui::BorderStyle::FixedSingle);
            s.move(left, top, CellSize, CellSize);
            s.setVisible(false);
            t.setContainer(panel);
            t.setBackColor(Grey);
            // In the column study the text is 1380 wide and starts 300 after its swatch, so it
            // ends 120 before the next column of entries.
            t.move(left + 300, top, p == 1 ? LegendColumnPitch - 420 : 1815, CellSize);
            t.setVisible(false);
        }
        for (int i = 0; i < Notes; ++i) {
            ui::Label& t = Note[p * Notes + i];
            t.setContainer(panel);
            t.setBackColor(Grey);
            t.setWordWrap(true);
            // Provisional places; preparePanels stacks the notes again with heights that suit each
            // panel.
            t.move(240, NotesTop + 480 * i, 6375, 450);
            t.setVisible(false);
        }
    }

    // Each pair is heading, then value. The order must match ExampleHeadings, and the value labels
    // must match the patterns written in Command2_Click.
    ui::Label* rows[9][2] = {{&Label2, &Label3},   {&Label5, &Label4},   {&Label20, &Label19},
                             {&Label22, &Label21}, {&Label24, &Label23}, {&Label26, &Label25},
                             {&Label28, &Label27}, {&Label30, &Label29}, {&Label33, &Label34}};
    for (int i = 0; i < 9; ++i) {
        ui::Label& heading = *rows[i][0];
        ui::Label& value = *rows[i][1];
        // All example rows sit on the first panel, in the space of its notes, so Command2_Click
        // has to hide the notes before it shows them.
        heading.setContainer(SSPanel1[0]);
        heading.setCaption(ExampleHeadings[i]);
        heading.setAlignment(ui::Alignment::Right);
        heading.setBackColor(Grey);
        heading.move(240, NotesTop + 240 * i, 2535, 225);
        heading.setVisible(false);
        value.setContainer(SSPanel1[0]);
        value.setForeColor(Blue);
        value.setBackColor(Grey);
        value.move(2895, NotesTop + 240 * i, 2175, 225);
        value.setVisible(false);
        exampleRows_.push_back({&heading, &value});
    }

    Command2.setCaption("&Exemplo");
    Command2.move(120, 4935, 1455, 375);
    Command1.setCaption("&Ok");
    Command1.move(5520, 4935, 1455, 375);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

// Takes the game from the open past-draw study, or Mega Sena when that form is not loaded, and
// also stores it in the shared CurrentGame.
void Form38::Form_Load() {
    centre();
    const Form18* study = ui::app().loaded<Form18>();
    if (study) Label24.setCaption(study->Label5.caption());
    game_ = study ? study->selectedGame() : core::MegaSena;
    core::common().CurrentGame = static_cast<int16_t>(game_);
    preparePanels(game_);
    const int topic = core::common().StudyTopic;
    // A topic outside 1 to 9 leaves every panel hidden; the example button still brings up the
    // first one.
    if (topic >= 1 && topic <= 9) SSPanel1[topic - 1].setVisible(true);
}

// Colours and captions every panel for the game, not just the one about to be shown. Frame,
// quadrant and sieve colours come from the metric functions themselves, applied to one number at a
// time, so the pictures follow the same rules as the statistics.
void Form38::preparePanels(int game) {
    const core::GameInfo& info = core::game(game);
    const auto g = static_cast<int16_t>(game);
    const int M = info.highest;
    const int low = LowHalf[game - 1];
    // One known number from each quadrant, in the order of quadrantColours and of the quadrant
    // legend. Trinca needs its own lower two, 11 and 16 in place of 42 and 47.
    const int quadrantRefs[4] = {1, 6, game == core::Trinca ? 11 : 42,
                                 game == core::Trinca ? 16 : 47};
    const ui::Color quadrantColours[4] = {LightBlue, LightYellow, Magenta, Green};

    auto colourOf = [&](int panel, int n) -> ui::Color {
        const std::string alone = std::to_string(n);
        switch (panel) {
            case 0:
                // Numbers 1 to 10 give index 0 and 11 starts index 1; without the - 1, 10 would
                // take the colour of the second row.
                return Stripes[(n - 1) / 10];
            case 1:
                return Stripes[(n - 1) % 10];
            case 2:
                return n % 2 == 0 ? LightYellow : Orange;
            case 3:
                // The last digit decides: 5 is on the left, 6 on the right, and 10 or 20 on the
                // right as well because their digit 0 fails the lower bound.
                return n % 10 >= 1 && n % 10 <= 5 ? Orange : LightYellow;
            case 4:
                return n <= low ? Orange : LightYellow;
            case 5:
                // For a single number the first count of the pattern is 1 when the number lies on
                // the frame.
                return FramePattern(g, alone).starts_with("1") ? Orange : LightYellow;
            case 6:
                for (int q = 0; q < 4; ++q) {
                    // Pairs the number with each reference in turn: a lone 2 means that both fall
                    // in one quadrant. When n is the reference itself the text holds it twice, so
                    // the match depends on both being counted.
                    if (QuadrantPattern(g, std::to_string(quadrantRefs[q]) + " " + alone) == "2")
                        return quadrantColours[q];
                }
                return LightYellow;
            case 7:
                return isPrime(n) ? Orange : LightYellow;
            case 8:
                // The whole pattern is compared here: one number in the sieve and none outside it.
                return SievePattern(alone) == "1 0" ? Orange : LightYellow;
            default:
                return LightYellow;
        }
    };

    // One list per panel, with the colours that colourOf gives; changing a colour in one place
    // only would make the legend lie. No list may hold more than LegendEntries, since the index
    // would run into the next panel's block.
    std::vector<std::vector<LegendEntry>> legends(9);
    for (int r = 0; r < 8; ++r)
        legends[0].push_back({Stripes[r], "Linha " + std::to_string(r + 1)});
    for (int c = 0; c < 10; ++c)
        legends[1].push_back({Stripes[c], "Coluna " + std::to_string(c + 1)});
    legends[2] = {{LightYellow, "Pares"}, {Orange, "Ímpares"}};
    legends[3] = {{Orange, "Lado Esquerdo"}, {LightYellow, "Lado Direito"}};
    // The limits are built from the game: for Super Sena low is 24, which gives <=24 and >=25.
    legends[4] = {{Orange, "<=" + std::to_string(low)},
                  {LightYellow, ">=" + std::to_string(low + 1)}};
    legends[5] = {{Orange, "Na Moldura"}, {LightYellow, "Dentro"}};
    legends[6] = {{LightBlue, "1. Quadrante"},
                  {LightYellow, "2. Quadrante"},
                  {Magenta, "3. Quadrante"},
                  {Green, "4. Quadrante"}};
    legends[7] = {{Orange, "Número Primo"}, {LightYellow, "Número Não-Primo"}};
    legends[8] = {{Orange, "Na Peneira"}, {LightYellow, "Fora Dela"}};

    for (int p = 0; p < 9; ++p) {
        for (int n = 1; n <= Cells; ++n) {
            ui::Label& c = cell(p, n);
            c.setCaption(two(n));
            // Cells above the game's highest number are hidden, though they are still captioned
            // and coloured.
            c.setVisible(n <= M);
            c.setBackColor(colourOf(p, n));
        }
        for (int i = 0; i < static_cast<int>(legends[p].size()); ++i) {
            ui::Label& s = Swatch[p * LegendEntries + i];
            ui::Label& t = Legend[p * LegendEntries + i];
            s.setBackColor(legends[p][i].colour);
            t.setCaption(legends[p][i].text);
            // The row legend keeps only the game's rows, level with them.
            const bool shown = p != 0 || i < info.slipRows;
            // Slots beyond the end of a legend are not touched here and stay hidden from the
            // constructor.
            s.setVisible(shown);
            t.setVisible(shown);
        }
        const std::vector<const char*>& notes = PanelNotes[p];
        int top = NotesTop;
        for (int i = 0; i < static_cast<int>(notes.size()); ++i) {
            ui::Label& t = Note[p * Notes + i];
            t.setCaption(notes[i]);
            // The low and high panel: a text of three lines, then one line per game.
            const int height = p != 4 ? 450 : i == 0 ? 690 : 225;
            // Top accumulates because heights differ. On the low and high panel the first text
            // takes 690 and the next lines start at 2880, 3135, 3390 and 3645.
            t.move(240, top, 6375, height);
            top += height + 30;
            t.setVisible(true);
        }
    }
}

// Turns the first panel into the example page, whichever topic was open, and draws a new example
// at each press. Nothing here brings the explanation back.
void Form38::Command2_Click() {
    for (int p = 0; p < 9; ++p) SSPanel1[p].setVisible(p == 0);
    // Counting from 0 reaches only the first panel's block of the flat arrays, which is the panel
    // now shown.
    for (int i = 0; i < LegendEntries; ++i) {
        Swatch[i].setVisible(false);
        Legend[i].setVisible(false);
    }
    for (int i = 0; i < Notes; ++i) Note[i].setVisible(false);
    for (const ExampleRow& row : exampleRows_) {
        row.heading->setVisible(true);
        row.value->setVisible(true);
    }
    for (int n = 1; n <= Cells; ++n) {
        ui::Label& c = cell(0, n);
        // Clears the red cells of the previous example before the new ones are marked.
        c.setBackColor(LightYellow);
        // The shift is relative to the current position, so without moved_ each press would push
        // the slip another 620 to the right. The first press takes the first column from 240 to
        // 860.
        if (!moved_) c.setLeft(c.left() + PictureShift);
    }
    moved_ = true;

    const auto g = static_cast<int16_t>(game_);
    example_ = drawExampleGame(game_);
    std::string text;
    // Numbers are padded and each is preceded by a space, so 5 and 17 become " 05 17" with a
    // leading space, and that text goes to all nine patterns.
    for (int n : example_) text += " " + two(n);
    // Each number picks its cell directly, so the example must stay within 1 to Cells.
    for (int n : example_) cell(0, n).setBackColor(Red);

    // The label numbers follow the rows table, not a plain sequence: the last value is Label34,
    // because Label33 is its heading. Only the low and high, frame and quadrant patterns are
    // passed the game.
    Label3.setCaption(RowPattern(text));
    Label4.setCaption(ColumnPattern(text));
    Label19.setCaption(EvenOddPattern(text));
    Label21.setCaption(LeftRightPattern(text));
    Label23.setCaption(LowHighPattern(g, text));
    Label25.setCaption(FramePattern(g, text));
    Label27.setCaption(QuadrantPattern(g, text));
    Label29.setCaption(PrimePattern(text));
    Label34.setCaption(SievePattern(text));
}

void Form38::Command1_Click() { unload(); }

}  // namespace patterns
