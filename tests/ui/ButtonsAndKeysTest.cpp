// Command buttons as the user meets them: disabled or hidden buttons ignore clicks, Enter
// and Esc reach the Default and Cancel buttons (which can move at run time), and a text
// box's LostFocus runs before the Click of the button that took the focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

// A small entry window: a frame with a box and two buttons, and a button outside.
class EntryForm : public ui::Form {
  public:
    // The controls are declared below but are initialised before this body runs, so it can already
    // wire them.
    EntryForm() : ui::Form("EntryForm") {
        Frame1.move(120, 120, 4000, 2000);
        Text1.setContainer(Frame1);
        Command1.setContainer(Frame1);
        Command2.setContainer(Frame1);
        Command1.setCaption("&Gravar");
        Command2.setCaption("&Limpar");
        Command3.setCaption("Sai&r");
        // Enter goes to Command1 and Esc to Command3 unless a test moves these roles.
        Command1.setDefault(true);
        Command3.setCancel(true);

        // Only Text1 and Command1 record focus changes, and Command1 only gaining it, so the
        // expected logs show nothing when another button takes the focus.
        Text1.onGotFocus = [this] { log.push_back("Text1.GotFocus"); };
        Text1.onLostFocus = [this] { log.push_back("Text1.LostFocus"); };
        Command1.onGotFocus = [this] { log.push_back("Command1.GotFocus"); };
        Command1.onClick = [this] { log.push_back("Command1.Click"); };
        Command2.onClick = [this] { log.push_back("Command2.Click"); };
        Command3.onClick = [this] { log.push_back("Command3.Click"); };
    }
    // The order of these declarations is the tab order the tests count on: Text1, Command1,
    // Command2, Command3.
    ui::Frame Frame1{this, "Frame1"};
    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton Command1{this, "Command1"};
    ui::CommandButton Command2{this, "Command2"};
    ui::CommandButton Command3{this, "Command3"};
    std::vector<std::string> log;
};

class ButtonsAndKeys : public ::testing::Test {
  protected:
    // Must stay above f: members are initialised in order, and the form should be loaded with the
    // headless host already in place.
    ui::HeadlessHost host;
    EntryForm& f = ui::app().form<EntryForm>();
};

TEST_F(ButtonsAndKeys, ButtonThatCannotTakeInputIgnoresTheUsersClick) {
    struct Case {
        const char* name;
        std::function<void(EntryForm&)> make;
    };
    // Each entry blocks Command1 in another way, by its own state, by its container's or by the
    // form's, and the same checks follow for all of them.
    const Case cases[] = {
        {"disabled", [](EntryForm& f) { f.Command1.setEnabled(false); }},
        {"hidden", [](EntryForm& f) { f.Command1.setVisible(false); }},
        {"in a disabled frame", [](EntryForm& f) { f.Frame1.setEnabled(false); }},
        {"in a hidden frame", [](EntryForm& f) { f.Frame1.setVisible(false); }},
        {"form unloaded", [](EntryForm& f) { f.unload(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Asked for again in each round, because the unload at the end of the loop makes the next
        // use start from the design state. Otherwise a button disabled in one case would still be
        // disabled in the next.
        auto& form = ui::app().form<EntryForm>();
        c.make(form);
        form.Command1.userClick();
        EXPECT_TRUE(form.log.empty());
        EXPECT_FALSE(form.Command1.hasFocus());
        form.unload();
    }
}

TEST_F(ButtonsAndKeys, ClickFromCodeRunsEvenOnADisabledButton) {
    f.Command2.setEnabled(false);
    // click() is the program's own call and does not look at Enabled, unlike userClick(), which
    // stands for the mouse.
    f.Command2.click();
    EXPECT_EQ(f.log, std::vector<std::string>{"Command2.Click"});
}

TEST_F(ButtonsAndKeys, EnterPressesTheDefaultAndEscTheCancelButton) {
    f.Text1.userType("12");
    // Typing gave the box the focus and logged it; clearing leaves only what the two keys cause.
    f.log.clear();
    f.Text1.userKeyPress(ui::keys::Return);
    f.Text1.userKeyPress(ui::keys::Escape);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Command1.Click", "Command3.Click"}));
    EXPECT_EQ(f.Text1.text(), "12");  // neither key reached the box
    EXPECT_TRUE(f.Text1.hasFocus());  // and the focus stayed
}

TEST_F(ButtonsAndKeys, DefaultAndCancelMoveFromButtonToButton) {
    // A form has one Default and one Cancel button, so setting them here takes the roles from
    // Command1 and Command3. One button may hold both, which is why both keys end in
    // Command2.Click.
    f.Command2.setDefault(true);
    f.Command2.setCancel(true);
    EXPECT_FALSE(f.Command1.isDefault());
    EXPECT_FALSE(f.Command3.isCancel());
    f.userKeyPress(ui::keys::Return);
    f.userKeyPress(ui::keys::Escape);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Command2.Click", "Command2.Click"}));
}

TEST_F(ButtonsAndKeys, DisabledDefaultOrCancelButtonLetsTheKeyThrough) {
    int seen = 0;
    // Stands for the key arriving at the focused box, which happens only when no button takes it
    // first.
    f.Text1.onKeyPress = [&](int& key) { seen = key; };
    f.Text1.userFocus();
    // One button is disabled and the other hidden, so both ways of being unavailable are covered,
    // one for each key.
    f.Command1.setEnabled(false);
    f.Command3.setVisible(false);
    f.userKeyPress(ui::keys::Return);
    EXPECT_EQ(seen, ui::keys::Return);
    f.userKeyPress(ui::keys::Escape);
    EXPECT_EQ(seen, ui::keys::Escape);
    EXPECT_EQ(f.log, std::vector<std::string>{"Text1.GotFocus"});  // no button ran
}

TEST_F(ButtonsAndKeys, EnterOnAFocusedButtonPressesThatButton) {
    // The click leaves the focus on Command2, and for Enter a focused button comes before the
    // Default, Command1.
    f.Command2.userClick();
    f.log.clear();
    f.userKeyPress(ui::keys::Return);
    EXPECT_EQ(f.log, std::vector<std::string>{"Command2.Click"});
}

TEST_F(ButtonsAndKeys, LostFocusOfTheBoxRunsBeforeTheClickOfTheButton) {
    f.Text1.userType("5");
    f.Command1.userClick();
    // The box's LostFocus comes first, so a handler that checks or reformats the entry has
    // finished before the button's Click reads it.
    EXPECT_EQ(f.log, (std::vector<std::string>{"Text1.GotFocus", "Text1.LostFocus",
                                               "Command1.GotFocus", "Command1.Click"}));
    EXPECT_TRUE(f.Command1.hasFocus());
}

TEST_F(ButtonsAndKeys, LostFocusThatDisablesTheButtonStopsItsClick) {
    // Replaces the logging handler of the constructor, so no Text1.LostFocus entry can appear
    // below.
    f.Text1.onLostFocus = [this] { f.Command1.setEnabled(false); };
    f.Text1.userFocus();
    f.Command1.userClick();
    // The button was enabled when the click began, but it is tested again after LostFocus has run:
    // it neither gets the focus nor runs its Click.
    EXPECT_EQ(f.log, std::vector<std::string>{"Text1.GotFocus"});
}

TEST_F(ButtonsAndKeys, SetFocusFromCodeRunsTheFocusEventsAndSkipsHiddenControls) {
    f.Text1.setFocus();
    f.Command1.setFocus();
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"Text1.GotFocus", "Text1.LostFocus", "Command1.GotFocus"}));
    f.Text1.setVisible(false);
    // Focusing a hidden control does nothing and raises no error, so the focus stays where it was.
    f.Text1.setFocus();
    EXPECT_TRUE(f.Command1.hasFocus());
}

