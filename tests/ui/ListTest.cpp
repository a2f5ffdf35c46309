// List and combo boxes: sorted insertion, the three selection modes with the current line
// apart from the selection, clamping of out-of-range indices, TopIndex, ItemData that
// follows its line, bulk removal, Click from code and keyboard, and the notifications a
// view follows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

// Drives four list boxes and a combo box on one form and checks what they hold, what they fire and
// what an attached observer hears. The form's constructor gives the boxes their modes and sets
// handlers that append to clicks, so a test acts on a control and then compares that log with the
// expected one. A handler reads its control when it runs, so an entry shows the line current at
// that moment. Setting a current line from code can fire Click too, so some tests empty the log
// after their setup. The tests take the lists to be empty when they start.
class ListForm : public ui::Form {
  public:
    ListForm() : ui::Form("ListForm") {
        // Ten rows take 10 * 195 = 1950 twips and the border the remaining 60. The scrolling tests
        // compute their top lines from these ten rows, so a new height changes their numbers.
        List1.move(120, 120, 3000, 2010);  // 10 rows of 195 twips and the border
        List2.setSorted(true);
        List3.setMultiSelect(ui::MultiSelect::Extended);
        List4.setMultiSelect(ui::MultiSelect::Simple);
        List1.onClick = [this] { clicks.push_back("List1:" + std::to_string(List1.listIndex())); };
        List1.onDblClick = [this] { clicks.push_back("List1.DblClick"); };
        List3.onClick = [this] { clicks.push_back("List3:" + std::to_string(List3.listIndex())); };
        List4.onClick = [this] { clicks.push_back("List4:" + std::to_string(List4.listIndex())); };
        // Logs the text instead of the index, which also shows that the text has already followed
        // the line when Click runs.
        Combo1.onClick = [this] { clicks.push_back("Combo1:" + Combo1.text()); };
    }
    ui::ListBox List1{this, "List1"};
    ui::ListBox List2{this, "List2"};
    ui::ListBox List3{this, "List3"};
    ui::ListBox List4{this, "List4"};
    ui::ComboBox Combo1{this, "Combo1"};
    std::vector<std::string> clicks;

    // Numbering restarts at 0 on each call, so a text matches its index only in an unsorted list
    // that was empty before; a refill after a partial removal repeats texts.
    static void fill(ui::ListControl& list, int n) {
        for (int i = 0; i < n; ++i) list.addItem("line " + std::to_string(i));
    }
    // Reads through list(i), so on a list fed by a LineSource this makes the lines it visits.
    static std::vector<std::string> lines(const ui::ListControl& list) {
        std::vector<std::string> v;
        for (int i = 0; i < list.listCount(); ++i) v.push_back(list.list(i));
        return v;
    }
    // Walks the lines from the top, so the result is ascending whatever order the lines were
    // selected in.
    static std::vector<int> selection(const ui::ListBox& list) {
        std::vector<int> v;
        for (int i = 0; i < list.listCount(); ++i)
            if (list.selected(i)) v.push_back(i);
        return v;
    }
};

class Lists : public ::testing::Test {
  protected:
    // Declared ahead of f so that it is constructed before the form is asked for; it then lives
    // until the test is over.
    ui::HeadlessHost host;
    ListForm& f = ui::app().form<ListForm>();
};

TEST_F(Lists, SortedListInsertsInOrdinalOrderAndReportsNewIndex) {
    struct Step {
        const char* text;
        int newIndex;
    };
    // The capital Z sorts before the small a in byte order, hence Zeta at 3 and alpha at 4. The
    // second "0010 - b" goes after its equal at index 2 and so reports 3, pushing Zeta and alpha
    // down.
    const Step steps[] = {{"0010 - b", 0}, {"0002 - a", 0}, {"0010 - a", 1},
                          {"Zeta", 3},     {"alpha", 4},    {"0010 - b", 3}};
    for (const auto& s : steps) {
        f.List2.addItem(s.text);
        EXPECT_EQ(f.List2.newIndex(), s.newIndex) << s.text;
    }
    EXPECT_EQ(ListForm::lines(f.List2),
              (std::vector<std::string>{"0002 - a", "0010 - a", "0010 - b", "0010 - b", "Zeta",
                                        "alpha"}));
    // An unsorted list appends when no index is given and inserts before the given one otherwise:
    // "m" at 1 pushes "a" to 2, and newIndex reports the insertion, not the last line.
    f.List1.addItem("x");
    f.List1.addItem("a");
    f.List1.addItem("m", 1);
    EXPECT_EQ(ListForm::lines(f.List1), (std::vector<std::string>{"x", "m", "a"}));
    EXPECT_EQ(f.List1.newIndex(), 1);
}

