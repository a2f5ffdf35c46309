/*
 * Holds the behaviour that controls share: joining the form, nesting in containers, property
 * setters, focus, user input and handler calls. A setter compares, stores and calls changed, which
 * runs the control's own hook before its observers. User input must pass acceptsUserInput; keys
 * then go through the form, which picks the receiver, while mouse events go straight to the
 * control's handlers. Handlers run under a HandlerGuard, whose count in the form decides when
 * removed controls are destroyed.
 */
#include "ui/Control.h"

#include <algorithm>
#include <stdexcept>

#include "ui/App.h"
#include "ui/Form.h"

namespace ui {

const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::CommandButton:
            return "CommandButton";
        case ControlKind::Label:
            return "Label";
        case ControlKind::TextBox:
            return "TextBox";
        case ControlKind::CheckBox:
            return "CheckBox";
        case ControlKind::OptionButton:
            return "OptionButton";
        case ControlKind::ListBox:
            return "ListBox";
        case ControlKind::ComboBox:
            return "ComboBox";
        case ControlKind::Frame:
            return "Frame";
        case ControlKind::Panel3D:
            return "Panel3D";
        case ControlKind::Frame3D:
            return "Frame3D";
        case ControlKind::PictureBox:
            return "PictureBox";
        case ControlKind::Image:
            return "Image";
        case ControlKind::Line:
            return "Line";
        case ControlKind::Shape:
            return "Shape";
        case ControlKind::Timer:
            return "Timer";
        case ControlKind::Chart:
            return "Chart";
    }
    return "Control";
}

// A system colour is chosen by its low byte: one ending in 0x0D gives 0x00800000, with blue in
// bits 16 to 23. A low byte that is not listed gives the button face grey.
Color resolveColor(Color c) {
    if (!isSystemColor(c)) return c & 0x00FFFFFFu;
    switch (c & 0xFF) {
        case 0x05:
            return 0x00FFFFFF;  // window background
        case 0x08:
            return 0x00000000;  // window text
        case 0x0D:
            return 0x00800000;  // highlight (dark blue)
        case 0x0E:
            return 0x00FFFFFF;  // highlight text
        case 0x0F:
            return 0x00C0C0C0;  // button face
        case 0x10:
            return 0x00808080;  // button shadow
        case 0x12:
            return 0x00000000;  // button text
        default:
            return 0x00C0C0C0;
    }
}

HandlerGuard::HandlerGuard(Form& form) : form_(form) {
    ++form_.busy_;
    app().enterHandler();
}

HandlerGuard::~HandlerGuard() {
    // Guards nest, so only the outermost one frees the retired controls; an inner one could
    // destroy a control whose handler is still running.
    if (--form_.busy_ == 0) form_.retiredControls_.clear();
    app().leaveHandler();
}

Control::Control(Form* form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    if (!form_) throw std::invalid_argument("a control needs its form");
    form_->registerControl(this);
    // The control is already in the list, so the third one gets 2. Removal does not renumber the
    // rest, so tab indexes can repeat.
    tabIndex_ = static_cast<int>(form_->controls().size()) - 1;
    switch (kind_) {
        case ControlKind::TextBox:
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
            backColor_ = colors::WindowBackground;
            foreColor_ = colors::WindowText;
            break;
        default:
            break;
    }
}

Control::~Control() {
    // The derived part is already destroyed here, so observers can use only the Control part. The
    // copy lets an observer remove itself during the loop.
    for (auto* o : std::vector<ControlObserver*>(observers_)) o->controlDestroyed(*this);
    form_->unregisterControl(this);
}

std::string Control::displayName() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

bool Control::isContainer() const {
    return kind_ == ControlKind::Frame || kind_ == ControlKind::Panel3D ||
           kind_ == ControlKind::Frame3D || kind_ == ControlKind::PictureBox;
}

void Control::setContainer(Control& container) {
    if (!container.isContainer())
        throw std::invalid_argument(container.displayName() + " cannot contain controls");
    if (&container.form() != form_)
        throw std::invalid_argument(container.displayName() + " belongs to another form");
    // Walks outward from the new container. If A is inside B, putting B into A meets B on the way
    // and throws; otherwise the chain would become a ring and isShown could loop forever.
    for (Control* c = &container; c; c = c->container_)
        if (c == this) throw std::invalid_argument(displayName() + " cannot contain itself");
    if (container_ == &container) return;
    container_ = &container;
    changed(Property::Container);
}

void Control::setContainer(std::nullptr_t) {
    if (!container_) return;
    container_ = nullptr;
    changed(Property::Container);
}

// The return leaves the setter itself, so an equal value notifies nobody. The value is evaluated
// twice and must have no side effects.
#define UI_SET(member, value, property)  \
    do {                                 \
        if ((member) == (value)) return; \
        (member) = (value);              \
        changed(property);               \
    } while (false)

