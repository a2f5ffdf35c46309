/*
 * Paints panels, frames, pictures, lines, shapes and charts with QPainter, from the public fields
 * of each widget. Nothing is cached between paints: each paintEvent() works out its geometry from
 * the current size and fields. Setting a field does not schedule a repaint by itself, so whoever
 * changes one must call update(). Panels and bordered pictures share bevel(), and PanelWidget uses
 * the same captionBox() and captionPlacement() for painting that it offers through CaptionArea.
 */
#include "desktop/Painted.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Draws width nested rings, each one pixel further in, with one colour for top and left and the
// other for bottom and right. Kinds other than None and Raised get the sunken look. The bottom and
// right lines come second, so they own the two corners shared with the first pair.
void bevel(QPainter& p, QRect r, ui::Bevel kind, int width, const QPalette& pal) {
    if (kind == ui::Bevel::None) return;
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    const QColor tl = kind == ui::Bevel::Raised ? light : dark;
    const QColor br = kind == ui::Bevel::Raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        const QRect q = r.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(tl);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(br);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    }
}

}  // namespace

// A frame's caption stands in one line on its top edge, from 8 pixels in.
constexpr int kFrameCaptionInset = 8;

QRect PanelWidget::captionBox() const {
    if (frameStyle) {
        // Clamped because a frame narrower than 16 pixels would otherwise get a negative width: 10
        // - 16 gives 0.
        const int w = std::max(0, width() - 2 * kFrameCaptionInset);
        return QRect(kFrameCaptionInset, 0, w, captionFont().lineHeight());
    }
    const int in = outer == ui::Bevel::None ? 0 : bevelWidth;
    // Leaves room for both bevels and the gap between them. With a raised outer bevel of width 2
    // the caption starts 7 pixels from the left and 5 from the top, just where the inner bevel
    // ends.
    return rect().adjusted(in * 2 + 3, in * 2 + 1, -in * 2 - 3, -in * 2 - 1);
}

CaptionPlacement PanelWidget::captionPlacement() const {
    CaptionPlacement p;
    // The mask drops vertical flags; the vertical place depends on frameStyle alone.
    p.horizontal = alignment & Qt::AlignHorizontal_Mask;
    p.wrap = !frameStyle;
    p.centredVertically = !frameStyle;
    return p;
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (frameStyle) {
        const CaptionFont& font = captionFont();
        // The border's top edge runs through the middle of the caption line: with a line height of
        // 16 it lies at y = 8.
        const int top = font.lineHeight() / 2;
        const QRect box = rect().adjusted(0, top, 0, 0);
        if (border) {
            // A sunken ring with a raised one directly inside it makes the groove.
            bevel(p, box, ui::Bevel::Inset, 1, palette());
            bevel(p, box.adjusted(1, 1, -1, -1), ui::Bevel::Raised, 1, palette());
        }
        if (!caption.isEmpty()) {
            // The band behind the caption clears the border, a few pixels either side of it.
            const QRect room = captionBox();
            // Laid out once just for its width, so that the band can be fitted to the text before
            // drawing.
            const CaptionLayout layout = layOutCaption(font, caption, room, captionPlacement());
            const double w = layout.lines.empty()
                                 ? 0.0
                                 : std::min<double>(layout.lines[0].width * layout.scale, room.width());
            int x = room.left();
            if (alignment & Qt::AlignHCenter) x = room.left() + (room.width() - static_cast<int>(w)) / 2;
            // QRect::right() is left + width - 1, hence the + 1. With room from 8, 184 wide, and a
            // text of 60, x is 132 here and 70 when centred.
            if (alignment & Qt::AlignRight) x = room.right() + 1 - static_cast<int>(w);
            const QRect text(x, 0, static_cast<int>(std::ceil(w)), room.height());
            p.fillRect(text.adjusted(-3, 0, 3, 0) & rect(), palette().color(QPalette::Window));
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            CaptionPlacement place = captionPlacement();
            // The text rectangle already stands at its aligned place, so the caption is drawn from
            // its left edge.
            place.horizontal = Qt::AlignLeft;
            drawCaption(p, text, font, caption, place);
        }
        return;
    }
    bevel(p, rect(), outer, bevelWidth, palette());
    const int in = outer == ui::Bevel::None ? 0 : bevelWidth;
    // The inner bevel starts one pixel inside the outer one; without an outer bevel it starts one
    // pixel from the edge.
    bevel(p, rect().adjusted(in + 1, in + 1, -in - 1, -in - 1), inner, bevelWidth, palette());
    if (!caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        drawCaption(p, captionBox(), captionFont(), caption, captionPlacement());
    }
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (autoFillBackground()) p.fillRect(rect(), palette().color(QPalette::Window));
    const int in = border ? 2 : 0;
    if (!pixmap.isNull()) {
        if (stretch)
            p.drawPixmap(rect().adjusted(in, in, -in, -in), pixmap);
        else
            p.drawPixmap(in, in, pixmap);
    }
    // Drawn after the picture, because an unstretched picture larger than the widget would cover
    // the right and bottom border.
    if (border) {
        bevel(p, rect(), ui::Bevel::Inset, 1, palette());
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to whatever lies beneath the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color, width));
    p.drawLine(from, to);
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Straight edges stay sharp without antialiasing; curves need it.
    p.setRenderHint(QPainter::Antialiasing, kind != ui::ShapeKind::Rectangle && kind != ui::ShapeKind::Square);
    // A pen is centred on its path, so the outline moves in by half the border to keep the stroke
    // inside the widget. A 100 by 60 widget with a border of 4 leaves 95.5 by 55.5.
    QRectF r = QRectF(rect()).adjusted(borderWidth / 2.0, borderWidth / 2.0, -borderWidth / 2.0 - 0.5,
                                      -borderWidth / 2.0 - 0.5);
    const bool square = kind == ui::ShapeKind::Square || kind == ui::ShapeKind::Circle ||
                        kind == ui::ShapeKind::RoundedSquare;
    // Takes the largest square that fits, centred: 95.5 by 55.5 becomes 55.5 by 55.5.
    if (square) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    switch (kind) {
        case ui::ShapeKind::Oval:
        case ui::ShapeKind::Circle: path.addEllipse(r); break;
        case ui::ShapeKind::RoundedRectangle:
        case ui::ShapeKind::RoundedSquare: {
            const double radius = std::min(r.width(), r.height()) / 6;
            path.addRoundedRect(r, radius, radius);
            break;
        }
        default: path.addRect(r); break;
    }
    // The fill is painted over the back colour when both are on, and the border over both.
    if (opaque) p.fillPath(path, back);
    if (filled) p.fillPath(path, fill);
    p.setPen(QPen(border, borderWidth));
    p.drawPath(path);
}

