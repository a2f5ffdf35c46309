// The views of the controls drawn by hand: the 3-D panel and frame, picture boxes and
// images, lines, shapes and the chart.
#include "desktop/Convert.h"
#include "desktop/DesktopHost.h"
#include "desktop/Painted.h"
#include "desktop/ViewParts.h"
#include "ui/Ui.h"

namespace desktop {
namespace {

using parts::AreaView;
using parts::horizontal;

// One view serves two control classes: each constructor sets exactly one of panel_ and frame_, and
// the other stays null for the view's life, so the methods branch on whichever is set.
class PanelView : public AreaView<PanelWidget> {
public:
    PanelView(FormWindow& w, ui::Panel3D& p) : AreaView(w, p), panel_(&p) {}
    PanelView(FormWindow& w, ui::Frame3D& f) : AreaView(w, f), frame_(&f) { area()->frameStyle = true; }

protected:
    // control_ is tested first because panel_ and frame_ are not cleared in this class; the typed
    // pointer is used only while the base still has its control.
    void click() override {
        if (!control_) return;
        if (panel_) panel_->userClick();
        if (frame_) frame_->userClick();
    }
    // Caption, alignment and bevels are copied afresh whatever property changed, so a new property
    // of that sort needs no case of its own. The bevels are set for a panel alone; a frame leaves
    // them as the widget has them.
    void sync(ui::Property p) override {
        using P = ui::Property;
        auto* w = area();
        if (panel_) {
            w->caption = toQString(panel_->caption());
            w->alignment = horizontal(panel_->alignment());
            w->outer = panel_->bevelOuter();
            w->inner = panel_->bevelInner();
            w->bevelWidth = panel_->bevelWidth();
        } else if (frame_) {
            w->caption = toQString(frame_->caption());
            w->alignment = horizontal(frame_->alignment());
        }
        if (p == P::ForeColor || p == P::BackColor) applyColors(true);
        w->update();
    }

private:
    ui::Panel3D* panel_ = nullptr;
    ui::Frame3D* frame_ = nullptr;
};

// As in PanelView, exactly one of box_ and image_ is set. The conditional expressions in sync rely
// on that: when box_ is null they dereference image_ unchecked.
class PictureView : public AreaView<PictureWidget> {
public:
    PictureView(FormWindow& w, ui::PictureBox& p) : AreaView(w, p), box_(&p) {}
    PictureView(FormWindow& w, ui::Image& i) : AreaView(w, i), image_(&i) {}
    // An image stays below its sibling widgets, since FormWindow::buildViews does not raise views
    // that answer true; a picture box is raised like other controls.
    bool drawnBeneath() const override { return image_ != nullptr; }

protected:
    void click() override {
        if (!control_) return;
        if (box_) box_->userClick();
        if (image_) image_->userClick();
    }
    void doubleClick() override {
        if (!control_) return;
        if (box_) box_->userDblClick();
        if (image_) image_->userDblClick();
    }
    void sync(ui::Property p) override {
        using P = ui::Property;
        auto* w = area();
        // The picture is loaded from its file only when Picture itself changes, so a new border or
        // colour does not read the file again. An empty name clears the picture.
        if (p == P::Picture) {
            const std::string& name = box_ ? box_->picture() : image_->picture();
            w->pixmap = name.empty() ? QPixmap()
                                     : QPixmap(QString::fromStdString(window_.host().resolvePicture(name)));
        }
        // A picture box has no stretch here: the test of image_ makes the value false for it.
        w->stretch = image_ && image_->stretch();
        w->border = (box_ ? box_->borderStyle() : image_->borderStyle()) == ui::BorderStyle::FixedSingle;
        if (p == P::ForeColor || p == P::BackColor) applyColors(box_ != nullptr);
        w->update();
    }

private:
    ui::PictureBox* box_ = nullptr;
    ui::Image* image_ = nullptr;
};

class LineView : public ControlView {
public:
    LineView(FormWindow& w, ui::Line& l) : ControlView(w, l), line_(l) {
        setWidget(new LineWidget(w.parentFor(l)));
    }
    bool drawnBeneath() const override { return true; }

protected:
    void sync(ui::Property) override {
        auto* w = static_cast<LineWidget*>(widget_.data());
        const int t = tpp();
        // A border width of 0 or less is drawn one pixel wide, and the same value widens the
        // widget's rectangle below.
        const int pen = std::max(1, line_.borderWidth());
        // The widget covers the bounding box, widened by the pen so that flat lines show.
        const int x = std::min(line_.x1(), line_.x2()), y = std::min(line_.y1(), line_.y2());
        // Example at 15 twips per pixel: a flat line from (150, 300) to (450, 300) with pen 1
        // gives px 9 and py 19, a widget 23 by 3 pixels, and end points (1.5, 1.5) and (21.5, 1.5)
        // within it.
        const int px = toPixels(x, t) - pen, py = toPixels(y, t) - pen;
        w->setGeometry(px, py, toPixels(std::abs(line_.x2() - line_.x1()), t) + 2 * pen + 1,
                       toPixels(std::abs(line_.y2() - line_.y1()), t) + 2 * pen + 1);
        // The end points are relative to the widget, and each keeps its own x and y, so a line
        // that rises to the right still does so after the corner was taken from the minima. The
        // half puts the point in the middle of its pixel.
        w->from = QPointF(toPixels(line_.x1(), t) - px + 0.5, toPixels(line_.y1(), t) - py + 0.5);
        w->to = QPointF(toPixels(line_.x2(), t) - px + 0.5, toPixels(line_.y2(), t) - py + 0.5);
        w->color = toQColor(line_.borderColor());
        w->width = pen;
        w->update();
    }

private:
    ui::Line& line_;
};

// Unlike LineView, this sync sets no geometry; it hands over just the look of the shape.
class ShapeView : public ControlView {
public:
    ShapeView(FormWindow& w, ui::Shape& s) : ControlView(w, s), shape_(s) {
        setWidget(new ShapeWidget(w.parentFor(s)));
    }
    bool drawnBeneath() const override { return true; }

protected:
    void sync(ui::Property) override {
        auto* w = static_cast<ShapeWidget*>(widget_.data());
        w->kind = shape_.shape();
        w->border = toQColor(shape_.borderColor());
        w->fill = toQColor(shape_.fillColor());
        w->back = toQColor(shape_.backColor());
        // Fill and background are separate switches: filled depends on a solid fill style and
        // opaque on the back style, so either can hold without the other.
        w->filled = shape_.fillStyle() == ui::FillStyle::Solid;
        w->opaque = shape_.backStyle() == ui::BackStyle::Opaque;
        w->borderWidth = std::max(1, shape_.borderWidth());
        w->update();
    }

private:
    ui::Shape& shape_;
};

class ChartView : public ControlView {
public:
    ChartView(FormWindow& w, ui::Chart& c) : ControlView(w, c), chart_(c) {
        auto* widget = new ChartWidget(w.parentFor(c));
        // Without tracking, Qt delivers mouse moves only while a button is held, and mouseEvent
        // could not report the plain ones.
        widget->setMouseTracking(true);
        setWidget(widget);
    }

