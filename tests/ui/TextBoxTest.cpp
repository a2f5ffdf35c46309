// Text boxes as the user types into them: the KeyPress filter swallows or replaces keys,
// pasted text goes through the same filter, MaxLength and Locked hold against the user,
// Delete arrives as KeyDown 46, and Change runs once per change of the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

// A window with a number box that lets digits, Backspace and Esc pass, turns a comma into
// a blank, and runs its main action on Enter.
class NumberForm : public ui::Form {
  public:
    NumberForm() : ui::Form("NumberForm") {
        Text1.setMaxLength(5);
        Text1.onKeyPress = [this](int& key) { Text1_KeyPress(key); };
        Text1.onChange = [this] { ++changes; };
        Text1.onKeyDown = [this](int& key, int) {
            keyDowns.push_back(key);
            if (swallowDelete && key == ui::keys::Delete) key = 0;
        };
    }
    ui::TextBox Text1{this, "Text1"};
    ui::TextBox Text2{this, "Text2"};
    int changes = 0;
    int actions = 0;
    bool swallowDelete = false;
    std::vector<int> keyDowns;

  private:
    void Text1_KeyPress(int& key) {
        if (key == ui::keys::Return) {
            ++actions;
            key = 0;
            return;
        }
        if (key == ',') {
            key = ' ';
            return;
        }
        if ((key >= '0' && key <= '9') || key == ui::keys::Back || key == ui::keys::Escape) return;
        key = 0;
    }
};

class TextBoxes : public ::testing::Test {
  protected:
    ui::HeadlessHost host;
    NumberForm& f = ui::app().form<NumberForm>();
};

TEST_F(TextBoxes, TypedKeysGoThroughTheFilter) {
    struct Case {
        const char* typed;
        const char* text;
        int actions;
    };
    const Case cases[] = {
        {"12", "12", 0},        {"1a2", "12", 0},  // swallowed
        {"1,2", "1 2", 0},                         // replaced
        {"12\b3", "13", 0},                        // Backspace passes and deletes
        {"123456", "12345", 0},                    // MaxLength
        {"12\r", "12", 1},                         // Enter runs the action and is swallowed
        {"ção9", "9", 0},                          // accented letters are keys like the others
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.actions = 0;
        f.Text1.setText("");
        f.Text1.userType(c.typed);
        EXPECT_EQ(f.Text1.text(), c.text);
        EXPECT_EQ(f.actions, c.actions);
    }
}

TEST_F(TextBoxes, PastedTextGoesThroughTheSameFilter) {
    f.Text1.userPaste("1a,2\r\n3456");
    EXPECT_EQ(f.Text1.text(), "1 234");  // filtered, then cut at MaxLength
    EXPECT_EQ(f.changes, 1);             // one Change for the whole paste
    EXPECT_EQ(f.actions, 0);             // a pasted line break is no Enter
}

TEST_F(TextBoxes, PasteReplacesTheSelection) {
    f.Text1.setText("1234");
    f.Text1.userFocus();
    f.Text1.setSelStart(1);
    f.Text1.setSelLength(2);
    f.Text1.userPaste("x9");
    EXPECT_EQ(f.Text1.text(), "194");
    EXPECT_EQ(f.Text1.selStart(), 2);
}

TEST_F(TextBoxes, FillSelectsAllAndTypesOver) {
    f.Text1.setText("9999");
    f.Text1.userFill("25");
    EXPECT_EQ(f.Text1.text(), "25");
    f.Text1.userFill("");
    EXPECT_EQ(f.Text1.text(), "");
}

TEST_F(TextBoxes, SetTextFiresChangeOnlyWhenTheTextDiffers) {
    f.Text2.onChange = [this] { ++f.changes; };
    f.Text2.setText("abc");
    f.Text2.setText("abc");
    f.Text2.setText("");
    EXPECT_EQ(f.changes, 2);
}

TEST_F(TextBoxes, DeleteArrivesAsKeyDown46AndMayBeSwallowed) {
    f.Text1.setText("123");
    f.Text1.userFocus();
    f.Text1.setSelStart(0);
    f.Text1.userKeyDown(ui::keys::Delete);
    EXPECT_EQ(f.Text1.text(), "23");
    f.swallowDelete = true;
    f.Text1.userKeyDown(ui::keys::Delete);
    EXPECT_EQ(f.Text1.text(), "23");
    EXPECT_EQ(f.keyDowns, (std::vector<int>{46, 46}));
}

TEST_F(TextBoxes, LockedBoxTakesTheFocusButNotTheUsersText) {
    f.Text2.setText("fixo");
    f.Text2.setLocked(true);
    f.Text2.userType("x\b");
    f.Text2.userPaste("y");
    f.Text2.userKeyDown(ui::keys::Delete);
    EXPECT_EQ(f.Text2.text(), "fixo");
    EXPECT_TRUE(f.Text2.hasFocus());
    f.Text2.setText("code may");
    EXPECT_EQ(f.Text2.text(), "code may");
}

TEST_F(TextBoxes, DisabledBoxIgnoresTypingAndKeepsNoFocus) {
    f.Text1.setText("1");
    f.Text1.setEnabled(false);
    f.Text1.userType("2");
    f.Text1.userPaste("3");
    EXPECT_EQ(f.Text1.text(), "1");
    EXPECT_EQ(f.activeControl(), nullptr);
}

