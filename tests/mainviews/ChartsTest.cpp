// The frequency and delay charts: the points passed for each game, the number named under the
// pointer up to the edges of each chart's zone, and the two settings "Exibir Rastro" and
// "Rastro Fixo".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "core/Format.h"
#include "main/Form3.h"
#include "main/Form32.h"
#include "main/Form4.h"

namespace viewstest {
namespace {

using mainwin::ChartWindow;

// Fills the shared study in core::common(), opens one of the three chart windows and checks what
// the charts hold and how the labels follow the pointer. Form3 serves games 1 and 2, Form4 game 3
// and Form32 game 4. CurrentGame is therefore set before a window is opened, and a window opened
// under another game stays passive. Graph1 with Label4 shows frequencies and Graph2 with Label5
// delays, while Check1 and Check2 mirror the shared ShowTrail and FixedTrail. Tables of cases
// drive most tests, so one body covers all the windows.
enum class Window { Form3, Form4, Form32 };

// Gives back each form as the common ChartWindow, so a test can reach the same charts, labels and
// boxes whichever window it opened. Form32 is the default branch, which lets every path return a
// window.
ChartWindow& open(Window w) {
    switch (w) {
        case Window::Form3:
            return ui::app().form<mainwin::Form3>();
        case Window::Form4:
            return ui::app().form<mainwin::Form4>();
        default:
            return ui::app().form<mainwin::Form32>();
    }
}

// Names the window in failure messages where one test loops over all three.
const char* nameOf(Window w) {
    return w == Window::Form3 ? "Form3" : w == Window::Form4 ? "Form4" : "Form32";
}

// A study of draws 12 to 200 in which number n came out n times, last in draw 200 - (n mod 7),
// and every sixth number never came out.
void fillStudy() {
    core::Common& c = core::common();
    c.RangeFirstDraw = 12;
    c.RangeLastDraw = 200;
    for (int n = 1; n <= 80; ++n) {
        const bool never = n % 6 == 0;
        // The arrays count from 0, so number n sits at n - 1. Number 8 gets 8 draws and last draw
        // 199, number 7 gets 7 and 200, and number 12 gets 0 in both. All 80 places are filled,
        // and a smaller game uses the first 60, 48 or 25.
        c.NumberFrequency[n - 1] = static_cast<int16_t>(never ? 0 : n);
        c.NumberLastDraw[n - 1] = static_cast<int16_t>(never ? 0 : 200 - n % 7);
    }
}

class Charts : public ViewsFixture {
  protected:
    // Runs before each test's body, so a test can overwrite single entries of the study and then
    // open its window.
    void SetUp() override { fillStudy(); }
};

// One game with the window that serves it, the count of points expected in both charts, and the
// caption with the range padded to four digits.
struct PointsCase {
    const char* name;
    Window window;
    int game;
    int points;
    const char* caption;
};

const std::vector<PointsCase> pointsCases = {
    {"MegaSena", Window::Form3, 1, 60, "Gráficos da Mega Sena do Conc. 0012 ao Conc. 0200"},
    {"SuperSena", Window::Form3, 2, 48, "Gráficos da Super Sena do Conc. 0012 ao Conc. 0200"},
    {"Quina", Window::Form4, 3, 80, "Gráficos da Quina do Conc. 0012 ao Conc. 0200"},
    {"Trinca", Window::Form32, 4, 25, "Gráficos da Trinca do Conc. 0012 ao Conc. 0200"},
};

// GoogleTest finds this overload through the namespace of the case type and prints the case's name
// in its messages instead of the raw bytes of the struct.
void PrintTo(const PointsCase& c, std::ostream* out) { *out << c.name; }

class ChartPoints : public Charts, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(ChartPoints, OneFrequencyAndOneDelayPerNumber) {
    const PointsCase& c = GetParam();
    // Form3 needs the game before it loads, since the same window gives 60 points for game 1 and
    // 48 for game 2.
    core::common().CurrentGame = static_cast<int16_t>(c.game);
    ChartWindow& f = open(c.window);
    EXPECT_EQ(f.caption(), c.caption);
    // A wrong count ends the test here, before the loop reads points up to that count.
    ASSERT_EQ(f.Graph1.pointCount(), c.points);
    ASSERT_EQ(f.Graph2.pointCount(), c.points);
    for (int n = 1; n <= c.points; ++n) {
        const bool never = n % 6 == 0;
        EXPECT_EQ(f.Graph1.value(n), never ? 0 : n) << n;
        // The delay is the range's last draw less the number's last draw: number 13 gives 200 -
        // 194 = 6. A number that never came out must give 0, not 200 - 0 = 200. Points are counted
        // from 1, like the numbers.
        EXPECT_EQ(f.Graph2.value(n), never ? 0 : n % 7) << n;
    }
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

INSTANTIATE_TEST_SUITE_P(Games, ChartPoints, ::testing::ValuesIn(pointsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Charts, AStudyWithoutDrawsGivesZerosAndTheEmptyRange) {
    core::Common& c = core::common();
    // These are the values of a range without draws, first above last; the caption prints them as
    // they are, padded to four digits.
    c.RangeFirstDraw = 9999;
    c.RangeLastDraw = 0;
    c.NumberFrequency.fill(0);
    c.NumberLastDraw.fill(0);
    ChartWindow& f = open(Window::Form3);
    EXPECT_EQ(f.caption(), "Gráficos da Mega Sena do Conc. 9999 ao Conc. 0000");
    for (double v : f.Graph1.values()) EXPECT_EQ(v, 0);
    for (double v : f.Graph2.values()) EXPECT_EQ(v, 0);
}

// A pointer position over one chart and the number its label must name. Chart 1 is the frequency
// chart and 2 the delay chart; x and y are passed on unchanged as the mouse position.
struct PointerCase {
    const char* name;
    Window window;
    int game;
    int chart;
    double x, y;
    int number;  // 0: no label
};

const std::vector<PointerCase> pointerCases = {
    {"MegaFirst", Window::Form3, 1, 1, 1335, 360, 1},
    {"MegaSeventh", Window::Form3, 1, 1, 1335 + 163.3 * 6, 1000, 7},
    {"MegaLast", Window::Form3, 1, 1, 11040, 1380, 60},
    {"MegaLeftOfZone", Window::Form3, 1, 1, 1334, 1000, 0},
    {"MegaRightOfZone", Window::Form3, 1, 1, 11041, 1000, 0},
    {"MegaAboveZone", Window::Form3, 1, 1, 5000, 359, 0},
    {"MegaBelowZone", Window::Form3, 1, 1, 5000, 1381, 0},
    // The delay chart of Mega Sena spaces its points a shade wider.
    {"MegaFrequencyAt10920", Window::Form3, 1, 1, 10920, 1000, 60},
    {"MegaDelayAt10920", Window::Form3, 1, 2, 10920, 1000, 59},
    {"MegaDelayTop", Window::Form3, 1, 2, 5000, 375, 23},
    {"MegaDelayAboveZone", Window::Form3, 1, 2, 5000, 374, 0},
    {"MegaDelayBottom", Window::Form3, 1, 2, 5000, 1500, 23},
    {"SuperLast", Window::Form3, 2, 1, 11040, 1000, 48},
    {"SuperDelayLast", Window::Form3, 2, 2, 11040, 1000, 48},
    {"QuinaFirst", Window::Form4, 3, 1, 1440, 360, 1},
    {"QuinaBeforeTheLastHalf", Window::Form4, 3, 1, 12092, 1000, 80},
    // Past the half-way point after the last number the pointer still names the last one.
    {"QuinaFromTheLastHalf", Window::Form4, 3, 1, 12093, 1000, 80},
    {"QuinaRightEdge", Window::Form4, 3, 2, 12104.9, 1000, 80},
    {"QuinaRightOfZone", Window::Form4, 3, 1, 12105, 1000, 0},
    {"QuinaDelayTopExcluded", Window::Form4, 3, 2, 5000, 360, 0},
    {"QuinaDelayJustBelowTop", Window::Form4, 3, 2, 5000, 361, 28},
    {"QuinaFrequencyBottom", Window::Form4, 3, 1, 5000, 1380, 28},
    {"QuinaFrequencyBelowZone", Window::Form4, 3, 1, 5000, 1381, 0},
    {"TrincaThirteenth", Window::Form32, 4, 1, 1440 + 435 * 12, 700, 13},
    {"TrincaHalfAfterTheLast", Window::Form32, 4, 1, 12097.5, 700, 25},
    {"TrincaRightEdge", Window::Form32, 4, 2, 12104, 700, 25},
    {"TrincaBottom", Window::Form32, 4, 2, 5000, 1290, 9},
    {"TrincaBelowZone", Window::Form32, 4, 1, 5000, 1291, 0},
};

void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }

class ChartPointer : public Charts, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(ChartPointer, NamesTheNumberUnderThePointer) {
    const PointerCase& c = GetParam();
    core::common().CurrentGame = static_cast<int16_t>(c.game);
    ChartWindow& f = open(c.window);
    ui::Chart& chart = c.chart == 1 ? f.Graph1 : f.Graph2;
    ui::Label& own = c.chart == 1 ? f.Label4 : f.Label5;
    ui::Label& other = c.chart == 1 ? f.Label5 : f.Label4;
    // The other chart's label is made visible first, so that finding it hidden later shows that
    // this movement hid it.
    other.setVisible(true);
    chart.userMouseMove(ui::mouse::None, ui::shift::None, c.x, c.y);
    // Outside the zone only the chart's own label is checked; the test says nothing about the
    // other one there.
    if (c.number == 0) {
        EXPECT_FALSE(own.visible());
        return;
    }
    ASSERT_TRUE(own.visible());
    EXPECT_FALSE(other.visible());
    // Only the leading number is compared, padded to two digits; the rest of the caption has its
    // own test.
    EXPECT_EQ(own.caption().substr(0, 2), core::ZeroPad(std::to_string(c.number), 2));
    // Form4 and Form32 also leave the number's place, counted from 0, in the shared ScratchValue:
    // number 13 leaves 12. Form3 is not held to this.
    if (c.window != Window::Form3) {
        EXPECT_EQ(core::common().ScratchValue, c.number - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, ChartPointer, ::testing::ValuesIn(pointerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Charts, TheLabelNamesFrequencyAndDelay) {
    core::Common& c = core::common();
    // Index 6 is number 7. Its last draw, 197, against the range's end of 200 gives the delay 03
    // expected below.
    c.NumberFrequency[6] = 12;
    c.NumberLastDraw[6] = 197;
    c.NumberFrequency[7] = 0;  // never drawn in the range
    c.NumberLastDraw[7] = 0;
    c.NumberFrequency[8] = 123;
    c.NumberLastDraw[8] = 90;
    ChartWindow& f = open(Window::Form3);
    f.Graph1.userMouseMove(0, 0, 1335 + 163.3 * 6, 1000);
    EXPECT_EQ(f.Label4.caption(), "07 - F:12/A:03");
    // Seven steps of 164 from 1335 reach number 8. It never came out, so its delay reads 00
    // although 200 - 0 would be 200.
    f.Graph2.userMouseMove(0, 0, 1335 + 164 * 7, 1000);
    EXPECT_EQ(f.Label5.caption(), "08 - F:00/A:00");
    EXPECT_FALSE(f.Label4.visible());
    f.Graph2.userMouseMove(0, 0, 1335 + 164 * 8, 1000);
    // Two digits are a minimum width, not a limit: 123 draws and a delay of 200 - 90 = 110 are
    // shown whole.
    EXPECT_EQ(f.Label5.caption(), "09 - F:123/A:110");
    // Moving over the window outside the charts hides both labels.
    f.Label4.setVisible(true);
    // Label4 was hidden by the movement over the other chart, so it is shown again first;
    // otherwise its check would prove nothing.
    f.userMouseMove(0, 0, 300, 300);
    EXPECT_FALSE(f.Label4.visible());
    EXPECT_FALSE(f.Label5.visible());
}

TEST_F(Charts, AWindowOfAnotherGameIgnoresThePointer) {
    core::common().CurrentGame = 1;
    // Form4 belongs to game 3, but the current game is 1, so the caption carries neither a game
    // nor a range.
    ChartWindow& f = open(Window::Form4);
    EXPECT_EQ(f.caption(), "Gráficos");
    // The point lies inside Quina's zone, where the right button would clear Check1 if the
    // window's own game were current.
    f.Graph1.userMouseDown(ui::mouse::Right, 0, 5000, 1000);
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_FALSE(f.Label4.visible());
}

// A chart and whether the right button acts on it.
struct ToggleCase {
    const char* name;
    Window window;
    int game;
    int chart;
    bool toggles;
};

// On Form3 only the frequency chart answers the right button; on Form4 and Form32 both charts do.
const std::vector<ToggleCase> toggleCases = {
    {"MegaFrequency", Window::Form3, 1, 1, true}, {"MegaDelay", Window::Form3, 1, 2, false},
    {"SuperDelay", Window::Form3, 2, 2, false},   {"QuinaFrequency", Window::Form4, 3, 1, true},
    {"QuinaDelay", Window::Form4, 3, 2, true},    {"TrincaFrequency", Window::Form32, 4, 1, true},
    {"TrincaDelay", Window::Form32, 4, 2, true},
};

void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }

class ChartTrailToggle : public Charts, public ::testing::WithParamInterface<ToggleCase> {};

// Each press of the right button flips "Exibir Rastro", over the zone or not; dragging with the
// button held flips nothing more, however many movements the drag reports; while it is cleared
// no label shows.
TEST_P(ChartTrailToggle, EachRightPressFlipsExibirRastroOnce) {
    const ToggleCase& c = GetParam();
    core::common().CurrentGame = static_cast<int16_t>(c.game);
    ChartWindow& f = open(c.window);
    ui::Chart& chart = c.chart == 1 ? f.Graph1 : f.Graph2;
    ui::Label& own = c.chart == 1 ? f.Label4 : f.Label5;
    chart.userMouseDown(ui::mouse::Right, 0, 5000, 1000);
    // The value is checked after every movement, not just at the end. If each movement flipped the
    // setting too, it would be back at 1 within the first two steps.
    for (int step = 1; step <= 5; ++step) {
        chart.userMouseMove(ui::mouse::Right, 0, 5000 + step * 100, 1000);
        EXPECT_EQ(f.Check1.value(), c.toggles ? 0 : 1) << step;
        EXPECT_EQ(core::common().ShowTrail, c.toggles ? 0 : 1) << step;
    }
    chart.userMouseUp(ui::mouse::Right, 0, 5500, 1000);
    chart.userMouseMove(ui::mouse::None, 0, 5000, 1000);
    // With the button released, the point is inside the zone, so the label shows exactly when the
    // trail is still on.
    EXPECT_EQ(own.visible(), !c.toggles);
    // This press is outside the zone and flips all the same. A chart that toggles returns from 0
    // to 1 and one that does not stays at 1, so the same final check serves both.
    chart.userMouseDown(ui::mouse::Right, 0, 100, 100);
    chart.userMouseMove(ui::mouse::Right, 0, 200, 100);
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_EQ(core::common().ShowTrail, 1);
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartTrailToggle, ::testing::ValuesIn(toggleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Charts, ExibirRastroClearedShowsNoLabel) {
    ChartWindow& f = open(Window::Form3);
    f.Check1.userClick();
    EXPECT_EQ(core::common().ShowTrail, 0);
    f.Graph1.userMouseMove(0, 0, 5000, 1000);
    f.Graph2.userMouseMove(0, 0, 5000, 1000);
    EXPECT_FALSE(f.Label4.visible());
    EXPECT_FALSE(f.Label5.visible());
    // The second click sets the box again, and the next movement over the chart brings the label
    // back without reopening the window.
    f.Check1.userClick();
    f.Graph1.userMouseMove(0, 0, 5000, 1000);
    EXPECT_TRUE(f.Label4.visible());
}

// A pointer position with "Rastro Fixo" set or cleared, and the left edge the label must then
// have.
struct PlaceCase {
    const char* name;
    Window window;
    int game;
    bool fixed;
    double x;
    int left;
};

// With the setting cleared the label's left edge is x - 200: 5000 gives 4800 and 1921 gives 1721.
// Up to x 1920 it stays at 1760. From a limit on the right it takes the fixed place, 120 before
// that limit: 9570 gives 9450 on Form3, and 10450 gives 10330 on the other two.
const std::vector<PlaceCase> placeCases = {
    {"FixedMega", Window::Form3, 1, true, 5000, 9450},
    {"FixedQuina", Window::Form4, 3, true, 2000, 10330},
    {"FollowsAt5000", Window::Form3, 1, false, 5000, 4800},
    {"FollowsAt1900", Window::Form3, 1, false, 1900, 1760},
    {"FollowsAt1920", Window::Form3, 1, false, 1920, 1760},
    {"FollowsAt1921", Window::Form3, 1, false, 1921, 1721},
    {"FollowsBeforeR", Window::Form3, 1, false, 9569, 9369},
    {"FixedFromR", Window::Form3, 1, false, 9570, 9450},
    {"QuinaBeforeR", Window::Form4, 3, false, 10449, 10249},
    {"QuinaFromR", Window::Form4, 3, false, 10450, 10330},
    {"TrincaFromR", Window::Form32, 4, false, 11000, 10330},
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class ChartTrailPlace : public Charts, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ChartTrailPlace, RastroFixoPlacesTheLabel) {
    const PlaceCase& c = GetParam();
    core::common().CurrentGame = static_cast<int16_t>(c.game);
    ChartWindow& f = open(c.window);
    EXPECT_EQ(f.Check2.value(), 1);
    // The window opens with the setting on, so one click is what clears it for the cases that
    // follow the pointer.
    if (!c.fixed) f.Check2.userClick();
    EXPECT_EQ(core::common().FixedTrail, c.fixed ? 1 : 0);
    // The label moves sideways only, so its height is noted before the movement and compared
    // afterwards.
    const int top = f.Label5.top();
    f.Graph2.userMouseMove(0, 0, c.x, 1000);
    EXPECT_TRUE(f.Label5.visible());
    EXPECT_EQ(f.Label5.left(), c.left);
    EXPECT_EQ(f.Label5.top(), top);
}

INSTANTIATE_TEST_SUITE_P(Places, ChartTrailPlace, ::testing::ValuesIn(placeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both settings outlive the window and hold in the other chart windows.
TEST_F(Charts, TheSettingsHoldInEveryChartWindow) {
    core::common().CurrentGame = 3;
    ChartWindow& quina = open(Window::Form4);
    quina.Check2.userClick();
    quina.Check1.userClick();
    quina.Command1.userClick();
    EXPECT_FALSE(quina.isLoaded());
    core::common().CurrentGame = 1;
    ChartWindow& mega = open(Window::Form3);
    EXPECT_EQ(mega.Check1.value(), 0);
    EXPECT_EQ(mega.Check2.value(), 0);
    mega.Check2.userClick();
    mega.userKeyPress(ui::keys::Escape);
    EXPECT_FALSE(mega.isLoaded());
    core::common().CurrentGame = 4;
    ChartWindow& trinca = open(Window::Form32);
    EXPECT_EQ(trinca.Check1.value(), 0);
    EXPECT_EQ(trinca.Check2.value(), 1);
}

TEST_F(Charts, TheLogoBlinks) {
    // The game is not changed between the windows, so some of them open under a game that is not
    // theirs; the logo has to blink regardless. Two ticks bring the pictures back to where they
    // began.
    for (Window w : {Window::Form3, Window::Form4, Window::Form32}) {
        ChartWindow& f = open(w);
        host.tick(f.Timer1);
        EXPECT_FALSE(f.Picture1.visible()) << nameOf(w);
        EXPECT_TRUE(f.Picture2.visible()) << nameOf(w);
        host.tick(f.Timer1);
        EXPECT_TRUE(f.Picture1.visible()) << nameOf(w);
        EXPECT_FALSE(f.Picture2.visible()) << nameOf(w);
        f.Command1.userClick();
    }
}

}  // namespace
}  // namespace viewstest
