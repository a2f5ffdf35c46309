// A push button: caption with an access key, face colour, the Default (Enter) and Cancel
// (Esc) flags that can move from button to button at run time.
#pragma once

#include "ui/Control.h"

namespace ui {

class CommandButton : public CaptionedControl {
  public:
    CommandButton(Form* form, std::string name, int index = -1);
    ~CommandButton() override;

    // Making a button the Default (or Cancel) one takes the flag from the button that had
    // it on the same form; clearing it leaves the form without one.
    bool isDefault() const;
    void setDefault(bool on);
    bool isCancel() const;
    void setCancel(bool on);

    // A graphical button shows its back colour as the face.
    bool graphical() const { return graphical_; }
    void setGraphical(bool on);

    // Runs Click from code, as the program's own "press this button" does: the handler
    // runs whatever the button's Enabled and Visible say, and the focus does not move.
    void click();
    // A user's click: ignored when the button cannot take input; otherwise the focus
    // moves here (the LostFocus of the control that had it runs first), then Click runs
    // if the button can still take input.
    void userClick();

    bool canFocus() const override { return true; }
    void defaultKeyPress(int key) override;  // Space and Enter press the focused button

  private:
    bool graphical_ = false;
};

}  // namespace ui