void Control::setLeft(int twips) { UI_SET(left_, twips, Property::Left); }
void Control::setTop(int twips) { UI_SET(top_, twips, Property::Top); }
void Control::setWidth(int twips) { UI_SET(width_, std::max(0, twips), Property::Width); }
void Control::setHeight(int twips) { UI_SET(height_, std::max(0, twips), Property::Height); }
void Control::move(int left, int top) {
    setLeft(left);
    setTop(top);
}
void Control::move(int left, int top, int width, int height) {
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed(Property::Visible);
    // Hiding the focused control clears the form's active control, which runs LostFocus. Otherwise
    // the form is handed the active control it already has and returns at once.
    if (!visible)
        form_->setActiveControl(form_->activeControl() == this ? nullptr : form_->activeControl());
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed(Property::Enabled);
}

bool Control::isShown() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::isEnabledInTree() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

bool Control::acceptsUserInput() const {
    return form_->isLoaded() && isShown() && isEnabledInTree();
}

void Control::setForeColor(Color color) { UI_SET(foreColor_, color, Property::ForeColor); }
void Control::setBackColor(Color color) { UI_SET(backColor_, color, Property::BackColor); }
void Control::setFont(const Font& font) { UI_SET(font_, font, Property::Font); }
// Like the other single-field font setters, this changes a copy and hands it to setFont, so an
// equal value stays silent and a new one gives one Font notice.
void Control::setFontName(const std::string& name) {
    Font f = font_;
    f.name = name;
    setFont(f);
}
void Control::setFontSize(double points) {
    Font f = font_;
    f.size = points;
    setFont(f);
}
void Control::setFontBold(bool bold) {
    Font f = font_;
    f.bold = bold;
    setFont(f);
}
void Control::setFontItalic(bool italic) {
    Font f = font_;
    f.italic = italic;
    setFont(f);
}
void Control::setTabIndex(int tabIndex) { UI_SET(tabIndex_, tabIndex, Property::TabIndex); }
void Control::setTabStop(bool tabStop) { UI_SET(tabStop_, tabStop, Property::TabStop); }
void Control::setTag(std::string tag) {
    if (tag_ == tag) return;
    tag_ = std::move(tag);
    changed(Property::Tag);
}

bool Control::hasFocus() const { return form_->activeControl() == this; }

void Control::setFocus() {
    if (!canFocus() || !form_->isLoaded() || !isShown() || !isEnabledInTree()) return;
    form_->setActiveControl(this);
}

// Null and repeated observers are ignored, so each is told once per change. The pointer is not
// owned; an observer must remove itself before it is destroyed.
void Control::addObserver(ControlObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Control::removeObserver(ControlObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Control::userFocus() {
    if (!acceptsUserInput()) return;
    if (canFocus()) form_->setActiveControl(this);
}

// Taking the focus may run handlers that unload this control or send the focus elsewhere. The
// guard keeps an unloaded array element alive meanwhile, and the key is dropped if the focus did
// not end up here. A control that cannot hold the focus leaves the key to the form's active
// control.
void Control::userKeyPress(int key) {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(*form_);
    userFocus();
    if (canFocus() && !hasFocus()) return;
    form_->userKeyPress(key);
}

void Control::userKeyDown(int keyCode, int shift) {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(*form_);
    userFocus();
    if (canFocus() && !hasFocus()) return;
    form_->userKeyDown(keyCode, shift);
}

void Control::userMouseMove(int button, int shift, double x, double y) {
    if (!acceptsUserInput()) return;
    fireWith(onMouseMove, button, shift, x, y);
}

void Control::userMouseDown(int button, int shift, double x, double y) {
    if (!acceptsUserInput()) return;
    fireWith(onMouseDown, button, shift, x, y);
}

void Control::userMouseUp(int button, int shift, double x, double y) {
    if (!acceptsUserInput()) return;
    fireWith(onMouseUp, button, shift, x, y);
}

// The hook comes first, so observers see the state after the control's own reaction. They may add
// or remove observers meanwhile, but one removed midway is still called in this round.
void Control::changed(Property property) {
    onPropertyChanged(property);
    if (observers_.empty()) return;
    for (auto* o : std::vector<ControlObserver*>(observers_)) o->propertyChanged(*this, property);
}

void Control::fire(const std::function<void()>& handler) {
    if (!handler) return;
    HandlerGuard guard(*form_);
    // A handler may assign a new function to its own event; the copy keeps the running one from
    // being destroyed.
    auto copy = handler;
    copy();
}

void CaptionedControl::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed(Property::Caption);
}

// Finds the first single '&' with a character after it. In "Save && &Exit" the pair is skipped and
// the result is 'e'; an '&' at the very end marks nothing.
char CaptionedControl::accessKey() const {
    for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
        if (caption_[i] != '&') continue;
        if (caption_[i + 1] == '&') {
            ++i;
            continue;
        }
        char c = caption_[i + 1];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return c;
    }
    return 0;
}

// Reads pairs as accessKey does: "Save && &Exit" becomes "Save & Exit", and a lone '&' at the end
// is dropped.
std::string CaptionedControl::plainCaption() const {
    std::string out;
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == '&') {
            if (i + 1 < caption_.size() && caption_[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption_[i];
    }
    return out;
}

}  // namespace ui
