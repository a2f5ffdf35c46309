/*
 * Keeps the text of a combo box in step with its chosen list item. In the DropDownList style the
 * text comes from ListControl; in the other styles it is held in editText_, which setText and
 * currentChanged update. Choices by mouse or key go through setListIndex.
 */
#include "ui/ComboBox.h"

#include <algorithm>

#include "ui/Form.h"

namespace ui {

ComboBox::ComboBox(Form* form, std::string name, int index)
    : ListControl(form, ControlKind::ComboBox, std::move(name), index) {
    setHeight(315);
}

void ComboBox::setStyle(ComboStyle style) {
    if (style_ == style) return;
    style_ = style;
    changed(Property::Style);
}

std::string ComboBox::text() const {
    if (style_ == ComboStyle::DropDownList) return ListControl::text();
    return editText_;
}

void ComboBox::setText(std::string text) {
    if (style_ == ComboStyle::DropDownList) {
        // This style can only show list items, so a text that matches none leaves the choice as it
        // was.
        int at = findItem(text);
        if (at >= 0) setListIndex(at);
        return;
    }
    if (editText_ == text) return;
    editText_ = std::move(text);
    changed(Property::Text);
    fire(onChange);
}

void ComboBox::currentChanged() {
    if (style_ == ComboStyle::DropDownList || listIndex() < 0) return;
    if (editText_ == list(listIndex())) return;
    editText_ = list(listIndex());
    // Reports the new text to the display without firing onChange, unlike setText.
    changed(Property::Text);
}

void ComboBox::userDropDown() {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    userFocus();
    if (acceptsUserInput()) fire(onDropDown);
}

void ComboBox::userSelect(int index) {
    if (!acceptsUserInput() || index < 0 || index >= listCount()) return;
    HandlerGuard guard(form());
    userFocus();
    // Handlers run by the focus change may have shortened the list, so the index is checked again.
    if (!acceptsUserInput() || index >= listCount()) return;
    setListIndex(index);
}

void ComboBox::defaultKeyDown(int keyCode, int) {
    int n = listCount();
    // With an empty list, End would ask for index -1 and Home for a missing item 0.
    if (n == 0) return;
    int current = listIndex();
    switch (keyCode) {
        case keys::Up:
            setListIndex(std::max(0, current - 1));
            return;
        case keys::Down:
            // With nothing chosen current is -1, so Down goes to item 0; on the last item it stays
            // there.
            setListIndex(std::min(n - 1, current + 1));
            return;
        case keys::Home:
            setListIndex(0);
            return;
        case keys::End:
            setListIndex(n - 1);
            return;
        default:
            return;
    }
}

}  // namespace ui
