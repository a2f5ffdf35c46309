/*
 * Shows a ui::Form as a Qt window and keeps the two in step. User input (keys, resizes, closing,
 * minimizing) goes to the form through its user... calls; what the form then changes comes back
 * through the observer calls such as formChanged and is applied to the window. Sizes are twips in
 * the form and pixels here, and the form counts the window frame while Qt's size does not. The
 * applying_ flag marks changes made by this code, so that they are not reported back as the
 * user's. Handlers run by the form may unload it or destroy the window, hence the repeated tests
 * of form_ and of QPointer guards.
 */
#include "desktop/FormWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "desktop/ControlView.h"
#include "desktop/Convert.h"
#include "desktop/DesktopHost.h"
#include "desktop/ListViews.h"
#include "ui/Ui.h"

namespace desktop {

// The views are built before syncForm so that an hourglass already set on the form also covers the
// controls' own cursors. Closing must not delete the window, because the form decides in
// closeEvent what a close means.
FormWindow::FormWindow(DesktopHost& host, ui::Form& form) : QWidget(nullptr), host_(host), form_(&form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Without tracking, Qt delivers move events only while a button is held.
    setMouseTracking(true);
    setObjectName(toQString(form.name()));
    form.addObserver(this);
    buildViews();
    syncForm();
}

// A modal loop still running is told to quit first, then the form stops notifying this window. The
// views are released while the window still exists, before QWidget's destructor deletes the
// remaining children.
FormWindow::~FormWindow() {
    endModal();
    detach();
    views_.clear();
}

// May run twice, from formDestroying and again from the destructor: the null form_ makes the
// second call do nothing.
void FormWindow::detach() {
    if (form_) form_->removeObserver(this);
    form_ = nullptr;
}

// The horizontal ratio serves both axes. At 96 pixels per inch it is 1440 / 96 = 15.
int FormWindow::tpp() const { return host_.screen().twipsPerPixelX; }

// The pixels the frame adds to the client area. A sizable form 4800 twips wide is 320 pixels
// outside at 15 twips per pixel, so its client area is 312. applyGeometry subtracts this and
// resizeEvent adds it back; both must use the same figures or the form's size would drift.
QSize FormWindow::frameExtra() const {
    if (!form_) return {};
    switch (form_->border()) {
        case ui::FormBorder::None: return {0, 0};
        case ui::FormBorder::Sizable: return {8, 27};
        default: return {6, 25};
    }
}

// Returns nullptr for a control that has no view: makeView may give none, and a container may not
// have been reached yet while the views are being built.
ControlView* FormWindow::viewFor(const ui::Control& control) const {
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second.get();
}

QWidget* FormWindow::widgetFor(const ui::Control& control) const {
    ControlView* view = viewFor(control);
    return view ? view->widget() : nullptr;
}

// Falls back to the window itself when the control has no container, or its container has no view.
QWidget* FormWindow::parentFor(const ui::Control& control) const {
    if (ui::Control* container = control.container())
        if (ControlView* view = viewFor(*container)) return view->childArea();
    return const_cast<FormWindow*>(this);
}

void FormWindow::buildViews() {
    for (ui::Control* c : form_->controls()) addView(*c);
    // Containers may come after what they hold: put every widget into its container now
    // that all exist, then the drawn controls beneath the others.
    for (auto& [control, view] : views_) placeView(*view);
    // Raising in the order of controls() leaves later controls on top of earlier ones, while those
    // drawn beneath stay below because they are never raised.
    for (ui::Control* c : form_->controls())
        if (ControlView* v = viewFor(*c); v && v->widget() && !v->drawnBeneath()) v->widget()->raise();
}

void FormWindow::addView(ui::Control& control) {
    auto view = makeView(*this, control);
    if (!view) return;
    ControlView& v = *view;
    // Stored before the first sync, so that a lookup through viewFor during it already finds the
    // view. The reference stays good, since moving the pointer does not move the view.
    views_[&control] = std::move(view);
    v.syncAll();
}

void FormWindow::placeView(ControlView& view) {
    if (!view.control() || !view.widget()) return;
    QWidget* parent = parentFor(*view.control());
    if (view.widget()->parentWidget() != parent) {
        // Qt hides a widget when its parent changes, and its position now counts from the new
        // parent, so its state is applied afresh.
        view.widget()->setParent(parent);
        view.syncAll();
    }
}

void FormWindow::applyFlags() {
    if (!form_) return;
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const ui::FormBorder border = form_->border();
    if (border == ui::FormBorder::None) flags = Qt::FramelessWindowHint;
    if (form_->controlBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A fixed dialog has neither minimize nor maximize button; a fixed single frame may
    // minimize; a sizable window has the ones the form asks for.
    const bool canMinimize = border == ui::FormBorder::Sizable || border == ui::FormBorder::FixedSingle;
    if (canMinimize && form_->minButton()) flags |= Qt::WindowMinimizeButtonHint;
    if (border == ui::FormBorder::Sizable && form_->maxButton()) flags |= Qt::WindowMaximizeButtonHint;
    const bool dialog = border == ui::FormBorder::FixedDialog || !form_->showInTaskbar();
    flags |= dialog ? Qt::Dialog : Qt::Window;
    // setWindowFlags hides a visible window, so it is called only for a real difference and the
    // window is shown again afterwards.
    if (windowFlags() != flags) {
        const bool shown = isVisible();
        setWindowFlags(flags);
        if (shown) show();
    }
}

// Turns the form's outer size in twips into a client size in pixels, then places the window. While
// applying_ is set, resizeEvent ignores the resizes caused here.
void FormWindow::applyGeometry() {
    if (!form_) return;
    applying_ = true;
    const int t = tpp();
    const QSize extra = frameExtra();
    // A form smaller than its own frame would give zero or less, so at least one pixel is kept.
    int w = std::max(1, toPixels(form_->width(), t) - extra.width());
    int h = std::max(1, toPixels(form_->height(), t) - extra.height());
    // A stored size that cuts a control at the window's edge (by a few pixels; a control
    // put far outside is meant to be out of sight) grows to hold it, with a small margin.
    constexpr int cutAtMost = 16, margin = 4;
    for (ui::Control* c : form_->controls()) {
        // A control inside a container is positioned relative to that container, so its edges
        // cannot be compared with the window's.
        if (c->container() || c->kind() == ui::ControlKind::Timer || c->kind() == ui::ControlKind::Line) continue;
        const int right = toPixels(c->left() + c->width(), t), bottom = toPixels(c->top() + c->height(), t);
        // With a client width of 312, a control ending at 320 is within the 16 pixels and widens
        // the window to 324; one ending at 340 leaves the 312 as it is.
        if (right > w && right <= w + cutAtMost) w = right + margin;
        if (bottom > h && bottom <= h + cutAtMost) h = bottom + margin;
    }
    // Kept so that resizeEvent can recognize a resize that only delivers the size asked for.
    requested_ = QSize(w, h);
    if (form_->border() != ui::FormBorder::Sizable) {
        setFixedSize(w, h);
    } else {
        // setFixedSize sets both limits, so a form that was fixed before must have them lifted or
        // resize would be held to the old size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(w, h);
    }
    move(keptOnScreen(QPoint(toPixels(form_->left(), t), toPixels(form_->top(), t)), QSize(w, h) + extra));
    applying_ = false;
}

// Works on the outer size, and picks the screen under the window's centre, or the primary one when
// the centre lies on none.
QPoint FormWindow::keptOnScreen(QPoint at, QSize outer) const {
    QScreen* screen = QGuiApplication::screenAt(at + QPoint(outer.width() / 2, outer.height() / 2));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return at;
    // Past the right or bottom edge the window moves back in; where it is larger than the
    // screen, its top-left corner (the title bar and the window's start) stays on it.
    const QRect area = screen->availableGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919, a window
    // 400 wide asked for at 1700 moves to 1520. The outer max lets the left edge win when the
    // window is wider than the screen.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    return at;
}

void FormWindow::applyPointer() {
    if (!form_) return;
    QWidget* modal = QApplication::activeModalWidget();
    // While another window is modal this one takes no input, so it does not show the hourglass
    // even if its form asks for it.
    const bool blocked = modal && modal != this;
    const ui::MousePointer pointer = form_->mousePointer();
    // Must come before the choice below, which reads the busy_ it sets.
    showBusy(pointer == ui::MousePointer::Hourglass && !blocked);
    if (busy_)
        setCursor(Qt::WaitCursor);
    else if (pointer == ui::MousePointer::Arrow)
        setCursor(Qt::ArrowCursor);
    else
        unsetCursor();
}

void FormWindow::showBusy(bool busy) {
    if (busy) {
        // Also over controls built since the hourglass went on.
        for (QWidget* w : findChildren<QWidget*>()) {
            // Widgets without a cursor of their own inherit the window's. Those already showing
            // the wait cursor are skipped, so that a repeated call does not record it as the
            // cursor to restore.
            if (!w->testAttribute(Qt::WA_SetCursor) || w->cursor().shape() == Qt::WaitCursor) continue;
            coveredCursors_.emplace_back(w, w->cursor());
            w->setCursor(Qt::WaitCursor);
        }
    } else {
        for (auto& [w, cursor] : coveredCursors_)
            if (w) w->setCursor(cursor);
        coveredCursors_.clear();
    }
    busy_ = busy;
}

void FormWindow::syncForm() {
    if (!form_) return;
    setWindowTitle(toQString(form_->caption()));
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(form_->backColor()));
    setPalette(p);
    setAutoFillBackground(true);
    setFont(toQFont(form_->font()));
    // Flags come before geometry, because changing them can recreate the native window and its
    // size and place must then be applied again.
    applyFlags();
    applyGeometry();
    applyPointer();
}

// Shows the window without waiting; blocking until it closes is the work of runModal. The modality
// is set first, since Qt does not apply a change of it to a window already visible.
void FormWindow::showAsForm(bool modal) {
    if (!form_) return;
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    applyGeometry();
    if (form_->windowState() == ui::WindowState::Minimized)
        showMinimized();
    else
        show();
    // Applied again once shown, because the window system may have chosen its own place or size.
    applyGeometry();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
    // The key focus of the window system follows the form's; a form shown with no control
    // focused gives it to the first one in tab order, as the window system does.
    if (form_->activeControl() == nullptr) moveFocus(false);
    // form_ is tested again because moving the focus can run the form's handlers.
    if (form_ && form_->activeControl())
        if (QWidget* w = widgetFor(*form_->activeControl())) giveFocus(w);
}

void FormWindow::giveFocus(QWidget* widget) {
    // The styles draw the focus frame of buttons, boxes and combos only in a window marked
    // as navigated by keyboard; the window system clears the mark when it hides the window.
    setAttribute(Qt::WA_KeyboardFocusChange);
    // A line edit selects its whole text when Tab brings the focus; the form keeps the box's
    // selection itself.
    const bool keepsSelection = qobject_cast<QLineEdit*>(widget) != nullptr;
    // focusReason_ holds Tab or Backtab while moveFocus is at work, so other widgets learn how the
    // focus reached them.
    widget->setFocus(keepsSelection ? Qt::OtherFocusReason : focusReason_);
}

// Blocks in a nested event loop until endModal; a second call while one is running returns at
// once.
void FormWindow::runModal() {
    if (!form_ || loop_) return;
    QEventLoop loop;
    loop_ = &loop;
    QPointer<FormWindow> self(this);
    loop.exec(QEventLoop::DialogExec);
    // The window may be deleted while the loop runs, and then its members must not be touched.
    if (self) loop_ = nullptr;
}

// Called on hiding, unloading and destruction, which can follow one another; clearing loop_ makes
// the later calls harmless. exec returns only after the handler now running has finished.
void FormWindow::endModal() {
    if (loop_) {
        loop_->quit();
        loop_ = nullptr;
    }
}

void FormWindow::moveFocus(bool backward) {
    if (!form_) return;
    std::vector<ui::Control*> order;
    for (ui::Control* c : form_->controls())
        if (c->canFocus() && c->tabStop() && c->acceptsUserInput()) order.push_back(c);
    if (order.empty()) return;
    // A stable sort keeps controls with equal tab indexes in the order the form lists them.
    std::stable_sort(order.begin(), order.end(),
                     [](ui::Control* a, ui::Control* b) { return a->tabIndex() < b->tabIndex(); });
    auto at = std::find(order.begin(), order.end(), form_->activeControl());
    ui::Control* next = nullptr;
    // With no active control, or one outside the tab order, the walk starts at an end. Otherwise
    // it wraps: in A, B, C, forward from C gives A and backward from A gives C.
    if (at == order.end())
        next = backward ? order.back() : order.front();
    else if (backward)
        next = at == order.begin() ? order.back() : *(at - 1);
    else
        next = (at + 1) == order.end() ? order.front() : *(at + 1);
    const Qt::FocusReason before = focusReason_;
    // Set only around userFocus, so that a giveFocus reached from it passes on the right reason.
    // The old value is put back unless the handlers destroyed the window.
    focusReason_ = backward ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    QPointer<FormWindow> self(this);
    next->userFocus();
    if (self) focusReason_ = before;
}

namespace {

// The character a key types, as KeyPress receives it; 0 for keys that type nothing.
int typedCharacter(const QKeyEvent& e) {
    // These keys are settled before the modifier test, so they give their character even with Ctrl
    // or Alt held.
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return ui::keys::Return;
        case Qt::Key_Escape: return ui::keys::Escape;
        case Qt::Key_Backspace: return ui::keys::Back;
        default: break;
    }
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    const QList<uint> cps = e.text().toUcs4();
    if (cps.isEmpty()) return 0;
    const uint c = cps.front();
    // Control characters and 127, the text of the Delete key, give no KeyPress; such keys reach
    // the form through userKeyDown alone.
    return c < 32 || c == 127 ? 0 : static_cast<int>(c);
}

}  // namespace