TEST_F(ButtonsAndKeys, FormKeyPreviewSeesKeysFirstAndMaySwallowThem) {
    std::vector<int> formKeys;
    f.setKeyPreview(true);
    f.onKeyPress = [&](int& key) {
        // Noted before the key is changed, so this list holds what was typed and not what the box
        // receives.
        formKeys.push_back(key);
        // The key is passed by reference: 0 drops it, another value replaces it. Of "1xa" the box
        // gets 1, nothing, and b.
        if (key == 'x') key = 0;
        if (key == 'a') key = 'b';
    };
    f.Text1.userType("1xa");
    EXPECT_EQ(formKeys, (std::vector<int>{'1', 'x', 'a'}));
    EXPECT_EQ(f.Text1.text(), "1b");
}

TEST_F(ButtonsAndKeys, TabWalksTheTabOrderAndAltPressesTheAccessKey) {
    f.Command2.setTabStop(false);
    // Nothing has the focus yet, so the first Tab lands on the first control in the order that can
    // take it; the frame is passed over.
    f.userTab();
    EXPECT_TRUE(f.Text1.hasFocus());
    f.userTab();
    EXPECT_TRUE(f.Command1.hasFocus());
    f.userTab();
    EXPECT_TRUE(f.Command3.hasFocus());  // Command2 has no tab stop
    // Backwards from Command3, again past Command2, to Command1.
    f.userTab(true);
    EXPECT_TRUE(f.Command1.hasFocus());
    f.log.clear();
    // The L of "&Limpar", which works although Command2 has no tab stop. The result tells whether
    // a button took the key: no caption marks q, and the button marked r is disabled by the time
    // it is tried.
    EXPECT_TRUE(f.userAccessKey('L'));
    EXPECT_FALSE(f.userAccessKey('q'));
    f.Command3.setEnabled(false);
    EXPECT_FALSE(f.userAccessKey('r'));
    EXPECT_EQ(f.log, std::vector<std::string>{"Command2.Click"});
}

TEST_F(ButtonsAndKeys, ShownFormFocusesTheFirstControlInTabOrder) {
    f.Text1.setTabIndex(9);  // the box comes last; Command1 (the Default) is first now
    f.Command1.setTabIndex(0);
    // Runs inside showModal() below and has to hide the form before it returns, or the host
    // reports a failure. Here w is the same form as f, so both write one log.
    host.whenShown<EntryForm>([](EntryForm& w) {
        EXPECT_TRUE(w.Command1.hasFocus());
        w.userTab();
        EXPECT_TRUE(w.Command2.hasFocus());
        w.userKeyPress(ui::keys::Return);  // the focused button, not the Default
        w.userKeyPress(ui::keys::Escape);
        w.hide();
    });
    f.showModal();
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"Command1.GotFocus", "Command2.Click", "Command3.Click"}));
}

TEST_F(ButtonsAndKeys, AccessKeyIsReadFromTheCaption) {
    // The key is given in lower case although the caption has "&G".
    EXPECT_EQ(f.Command1.accessKey(), 'g');
    EXPECT_EQ(f.Command3.accessKey(), 'r');
    EXPECT_EQ(f.Command3.plainCaption(), "Sair");
    // A doubled ampersand stands for one printed "&" and marks no access key, hence 0.
    f.Command3.setCaption("A && B");
    EXPECT_EQ(f.Command3.accessKey(), 0);
    EXPECT_EQ(f.Command3.plainCaption(), "A & B");
}

}  // namespace
