// A text on a window: caption, colours, border, alignment, word wrap; it never takes the
// focus but hears clicks and the mouse moving over it.
#pragma once

#include "ui/Control.h"

namespace ui {

class Label : public CaptionedControl {
  public:
    Label(Form* form, std::string name, int index = -1);

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    BackStyle backStyle() const { return backStyle_; }
    void setBackStyle(BackStyle style);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // A user's click and double-click (ignored when the label cannot take input).
    void userClick();
    void userDblClick();

  private:
    Alignment alignment_ = Alignment::Left;
    BorderStyle borderStyle_ = BorderStyle::None;
    BackStyle backStyle_ = BackStyle::Opaque;
    bool wordWrap_ = false;
    bool autoSize_ = false;
};

}  // namespace ui