TEST_F(Lists, SettingListIndexFiresClickOncePerChange) {
    ListForm::fill(f.List1, 5);
    f.List1.setListIndex(2);
    f.List1.setListIndex(2);
    // -1 takes the current line away, which is a change from 2 and so fires; the second -1 changes
    // nothing.
    f.List1.setListIndex(-1);
    f.List1.setListIndex(-1);
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"List1:2", "List1:-1"}));
}

TEST_F(Lists, OutOfRangeIndicesAreClampedNeverFatal) {
    ListForm::fill(f.List1, 30);
    // Too large an index lands on the last line, 29, and one below -1 means no current line.
    f.List1.setListIndex(500);
    EXPECT_EQ(f.List1.listIndex(), 29);
    f.List1.setListIndex(-7);
    EXPECT_EQ(f.List1.listIndex(), -1);
    // The highest top line is the one that still fills the box: 30 lines less 10 rows gives 20.
    f.List1.setTopIndex(1000);
    EXPECT_EQ(f.List1.topIndex(), 30 - f.List1.visibleRows());
    f.List1.setTopIndex(-3);
    EXPECT_EQ(f.List1.topIndex(), 0);
    EXPECT_EQ(f.List1.list(30), "");
    EXPECT_EQ(f.List1.list(-1), "");
    EXPECT_EQ(f.List1.itemData(99), 0);
    // Edits at an index that holds no line are ignored: the count stays 30 afterwards, and 30
    // itself is already one past the end.
    f.List1.removeItem(30);
    f.List1.setList(-1, "no");
    f.List1.setSelected(45, true);
    EXPECT_EQ(f.List1.listCount(), 30);
    ui::ListBox& empty = f.List4;
    // With no lines the last index is -1, so clamping 3 gives no current line.
    empty.setListIndex(3);
    EXPECT_EQ(empty.listIndex(), -1);
    EXPECT_EQ(empty.text(), "");
}

TEST_F(Lists, CurrentLineScrollsIntoViewAndTopIndexFollowsRemoval) {
    ListForm::fill(f.List1, 30);
    ASSERT_EQ(f.List1.visibleRows(), 10);
    f.List1.setListIndex(25);
    EXPECT_EQ(f.List1.topIndex(), 16);
    f.List1.setListIndex(3);
    EXPECT_EQ(f.List1.topIndex(), 3);
    f.List1.setTopIndex(20);
    // Twelve lines stay, and ten rows can start no lower than 12 - 10 = 2, so the top drops from
    // 20 to 2.
    f.List1.removeItems([](int i, const ui::ListItem&) { return i >= 12; });
    EXPECT_EQ(f.List1.topIndex(), 2);
    // Refilling shows what the shortened list showed, not the old top.
    ListForm::fill(f.List1, 18);
    EXPECT_EQ(f.List1.topIndex(), 2);
}

// What a view hears of the scrolling.
struct TopRecorder : ui::ControlObserver {
    std::vector<int> tops;
    void propertyChanged(ui::Control& c, ui::Property p) override {
        // The notification names the property without its value, so the value is read from the
        // list at that moment. The cast holds because this recorder is attached to a ListBox.
        if (p == ui::Property::TopIndex) tops.push_back(static_cast<ui::ListBox&>(c).topIndex());
    }
};

