/*
 * Keeps the selection, current line and scroll position of a list in step. With MultiSelect::None
 * the selected line is simply the current one; the other modes use a flag on each item. Mouse
 * selection goes through moveTo and keys through defaultKeyDown; both update flags, current line
 * and scroll position first and fire Click last, so a handler sees the finished state.
 */
#include "ui/ListBox.h"

#include <algorithm>
#include <cmath>

#include "ui/Form.h"

namespace ui {

ListBox::ListBox(Form* form, std::string name, int index)
    : ListControl(form, ControlKind::ListBox, std::move(name), index) {}

void ListBox::setMultiSelect(MultiSelect mode) {
    if (multiSelect_ == mode) return;
    multiSelect_ = mode;
    int changedFirst = -1, changedLast = -1;
    for (int i = 0; i < listCount(); ++i) {
        if (model().selected(i)) {
            model().at(i).selected = false;
            if (changedFirst < 0) changedFirst = i;
            changedLast = i;
        }
    }
    anchor_ = -1;
    changed(Property::MultiSelect);
    if (changedFirst >= 0) notifyItemsChanged(changedFirst, changedLast - changedFirst + 1);
}

bool ListBox::selected(int index) const {
    if (index < 0 || index >= listCount()) return false;
    if (multiSelect_ == MultiSelect::None) return index == listIndex();
    return items().selected(index);
}

// In single selection this only moves or clears the current line; switching off a line that isn't
// current does nothing. In the other modes Click fires only when the flag really changes.
void ListBox::setSelected(int index, bool on) {
    if (index < 0 || index >= listCount()) return;
    if (multiSelect_ == MultiSelect::None) {
        if (on)
            setListIndex(index);
        else if (index == listIndex())
            setListIndex(-1);
        return;
    }
    if (model().selected(index) == on) return;
    model().at(index).selected = on;
    notifyItemsChanged(index, 1);
    changed(Property::ItemSelection);
    fireClick();
}

int ListBox::selCount() const {
    if (multiSelect_ == MultiSelect::None) return listIndex() >= 0 ? 1 : 0;
    int n = 0;
    for (int i = 0; i < listCount(); ++i)
        if (items().selected(i)) ++n;
    return n;
}

int ListBox::rowHeight() const {
    // Points become pixels at 4/3, plus 2 pixels of spacing, at 15 twips each: size 8 gives 11 + 2
    // = 13 pixels, or 195 twips.
    return (static_cast<int>(std::lround(font().size * 4.0 / 3.0)) + 2) * 15;
}

// At least 1 even for a very low list, so the scroll and page arithmetic always has a row to work
// with.
int ListBox::visibleRows() const { return std::max(1, (height() - 60) / rowHeight()); }

int ListBox::topIndex() const {
    // Clamped on reading because the stored value can be out of date after lines go or the height
    // changes. With 10 lines and 4 visible rows the largest top is 6.
    return std::clamp(topIndex_, 0, std::max(0, listCount() - visibleRows()));
}

void ListBox::setTopIndex(int index) {
    int clamped = std::clamp(index, 0, std::max(0, listCount() - visibleRows()));
    if (clamped == topIndex_) return;
    topIndex_ = clamped;
    changed(Property::TopIndex);
}

void ListBox::ensureVisible(int index) {
    if (index < 0) return;
    int top = topIndex();
    if (index < top)
        setTopIndex(index);
    else if (index >= top + visibleRows())
        setTopIndex(index - visibleRows() + 1);
}

void ListBox::currentChanged() { ensureVisible(listIndex()); }

// The first line shown stays a line of the list: a cleared list starts again at its first
// line, and a shortened one keeps the top that it shows, so that refilling it scrolls nowhere
// by itself.
void ListBox::linesRemoved(bool all) {
    // A partial removal leaves the anchor alone, so code that uses it limits it to the last line.
    if (all) anchor_ = -1;
    const int top = all ? 0 : topIndex();
    if (top == topIndex_) return;
    topIndex_ = top;
    changed(Property::TopIndex);
}

void ListBox::selectOnly(int index) { selectRange(index, index, false); }

void ListBox::selectRange(int from, int to, bool keepOthers) {
    // Ordering the ends lets a range run upwards from the anchor.
    if (from > to) std::swap(from, to);
    int changedFirst = -1, changedLast = -1;
    for (int i = 0; i < listCount(); ++i) {
        bool inRange = i >= from && i <= to;
        const bool was = model().selected(i);
        // Lines outside the range lose their flag unless keepOthers is set.
        const bool want = inRange || (keepOthers && was);
        if (was != want) {
            model().at(i).selected = want;
            if (changedFirst < 0) changedFirst = i;
            changedLast = i;
        }
    }
    if (changedFirst >= 0) {
        notifyItemsChanged(changedFirst, changedLast - changedFirst + 1);
        changed(Property::ItemSelection);
    }
}

void ListBox::moveTo(int index, int shiftState) {
    bool withShift = (shiftState & shift::Shift) != 0;
    bool withCtrl = (shiftState & shift::Ctrl) != 0;
    switch (multiSelect_) {
        case MultiSelect::None:
            break;
        case MultiSelect::Simple:
            model().at(index).selected = !model().at(index).selected;
            notifyItemsChanged(index, 1);
            changed(Property::ItemSelection);
            break;
        case MultiSelect::Extended:
            if (withShift) {
                selectRange(anchor_ < 0 ? index : std::min(anchor_, listCount() - 1), index,
                            withCtrl);
            } else if (withCtrl) {
                model().at(index).selected = !model().at(index).selected;
                notifyItemsChanged(index, 1);
                changed(Property::ItemSelection);
                anchor_ = index;
            } else {
                selectOnly(index);
                anchor_ = index;
            }
            break;
    }
    setListIndexSilently(index);
    ensureVisible(index);
}

void ListBox::userSelect(int index, int shiftState) {
    if (!acceptsUserInput() || index < 0 || index >= listCount()) return;
    // Keeps the form busy until Click has run, since handlers called from here may unload it.
    HandlerGuard guard(form());
    userFocus();
    // Checked again because focus handlers can disable the list or shorten it.
    if (!acceptsUserInput() || index >= listCount()) return;
    moveTo(index, shiftState);
    fireClick();
}

void ListBox::userDblClick(int index) {
    if (!acceptsUserInput() || index < 0 || index >= listCount()) return;
    HandlerGuard guard(form());
    userSelect(index);
    // The Click handler run by userSelect may have left the list unable to take input.
    if (acceptsUserInput()) fire(onDblClick);
}

// For a caller that has already selected the line: fires DblClick without a second Click.
void ListBox::userDblClickAfterSelect(int index) {
    if (!acceptsUserInput() || index < 0 || index >= listCount()) return;
    fire(onDblClick);
}

void ListBox::defaultKeyDown(int keyCode, int shiftState) {
    int n = listCount();
    if (n == 0) return;
    int current = listIndex();
    int target;
    switch (keyCode) {
        case keys::Up:
            target = current < 0 ? 0 : current - 1;
            break;
        case keys::Down:
            target = current + 1;
            break;
        case keys::Home:
            target = 0;
            break;
        case keys::End:
            target = n - 1;
            break;
        case keys::PageUp:
            target = current - visibleRows() + 1;
            break;
        case keys::PageDown:
            target = current + visibleRows() - 1;
            break;
        default:
            return;
    }
    target = std::clamp(target, 0, n - 1);
    // A key that can't move the line, such as Down on the last one, fires no Click.
    if (target == current) return;
    // Every move of the current line fires Click. A single-selection list selects the line it
    // moves to by being current; a simple multi-selection list and Ctrl in an extended one
    // move the focus line alone.
    if (multiSelect_ == MultiSelect::Extended && !(shiftState & shift::Ctrl)) {
        if (shiftState & shift::Shift) {
            // Without an anchor, the range starts at the line that was current before this key.
            if (anchor_ < 0) anchor_ = current < 0 ? target : current;
            selectRange(std::min(anchor_, n - 1), target, false);
        } else {
            selectOnly(target);
            anchor_ = target;
        }
    }
    setListIndexSilently(target);
    ensureVisible(target);
    fireClick();
}

void ListBox::defaultKeyPress(int key) {
    // Space toggles the current line only in simple multi-selection, where moving with the arrows
    // changes no flags.
    if (key != keys::Space || multiSelect_ != MultiSelect::Simple) return;
    int current = listIndex();
    if (current < 0 || current >= listCount()) return;
    model().at(current).selected = !model().at(current).selected;
    notifyItemsChanged(current, 1);
    changed(Property::ItemSelection);
    fireClick();
}

}  // namespace ui
