/*
 * Serves the lines of a list control to a Qt view, reading the text live from the list while the
 * row count is a copy kept in rows_. Insertions and removals go through structureChanged(), which
 * queues one flush(); flush() renews the count inside a model reset and then calls onReset.
 * Changes within lines go out at once through linesChanged(), unless a reset is already due. After
 * detach() the list is not read again.
 */
#include "desktop/ListAdapter.h"

#include <QFontMetrics>
#include <QSize>
#include <QTimer>

#include "desktop/Convert.h"

#include <algorithm>

namespace desktop {

ListAdapter::ListAdapter(ui::ListControl& list, int rowHeight, QObject* parent)
    : QAbstractListModel(parent), list_(list), rows_(list.listCount()), rowHeight_(rowHeight) {}

int ListAdapter::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QModelIndex ListAdapter::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || column != 0 || row < 0 || row >= rows_) return {};
    return createIndex(row, column);
}

QVariant ListAdapter::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    // Until a queued reset has run, rows_ can be larger than the list: with 10 rows known and 4
    // lines left, row 7 gets an empty value here instead of a read past the end.
    if (detached_ || !index.isValid() || row < 0 || row >= list_.listCount()) return {};
    switch (role) {
        case Qt::DisplayRole: return toQString(list_.list(row));
        case Qt::SizeHintRole:
            if (rowHeight_ > 0) return QSize(widestLine(), rowHeight_);
            return {};
        case Qt::BackgroundRole:
            if (isSelected && isSelected(row)) return palette_.brush(QPalette::Highlight);
            return {};
        case Qt::ForegroundRole:
            if (isSelected && isSelected(row)) return palette_.brush(QPalette::HighlightedText);
            return {};
        default: return {};
    }
}

void ListAdapter::setFontSource(QWidget* widget) {
    fontSource_ = widget;
    widest_ = -1;
}

int ListAdapter::widestLine() const {
    if (widest_ >= 0) return widest_;
    if (!fontSource_) return 1;
    const QFontMetrics metrics(fontSource_->font());
    const int count = detached_ ? 0 : list_.listCount();
    // The first lines of the list, which show a list's kinds of line (lines made only when
    // read stay unmade past them).
    constexpr int measured = 1000;
    int widest = 0;
    for (int i = 0; i < count && i < measured; ++i) {
        const std::string& line = list_.list(i);
        // The blanks after the last character only fill the line.
        const std::size_t shown = line.find_last_not_of(' ');
        if (shown == std::string::npos) continue;
        // A rule (one character repeated) only fills the list's width.
        if (line.find_first_not_of(line[shown]) > shown) continue;
        widest = std::max(widest, metrics.horizontalAdvance(toQString(std::string_view(line).substr(0, shown + 1))));
    }
    widest_ = widest + 6;  // the view's margins either side of a line
    return widest_;
}

void ListAdapter::structureChanged() {
    if (pending_ || detached_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] { flush(); });
}

void ListAdapter::linesChanged(int first, int count) {
    // A pending reset makes the view read its lines again anyway. With 10 rows, first 8 and count
    // 5, last is cut to 9.
    if (pending_ || detached_ || count <= 0) return;
    const int last = std::min(first + count, rows_) - 1;
    if (first > last) return;
    widest_ = -1;
    emit dataChanged(index(first), index(last));
}

// A timer still queued by structureChanged() finds detached_ set and does nothing.
void ListAdapter::detach() {
    if (detached_) return;
    beginResetModel();
    detached_ = true;
    pending_ = false;
    rows_ = 0;
    endResetModel();
}

bool ListAdapter::flush() {
    if (!pending_ || detached_) return false;
    // Cleared before onReset runs, because the owners' showCurrent() and showTop() return early
    // while pending() is true. A timer that fires after a direct flush() finds nothing left to do.
    pending_ = false;
    beginResetModel();
    rows_ = list_.listCount();
    widest_ = -1;
    endResetModel();
    if (onReset) onReset();
    return true;
}

}  // namespace desktop
