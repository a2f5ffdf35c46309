// Timers tick while modal windows are open above their form, stop with their form, and
// may have no handler; the headless host counts beeps and reports its screen and clock.
#include <gtest/gtest.h>

#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

// A main window whose logo blinks: two pictures at one place, swapped by a timer.
class LogoForm : public ui::Form {
  public:
    // Picture2 starts hidden and Picture1 is left as it was, so one picture shows at a time.
    // Timer2 gets no interval here; the test that needs it sets one.
    LogoForm() : ui::Form("LogoForm") {
        Picture2.setVisible(false);
        Timer12.setInterval(300);
        Timer12.onTimer = [this] { Timer12_Timer(); };
        // DialogForm may be named before its definition because constructor bodies are compiled as
        // if the class were already complete.
        Command1.onClick = [this] { ui::app().form<DialogForm>().showModal(); };
    }
    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer12{this, "Timer12"};
    ui::Timer Timer2{this, "Timer2"};  // no handler
    ui::CommandButton Command1{this, "Command1"};

    class DialogForm : public ui::Form {
      public:
        DialogForm() : ui::Form("DialogForm") {
            // The cancel flag routes Escape to this button, whose click unloads the dialog and so
            // lets the click on the main form return.
            Command1.setCancel(true);
            Command1.onClick = [this] { unload(); };
        }
        ui::CommandButton Command1{this, "Command1"};
    };

  private:
    // Flipping both keeps the pictures opposite: after an odd number of ticks Picture2 shows,
    // after an even number Picture1 is back.
    void Timer12_Timer() {
        Picture2.setVisible(!Picture2.visible());
        Picture1.setVisible(!Picture1.visible());
    }
};

class Timers : public ::testing::Test {
  protected:
    // Declared before f because members are initialised in order: the host has to exist when the
    // form is fetched.
    ui::HeadlessHost host;
    LogoForm& f = ui::app().form<LogoForm>();
};

TEST_F(Timers, TimerTicksWhileAModalWindowIsOpen) {
    bool shownDuringDialog = false;
    // Registered before the click, since the handler runs while the dialog is open, inside
    // userClick.
    host.whenShown<LogoForm::DialogForm>([&](LogoForm::DialogForm& d) {
        host.tickTimers();
        shownDuringDialog = f.Picture2.visible() && !f.Picture1.visible();
        d.userKeyPress(ui::keys::Escape);
    });
    f.Command1.userClick();
    EXPECT_TRUE(shownDuringDialog);
    EXPECT_EQ(host.modalLog(), std::vector<std::string>{"DialogForm"});
}

TEST_F(Timers, AdvanceTicksOncePerWholeInterval) {
    // Elapsed time adds up across calls: 299 + 1 gives the first tick, 600 more the second and
    // third, and the last 300 the fourth, which restores Picture1.
    host.advance(299);
    EXPECT_TRUE(f.Picture1.visible());
    host.advance(1);
    EXPECT_FALSE(f.Picture1.visible());
    host.advance(600);  // two more ticks
    EXPECT_FALSE(f.Picture1.visible());
    host.advance(300);
    EXPECT_TRUE(f.Picture1.visible());
}

TEST_F(Timers, DisabledStoppedOrUnloadedTimersDoNotTick) {
    struct Case {
        const char* name;
        std::function<void(LogoForm&)> stop;
    };
    const Case cases[] = {
        {"disabled", [](LogoForm& f) { f.Timer12.setEnabled(false); }},
        {"interval 0", [](LogoForm& f) { f.Timer12.setInterval(0); }},
        {"form unloaded", [](LogoForm& f) { f.unload(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fetched again in each pass because the previous one ended by unloading the form. The
        // third case still reads the form through this reference after unloading it, then unloads
        // it a second time.
        auto& form = ui::app().form<LogoForm>();
        c.stop(form);
        EXPECT_FALSE(form.Timer12.isRunning());
        host.tickTimers();
        host.advance(1000);
        EXPECT_TRUE(form.Picture1.visible());
        form.unload();
    }
}

TEST_F(Timers, TimerWithoutAHandlerTicksQuietly) {
    // An interval alone makes the timer run, handler or not; 500 then covers ten intervals of 50.
    f.Timer2.setInterval(50);
    EXPECT_TRUE(f.Timer2.isRunning());
    host.advance(500);
    host.tickTimers();
    SUCCEED();
}

TEST_F(Timers, HostReportsScreenClockAndBeeps) {
    EXPECT_EQ(ui::app().screen().widthPixels(), 800);
    EXPECT_EQ(ui::app().screen().heightPixels(), 600);
    host.setScreenPixels(640, 480);
    // The width is in twips: 640 pixels at 15 twips each make 9600.
    EXPECT_EQ(ui::app().screen().width, 9600);
    EXPECT_EQ(ui::app().screen().twipsPerPixelY, 15);
    host.setNow(ui::DateTime{2026, 12, 21, 22, 30, 5});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(ui::app().host().now(), (ui::DateTime{2026, 12, 21, 22, 30, 5}));
    ui::app().host().beep();
    ui::app().host().beep();
    EXPECT_EQ(host.beeps(), 2);
    ui::app().host().showTextDocument("ajuda.txt");
    EXPECT_EQ(host.textDocuments(), std::vector<std::string>{"ajuda.txt"});
}

}  // namespace