TEST_F(Lists, ClearingScrollsBackToTheFirstLine) {
    ListForm::fill(f.List1, 30);
    f.List1.setListIndex(29);
    f.List1.setTopIndex(20);
    ASSERT_EQ(f.List1.topIndex(), 20);
    TopRecorder view;
    f.List1.addObserver(&view);
    // Clearing accounts for the single 0 in the record. The refill adds no entry, since the top
    // stays at 0 while lines arrive.
    f.List1.clear();
    ListForm::fill(f.List1, 30);
    EXPECT_EQ(f.List1.topIndex(), 0);
    f.List1.setTopIndex(20);  // the view hears the scrolling again
    EXPECT_EQ(f.List1.topIndex(), 20);
    // The view is a local and the list outlives it, so it is detached before it goes out of scope.
    f.List1.removeObserver(&view);
    EXPECT_EQ(view.tops, (std::vector<int>{0, 20}));
}

TEST_F(Lists, ExtendedSelectionWithShiftAndCtrl) {
    ListForm::fill(f.List3, 8);
    f.List3.userSelect(2);
    // The plain click on 2 set the anchor, and Shift selects from there to the clicked line, both
    // ends included.
    f.List3.userSelect(5, ui::shift::Shift);
    EXPECT_EQ(ListForm::selection(f.List3), (std::vector<int>{2, 3, 4, 5}));
    f.List3.userSelect(3, ui::shift::Ctrl);  // toggles 3 off; the current line is 3
    EXPECT_EQ(ListForm::selection(f.List3), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(f.List3.listIndex(), 3);
    EXPECT_FALSE(f.List3.selected(3));
    EXPECT_EQ(f.List3.text(), "line 3");
    f.List3.userSelect(7, ui::shift::Ctrl);
    f.List3.userSelect(0, ui::shift::Shift | ui::shift::Ctrl);  // adds 0..7 from the anchor 7
    EXPECT_EQ(f.List3.selCount(), 8);
    f.List3.userSelect(6);  // a plain click selects only its line
    EXPECT_EQ(ListForm::selection(f.List3), (std::vector<int>{6}));
    EXPECT_EQ(f.clicks.size(), 6u);  // one Click per user click
}

TEST_F(Lists, ExtendedSelectionFromTheKeyboard) {
    ListForm::fill(f.List3, 6);
    f.List3.userSelect(1);
    f.List3.userKeyDown(ui::keys::Down, ui::shift::Shift);
    f.List3.userKeyDown(ui::keys::Down, ui::shift::Shift);
    EXPECT_EQ(ListForm::selection(f.List3), (std::vector<int>{1, 2, 3}));
    // Ctrl leaves the selection as the Shift moves from anchor 1 made it. The End without a
    // modifier then replaces it with the line it reaches.
    f.List3.userKeyDown(ui::keys::Down, ui::shift::Ctrl);  // moves the current line only
    EXPECT_EQ(f.List3.listIndex(), 4);
    EXPECT_EQ(ListForm::selection(f.List3), (std::vector<int>{1, 2, 3}));
    f.List3.userKeyDown(ui::keys::End);
    EXPECT_EQ(ListForm::selection(f.List3), (std::vector<int>{5}));
}

TEST_F(Lists, EveryKeyboardMoveOfTheCurrentLineFiresClickInEveryMode) {
    struct Move {
        int key, shift;
        int current;  // the current line after the move
    };
    struct Case {
        const char* name;
        // A reference, so the moves act on the form's own list, whose handler writes to f.clicks.
        ui::ListBox& list;
        std::vector<Move> moves;
        std::vector<int> selection;  // afterwards
    };
    const std::vector<Case> cases = {
        {"single",
         f.List1,
         {{ui::keys::Down, 0, 1},
          {ui::keys::End, 0, 5},
          {ui::keys::Home, 0, 0},
          {ui::keys::PageDown, 0, 4},
          {ui::keys::Up, 0, 3}},
         {3}},
        {"simple",
         f.List4,
         {{ui::keys::Down, 0, 1},
          {ui::keys::End, 0, 5},
          {ui::keys::Home, 0, 0},
          {ui::keys::PageDown, 0, 4},
          {ui::keys::Up, 0, 3}},
         {}},
        {"extended",
         f.List3,
         {{ui::keys::Down, ui::shift::Ctrl, 1},
          {ui::keys::End, ui::shift::Ctrl, 5},
          {ui::keys::Home, ui::shift::Ctrl, 0},
          {ui::keys::Down, ui::shift::Shift, 1},
          {ui::keys::End, 0, 5}},
         {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five rows of 195 twips and the same 60 for the border make 1035. Six lines therefore do
        // not all fit, which keeps PageDown and End apart.
        c.list.move(120, 120, 3000, 1035);  // 5 rows
        ListForm::fill(c.list, 6);
        // Going from no current line to 0 fires Click where a handler is set, so the log is
        // emptied after it and not before.
        c.list.setListIndex(0);
        f.clicks.clear();
        std::vector<std::string> expected;
        for (const Move& m : c.moves) {
            c.list.userKeyDown(m.key, m.shift);
            EXPECT_EQ(c.list.listIndex(), m.current);
            expected.push_back(c.list.name() + ":" + std::to_string(m.current));
        }
        EXPECT_EQ(f.clicks, expected);
        EXPECT_EQ(ListForm::selection(c.list), c.selection);
        // The selection has been compared by now, so this may disturb it. It puts each list on its
        // last line, and the log is emptied again in case the move fired.
        c.list.setListIndex(5);
        f.clicks.clear();
        c.list.userKeyDown(ui::keys::Down, ui::shift::Ctrl);  // at the end: no move, no Click
        c.list.userKeyDown(ui::keys::End);
        EXPECT_TRUE(f.clicks.empty());
    }
}

TEST_F(Lists, SimpleMultiSelectionTogglesOnClick) {
    ListForm::fill(f.List4, 4);
    f.List4.userSelect(1);
    f.List4.userSelect(3);
    f.List4.userSelect(1);
    EXPECT_EQ(ListForm::selection(f.List4), (std::vector<int>{3}));
    EXPECT_EQ(f.List4.listIndex(), 1);
    // The arrow moves the current line to 0 without selecting it; Space then toggles that line,
    // giving {0, 3}.
    f.List4.userKeyDown(ui::keys::Up);
    f.List4.userKeyPress(ui::keys::Space);
    EXPECT_EQ(ListForm::selection(f.List4), (std::vector<int>{0, 3}));
}

TEST_F(Lists, SingleSelectionClickAndKeyboardMovesFireClick) {
    ListForm::fill(f.List1, 4);
    f.List1.userSelect(1);
    f.List1.userKeyDown(ui::keys::Down);
    f.List1.userKeyDown(ui::keys::End);
    f.List1.userKeyDown(ui::keys::Down);  // already at the end: nothing moves, no Click
    // Moves the current line from 3 to 0, so Click comes first and DblClick after it.
    f.List1.userDblClick(0);
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"List1:1", "List1:2", "List1:3", "List1:0",
                                                  "List1.DblClick"}));
    EXPECT_TRUE(f.List1.selected(0));
    EXPECT_FALSE(f.List1.selected(3));
    EXPECT_EQ(f.List1.selCount(), 1);
}

