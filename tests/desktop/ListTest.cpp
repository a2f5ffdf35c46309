// Long lists on the desktop: the view reads the list's own lines, so 30,000 bets are
// shown at once, scrolled, selected with the mouse (single, Shift and Ctrl) and keys, and
// shrink when lines are removed; a combo's choice from its open list reaches the program; a line
// wider than its list scrolls sideways into view.
#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QScrollBar>

#include <memory>

#include "DesktopFixture.h"
#include "core/Format.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

class BetsForm : public ui::Form {
public:
    BetsForm() : ui::Form("BetsForm") {
        setBorder(ui::FormBorder::FixedDialog);
        move(0, 0, 7200, 5400);
        List1.move(120, 120, 4095, 3000);
        List1.setMultiSelect(ui::MultiSelect::Extended);
        List2.move(4320, 120, 2400, 1500);
        Combo1.move(4320, 1800, 2400, 315);
        List1.onClick = [this] { ++clicks; };
        List1.onDblClick = [this] { log.push_back("List1_DblClick " + List1.text()); };
        Combo1.onClick = [this] { log.push_back("Combo1_Click " + Combo1.text()); };
    }
    ui::ListBox List1{this, "List1"};
    ui::ListBox List2{this, "List2"};
    ui::ComboBox Combo1{this, "Combo1"};
    int clicks = 0;
    std::vector<std::string> log;
};

std::string bet(int n) {
    return core::ZeroPad(std::to_string(n), 5) + " - 04 12 23 34 45 " + core::ZeroPad(std::to_string(n % 60 + 1), 2);
}

class DesktopListTest : public DesktopTest {
protected:
    DesktopListTest() : form(ui::app().form<BetsForm>()) { showWindow(form); }

    QListView* view(ui::ListBox& list) { return static_cast<QListView*>(widget(list)); }
    // Clicks the visible line at that row of the box (0 = the first line shown).
    void clickRow(ui::ListBox& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QListView* v = view(list);
        const int height = v->sizeHintForRow(0);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, modifiers, QPoint(20, row * height + height / 2));
    }
    void fill(ui::ListBox& list, int count) {
        for (int i = 1; i <= count; ++i) list.addItem(bet(i));
        QApplication::processEvents();
    }
    BetsForm& form;
};

