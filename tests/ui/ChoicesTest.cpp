// Check boxes and option buttons: Click once per change, from the user or from code, and
// never for the value already held; options exclusive within their container, also when
// one control array spans several containers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

// Two frames of game options; one option array spans both frames and the form.
class ChoiceForm : public ui::Form {
  public:
    ChoiceForm() : ui::Form("ChoiceForm") {
        Option1[0].setContainer(Frame1);
        Option1[1].setContainer(Frame1);
        Option1[2].setContainer(Frame2);
        Option1[3].setContainer(Frame2);
        // Option1[4] stands on the form itself.
        Option2.setContainer(Frame1);
        // The index is captured by value, because the loop variable is gone by the time a Click
        // runs.
        for (int i : Option1.indices())
            Option1[i].onClick = [this, i] {
                clicks.push_back("Option1(" + std::to_string(i) + ")");
            };
        Option2.onClick = [this] { clicks.push_back("Option2"); };
        // Logs the value as Click sees it, which shows that the change is made before the handler
        // runs.
        Check1.onClick = [this] { clicks.push_back("Check1=" + std::to_string(Check1.value())); };
    }
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Frame2{this, "Frame2"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 5};
    ui::OptionButton Option2{this, "Option2"};
    ui::CheckBox Check1{this, "Check1"};
    std::vector<std::string> clicks;

    // The five options of the array in index order, then Option2, so the expected lists have six
    // entries.
    std::vector<bool> values() {
        std::vector<bool> v;
        for (auto& o : Option1) v.push_back(o.value());
        v.push_back(Option2.value());
        return v;
    }
};

class Choices : public ::testing::Test {
  protected:
    ui::HeadlessHost host;
    // Loaded after the host above is constructed, which the order of the two members ensures.
    ChoiceForm& f = ui::app().form<ChoiceForm>();
};

TEST_F(Choices, OptionsAreExclusiveWithinTheirContainerOnly) {
    f.Option1[0].userClick();
    f.Option1[2].userClick();
    f.Option1[4].userClick();
    // Three options are on at once because each has a different container: Frame1, Frame2 and the
    // form.
    EXPECT_EQ(f.values(), (std::vector<bool>{true, false, true, false, true, false}));
    // Exclusion goes by container and not by array, so this turns Option1(0) off and leaves
    // Option1(2) and Option1(4) alone.
    f.Option2.userClick();  // same frame as Option1(0) and (1), another array
    EXPECT_EQ(f.values(), (std::vector<bool>{false, false, true, false, true, true}));
    // Setting the value from code clears the rest of the frame just as a click does: Option1(2)
    // goes off.
    f.Option1[3].setValue(true);
    EXPECT_EQ(f.values(), (std::vector<bool>{false, false, false, true, true, true}));
    // Only the option that became selected ran its Click.
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"Option1(0)", "Option1(2)", "Option1(4)",
                                                  "Option2", "Option1(3)"}));
}

TEST_F(Choices, OptionClickRunsOncePerChangeAndNeverForTheSameValue) {
    f.Option1[1].setValue(true);
    f.Option1[1].setValue(true);
    f.Option1[1].userClick();
    f.Option1[1].click();
    // Four calls, one entry: only the first changed the value, and neither the user's nor the
    // code's click on a selected option counts.
    EXPECT_EQ(f.clicks, std::vector<std::string>{"Option1(1)"});
}

TEST_F(Choices, AGroupMayBeLeftWithNothingSelected) {
    f.Option1[0].setValue(true);
    f.clicks.clear();
    // Switching an option off selects no other in its place and runs no Click.
    f.Option1[0].setValue(false);
    EXPECT_EQ(f.values(), (std::vector<bool>(6, false)));
    EXPECT_TRUE(f.clicks.empty());
}

TEST_F(Choices, DisabledOptionIgnoresTheUserButNotTheCode) {
    f.Option1[0].setEnabled(false);
    f.Option1[0].userClick();
    EXPECT_FALSE(f.Option1[0].value());
    // Enabled holds back only the user; code can still select the option.
    f.Option1[0].setValue(true);
    EXPECT_TRUE(f.Option1[0].value());
}

TEST_F(Choices, CheckBoxClickOnEveryChangeFromUserOrCode) {
    f.Check1.userClick();                    // 0 -> 1
    f.Check1.setValue(1);                    // no change
    f.Check1.setValue(0);                    // 1 -> 0
    f.Check1.click();                        // 0 -> 1
    f.Check1.setValue(2);                    // greyed
    f.Check1.userClick();                    // greyed -> 1
    f.Check1.userKeyPress(ui::keys::Space);  // 1 -> 0
    // Seven calls give six entries, since setting 1 over 1 is no change. From the greyed state 2 a
    // click leads to 1, not to 0.
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"Check1=1", "Check1=0", "Check1=1", "Check1=2",
                                                  "Check1=1", "Check1=0"}));
}

TEST_F(Choices, DisabledCheckBoxIgnoresTheUser) {
    f.Check1.setEnabled(false);
    f.Check1.userClick();
    // The keyboard is a second way to toggle the box and has to be blocked as well as the mouse.
    f.Check1.userKeyPress(ui::keys::Space);
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_TRUE(f.clicks.empty());
}

TEST_F(Choices, ControlArrayIndicesAndGaps) {
    struct Gapped : ui::Form {
        Gapped() : ui::Form("Gapped") {}
        // A list of indices instead of a count leaves gaps, here at 2 and 3.
        ui::ControlArray<ui::Label> Label1{this, "Label1", {0, 1, 4, 5, 6}};
    } g;
    EXPECT_EQ(g.Label1.indices(), (std::vector<int>{0, 1, 4, 5, 6}));
    EXPECT_EQ(g.Label1.lbound(), 0);
    // The highest index, not the number of elements, which is five. A loop from lbound to ubound
    // would hit the gaps; indices() does not.
    EXPECT_EQ(g.Label1.ubound(), 6);
    EXPECT_EQ(g.Label1[4].displayName(), "Label1(4)");
    EXPECT_EQ(g.Label1[4].index(), 4);
    // A gap throws; asking for it does not create an element.
    EXPECT_THROW(g.Label1[2], std::out_of_range);
    // The lookup takes the name with its index and returns the element itself, not a copy.
    EXPECT_EQ(g.findControl("Label1(5)"), &g.Label1[5]);
}

}  // namespace
