// The 3-D panel: a container with a caption (often used as a status line), fore colour
// and bevels; its back colour can be painted at run time.
#pragma once

#include "ui/Control.h"

namespace ui {

enum class Bevel { None = 0, Inset = 1, Raised = 2 };

class Panel3D : public CaptionedControl {
  public:
    Panel3D(Form* form, std::string name, int index = -1);

    // Where the caption stands.
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const { return bevelInner_; }
    void setBevelInner(Bevel bevel);
    // Bevel width in pixels.
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int pixels);

    void userClick();

  private:
    Alignment alignment_ = Alignment::Center;
    Bevel bevelOuter_ = Bevel::Raised;
    Bevel bevelInner_ = Bevel::None;
    int bevelWidth_ = 1;
};

}  // namespace ui