// Handles focus movement, clipboard keys and the combo list itself, and sends what remains to the
// form as KeyDown and then KeyPress. It returns true on every path, even where nothing was done.
bool FormWindow::keyEvent(QKeyEvent& e) {
    if (!form_) return true;
    QPointer<FormWindow> self(this);
    const int shift = shiftState(e.modifiers());
    if ((e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab) && !(e.modifiers() & Qt::ControlModifier)) {
        // Shift+Tab may arrive as Backtab or as Tab with Shift; both move backward. Ctrl+Tab is
        // not taken here.
        moveFocus(e.key() == Qt::Key_Backtab || (shift & ui::shift::Shift));
        return true;
    }
    ui::Control* active = form_->activeControl();
    if (auto* box = dynamic_cast<ui::TextBox*>(active)) {
        if (e.matches(QKeySequence::Paste)) {
            box->userPaste(toStdString(QApplication::clipboard()->text()));
            return true;
        }
        if (e.matches(QKeySequence::Copy) || e.matches(QKeySequence::Cut)) {
            // With nothing selected the clipboard keeps its content. Cut on a locked box still
            // copies but deletes nothing.
            if (box->selLength() > 0) QApplication::clipboard()->setText(toQString(box->selText()));
            if (e.matches(QKeySequence::Cut) && box->selLength() > 0 && !box->locked())
                box->userKeyDown(ui::keys::Delete);
            return true;
        }
        if (e.matches(QKeySequence::SelectAll)) {
            box->selectAll();
            return true;
        }
    }
    if (active && active->kind() == ui::ControlKind::ComboBox &&
        (e.key() == Qt::Key_F4 || (e.key() == Qt::Key_Down && (e.modifiers() & Qt::AltModifier)))) {
        if (ControlView* v = viewFor(*active)) openComboList(*v);
        return true;
    }
    if (const int code = keyCode(e.key())) form_->userKeyDown(code, shift);
    // The KeyDown handler may have unloaded the form or destroyed this window, in which case no
    // KeyPress may follow. self is tested first because form_ is itself a member of the window.
    if (!self || !form_ || !form_->isLoaded()) return true;
    if (const int ch = typedCharacter(e)) form_->userKeyPress(ch);
    return true;
}