TEST_F(DesktopListTest, ThirtyThousandBetsAreShownScrolledAndSelectedWithTheMouse) {
    fill(form.List1, 30000);
    QListView* v = view(form.List1);
    ASSERT_EQ(v->model()->rowCount(), 30000);
    EXPECT_EQ(v->model()->index(29999, 0).data().toString().toStdString(), bet(30000));

    form.List1.setTopIndex(29990);
    QApplication::processEvents();
    EXPECT_EQ(v->verticalScrollBar()->value(), form.List1.topIndex());
    clickRow(form.List1, 2);
    EXPECT_EQ(form.List1.listIndex(), form.List1.topIndex() + 2);
    EXPECT_EQ(form.List1.text(), bet(form.List1.topIndex() + 3));

    // Extended selection: Shift takes the range from the anchor, Ctrl adds one line.
    form.List1.setTopIndex(0);
    QApplication::processEvents();
    clickRow(form.List1, 1);
    clickRow(form.List1, 4, Qt::ShiftModifier);
    clickRow(form.List1, 7, Qt::ControlModifier);
    std::vector<int> selected;
    for (int i = 0; i < 10; ++i)
        if (form.List1.selected(i)) selected.push_back(i);
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3, 4, 7}));
    EXPECT_EQ(form.List1.selCount(), 5);
    // What the user sees: the selected lines drawn highlighted, the others not.
    EXPECT_TRUE(v->model()->index(3, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(v->model()->index(5, 0).data(Qt::BackgroundRole).isValid());
}

// Lines "bet <n>" made when the list reads them, counting how many it made.
struct CountedLines : ui::LineSource {
    mutable int made = 0;
    std::string line(int index) const override {
        ++made;
        return "bet " + std::to_string(index);
    }
};

TEST_F(DesktopListTest, AListOfLinesMadeWhenReadCostsWhatItsShownLinesCost) {
    auto source = std::make_shared<CountedLines>();
    form.List1.addLines(source, 650000);
    QApplication::processEvents();
    QListView* v = view(form.List1);
    v->repaint();
    ASSERT_EQ(v->model()->rowCount(), 650000);
    EXPECT_EQ(v->model()->index(0, 0).data().toString().toStdString(), "bet 0");
    form.List1.setTopIndex(600000);
    QApplication::processEvents();
    v->repaint();
    EXPECT_EQ(v->verticalScrollBar()->value(), 600000);
    EXPECT_EQ(v->indexAt(QPoint(20, 2)).row(), 600000);
    clickRow(form.List1, 1);
    EXPECT_EQ(form.List1.text(), "bet 600001");
    EXPECT_LT(source->made, 5000);  // only the chunks of the lines shown were made
}

TEST_F(DesktopListTest, TheViewShrinksWithTheListAndFollowsAClear) {
    fill(form.List1, 30000);
    form.List1.removeItems([](int index, const ui::ListItem&) { return index % 2 == 0; });
    QApplication::processEvents();
    EXPECT_EQ(view(form.List1)->model()->rowCount(), 15000);
    EXPECT_EQ(view(form.List1)->model()->index(0, 0).data().toString().toStdString(), bet(2));
    form.List1.setTopIndex(100);
    QApplication::processEvents();
    ASSERT_EQ(view(form.List1)->verticalScrollBar()->value(), 100);
    form.List1.clear();
    QApplication::processEvents();
    EXPECT_EQ(view(form.List1)->model()->rowCount(), 0);
    // Filled again, the list shows its first line, and scrolling it moves the view again.
    fill(form.List1, 300);
    EXPECT_EQ(form.List1.topIndex(), 0);
    EXPECT_EQ(view(form.List1)->verticalScrollBar()->value(), 0);
    form.List1.setTopIndex(100);
    QApplication::processEvents();
    EXPECT_EQ(view(form.List1)->verticalScrollBar()->value(), 100);
}

TEST_F(DesktopListTest, KeysMoveTheCurrentLineAndADoubleClickReachesTheProgram) {
    fill(form.List2, 50);
    clickRow(form.List2, 0);
    QTest::keyClick(view(form.List2), Qt::Key_Down);
    QTest::keyClick(view(form.List2), Qt::Key_Down);
    EXPECT_EQ(form.List2.listIndex(), 2);
    QTest::keyClick(view(form.List2), Qt::Key_End);
    EXPECT_EQ(form.List2.listIndex(), 49);
    QApplication::processEvents();
    // The list scrolled to show its last line.
    EXPECT_EQ(view(form.List2)->verticalScrollBar()->value(), form.List2.topIndex());
    EXPECT_GT(form.List2.topIndex(), 0);

    form.List1.addItem(bet(1));
    form.List1.addItem(bet(2));
    QApplication::processEvents();
    QListView* v = view(form.List1);
    const int height = v->sizeHintForRow(0);
    form.clicks = 0;
    // A window system reports a double-click as a click, then a second press.
    const QPoint at(20, height + height / 2);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(form.log, std::vector<std::string>{"List1_DblClick " + bet(2)});
    EXPECT_EQ(form.clicks, 1) << "the first press clicks, the second only double-clicks";
}

TEST_F(DesktopListTest, AComboShowsItsCurrentLineAndTheUsersChoiceClicksIt) {
    for (const char* item : {"Mega Sena", "Super Sena", "Quina", "Trinca"}) form.Combo1.addItem(item);
    form.Combo1.setListIndex(0);
    QApplication::processEvents();
    auto* box = static_cast<QComboBox*>(widget(form.Combo1));
    EXPECT_EQ(box->currentText(), "Mega Sena");
    // The user opens the list and clicks its third line.
    box->showPopup();
    QAbstractItemView* popup = box->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier,
                      popup->visualRect(popup->model()->index(2, 0)).center());
    EXPECT_EQ(form.Combo1.listIndex(), 2);
    EXPECT_EQ(box->currentText(), "Quina");
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), "Trinca");
    EXPECT_EQ(form.log, (std::vector<std::string>{"Combo1_Click Mega Sena", "Combo1_Click Quina",
                                                  "Combo1_Click Trinca"}));
}

}  // namespace

namespace {

// A line wider than its list brings a horizontal scroll bar that reaches the line's end (the
// hot picks' "** 23 na faixa de premiação inicial **" in a list a few pixels too narrow); a
// list whose lines fit has none; the open drop-down list is as wide as its widest line.
TEST_F(DesktopListTest, ALineWiderThanItsListCanBeScrolledToAndTheDropDownOpensAsWideAsItsLines) {
    fill(form.List2, 20);
    QListView* v = view(form.List2);
    v->doItemsLayout();
    EXPECT_EQ(v->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(v->horizontalScrollBar()->isVisible());

    const std::string wide = "** 23 na faixa de premiação inicial **  ** 23 na faixa de premiação inicial **";
    form.List2.addItem(wide);
    QApplication::processEvents();
    v->doItemsLayout();
    QApplication::processEvents();
    const int lineWidth = QFontMetrics(v->font()).horizontalAdvance(QString::fromStdString(wide));
    ASSERT_GT(lineWidth, v->viewport()->width());
    EXPECT_TRUE(v->horizontalScrollBar()->isVisible());
    EXPECT_GE(v->horizontalScrollBar()->maximum() + v->viewport()->width(), lineWidth);

    for (int i = 0; i < 5; ++i) form.Combo1.addItem(bet(i));
    form.Combo1.addItem(wide);
    QApplication::processEvents();
    auto* combo = static_cast<QComboBox*>(widget(form.Combo1));
    ASSERT_LT(combo->width(), lineWidth);
    combo->showPopup();
    QApplication::processEvents();
    EXPECT_GE(combo->view()->width(), lineWidth);
    combo->hidePopup();
}

}  // namespace
