// The chart windows' one design.
#include "main/ChartWindow.h"

#include <algorithm>

#include "core/Common.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "dialogs/BlinkingLogo.h"
#include "main/DrawListing.h"
#include "main/Form1.h"
#include "ui/App.h"

namespace mainwin {

namespace {

// The left and bottom edges belong to the zone; the right and top ones only when their flags say
// so. With right = 200, x = 200 is inside only if rightIncluded is set.
bool inZone(const ChartZone& z, double x, double y) {
    const bool xIn = x >= z.left && (z.rightIncluded ? x <= z.right : x < z.right);
    const bool yIn = (z.topIncluded ? y >= z.top : y > z.top) && y <= z.bottom;
    return xIn && yIn;
}

std::string pad(long long value, int width) { return core::ZeroPad(core::str(value), width); }

// The heading, then `count` lines of the main window's list (empty past its end); shows the
// heading.
void fillCombo(ui::ComboBox& combo, const char* heading, const ui::ListBox* list, int count) {
    combo.addItem(heading);
    // Without the main window the list is null and the box holds just its heading.
    for (int i = 0; list && i < count; ++i) combo.addItem(list->list(i));
    combo.setListIndex(0);
}

}  // namespace

// Places everything from the design's measures; what depends on the current game waits for
// Form_Load. The handlers are connected last, so the set-up above runs none of them.
ChartWindow::ChartWindow(const ChartDesign& design) : ui::Form(design.name), design_(design) {
    setCaption("Gráficos");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, design.width, design.height);

    dialogs::designBlinkingLogo(Picture1, Picture2, Timer1, 120, 120, 2295, 975);

    // The lists, the two settings and "&Ok" to the right of the logo.
    const int right = design.width - 240;
    SSPanel1.setCaption("");
    SSPanel1.move(2520, 120, right - 2520, 555);
    // The 480 is four gaps of 120: one before, two between and one after the boxes. A design 9600
    // wide gives right = 9360, a panel of 6840 and boxes of 2120 at 120, 2360 and 4600.
    const int comboWidth = (right - 2520 - 480) / 3;
    ui::ComboBox* combos[] = {&Combo1, &Combo2, &Combo3};
    for (int i = 0; i < 3; ++i) {
        combos[i]->setContainer(SSPanel1);
        combos[i]->setStyle(ui::ComboStyle::DropDownList);
        combos[i]->move(120 + i * (comboWidth + 120), 120, comboWidth, 315);
    }
    Check1.setCaption("&Exibir Rastro");
    Check1.move(2640, 840, 1935, 255);
    Check2.setCaption("&Rastro Fixo");
    Check2.move(4680, 840, 1935, 255);
    Command1.setCaption("&Ok");
    Command1.move(right - 1335, 780, 1335, 375);
    Command1.setCancel(true);

    const ChartRect& g1 = design.graph1;
    const ChartRect& g2 = design.graph2;
    Label1.setCaption("Freqüência:");
    Label1.setFontBold(true);
    Label1.move(120, g1.top - 255, 1215, 255);
    Graph1.move(g1.left, g1.top, g1.width, g1.height);
    // This count stays in force unless the design sets setsPointCount, in which case Form_Load
    // replaces it.
    Graph1.setPointCount(design.designPoints);
    Label3.setCaption("Atraso:");
    Label3.setFontBold(true);
    Label3.move(120, g2.top - 255, 1215, 255);
    Graph2.move(g2.left, g2.top, g2.width, g2.height);
    Graph2.setPointCount(design.designPoints);
    for (ui::Label* label : {&Label4, &Label5}) {
        label->setForeColor(ui::colors::White);
        label->setBackColor(ui::colors::Blue);
        label->setBorderStyle(ui::BorderStyle::FixedSingle);
        label->setAlignment(ui::Alignment::Center);
        label->setVisible(false);
    }
    // The top set here stays; chartMouse later moves only the left edge.
    Label4.move(design.label4Left, design.label4Top, 1170, 225);
    Label5.move(design.label5Left, design.label5Top, 1170, 225);

