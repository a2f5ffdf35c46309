#include "ui/ListModel.h"

#include <algorithm>

namespace ui {

std::size_t ListModel::locate(int index, int& offset) const {
    std::size_t k = lastChunk_;
    if (k < chunks_.size() && index >= starts_[k] &&
        index < starts_[k] + static_cast<int>(chunks_[k].size())) {
        offset = index - starts_[k];
        return k;
    }
    if (k + 1 < chunks_.size() && index >= starts_[k + 1] &&
        index < starts_[k + 1] + static_cast<int>(chunks_[k + 1].size())) {
        lastChunk_ = k + 1;
        offset = index - starts_[k + 1];
        return k + 1;
    }
    auto it = std::upper_bound(starts_.begin(), starts_.end(), index);
    k = static_cast<std::size_t>(it - starts_.begin()) - 1;
    lastChunk_ = k;
    offset = index - starts_[k];
    return k;
}

const ListItem& ListModel::at(int index) const {
    int offset;
    std::size_t k = locate(index, offset);
    return chunks_[k][static_cast<std::size_t>(offset)];
}

ListItem& ListModel::at(int index) {
    int offset;
    std::size_t k = locate(index, offset);
    return chunks_[k][static_cast<std::size_t>(offset)];
}

void ListModel::rebuildStarts(std::size_t fromChunk) {
    starts_.resize(chunks_.size());
    int start = fromChunk == 0
                    ? 0
                    : starts_[fromChunk - 1] + static_cast<int>(chunks_[fromChunk - 1].size());
    for (std::size_t k = fromChunk; k < chunks_.size(); ++k) {
        starts_[k] = start;
        start += static_cast<int>(chunks_[k].size());
    }
}

void ListModel::insert(int index, ListItem item) {
    if (chunks_.empty()) {
        chunks_.emplace_back();
        chunks_.back().reserve(kChunk);
        starts_.assign(1, 0);
    }
    std::size_t k;
    int offset;
    if (index >= size_) {
        k = chunks_.size() - 1;
        offset = static_cast<int>(chunks_[k].size());
    } else {
        k = locate(index, offset);
    }
    auto& chunk = chunks_[k];
    chunk.insert(chunk.begin() + offset, std::move(item));
    ++size_;
    if (chunk.size() >= 2 * kChunk) {
        std::vector<ListItem> upper(std::make_move_iterator(chunk.begin() + kChunk),
                                    std::make_move_iterator(chunk.end()));
        chunk.erase(chunk.begin() + kChunk, chunk.end());
        chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(upper));
        rebuildStarts(k + 1);
    } else {
        for (std::size_t j = k + 1; j < starts_.size(); ++j) ++starts_[j];
    }
    lastChunk_ = k;
}

void ListModel::erase(int index) {
    int offset;
    std::size_t k = locate(index, offset);
    auto& chunk = chunks_[k];
    chunk.erase(chunk.begin() + offset);
    --size_;
    if (chunk.empty()) {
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
    std::vector<std::vector<ListItem>> kept;
    int r = 0;
    for (auto& chunk : chunks_) {
        for (auto& item : chunk) {
            if (remove(r, item)) {
                if (!runs.empty() && runs.back().first + runs.back().second == r)
                    ++runs.back().second;
                else
                    runs.emplace_back(r, 1);
            } else {
                if (kept.empty() || kept.back().size() >= kChunk) {
                    kept.emplace_back();
                    kept.back().reserve(kChunk);
                }
                kept.back().push_back(std::move(item));
            }
            ++r;
        }
    }
    chunks_ = std::move(kept);
    size_ = 0;
    for (const auto& c : chunks_) size_ += static_cast<int>(c.size());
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
