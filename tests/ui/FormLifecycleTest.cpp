// Loading, unloading and the registry of windows: fresh design state after Unload, a Load
// that unloads at once, a handler that unloads its own form, modal chains on the headless
// host and its refusal of unexpected modal windows.
#include <gtest/gtest.h>

#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

// Checks when forms load, unload and show modally, using small dialogs on the headless host.
// Asking the application for a form loads it on first use and returns the same one until it
// unloads; showModal() then hands it to a script registered beforehand, which must close it. The
// opener reads the answer after the dialog has gone, so an unloaded form's members must stay
// readable. This counter is shared by the tests: the dialog's Load raises it and the fixture
// clears it before each one.
int loads = 0;

// A dialog with a question, two answers and a notice button.
class AskForm : public ui::Form {
  public:
    AskForm() : ui::Form("AskForm") {
        setCaption("Confirmar");
        setBorder(ui::FormBorder::FixedDialog);
        // The size has to be known before Load runs, because Load centres the form from it.
        move(0, 0, 4800, 2400);
        Label1.setCaption("Tem certeza?");
        Command1.setCaption("&Sim");
        Command2.setCaption("&Não");
        // Makes Esc press this button, so Esc answers No.
        Command2.setCancel(true);

        onLoad = [this] { Form_Load(); };
        Command1.onClick = [this] { Command1_Click(); };
        Command2.onClick = [this] { Command2_Click(); };
    }
    ui::Label Label1{this, "Label1"};
    ui::CommandButton Command1{this, "Command1"};
    ui::CommandButton Command2{this, "Command2"};
    // -1 is yes and 0 is no. Starting at 0 makes a dialog closed without any button count as no.
    int answer = 0;
    std::string seenAfterUnload;

  private:
    void Form_Load() {
        ++loads;
        centre();
    }
    void Command1_Click() {
        // Stored before unloading, for the opener to read once showModal() returns.
        answer = -1;
        unload();
        // Code goes on after its form unloaded: the controls are still there.
        seenAfterUnload = Label1.caption();
    }
    void Command2_Click() {
        answer = 0;
        unload();
    }
};

// A window whose Load refuses to open it.
class RefusingForm : public ui::Form {
  public:
    RefusingForm() : ui::Form("RefusingForm") {
        // Unloads while Load is still running, so the caller receives a form that is not loaded.
        onLoad = [this] { unload(); };
        onUnload = [this] { ++unloads; };
    }
    int unloads = 0;
};

// The opener: its button asks the question modally and keeps the answer.
class OpenerForm : public ui::Form {
  public:
    OpenerForm() : ui::Form("OpenerForm") {
        Command1.onClick = [this] { Command1_Click(); };
    }
    ui::CommandButton Command1{this, "Command1"};
    // 99 is neither answer, so it shows that no answer came back.
    int lastAnswer = 99;

  private:
    void Command1_Click() {
        auto& ask = ui::app().form<AskForm>();
        // Set after form() has loaded the dialog, so it replaces the design caption for this
        // showing only.
        ask.Label1.setCaption("Apagar o grupo?");
        ask.showModal();
        // The dialog is already unloaded here; the reference still reaches the answer its handler
        // stored.
        lastAnswer = ask.answer;
    }
};

class FormLifecycle : public ::testing::Test {
  protected:
    void SetUp() override { loads = 0; }
    ui::HeadlessHost host;
};

TEST_F(FormLifecycle, FirstUseLoadsAndCentresOnTheHostScreen) {
    // Comes before the first use of the form, since the position is worked out in its Load.
    host.setScreenPixels(1024, 768);
    auto& f = ui::app().form<AskForm>();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(loads, 1);
    // A pixel is 15 units: (15360 - 4800) / 2 = 5280 from the left, and (11520 - 2400) / 2 = 4560
    // from the top.
    EXPECT_EQ(f.left(), (1024 * 15 - 4800) / 2);
    EXPECT_EQ(f.top(), (768 * 15 - 2400) / 2);
    EXPECT_EQ(&ui::app().form<AskForm>(), &f);
    EXPECT_EQ(loads, 1);
}

TEST_F(FormLifecycle, NextUseAfterUnloadIsAFreshDesignState) {
    auto& first = ui::app().form<AskForm>();
    first.Label1.setCaption("changed");
    first.Command1.setVisible(false);
    first.unload();
    // Loads anew, so the caption and the visibility changed above are back at their design values
    // and the counter reaches 2.
    auto& second = ui::app().form<AskForm>();
    EXPECT_TRUE(second.isLoaded());
    EXPECT_EQ(second.Label1.caption(), "Tem certeza?");
    EXPECT_TRUE(second.Command1.visible());
    EXPECT_EQ(loads, 2);
}

TEST_F(FormLifecycle, LoadThatUnloadsAtOnceNeverShows) {
    auto& f = ui::app().form<RefusingForm>();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 1);
    f.showModal();  // no script registered: a modal display would fail the test
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(host.modalLog().empty());
}

