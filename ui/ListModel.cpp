#include "ui/ListModel.h"

#include <algorithm>

namespace ui {

void ListModel::moveGap(std::size_t to) {
    if (to < gapStart_) {
        for (std::size_t i = gapStart_; i-- > to;) items_[i + gap_] = std::move(items_[i]);
    } else {
        for (std::size_t i = gapStart_; i < to; ++i) items_[i] = std::move(items_[i + gap_]);
    }
    gapStart_ = to;
}

void ListModel::grow() {
    std::size_t n = static_cast<std::size_t>(size());
    moveGap(n);
    std::size_t extra = std::max<std::size_t>(16, n);
    items_.resize(n + gap_ + extra);
    gap_ += extra;
}

void ListModel::reserve(int count) {
    if (count <= size()) return;
    std::size_t n = static_cast<std::size_t>(size());
    moveGap(n);
    std::size_t want = static_cast<std::size_t>(count);
    if (n + gap_ < want) {
        items_.resize(want);
        gap_ = want - n;
    }
}

void ListModel::insert(int index, ListItem item) {
    if (gap_ == 0) grow();
    moveGap(static_cast<std::size_t>(index));
    items_[gapStart_] = std::move(item);
    ++gapStart_;
    --gap_;
}

void ListModel::erase(int index) {
    moveGap(static_cast<std::size_t>(index));
    items_[gapStart_ + gap_] = ListItem{};
    ++gap_;
}

void ListModel::eraseIf(const std::function<bool(int, const ListItem&)>& remove,
                        const std::function<void(int, int)>& removed) {
    std::size_t n = static_cast<std::size_t>(size());
    moveGap(n);
    std::vector<std::pair<int, int>> runs;
    std::size_t w = 0;
    for (std::size_t r = 0; r < n; ++r) {
        if (remove(static_cast<int>(r), items_[r])) {
            if (!runs.empty() && runs.back().first + runs.back().second == static_cast<int>(r))
                ++runs.back().second;
            else
                runs.emplace_back(static_cast<int>(r), 1);
            continue;
        }
        if (w != r) items_[w] = std::move(items_[r]);
        ++w;
    }
    for (std::size_t i = w; i < n; ++i) items_[i] = ListItem{};
    gap_ += n - w;
    gapStart_ = w;
    if (removed)
        for (auto it = runs.rbegin(); it != runs.rend(); ++it) removed(it->first, it->second);
}

void ListModel::clear() {
    std::vector<ListItem>().swap(items_);
    gapStart_ = 0;
    gap_ = 0;
}

int ListModel::upperBound(const std::string& text) const {
    int lo = 0, hi = size();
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
