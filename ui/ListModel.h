// The lines of a list or combo box: a vector-like sequence of items kept in chunks of a
// few hundred, so that inserting or removing a line anywhere costs about the square root
// of the line count, and reading line i stays cheap (sequential reads cheapest).
//
// Lines can also come from a source that makes each line's text when it is first needed:
// such a run of lines costs a few bytes a chunk until its lines are read, and a chunk of
// them is made (and kept) the first time one of its lines is read or changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

struct ListItem {
    std::string text;
    std::int32_t data = 0;  // ItemData
    bool selected = false;  // Selected(i) of multi-selection lists
};

// Makes the text of line index (0-based, in [0, the count it was added with)) of a run of
// lines, while the list holds the run: once for the line the list keeps, and again at every
// read that keeps nothing (textOf), so the same index always makes the same text.
class LineSource {
  public:
    virtual ~LineSource() = default;
    virtual std::string line(int index) const = 0;
};

// Indices are 0-based and must be in range (callers check; ListControl clamps).
class ListModel {
  public:
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The item, its text made first when it comes from a source.
    const ListItem& at(int index) const;
    ListItem& at(int index);
    const ListItem& operator[](int index) const { return at(index); }
    // The item's text, made for this read only when it comes from a source and is not made
    // yet: a long print reads its lines so, holding none of them.
    std::string textOf(int index) const;
    // Selected and ItemData without making the line: a line not made yet is neither
    // selected nor has item data.
    bool selected(int index) const;
    std::int32_t data(int index) const;

    void insert(int index, ListItem item);
    // Appends count lines whose texts source makes when they are read.
    void append(std::shared_ptr<const LineSource> source, int count);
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
    struct Chunk {
        std::vector<ListItem> items;  // the lines, once made
        // While set, the chunk's lines are lines [first, first + count) of source, not made.
        std::shared_ptr<const LineSource> source;
        int first = 0;
        int count = 0;
        int size() const { return source ? count : static_cast<int>(items.size()); }
    };
    // The chunk holding index, and the index's offset in it.
    std::size_t locate(int index, int& offset) const;
    void rebuildStarts(std::size_t fromChunk);
    // Makes the lines of a chunk from its source.
    void make(Chunk& chunk) const;
    Chunk& newChunk(std::size_t at);

    mutable std::vector<Chunk> chunks_;  // reading a line may make its chunk
    std::vector<int> starts_;            // first index of each chunk
    int size_ = 0;
    mutable std::size_t lastChunk_ = 0;  // where the last lookup landed
};

}  // namespace ui