double ChartWidget::pointX(int index) const {
    const int n = static_cast<int>(values.size());
    const double first = width() * 0.107;
    const double last = width() * 0.883;
    // A single point stands in the middle of the plot, which also avoids dividing by n - 1 = 0.
    // With 5 points and a width of 1000, index 2 lies at 107 + 776 * 2 / 4 = 495.
    if (n <= 1) return (first + last) / 2;
    return first + (last - first) * index / (n - 1);
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int n = static_cast<int>(values.size());
    if (n == 0) return;
    const double top = height() * 0.08;
    const double bottom = height() * 0.86;
    // Starting from 0 leaves negative values out of the scale; they are drawn at the base line
    // further down.
    double highest = 0;
    for (double v : values) highest = std::max(highest, v);
    // A round scale: 1, 2 or 5 times a power of ten per grid step, about five steps.
    double step = 1;
    if (highest > 0) {
        const double raw = highest / 5;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        // For a highest value of 120, raw is 24 and power 10, so the step becomes 50 and the scale
        // ends at 150. The step never falls below 1.
        step = raw <= power ? power : raw <= 2 * power ? 2 * power : raw <= 5 * power ? 5 * power : 10 * power;
        step = std::max(step, 1.0);
    }
    // With all values at zero the rounded top would be 0; taking at least one step keeps the
    // divisions by scaleTop valid.
    const double scaleTop = std::max(step, std::ceil(highest / step) * step);
    const double slot = n > 1 ? pointX(1) - pointX(0) : width() * 0.5;
    const double left = pointX(0) - slot / 2;
    const double right = pointX(n - 1) + slot / 2;
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() - 1));
    p.setFont(small);
    const QFontMetricsF fm(small);
    // The extra half step keeps the top grid line even if repeated addition lands slightly above
    // scaleTop.
    for (double v = 0; v <= scaleTop + step / 2; v += step) {
        const double y = bottom - (bottom - top) * v / scaleTop;
        p.setPen(QColor(0xDD, 0xDD, 0xDD));
        p.drawLine(QPointF(left, y), QPointF(right, y));
        p.setPen(QColor(0x55, 0x55, 0x55));
        const QString label = QString::number(v, 'g', 6);
        p.drawText(QPointF(left - fm.horizontalAdvance(label) - 4, y + fm.ascent() / 2 - 1), label);
    }
    p.setPen(QColor(0x44, 0x44, 0x44));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    const double barWidth = std::max(1.0, slot * 0.7);
    const QColor bar(0x2F, 0x6E, 0xBA);
    QPointF previous;
    for (int i = 0; i < n; ++i) {
        const double h = (bottom - top) * std::max(0.0, values[i]) / scaleTop;
        const double x = pointX(i);
        if (lines) {
            const QPointF at(x, bottom - h);
            // The first point has no predecessor, so it just becomes the start of the next
            // segment.
            if (i > 0) {
                p.setPen(QPen(bar, 2));
                p.drawLine(previous, at);
            }
            previous = at;
        } else {
            p.fillRect(QRectF(x - barWidth / 2, bottom - h, barWidth, h), bar);
        }
    }
    // Point numbers under the axis, as many as fit.
    p.setPen(QColor(0x33, 0x33, 0x33));
    const double labelWidth = fm.horizontalAdvance(QStringLiteral("88")) + 4;
    // With labels 20 pixels wide and points 8 apart, ceil(2.5) = 3 numbers every third point: 1,
    // 4, 7. The lower bound on slot keeps the division sound in a very narrow chart.
    const int every = std::max(1, static_cast<int>(std::ceil(labelWidth / std::max(1.0, slot))));
    for (int i = 0; i < n; i += every) {
        const QString label = QString::number(i + 1);
        p.drawText(QPointF(pointX(i) - fm.horizontalAdvance(label) / 2, bottom + fm.ascent() + 2), label);
    }
}

}  // namespace desktop
