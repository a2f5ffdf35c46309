// A round choice button: within one container (a frame, a 3-D panel or frame, a picture
// box, or the form itself) at most one option is selected.
#pragma once

#include <vector>

#include "ui/Control.h"

namespace ui {

// Exclusivity follows the container, not the control array: one array whose elements
// stand in several frames makes one group per frame. A group may have none selected.
class OptionButton : public CaptionedControl {
  public:
    OptionButton(Form* form, std::string name, int index = -1);

    bool value() const { return value_; }
    // true: selects this option and clears the others of its container (their Click
    // does not run), then fires Click when this option was not selected already.
    // false: clears it and fires nothing.
    void setValue(bool value);

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

    // The options sharing this one's container, this one included, in creation order.
    std::vector<OptionButton*> group() const;

    // From code, a click as a user's: setValue(true).
    void click();
    // A user's click: ignored when the option cannot take input; the focus moves here,
    // then the option is selected as setValue(true) does.
    void userClick();

    bool canFocus() const override { return true; }

  private:
    bool value_ = false;
    Alignment alignment_ = Alignment::Left;
};

}  // namespace ui