TEST_F(Lists, DisabledListIgnoresTheUser) {
    ListForm::fill(f.List1, 4);
    f.List1.setEnabled(false);
    f.List1.userSelect(2);
    f.List1.userKeyDown(ui::keys::Down);
    f.List1.userDblClick(1);
    EXPECT_EQ(f.List1.listIndex(), -1);
    EXPECT_TRUE(f.clicks.empty());
}

TEST_F(Lists, ItemDataAndSelectionFollowTheirLinesThroughEdits) {
    for (int i = 0; i < 5; ++i) {
        f.List3.addItem("bet " + std::to_string(i));
        // newIndex points at the line just added, which ties the value to that line: "bet 3"
        // carries 103.
        f.List3.setItemData(f.List3.newIndex(), 100 + i);
    }
    f.List3.setSelected(3, true);
    f.List3.setListIndex(4);
    f.List3.removeItem(1);
    f.List3.addItem("first", 0);
    EXPECT_EQ(ListForm::lines(f.List3),
              (std::vector<std::string>{"first", "bet 0", "bet 2", "bet 3", "bet 4"}));
    EXPECT_EQ(f.List3.itemData(3), 103);
    EXPECT_TRUE(f.List3.selected(3));
    EXPECT_EQ(f.List3.listIndex(), 4);
    EXPECT_EQ(f.List3.text(), "bet 4");
    f.List3.removeItem(4);  // removing the current line leaves none current
    EXPECT_EQ(f.List3.listIndex(), -1);
}

