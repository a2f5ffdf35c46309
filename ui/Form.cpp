#include "ui/Form.h"

#include <algorithm>

#include "ui/App.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Control.h"
#include "ui/OptionButton.h"
#include "ui/Timer.h"

namespace ui {

Form::Form(std::string name) : name_(std::move(name)), caption_(name_) {}

Form::~Form() = default;

void Form::changed(Property property) {
    for (auto* o : std::vector<FormObserver*>(observers_)) o->formChanged(*this, property);
}

void Form::fire(const std::function<void()>& handler) {
    if (!handler) return;
    HandlerGuard guard(*this);
    auto copy = handler;
    copy();
}

void Form::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed(Property::Caption);
}

void Form::setLeft(int twips) {
    if (left_ == twips) return;
    left_ = twips;
    changed(Property::Left);
}

void Form::setTop(int twips) {
    if (top_ == twips) return;
    top_ = twips;
    changed(Property::Top);
}

void Form::setWidth(int twips) {
    if (width_ == twips) return;
    width_ = twips;
    changed(Property::Width);
    if (loaded_) fire(onResize);
}

void Form::setHeight(int twips) {
    if (height_ == twips) return;
    height_ = twips;
    changed(Property::Height);
    if (loaded_) fire(onResize);
}

void Form::move(int left, int top) {
    setLeft(left);
    setTop(top);
}

// Stores both sizes before any size notice, so Resize runs once and its handler reads the final
// width and height; setWidth followed by setHeight could run it twice. A move that keeps the size
// runs no Resize.
void Form::move(int left, int top, int width, int height) {
    setLeft(left);
    setTop(top);
    if (width_ == width && height_ == height) return;
    bool w = width_ != width, h = height_ != height;
    width_ = width;
    height_ = height;
    if (w) changed(Property::Width);
    if (h) changed(Property::Height);
    if (loaded_) fire(onResize);
}

void Form::centre() {
    Screen s = app().host().screen();
    move((s.width - width_) / 2, (s.height - height_) / 2);
}

void Form::setBorder(FormBorder border) {
    if (border_ == border) return;
    border_ = border;
    // A dialog border also clears these three, announced only by the FormBorder notice, so
    // observers must read them again then. Choosing another border later does not bring them back.
    if (border == FormBorder::FixedDialog) {
        minButton_ = false;
        maxButton_ = false;
        showInTaskbar_ = false;
    }
    changed(Property::FormBorder);
}

#define UI_FORM_SET(member, value, property) \
    do {                                     \
        if ((member) == (value)) return;     \
        (member) = (value);                  \
        changed(property);                   \
    } while (false)

void Form::setControlBox(bool on) { UI_FORM_SET(controlBox_, on, Property::ControlBox); }
void Form::setMinButton(bool on) { UI_FORM_SET(minButton_, on, Property::MinButton); }
void Form::setMaxButton(bool on) { UI_FORM_SET(maxButton_, on, Property::MaxButton); }
void Form::setShowInTaskbar(bool on) { UI_FORM_SET(showInTaskbar_, on, Property::ShowInTaskbar); }
void Form::setBackColor(Color color) { UI_FORM_SET(backColor_, color, Property::BackColor); }
void Form::setFont(const Font& font) { UI_FORM_SET(font_, font, Property::Font); }
void Form::setKeyPreview(bool on) { UI_FORM_SET(keyPreview_, on, Property::KeyPreview); }
void Form::setMousePointer(MousePointer pointer) {
    UI_FORM_SET(mousePointer_, pointer, Property::MousePointer);
}

void Form::setWindowState(WindowState state) {
    if (windowState_ == state) return;
    windowState_ = state;
    changed(Property::WindowState);
    if (loaded_) fire(onResize);
}

void Form::load() {
    if (loaded_) return;
    HandlerGuard guard(*this);
    // Set before the notices and the Load handler, so that controls already accept input there and
    // a nested load returns at once.
    loaded_ = true;
    unloadedDuringLoad_ = false;
    changed(Property::Loaded);
    app().host().formLoaded(*this);
    timersChanged();
    fire(onLoad);
    // The Load handler unloaded the form. The flag makes show and showModal do nothing until load
    // is called directly.
    if (!loaded_) unloadedDuringLoad_ = true;
}

void Form::show() {
    HandlerGuard guard(*this);
    if (!loaded_) {
        if (unloadedDuringLoad_) return;
        load();
        if (!loaded_) return;
    }
    if (visible_) return;
    visible_ = true;
    changed(Property::Visible);
    focusFirst();
    app().host().formShown(*this);
}

void Host::showWhileWorking(Form& form) { form.show(); }

// Keeps a focus that the Load handler has already set. Otherwise the lowest tab index wins, and
// ties go to the control created first: with 3, 1, 1 it is the second.
void Form::focusFirst() {
    if (activeControl_ || !loaded_) return;
    Control* first = nullptr;
    for (Control* c : controls_)
        if (c->canFocus() && c->tabStop() && c->acceptsUserInput() &&
            (!first || c->tabIndex() < first->tabIndex()))
            first = c;
    if (first) setActiveControl(first);
}

