// The top-level window of one form: its frame, caption, size and place in twips, the
// widgets of its controls, the keys routed through the form, the close box, resizing,
// minimizing, the mouse pointer, and the nested event loop of a modal display. The window
// stays on the screen wherever the form asks to stand.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

#include "ui/Form.h"

class QKeyEvent;
class QInputMethodEvent;

namespace desktop {

class ControlView;
class DesktopHost;

class FormWindow : public QWidget, public ui::FormObserver {
public:
    FormWindow(DesktopHost& host, ui::Form& form);
    ~FormWindow() override;

    // The form, or nullptr once it was destroyed.
    ui::Form* form() const { return form_; }
    DesktopHost& host() const { return host_; }
    int tpp() const;

    ControlView* viewFor(const ui::Control& control) const;
    // The widget of a control, or nullptr (timers have none).
    QWidget* widgetFor(const ui::Control& control) const;
    // The widget that holds a control's widget: its container's or the window's.
    QWidget* parentFor(const ui::Control& control) const;

    // Frame, caption, geometry, pointer: everything of the form's own.
    void syncForm();
    // Shows the window as the form says (and makes the Qt focus the form's).
    void showAsForm(bool modal);
    // Runs a nested event loop until the form is hidden, unloaded or destroyed.
    void runModal();
    void endModal();
    bool inModalLoop() const { return loop_ != nullptr; }

    // A key from the window system, routed through the form; always consumed.
    bool keyEvent(QKeyEvent& event);
    bool inputMethodEvent(QInputMethodEvent& event);
    // Moves the focus to the next (or previous) control in tab order.
    void moveFocus(bool backward);
    // Gives the window system's focus to the widget of the form's focused control, with its
    // focus frame shown: the keyboard focus is always visible, however it came (Tab, a key
    // handler, code, a click).
    void giveFocus(QWidget* widget);

    void formChanged(ui::Form& form, ui::Property property) override;
    void controlAdded(ui::Form& form, ui::Control& control) override;
    void controlRemoved(ui::Form& form, ui::Control& control) override;
    void formDestroying(ui::Form& form) override;

    // The outer frame the program's sizes include, in pixels: left+right and top+bottom.
    QSize frameExtra() const;

    // Shows the form's mouse pointer over the window. The hourglass covers the window and
    // every control on it, text boxes too, and only while the window is not waiting on a
    // modal window above it (a window blocked by another is not busy: it waits for the user).
    void applyPointer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildViews();
    void addView(ui::Control& control);
    void placeView(ControlView& view);
    void applyFlags();
    void applyGeometry();
    // Where a window of this outer size asked at at stands on the screen: whole where it
    // fits, else with its title bar and as much of it as fits.
    QPoint keptOnScreen(QPoint at, QSize outer) const;
    void showBusy(bool busy);
    void detach();

    DesktopHost& host_;
    ui::Form* form_;
    std::map<const ui::Control*, std::unique_ptr<ControlView>> views_;
    QEventLoop* loop_ = nullptr;
    bool applying_ = false;
    // The client size last asked of the window system, and how often in a row it answered
    // with another size (a window manager that will not give the size back is left alone).
    QSize requested_;
    int refusals_ = 0;
    bool wasMinimized_ = false;
    bool busy_ = false;
    // Why the form's focus moves now: Tab and Shift+Tab mark keyboard navigation.
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
    // The controls' own pointers (a text box's I-beam) that the hourglass covers meanwhile.
    std::vector<std::pair<QPointer<QWidget>, QCursor>> coveredCursors_;
};

}  // namespace desktop
