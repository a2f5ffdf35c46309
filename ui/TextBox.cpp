/*
 * Keeps a text with its caret and selection, and turns user input into edits of it. Positions are
 * code points and become byte offsets only where the string is cut; selStart_ + selLength_ must
 * never pass length(). Typed characters go to the form as key presses, with keyPressStarts and
 * keyPressEnds around the handlers and defaultKeyPress making the edit, while a paste calls the
 * handlers and inserts by itself. Both ways of inserting end in replaceSelection.
 */
#include "ui/TextBox.h"

#include <algorithm>

#include "ui/Form.h"
#include "ui/Utf8.h"

namespace ui {

TextBox::TextBox(Form* form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

int TextBox::length() const { return utf8::length(text_); }

void TextBox::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    // Caret and selection are settled before the first notification, so an observer never sees a
    // position beyond the new text.
    selStart_ = length();
    selLength_ = 0;
    changed(Property::Text);
    changed(Property::Selection);
    fire(onChange);
}

// The return leaves the calling setter, so anything placed after the macro is skipped when the
// value is unchanged. The value expression is evaluated twice and must have no side effects.
#define UI_SET(member, value, property)  \
    do {                                 \
        if ((member) == (value)) return; \
        (member) = (value);              \
        changed(property);               \
    } while (false)

void TextBox::setMaxLength(int characters) {
    // A negative limit becomes 0, which means no limit. Text already held is not shortened.
    UI_SET(maxLength_, std::max(0, characters), Property::MaxLength);
}
void TextBox::setLocked(bool on) { UI_SET(locked_, on, Property::Locked); }
void TextBox::setAlignment(Alignment a) { UI_SET(alignment_, a, Property::Alignment); }
void TextBox::setMultiLine(bool on) { UI_SET(multiLine_, on, Property::MultiLine); }
void TextBox::setScrollBars(ScrollBars b) { UI_SET(scrollBars_, b, Property::ScrollBars); }
void TextBox::setBorderStyle(BorderStyle s) { UI_SET(borderStyle_, s, Property::BorderStyle); }

// Moves the start and keeps the selection's length as far as the text allows: with 10 characters
// and 5 selected, moving to 8 leaves 2 selected.
void TextBox::setSelStart(int position) {
    int p = std::clamp(position, 0, length());
    int l = std::min(selLength_, length() - p);
    if (p == selStart_ && l == selLength_) return;
    selStart_ = p;
    selLength_ = l;
    changed(Property::Selection);
}

void TextBox::setSelLength(int len) {
    int l = std::clamp(len, 0, length() - selStart_);
    UI_SET(selLength_, l, Property::Selection);
}

std::string TextBox::selText() const {
    std::size_t from = utf8::offset(text_, selStart_);
    std::size_t to = utf8::offset(text_, selStart_ + selLength_);
    return text_.substr(from, to - from);
}

void TextBox::setSelText(std::string_view text) { replaceSelection(text); }

void TextBox::selectAll() {
    // The start goes first because setSelLength clamps to what follows it: from position 4 of 10
    // only 6 characters could be selected.
    setSelStart(0);
    setSelLength(length());
}

// The new string and the caret are worked out before text_ is overwritten, so the argument may be
// a view into text_ itself. Selection is reported even when the text comes out the same; Change is
// not.
void TextBox::replaceSelection(std::string_view with, bool fireChange) {
    std::size_t from = utf8::offset(text_, selStart_);
    std::size_t to = utf8::offset(text_, selStart_ + selLength_);
    std::string next = text_.substr(0, from);
    next += with;
    next += text_.substr(to);
    int caret = selStart_ + utf8::length(with);
    bool textChanged = next != text_;
    text_ = std::move(next);
    selStart_ = caret;
    selLength_ = 0;
    if (textChanged) changed(Property::Text);
    changed(Property::Selection);
    if (textChanged && fireChange) fire(onChange);
}

void TextBox::onPropertyChanged(Property property) {
    // A text change raises both counters and a caret move only edits_, which lets keyPressEnds
    // tell the two apart.
    if (property == Property::Text) ++textEdits_;
    if (property == Property::Text || property == Property::Selection) ++edits_;
}

bool TextBox::keyReplacesSelection(int key) const {
    // Backspace is not among these keys, so its handlers still see the selected text in place.
    return !locked_ && (key >= 32 || (key == keys::Return && multiLine_));
}

// The selection a character replaces leaves the text while the handlers look at it; it comes
// back afterwards unless a handler changed the box itself, and the key then replaces it
// as usual (or is refused, the text unchanged). No observer sees the passing state.
void TextBox::keyPressStarts(int key) {
    beforeKey_.reset();
    if (selLength_ == 0 || !keyReplacesSelection(key)) return;
    // With "34" selected in "12345" the handlers see "125" and the caret at 2. The removal below
    // bypasses changed(), so the counters saved here move only if a handler edits the box.
    beforeKey_ = BeforeKey{text_, selStart_, selLength_, edits_, textEdits_};
    std::size_t from = utf8::offset(text_, selStart_);
    std::size_t to = utf8::offset(text_, selStart_ + selLength_);
    text_.erase(from, to - from);
    selLength_ = 0;
}

void TextBox::keyPressEnds() {
    if (!beforeKey_) return;
    BeforeKey before = std::move(*beforeKey_);
    // Emptied before onChange can run, so a key press started from that handler finds no stale
    // state.
    beforeKey_.reset();
    // No edit was made: text and selection return silently, and defaultKeyPress can then replace
    // the selection in the normal way.
    if (edits_ == before.edits) {
        text_ = std::move(before.text);
        selStart_ = before.selStart;
        selLength_ = before.selLength;
        return;
    }
    // A handler moved the caret or set the text itself: what it left stands, and a text that
    // lost its selection so is a change like any other.
    if (textEdits_ == before.textEdits && text_ != before.text) {
        changed(Property::Text);
        fire(onChange);
    }
}

void TextBox::defaultKeyPress(int key) {
    if (locked_) return;
    if (key == keys::Back) {
        if (selLength_ == 0) {
            if (selStart_ == 0) return;
            // With nothing selected, the character before the caret is selected first, so both
            // cases share one replacement.
            --selStart_;
            selLength_ = 1;
        }
        replaceSelection("");
        return;
    }
    if (key == keys::Return) {
        if (!multiLine_) return;
        // A line break counts as two characters, and the selection it replaces is taken off first:
        // with a limit of 5, a full box with 2 selected gives 5 - 2 + 2 = 5 and accepts it.
        if (maxLength_ > 0 && length() - selLength_ + 2 > maxLength_) return;
        replaceSelection("\r\n");
        return;
    }
    if (key < 32) return;
    if (maxLength_ > 0 && length() - selLength_ + 1 > maxLength_) return;
    replaceSelection(utf8::encode(key));
}

void TextBox::defaultKeyDown(int keyCode, int) {
    switch (keyCode) {
        case keys::Delete:
            if (locked_) return;
            if (selLength_ == 0) {
                if (selStart_ >= length()) return;
                selLength_ = 1;
            }
            replaceSelection("");
            return;
        case keys::Left:
            selLength_ = 0;
            setSelStart(selStart_ - 1);
            // setSelStart stays silent when the caret is already at 0, and it cannot see that
            // selLength_ was just cleared, so the change is reported here. Home and End need this
            // too.
            changed(Property::Selection);
            return;
        case keys::Right:
            // With a selection the caret goes to its end (start 2, length 3 gives 5); without one
            // it moves a single character.
            selStart_ = std::min(length(), selStart_ + selLength_ + (selLength_ ? 0 : 1));
            selLength_ = 0;
            changed(Property::Selection);
            return;
        case keys::Home:
            selLength_ = 0;
            setSelStart(0);
            changed(Property::Selection);
            return;
        case keys::End:
            selLength_ = 0;
            setSelStart(length());
            changed(Property::Selection);
            return;
        default:
            return;
    }
}

void TextBox::userType(std::string_view text) {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    userFocus();
    if (!hasFocus()) return;
    std::vector<int> codes = utf8::decode(text);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        int key = codes[i];
        // "\r\n" is one press of Enter, so the second half is skipped; a lone "\r" or "\n" counts
        // as one too.
        if (key == '\r' && i + 1 < codes.size() && codes[i + 1] == '\n') ++i;
        if (key == '\n' || key == '\r') key = keys::Return;
        // Asked before each key, since a handler of the previous one may have unloaded the form.
        if (!form().isLoaded()) return;
        form().userKeyPress(key);
    }
}

