// Windows as the desktop shows them: a modal window runs its own loop and gives control
// back to its opener when it unloads, timers tick meanwhile, fixed dialogs have no
// minimize or maximize button, a window that puts its size back in Resize snaps back, the
// close box unloads, and each window shows its own pointer.
#include <QMessageBox>
#include <QScreen>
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
        Text1.move(120, 120, 1500, 315);
        onLoad = [this] { centre(); };
        Command1.onClick = [this] { unload(); };
    }
    ui::CommandButton Command1{this, "Command1"};
    ui::TextBox Text1{this, "Text1"};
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
        Text1.move(240, 840, 1500, 315);
        Command1.onClick = [this] {
            log.push_back("opening");
            // As the tool list does: the hourglass is set while the window it opens runs.
            if (busyWhileOpen) setMousePointer(ui::MousePointer::Hourglass);
            ui::app().form<ChildForm>().showModal();
            if (busyWhileOpen) setMousePointer(ui::MousePointer::Default);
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
    ui::TextBox Text1{this, "Text1"};
    std::vector<std::string> log;
    int ticks = 0;
    bool busyWhileOpen = false;
};

// A fixed window placed and sized by the test.
class PlacedForm : public ui::Form {
public:
    PlacedForm() : ui::Form("PlacedForm") {
        setCaption("Posto");
        setBorder(ui::FormBorder::FixedDialog);
    }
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
    QWindow* transientParent = nullptr;
    whileModal([&] {
        auto* child = ui::app().loaded<ChildForm>();
        QWidget* window = host->windowFor(*child);
        flags = window->windowFlags();
        transientParent = window->windowHandle()->transientParent();
        size = window->size();
        minimum = window->minimumSize();
        maximum = window->maximumSize();
        place = window->pos();
        click(child->Command1);
    });
    click(opener.Command1);
    // A dialog's hints: the window manager gets the dialog type, the hints without minimize
    // or maximize, and the window it stands over.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "only the hints given, none added";
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(transientParent, host->windowFor(opener)->windowHandle());
    EXPECT_EQ(minimum, maximum) << "a fixed dialog cannot be resized";
    // 3600 x 2400 twips is 240 x 160 pixels with the frame; the client is the rest.
    EXPECT_EQ(size, QSize(240 - 6, 160 - 25));
    const ui::Screen screen = host->screen();
    EXPECT_EQ(place, QPoint((screen.width - 3600) / 2 / 15, (screen.height - 2400) / 2 / 15));
}

