// What the views of the control kinds share: the alignment of captions, the timing of
// clicks against double-clicks, and the view of an area that hears the mouse (frames,
// panels, pictures). Used by Views.cpp and DrawnViews.cpp only.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>

#include <memory>

#include "desktop/ControlView.h"
#include "desktop/FormWindow.h"
#include "ui/Types.h"

namespace desktop::parts {

inline Qt::Alignment horizontal(ui::Alignment a) {
    switch (a) {
        case ui::Alignment::Right: return Qt::AlignRight;
        case ui::Alignment::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// Controls with a Click and a DblClick that a single press must not both run: the click
// waits for the double-click time when the control has a DblClick handler.
class ClickTiming {
public:
    template <class Click, class Double>
    void release(QWidget* context, bool hasDouble, Click click, Double dbl) {
        (void)dbl;
        if (!hasDouble) {
            click();
            return;
        }
        pending_ = true;
        QTimer::singleShot(QApplication::styleHints()->mouseDoubleClickInterval(), context, [this, click] {
            if (pending_) {
                pending_ = false;
                click();
            }
        });
    }
    template <class Double>
    void doubleClick(Double dbl) {
        pending_ = false;
        dbl();
    }
    // The release that ends a double-click press sequence.
    bool swallowNextRelease = false;

private:
    bool pending_ = false;
};

// Frames, the 3-D panel and frame, picture boxes and images: containers and pictures
// that hear clicks and the mouse over their own area.
template <class Widget>
class AreaView : public ControlView {
public:
    AreaView(FormWindow& w, ui::Control& c) : ControlView(w, c) {
        auto* widget = new Widget(w.parentFor(c));
        widget->setMouseTracking(true);
        setWidget(widget);
    }

    bool mouseEvent(QMouseEvent& e, QPoint pos, QWidget* target) override {
        (void)target;
        reportMouse(e, pos);
        if (!control_) return true;
        if (e.type() == QEvent::MouseButtonRelease && e.button() == Qt::LeftButton &&
            widget_->rect().contains(pos)) {
            if (clicks_.swallowNextRelease)
                clicks_.swallowNextRelease = false;
            else
                clicks_.release(widget_, static_cast<bool>(control_->onDblClick), [this] { click(); }, [] {});
        } else if (e.type() == QEvent::MouseButtonDblClick) {
            clicks_.swallowNextRelease = true;
            clicks_.doubleClick([this] { doubleClick(); });
        }
        return true;
    }

protected:
    Widget* area() const { return static_cast<Widget*>(widget_.data()); }
    virtual void click() = 0;
    virtual void doubleClick() {}
    ClickTiming clicks_;
};

}  // namespace desktop::parts

namespace desktop {
class ControlView;
// The views of the drawn kinds (DrawnViews.cpp).
std::unique_ptr<ControlView> makeDrawnView(FormWindow& window, ui::Control& control);
}  // namespace desktop