// Committed text goes to the form one code point at a time, as KeyPress without KeyDown; text
// still being composed is not passed on. Each KeyPress can unload the form, which drops the rest.
bool FormWindow::inputMethodEvent(QInputMethodEvent& e) {
    if (!form_) return true;
    QPointer<FormWindow> self(this);
    for (uint c : e.commitString().toUcs4()) {
        if (!self || !form_ || !form_->isLoaded()) break;
        form_->userKeyPress(static_cast<int>(c));
    }
    return true;
}

void FormWindow::formChanged(ui::Form& form, ui::Property property) {
    if (&form != form_) return;
    using P = ui::Property;
    switch (property) {
        case P::Caption: setWindowTitle(toQString(form.caption())); break;
        case P::Left:
        case P::Top:
        case P::Width:
        case P::Height: applyGeometry(); break;
        case P::FormBorder:
        case P::ControlBox:
        case P::MinButton:
        case P::MaxButton:
        case P::ShowInTaskbar: applyFlags(); applyGeometry(); break;
        case P::MousePointer: applyPointer(); break;
        case P::BackColor:
        case P::Font: syncForm(); break;
        case P::WindowState:
            // Keeps changeEvent from reporting a state change made here as the user's own.
            applying_ = true;
            if (form.windowState() == ui::WindowState::Minimized && !isMinimized() && isVisible()) showMinimized();
            if (form.windowState() == ui::WindowState::Normal && isMinimized()) showNormal();
            applying_ = false;
            break;
        case P::Visible:
            // Only hiding is handled; becoming visible goes through showAsForm. A hidden form must
            // also end its modal loop, or the caller of runModal would stay blocked.
            if (!form.isVisible()) {
                hide();
                endModal();
            }
            break;
        case P::Loaded:
            if (!form.isLoaded()) {
                hide();
                endModal();
            }
            break;
        default: break;
    }
}

