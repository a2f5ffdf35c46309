// A frame: a captioned border that contains other controls (and groups option buttons).
#pragma once

#include "ui/Control.h"

namespace ui {

class Frame : public CaptionedControl {
  public:
    Frame(Form* form, std::string name, int index = -1);

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);

    void userClick();

  private:
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
};

}  // namespace ui
