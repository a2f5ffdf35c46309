// A picture box: shows an image file, may contain other controls, hears clicks,
// double-clicks and the mouse.
#pragma once

#include <string>

#include "ui/Control.h"

namespace ui {

class PictureBox : public Control {
  public:
    PictureBox(Form* form, std::string name, int index = -1);

    // The image file, as a path relative to the program's data folder (e.g.
    // "images/logo1.png"); empty for none. The host loads and draws it.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string path);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    void userClick();
    // The click of the first press, then DblClick.
    void userDblClick();

  private:
    std::string picture_;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    bool autoSize_ = false;
};

}  // namespace ui
