// A shape drawn on a window or container: rectangle, square, oval, circle or rounded
// forms, with border and fill colours.
#pragma once

#include "ui/Control.h"

namespace ui {

enum class ShapeKind {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5
};
enum class FillStyle { Solid = 0, Transparent = 1 };

// Back colour and back style paint the inside under the fill.
class Shape : public Control {
  public:
    Shape(Form* form, std::string name, int index = -1);

    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind kind);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color color);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    Color fillColor() const { return fillColor_; }
    void setFillColor(Color color);
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style);
    BackStyle backStyle() const { return backStyle_; }
    void setBackStyle(BackStyle style);

  private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    Color borderColor_ = colors::WindowText;
    int borderWidth_ = 1;
    Color fillColor_ = colors::Black;
    FillStyle fillStyle_ = FillStyle::Transparent;
    BackStyle backStyle_ = BackStyle::Transparent;
};

}  // namespace ui