    onLoad = [this] { Form_Load(); };
    onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    Check1.onClick = [this] { Check1_Click(); };
    Check2.onClick = [this] { Check2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Graph1.onMouseMove = [this](int b, int s, double x, double y) { Graph1_MouseMove(b, s, x, y); };
    Graph1.onMouseDown = [this](int b, int s, double x, double y) { Graph1_MouseDown(b, s, x, y); };
    Graph2.onMouseMove = [this](int b, int s, double x, double y) { Graph2_MouseMove(b, s, x, y); };
    Graph2.onMouseDown = [this](int b, int s, double x, double y) { Graph2_MouseDown(b, s, x, y); };
}

// Both ends belong to the range. The other methods ask this before they use the game's highest
// number or the zones.
bool ChartWindow::servesGame(int game) const {
    return game >= design_.firstGame && game <= design_.lastGame;
}

void ChartWindow::Form_Load() {
    const core::Common& c = core::common();
    const int game = c.CurrentGame;
    if (design_.setsPointCount) {
        setMousePointer(ui::MousePointer::Hourglass);
        // Set before any value is put into the graphs: 60 points for MegaSena and 48 for any other
        // game of such a design.
        const int points = game == core::MegaSena ? 60 : 48;
        Graph1.setPointCount(points);
        Graph2.setPointCount(points);
    }
    // The boxes take up the shared settings. If this runs their click handlers, those only store
    // the same values back.
    Check1.setValue(c.ShowTrail);
    Check2.setValue(c.FixedTrail);
    centre();

    if (servesGame(game)) {
        setCaption("Gráficos da " + core::game(game).name + " do Conc. " +
                   pad(c.RangeFirstDraw, 4) + " ao Conc. " + pad(c.RangeLastDraw, 4));
        // putValue names no point, so the values must go in number order. NumberFrequency counts
        // from 0 while DelayOf takes the number itself, hence `i` in one and `i + 1` in the other.
        for (int i = 0; i < core::game(game).highest; ++i) {
            Graph1.putValue(c.NumberFrequency[i]);
            Graph2.putValue(DelayOf(i + 1));
        }
    }

    // The main window's lists, when it is there (the delays one per frequency line).
    Form1* main = ui::app().loaded<Form1>();
    const int draws = main ? main->List1.listCount() : 0;
    const int numbers = main ? main->List2.listCount() : 0;
    fillCombo(Combo1, "Listagem dos Concursos", main ? &main->List1 : nullptr, draws);
    fillCombo(Combo2, "Freqüência dos Números", main ? &main->List2 : nullptr, numbers);
    // Uses the line count of List2, not of List3, so both boxes get the same number of lines.
    fillCombo(Combo3, "Atraso dos Números", main ? &main->List3 : nullptr, numbers);

    if (design_.setsPointCount) {
        setMousePointer(ui::MousePointer::Default);
        // The main window's pointer is reset here as well, for designs with setsPointCount only;
        // the window may not be loaded, hence the test.
        if (main) main->setMousePointer(ui::MousePointer::Default);
    }
}

// Once the pointer is over the form itself, neither trail label stays visible.
void ChartWindow::Form_MouseMove(int, int, double, double) {
    Label4.setVisible(false);
    Label5.setVisible(false);
}

void ChartWindow::Check1_Click() {
    // Kept in the shared state, so the choice outlives this window: Form_Load reads it back and
    // chartMouse tests it.
    core::common().ShowTrail = static_cast<int16_t>(Check1.value());
}

void ChartWindow::Check2_Click() {
    core::common().FixedTrail = static_cast<int16_t>(Check2.value());
}

void ChartWindow::Command1_Click() { unload(); }

void ChartWindow::Timer1_Timer() {
    Picture1.setVisible(!Picture1.visible());
    Picture2.setVisible(!Picture2.visible());
}

// Gives the number whose point lies nearest to x, or 0 for an unserved game or a place outside the
// zone. The game is tested first, before the step and the highest number are asked for.
int ChartWindow::numberAt(int chart, int game, double x, double y) const {
    const ChartZone& zone = chart == 1 ? design_.zone1 : design_.zone2;
    if (!servesGame(game) || !inZone(zone, x, y)) return 0;
    // Points stand one step apart from the zone's left edge. With left = 500 and a step of 100, x
    // = 740 gives 2.4, so index 2 and number 3; x = 760 gives 2.6, so index 3 and number 4.
    const int index = core::roundToInt((x - zone.left) / step(chart, game));
    // The rounding may reach one past the last point at the zone's right edge: that is still the
    // game's last number.
    return std::clamp(index, 0, core::game(game).highest - 1) + 1;
}

// `n` must be at least 1, as it is turned into an index by subtracting 1; chartMouse leaves before
// this call when it has 0. Number 7 with frequency 12 and delay 4 reads "07 - F:12/A:04".
std::string ChartWindow::trailCaption(int n) {
    return pad(n, 2) + " - F:" + pad(core::common().NumberFrequency[n - 1], 2) +
           "/A:" + pad(DelayOf(n), 2);
}

// Handles moves and presses for both charts: `chart` selects the zone and the label, and `press`
// lets a right click switch the trail.
void ChartWindow::chartMouse(int chart, int button, double x, double y, bool press) {
    core::Common& c = core::common();
    const int game = c.CurrentGame;
    if (!servesGame(game)) return;
    const ChartZone& zone = chart == 1 ? design_.zone1 : design_.zone2;
    // Done before the label is worked out, so the same press already shows or hides it.
    if (press && zone.togglesTrail && button == ui::mouse::Right) {
        if (Check1.value() == 1) {
            // The setting and the box change together, because the test below reads the setting
            // and the next right click reads the box.
            c.ShowTrail = 0;
            Check1.setValue(0);
        } else {
            c.ShowTrail = 1;
            Check1.setValue(1);
        }
    }
    ui::Label& own = chart == 1 ? Label4 : Label5;
    ui::Label& other = chart == 1 ? Label5 : Label4;
    const int n = numberAt(chart, game, x, y);
    // Only this chart's own label is hidden here; the other one is left as it was.
    if (n == 0 || c.ShowTrail != 1) {
        own.setVisible(false);
        return;
    }
    own.setVisible(true);
    other.setVisible(false);
    // Takes the index from 0, not the number, and is reached only while a trail is shown.
    keepIndex(n - 1);
    own.setCaption(trailCaption(n));

    // This place holds when the trail is fixed, and also for a moving trail once x reaches
    // trailRight.
    int left = design_.trailFixed;
    if (c.FixedTrail != 1) {
        // Near the left edge the label stops at 1760. Further right it starts 200 before the
        // pointer: x = 3000 gives 2800, provided trailRight is larger than 3000.
        if (x <= 1920) {
            left = 1760;
        } else if (x < design_.trailRight) {
            left = core::roundToInt(x - 200);
        }
    }
    own.setLeft(left);
}

}  // namespace mainwin
