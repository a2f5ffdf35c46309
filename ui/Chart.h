// A chart of one series: a number of points with one value each, filled point by point,
// and the mouse events reporting the button, shift state and position in twips.
#pragma once

#include <vector>

#include "ui/Control.h"

namespace ui {

enum class ChartStyle { Bars = 0, Lines = 1 };

// Points are numbered from 1. The chart keeps a current point: putValue stores a value
// there and moves on to the next point (after the last, back to the first).
class Chart : public Control {
  public:
    Chart(Form* form, std::string name, int index = -1);

    int pointCount() const { return static_cast<int>(values_.size()); }
    // Keeps the values of the points that remain; new points hold 0. The current point
    // goes back to 1. A count below 1 becomes 1.
    void setPointCount(int count);

    int currentPoint() const { return current_; }
    // Clamped to [1, pointCount()].
    void setCurrentPoint(int point);
    // Stores value at the current point, then moves to the next one.
    void putValue(double value);
    // The value of a point; 0 out of range.
    double value(int point) const;
    // Sets a point's value without moving the current point; ignored out of range.
    void setValue(int point, double value);
    const std::vector<double>& values() const { return values_; }

    ChartStyle style() const { return style_; }
    void setStyle(ChartStyle style);

    void userClick();

  private:
    std::vector<double> values_ = std::vector<double>(5, 0.0);
    int current_ = 1;
    ChartStyle style_ = ChartStyle::Bars;
};

}  // namespace ui
