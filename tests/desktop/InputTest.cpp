// Real mouse clicks and key presses on the widgets of a small window reach the window's
// handlers as a user's would: the click of a button, a key filter in front of a text box,
// Enter and Esc for the Default and Cancel buttons, Tab through the controls with the focus
// frame shown.
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

#include <map>

#include "DesktopFixture.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

// Sends synthesized mouse and key events to the Qt widgets behind a small form and checks that
// form, widgets and handlers agree. The form's handlers append to two shared records, log for
// named events and moves for mouse positions over the chart, and the tests compare these with the
// exact sequence expected. The fixture shows the form, checks that the focus starts in Text1 and
// empties log, so a test begins with a known focus and no earlier entries. Many checks are made
// twice, on the ui control and on its Qt widget, to show that neither lags behind the other.
class EntryForm : public ui::Form {
public:
    EntryForm() : ui::Form("EntryForm") {
        setCaption("Entrada");
        setBorder(ui::FormBorder::FixedDialog);
        // Positions and sizes are in twips, 15 to a pixel, so this window is 320 by 200 pixels.
        move(0, 0, 4800, 3000);
        Text1.move(240, 240, 1500, 315);
        Text1.setTabIndex(0);
        Text2.move(240, 720, 1500, 315);
        Text2.setTabIndex(1);
        Command1.setCaption("&Ok");
        Command1.move(2400, 240, 1215, 375);
        Command1.setDefault(true);
        Command1.setTabIndex(2);
        Command2.setCaption("&Cancelar");
        Command2.move(2400, 720, 1215, 375);
        Command2.setCancel(true);
        Command2.setTabIndex(3);
        Check1.setCaption("&Todos");
        Check1.move(240, 1200, 1500, 255);
        Option1[0].setCaption("&Mega Sena");
        Option1[0].move(240, 1560, 1500, 255);
        Option1[1].setCaption("&Quina");
        Option1[1].move(240, 1860, 1500, 255);
        Graph1.move(2400, 1200, 2250, 1500);
        Combo1.move(240, 2220, 1500, 315);
        Combo1.addItem("Mega Sena");
        Combo1.addItem("Quina");
        Graph1.onMouseMove = [this](int button, int shift, double x, double y) {
            moves.push_back({button, shift, x, y});
        };

        // The key comes by reference: writing 0 to it is what cancels the character.
        Text1.onKeyPress = [](int& key) {
            // Digits and Backspace pass; every other key is swallowed.
            if (key != ui::keys::Back && (key < '0' || key > '9')) key = 0;
        };
        Text1.onChange = [this] { log.push_back("Text1_Change " + Text1.text()); };
        Text1.onLostFocus = [this] { log.push_back("Text1_LostFocus"); };
        Command1.onClick = [this] { log.push_back("Command1_Click"); };
        Command2.onClick = [this] { log.push_back("Command2_Click"); };
        // Value() is read while the handler runs, so the logged number shows that the box had
        // already changed: a first click logs "Check1_Click 1".
        Check1.onClick = [this] { log.push_back("Check1_Click " + std::to_string(Check1.value())); };
        // The index is captured by value, so each option's handler keeps its own number after the
        // loop ends.
        for (int i : Option1.indices()) Option1[i].onClick = [this, i] { log.push_back("Option1_Click " + std::to_string(i)); };
    }

    // The controls are built before the constructor's body runs, in the order declared here. Those
    // without a tab index of their own are expected by the Tab test in this same order: Check1,
    // Option1(0), Option1(1), Combo1.
    ui::TextBox Text1{this, "Text1"};
    ui::TextBox Text2{this, "Text2"};
    ui::CommandButton Command1{this, "Command1"};
    ui::CommandButton Command2{this, "Command2"};
    ui::CheckBox Check1{this, "Check1"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 2};
    ui::Chart Graph1{this, "Graph1"};
    ui::ComboBox Combo1{this, "Combo1"};
    struct Move {
        int button, shift;
        double x, y;
        // Lets EXPECT_EQ compare whole vectors of moves. The doubles are compared exactly, which
        // suits the whole twip values used here.
        bool operator==(const Move&) const = default;
    };
    std::vector<Move> moves;
    std::vector<std::string> log;
};

class DesktopInputTest : public DesktopTest {
protected:
    // Showing the window gives the focus to its first control in tab order.
    DesktopInputTest() : form(ui::app().form<EntryForm>()) {
        showWindow(form);
        EXPECT_EQ(form.activeControl(), &form.Text1);
        // Drops whatever showing the window logged; the exact comparisons of log in the tests
        // depend on it.
        form.log.clear();
    }
    EntryForm& form;
};

