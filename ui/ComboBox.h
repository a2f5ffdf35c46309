// A combo box; the program uses the drop-down list style (choose a line, no typing),
// with the list API of ListControl and Click when the current line changes.
#pragma once

#include "ui/ListControl.h"

namespace ui {

class ComboBox : public ListControl {
  public:
    ComboBox(Form* form, std::string name, int index = -1);

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle style);

    // Drop-down list: the current line's text. Other styles: the edit part's text.
    std::string text() const override;
    // Drop-down list: makes the first line equal to text current (Click when it
    // changes); a text that is no line is ignored. Other styles: sets the edit text
    // (fires Change when it differs).
    void setText(std::string text);

    std::function<void()> onChange;
    std::function<void()> onDropDown;

    // The user opens the list: fires DropDown.
    void userDropDown();
    // A user's choice of a line from the open list (ignored out of range or when the box
    // cannot take input): takes the focus; Click runs when the line changes.
    void userSelect(int index);

    bool canFocus() const override { return true; }
    // Up, Down, Home and End change the current line (with Click), as in the closed box.
    void defaultKeyDown(int keyCode, int shift) override;

  private:
    void currentChanged() override;

    ComboStyle style_ = ComboStyle::DropDownList;
    std::string editText_;
};

}  // namespace ui