// The guard lasts until the host's showModal returns, so controls removed while the form is modal
// are not destroyed before then. EndModal clears the modal state even if the host throws.
void Form::showModal() {
    HandlerGuard guard(*this);
    if (!loaded_) {
        if (unloadedDuringLoad_) return;
        load();
        if (!loaded_) return;
    }
    if (modal_) return;
    visible_ = true;
    modal_ = true;
    changed(Property::Visible);
    changed(Property::Modal);
    focusFirst();
    struct EndModal {
        Form& form;
        ~EndModal() {
            form.modal_ = false;
            form.changed(Property::Modal);
        }
    } endModal{*this};
    app().host().showModal(*this);
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    changed(Property::Visible);
    app().host().formHidden(*this);
}

// loaded_ stays true through the Unload handler and hide, so the handler still works with a loaded
// form; unloading_ stops a nested unload. The focus is then dropped without LostFocus, and the
// timers are reported last, after loaded_ has become false.
void Form::unload() {
    if (!loaded_ || unloading_) return;
    HandlerGuard guard(*this);
    unloading_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{unloading_};
    fire(onUnload);
    hide();
    loaded_ = false;
    activeControl_ = nullptr;
    changed(Property::Loaded);
    app().host().formUnloaded(*this);
    timersChanged();
}

Control* Form::findControl(std::string_view displayName) const {
    for (Control* c : controls_)
        if (c->displayName() == displayName) return c;
    return nullptr;
}

std::vector<Timer*> Form::timers() const {
    std::vector<Timer*> result;
    for (Control* c : controls_)
        if (c->kind() == ControlKind::Timer) result.push_back(static_cast<Timer*>(c));
    return result;
}

void Form::timersChanged() {
    for (Timer* t : timers()) app().host().timerChanged(*t);
}

void Form::userKeyPress(int key) {
    if (!loaded_) return;
    HandlerGuard guard(*this);
    if (key == keys::Tab) {
        userTab();
        return;
    }
    Control* target =
        activeControl_ && activeControl_->acceptsUserInput() ? activeControl_ : nullptr;
    if (key == keys::Return) {
        if (target && target->kind() == ControlKind::CommandButton) {
            static_cast<CommandButton*>(target)->click();
            return;
        }
        if (defaultButton_ && defaultButton_->acceptsUserInput()) {
            defaultButton_->click();
            return;
        }
    }
    if (key == keys::Escape && cancelButton_ && cancelButton_->acceptsUserInput()) {
        cancelButton_->click();
        return;
    }
    if (!target) {
        if (onKeyPress) {
            auto handler = onKeyPress;
            handler(key);
        }
        return;
    }
    if (!keyPressHandlers(*target, key)) return;
    if (activeControl_ != target || !target->acceptsUserInput()) return;
    target->defaultKeyPress(key);
}

bool Form::keyPressHandlers(Control& target, int& key) {
    HandlerGuard guard(*this);
    struct Ends {
        Control& control;
        ~Ends() { control.keyPressEnds(); }
    };
    target.keyPressStarts(key);
    Ends ends{target};
    if (keyPreview_ && onKeyPress) {
        auto handler = onKeyPress;
        handler(key);
        if (key == 0 || !loaded_) return false;
    }
    target.fireWith(target.onKeyPress, key);
    return key != 0 && loaded_;
}

void Form::userKeyDown(int keyCode, int shift) {
    if (!loaded_) return;
    HandlerGuard guard(*this);
    Control* target =
        activeControl_ && activeControl_->acceptsUserInput() ? activeControl_ : nullptr;
    if ((keyPreview_ || !target) && onKeyDown) {
        auto handler = onKeyDown;
        handler(keyCode, shift);
        if (keyCode == 0 || !loaded_) return;
    }
    if (!target) return;
    target->fireWith(target->onKeyDown, keyCode, shift);
    if (keyCode == 0 || !loaded_ || activeControl_ != target || !target->acceptsUserInput()) return;
    target->defaultKeyDown(keyCode, shift);
}

void Form::userTab(bool backwards) {
    if (!loaded_) return;
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->canFocus() && c->tabStop() && c->acceptsUserInput()) order.push_back(c);
    if (order.empty()) return;
    // A stable sort keeps creation order among equal tab indexes.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    auto at = std::find(order.begin(), order.end(), activeControl_);
    std::size_t n = order.size();
    std::size_t next;
    if (at == order.end())
        next = backwards ? n - 1 : 0;
    else {
        std::size_t i = static_cast<std::size_t>(at - order.begin());
        // Adding n first keeps the unsigned value from passing below zero: with three controls,
        // going back from 0 gives (0 + 3 - 1) % 3 = 2.
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    }
    setActiveControl(order[next]);
}

