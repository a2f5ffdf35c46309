// Every window of the program, loaded on the shipped data and shown by the desktop host:
// each control has its widget at its place and size in pixels, shown or hidden as the
// control says, with the control's caption; a fixed dialog has a dialog's hints; the
// window stands on the screen (also at twice the scale, where many windows are larger
// than the screen).
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>

#include "DesktopFixture.h"
#include "app/Windows.h"
#include "desktop/Convert.h"
#include "desktop/Painted.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

class DesktopAllWindowsTest : public DesktopTest {
  protected:
    DesktopAllWindowsTest() {
        // The shipped data files, so that every window loads as on a user's machine.
        const QDir data(QString::fromLocal8Bit(qgetenv("ZELVORA_SOURCE_DIR")) + "/data");
        for (const QString& name : data.entryList(QDir::Files)) {
            QFile::remove(name);
            QFile::copy(data.filePath(name), name);
        }
    }
};

std::string captionOf(const ui::Control& c) {
    if (auto* captioned = dynamic_cast<const ui::CaptionedControl*>(&c))
        return captioned->caption();
    return {};
}

TEST_F(DesktopAllWindowsTest, EveryControlHasItsWidgetWithItsGeometryAndCaption) {
    forEveryWindow([&](ui::Form& form, desktop::FormWindow& shown) {
        desktop::FormWindow* window = &shown;
        EXPECT_EQ(window->windowTitle().toStdString(), form.caption());
        // On the screen: the title bar always, the whole window where it fits (the program
        // centres its windows, which puts a window larger than the screen past its edges).
        const QRect area = window->screen()->availableGeometry();
        const QRect outer(window->pos(), window->size() + window->frameExtra());
        EXPECT_TRUE(area.contains(outer.topLeft())) << "the title bar is off the screen";
        if (outer.width() <= area.width() && outer.height() <= area.height()) {
            EXPECT_TRUE(area.contains(outer)) << "the window is partly off the screen";
        }
        if (form.border() == ui::FormBorder::FixedDialog) {
            // The window manager is told it is a dialog of fixed size without minimize or
            // maximize.
            const Qt::WindowFlags flags = window->windowFlags();
            EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
            EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
            EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(window->minimumSize(), window->maximumSize());
        }
        for (ui::Control* c : form.controls()) {
            SCOPED_TRACE(c->displayName());
            QWidget* w = host->widgetFor(*c);
            if (c->kind() == ui::ControlKind::Timer) {
                EXPECT_EQ(w, nullptr);
                continue;
            }
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->isVisibleTo(w->parentWidget()), c->visible());
            if (c->kind() != ui::ControlKind::Line) {
                EXPECT_EQ(
                    w->geometry(),
                    QRect(desktop::toPixels(c->left(), 15), desktop::toPixels(c->top(), 15),
                          desktop::toPixels(c->width(), 15), desktop::toPixels(c->height(), 15)));
            }
            const QString caption = desktop::toQString(captionOf(*c));
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_EQ(button->text(), caption);
            }
            if (auto* panel = dynamic_cast<desktop::PanelWidget*>(w)) {
                EXPECT_EQ(panel->caption, caption);
            }
            if (auto* label = qobject_cast<QLabel*>(w)) {
                EXPECT_EQ(label->text().toStdString(), static_cast<ui::Label*>(c)->plainCaption());
            }
            if (ui::Control* container = c->container()) {
                EXPECT_EQ(w->parentWidget(), host->widgetFor(*container));
            }
        }
    });
}

}  // namespace
