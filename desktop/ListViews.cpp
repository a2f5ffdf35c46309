/*
 * Connects list boxes and combo boxes of the control layer to Qt widgets, with a ListAdapter as
 * the model between them. Changes in the control arrive through the items callbacks and sync(),
 * which update the adapter or the widget; user input goes the other way, through mouseEvent() and
 * Qt signals into the control's user methods. The control holds the truth about selection, current
 * line and scrolling, and the widget is set to match it. Updates that need correct row numbers
 * wait while the adapter has a reset pending and are made up for in its onReset callback.
 */
#include "desktop/ListViews.h"

#include <QComboBox>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include "desktop/CaptionWidgets.h"
#include "desktop/Convert.h"
#include "desktop/FormWindow.h"
#include "desktop/ListAdapter.h"
#include "ui/ComboBox.h"
#include "ui/ListBox.h"

namespace desktop {
namespace {

// A list box: a QListView over the lines, drawing the selection from the control's
// flags. Clicks, double-clicks and drags become the control's user selections; the
// scroll bar and TopIndex follow each other.
class ListBoxView : public ControlView {
public:
    ListBoxView(FormWindow& w, ui::ListBox& list) : ControlView(w, list), list_(list) {
        view_ = new QListView(w.parentFor(list));
        view_->setUniformItemSizes(true);
        view_->setTextElideMode(Qt::ElideNone);
        // Qt's own selection stays off, because the highlight comes from the control's flags
        // through the adapter's isSelected.
        view_->setSelectionMode(QAbstractItemView::NoSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        // A line wider than the list brings a horizontal scroll bar.
        view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view_->setFocusPolicy(Qt::TabFocus);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        view_->setMouseTracking(true);
        adapter_ = new ListAdapter(list, rowPixels(), view_);
        adapter_->isSelected = [this](int row) { return control_ && list_.selected(row); };
        adapter_->setHighlight(view_->palette());
        adapter_->setFontSource(view_);
        adapter_->onReset = [this] { afterReset(); };
        view_->setModel(adapter_);
        setWidget(view_);
        view_->viewport()->setProperty("zelvoraView", view_->property("zelvoraView"));
        view_->viewport()->setMouseTracking(true);
        // The syncing() test keeps the scrolling done by showTop() from being written back to the
        // list as if the user had moved the bar.
        QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, view_, [this](int value) {
            if (syncing() || !control_) return;
            SyncGuard guard(*this);
            list_.setTopIndex(value);
        });
    }

    void itemsInserted(ui::Control&, int, int) override { adapter_->structureChanged(); }
    void itemsRemoved(ui::Control&, int, int) override { adapter_->structureChanged(); }
    void itemsCleared(ui::Control&) override { adapter_->structureChanged(); }
    void itemsChanged(ui::Control&, int first, int count) override { adapter_->linesChanged(first, count); }
    void controlDestroyed(ui::Control& control) override {
        // The adapter holds a plain reference to the list, so it is cut off before the base class
        // handles the end of the control.
        adapter_->detach();
        ControlView::controlDestroyed(control);
    }

    bool mouseEvent(QMouseEvent& e, QPoint pos, QWidget* target) override {
        // The scroll bars work as Qt's; the lines are the control's.
        if (target != view_->viewport()) return false;
        reportMouse(e, pos);
        // control_ can be null once the mouse event has been reported, so it is tested again
        // before list_ is touched.
        if (!control_) return true;
        // The rows must match the lines before a position is turned into a row, or a click just
        // after an insertion could select the wrong line.
        adapter_->flush();
        // pos is in the view's coordinates, while indexAt() expects those of the viewport, which
        // lies inside the frame.
        const QPoint at = view_->viewport()->mapFrom(view_, pos);
        const int row = view_->indexAt(at).row();
        const int shift = shiftState(e.modifiers());
        switch (e.type()) {
            case QEvent::MouseButtonPress:
                if (e.button() != Qt::LeftButton) break;
                // A press below the last line gives row -1: the list takes the focus and no line
                // is chosen.
                if (row >= 0)
                    list_.userSelect(row, shift);
                else
                    list_.userFocus();
                lastRow_ = row;
                break;
            case QEvent::MouseMove:
                // Dragging with the button down moves the current line (extends the
                // selection in an extended list).
                if ((e.buttons() & Qt::LeftButton) && row >= 0 && row != lastRow_ &&
                    list_.multiSelect() != ui::MultiSelect::Simple) {
                    lastRow_ = row;
                    list_.userSelect(row, list_.multiSelect() == ui::MultiSelect::Extended
                                              ? ui::shift::Shift
                                              : ui::shift::None);
                }
                break;
            // Qt sends the second press of a double-click as this event and not as another
            // MouseButtonPress, so the line was already selected by the first press.
            case QEvent::MouseButtonDblClick:
                if (e.button() == Qt::LeftButton && row >= 0) list_.userDblClickAfterSelect(row);
                break;
            default: break;
        }
        return true;
    }