void TextBox::userPaste(std::string_view text) {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    userFocus();
    if (!hasFocus()) return;
    // Compared at the end, so that the paste fires its single Change only when the text really
    // differs.
    const std::string before = text_;
    std::vector<int> codes = utf8::decode(text);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!form().isLoaded() || !hasFocus() || !acceptsUserInput()) break;
        int key = codes[i];
        if (key == '\r' || key == '\n') {
            // Line breaks pass unfiltered into a multi-line box and are dropped elsewhere.
            if (key == '\r' && i + 1 < codes.size() && codes[i + 1] == '\n') ++i;
            if (!multiLine_ || locked_) continue;
            if (maxLength_ > 0 && length() - selLength_ + 2 > maxLength_) continue;
            replaceSelection("\r\n", false);
            continue;
        }
        if (!form().keyPressHandlers(*this, key) || key < 32) continue;
        // The handlers have just run and may have moved the focus or disabled or locked the box,
        // so all of it is asked again.
        if (!hasFocus() || !acceptsUserInput() || locked_) continue;
        // A full box skips the character but goes on: pasting "1234" into "abc" with a limit of 5
        // gives "abc12", and the handlers still see "3" and "4".
        if (maxLength_ > 0 && length() - selLength_ + 1 > maxLength_) continue;
        replaceSelection(utf8::encode(key), false);
    }
    if (text_ != before && form().isLoaded()) fire(onChange);
}

void TextBox::userFill(std::string_view text) {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    userFocus();
    if (!hasFocus()) return;
    selectAll();
    // Typing an empty text would press no key at all, so the selected text is removed with Delete.
    if (text.empty())
        form().userKeyDown(keys::Delete);
    else
        userType(text);
}

void TextBox::userClick() {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    userFocus();
    // Asked again because handlers run by the focus change may have disabled the box.
    if (acceptsUserInput()) fire(onClick);
}

void TextBox::userDblClick() {
    if (!acceptsUserInput()) return;
    HandlerGuard guard(form());
    userClick();
    if (acceptsUserInput()) fire(onDblClick);
}

}  // namespace ui
