// Windows as the desktop shows them: a modal window runs its own loop and gives control
// back to its opener when it unloads, timers tick meanwhile, fixed dialogs have no
// minimize or maximize button, a window that puts its size back in Resize snaps back, the
// close box unloads, and the hourglass is the busy pointer.
#include <QWindow>

#include "DesktopFixture.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

class ChildForm : public ui::Form {
public:
    ChildForm() : ui::Form("ChildForm") {
        setCaption("Filho");
        setBorder(ui::FormBorder::FixedDialog);
        move(0, 0, 3600, 2400);
        Command1.setCaption("&Fechar");
        Command1.move(1200, 900, 1215, 375);
        onLoad = [this] { centre(); };
        Command1.onClick = [this] { unload(); };
    }
    ui::CommandButton Command1{this, "Command1"};
};

class OpenerForm : public ui::Form {
public:
    OpenerForm() : ui::Form("OpenerForm") {
        setCaption("Principal");
        setBorder(ui::FormBorder::Sizable);
        setMaxButton(false);
        move(0, 0, 6000, 4500);
        Command1.setCaption("&Abrir");
        Command1.move(240, 240, 1215, 375);
        Timer1.setInterval(5);
        Command1.onClick = [this] {
            log.push_back("opening");
            ui::app().form<ChildForm>().showModal();
            log.push_back("back, child loaded: " +
                          std::string(ui::app().loaded<ChildForm>() ? "yes" : "no"));
        };
        Timer1.onTimer = [this] { ++ticks; };
        // The window keeps its size: a resize by the user is put back.
        onResize = [this] {
            if (windowState() == ui::WindowState::Normal) move(left(), top(), 6000, 4500);
        };
    }
    ui::CommandButton Command1{this, "Command1"};
    ui::Timer Timer1{this, "Timer1"};
    std::vector<std::string> log;
    int ticks = 0;
};

class DesktopWindowTest : public DesktopTest {
protected:
    DesktopWindowTest() : opener(ui::app().form<OpenerForm>()) { showWindow(opener); }
    OpenerForm& opener;
};

TEST_F(DesktopWindowTest, AModalWindowReturnsControlToItsOpenerWhenItUnloads) {
    bool childWasShownModal = false;
    int ticksBefore = -1;
    whileModal([&] {
        auto* child = ui::app().loaded<ChildForm>();
        ASSERT_NE(child, nullptr);
        QWidget* window = host->windowFor(*child);
        childWasShownModal = window->isVisible() && window->isModal();
        ticksBefore = opener.ticks;
        // Timers of the window beneath go on ticking while the modal window is open.
        QTest::qWait(60);
        click(child->Command1);
    });
    click(opener.Command1);
    EXPECT_TRUE(childWasShownModal);
    EXPECT_GT(opener.ticks, ticksBefore);
    EXPECT_EQ(opener.log, (std::vector<std::string>{"opening", "back, child loaded: no"}));
}

TEST_F(DesktopWindowTest, TheCloseBoxOfAModalWindowUnloadsIt) {
    whileModal([&] { host->windowFor(*ui::app().loaded<ChildForm>())->close(); });
    click(opener.Command1);
    EXPECT_EQ(opener.log.back(), "back, child loaded: no");
}

TEST_F(DesktopWindowTest, AFixedDialogIsCentredWithoutMinimizeOrMaximizeButtons) {
    Qt::WindowFlags flags;
    QSize size, minimum, maximum;
    QPoint place;
    whileModal([&] {
        auto* child = ui::app().loaded<ChildForm>();
        QWidget* window = host->windowFor(*child);
        flags = window->windowFlags();
        size = window->size();
        minimum = window->minimumSize();
        maximum = window->maximumSize();
        place = window->pos();
        click(child->Command1);
    });
    click(opener.Command1);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(minimum, maximum) << "a fixed dialog cannot be resized";
    // 3600 x 2400 twips is 240 x 160 pixels with the frame; the client is the rest.
    EXPECT_EQ(size, QSize(240 - 6, 160 - 25));
    const ui::Screen screen = host->screen();
    EXPECT_EQ(place, QPoint((screen.width - 3600) / 2 / 15, (screen.height - 2400) / 2 / 15));
}

TEST_F(DesktopWindowTest, TheMainWindowSnapsBackToItsSizeAndHasNoMaximizeButton) {
    QWidget* window = host->windowFor(opener);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QSize designed = window->size();
    window->resize(designed.width() + 50, designed.height() - 40);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), designed);
    EXPECT_EQ(opener.width(), 6000);
    EXPECT_EQ(opener.height(), 4500);
}

TEST_F(DesktopWindowTest, TheHourglassShowsAsTheBusyPointerUntilTheDefaultComesBack) {
    opener.setMousePointer(ui::MousePointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    opener.setMousePointer(ui::MousePointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
