// The message box as its callers use it: a question answered by each of the user's ways, and a
// notice between questions.
#include <gtest/gtest.h>

#include <algorithm>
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

// A host that lays a caption out at 6 pixels a character in lines of 13 pixels.
class MeasuringHost : public ui::HeadlessHost {
  public:
    int wrappedCaptionHeight(const std::string& caption, const ui::Font&, int width) const override {
        const int perLine = std::max(1, width / 15 / 6);
        const int lines = (static_cast<int>(caption.size()) + perLine - 1) / perLine;
        return lines * 13 * 15;
    }
};

struct Box {
    int width, height, labelWidth, labelHeight, left, top;
    int buttonTop[3], buttonLeft[3];
};

Box boxFor(const std::string& text, bool question) {
    MeasuringHost host;
    host.setScreenPixels(400, 300);
    Box box{};
    host.whenShown<Form27>([&](Form27& f) {
        box = {f.width(), f.height(), f.Label1.width(), f.Label1.height(), f.left(), f.top(), {}, {}};
        const ui::CommandButton* buttons[] = {&f.Command1, &f.Command3, &f.Command2};
        for (int i = 0; i < 3; ++i) {
            box.buttonTop[i] = buttons[i]->top();
            box.buttonLeft[i] = buttons[i]->left();
        }
        f.userKeyPress(27);
    });
    if (question) AskConfirm("Confirmar", text);
    else ShowNotice("Atenção", text);
    return box;
}

// The box keeps its design size for a text its label holds; a longer one grows it taller, its
// buttons moving down with its lower edge; one too tall for the screen widens it first, while
// it stays within the screen, its buttons still centred under the text.
TEST(Form27, GrowsToHoldItsTextWithinTheScreen) {
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question ? "question" : "notice");
        const Box design = boxFor("Nada foi gravado.", question);
        EXPECT_EQ(design.width, 4815);
        EXPECT_EQ(design.height, 2130);
        EXPECT_EQ(design.labelHeight, 855);
        EXPECT_EQ(design.buttonTop[0], 1200);

        // 49 characters a line in the design width: 8 lines.
        const Box taller = boxFor(std::string(49 * 8, 'x'), question);
        EXPECT_EQ(taller.width, 4815);
        EXPECT_EQ(taller.labelHeight, 8 * 13 * 15);
        EXPECT_EQ(taller.height, 2130 + 8 * 13 * 15 - 855);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(taller.buttonTop[i], 1200 + 8 * 13 * 15 - 855);
            EXPECT_EQ(taller.buttonLeft[i], design.buttonLeft[i]);
        }
        EXPECT_EQ(taller.top, (4500 - taller.height) / 2);

        // 24 lines at the design width would pass the screen's 4500 twips: one step wider
        // (5535 of its 6000 twips) takes 57 characters a line.
        const Box wider = boxFor(std::string(49 * 24, 'x'), question);
        EXPECT_EQ(wider.width, 4815 + 720);
        EXPECT_EQ(wider.labelWidth, 4455 + 720);
        EXPECT_EQ(wider.labelHeight, (49 * 24 + 56) / 57 * 13 * 15);
        EXPECT_EQ(wider.left, (6000 - wider.width) / 2);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(wider.buttonLeft[i], design.buttonLeft[i] + 360);
    }
}

}  // namespace