    // Only for a click on the view's own frame or scroll bar: take the focus.
    void focusedByQt() override {}

protected:
    void sync(ui::Property p) override {
        using P = ui::Property;
        switch (p) {
            case P::ListIndex: {
                const int now = list_.listIndex();
                // In a single-selection list the highlight moves with the current line, so the old
                // and the new row are both redrawn: going from 2 to 5 repaints 2 and 5. In the
                // other modes a change of highlight arrives as ItemSelection.
                if (list_.multiSelect() == ui::MultiSelect::None) {
                    adapter_->linesChanged(shownCurrent_, 1);
                    adapter_->linesChanged(now, 1);
                }
                shownCurrent_ = now;
                showCurrent();
                break;
            }
            case P::TopIndex: showTop(); break;
            case P::ItemSelection:
            case P::MultiSelect: view_->viewport()->update(); break;
            case P::ForeColor:
            case P::BackColor: {
                // Text and Base are replaced and the highlight colours left alone, so the palette
                // copy given to the adapter at construction needs no update here.
                QPalette pal = view_->palette();
                pal.setColor(QPalette::Text, toQColor(list_.foreColor()));
                pal.setColor(QPalette::Base, toQColor(list_.backColor() == ui::colors::ButtonFace
                                                          ? ui::colors::WindowBackground
                                                          : list_.backColor()));
                view_->setPalette(pal);
                break;
            }
            // The new height and the dropped width measurement must be in place before reset()
            // makes the view lay out its rows again.
            case P::Font:
                adapter_->setRowHeight(rowPixels());
                adapter_->setFontSource(view_);
                view_->reset();
                break;
            default: break;
        }
    }

private:
    // At least one pixel, because the adapter takes a height of 0 to mean that the view chooses,
    // and then gives no size hint.
    int rowPixels() const { return std::max(1, toPixels(list_.rowHeight(), tpp())); }

    void afterReset() {
        // Lay the rows out now, so that the scroll bar's range is there for TopIndex.
        view_->doItemsLayout();
        // The current line is set before the top line, since making an item current can scroll the
        // view to it; showTop() then has the last word.
        shownCurrent_ = list_.listIndex();
        showCurrent();
        showTop();
    }

    void showCurrent() {
        // The model's rows do not match the list yet; afterReset() calls this again once they do.
        if (adapter_->pending()) return;
        const int now = list_.listIndex();
        SyncGuard guard(*this);
        // NoUpdate moves the current item without selecting it in Qt's selection model.
        view_->selectionModel()->setCurrentIndex(now >= 0 ? adapter_->index(now) : QModelIndex(),
                                                 QItemSelectionModel::NoUpdate);
    }

    void showTop() {
        if (adapter_->pending()) return;
        SyncGuard guard(*this);
        // A scroll bar clamps its value to its range. With a maximum of 0 before layout, a top
        // index of 40 would end up as 0, so the rows are laid out first.
        if (view_->verticalScrollBar()->maximum() < list_.topIndex()) view_->doItemsLayout();
        view_->verticalScrollBar()->setValue(list_.topIndex());
    }

