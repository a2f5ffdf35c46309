#include "ui/ListControl.h"

#include <algorithm>

#include "ui/Form.h"

namespace ui {

namespace {
// list() returns a reference, so the text for an index out of range needs an object that outlives
// the call.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}
}  // namespace

ListControl::ListControl(Form* form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {}

void ListControl::addItem(std::string text) {
    // upperBound puts a line after its equals: adding "b" to "a", "b", "b", "c" gives index 3.
    int at = sorted_ ? items_.upperBound(text) : items_.size();
    addItem(std::move(text), at);
}

void ListControl::addItem(std::string text, int index) {
    index = std::clamp(index, 0, items_.size());
    items_.insert(index, ListItem{std::move(text), 0, false});
    newIndex_ = index;
    if (listIndex_ >= index) setListIndexSilently(listIndex_ + 1);
    notifyInserted(index, 1);
}

void ListControl::addLines(std::shared_ptr<const LineSource> source, int count) {
    if (!source || count <= 0) return;
    // Finding a line's sorted place needs its text, so here the source makes its lines at once and
    // each is reported as its own insertion.
    if (sorted_) {
        for (int i = 0; i < count; ++i) addItem(source->line(i));
        return;
    }
    // Taken before the append, this is where the new run starts: 10 lines plus 5 gives first 10
    // and newIndex 14.
    const int first = items_.size();
    items_.append(std::move(source), count);
    newIndex_ = items_.size() - 1;
    notifyInserted(first, count);
}

void ListControl::removeItem(int index) {
    if (index < 0 || index >= items_.size()) return;
    items_.erase(index);
    if (listIndex_ == index)
        setListIndexSilently(-1);
    else if (listIndex_ > index)
        setListIndexSilently(listIndex_ - 1);
    notifyRemoved(index, 1);
    linesRemoved(false);
}

// The predicate runs while the model is being walked, so it must not edit this list. The old
// current index is held fixed for the pass, because the indices given to the predicate are the old
// ones too.
void ListControl::removeItems(const std::function<bool(int, const ListItem&)>& remove) {
    int current = listIndex_;
    int before = 0;
    bool currentGone = false;
    items_.eraseIf(
        [&](int i, const ListItem& item) {
            bool r = remove(i, item);
            if (r && i < current) ++before;
            if (r && i == current) currentGone = true;
            return r;
        },
        [&](int first, int count) { notifyRemoved(first, count); });
    if (current >= 0) setListIndexSilently(currentGone ? -1 : current - before);
    linesRemoved(false);
}

void ListControl::clear() {
    bool hadItems = !items_.empty();
    items_.clear();
    newIndex_ = -1;
    setListIndexSilently(-1);
    // An empty list has nothing to report to observers, yet the linesRemoved hook below runs in
    // either case.
    if (hadItems) notifyCleared();
    linesRemoved(true);
}

const std::string& ListControl::list(int index) const {
    if (index < 0 || index >= items_.size()) return emptyText();
    return items_.at(index).text;
}

std::string ListControl::readLine(int index) const {
    if (index < 0 || index >= items_.size()) return {};
    return items_.textOf(index);
}

void ListControl::setList(int index, std::string text) {
    if (index < 0 || index >= items_.size()) return;
    if (items_.at(index).text == text) return;
    items_.at(index).text = std::move(text);
    notifyItemsChanged(index, 1);
    // The current line's text is also the control's text(), so that property changes with it.
    if (index == listIndex_) changed(Property::Text);
}

std::int32_t ListControl::itemData(int index) const {
    if (index < 0 || index >= items_.size()) return 0;
    return items_.data(index);
}

void ListControl::setItemData(int index, std::int32_t data) {
    if (index < 0 || index >= items_.size()) return;
    // Reads through data(), so writing 0 to a line not made yet returns here without making its
    // chunk.
    if (items_.data(index) == data) return;
    items_.at(index).data = data;
    notifyItemsChanged(index, 1);
}

// A linear search that makes source lines as it goes, up to the first match or the end of the
// list.
int ListControl::findItem(const std::string& text) const {
    for (int i = 0; i < items_.size(); ++i)
        if (items_.at(i).text == text) return i;
    return -1;
}

void ListControl::setListIndex(int index) {
    // In an empty list both bounds are -1, so no line becomes current.
    index = std::clamp(index, -1, items_.size() - 1);
    if (index == listIndex_) return;
    setListIndexSilently(index);
    // The new index is stored before the hook and Click run, so both see the new current line.
    currentChanged();
    fireClick();
}

std::string ListControl::text() const { return list(listIndex_); }

void ListControl::setSorted(bool on) {
    if (sorted_ == on) return;
    sorted_ = on;
    changed(Property::Sorted);
    if (!on || items_.size() < 2) return;
    std::vector<ListItem> all;
    all.reserve(static_cast<std::size_t>(items_.size()));
    for (int i = 0; i < items_.size(); ++i) all.push_back(std::move(items_.at(i)));
    // The stable sort keeps equal lines in their present order, as adding them one by one would.
    std::stable_sort(all.begin(), all.end(),
                     [](const ListItem& a, const ListItem& b) { return a.text < b.text; });
    items_.clear();
    items_.reserve(static_cast<int>(all.size()));
    for (int i = 0; i < static_cast<int>(all.size()); ++i) items_.insert(i, std::move(all[i]));
    setListIndexSilently(-1);
    // Sorting can move any line, so observers are told of a cleared list and one full insertion
    // instead of single moves.
    notifyCleared();
    notifyInserted(0, items_.size());
}

void ListControl::setListIndexSilently(int index) {
    if (listIndex_ == index) return;
    listIndex_ = index;
    changed(Property::ListIndex);
}

void ListControl::notifyInserted(int first, int count) {
    // Walks a copy of the observer list, since a callback may attach or detach observers and so
    // change the original during the loop.
    for (auto* o : std::vector<ControlObserver*>(observers()))
        o->itemsInserted(*this, first, count);
}

void ListControl::notifyRemoved(int first, int count) {
    for (auto* o : std::vector<ControlObserver*>(observers())) o->itemsRemoved(*this, first, count);
}

void ListControl::notifyItemsChanged(int first, int count) {
    for (auto* o : std::vector<ControlObserver*>(observers())) o->itemsChanged(*this, first, count);
}

void ListControl::notifyCleared() {
    for (auto* o : std::vector<ControlObserver*>(observers())) o->itemsCleared(*this);
}

void ListControl::fireClick() { fire(onClick); }

}  // namespace ui
