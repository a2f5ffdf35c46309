// The widget of one control: built from the control's state, kept in step with it through
// the control's observer hooks, and feeding the user's mouse back into the control.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "ui/Control.h"

class QMouseEvent;

namespace desktop {

class FormWindow;

// Property changes reach the widget at once; the widget's own state (a ticked box, a
// chosen line) is always put back from the control after the user acted, so the control
// stays the one truth. Keys are not handled here: the window routes every key through
// the form (KeyDown, KeyPress, Default and Cancel buttons).
class ControlView : public ui::ControlObserver {
public:
    ControlView(FormWindow& window, ui::Control& control);
    ~ControlView() override;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    // The control, or nullptr once it was destroyed.
    ui::Control* control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // Where the widgets of contained controls go.
    virtual QWidget* childArea() const { return widget_; }
    // Drawn controls (labels, lines, shapes, images) stay beneath the others of their
    // container, as the window system draws them.
    virtual bool drawnBeneath() const { return false; }

    // Puts every property of the control on the widget.
    void syncAll();
    // Geometry in pixels from the twips of the control.
    void applyGeometry();

    // A mouse event on the widget or one of its parts (pos in the widget's pixels);
    // target is the widget Qt delivers it to (the widget itself or one of its parts);
    // returns true when the event must not reach the widget.
    virtual bool mouseEvent(QMouseEvent& event, QPoint pos, QWidget* target);
    // The key focus moved to the widget by a click.
    virtual void focusedByQt() {}

    void propertyChanged(ui::Control& control, ui::Property property) override;
    void controlDestroyed(ui::Control& control) override;

protected:
    void setWidget(QWidget* widget);
    // Kind-specific properties; the base handles geometry, visibility, enabled state,
    // font, focus and container.
    virtual void sync(ui::Property property) = 0;
    int tpp() const;
    double twipsX(double px) const;
    // Reports a mouse move/press/release to the control's handlers (when it has some).
    void reportMouse(QMouseEvent& event, QPoint pos);
    // The control's font on the widget, and on its caption where it draws one.
    void applyFont();
    // Text, window and button colours of the control on the widget.
    void applyColors(bool opaque);
    // Runs body unless a sync is running (the widget's signals then come from us).
    bool syncing() const { return syncing_ > 0; }

    FormWindow& window_;
    ui::Control* control_;
    QPointer<QWidget> widget_;
    int syncing_ = 0;

    friend class SyncGuard;
};

class SyncGuard {
public:
    explicit SyncGuard(ControlView& view) : view_(view) { ++view_.syncing_; }
    ~SyncGuard() { --view_.syncing_; }

private:
    ControlView& view_;
};

// The view of a control of any kind (nullptr for timers, which have no widget).
std::unique_ptr<ControlView> makeView(FormWindow& window, ui::Control& control);

}  // namespace desktop
