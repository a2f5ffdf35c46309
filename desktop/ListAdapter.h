// A Qt item model that is a view over the lines of a list or combo box of the control
// layer: it copies nothing, reads each line when Qt draws it, and follows insertions and
// removals by one reset per burst of edits, so filling or emptying tens of thousands of
// lines costs one relayout.
#pragma once

#include <QAbstractListModel>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "ui/ListControl.h"

namespace desktop {

class ListAdapter : public QAbstractListModel {
public:
    // rowHeight: the height of one line in pixels (0 lets the view choose).
    ListAdapter(ui::ListControl& list, int rowHeight, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Without the checks through rowCount and columnCount: a view's layout asks the index of
    // every row.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Lines were inserted or removed: the rows are brought up to date on the next turn of
    // the event loop (or at flush()); until then drawing reads the lines as they stand.
    void structureChanged();
    // Lines [first, first + count) changed text or selection.
    void linesChanged(int first, int count);
    // Brings the rows up to date now; returns true when the rows were reset.
    bool flush();
    bool pending() const { return pending_; }
    // The list is going away: from now on the model has no rows and reads nothing.
    void detach();
    // Called after a reset, so the owner can put back the current line and the scrolling.
    std::function<void()> onReset;
    // Whether a line is drawn as selected (list boxes; combos leave it empty).
    std::function<bool(int row)> isSelected;
    void setRowHeight(int pixels) { rowHeight_ = pixels; }
    // The widget whose font draws the lines, for widestLine(); set again when its font changed.
    void setFontSource(QWidget* widget);
    // The width in pixels of the widest line, with the margins a view puts around a line; the
    // blanks that end a line and rules (a line of one character repeated) fill the width and
    // do not count.
    // Only a list's first thousand lines are measured, so that this stays cheap at hundreds
    // of thousands of lines.
    int widestLine() const;
    void setHighlight(const QPalette& palette) { palette_ = palette; }

private:
    ui::ListControl& list_;
    int rows_ = 0;
    int rowHeight_;
    bool pending_ = false;
    bool detached_ = false;
    QPalette palette_;
    QPointer<QWidget> fontSource_;
    mutable int widest_ = -1;  // -1: not measured since the lines changed
};

}  // namespace desktop