TEST_F(DesktopInputTest, AClickOnTheButtonRunsItsHandlerAndMovesTheFocusAfterTheBoxLostIt) {
    click(form.Command1);
    // Text1 had the focus, so its LostFocus comes first, before the button's own handler.
    EXPECT_EQ(form.log, (std::vector<std::string>{"Text1_LostFocus", "Command1_Click"}));
    EXPECT_EQ(form.activeControl(), &form.Command1);
}

TEST_F(DesktopInputTest, ADisabledOrHiddenButtonShowsSoAtOnceAndIgnoresClicks) {
    form.Command1.setEnabled(false);
    EXPECT_FALSE(widget(form.Command1)->isEnabled());
    click(form.Command1);
    form.Command2.setVisible(false);
    EXPECT_FALSE(widget(form.Command2)->isVisible());
    // Not even Text1_LostFocus is logged: a click on a disabled button leaves the focus where it
    // was. That is why the later click, on the enabled button, still logs it.
    EXPECT_TRUE(form.log.empty());
    form.Command1.setEnabled(true);
    form.Command1.setCaption("&Gravar");
    EXPECT_EQ(static_cast<QPushButton*>(widget(form.Command1))->text(), "&Gravar");
    click(form.Command1);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Text1_LostFocus", "Command1_Click"}));
}

TEST_F(DesktopInputTest, ASwallowedKeyNeverReachesTheBox) {
    form.Text1.setFocus();
    // Of the seven characters, a, -, b and the blank are set to 0 by the filter, leaving 123.
    QTest::keyClicks(widget(form.Text1), "1a2-b 3");
    EXPECT_EQ(form.Text1.text(), "123");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(form.Text1))->text(), "123");
    QTest::keyClick(widget(form.Text1), Qt::Key_Backspace);
    EXPECT_EQ(form.Text1.text(), "12");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(form.Text1))->text(), "12");
}

// A real Ctrl+V puts in the box only what typing could: the box's own rule (digits, at most 4,
// as a draw number's box has it) sees the text grow with every pasted character; a digit typed
// over the whole text replaces it.
TEST_F(DesktopInputTest, APasteTakesOnlyWhatTypingCouldAndTypingReplacesTheSelection) {
    // Replaces the form's own filter for this test. The length limit applies to digits only, so
    // Backspace still works in a full box: with three digits a fourth passes, with four the next
    // is swallowed.
    form.Text1.onKeyPress = [this](int& key) {
        const bool digit = key >= '0' && key <= '9';
        if (key != ui::keys::Back && !digit) key = 0;
        if (digit && form.Text1.text().size() >= 4) key = 0;
    };
    form.Text1.setFocus();
    QApplication::clipboard()->setText("99999999999999999999");
    QTest::keyClick(widget(form.Text1), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Text1.text(), "9999");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(form.Text1))->text(), "9999");
    EXPECT_EQ(form.log, (std::vector<std::string>{"Text1_Change 9999"}));  // one Change
    QTest::keyClick(widget(form.Text1), Qt::Key_A, Qt::ControlModifier);
    // The box holds four digits, all selected. The filter would swallow the 7 if it still saw
    // them, so the selection must already be out of text() when the filter runs.
    QTest::keyClicks(widget(form.Text1), "7");
    EXPECT_EQ(form.Text1.text(), "7");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(form.Text1))->text(), "7");
}

TEST_F(DesktopInputTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    struct Case {
        Qt::Key key;
        std::string handler;
    };
    // Key_Return is the main Enter key and Key_Enter the one on the keypad; both must press the
    // Default button.
    for (const Case& c : {Case{Qt::Key_Return, "Command1_Click"}, Case{Qt::Key_Enter, "Command1_Click"},
                          Case{Qt::Key_Escape, "Command2_Click"}}) {
        form.Text2.setFocus();
        // Cleared after the focus is set, because taking it from Text1 in the first round logs
        // Text1_LostFocus.
        form.log.clear();
        QTest::keyClick(widget(form.Text2), c.key);
        EXPECT_EQ(form.log, std::vector<std::string>{c.handler}) << c.handler;
        EXPECT_EQ(form.Text2.text(), "") << "the key must not reach the box";
    }
}

TEST_F(DesktopInputTest, TabMovesTheFocusInTabOrderAndTypingGoesWhereTheFocusIs) {
    form.Text1.setFocus();
    QTest::keyClick(widget(form.Text1), Qt::Key_Tab);
    EXPECT_EQ(form.activeControl(), &form.Text2);
    // Accented letters come as key events with their text (QTest types ASCII only).
    for (QChar ch : QString::fromUtf8("Freqüência")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        // sendEvent delivers the event before it returns, so the event can live on the stack.
        QApplication::sendEvent(widget(form.Text2), &press);
    }
    EXPECT_EQ(form.Text2.text(), "Freqüência");
    QTest::keyClick(widget(form.Text2), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form.activeControl(), &form.Text1);
}

