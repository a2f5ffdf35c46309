#include "ui/ListModel.h"

#include <algorithm>

namespace ui {

std::size_t ListModel::locate(int index, int& offset) const {
    // Tries the chunk of the last lookup, then the one after it, so a sequential read rarely needs
    // the binary search. The bound checks matter because the remembered chunk may be gone after an
    // edit.
    std::size_t k = lastChunk_;
    if (k < chunks_.size() && index >= starts_[k] && index < starts_[k] + chunks_[k].size()) {
        offset = index - starts_[k];
        return k;
    }
    if (k + 1 < chunks_.size() && index >= starts_[k + 1] &&
        index < starts_[k + 1] + chunks_[k + 1].size()) {
        lastChunk_ = k + 1;
        offset = index - starts_[k + 1];
        return k + 1;
    }
    // The chunk wanted is the last one starting at or before index. With starts 0, 512, 1024 and
    // index 600, upper_bound stops at 1024, which gives chunk 1 and offset 88.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), index);
    k = static_cast<std::size_t>(it - starts_.begin()) - 1;
    lastChunk_ = k;
    offset = index - starts_[k];
    return k;
}

void ListModel::make(Chunk& chunk) const {
    if (!chunk.source) return;
    chunk.items.reserve(static_cast<std::size_t>(chunk.count));
    for (int i = 0; i < chunk.count; ++i)
        chunk.items.push_back(ListItem{chunk.source->line(chunk.first + i), 0, false});
    // Dropping the source marks the chunk as made: size() now counts items, and a second call
    // returns at once. It must come after the loop, which still reads from the source.
    chunk.source.reset();
}

const ListItem& ListModel::at(int index) const {
    int offset;
    Chunk& chunk = chunks_[locate(index, offset)];
    make(chunk);
    return chunk.items[static_cast<std::size_t>(offset)];
}

ListItem& ListModel::at(int index) {
    int offset;
    Chunk& chunk = chunks_[locate(index, offset)];
    make(chunk);
    return chunk.items[static_cast<std::size_t>(offset)];
}

std::string ListModel::textOf(int index) const {
    int offset;
    const Chunk& chunk = chunks_[locate(index, offset)];
    if (chunk.source) return chunk.source->line(chunk.first + offset);
    return chunk.items[static_cast<std::size_t>(offset)].text;
}

bool ListModel::selected(int index) const {
    int offset;
    const Chunk& chunk = chunks_[locate(index, offset)];
    // The source test comes first because an unmade chunk has no items to index.
    return !chunk.source && chunk.items[static_cast<std::size_t>(offset)].selected;
}

std::int32_t ListModel::data(int index) const {
    int offset;
    const Chunk& chunk = chunks_[locate(index, offset)];
    return chunk.source ? 0 : chunk.items[static_cast<std::size_t>(offset)].data;
}

void ListModel::rebuildStarts(std::size_t fromChunk) {
    starts_.resize(chunks_.size());
    // The starts before fromChunk must already be right, since the sum continues from the chunk
    // just before it.
    int start = fromChunk == 0 ? 0 : starts_[fromChunk - 1] + chunks_[fromChunk - 1].size();
    for (std::size_t k = fromChunk; k < chunks_.size(); ++k) {
        starts_[k] = start;
        start += chunks_[k].size();
    }
}

ListModel::Chunk& ListModel::newChunk(std::size_t at) {
    Chunk& chunk = *chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(at), Chunk{});
    chunk.items.reserve(kChunk);
    return chunk;
}