TEST_F(FormLifecycle, HandlerMayUnloadItsOwnFormAndGoOn) {
    // The script clicks yes inside the opener's showModal(): the answer becomes -1, the dialog
    // unloads, showModal() returns and the opener copies the answer.
    host.whenShown<AskForm>([](AskForm& f) { f.Command1.userClick(); });
    auto& opener = ui::app().form<OpenerForm>();
    opener.Command1.userClick();
    EXPECT_EQ(opener.lastAnswer, -1);
    ASSERT_EQ(host.modalLog(), std::vector<std::string>{"AskForm"});
    // loaded() only looks and gives null, whereas form() would load a new dialog and hide the fact
    // that the old one has gone.
    EXPECT_EQ(ui::app().loaded<AskForm>(), nullptr);
}

TEST_F(FormLifecycle, CodeAfterUnloadInAHandlerStillSeesTheControls) {
    host.whenShown<AskForm>([](AskForm& f) { f.Command1.userClick(); });
    auto& ask = ui::app().form<AskForm>();
    // Differs from the design caption, so reading it back after the unload proves that the handler
    // still sees this dialog and not a fresh one.
    ask.Label1.setCaption("Imprimir?");
    ask.showModal();
    EXPECT_EQ(ask.seenAfterUnload, "Imprimir?");
    EXPECT_FALSE(ask.isLoaded());
}

TEST_F(FormLifecycle, CloseBoxAndEscAnswerNo) {
    struct Case {
        const char* name;
        std::function<void(AskForm&)> script;
    };
    const Case cases[] = {
        {"close box", [](AskForm& f) { f.userClose(); }},
        {"Esc", [](AskForm& f) { f.userKeyPress(ui::keys::Escape); }},
        {"Não", [](AskForm& f) { f.Command2.userClick(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.whenShown<AskForm>(c.script);
        auto& opener = ui::app().form<OpenerForm>();
        // The opener stays loaded through all rounds, so without this reset the 0 of one case
        // could pass for the answer of the next.
        opener.lastAnswer = 99;
        opener.Command1.userClick();
        EXPECT_EQ(opener.lastAnswer, 0);
        EXPECT_EQ(ui::app().loaded<AskForm>(), nullptr);
    }
    // Each round used up its own script.
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST_F(FormLifecycle, UnexpectedModalFormFails) {
    auto& opener = ui::app().form<OpenerForm>();
    EXPECT_THROW(opener.Command1.userClick(), ui::UnexpectedModal);
    // The exception leaves through the opener's click handler before the assignment, so the answer
    // is still 99.
    EXPECT_EQ(opener.lastAnswer, 99);
    // The host also records the refusal, so it is known even where code catches the exception.
    // Checked with ASSERT because the next line reads the first entry.
    ASSERT_EQ(host.failures().size(), 1u);
    EXPECT_NE(host.failures()[0].find("AskForm"), std::string::npos);
}

TEST_F(FormLifecycle, ScriptThatLeavesItsFormOpenFails) {
    // Returns with the dialog neither hidden nor unloaded; with nobody left to close it, the host
    // fails instead of waiting.
    host.whenShown<AskForm>([](AskForm& f) { f.Label1.setCaption("looked only"); });
    EXPECT_THROW(ui::app().form<AskForm>().showModal(), ui::UnexpectedModal);
}

TEST_F(FormLifecycle, ScriptsOfOneTypeAreUsedInOrder) {
    host.whenShown<AskForm>([](AskForm& f) { f.Command1.userClick(); });
    host.whenShown<AskForm>([](AskForm& f) { f.Command2.userClick(); });
    auto& opener = ui::app().form<OpenerForm>();
    opener.Command1.userClick();
    EXPECT_EQ(opener.lastAnswer, -1);
    opener.Command1.userClick();
    EXPECT_EQ(opener.lastAnswer, 0);
    // Each answer unloaded the dialog, so the second question loaded it again.
    EXPECT_EQ(loads, 2);
}

TEST_F(FormLifecycle, StandingScriptAnswersWhenNoQueuedOneWaits) {
    // Registered first, yet the queued script below is used before it: the answers are -1 from the
    // queue, then 0 and 0 from this one.
    host.alwaysWhenShown<AskForm>([](AskForm& f) { f.Command2.userClick(); });
    host.whenShown<AskForm>([](AskForm& f) { f.Command1.userClick(); });
    auto& opener = ui::app().form<OpenerForm>();
    std::vector<int> answers;
    for (int i = 0; i < 3; ++i) {
        opener.Command1.userClick();
        answers.push_back(opener.lastAnswer);
    }
    EXPECT_EQ(answers, (std::vector<int>{-1, 0, 0}));
    EXPECT_THROW(opener.showModal(), ui::UnexpectedModal) << "other types still fail";
}

}  // namespace
