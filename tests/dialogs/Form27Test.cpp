// The message box as its callers use it: a question answered by each of the user's ways, and a
// notice between questions.
#include <gtest/gtest.h>

#include <string>

#include "core/Common.h"
#include "dialogs/Form27.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

using dialogs::AskConfirm;
using dialogs::Form27;
using dialogs::ShowNotice;

namespace {

struct AnswerCase {
    const char* name;
    void (*answer)(Form27&);
    // -1 stands for yes and 0 for no, the values ConfirmResult holds after the box closes.
    int16_t expected;
};

const AnswerCase answerCases[] = {
    {"Sim", [](Form27& f) { f.Command1.userClick(); }, -1},
    {"Nao", [](Form27& f) { f.Command2.userClick(); }, 0},
    {"Esc", [](Form27& f) { f.userKeyPress(27); }, 0},
    {"CloseBox", [](Form27& f) { f.userClose(); }, 0},
    {"EnterOnSim",
     [](Form27& f) {
         // Enter acts on the button that has the focus, so Command1 is focused first to make key
         // 13 mean yes.
         f.Command1.userFocus();
         f.userKeyPress(13);
     },
     -1},
};

class QuestionAnswers : public ::testing::TestWithParam<AnswerCase> {};

// AskConfirm is modal, so the user's part is queued beforehand with whenShown and runs while the
// box is on screen. The checks after the call then see what that answer left behind.
TEST_P(QuestionAnswers, LeaveConfirmResult) {
    core::resetCommon();
    ui::HeadlessHost host;
    host.setScreenPixels(800, 600);
    // A stale yes from an earlier question must not survive into this one.
    core::common().ConfirmResult = -1;
    std::string caption, label;
    // These start at the opposite of what is expected, so a script that did not run makes the
    // checks fail instead of passing by luck.
    bool simShown = false, naoShown = false, okShown = true;
    int left = -1, top = -1, width = 0, height = 0;
    host.whenShown<Form27>([&](Form27& f) {
        // What the box shows is copied out here because the form is already unloaded when
        // AskConfirm returns.
        caption = f.caption();
        label = f.Label1.caption();
        simShown = f.Command1.visible();
        naoShown = f.Command2.visible();
        okShown = f.Command3.visible();
        left = f.left();
        top = f.top();
        width = f.width();
        height = f.height();
        // The stale -1 has to be cleared before the user can act. Ways out such as Esc or the
        // close box then find a no already in place.
        EXPECT_EQ(core::common().ConfirmResult, 0);
        GetParam().answer(f);
    });
    bool yes =
        AskConfirm("Confirmar Impressão", "Tem certeza que deseja imprimir os dados agora ?");
    EXPECT_EQ(core::common().ConfirmResult, GetParam().expected);
    EXPECT_EQ(yes, GetParam().expected != 0);
    EXPECT_EQ(caption, "Confirmar Impressão");
    EXPECT_EQ(label, "Tem certeza que deseja imprimir os dados agora ?");
    EXPECT_TRUE(simShown);
    EXPECT_TRUE(naoShown);
    EXPECT_FALSE(okShown);
    // Form positions are not in pixels: 800 by 600 pixels correspond to 12000 by 9000 units, 15
    // per pixel. The box must sit in the middle of that area.
    EXPECT_EQ(left, (12000 - width) / 2);
    EXPECT_EQ(top, (9000 - height) / 2);
    EXPECT_EQ(ui::app().loaded<Form27>(), nullptr);
    EXPECT_EQ(host.pendingScripts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Form27, QuestionAnswers, ::testing::ValuesIn(answerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Called without arguments, AskConfirm leaves the caption and label of the form's design in place,
// so the deletion question is the default.
TEST(Form27, QuestionWithoutTextKeepsTheDesignDeletionQuestion) {
    core::resetCommon();
    ui::HeadlessHost host;
    host.whenShown<Form27>([](Form27& f) {
        EXPECT_EQ(f.caption(), "Confirmar");
        EXPECT_EQ(f.Label1.caption(), "Tem certeza que deseja excluir o item ?");
        f.Command1.userClick();
    });
    EXPECT_TRUE(AskConfirm());
}

TEST(Form27, NoticeShowsOnlyOkAndTheNextQuestionShowsSimAndNaoAgain) {
    core::resetCommon();
    ui::HeadlessHost host;
    // The three scripts are used up in the order they were queued, one per box shown, so they must
    // match the order of the three calls at the end of the test.
    host.whenShown<Form27>([](Form27& f) { f.Command2.userClick(); });
    host.whenShown<Form27>([](Form27& f) {
        EXPECT_EQ(f.caption(), "Atenção");
        EXPECT_EQ(f.Label1.caption(), "Nada foi gravado.");
        EXPECT_FALSE(f.Command1.visible());
        EXPECT_FALSE(f.Command2.visible());
        EXPECT_TRUE(f.Command3.visible());
        // Esc works through whichever button holds the cancel role. A notice hides Command2, so
        // the role has to move to Command3 or the key would have no visible button to press.
        EXPECT_TRUE(f.Command3.isCancel());
        f.userKeyPress(27);  // Esc presses "&Ok"
    });
    host.whenShown<Form27>([](Form27& f) {
        EXPECT_TRUE(f.Command1.visible());
        EXPECT_TRUE(f.Command2.visible());
        EXPECT_FALSE(f.Command3.visible());
        // The notice before this box gave the cancel role to Command3; the question has to hand it
        // back to Command2 along with the visible buttons.
        EXPECT_TRUE(f.Command2.isCancel());
        EXPECT_EQ(f.Label1.caption(), "Excluir?");
        f.Command1.userClick();
    });
    EXPECT_FALSE(AskConfirm("Confirmar", "Primeira?"));
    ShowNotice("Atenção", "Nada foi gravado.");
    // Closing a notice with its button must not count as a yes to whoever reads ConfirmResult
    // next.
    EXPECT_EQ(core::common().ConfirmResult, 0);
    EXPECT_TRUE(AskConfirm("Confirmar", "Excluir?"));
    EXPECT_EQ(host.modalLog().size(), 3u);
    EXPECT_EQ(host.pendingScripts(), 0);
}

}  // namespace
