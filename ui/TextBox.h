// An edit box: text, maximum length, locked, alignment, multi-line with scroll bars, the
// caret and selection, Change, and typed or pasted text going through the KeyPress filter.
// Every key rule sees the text as it will be after the key: while the KeyPress handlers of a
// typed character run, the selection it replaces is out of the text, and a paste passes its
// characters one by one with the text growing as it goes, so a paste never puts in a box
// what typing could not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/Control.h"

namespace ui {

// Lengths and positions count characters (UTF-8 code points), not bytes. A multi-line box
// holds line breaks as "\r\n".
class TextBox : public Control {
  public:
    TextBox(Form* form, std::string name, int index = -1);

    const std::string& text() const { return text_; }
    // Fires Change when the text differs from the one held. The caret goes to the end of
    // the new text, with nothing selected. MaxLength limits only what the user enters.
    void setText(std::string text);

    // 0 = no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters);
    // A locked box shows its text and takes the focus, but the user cannot change it.
    bool locked() const { return locked_; }
    void setLocked(bool on);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    ScrollBars scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollBars bars);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);

    // Caret and selection, in characters. Setting them clamps to the text; no event.
    int selStart() const { return selStart_; }
    void setSelStart(int position);
    int selLength() const { return selLength_; }
    void setSelLength(int length);
    std::string selText() const;
    // Replaces the selection (fires Change when the text changes).
    void setSelText(std::string_view text);
    void selectAll();

    std::function<void()> onChange;

    // What a user does. Each takes the focus first; nothing happens when the box cannot
    // take input.
    // Types each character as one key press (through the form's and the box's KeyPress
    // handlers, Enter and Esc going to the Default and Cancel buttons).
    void userType(std::string_view text);
    // Pastes text at the caret, over the selection: every character goes through the
    // KeyPress handlers and MaxLength as a typed one would (a swallowed one is dropped, a
    // replaced one replaced) and is inserted before the next one is tried, but Enter and
    // Esc reach no button and line breaks pass into a multi-line box only; one Change for
    // the whole paste.
    void userPaste(std::string_view text);
    // Selects the whole text and types the given text over it (an empty text deletes it),
    // as a user clearing a box and typing does.
    void userFill(std::string_view text);
    void userClick();
    void userDblClick();

    bool canFocus() const override { return true; }
    // Inserts a character, Backspace deletes before the caret (both respect Locked and
    // MaxLength); Enter breaks the line in a multi-line box.
    void defaultKeyPress(int key) override;
    void keyPressStarts(int key) override;
    void keyPressEnds() override;
    // Delete removes the selection or the character after the caret; arrows, Home and End
    // move the caret.
    void defaultKeyDown(int keyCode, int shift) override;

  protected:
    void onPropertyChanged(Property property) override;

  private:
    void replaceSelection(std::string_view with, bool fireChange = true);
    int length() const;
    // Whether a key replaces the selection when it reaches the box.
    bool keyReplacesSelection(int key) const;

    std::string text_;
    int maxLength_ = 0;
    bool locked_ = false;
    Alignment alignment_ = Alignment::Left;
    bool multiLine_ = false;
    ScrollBars scrollBars_ = ScrollBars::None;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    int selStart_ = 0;
    int selLength_ = 0;
    // The changes of text and selection, and of the text alone, counted to tell whether a
    // KeyPress handler made one.
    unsigned edits_ = 0;
    unsigned textEdits_ = 0;
    // While the KeyPress handlers of a key run: the text and selection the key replaces.
    struct BeforeKey {
        std::string text;
        int selStart = 0;
        int selLength = 0;
        unsigned edits = 0;
        unsigned textEdits = 0;
    };
    std::optional<BeforeKey> beforeKey_;
};

}  // namespace ui
