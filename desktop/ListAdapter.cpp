/*
 * Keeps the row count taken at the last reset, but reads line text from the list at the moment Qt
 * asks for it. structureChanged queues one flush, which takes the new count between
 * beginResetModel and endResetModel and then calls onReset. detach ends this for good by dropping
 * the count to zero.
 */
#include "desktop/ListAdapter.h"

#include <QSize>
#include <QTimer>

#include "desktop/Convert.h"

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
    // Tests the live count and not rows_, because between a removal and its flush Qt may still ask
    // for rows that have gone.
    if (detached_ || !index.isValid() || row < 0 || row >= list_.listCount()) return {};
    switch (role) {
        case Qt::DisplayRole: return toQString(list_.list(row));
        case Qt::SizeHintRole:
            if (rowHeight_ > 0) return QSize(1, rowHeight_);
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

void ListAdapter::structureChanged() {
    if (pending_ || detached_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] { flush(); });
}

void ListAdapter::linesChanged(int first, int count) {
    if (pending_ || detached_ || count <= 0) return;
    // Clipped to the known rows: with 10 rows, first 8 and count 5 end at row 9.
    const int last = std::min(first + count, rows_) - 1;
    if (first > last) return;
    emit dataChanged(index(first), index(last));
}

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
    // Cleared before the reset, since the views' onReset handlers skip their work while an edit is
    // pending.
    pending_ = false;
    beginResetModel();
    rows_ = list_.listCount();
    endResetModel();
    if (onReset) onReset();
    return true;
}

}  // namespace desktop
