// The Mega Sena and Super Sena wheel window: the user ticks 7 to 30 numbers, chooses the game
// and one of five guarantees, and "&Gerar  Cartões" lists the cards of the wheel, read from
// "bolmega.dat" or, for the sena guarantee, every 6-number combination of the picks.
#pragma once

#include <string>

#include "generators/GeneratorCommands.h"
#include "generators/MegaWheels.h"
#include "generators/PrintCommands.h"
#include "generators/WheelFrame.h"
#include "ui/ControlArray.h"
#include "ui/Frame.h"
#include "ui/OptionButton.h"

namespace generators {

class Form11 : public WheelFrame {
  public:
    Form11();

    ui::Frame Frame3{this, "Frame3"};  // holds the game choice
    // (0) "Mega Sena", selected at load; (1) "Super Sena": numbers 49 to 60 disabled.
    ui::ControlArray<ui::OptionButton> Option2{this, "Option2", 2};

    void Form_Load() override;
    void Option2_Click(int index);
    void Check1_Click(int index) override;
    void Option1_Click(int index) override;
    void Command4_Click() override;
    void Command8_Click() override;
    void Command10_Click() override;
    void Command9_Click() override;
    void Command7_Click() override;
    void Command5_Click() override;
    void Command6_Click() override;
    void List1_DblClick() override;

    // The selected guarantee (index of Option1), and the game: 1 Mega Sena, 2 Super Sena.
    int guarantee() const;
    int game() const;

    // The status line for n picks under the selected guarantee; sets CardCount.
    std::string statusLine(int picks);

  private:
    BetReport report() const;

    GeneratorWindow window_;
    // The card counts of the open table, read when the window loads.
    MegaWheelCounts counts_;
};

}  // namespace generators
