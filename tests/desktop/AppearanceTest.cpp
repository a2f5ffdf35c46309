// What the user sees of labels, pictures and panels: the label's font (in its free
// stand-in), colours, alignment and word wrap, a picture read from its file, a panel's
// caption, each following the program's changes at once.
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>

#include "DesktopFixture.h"
#include "desktop/Painted.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

// Puts one label, one picture box and one panel on a form, shows it, and compares the Qt widgets
// behind them with what the program set. The constructor sets every property before a widget is
// looked up, so the first checks cover the initial state. Later setters run while the window is up
// and are checked without processing events in between, so a change has to reach its widget
// synchronously. The picture name is relative, so the image must be in the current folder before
// the form is built.
class LookForm : public ui::Form {
public:
    LookForm() : ui::Form("LookForm") {
        move(0, 0, 6000, 4000);
        Label1.move(120, 120, 2400, 735);
        Label1.setCaption("Tem certeza que deseja imprimir os dados agora ?");
        Label1.setAlignment(ui::Alignment::Center);
        Label1.setForeColor(ui::colors::Blue);
        Label1.setBackColor(ui::colors::LightYellow);
        Label1.setFont({"Times New Roman", 12, true});
        Picture1.move(120, 1200, 2295, 975);
        Picture1.setPicture("logo1.png");
        SSPanel1.move(120, 2400, 4000, 375);
        SSPanel1.setCaption("Listando...");
    }
    ui::Label Label1{this, "Label1"};
    ui::PictureBox Picture1{this, "Picture1"};
    ui::Panel3D SSPanel1{this, "SSPanel1"};
};

class DesktopAppearanceTest : public DesktopTest {
protected:
    DesktopAppearanceTest() {
        const QString source = QString::fromLocal8Bit(qgetenv("ZELVORA_SOURCE_DIR")) + "/data/logo1.png";
        // The base constructor has already made the test's emptied folder current, so the copy
        // lands there; QFile::copy would refuse to overwrite an existing file.
        QFile::copy(source, "logo1.png");
    }
};

TEST_F(DesktopAppearanceTest, LabelsPicturesAndPanelsShowWhatTheProgramSet) {
    auto& form = ui::app().form<LookForm>();
    showWindow(form);
    auto* label = static_cast<QLabel*>(widget(form.Label1));
    EXPECT_EQ(label->text().toStdString(), "Tem certeza que deseja imprimir os dados agora ?");
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_TRUE(label->autoFillBackground());
    // QFontInfo reports the font actually matched, while label->font() would only repeat the
    // requested family. The family check therefore depends on the fonts installed.
    const QFontInfo font(label->font());
    EXPECT_EQ(font.family().toStdString(), "Liberation Serif");
    EXPECT_TRUE(font.bold());
    EXPECT_NEAR(font.pointSizeF(), 12, 0.5);
    // The long text takes more than one line of the label's width.
    EXPECT_GT(label->heightForWidth(label->width()), QFontMetrics(label->font()).height() * 3 / 2);

    form.Label1.setForeColor(ui::colors::Red);
    // The ampersand marks an access key, so the label's text comes out without it.
    form.Label1.setCaption("&Feito");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label->text().toStdString(), "Feito");

    auto* picture = static_cast<desktop::PictureWidget*>(widget(form.Picture1));
    EXPECT_EQ(picture->pixmap.size(), QSize(153, 65));
    form.Picture1.setPicture("");
    EXPECT_TRUE(picture->pixmap.isNull());

    auto* panel = static_cast<desktop::PanelWidget*>(widget(form.SSPanel1));
    EXPECT_EQ(panel->caption.toStdString(), "Listando...");
    form.SSPanel1.setCaption("Pronto");
    EXPECT_EQ(panel->caption.toStdString(), "Pronto");
}

}  // namespace
