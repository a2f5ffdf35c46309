// The explanation windows of the study properties, opened from the past-draw study's "?"
// buttons: their slip pictures per game and topic, and their random examples.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "StudyFixture.h"
#include "patterns/Form18.h"
#include "patterns/Form38.h"
#include "patterns/Form40.h"

namespace studytest {
namespace {

using patterns::Form18;
using patterns::Form38;
using patterns::Form40;

// Colour values keep red in the lowest byte, then green, then blue: Red is 0x0000FF, and
// LightYellow has full red and green with blue at C0.
constexpr ui::Color LightYellow = 0x00C0FFFF;
constexpr ui::Color Orange = 0x000080FF;
constexpr ui::Color LightBlue = 0x00FF8080;
constexpr ui::Color Magenta = 0x00FF00FF;
constexpr ui::Color Green = 0x0000FF00;
constexpr ui::Color Red = 0x000000FF;

// The highest number of each game, indexed by CurrentGame: 1 Mega, 2 Super, 3 Quina, 4 Trinca.
// Entry 0 only fills the place before game 1.
const int Highest[5] = {0, 60, 48, 80, 25};

// Opens a study with study(), then one of its explanation windows with help(). Random scripts have
// to be set before the click that makes the window draw.
class Explanations : public StudyFixture {
  protected:
    // The past-draw study on a game (its draw file holds one draw), as the main window opens it.
    Form18& study(int game) {
        const char* files[] = {"", "msena.dat", "ssena.dat", "quina.dat", "trinca.dat"};
        const std::vector<int> numbers[] = {
            {}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, {1, 2, 3}};
        // The draw is written before openFiles, and CurrentGame is set before the window opens,
        // since openWindow is given nothing else that names the game.
        putDraws(files[game], {{1, numbers[game]}});
        openFiles();
        core::common().CurrentGame = static_cast<int16_t>(game);
        return openWindow<Form18>();
    }
    // Clicks the "?" of a row with a script for the window it opens.
    template <class T>
    void help(Form18& f, int row, std::function<void(T&)> script) {
        // The script has to be registered before the click, because it runs when the window is
        // shown. A failed ASSERT inside it returns from the script alone, so Escape (27) is still
        // sent to the window afterwards.
        host.whenShown<T>([script](T& w) {
            script(w);
            w.userKeyPress(27);
        });
        f.row(row).help->userClick();
        // Without this, a click that opened no window of type T would pass unnoticed, as none of
        // the script's expectations would have run.
        EXPECT_EQ(host.pendingScripts(), 0);
    }
};

struct PanelCase {
    const char* name;
    int game;
    // The row of the study whose "?" is clicked, from 1; the matching panel of Form38 is topic -
    // 1.
    int topic;
    // The expected background of number n, asked only for numbers within the game.
    std::function<ui::Color(int n)> colour;
    Lines legend;  // the legend entries shown, in order
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in failures instead
// of the struct's raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class PanelPictures : public Explanations, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelPictures, ShowTheTopicsPanelWithTheGamesSlipColouredByTheProperty) {
    const PanelCase& c = GetParam();
    Form18& f = study(c.game);
    help<Form38>(f, c.topic, [&](Form38& w) {
        for (int p = 0; p < 9; ++p) EXPECT_EQ(w.SSPanel1[p].visible(), p == c.topic - 1) << p;
        const int panel = c.topic - 1;
        // Each panel has 80 cells, enough for Quina; a game with fewer numbers hides the rest, so
        // Trinca shows only 1 to 25.
        for (int n = 1; n <= 80; ++n) {
            const ui::Label& cell = w.cell(panel, n);
            EXPECT_EQ(cell.visible(), n <= Highest[c.game]) << n;
            if (n <= Highest[c.game]) {
                EXPECT_EQ(cell.backColor(), c.colour(n)) << n;
            }
        }
        EXPECT_EQ(w.cell(panel, 7).caption(), "07");
        Lines legend;
        // Legend is one flat array with LegendEntries places per panel. Only visible entries are
        // collected, so an unused place that was left showing would make the lists differ.
        for (int i = 0; i < Form38::LegendEntries; ++i)
            if (w.Legend[panel * Form38::LegendEntries + i].visible())
                legend.push_back(w.Legend[panel * Form38::LegendEntries + i].caption());
        EXPECT_EQ(legend, c.legend);
        EXPECT_FALSE(w.Label3.visible());  // the example area waits for "&Exemplo"
    });
}

// 1 is not prime and must take the other colour.
const std::set<int> MegaPrimes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59};

// In the left and right halves a multiple of ten has remainder 0, so 10 or 20 counts as right
// although its last digit is below 5.
INSTANTIATE_TEST_SUITE_P(
    Topics, PanelPictures,
    ::testing::Values(PanelCase{"QuinaLowHigh",
                                3,
                                5,
                                [](int n) { return n <= 40 ? Orange : LightYellow; },
                                {"<=40", ">=41"}},
                      PanelCase{"MegaPrimes",
                                1,
                                8,
                                [](int n) { return MegaPrimes.count(n) ? Orange : LightYellow; },
                                {"Número Primo", "Número Não-Primo"}},
                      PanelCase{"TrincaQuadrants",
                                4,
                                7,
                                [](int n) {
                                    // Trinca's three rows split into row 1 above and rows 2 and 3
                                    // below, each cut after column 5. The last row ends at 25, so
                                    // the third quadrant holds 11 to 15 and 21 to 25, while the
                                    // fourth has only 16 to 20.
                                    if (n <= 5) return LightBlue;
                                    if (n <= 10) return LightYellow;
                                    return n >= 16 && n <= 20 ? Green : Magenta;
                                },
                                {"1. Quadrante", "2. Quadrante", "3. Quadrante", "4. Quadrante"}},
                      PanelCase{"TrincaRows",
                                4,
                                1,
                                [](int n) {
                                    const ui::Color rows[] = {LightYellow, 0x0080FF80, Orange};
                                    // Subtracting 1 first keeps 10 and 20 at the end of their
                                    // rows: 10 gives index 0, 11 gives 1.
                                    return rows[(n - 1) / 10];
                                },
                                {"Linha 1", "Linha 2", "Linha 3"}},
                      PanelCase{
                          "SuperLeftRight",
                          2,
                          4,
                          [](int n) { return n % 10 >= 1 && n % 10 <= 5 ? Orange : LightYellow; },
                          {"Lado Esquerdo", "Lado Direito"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 5 12 5 ... repeats 5, so all six are drawn again; u = .5 gives 30.5, which rounds to 30.
TEST_F(Explanations, ExampleDrawsAgainOnARepeatMarksTheGameAndShowsItsNineValues) {
    Form18& f = study(1);
    std::vector<float> values;
    // The first press uses up all six of these although the third already repeats 5; the redraw
    // then starts at 56. Replacing just the repeated number would take the later values in a
    // different order and give another example.
    for (int n : {5, 12, 5, 40, 41, 59}) values.push_back(drawing(n, 60));
    for (int n : {56, 5}) values.push_back(drawing(n, 60));
    // Rounding the half up would give 31, changing both the example and its low and high split
    // from 4 2 to 3 3.
    values.push_back(0.5f);
    // These complete the second attempt, 56 5 30 12 45 23, which the window shows in ascending
    // order.
    for (int n : {12, 45, 23}) values.push_back(drawing(n, 60));
    // Six different numbers for the second press, needing no redraw.
    for (int n : {1, 60, 2, 3, 4, 59}) values.push_back(drawing(n, 60));
    core::setRandom(std::make_unique<ScriptedRandom>(values));

    help<Form38>(f, 9, [&](Form38& w) {
        // Taken before the first press, because showing an example moves the cells.
        const int designLeft = w.cell(0, 1).left();
        w.Command2.userClick();
        EXPECT_EQ(w.example(), (std::vector<int>{5, 12, 23, 30, 45, 56}));
        // The example is drawn on the first panel, whichever topic was opened; here panel 8 gives
        // way to panel 0.
        for (int p = 0; p < 9; ++p) EXPECT_EQ(w.SSPanel1[p].visible(), p == 0) << p;
        EXPECT_FALSE(w.Legend[0].visible());
        EXPECT_FALSE(w.Note[0].visible());
        EXPECT_TRUE(w.Label2.visible());
        EXPECT_EQ(w.Label2.caption(), "Linhas:");
        EXPECT_EQ(w.Label24.caption(), "<= 30 e >=31");
        // Counts per row, largest first with empty rows left out: 23 and 30 share row 3, and 5,
        // 12, 45 and 56 stand alone. By column, 5 and 45 share column 5, which gives the same text
        // in Label4.
        EXPECT_EQ(w.Label3.caption(), "2 1 1 1 1");
        EXPECT_EQ(w.Label4.caption(), "2 1 1 1 1");
        // The example has three even numbers (12 30 56) and three odd ones. It has four in the
        // left half (5 12 23 45) and two in the right, four up to 30 and two above, and two primes
        // (5 23) against four others.
        EXPECT_EQ(w.Label19.caption(), "3 3");
        EXPECT_EQ(w.Label21.caption(), "4 2");
        EXPECT_EQ(w.Label23.caption(), "4 2");
        EXPECT_EQ(w.Label29.caption(), "2 4");
        EXPECT_EQ(w.Label3.foreColor(), 0x00FF0000u);
        const std::set<int> first = {5, 12, 23, 30, 45, 56};
        for (int n = 1; n <= 60; ++n)
            EXPECT_EQ(w.cell(0, n).backColor(), first.count(n) ? Red : LightYellow) << n;
        // The slip moves 620 twips to the right of its design position and its columns stand 240
        // apart.
        EXPECT_EQ(w.cell(0, 1).left(), designLeft + 620);
        EXPECT_EQ(w.cell(0, 2).left() - w.cell(0, 1).left(), 240);

        w.Command2.userClick();  // the picture stays where it went; the old marks go
        EXPECT_EQ(w.example(), (std::vector<int>{1, 2, 3, 4, 59, 60}));
        const std::set<int> second = {1, 2, 3, 4, 59, 60};
        for (int n = 1; n <= 60; ++n)
            EXPECT_EQ(w.cell(0, n).backColor(), second.count(n) ? Red : LightYellow) << n;
        // Still 620 from the design position: a shift made on every press would have reached 1240.
        EXPECT_EQ(w.cell(0, 1).left(), designLeft + 620);
    });
    EXPECT_EQ(core::common().CurrentGame, 1);
}

// With the program's generator: every example of each game has its count of different numbers
// within the game, ascending, and 1 and M do come; the red cells are the example's.
TEST_F(Explanations, ExamplesOfASeededGeneratorAreDistinctAscendingAndWithinTheGame) {
    for (int game = 1; game <= 4; ++game) {
        Form18& f = study(game);
        // A fixed seed makes each game's run repeatable, so a failure comes back with the same
        // numbers.
        core::seedRandom(1234);
        help<Form40>(f, 10, [&](Form40& w) {
            std::set<int> seen;
            // Quina draws 5 numbers, Trinca 3, Mega and Super 6.
            const size_t count = game == 3 ? 5 : game == 4 ? 3 : 6;
            for (int press = 0; press < 300; ++press) {
                w.Command1.userClick();
                const std::vector<int>& e = w.example();
                // Stops the script at a wrong size, before the loop below compares the numbers one
                // by one.
                ASSERT_EQ(e.size(), count);
                for (size_t i = 0; i < e.size(); ++i) {
                    EXPECT_GE(e[i], 1);
                    EXPECT_LE(e[i], Highest[game]);
                    if (i > 0) {
                        // Strictly less, so this checks both the ascending order and that no
                        // number repeats.
                        EXPECT_LT(e[i - 1], e[i]);
                    }
                    seen.insert(e[i]);
                }
            }
            // A generator whose range stopped short at either end would pass the bounds above but
            // fail here.
            EXPECT_TRUE(seen.count(1) && seen.count(Highest[game])) << game;
        });
        // The slip of the first nine topics marks exactly the example's numbers.
        help<Form38>(f, 1, [&](Form38& w) {
            for (int press = 0; press < 50; ++press) {
                w.Command2.userClick();
                const std::set<int> drawn(w.example().begin(), w.example().end());
                // A set drops repeats, so equal sizes mean the example holds no number twice.
                ASSERT_EQ(drawn.size(), w.example().size());
                for (int n = 1; n <= Highest[game]; ++n)
                    ASSERT_EQ(w.cell(0, n).backColor(), drawn.count(n) ? Red : LightYellow) << n;
            }
        });
        f.Command1.userClick();
    }
}

struct MarkCase {
    const char* name;
    int game;
    int topic;
    // The numbers marked when the window opens, before any example is asked for.
    std::set<int> orange;
    const char* caption;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class MarkedTopics : public Explanations, public ::testing::WithParamInterface<MarkCase> {};

// The window opens with fixed marks and draws nothing yet: the first press must still find 2 as
// the next scripted number. It then clears the orange marks, so Mega's corners 1 10 51 60 return
// to light yellow.
TEST_P(MarkedTopics, OpenWithTheirNumbersMarkedAndExemploReplacesThem) {
    const MarkCase& c = GetParam();
    Form18& f = study(c.game);
    // Six values cover the largest draw; Quina takes only 2 to 6 and Trinca 2 to 4.
    scriptRandom({2, 3, 4, 5, 6, 7}, Highest[c.game]);
    help<Form40>(f, c.topic, [&](Form40& w) {
        EXPECT_EQ(w.Frame3.caption(), c.caption);
        EXPECT_EQ(w.Label4.caption(), "");
        for (int n = 1; n <= 80; ++n) {
            // Label5 is indexed from 0, so number n is at n - 1.
            EXPECT_EQ(w.Label5[n - 1].visible(), n <= Highest[c.game]) << n;
            if (n <= Highest[c.game]) {
                EXPECT_EQ(w.Label5[n - 1].backColor(), c.orange.count(n) ? Orange : LightYellow)
                    << n;
            }
        }
        w.Command1.userClick();
        EXPECT_EQ(w.Frame3.caption(), "Exemplo");
        for (int n = 1; n <= Highest[c.game]; ++n) {
            // The script runs upwards from 2, so the example is the first size() numbers from
            // there, whatever the game's count.
            const bool drawn = n >= 2 && n < 2 + static_cast<int>(w.example().size());
            EXPECT_EQ(w.Label5[n - 1].backColor(), drawn ? Red : LightYellow) << n;
        }
    });
}

// Corners follow the slip's rows of ten: Trinca's last row is short, so its lower right corner is
// 25, not 30. The main diagonal steps by 11 from 1 and the second by 9 from 10, one number per
// row, ending at 45 for Super's five rows and at 55 for Mega's six.
INSTANTIATE_TEST_SUITE_P(
    CornersAndDiagonals, MarkedTopics,
    ::testing::Values(MarkCase{"QuinaCorners",
                               3,
                               16,
                               {1, 10, 71, 80},
                               "Dezenas que fazem parte dos 4 cantos do volante "},
                      MarkCase{"TrincaCorners",
                               4,
                               16,
                               {1, 10, 21, 25},
                               "Dezenas que fazem parte dos 4 cantos do volante "},
                      MarkCase{"MegaCorners",
                               1,
                               16,
                               {1, 10, 51, 60},
                               "Dezenas que fazem parte dos 4 cantos do volante "},
                      MarkCase{"SuperMainDiagonal",
                               2,
                               17,
                               {1, 12, 23, 34, 45},
                               "Dezenas que fazem parte da diagonal principal "},
                      MarkCase{"MegaSecondDiagonal",
                               1,
                               18,
                               {10, 19, 28, 37, 46, 55},
                               "Dezenas que fazem parte da diagonal secundária "}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
    const char* name;
    int game;
    int topic;
    // In drawing order, which need not be ascending; the count must match the game's, or the
    // example would ask for more values than the case gives.
    std::vector<int> drawn;
    const char* title;
    const char* valueLine;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ExampleTopics : public Explanations, public ::testing::WithParamInterface<ValueCase> {};

// These topics draw an example as soon as they open, with no press of the button, so the random
// script is in place before the "?" is clicked.
TEST_P(ExampleTopics, OpenWithAnExampleAndItsValueLine) {
    const ValueCase& c = GetParam();
    Form18& f = study(c.game);
    scriptRandom(c.drawn, Highest[c.game]);
    help<Form40>(f, c.topic, [&](Form40& w) {
        EXPECT_EQ(w.Label2.caption(), c.title);
        EXPECT_FALSE(w.Label3.caption().empty());
        EXPECT_EQ(w.Frame3.caption(), "Exemplo");
        EXPECT_EQ(w.Label4.caption(), c.valueLine);
        for (int n : c.drawn) EXPECT_EQ(w.Label5[n - 1].backColor(), Red) << n;
    });
}

// Sums are padded to three digits: 9 + 3 + 5 gives 017. The sequence 21 22 23 counts 3. Even and
// odd runs go by neighbours in the sorted example: 40 and 50 stand side by side and give 2, while
// 21 and 23 have 22 between them and give 0, not 1. The gap counts the numbers strictly between
// two neighbours: 49 - 9 - 1 = 39 and 80 - 4 - 1 = 75.
INSTANTIATE_TEST_SUITE_P(
    Topics, ExampleTopics,
    ::testing::Values(
        ValueCase{"TrincaSum", 4, 10, {9, 3, 5}, "Soma das Dezenas", "Soma: 017"},
        ValueCase{"MegaSum", 1, 10, {12, 21, 22, 23, 40, 50}, "Soma das Dezenas", "Soma: 168"},
        ValueCase{"Sequence",
                  1,
                  11,
                  {12, 21, 22, 23, 40, 50},
                  "Seqüência de Dezenas",
                  "Seqüência de Dezenas: 3"},
        ValueCase{"EvenSequence",
                  1,
                  12,
                  {12, 21, 22, 23, 40, 50},
                  "Seqüência de Dezenas Pares",
                  "Seqüência de Dezenas PARES: 2"},
        ValueCase{"OddSequence",
                  1,
                  13,
                  {12, 21, 22, 23, 40, 50},
                  "Seqüência de Dezenas ÍMPARES",
                  "Seqüência de Dezenas ÍMPARES: 0"},
        ValueCase{"LargestGap",
                  1,
                  19,
                  {1, 7, 9, 49, 54, 57},
                  "Maior distância entre dezenas consecutivas",
                  "Maior Distância: 39"},
        ValueCase{"QuinaLargestGap",
                  3,
                  19,
                  {1, 2, 3, 4, 80},
                  "Maior distância entre dezenas consecutivas",
                  "Maior Distância: 75"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace studytest