    ui::ListBox& list_;
    QListView* view_;
    ListAdapter* adapter_;
    int shownCurrent_ = -1;
    int lastRow_ = -1;
};

// A combo box: QComboBox over the lines; a choice from the open list becomes the
// control's user choice, and the shown line is always the control's current line.
class ComboView : public ControlView {
public:
    ComboView(FormWindow& w, ui::ComboBox& combo) : ControlView(w, combo), combo_(combo) {
        box_ = new CaptionCombo(w.parentFor(combo));
        box_->setFocusPolicy(Qt::TabFocus);
        box_->setMaxVisibleItems(12);
        // A row height of 0 leaves the height of the lines to Qt, and isSelected stays unset, so
        // the popup draws its own highlight.
        adapter_ = new ListAdapter(combo, 0, box_);
        adapter_->setFontSource(box_);
        adapter_->onReset = [this] {
            showCurrent();
            fitListWidth();
        };
        box_->setModel(adapter_);
        setWidget(box_);
        // QComboBox emits activated for a choice by the user, even of the line already shown, and
        // not for setCurrentIndex().
        QObject::connect(box_, qOverload<int>(&QComboBox::activated), box_, [this](int index) {
            if (syncing() || !control_) return;
            combo_.userSelect(index);
            // The control may end up on another line than the one picked, or be gone after
            // userSelect(). If it still exists, the box is set to the control's own index.
            if (control_) showCurrent();
        });
    }

    void itemsInserted(ui::Control&, int, int) override { adapter_->structureChanged(); }
    void itemsRemoved(ui::Control&, int, int) override { adapter_->structureChanged(); }
    void itemsCleared(ui::Control&) override { adapter_->structureChanged(); }
    void itemsChanged(ui::Control&, int first, int count) override { adapter_->linesChanged(first, count); }
    void controlDestroyed(ui::Control& control) override {
        adapter_->detach();
        ControlView::controlDestroyed(control);
    }

    bool mouseEvent(QMouseEvent& e, QPoint pos, QWidget* target) override {
        (void)target;
        reportMouse(e, pos);
        if (!control_) return true;
        if (e.type() == QEvent::MouseButtonPress) {
            // The rows are brought up to date before the press can reach Qt and open the list.
            adapter_->flush();
            if (!combo_.hasFocus()) combo_.userFocus();
        }
        // With true the event stops here, so a combo that takes no user input does not open;
        // otherwise Qt goes on to handle it.
        return !combo_.acceptsUserInput();
    }

    // Alt+Down and F4 open the list, as in the window system.
    void openList() {
        adapter_->flush();
        box_->showPopup();
    }

protected:
    void sync(ui::Property p) override {
        if (p == ui::Property::ListIndex || p == ui::Property::Text) showCurrent();
        if (p == ui::Property::Font) adapter_->setFontSource(box_);  // measured again
        // Runs for every property, which stays cheap because the adapter keeps its measured width
        // until lines or font change.
        fitListWidth();
    }

private:
    void showCurrent() {
        if (adapter_->pending()) return;
        SyncGuard guard(*this);
        box_->setCurrentIndex(combo_.listIndex());
    }

    // The open list is at least as wide as its widest line, beside its scroll bar.
    void fitListWidth() {
        if (adapter_->pending()) return;
        const int bar = box_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box_);
        // With a widest line of 120 pixels, a bar of 16 and a frame of 1, the list is at least 120
        // + 16 + 2 = 138 pixels wide.
        box_->view()->setMinimumWidth(adapter_->widestLine() + bar + 2 * box_->view()->frameWidth());
    }

    ui::ComboBox& combo_;
    QComboBox* box_;
    ListAdapter* adapter_;
};

}  // namespace

std::unique_ptr<ControlView> makeListView(FormWindow& window, ui::ListBox& list) {
    return std::make_unique<ListBoxView>(window, list);
}

std::unique_ptr<ControlView> makeComboView(FormWindow& window, ui::ComboBox& combo) {
    return std::make_unique<ComboView>(window, combo);
}

void openComboList(ControlView& view) {
    // ComboView is local to this source, so callers hold a plain ControlView and the cast finds
    // out whether it is a combo.
    if (auto* combo = dynamic_cast<ComboView*>(&view)) combo->openList();
}

}  // namespace desktop
