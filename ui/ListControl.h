// What list boxes and combo boxes share: the lines with their item data, sorted or
// unsorted insertion, the current line (ListIndex) and Click when it changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/Control.h"
#include "ui/ListModel.h"

namespace ui {

// Sorted lists order lines by ordinal byte order of their UTF-8 text (code-point
// order; "B" before "a"), equal lines in the order they were added.
// Indices out of range never fail: reading gives an empty text or 0, writing is ignored,
// ListIndex is clamped to [-1, ListCount - 1].
class ListControl : public Control {
  public:
    // Adds a line: in order when sorted, else at the end. Sets newIndex(). No event.
    void addItem(std::string text);
    // Adds a line at index (clamped to [0, ListCount]), also in a sorted list.
    void addItem(std::string text, int index);
    // Adds count lines whose texts source makes when they are first read or shown: at the
    // end of an unsorted list (one insertion of count lines), each in order in a sorted
    // one. Sets newIndex() to the last line added. No event.
    void addLines(std::shared_ptr<const LineSource> source, int count);
    // The index of the line added last, -1 before any.
    int newIndex() const { return newIndex_; }
    // Removes one line; the current line moves with its line, or becomes -1 when it was
    // the removed one. No event.
    void removeItem(int index);
    // Removes every line for which remove(index, item) is true, in one pass (linear in
    // the number of lines). The current line follows as with removeItem. No event.
    void removeItems(const std::function<bool(int index, const ListItem& item)>& remove);
    // Removes every line; the current line becomes -1. No event.
    void clear();

    int listCount() const { return items_.size(); }
    // Line text, "" out of range.
    const std::string& list(int index) const;
    // The same text, without keeping a line that is made when it is read (see ListModel): for
    // reading every line of a long list once.
    std::string readLine(int index) const;
    // Replaces a line's text in place (also in a sorted list); ignored out of range.
    void setList(int index, std::string text);
    std::int32_t itemData(int index) const;
    void setItemData(int index, std::int32_t data);
    // The first line equal to text, or -1.
    int findItem(const std::string& text) const;

    // The current line, -1 for none.
    int listIndex() const { return listIndex_; }
    // Clamped to [-1, ListCount - 1]; fires Click when the current line changes.
    void setListIndex(int index);
    // The current line's text, "" when there is none.
    virtual std::string text() const;

    bool sorted() const { return sorted_; }
    // A design setting: switching it on orders the lines already there.
    void setSorted(bool on);

    const ListModel& items() const { return items_; }

  protected:
    ListControl(Form* form, ControlKind kind, std::string name, int index);

    // Hooks for the list box: selection flags and scrolling follow edits.
    virtual void currentChanged() {}
    // Lines were removed (every line when all is true).
    virtual void linesRemoved(bool all) { (void)all; }
    void setListIndexSilently(int index);
    void notifyInserted(int first, int count);
    void notifyRemoved(int first, int count);
    void notifyItemsChanged(int first, int count);
    void notifyCleared();
    ListModel& model() { return items_; }
    void fireClick();

  private:
    ListModel items_;
    bool sorted_ = false;
    int newIndex_ = -1;
    int listIndex_ = -1;
};

}  // namespace ui