TEST_F(TextBoxes, MaxLengthCountsCharactersNotBytes) {
    f.Text2.setMaxLength(3);
    f.Text2.setText("");
    f.Text2.userType("ááãé");
    EXPECT_EQ(f.Text2.text(), "ááã");
    f.Text2.userKeyPress(ui::keys::Back);
    EXPECT_EQ(f.Text2.text(), "áá");
}

TEST_F(TextBoxes, MultiLineBoxBreaksLinesOnEnter) {
    f.Text2.setMultiLine(true);
    f.Text2.setText("");
    f.Text2.userType("a\nb");
    EXPECT_EQ(f.Text2.text(), "a\r\nb");
}

// A window whose box refuses a key in its KeyPress handler once the text holds `limit`
// characters, as the draw-number boxes do, and lets digits and Backspace pass.
class LimitForm : public ui::Form {
  public:
    LimitForm() : ui::Form("LimitForm") {
        Text1.onKeyPress = [this](int& key) {
            const bool digit = key >= '0' && key <= '9';
            if (!digit && key != ui::keys::Back) key = 0;
            if (digit && limit > 0 && utf8Length(Text1.text()) >= limit) key = 0;
            seen.push_back(Text1.text());
        };
        Text1.onChange = [this] { ++changes; };
    }
    static int utf8Length(const std::string& text) {
        int n = 0;
        for (unsigned char ch : text) n += (ch & 0xC0) != 0x80;
        return n;
    }
    ui::TextBox Text1{this, "Text1"};
    int limit = 0;
    int changes = 0;
    std::vector<std::string> seen;  // the text each KeyPress handler saw
};

TEST(TextBoxKeyRules, EveryRuleSeesTheTextAsItWillBeAfterTheKey) {
    struct Case {
        int limit;      // the handler's limit (0: none)
        int maxLength;  // the box's MaxLength (0: none)
        const char* text;
        int selStart, selLength;
        bool paste;  // else typed
        const char* input;
        const char* result;
    };
    const Case cases[] = {
        // Typing over a selection: the length test counts the text without it.
        {4, 0, "2345", 0, 4, false, "7", "7"},
        {4, 0, "1234", 1, 2, false, "9", "194"},
        {4, 0, "1234", 4, 0, false, "5", "1234"},  // no selection: the fifth is refused
        {4, 0, "1234", 0, 4, false, "a", "1234"},  // a refused key leaves the selection's text
        {4, 0, "1234", 0, 4, false, "\b", ""},     // Backspace deletes the selection only
        {0, 4, "1234", 0, 4, false, "5", "5"},
        // A paste grows the text as it goes: it never gets past the handler's limit.
        {4, 0, "", 0, 0, true, "99999999999999999999", "9999"},
        {5, 0, "", 0, 0, true, "99999999999999999999", "99999"},
        {4, 0, "12", 2, 0, true, "3456", "1234"},
        {4, 0, "1234", 0, 4, true, "99999999999999999999", "9999"},
        {4, 0, "1234", 1, 2, true, "987", "1984"},
        {4, 0, "1234", 4, 0, true, "5", "1234"},
        {4, 0, "", 0, 0, true, "1a2b3c4d5", "1234"},  // the refused ones take no room
        {0, 4, "", 0, 0, true, "123456", "1234"},
        {0, 4, "12", 0, 1, true, "789", "7892"},
    };
    ui::HeadlessHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paste ? "paste " : "type ") + c.input + " over " + c.text);
        LimitForm& f = ui::app().form<LimitForm>();
        f.limit = c.limit;
        f.Text1.setMaxLength(c.maxLength);
        f.Text1.setText(c.text);
        f.Text1.userFocus();
        f.Text1.setSelStart(c.selStart);
        f.Text1.setSelLength(c.selLength);
        f.changes = 0;
        if (c.paste)
            f.Text1.userPaste(c.input);
        else
            f.Text1.userType(c.input);
        EXPECT_EQ(f.Text1.text(), c.result);
        EXPECT_EQ(f.changes, std::string(c.text) == c.result ? 0 : 1);  // one Change per paste
        f.unload();
    }
}

TEST(TextBoxKeyRules, TheHandlerSeesTheSelectionOutOfTheTextAndNoObserverDoes) {
    ui::HeadlessHost host;
    LimitForm& f = ui::app().form<LimitForm>();
    f.limit = 4;
    f.Text1.setText("1234");
    f.Text1.userFocus();
    f.Text1.setSelStart(1);
    f.Text1.setSelLength(2);
    f.changes = 0;
    f.Text1.userType("a");  // refused: the selection and its text come back
    EXPECT_EQ(f.seen, (std::vector<std::string>{"14"}));
    EXPECT_EQ(f.Text1.text(), "1234");
    EXPECT_EQ(f.Text1.selText(), "23");
    EXPECT_EQ(f.changes, 0);
    f.seen.clear();
    f.Text1.userPaste("56");  // the first replaces the selection, the second sees it in
    EXPECT_EQ(f.seen, (std::vector<std::string>{"14", "154"}));
    EXPECT_EQ(f.Text1.text(), "1564");
}

}  // namespace
