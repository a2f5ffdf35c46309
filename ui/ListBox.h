// A list box: single, simple multi (a click toggles a line) or extended multi-selection
// (Shift and Ctrl); current line distinct from the selected lines; TopIndex; DblClick.
#pragma once

#include "ui/ListControl.h"

namespace ui {

// In a single-selection list the selected line is the current line. In the
// multi-selection lists the current line (ListIndex) is the line holding the focus, and
// Selected(i) says which lines are selected; the two are independent.
class ListBox : public ListControl {
  public:
    ListBox(Form* form, std::string name, int index = -1);

    MultiSelect multiSelect() const { return multiSelect_; }
    // A design setting; clears the selection.
    void setMultiSelect(MultiSelect mode);

    // Selected(i): false out of range. In a single-selection list, true for the current
    // line only.
    bool selected(int index) const;
    // Single selection: true makes the line current (Click as setListIndex), false on the
    // current line leaves no line current. Multi-selection: sets the flag and fires Click
    // when it changes. Ignored out of range.
    void setSelected(int index, bool on);
    // The number of selected lines.
    int selCount() const;

    // The first line shown, clamped to [0, max(0, ListCount - rows shown)]. No event.
    int topIndex() const;
    void setTopIndex(int index);
    // How many lines fit in the box's height with its font.
    int visibleRows() const;
    // Line height in twips for the box's font.
    int rowHeight() const;

    // A user's click on line index (ignored out of range or when the list cannot take
    // input), with the shift state: takes the focus, sets the current line and the
    // selection as the list's mode says, then fires Click.
    void userSelect(int index, int shift = shift::None);
    // A user's double-click on a line: the click of the first press (userSelect), then
    // DblClick.
    void userDblClick(int index);
    // The second press of a double-click when the first press already ran as userSelect
    // (a window system reports the presses one by one): DblClick alone.
    void userDblClickAfterSelect(int index);

    bool canFocus() const override { return true; }
    // Up, Down, Home, End, PageUp and PageDown move the current line (selecting it in
    // single and extended modes, extending with Shift) and fire Click; Space toggles the
    // current line of a simple multi-selection list.
    void defaultKeyDown(int keyCode, int shift) override;
    void defaultKeyPress(int key) override;

  private:
    void currentChanged() override;
    void linesRemoved(bool all) override;
    void moveTo(int index, int shift);
    void selectOnly(int index);
    void selectRange(int from, int to, bool keepOthers);
    void ensureVisible(int index);

    MultiSelect multiSelect_ = MultiSelect::None;
    int topIndex_ = 0;
    int anchor_ = -1;
};

}  // namespace ui