bool Form::userAccessKey(char key) {
    if (!loaded_) return false;
    if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
    for (Control* c : controls_) {
        if (!c->acceptsUserInput()) continue;
        switch (c->kind()) {
            case ControlKind::CommandButton:
                if (static_cast<CommandButton*>(c)->accessKey() != key) continue;
                // The click may add or remove controls and so change controls_; returning at once
                // keeps the loop from going on over a changed list.
                static_cast<CommandButton*>(c)->userClick();
                return true;
            case ControlKind::CheckBox:
                if (static_cast<CheckBox*>(c)->accessKey() != key) continue;
                static_cast<CheckBox*>(c)->userClick();
                return true;
            case ControlKind::OptionButton:
                if (static_cast<OptionButton*>(c)->accessKey() != key) continue;
                static_cast<OptionButton*>(c)->userClick();
                return true;
            default:
                continue;
        }
    }
    return false;
}

void Form::userClose() {
    if (!loaded_) return;
    unload();
}

void Form::userResize(int width, int height) {
    if (!loaded_) return;
    move(left_, top_, width, height);
}

void Form::userMinimize() {
    if (loaded_) setWindowState(WindowState::Minimized);
}

void Form::userRestore() {
    if (loaded_) setWindowState(WindowState::Normal);
}

void Form::userMouseMove(int button, int shift, double x, double y) {
    if (!loaded_ || !onMouseMove) return;
    HandlerGuard guard(*this);
    auto handler = onMouseMove;
    handler(button, shift, x, y);
}

void Form::userClick() {
    if (loaded_) fire(onClick);
}

void Form::addObserver(FormObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Form::removeObserver(FormObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Form::registerControl(Control* control) { controls_.push_back(control); }

// Drops the list entry and the focus, Default and Cancel pointers, with no LostFocus or notice.
// For an unloaded array element it runs again from the destructor and then finds nothing.
void Form::unregisterControl(Control* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    if (activeControl_ == control) activeControl_ = nullptr;
    if (static_cast<Control*>(defaultButton_) == control) defaultButton_ = nullptr;
    if (static_cast<Control*>(cancelButton_) == control) cancelButton_ = nullptr;
}

// Takes ownership. The running handler may belong to this very control, so the object then waits
// for the outermost HandlerGuard; with no handler running it is destroyed here.
void Form::retireControl(std::unique_ptr<Control> control) {
    if (busy_ > 0)
        retiredControls_.push_back(std::move(control));
    else
        control.reset();
}

// The new control is stored before LostFocus runs, so that handler can move the focus again. If
// the focus goes from A to B and A's handler sends it to C, the nested call gives C its GotFocus;
// here activeControl_ is no longer B, so B gets none.
void Form::setActiveControl(Control* control) {
    if (control == activeControl_) return;
    HandlerGuard guard(*this);
    Control* old = activeControl_;
    activeControl_ = control;
    if (old) {
        old->changed(Property::Focus);
        old->fire(old->onLostFocus);
    }
    if (control && activeControl_ == control && !control->acceptsUserInput()) {
        // The LostFocus handler disabled or hid the control that was to take the focus.
        activeControl_ = nullptr;
        return;
    }
    if (control && activeControl_ == control) {
        control->changed(Property::Focus);
        control->fire(control->onGotFocus);
    }
}

// The new button is stored before either notice, so observers of both buttons find the form in its
// final state.
void Form::setDefaultButton(CommandButton* button) {
    if (defaultButton_ == button) return;
    CommandButton* old = defaultButton_;
    defaultButton_ = button;
    if (old) static_cast<Control*>(old)->changed(Property::Default);
    if (button) static_cast<Control*>(button)->changed(Property::Default);
}

void Form::setCancelButton(CommandButton* button) {
    if (cancelButton_ == button) return;
    CommandButton* old = cancelButton_;
    cancelButton_ = button;
    if (old) static_cast<Control*>(old)->changed(Property::Cancel);
    if (button) static_cast<Control*>(button)->changed(Property::Cancel);
}

// ControlArray::load calls this last, when the element has its container and is hidden. Elements
// made by the array's constructor are not announced.
void Form::controlLoaded(Control& control) {
    for (auto* o : std::vector<FormObserver*>(observers_)) o->controlAdded(*this, control);
}

// Unregisters first, so observers no longer find the control in the form's list, yet they still
// get a live object: the array retires it after this call.
void Form::notifyControlRemoved(Control& control) {
    unregisterControl(&control);
    for (auto* o : std::vector<FormObserver*>(observers_)) o->controlRemoved(*this, control);
}

// When ~Form runs, controls that are members of a derived form are already destroyed, so this
// notice has to come earlier, while the form is whole.
void Form::aboutToDestroy() {
    for (auto* o : std::vector<FormObserver*>(observers_)) o->formDestroying(*this);
    app().host().formDestroying(*this);
}

}  // namespace ui
