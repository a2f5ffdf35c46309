// Labels, frames, the 3-D panel and frame, pictures, images, lines, shapes and charts.
#include <algorithm>
#include <cstdlib>

#include "ui/Chart.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Frame3D.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/Panel3D.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"

namespace ui {

// Returns from the setter that uses it when the value is unchanged, so setting an equal value
// sends no notification and anything written after the macro would be skipped. The member is
// stored before changed() runs, so an observer reads the new value. The value argument is
// evaluated twice when it differs and must therefore have no side effects.
#define UI_SET(member, value, property)  \
    do {                                 \
        if ((member) == (value)) return; \
        (member) = (value);              \
        changed(property);               \
    } while (false)

Label::Label(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Label, std::move(name), index) {}
void Label::setAlignment(Alignment a) { UI_SET(alignment_, a, Property::Alignment); }
void Label::setBorderStyle(BorderStyle s) { UI_SET(borderStyle_, s, Property::BorderStyle); }
void Label::setBackStyle(BackStyle s) { UI_SET(backStyle_, s, Property::BackStyle); }
void Label::setWordWrap(bool on) { UI_SET(wordWrap_, on, Property::WordWrap); }
void Label::setAutoSize(bool on) { UI_SET(autoSize_, on, Property::AutoSize); }
void Label::userClick() {
    if (acceptsUserInput()) fire(onClick);
}
// A double click delivers Click first, then DblClick. The Click handler may leave the label unable
// to take input, so that is asked again before the second event.
void Label::userDblClick() {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    fire(onClick);
    if (acceptsUserInput()) fire(onDblClick);
}

Frame::Frame(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Frame, std::move(name), index) {}
void Frame::setBorderStyle(BorderStyle s) { UI_SET(borderStyle_, s, Property::BorderStyle); }
void Frame::userClick() {
    if (acceptsUserInput()) fire(onClick);
}

Panel3D::Panel3D(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Panel3D, std::move(name), index) {}
void Panel3D::setAlignment(Alignment a) { UI_SET(alignment_, a, Property::Alignment); }
// Outer bevel, inner bevel and bevel width all report Property::Bevel, so an observer cannot tell
// which one changed and has to read all three.
void Panel3D::setBevelOuter(Bevel b) { UI_SET(bevelOuter_, b, Property::Bevel); }
void Panel3D::setBevelInner(Bevel b) { UI_SET(bevelInner_, b, Property::Bevel); }
void Panel3D::setBevelWidth(int pixels) { UI_SET(bevelWidth_, pixels, Property::Bevel); }
void Panel3D::userClick() {
    if (acceptsUserInput()) fire(onClick);
}

Frame3D::Frame3D(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Frame3D, std::move(name), index) {}
void Frame3D::setAlignment(Alignment a) { UI_SET(alignment_, a, Property::Alignment); }
void Frame3D::userClick() {
    if (acceptsUserInput()) fire(onClick);
}

PictureBox::PictureBox(Form* form, std::string name, int index)
    : Control(form, ControlKind::PictureBox, std::move(name), index) {}
// UI_SET would copy the path; here it is moved into place. Only the path string is compared, so
// setting the same path again sends no notification even if the file behind it has changed.
void PictureBox::setPicture(std::string path) {
    if (picture_ == path) return;
    picture_ = std::move(path);
    changed(Property::Picture);
}
void PictureBox::setBorderStyle(BorderStyle s) { UI_SET(borderStyle_, s, Property::BorderStyle); }
void PictureBox::setAutoSize(bool on) { UI_SET(autoSize_, on, Property::AutoSize); }
void PictureBox::userClick() {
    if (acceptsUserInput()) fire(onClick);
}
void PictureBox::userDblClick() {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    fire(onClick);
    if (acceptsUserInput()) fire(onDblClick);
}

Image::Image(Form* form, std::string name, int index)
    : Control(form, ControlKind::Image, std::move(name), index) {}
void Image::setPicture(std::string path) {
    if (picture_ == path) return;
    picture_ = std::move(path);
    changed(Property::Picture);
}
void Image::setStretch(bool on) { UI_SET(stretch_, on, Property::Stretch); }
void Image::setBorderStyle(BorderStyle s) { UI_SET(borderStyle_, s, Property::BorderStyle); }
void Image::userClick() {
    if (acceptsUserInput()) fire(onClick);
}
void Image::userDblClick() {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    fire(onClick);
    if (acceptsUserInput()) fire(onDblClick);
}

Line::Line(Form* form, std::string name, int index)
    : Control(form, ControlKind::Line, std::move(name), index) {
    move(0, 0, 0, 0);
}
void Line::setPoints(int x1, int y1, int x2, int y2) {
    if (x1_ == x1 && y1_ == y1 && x2_ == x2 && y2_ == y2) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The control's rectangle is the box around both ends, in whichever order they come: (300,
    // 100) to (120, 400) gives left 120, top 100, width 180, height 300.
    move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    // The rectangle does not tell the slope: (0, 0)-(10, 10) and (0, 10)-(10, 0) share one.
    // LineGeometry is therefore sent even when the rectangle stays the same, and only after it is
    // up to date.
    changed(Property::LineGeometry);
}
// The coordinate setters pass the other three values on unchanged, so the rectangle follows. To
// move several coordinates, one setPoints() call avoids notifications for the lines in between.
void Line::setX1(int t) { setPoints(t, y1_, x2_, y2_); }
void Line::setY1(int t) { setPoints(x1_, t, x2_, y2_); }
void Line::setX2(int t) { setPoints(x1_, y1_, t, y2_); }
void Line::setY2(int t) { setPoints(x1_, y1_, x2_, t); }
void Line::setBorderColor(Color c) { UI_SET(borderColor_, c, Property::BorderColor); }
void Line::setBorderWidth(int p) { UI_SET(borderWidth_, p, Property::BorderWidth); }

Shape::Shape(Form* form, std::string name, int index)
    : Control(form, ControlKind::Shape, std::move(name), index) {
    setBackColor(colors::WindowBackground);
}
// Stores the kind and leaves the size alone, so a Square or Circle can have a width that differs
// from its height.
void Shape::setShape(ShapeKind k) { UI_SET(shape_, k, Property::ShapeKind); }
void Shape::setBorderColor(Color c) { UI_SET(borderColor_, c, Property::BorderColor); }
void Shape::setBorderWidth(int p) { UI_SET(borderWidth_, p, Property::BorderWidth); }
void Shape::setFillColor(Color c) { UI_SET(fillColor_, c, Property::FillColor); }
void Shape::setFillStyle(FillStyle s) { UI_SET(fillStyle_, s, Property::FillStyle); }
void Shape::setBackStyle(BackStyle s) { UI_SET(backStyle_, s, Property::BackStyle); }

Chart::Chart(Form* form, std::string name, int index)
    : Control(form, ControlKind::Chart, std::move(name), index) {
    setBackColor(colors::White);
}
void Chart::setPointCount(int count) {
    // At least one point has to remain, since putValue() indexes the values and takes a remainder
    // by their count.
    if (count < 1) count = 1;
    // Filling restarts at point 1 even when the count is unchanged, and cannot point past a
    // shortened list.
    current_ = 1;
    if (pointCount() == count) return;
    // Values up to the new count survive and added points start at 0: {4, 7} set to 3 points
    // becomes {4, 7, 0}.
    values_.resize(static_cast<std::size_t>(count), 0.0);
    changed(Property::PointCount);
}
void Chart::setCurrentPoint(int point) { current_ = std::clamp(point, 1, pointCount()); }
// Points are numbered from 1 and the position wraps after the last: with 3 points, 2 % 3 + 1 = 3,
// then 3 % 3 + 1 = 1. Unlike setValue(), this notifies even when the value is equal.
void Chart::putValue(double value) {
    values_[static_cast<std::size_t>(current_ - 1)] = value;
    current_ = current_ % pointCount() + 1;
    changed(Property::Value);
}
// A point out of range reads as 0, the same as a stored 0.
double Chart::value(int point) const {
    if (point < 1 || point > pointCount()) return 0;
    return values_[static_cast<std::size_t>(point - 1)];
}
// Leaves the position used by putValue() where it is and ignores a point out of range.
void Chart::setValue(int point, double value) {
    if (point < 1 || point > pointCount()) return;
    if (values_[static_cast<std::size_t>(point - 1)] == value) return;
    values_[static_cast<std::size_t>(point - 1)] = value;
    changed(Property::Value);
}
void Chart::setStyle(ChartStyle s) { UI_SET(style_, s, Property::ChartStyle); }
void Chart::userClick() {
    if (acceptsUserInput()) fire(onClick);
}

}  // namespace ui
