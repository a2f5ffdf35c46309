// The Quina #2 wheel window: the user ticks Quina numbers and chooses one of three guarantees;
// the status line tells the cards and the price of the wheel, and "&Gerar  Cartões" lists its
// cards of up to nine numbers, read from "bolquin2.dat".
#pragma once

#include <string>

#include "generators/GeneratorCommands.h"
#include "generators/PrintCommands.h"
#include "generators/QuinaWheels.h"
#include "generators/WheelFrame.h"

namespace generators {

class Form46 : public WheelFrame {
  public:
    Form46();

    void Form_Load() override;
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

    // The checked guarantee (index of Option1, the guarantee digit of the table).
    int guarantee() const;

    // The status line for n picks under the checked guarantee: the wheel's cards in the open
    // table and its price, or the pick counts the guarantee combines when it has no wheel of
    // cards for n.
    std::string statusLine(int picks) const;

  private:
    BetReport report() const;

    GeneratorWindow window_;
    // The card counts of the open table, read when the window loads.
    Quina2WheelCounts counts_;
};

}  // namespace generators