// Repeats for one control what buildViews does for all of them.
void FormWindow::controlAdded(ui::Form& form, ui::Control& control) {
    if (&form != form_) return;
    addView(control);
    if (ControlView* v = viewFor(control)) {
        placeView(*v);
        if (v->widget() && !v->drawnBeneath()) v->widget()->raise();
    }
    // Lets a running hourglass cover the new widget's own cursor too.
    if (busy_) applyPointer();
}

void FormWindow::controlRemoved(ui::Form& form, ui::Control& control) {
    if (&form != form_) return;
    auto it = views_.find(&control);
    if (it == views_.end()) return;
    // Hidden at once, since the deletion below comes later.
    if (QWidget* w = it->second->widget()) w->hide();
    // The widget goes with the view; Qt may still be delivering an event to it, so the
    // view is released once control returns to the event loop.
    ControlView* view = it->second.release();
    // The map is keyed by address, so the entry must go now: a later control could be created at
    // the same one.
    views_.erase(it);
    // With qApp as the context the deletion still runs if this window is gone by then.
    QMetaObject::invokeMethod(qApp, [view] { delete view; }, Qt::QueuedConnection);
}

void FormWindow::formDestroying(ui::Form& form) {
    if (&form != form_) return;
    hide();
    endModal();
    detach();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window never closes by itself: the form is asked, and if it unloads, formChanged hides
    // the window.
    event->ignore();
    if (form_ && form_->isLoaded()) form_->userClose();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (applying_ || !form_ || isMinimized() || !isVisible()) return;
    if (event->size() == requested_) {
        refusals_ = 0;
        return;
    }
    if (++refusals_ > 20) return;
    const int t = tpp();
    const QSize extra = frameExtra();
    // The reverse of applyGeometry: client pixels plus the frame, in twips.
    const int w = (width() + extra.width()) * t;
    const int h = (height() + extra.height()) * t;
    // A difference below one pixel is mere rounding. At 15 twips per pixel, a form 4810 wide may
    // come back as 4800 or 4815, and it should keep its 4810.
    if (std::abs(w - form_->width()) < t && std::abs(h - form_->height()) < t) return;
    form_->userResize(w, h);
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || applying_ || !form_) return;
    // wasMinimized_ lets each minimize and each restore be reported once, though window state
    // changes also arrive for other reasons.
    if (isMinimized() && !wasMinimized_) {
        wasMinimized_ = true;
        form_->userMinimize();
    } else if (!isMinimized() && wasMinimized_) {
        wasMinimized_ = false;
        if (form_) form_->userRestore();
        applyGeometry();
    }
}

// Sent only when the form has a handler, with the position in twips: 10.5 pixels become 157.5 at
// 15 per pixel.
void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (form_ && form_->onMouseMove)
        form_->userMouseMove(mouseButtons(event->buttons()), shiftState(event->modifiers()),
                             event->position().x() * tpp(), event->position().y() * tpp());
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (form_ && event->button() == Qt::LeftButton && form_->onClick) form_->userClick();
}

}  // namespace desktop
