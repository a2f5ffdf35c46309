// Widgets drawn by hand for the controls Qt has no match for: the 3-D panel, pictures and
// images, lines, shapes and the bar chart.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <vector>

#include "desktop/Captions.h"

#include "ui/Chart.h"
#include "ui/Line.h"
#include "ui/Panel3D.h"
#include "ui/Shape.h"

namespace desktop {

// A bevelled panel with a caption drawn at its alignment, vertically centred and wrapped at
// words.
class PanelWidget : public QWidget, public CaptionArea {
public:
    using QWidget::QWidget;
    QString captionText() const override { return caption; }
    QRect captionBox() const override;
    CaptionPlacement captionPlacement() const override;
    QString caption;
    Qt::Alignment alignment = Qt::AlignCenter;
    ui::Bevel outer = ui::Bevel::Raised;
    ui::Bevel inner = ui::Bevel::None;
    int bevelWidth = 1;
    // A frame (plain or 3-D) draws a grooved border with the caption on its top edge;
    // without border only the caption.
    bool frameStyle = false;
    bool border = true;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture drawn at the top-left corner (or stretched over the widget), with an optional
// sunken border.
class PictureWidget : public QWidget {
public:
    using QWidget::QWidget;
    QPixmap pixmap;
    bool stretch = false;
    bool border = false;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A line between two points given in the widget's pixels.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent);
    QPointF from, to;
    QColor color;
    int width = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent);
    ui::ShapeKind kind = ui::ShapeKind::Rectangle;
    QColor border, fill, back;
    bool filled = false, opaque = false;
    int borderWidth = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A clean bar chart of one series: one bar per point, in point order, on a light grid
// with a value scale at the left. The plot spans the same part of the chart's width
// that the windows' pointer zones assume (centre of point i at about 10.7% + 77.6% *
// i / (count - 1) of the width).
class ChartWidget : public QWidget {
public:
    using QWidget::QWidget;
    std::vector<double> values;
    bool lines = false;

    // The horizontal centre of point index i (0-based) in pixels.
    double pointX(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace desktop
