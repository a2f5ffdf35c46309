// The lines of a list or combo box: a vector-like sequence of items kept in chunks of a
// few hundred, so that inserting or removing a line anywhere costs about the square root
// of the line count, and reading line i stays cheap (sequential reads cheapest).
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
class ListModel {
  public:
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ListItem& at(int index) const;
    ListItem& at(int index);
    const ListItem& operator[](int index) const { return at(index); }

    void insert(int index, ListItem item);
    void erase(int index);
    // Removes every item for which remove() is true, in one pass; calls removed(first,
    // count) for each run of removed items with indices as they were before the pass,
    // from the last run to the first (the model already holds the remaining items).
    void eraseIf(const std::function<bool(int index, const ListItem&)>& remove,
                 const std::function<void(int first, int count)>& removed);
    void clear();
    void reserve(int count);
    // The first index in [0, size()) whose text orders after text (ordinal byte order),
    // i.e. where a sorted list inserts it after its equals.
    int upperBound(const std::string& text) const;

  private:
    static constexpr std::size_t kChunk = 512;
    // The chunk holding index, and the index's offset in it.
    std::size_t locate(int index, int& offset) const;
    void rebuildStarts(std::size_t fromChunk);

    std::vector<std::vector<ListItem>> chunks_;
    std::vector<int> starts_;  // first index of each chunk
    int size_ = 0;
    mutable std::size_t lastChunk_ = 0;  // where the last lookup landed
};

}  // namespace ui
