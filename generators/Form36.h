// The Quina #1 wheel window: the user ticks Quina numbers, chooses one of four guarantees and
// "&Gerar  Cartões" lists the cards: the wheel of "bolquina.dat" for the picks, a pair wheel
// of neighbouring picks, or every 5-number combination of the picks.
#pragma once

#include <string>

#include "generators/GeneratorCommands.h"
#include "generators/PrintCommands.h"
#include "generators/QuinaWheels.h"
#include "generators/WheelFrame.h"

namespace generators {

class Form36 : public WheelFrame {
  public:
    Form36();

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

    // The checked guarantee (index of Option1).
    int guarantee() const;

    // The status line for n picks under the checked guarantee; under the table guarantee it
    // sets CardCount (up to 40 picks).
    std::string statusLine(int picks);

  private:
    void generate(int g, const std::vector<int>& picks);
    BetReport report() const;

    GeneratorWindow window_;
    // The card counts of the open table, read when the window loads.
    Quina1WheelCounts counts_;
};

}  // namespace generators
