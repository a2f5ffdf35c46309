// How the last ten properties of the past-draw study work (the sum, runs of consecutive, even and
// odd numbers, reversed and mirrored numbers, the four corners, the two diagonals, the largest
// gap): a title and an explanation above the study's game slip, which either marks the numbers
// of the corners or a diagonal or shows a random example game with its value for the property.
#pragma once

#include <vector>

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Frame3D.h"
#include "ui/Label.h"

namespace patterns {

class Form40 : public ui::Form {
  public:
    Form40();

    ui::Frame Frame3{this, "Frame3"};  // the slip picture, the example's value, "&Exemplo"
    // The cell of number n is Label5(n - 1).
    ui::ControlArray<ui::Label> Label5{this, "Label5", 80};
    ui::Label Label4{this, "Label4"};              // the example's value line
    ui::CommandButton Command1{this, "Command1"};  // "&Exemplo"
    ui::Frame3D SSFrame1{this, "SSFrame1"};
    ui::Label Label2{this, "Label2"};              // the topic's title
    ui::Label Label3{this, "Label3"};              // its explanation
    ui::CommandButton Command2{this, "Command2"};  // "&Ok", the Cancel button

    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    // The numbers of the last example, ascending (empty before the first).
    const std::vector<int>& example() const { return example_; }

  private:
    int game_ = 1;  // the study's game, taken at load
    std::vector<int> example_;
};

}  // namespace patterns
