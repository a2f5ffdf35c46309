// A line drawn on a window or container, from (x1, y1) to (x2, y2) in twips.
#pragma once

#include "ui/Control.h"

namespace ui {

// Left/Top/Width/Height follow the end points (the bounding box); move the line with
// setPoints.
class Line : public Control {
  public:
    Line(Form* form, std::string name, int index = -1);

    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    void setX1(int twips);
    void setY1(int twips);
    void setX2(int twips);
    void setY2(int twips);

    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color color);
    // Pen width in pixels.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

  private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = colors::WindowText;
    int borderWidth_ = 1;
};

}  // namespace ui
