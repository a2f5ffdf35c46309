// What the desktop host reads and follows: a form's controls in creation order with their
// kind and container, one notification per property change and none for an unchanged
// value, and controls loaded into an array at run time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

// Checks what an observer can read from a form and its controls, and which notifications and
// events they send. The controls register with the form as its members are constructed, and the
// constructor body then sets containers and colours, when all of them exist. The tests change
// controls from code or through the user calls and compare strings logged on the way, so both the
// order and the number of notifications count. Observers are attached after construction and
// therefore hear nothing of the setup.
class PanelForm : public ui::Form {
  public:
    PanelForm() : ui::Form("PanelForm") {
        SSPanel1.move(0, 0, 6000, 3000);
        Label1[0].setContainer(SSPanel1);
        Label1[1].setContainer(SSPanel1);
        // SSFrame1 is declared after the label array but before this box; setting containers in
        // the body works whatever the order of declaration.
        Check1.setContainer(SSFrame1);
        Label1[0].setForeColor(ui::colors::Blue);
        Label1[0].setBackColor(ui::colors::ButtonFace);
    }
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::ControlArray<ui::Label> Label1{this, "Label1", 2};
    ui::Frame3D SSFrame1{this, "SSFrame1"};
    ui::CheckBox Check1{this, "Check1"};
    ui::Chart Graph1{this, "Graph1"};
};

// One log for both observer kinds, so form and control notifications keep their order relative to
// each other.
struct Changes : ui::ControlObserver, ui::FormObserver {
    std::vector<std::string> seen;
    void propertyChanged(ui::Control& c, ui::Property p) override {
        seen.push_back(c.displayName() + ":" + std::to_string(static_cast<int>(p)));
    }
    void controlAdded(ui::Form&, ui::Control& c) override {
        seen.push_back("added " + c.displayName());
    }
    void controlRemoved(ui::Form&, ui::Control& c) override {
        seen.push_back("removed " + c.displayName());
    }
};

// Builds the same string as propertyChanged above, so the expectations name properties without
// relying on their numbers.
std::string tag(const std::string& name, ui::Property p) {
    return name + ":" + std::to_string(static_cast<int>(p));
}

class Observers : public ::testing::Test {
  protected:
    ui::HeadlessHost host;
    PanelForm& f = ui::app().form<PanelForm>();
};

TEST_F(Observers, ControlsAreListedInCreationOrderWithKindAndContainer) {
    std::vector<std::string> listed;
    for (ui::Control* c : f.controls())
        listed.push_back(c->displayName() + " " + ui::kindName(c->kind()) + " in " +
                         (c->container() ? c->container()->displayName() : "form"));
    EXPECT_EQ(listed,
              (std::vector<std::string>{"SSPanel1 Panel3D in form", "Label1(0) Label in SSPanel1",
                                        "Label1(1) Label in SSPanel1", "SSFrame1 Frame3D in form",
                                        "Check1 CheckBox in SSFrame1", "Graph1 Chart in form"}));
    // ButtonFace is compared after resolveColor has turned it into a plain colour. Blue is
    // compared as stored, with its component in the high byte of 0x00BBGGRR.
    EXPECT_EQ(ui::resolveColor(f.Label1[0].backColor()), 0x00C0C0C0u);
    EXPECT_EQ(f.Label1[0].foreColor(), 0x00FF0000u);
}

TEST_F(Observers, EachChangeIsHeardOnceAndAnUnchangedValueNotAtAll) {
    Changes changes;
    f.Label1[1].addObserver(&changes);
    f.Check1.addObserver(&changes);
    f.Label1[1].setCaption("Freqüência:");
    f.Label1[1].setCaption("Freqüência:");
    f.Label1[1].setLeft(240);
    f.Label1[1].setLeft(240);
    f.Label1[1].setFontBold(true);
    f.Check1.setValue(1);
    f.Check1.setValue(1);
    f.Label1[1].removeObserver(&changes);
    f.Check1.removeObserver(&changes);
    EXPECT_EQ(changes.seen,
              (std::vector<std::string>{
                  tag("Label1(1)", ui::Property::Caption), tag("Label1(1)", ui::Property::Left),
                  tag("Label1(1)", ui::Property::Font), tag("Check1", ui::Property::Value)}));
}

TEST_F(Observers, ArrayElementsLoadedAtRunTimeAreAnnounced) {
    Changes changes;
    f.addObserver(&changes);
    // Index 5 is loaded though the array started with 0 and 1. The new element starts invisible,
    // inside the panel that holds the others, and last in the form's list.
    ui::Label& added = f.Label1.load(5);
    EXPECT_FALSE(added.visible());
    EXPECT_EQ(added.container(), &f.SSPanel1);
    EXPECT_EQ(f.controls().back(), &added);
    // Loading an index in use throws and announces nothing: the log holds a single "added".
    EXPECT_THROW(f.Label1.load(5), std::invalid_argument);
    f.Label1.unload(5);
    f.removeObserver(&changes);
    EXPECT_FALSE(f.Label1.contains(5));
    EXPECT_EQ(f.findControl("Label1(5)"), nullptr);
    EXPECT_EQ(changes.seen, (std::vector<std::string>{"added Label1(5)", "removed Label1(5)"}));
}

TEST_F(Observers, ChartTakesOneValuePerPointInOrder) {
    f.Graph1.setPointCount(3);
    f.Graph1.putValue(7);
    f.Graph1.putValue(2);
    f.Graph1.putValue(5);
    // Points count from 1 and putValue moves on after each value, so the fourth value overwrites
    // the 7.
    f.Graph1.putValue(9);  // back at the first point
    EXPECT_EQ(f.Graph1.values(), (std::vector<double>{9, 2, 5}));
    // The new fourth point starts at 0, and the current point goes back to 1 from the 2 where the
    // last putValue left it.
    f.Graph1.setPointCount(4);
    EXPECT_EQ(f.Graph1.value(4), 0);
    EXPECT_EQ(f.Graph1.currentPoint(), 1);
    EXPECT_EQ(f.Graph1.value(0), 0);  // out of range
    std::vector<std::string> events;
    f.Graph1.onMouseMove = [&](int button, int shift, double x, double y) {
        events.push_back(std::to_string(button) + "/" + std::to_string(shift) + " " +
                         std::to_string(static_cast<int>(x)) + "," +
                         std::to_string(static_cast<int>(y)));
    };
    f.Graph1.userMouseMove(ui::mouse::Right, 0, 1335, 400);
    // A hidden chart passes no mouse moves on, so the log keeps its one entry.
    f.Graph1.setVisible(false);
    f.Graph1.userMouseMove(ui::mouse::Left, 0, 10, 10);
    EXPECT_EQ(events, std::vector<std::string>{"2/0 1335,400"});
}

TEST_F(Observers, FormResizeFiresFromTheUserAndFromCode) {
    int resizes = 0;
    f.onResize = [&] {
        ++resizes;
        // This move may fire Resize again from inside the handler, but it then asks for the size
        // the form already has, so nothing more changes. Without the state check, minimizing would
        // run the move too.
        if (f.windowState() == ui::WindowState::Normal) f.move(f.left(), f.top(), 9060, 7380);
    };
    f.userResize(5000, 4000);
    EXPECT_EQ(f.width(), 9060);
    EXPECT_EQ(f.height(), 7380);
    f.userMinimize();
    EXPECT_EQ(f.width(), 9060);
    // One each from the user's resize, the handler's move and the minimize; more are allowed.
    EXPECT_GE(resizes, 3);
}

}  // namespace