TEST_F(Lists, RemovingSelectedLinesFromTheEndAndInBulkKeepTheRest) {
    const int n = 20000;
    ListForm::fill(f.List3, n);
    for (int i = 0; i < n; i += 3) f.List3.setSelected(i, true);
    // 19999 leaves 1 when divided by 3, so the loop above did not select it.
    f.List3.setListIndex(n - 1);  // not selected: stays current
    ui::ListBox& copy = f.List4;
    ListForm::fill(copy, n);
    for (int i = 0; i < n; i += 3) copy.setSelected(i, true);

    // Going backwards, a removal shifts only lines already visited, so the indices still to come
    // stay right. Going forwards, the line after each removed one would be skipped.
    for (int i = f.List3.listCount() - 1; i >= 0; --i)
        if (f.List3.selected(i)) f.List3.removeItem(i);
    copy.removeItems([](int, const ui::ListItem& item) { return item.selected; });

    // The multiples of 3 below 20000 number 20002 / 3 = 6667 in integer division, which leaves
    // 13333 lines.
    ASSERT_EQ(f.List3.listCount(), n - (n + 2) / 3);
    EXPECT_EQ(ListForm::lines(f.List3), ListForm::lines(copy));
    EXPECT_EQ(f.List3.list(0), "line 1");
    EXPECT_EQ(f.List3.list(1), "line 2");
    EXPECT_EQ(f.List3.list(2), "line 4");
    EXPECT_EQ(f.List3.text(), "line " + std::to_string(n - 1));
    EXPECT_EQ(f.List3.selCount(), 0);
}

TEST_F(Lists, ClearEmptiesAndLeavesNoCurrentLineWithoutClick) {
    ListForm::fill(f.List1, 3);
    f.List1.setListIndex(1);
    f.clicks.clear();
    f.List1.clear();
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List1.listIndex(), -1);
    EXPECT_EQ(f.List1.newIndex(), -1);
    EXPECT_TRUE(f.clicks.empty());
}

TEST_F(Lists, ComboClicksOnChangeOfItsLineFromCodeOrUser) {
    f.Combo1.addItem("Mega Sena");
    f.Combo1.addItem("Super Sena");
    f.Combo1.addItem("Quina");
    f.Combo1.setListIndex(0);
    f.Combo1.setListIndex(0);
    f.Combo1.userSelect(2);
    f.Combo1.userSelect(2);
    f.Combo1.userKeyDown(ui::keys::Up);
    // Setting a text that matches a line makes that line current and fires Click, as the change
    // from "Super Sena" shows.
    f.Combo1.setText("Quina");
    f.Combo1.setText("Trinca");  // no such line: nothing changes
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"Combo1:Mega Sena", "Combo1:Quina",
                                                  "Combo1:Super Sena", "Combo1:Quina"}));
    EXPECT_EQ(f.Combo1.text(), "Quina");
}

// Result lines "bet <n>" made when a list reads them, counting how many it made.
struct BetLines : ui::LineSource {
    // Mutable because line() is const, yet the tests need to count its calls.
    mutable int made = 0;
    std::string line(int index) const override {
        ++made;
        // The index counts within the run, not within the list: behind one header line, "bet 0"
        // stands at list index 1.
        return "bet " + std::to_string(index);
    }
};

