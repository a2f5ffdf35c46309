// The Trinca wheel window: the user ticks 4 to 25 numbers, chooses a wheel kind and a
// multiplier, and "&Gerar  Cartões" lists one bet per matching row of "boltrin.dat", built
// from the picks in the order they were ticked, each followed by further orders of its
// numbers for a multiplier above 1.
#pragma once

#include "generators/GeneratorCommands.h"
#include "generators/PrintCommands.h"
#include "generators/WheelFrame.h"
#include "ui/ComboBox.h"
#include "ui/Label.h"
#include "ui/ListBox.h"

namespace generators {

class Form48 : public WheelFrame {
  public:
    Form48();

    ui::Label Label3{this, "Label3"};     // "Multiplicador:"
    ui::ComboBox Combo1{this, "Combo1"};  // "1" to "6", a drop-down list
    // The work list of the other orders of the card being listed: under List1, never seen.
    ui::ListBox List2{this, "List2"};

    // Centres the window, empties TrincaPicks and chooses the multiplier "1"; SelCount is
    // left alone (only "&Gerar  Cartões" sets it).
    void Form_Load() override;
    // Keeps TrincaPicks in the click order of the ticked numbers.
    void Check1_Click(int index) override;
    void Command4_Click() override;
    void Command8_Click() override;
    void Command10_Click() override;
    void Command9_Click() override;
    void Command7_Click() override;
    void Command5_Click() override;
    void Command6_Click() override;
    void List1_DblClick() override;
    // The logo does not blink in this window.
    void Timer1_Timer() override {}

    // The chosen wheel kind (index of Option1).
    int wheelKind() const;

  private:
    BetReport report() const;

    GeneratorWindow window_;
};

}  // namespace generators
