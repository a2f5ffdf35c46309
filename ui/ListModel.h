// The lines of a list or combo box: a vector-like sequence of items held in a gap
// buffer, so that runs of insertions or removals near one place (adding at the end,
// removing every selected line from the last to the first) cost little per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

struct ListItem {
    std::string text;
    std::int32_t data = 0;  // ItemData
    bool selected = false;  // Selected(i) of multi-selection lists
};

// Indices are 0-based and must be in range (callers check; ListControl clamps).
// insert and erase move only the items between the previous edit and this one.
class ListModel {
public:
    int size() const { return static_cast<int>(items_.size() - gap_); }
    bool empty() const { return size() == 0; }
    const ListItem& at(int index) const { return items_[slot(index)]; }
    ListItem& at(int index) { return items_[slot(index)]; }
    const ListItem& operator[](int index) const { return at(index); }

    void insert(int index, ListItem item);
    void erase(int index);
    // Removes every item for which remove() is true, in one pass; calls removed(first,
    // count) for each run of removed items with indices as they were before the pass,
    // from the last run to the first.
    void eraseIf(const std::function<bool(int index, const ListItem&)>& remove,
                 const std::function<void(int first, int count)>& removed);
    void clear();
    void reserve(int count);
    // The first index in [0, size()) whose text orders after text (ordinal byte order),
    // i.e. where a sorted list inserts it after its equals.
    int upperBound(const std::string& text) const;

private:
    std::size_t slot(int index) const {
        auto i = static_cast<std::size_t>(index);
        return i < gapStart_ ? i : i + gap_;
    }
    void moveGap(std::size_t to);
    void grow();

    std::vector<ListItem> items_;  // items [0, gapStart_) then gap_ empty slots then the rest
    std::size_t gapStart_ = 0;
    std::size_t gap_ = 0;
};

}  // namespace ui