void ListModel::insert(int index, ListItem item) {
    std::size_t k;
    int offset;
    if (index >= size_) {
        // At the end: into the last chunk unless its lines are still to be made.
        if (chunks_.empty() || chunks_.back().source) {
            newChunk(chunks_.size());
            rebuildStarts(chunks_.size() - 1);
        }
        k = chunks_.size() - 1;
        offset = chunks_[k].size();
    } else {
        k = locate(index, offset);
        make(chunks_[k]);
    }
    auto& items = chunks_[k].items;
    items.insert(items.begin() + offset, std::move(item));
    ++size_;
    // A chunk that reaches 1024 lines is split into two of 512, which bounds the items an
    // insertion has to shift.
    if (items.size() >= 2 * kChunk) {
        std::vector<ListItem> upper(std::make_move_iterator(items.begin() + kChunk),
                                    std::make_move_iterator(items.end()));
        items.erase(items.begin() + kChunk, items.end());
        Chunk split;
        split.items = std::move(upper);
        chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(split));
        rebuildStarts(k + 1);
    } else {
        for (std::size_t j = k + 1; j < starts_.size(); ++j) ++starts_[j];
    }
    // After a split the new line may be in chunk k + 1, which locate tries second.
    lastChunk_ = k;
}

void ListModel::append(std::shared_ptr<const LineSource> source, int count) {
    if (!source || count <= 0) return;
    const std::size_t from = chunks_.size();
    // Cuts the run into chunks that share the source: 1200 lines become chunks of 512, 512 and
    // 176, with first at 0, 512 and 1024. The chunk that was last before is not filled up.
    for (int first = 0; first < count; first += static_cast<int>(kChunk)) {
        Chunk chunk;
        chunk.source = source;
        chunk.first = first;
        chunk.count = std::min(static_cast<int>(kChunk), count - first);
        chunks_.push_back(std::move(chunk));
    }
    size_ += count;
    rebuildStarts(from);
}

void ListModel::erase(int index) {
    int offset;
    std::size_t k = locate(index, offset);
    Chunk& chunk = chunks_[k];
    make(chunk);
    chunk.items.erase(chunk.items.begin() + offset);
    --size_;
    // An emptied chunk is dropped so that starts_ stays strictly ascending, as locate needs. What
    // was chunk k + 1 now stands at k, so the decrement starts there.
    if (chunk.items.empty()) {
        chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(k));
        starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(k));
        for (std::size_t j = k; j < starts_.size(); ++j) --starts_[j];
        lastChunk_ = k > 0 ? k - 1 : 0;
        if (chunks_.empty()) starts_.clear();
        return;
    }
    for (std::size_t j = k + 1; j < starts_.size(); ++j) --starts_[j];
}

void ListModel::eraseIf(const std::function<bool(int, const ListItem&)>& remove,
                        const std::function<void(int, int)>& removed) {
    std::vector<std::pair<int, int>> runs;
    std::vector<Chunk> kept;
    // r counts lines by their old indices, removed or not, so a run grows only while removed lines
    // are adjacent: removing 2, 3 and 7 gives the runs (2, 2) and (7, 1).
    int r = 0;
    for (auto& chunk : chunks_) {
        make(chunk);
        for (auto& item : chunk.items) {
            if (remove(r, item)) {
                if (!runs.empty() && runs.back().first + runs.back().second == r)
                    ++runs.back().second;
                else
                    runs.emplace_back(r, 1);
            } else {
                // Kept items are repacked into chunks of up to 512, so many small removals do not
                // leave a trail of nearly empty chunks.
                if (kept.empty() || kept.back().items.size() >= kChunk) {
                    kept.emplace_back();
                    kept.back().items.reserve(kChunk);
                }
                kept.back().items.push_back(std::move(item));
            }
            ++r;
        }
    }
    chunks_ = std::move(kept);
    size_ = 0;
    for (const auto& c : chunks_) size_ += c.size();
    rebuildStarts(0);
    lastChunk_ = 0;
    if (removed)
        for (auto it = runs.rbegin(); it != runs.rend(); ++it) removed(it->first, it->second);
}

void ListModel::clear() {
    chunks_.clear();
    starts_.clear();
    size_ = 0;
    lastChunk_ = 0;
}

void ListModel::reserve(int) {}

// Needs the lines in ascending order. Lines before lo do not order after text, and lines from hi
// on do. For "b" in "a", "b", "b", "c", mid 2 sets lo to 3, mid 3 sets hi to 3, and 3 is returned.
// Each probe may make a chunk.
int ListModel::upperBound(const std::string& text) const {
    int lo = 0, hi = size_;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (text < at(mid).text)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace ui