    bool mouseEvent(QMouseEvent& e, QPoint pos, QWidget* target) override {
        (void)target;
        // The event is reported before the click is raised, and control_ is tested after the
        // report, so that chart_ is not used if the control went away meanwhile.
        reportMouse(e, pos);
        if (control_ && e.type() == QEvent::MouseButtonRelease && e.button() == Qt::LeftButton)
            chart_.userClick();
        return true;
    }

protected:
    // The property is ignored: any change hands over the values and style together and repaints.
    void sync(ui::Property) override {
        auto* w = static_cast<ChartWidget*>(widget_.data());
        w->values = chart_.values();
        w->lines = chart_.style() == ui::ChartStyle::Lines;
        w->update();
    }

private:
    ui::Chart& chart_;
};

}  // namespace

// Returns nullptr for a kind not drawn here, so the caller must test the result. The casts are
// unchecked and rely on kind() matching the object's real class; a new kind needs both its case
// and a view whose constructor takes that class.
std::unique_ptr<ControlView> makeDrawnView(FormWindow& window, ui::Control& control) {
    using K = ui::ControlKind;
    switch (control.kind()) {
        case K::Panel3D: return std::make_unique<PanelView>(window, static_cast<ui::Panel3D&>(control));
        case K::Frame3D: return std::make_unique<PanelView>(window, static_cast<ui::Frame3D&>(control));
        case K::PictureBox: return std::make_unique<PictureView>(window, static_cast<ui::PictureBox&>(control));
        case K::Image: return std::make_unique<PictureView>(window, static_cast<ui::Image&>(control));
        case K::Line: return std::make_unique<LineView>(window, static_cast<ui::Line&>(control));
        case K::Shape: return std::make_unique<ShapeView>(window, static_cast<ui::Shape&>(control));
        case K::Chart: return std::make_unique<ChartView>(window, static_cast<ui::Chart&>(control));
        default: return nullptr;
    }
}

}  // namespace desktop