TEST_F(DesktopInputTest, TabShowsTheFocusFrameAndReachesOnlyVisibleEnabledControls) {
    form.Text2.setVisible(false);
    form.Command1.setEnabled(false);
    // The looks without the focus, to see that a frame is drawn once Tab brings it.
    std::map<const ui::Control*, QImage> unfocused;
    // The pictures are taken while Text1 has the focus. The list's type is spelled out because the
    // pointers are to different control classes.
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&form.Check1, &form.Option1[0], &form.Option1[1]})
        unfocused[c] = widget(*c)->grab().toImage();
    std::vector<std::string> reached;
    // Six controls can be reached, so the seventh Tab shows the order wrapping round to Command2.
    for (int i = 0; i < 7; ++i) {
        // Sent to whichever widget has the focus now, so each Tab continues from where the last
        // one landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ui::Control* c = form.activeControl();
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(c->displayName());
        reached.push_back(c->displayName());
        QWidget* w = widget(*c);
        EXPECT_EQ(QApplication::focusWidget(), w);
        EXPECT_TRUE(w->isVisible() && w->isEnabled());
        QStyleOption state;
        // initFrom reads the focus flags from the widget and its window, as a style gets them when
        // it draws.
        state.initFrom(w);
        EXPECT_TRUE(state.state & QStyle::State_HasFocus);
        EXPECT_TRUE(state.state & QStyle::State_KeyboardFocusChange) << "the style draws no focus frame";
        if (auto it = unfocused.find(c); it != unfocused.end()) {
            EXPECT_NE(w->grab().toImage(), it->second) << "no focus frame drawn";
        }
    }
    EXPECT_EQ(reached, (std::vector<std::string>{"Command2", "Check1", "Option1(0)", "Option1(1)", "Combo1",
                                                 "Text1", "Command2"}));
    // Hidden and shown again, the window still marks where the focus is.
    form.hide();
    form.show();
    QApplication::processEvents();
    QWidget* window = host->windowFor(form);
    // Asks the window for its remembered focus child, which does not depend on the window being
    // active.
    EXPECT_EQ(window->focusWidget(), widget(form.Command2));
    EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange));
}

TEST_F(DesktopInputTest, ClicksOnBoxesAndOptionsSetTheirValuesThroughTheForm) {
    click(form.Check1);
    EXPECT_EQ(form.Check1.value(), 1);
    EXPECT_TRUE(static_cast<QCheckBox*>(widget(form.Check1))->isChecked());
    click(form.Option1[1]);
    click(form.Option1[0]);
    EXPECT_TRUE(form.Option1[0].value());
    EXPECT_FALSE(static_cast<QRadioButton*>(widget(form.Option1[1]))->isChecked());
    // From code: the widget follows, and an option group may be left with none.
    form.Option1[0].setValue(false);
    EXPECT_FALSE(static_cast<QRadioButton*>(widget(form.Option1[0]))->isChecked());
    // Setting Option1(0) to false from code adds no entry, nor does Option1(1) losing its mark to
    // the other option. Text1_LostFocus appears once, as only the first click takes the focus from
    // Text1.
    EXPECT_EQ(form.log, (std::vector<std::string>{"Text1_LostFocus", "Check1_Click 1", "Option1_Click 1",
                                                  "Option1_Click 0"}));
}

TEST_F(DesktopInputTest, ControlsStandAtTheirTwipsInPixels) {
    const QRect r = widget(form.Command2)->geometry();
    // At 15 twips to a pixel this is left 160, top 48, width 81, height 25.
    EXPECT_EQ(r, QRect(2400 / 15, 720 / 15, 1215 / 15, 375 / 15));
    form.Command2.move(120, 150);
    EXPECT_EQ(widget(form.Command2)->pos(), QPoint(8, 10));
}

}  // namespace

namespace {

TEST_F(DesktopInputTest, AMouseMoveOverAChartGivesButtonShiftAndPositionInTwips) {
    QWidget* chart = widget(form.Graph1);
    const QPoint at(100, 20);
    QMouseEvent plain(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &plain);
    // A move is caused by no button, so the held one is given only in the buttons state. The
    // global point stays at the first position: the expected x of 1515, from 101 * 15, must come
    // from the local one.
    QMouseEvent held(QEvent::MouseMove, at + QPoint(1, 0), chart->mapToGlobal(at), Qt::NoButton, Qt::RightButton,
                     Qt::ShiftModifier);
    QApplication::sendEvent(chart, &held);
    using Move = EntryForm::Move;
    EXPECT_EQ(form.moves, (std::vector<Move>{{ui::mouse::None, ui::shift::None, 1500, 300},
                                             {ui::mouse::Right, ui::shift::Shift, 1515, 300}}));
}

}  // namespace
