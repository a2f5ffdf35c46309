// An image control: an image file drawn at a place, optionally stretched to its size.
#pragma once

#include <string>

#include "ui/Control.h"

namespace ui {

class Image : public Control {
  public:
    Image(Form* form, std::string name, int index = -1);

    // The image file, relative to the program's data folder; empty for none.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string path);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);

    void userClick();
    // The click of the first press, then DblClick.
    void userDblClick();

  private:
    std::string picture_;
    bool stretch_ = false;
    BorderStyle borderStyle_ = BorderStyle::None;
};

}  // namespace ui
