// The program's main window on the desktop, on the shipped data: a real click on a game
// lists its draws into the list views, and the printed listing, asked and answered through
// the message box with real clicks, is a PDF whose text is what the recording printer
// keeps for the same listing. The draw entry shows where each Tab lands.

#include <QDir>
#include <QFile>
#include <QListView>
#include <QStyleOption>

#include <cstdio>
#include <sstream>

#include "DesktopFixture.h"
#include "PdfText.h"
#include "dialogs/Form27.h"
#include "main/Form1.h"
#include "main/Form2.h"
#include "ui/HeadlessHost.h"

namespace {

using desktoptest::DesktopTest;
using desktoptest::pdfText;
using desktoptest::words;

class DesktopMainWindowTest : public DesktopTest {
protected:
    DesktopMainWindowTest() {
        const QDir data(QString::fromLocal8Bit(qgetenv("ZELVORA_SOURCE_DIR")) + "/data");
        for (const QString& name : data.entryList(QDir::Files)) {
            QFile::remove(name);
            QFile::copy(data.filePath(name), name);
        }
    }
};

TEST_F(DesktopMainWindowTest, AListingClickedAndPrintedOnTheDesktopIsTheRecordedListing) {
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    auto& form = ui::app().form<mainwin::Form1>();
    showWindow(form);
    click(form.Command1[2]);  // "&Quina"
    QApplication::processEvents();
    ASSERT_GT(form.List1.listCount(), 0);
    EXPECT_EQ(static_cast<QListView*>(widget(form.List1))->model()->rowCount(), form.List1.listCount());
    EXPECT_EQ(static_cast<QListView*>(widget(form.List2))->model()->rowCount(), 80);

    whileModal([&] { click(ui::app().loaded<dialogs::Form27>()->Command1); });  // "&Sim"
    click(form.Command3[1]);  // "&Imprimir"
    const std::string file = host->desktopPrinter().lastFile();
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(notices.size(), 1u);
    const std::vector<std::string> printed = words(pdfText(file));

    host.reset();
    const std::vector<std::string> recorded = desktoptest::recordedQuinaListing();
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(printed, recorded);
}

// In a fresh draw entry, opened from the main window, every Tab lands on a control the user
// sees, with its focus frame; a game of five numbers leaves the sixth box out.
TEST_F(DesktopMainWindowTest, EachTabInTheDrawEntryLandsOnAVisibleControlWithItsFocusShown) {
    auto& form = ui::app().form<mainwin::Form1>();
    showWindow(form);
    struct Case {
        const char* name;
        int game;  // the option clicked first
        int boxes;
    } cases[] = {{"Mega Sena", 0, 6}, {"Quina", 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> reached;
        whileModal([&] {
            auto& entry = *ui::app().loaded<mainwin::Form2>();
            // The window manager gives the modal window the keyboard.
            host->windowFor(entry)->activateWindow();
            QApplication::processEvents();
            click(entry.Option1[c.game]);
            for (int i = 0; i < 16; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* w = QApplication::focusWidget();
                ASSERT_NE(w, nullptr);
                ASSERT_NE(entry.activeControl(), nullptr);
                EXPECT_EQ(w, widget(*entry.activeControl()))
                    << w->objectName().toStdString() << " vs " << entry.activeControl()->displayName()
                    << " in " << w->window()->objectName().toStdString();
                EXPECT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
                QStyleOption state;
                state.initFrom(w);
                EXPECT_TRUE((state.state & QStyle::State_HasFocus) && (state.state & QStyle::State_KeyboardFocusChange))
                    << w->objectName().toStdString() << " shows no focus";
                reached.push_back(entry.activeControl()->displayName());
            }
            click(entry.Command2);  // "&Cancelar"
        });
        click(form.Command5);
        const bool sixthBox = std::find(reached.begin(), reached.end(), "Text1(6)") != reached.end();
        EXPECT_EQ(sixthBox, c.boxes == 6);
        EXPECT_NE(std::find(reached.begin(), reached.end(), "Command2"), reached.end()) << "the Tab order goes round";
    }
}

TEST_F(DesktopMainWindowTest, EveryWindowItsButtonsOpenShowsModallyAndGivesControlBack) {
    auto& form = ui::app().form<mainwin::Form1>();
    showWindow(form);
    for (ui::CommandButton* button : {&form.Command8, &form.Command4, &form.Command7, &form.Command13,
                                      &form.Command12, &form.Command10, &form.Command5, &form.Command9}) {
        SCOPED_TRACE(button->caption());
        std::string opened;
        bool closedByEsc = false;
        whileModal([&] {
            ui::Form* top = nullptr;
            for (ui::Form* f : ui::app().loadedForms())
                if (f->isModal()) top = f;
            ASSERT_NE(top, nullptr);
            opened = top->name();
            desktop::FormWindow* window = host->windowFor(*top);
            EXPECT_TRUE(window->isVisible());
            // Esc presses the window's Cancel button; a window without one is closed by its
            // close box.
            QTest::keyClick(window, Qt::Key_Escape);
            closedByEsc = !top->isLoaded() || !top->isVisible();
            if (!closedByEsc) window->close();
        });
        click(*button);
        EXPECT_FALSE(opened.empty());
        for (ui::Form* f : ui::app().loadedForms()) EXPECT_FALSE(f->isModal()) << f->name();
        EXPECT_TRUE(form.isLoaded());
        EXPECT_TRUE(host->windowFor(form)->isVisible());
    }
}

}  // namespace
