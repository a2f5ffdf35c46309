// The program's main window on the desktop, on the shipped data: a real click on a game
// lists its draws into the list views, and the printed listing, asked and answered through
// the message box with real clicks, is a PDF whose text is what the recording printer
// keeps for the same listing.
#if ZELVORA_WITH_MAIN

#include <QDir>
#include <QFile>
#include <QListView>

#include <cstdio>
#include <sstream>

#include "DesktopFixture.h"
#include "PdfText.h"
#include "dialogs/Form27.h"
#include "main/Form1.h"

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

#endif
