// The 3-D frame: a captioned, bevelled container of other controls.
#pragma once

#include "ui/Control.h"

namespace ui {

class Frame3D : public CaptionedControl {
  public:
    Frame3D(Form* form, std::string name, int index = -1);

    // Where the caption stands on the top edge.
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

    void userClick();

  private:
    Alignment alignment_ = Alignment::Left;
};

}  // namespace ui
