// The program's icon on its windows: set once for the program, as its start does, every window
// of the program shows it, and at each size it is drawn at the picture is the one drawn for that
// size (app/icons), not another size scaled.
#include <QDir>
#include <QFile>
#include <QImage>

#include "DesktopFixture.h"
#include "app/ProgramIcon.h"
#include "app/Windows.h"

namespace {

using desktoptest::DesktopTest;

// Pictures compared as a window draws them (premultiplied alpha).
QImage drawn(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage drawnIcon(int size) {
    return drawn(QImage(QStringLiteral("%1/app/icons/zelvora-%2.png")
                            .arg(qgetenv("ZELVORA_SOURCE_DIR"))
                            .arg(size)));
}

// Where two pictures differ first ("" where they are the same).
std::string difference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size())
        return QStringLiteral("%1x%2 instead of %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height())
            .toStdString();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16)
                    .toStdString();
    return "";
}

class DesktopProgramIconTest : public DesktopTest {
  protected:
    DesktopProgramIconTest() {
        const QDir data(QString::fromLocal8Bit(qgetenv("ZELVORA_SOURCE_DIR")) + "/data");
        for (const QString& name : data.entryList(QDir::Files))
            QFile::copy(data.filePath(name), name);
        QApplication::setWindowIcon(app::programIcon());
    }
    ~DesktopProgramIconTest() override { QApplication::setWindowIcon(QIcon()); }
};

TEST_F(DesktopProgramIconTest, EveryWindowShowsTheProgramsIconAtEachSizeItIsDrawnAt) {
    for (int size : app::ProgramIconSizes)
        ASSERT_EQ(drawnIcon(size).size(), QSize(size, size)) << size;
    forEveryWindow([&](ui::Form&, desktop::FormWindow& window) {
        const QIcon icon = window.windowIcon();
        ASSERT_FALSE(icon.isNull());
        for (int size : app::ProgramIconSizes) {
            SCOPED_TRACE(size);
            EXPECT_EQ(
                difference(drawn(icon.pixmap(QSize(size, size), 1.0).toImage()), drawnIcon(size)),
                "");
        }
    });
}

}  // namespace
