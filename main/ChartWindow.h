// The one design of the three chart windows: the frequency (Graph1) and the delay (Graph2) of
// every number of the game in the main window's current study, a label that names the number
// under the pointer with its frequency and delay, and the main window's three lists repeated in
// drop-down lists. Form3 (Mega Sena and Super Sena), Form4 (Quina) and Form32 (Trinca) differ
// only in their geometry and in the pointer zones of their charts.
#pragma once

#include <string>

#include "ui/Chart.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel3D.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace mainwin {

// Where a chart's pointer names a number, in twips from the chart's top-left corner: x from
// `left` to `right`, y from `top` to `bottom`; the point of number i + 1 stands at
// left + i * step.
struct ChartZone {
    double left;
    double right;
    bool rightIncluded;
    double top;
    bool topIncluded;
    double bottom;
    // A right-button event flips "&Exibir Rastro".
    bool togglesTrail;
};

struct ChartRect {
    int left, top, width, height;
};

// What sets one chart window apart.
struct ChartDesign {
    const char* name;  // "Form3"
    // Form3 sets the number of points of both charts at load (60 for Mega Sena, 48 for Super
    // Sena) and holds the hourglass while it loads; the others keep their design's count.
    bool setsPointCount;
    int designPoints;
    int firstGame;  // the games it serves: firstGame to lastGame
    int lastGame;
    int width, height;  // the window, twips
    ChartRect graph1, graph2;
    int label4Left, label4Top, label5Left, label5Top;
    ChartZone zone1, zone2;
    // Left edges of a label that follows the pointer: the fixed place P, taken also from R on.
    int trailRight;  // R
    int trailFixed;  // P
};

class ChartWindow : public ui::Form {
  public:
    explicit ChartWindow(const ChartDesign& design);

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer1{this, "Timer1"};
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::ComboBox Combo1{this, "Combo1"};  // "Listagem dos Concursos" and the main window's draws
    ui::ComboBox Combo2{this, "Combo2"};  // "Freqüência dos Números" and its frequency lines
    ui::ComboBox Combo3{this, "Combo3"};  // "Atraso dos Números" and its delay lines
    ui::CheckBox Check1{this, "Check1"};  // "&Exibir Rastro", mirrors ShowTrail
    ui::CheckBox Check2{this, "Check2"};  // "&Rastro Fixo", mirrors FixedTrail
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button
    ui::Label Label1{this, "Label1"};              // "Freqüência:"
    ui::Chart Graph1{this, "Graph1"};              // one point per number: its frequency
    ui::Label Label3{this, "Label3"};              // "Atraso:"
    ui::Chart Graph2{this, "Graph2"};  // one point per number: its delay (0 when never drawn)
    ui::Label Label4{this, "Label4"};  // the pointer label of Graph1
    ui::Label Label5{this, "Label5"};  // the pointer label of Graph2

    void Form_Load();
    void Form_MouseMove(int button, int shift, double x, double y);
    void Check1_Click();
    void Check2_Click();
    void Command1_Click();
    void Timer1_Timer();
    // The mouse events of the charts. A press of the right button flips "&Exibir Rastro" (on
    // the charts that toggle); a movement with the button held flips nothing, so a drag flips
    // once.
    void Graph1_MouseMove(int button, int /*shift*/, double x, double y) {
        chartMouse(1, button, x, y, false);
    }
    void Graph1_MouseDown(int button, int /*shift*/, double x, double y) {
        chartMouse(1, button, x, y, true);
    }
    void Graph2_MouseMove(int button, int /*shift*/, double x, double y) {
        chartMouse(2, button, x, y, false);
    }
    void Graph2_MouseDown(int button, int /*shift*/, double x, double y) {
        chartMouse(2, button, x, y, true);
    }

    // The number (1 to the game's highest) under the pointer at x over chart 1 or 2 for the game,
    // or 0 outside the chart's zone.
    int numberAt(int chart, int game, double x, double y) const;
    // The pointer label's text for number n: "07 - F:12/A:03".
    static std::string trailCaption(int n);

  protected:
    // The spacing of the chart's points for the game, in twips.
    virtual double step(int chart, int game) const = 0;
    // Keeps the index of the number under the pointer during one event (Form4 and Form32 keep
    // it in ScratchValue).
    virtual void keepIndex(int index) { (void)index; }

  private:
    bool servesGame(int game) const;
    void chartMouse(int chart, int button, double x, double y, bool press);

    const ChartDesign& design_;
};

}  // namespace mainwin