TEST_F(Lists, LinesMadeWhenReadKeepEveryListContract) {
    auto source = std::make_shared<BetLines>();
    const int n = 650000;
    f.List1.addItem("header");
    f.List1.addLines(source, n);
    f.List1.addItem("total");
    EXPECT_EQ(f.List1.listCount(), n + 2);
    // "total" follows the header and the n lines of the run, so it stands at 1 + n. Neither adding
    // nor counting makes a line.
    EXPECT_EQ(f.List1.newIndex(), n + 1);
    EXPECT_EQ(source->made, 0);

    // Reading, the current line and scrolling, Click.
    EXPECT_EQ(f.List1.list(1), "bet 0");
    EXPECT_EQ(f.List1.list(n), "bet 649999");
    EXPECT_EQ(f.List1.list(n + 1), "total");
    f.List1.setListIndex(500000);
    EXPECT_EQ(f.List1.text(), "bet 499999");
    EXPECT_EQ(f.List1.topIndex(), 500000 - f.List1.visibleRows() + 1);
    f.List1.userKeyDown(ui::keys::Down);
    EXPECT_EQ(f.List1.text(), "bet 500000");
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"List1:500000", "List1:500001"}));
    // The match stands at index 2, behind the header and "bet 0". The bound below also shows that
    // the search does not read through the whole run.
    EXPECT_EQ(f.List1.findItem("bet 1"), 2);
    EXPECT_LT(source->made, 5000);  // only the lines read were made

    // Edits inside the run: insert, change, remove, item data; lines keep their texts.
    f.List1.addItem("inserted", 3);
    f.List1.setList(5, "changed");
    f.List1.setItemData(6, 42);
    f.List1.removeItem(2);
    EXPECT_EQ(f.List1.list(1), "bet 0");
    EXPECT_EQ(f.List1.list(2), "inserted");
    EXPECT_EQ(f.List1.list(3), "bet 2");
    EXPECT_EQ(f.List1.list(4), "changed");
    EXPECT_EQ(f.List1.itemData(5), 42);
    EXPECT_EQ(f.List1.itemData(400000), 0);
    EXPECT_EQ(f.List1.listIndex(), 500001);  // the current line moved with its line
    EXPECT_EQ(f.List1.text(), "bet 500000");

    // Extended selection over lines not made yet; bulk removal of the selected lines.
    f.List3.addLines(source, 2000);
    f.List3.userSelect(10);
    f.List3.userSelect(1500, ui::shift::Shift);
    EXPECT_EQ(f.List3.selCount(), 1491);
    EXPECT_TRUE(f.List3.selected(1500));
    EXPECT_FALSE(f.List3.selected(1501));
    f.List3.removeItems([](int, const ui::ListItem& item) { return item.selected; });
    EXPECT_EQ(f.List3.listCount(), 509);
    EXPECT_EQ(f.List3.list(9), "bet 9");
    EXPECT_EQ(f.List3.list(10), "bet 1501");

    // A sorted list places each line of the run in order.
    f.List2.addItem("bet 15");
    f.List2.addLines(source, 3);
    EXPECT_EQ(ListForm::lines(f.List2),
              (std::vector<std::string>{"bet 0", "bet 1", "bet 15", "bet 2"}));
    EXPECT_EQ(f.List2.newIndex(), 3);

    // Cleared, the list holds nothing of the run.
    f.List1.clear();
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List1.list(0), "");
}

// What a view attached to a list hears.
struct Recorder : ui::ControlObserver {
    std::vector<std::string> events;
    void itemsInserted(ui::Control&, int first, int count) override {
        events.push_back("+" + std::to_string(first) + "," + std::to_string(count));
    }
    void itemsRemoved(ui::Control&, int first, int count) override {
        events.push_back("-" + std::to_string(first) + "," + std::to_string(count));
    }
    void itemsChanged(ui::Control&, int first, int count) override {
        events.push_back("~" + std::to_string(first) + "," + std::to_string(count));
    }
    void itemsCleared(ui::Control&) override { events.push_back("clear"); }
};

TEST_F(Lists, ViewsHearEveryEditAsRanges) {
    Recorder view;
    f.List4.addObserver(&view);
    ListForm::fill(f.List4, 6);
    f.List4.setList(2, "changed");
    f.List4.removeItem(0);
    f.List4.removeItems([](int i, const ui::ListItem&) { return i == 1 || i == 2 || i == 4; });
    // Two lines remain, so the run starts at 2, and it is heard as one range however long it is.
    f.List4.addLines(std::make_shared<BetLines>(), 5000);
    f.List4.clear();
    f.List4.removeObserver(&view);
    EXPECT_EQ(view.events,
              (std::vector<std::string>{"+0,1", "+1,1", "+2,1", "+3,1", "+4,1", "+5,1", "~2,1",
                                        "-0,1", "-4,1", "-1,2", "+2,5000", "clear"}));
}

}  // namespace
