/*
 * Keeps one Qt widget in step with one control. syncAll puts the control's whole state on the
 * widget, and propertyChanged then carries over single changes as the control reports them. Mouse
 * events go the other way: mouseEvent hands them to reportMouse, which turns pixels into twips and
 * calls the control. Either the control or the widget may go first, so most paths check both
 * pointers before acting.
 */
#include "desktop/ControlView.h"

#include <QMouseEvent>

#include "desktop/Captions.h"
#include "desktop/Convert.h"
#include "desktop/FormWindow.h"
#include "ui/Form.h"

namespace desktop {

ControlView::ControlView(FormWindow& window, ui::Control& control)
    : window_(window), control_(&control) {
    control.addObserver(this);
}

// A control that died first has already cleared control_, and a widget deleted by its Qt parent
// has cleared the QPointer, so neither is touched twice.
ControlView::~ControlView() {
    if (control_) control_->removeObserver(this);
    delete widget_.data();
}

void ControlView::setWidget(QWidget* widget) {
    widget_ = widget;
    // The host's event filter climbs from the widget under an event to the first one with this
    // property and casts the number back to a view, so events on inner parts find it too.
    widget->setProperty("zelvoraView", QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
    widget->setObjectName(toQString(control_->displayName()));
}

int ControlView::tpp() const { return window_.tpp(); }

double ControlView::twipsX(double px) const { return px * tpp(); }

void ControlView::applyGeometry() {
    if (!widget_ || !control_) return;
    const int t = tpp();
    // At 15 twips per pixel a width of 1200 twips gives 80 pixels; a negative size becomes 0.
    widget_->setGeometry(toPixels(control_->left(), t), toPixels(control_->top(), t),
                         std::max(0, toPixels(control_->width(), t)),
                         std::max(0, toPixels(control_->height(), t)));
}

void ControlView::applyFont() {
    widget_->setFont(toQFont(control_->font()));
    if (auto* area = dynamic_cast<CaptionArea*>(widget_.data())) {
        area->setCaptionFont(CaptionFont(control_->font()));
        widget_->update();
    }
}

void ControlView::applyColors(bool opaque) {
    if (!widget_ || !control_) return;
    QPalette p = widget_->palette();
    const QColor fore = toQColor(control_->foreColor());
    const QColor back = toQColor(control_->backColor());
    // The Disabled group is left out, so a disabled widget keeps its palette's own text colour.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, fore);
        p.setColor(group, QPalette::ButtonText, fore);
        p.setColor(group, QPalette::Text, fore);
    }
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Button, back);
    widget_->setPalette(p);
    widget_->setAutoFillBackground(opaque);
}

void ControlView::syncAll() {
    if (!widget_ || !control_) return;
    SyncGuard guard(*this);
    applyGeometry();
    applyFont();
    widget_->setEnabled(control_->enabled());
    // Every kind-specific property once, in the order they are declared.
    for (int p = static_cast<int>(ui::Property::Caption); p <= static_cast<int>(ui::Property::Bevel); ++p) {
        const auto property = static_cast<ui::Property>(p);
        // Font was applied above; focus is an event rather than a state to copy.
        if (property == ui::Property::Focus || property == ui::Property::Font) continue;
        sync(property);
    }
    // Shown last, so the widget appears with its properties already set.
    widget_->setVisible(control_->visible());
}

void ControlView::propertyChanged(ui::Control& control, ui::Property property) {
    if (&control != control_ || !widget_) return;
    SyncGuard guard(*this);
    using P = ui::Property;
    switch (property) {
        case P::Left:
        case P::Top:
        case P::Width:
        case P::Height: applyGeometry(); sync(property); return;
        case P::Visible: widget_->setVisible(control.visible()); return;
        case P::Enabled: widget_->setEnabled(control.enabled()); sync(property); return;
        case P::Font: applyFont(); sync(property); return;
        case P::Container: {
            QWidget* parent = window_.parentFor(control);
            if (parent && widget_->parentWidget() != parent) {
                // setParent hides the widget and resets its position, hence the geometry and
                // visibility again.
                widget_->setParent(parent);
                applyGeometry();
                widget_->setVisible(control.visible());
            }
            return;
        }
        case P::Focus:
            if (control.hasFocus() && window_.isVisible()) window_.giveFocus(widget_);
            return;
        default: sync(property); return;
    }
}

void ControlView::controlDestroyed(ui::Control& control) {
    if (&control == control_) control_ = nullptr;
}

void ControlView::reportMouse(QMouseEvent& event, QPoint pos) {
    if (!control_) return;
    // In a move event button() is empty, so the held buttons are read; a press or release names
    // the one that changed.
    const int button = mouseButtons(event.type() == QEvent::MouseMove ? event.buttons() : event.button());
    const int shift = shiftState(event.modifiers());
    const double x = twipsX(pos.x()), y = twipsX(pos.y());
    switch (event.type()) {
        case QEvent::MouseMove:
            if (control_->onMouseMove) control_->userMouseMove(button, shift, x, y);
            break;
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press, so it counts as a mouse down to
        // pair with the release that follows.
        case QEvent::MouseButtonDblClick:
            if (control_->onMouseDown) control_->userMouseDown(button, shift, x, y);
            break;
        case QEvent::MouseButtonRelease:
            if (control_->onMouseUp) control_->userMouseUp(button, shift, x, y);
            break;
        default: break;
    }
}

bool ControlView::mouseEvent(QMouseEvent& event, QPoint pos, QWidget* target) {
    (void)target;
    reportMouse(event, pos);
    return false;
}

}  // namespace desktop
