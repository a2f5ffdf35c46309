// Command buttons, check boxes and option buttons.
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/OptionButton.h"

namespace ui {

CommandButton::CommandButton(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::CommandButton, std::move(name), index) {}

CommandButton::~CommandButton() = default;

// The form holds the one default button, so making another button the default takes the role from
// this one without a flag to clear.
bool CommandButton::isDefault() const { return form().defaultButton() == this; }

void CommandButton::setDefault(bool on) {
    if (on)
        form().setDefaultButton(this);
    else if (isDefault())
        form().setDefaultButton(nullptr);
}

bool CommandButton::isCancel() const { return form().cancelButton() == this; }

void CommandButton::setCancel(bool on) {
    if (on)
        form().setCancelButton(this);
    else if (isCancel())
        form().setCancelButton(nullptr);
}

void CommandButton::setGraphical(bool on) {
    if (graphical_ == on) return;
    graphical_ = on;
    changed(Property::Style);
}

void CommandButton::click() { fire(onClick); }

void CommandButton::userClick() {
    if (!acceptsUserInput()) return;
    // The guard counts as a running handler, which keeps the window object from being freed while
    // focus and click handlers run.
    HandlerGuard guard(form());
    userFocus();
    // Asked again because a handler run by the focus change may have disabled or hidden the
    // button.
    if (acceptsUserInput()) click();
}

void CommandButton::defaultKeyPress(int key) {
    if (key == keys::Space) click();
}

CheckBox::CheckBox(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::setValue(int value) {
    if (value < 0) value = 0;
    if (value > 2) value = 2;
    // Compares after clamping, so setting 5 on a box that holds 2 fires nothing. The value is
    // stored before Click runs, so the handler reads the new one.
    if (value_ == value) return;
    value_ = value;
    changed(Property::Value);
    fire(onClick);
}

void CheckBox::setAlignment(Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    changed(Property::Alignment);
}

void CheckBox::click() { setValue(value_ == 1 ? 0 : 1); }

void CheckBox::userClick() {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    userFocus();
    if (acceptsUserInput()) click();
}

void CheckBox::defaultKeyPress(int key) {
    if (key == keys::Space) click();
}

OptionButton::OptionButton(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::OptionButton, std::move(name), index) {}

// Collects the option buttons of the same container, this one included; the kind test is what
// makes the cast valid.
std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> result;
    for (Control* c : form().controls())
        if (c->kind() == ControlKind::OptionButton && c->container() == container())
            result.push_back(static_cast<OptionButton*>(c));
    return result;
}

// Clears the others before setting this one, so its Click handler finds a single button chosen.
// The cleared ones report a changed value but fire no Click. Setting false chooses no replacement,
// so a group can end up with none set.
void OptionButton::setValue(bool value) {
    if (value_ == value) return;
    if (value) {
        for (OptionButton* other : group()) {
            if (other != this && other->value_) {
                other->value_ = false;
                other->changed(Property::Value);
            }
        }
    }
    value_ = value;
    changed(Property::Value);
    if (value) fire(onClick);
}

void OptionButton::setAlignment(Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    changed(Property::Alignment);
}

// On a button already set, setValue returns at once, so Click doesn't fire again.
void OptionButton::click() { setValue(true); }

void OptionButton::userClick() {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    userFocus();
    if (acceptsUserInput()) click();
}

}  // namespace ui