// The window manager may minimize a dialog all the same; its opener, blocked, would then be
// dead with nothing to bring the dialog back. Activating or restoring the opener brings it.
TEST_F(DesktopWindowTest, AMinimizedModalWindowComesBackWhenItsBlockedOpenerIsActivated) {
    struct Case {
        const char* name;
        std::function<void(QWidget& openerWindow)> userAction;
    } cases[] = {
        {"the opener clicked or chosen in the task bar", [](QWidget& w) { w.activateWindow(); }},
        {"the opener restored from its own minimizing",
         [](QWidget& w) {
             w.showMinimized();
             QApplication::processEvents();
             w.showNormal();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool minimized = false, back = false;
        ui::WindowState state = ui::WindowState::Minimized;
        whileModal([&] {
            auto* child = ui::app().loaded<ChildForm>();
            QWidget* window = host->windowFor(*child);
            window->showMinimized();  // as the window manager's minimize
            QApplication::processEvents();
            minimized = window->isMinimized();
            c.userAction(*host->windowFor(opener));
            QApplication::processEvents();
            back = window->isVisible() && !window->isMinimized();
            state = child->windowState();
            click(child->Command1);
        });
        click(opener.Command1);
        EXPECT_TRUE(minimized);
        EXPECT_TRUE(back) << "the modal window is still minimized";
        EXPECT_EQ(state, ui::WindowState::Normal);
        EXPECT_EQ(opener.log.back(), "back, child loaded: no");
    }
}

// Wherever a window asks to stand (centred on a screen smaller than it, past an edge), it
// stands on the screen: whole where it fits, else from its top-left corner, so that its
// title bar can be reached.
TEST_F(DesktopWindowTest, EveryWindowStandsOnTheScreenWithItsTitleBarVisible) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int t = host->screen().twipsPerPixelX;
    const QSize frame(6, 25);  // a fixed dialog's frame, as the program's sizes count it
    struct Case {
        const char* name;
        int left, top, width, height;  // pixels of the outer window, from the screen's corner
        QPoint expected;
    } cases[] = {
        {"standing where it fits", 100, 50, 240, 160, {100, 50}},
        {"past the right and bottom edges", area.width() - 100, area.height() - 40, 240, 160,
         {area.width() - 240, area.height() - 160}},
        {"above and left of the screen", -300, -200, 240, 160, {0, 0}},
        {"centred and wider and higher than the screen", -50, -30, area.width() + 100, area.height() + 60, {0, 0}},
        {"wider than the screen, low", -50, area.height() - 100, area.width() + 100, 160,
         {0, area.height() - 160}},
    };
    auto& form = ui::app().form<PlacedForm>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.move((area.left() + c.left) * t, (area.top() + c.top) * t, c.width * t, c.height * t);
        showWindow(form);
        QWidget* window = host->windowFor(form);
        EXPECT_EQ(window->pos(), area.topLeft() + c.expected);
        EXPECT_EQ(window->size(), QSize(c.width, c.height) - frame) << "the window keeps its size";
        EXPECT_EQ(form.left(), (area.left() + c.left) * t) << "the form keeps its own place";
        form.hide();
    }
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

// The pointers a user meets over each window and its text box: "wait" for the hourglass,
// "text" for the I-beam, "arrow" for the plain pointer.
std::string pointerName(QWidget* w) {
    switch (w->cursor().shape()) {
        case Qt::WaitCursor: return "wait";
        case Qt::IBeamCursor: return "text";
        case Qt::ArrowCursor: return "arrow";
        default: return std::to_string(w->cursor().shape());
    }
}

TEST_F(DesktopWindowTest, EachWindowShowsItsOwnPointerAndTheHourglassOnlyWhileItWorks) {
    auto pointers = [this](ui::Form& form, ui::TextBox& box) {
        return pointerName(host->windowFor(form)) + " " + pointerName(widget(box));
    };
    opener.setMousePointer(ui::MousePointer::Hourglass);
    EXPECT_EQ(pointers(opener, opener.Text1), "wait wait") << "over the window and its controls";
    opener.setMousePointer(ui::MousePointer::Default);
    EXPECT_EQ(pointers(opener, opener.Text1), "arrow text");

    opener.busyWhileOpen = true;
    std::vector<std::string> seen;
    whileModal([&] {
        auto& child = *ui::app().loaded<ChildForm>();
        // The opener waits on the window above it: no hourglass over either.
        seen.push_back(pointers(opener, opener.Text1) + " | " + pointers(child, child.Text1));
        child.setMousePointer(ui::MousePointer::Hourglass);
        seen.push_back(pointers(opener, opener.Text1) + " | " + pointers(child, child.Text1));
        child.setMousePointer(ui::MousePointer::Arrow);
        seen.push_back(pointers(opener, opener.Text1) + " | " + pointers(child, child.Text1));
        click(child.Command1);
    });
    click(opener.Command1);
    EXPECT_EQ(seen, (std::vector<std::string>{"arrow text | arrow text", "arrow text | wait wait",
                                              "arrow text | arrow text"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no pointer for the whole program";

    // Back in the opener with its hourglass still on, its own work shows it again.
    opener.busyWhileOpen = false;
    whileModal([&] {
        auto& child = *ui::app().loaded<ChildForm>();
        opener.setMousePointer(ui::MousePointer::Hourglass);
        seen.push_back(pointers(opener, opener.Text1));
        click(child.Command1);
    });
    click(opener.Command1);
    EXPECT_EQ(seen.back(), "arrow text");
    EXPECT_EQ(pointers(opener, opener.Text1), "wait wait");

    // A message box of the window system in the middle of the work (the notice of a
    // printed file) blocks the window as well.
    QMessageBox box(QMessageBox::Information, "Impressão", "gravado", QMessageBox::Ok);
    std::string duringBox;
    QTimer::singleShot(0, [&] {
        QTest::qWait(20);
        duringBox = pointers(opener, opener.Text1);
        box.accept();
    });
    box.exec();
    EXPECT_EQ(duringBox, "arrow text");
    EXPECT_EQ(pointers(opener, opener.Text1), "wait wait");
    opener.setMousePointer(ui::MousePointer::Default);
    EXPECT_EQ(pointers(opener, opener.Text1), "arrow text");
}

}  // namespace
