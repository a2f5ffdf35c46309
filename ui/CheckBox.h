// A box the user ticks: Value 0 (clear), 1 (ticked) or 2 (greyed); Click on every change.
#pragma once

#include "ui/Control.h"

namespace ui {

class CheckBox : public CaptionedControl {
  public:
    CheckBox(Form* form, std::string name, int index = -1);

    int value() const { return value_; }
    // Fires Click when the value changes; setting the value it has fires nothing.
    void setValue(int value);
    bool isChecked() const { return value_ == 1; }

    // Left: the box left of the caption; Right: the caption left of the box.
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

    // From code, a click as a user's: 1 becomes 0, 0 and 2 become 1, then Click.
    void click();
    // A user's click: ignored when the box cannot take input; the focus moves here,
    // then the value flips and Click runs.
    void userClick();

    bool canFocus() const override { return true; }
    void defaultKeyPress(int key) override;  // Space flips the focused box

  private:
    int value_ = 0;
    Alignment alignment_ = Alignment::Left;
};

}  // namespace ui
