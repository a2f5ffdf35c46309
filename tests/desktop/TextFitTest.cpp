// Windows that show their text whole: the logo at its picture's size, the past-draw study's
// statistics with four-digit counts, and the column study's legend with all ten columns.
#include <QDir>
#include <QFile>
#include <QListView>
#include <QStyle>
#include <string>

#include "DesktopFixture.h"
#include "core/Common.h"
#include "core/Files.h"
#include "core/Records.h"
#include "desktop/Painted.h"
#include "filters/Form35.h"
#include "patterns/Form18.h"
#include "patterns/Form33.h"
#include "patterns/Form38.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

class DesktopTextFitTest : public DesktopTest {
  protected:
    DesktopTextFitTest() {
        const QString data = QString::fromLocal8Bit(qgetenv("ZELVORA_SOURCE_DIR")) + "/data/";
        for (const char* name : {"logo1.png", "logo2.png"}) QFile::copy(data + name, name);
    }
    ~DesktopTextFitTest() override {
        ui::app().reset();
        core::files().closeAll();
    }

    // A Mega Sena history of 1001 draws, 1000 of them the same: the row, column and quadrant
    // studies list counts of four digits beside patterns of six groups, the widest lines the
    // statistics can have ("1000 vezes  ( 99.9% )  -  ( 1 1 1 1 1 1 )").
    static void megaHistory() {
        std::string bytes;
        for (int n = 1; n <= 1001; ++n) {
            core::DrawRecord r;
            r.DrawNumber = static_cast<int16_t>(n);
            const int numbers[6] = {1, 12, 23, 34, 45, 56};
            for (int k = 0; k < 6; ++k)
                r.Numbers[k] = static_cast<uint8_t>(n == 1001 ? k + 1 : numbers[k]);
            for (uint8_t b : r.encode()) bytes.push_back(static_cast<char>(b));
        }
        QFile file("msena.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        core::files().openDataFiles("");
        core::Common& c = core::common();
        c.CurrentGame = 1;
        c.RangeFirstDraw = 1;
        c.RangeLastDraw = 9999;
    }

    // The picture's widget shows its whole image.
    void expectWholeLogo(const ui::PictureBox& picture) {
        auto* w = static_cast<desktop::PictureWidget*>(widget(picture));
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->pixmap.isNull());
        EXPECT_GE(w->height(), w->pixmap.height());
        EXPECT_GE(w->width(), w->pixmap.width());
    }
};

TEST_F(DesktopTextFitTest, ThePastDrawStudyShowsItsLogoAndEveryStatisticLineWhole) {
    megaHistory();
    auto& form = ui::app().form<patterns::Form18>();
    showWindow(form);
    expectWholeLogo(form.Picture1);
    expectWholeLogo(form.Picture2);

    auto* view = qobject_cast<QListView*>(widget(form.List2));
    ASSERT_NE(view, nullptr);
    const QFontMetrics metrics(view->font());
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int room = view->viewport()->width() - 2 * margin;
    // The statistics of every study, each line whole in the list's width.
    bool fourDigits = false;
    for (int i = 0; i < form.List2.listCount(); ++i) {
        const std::string& line = form.List2.list(i);
        if (line.rfind("1000 vezes", 0) == 0) fourDigits = true;
        if (line.find_first_not_of('-') == std::string::npos) continue;  // the rules
        // What shows is the text up to its last character (the blanks after it fill the column).
        const std::string shown = line.substr(0, line.find_last_not_of(' ') + 1);
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(shown)), room) << shown;
    }
    EXPECT_TRUE(fourDigits);
}

TEST_F(DesktopTextFitTest, ThePairStudyShowsItsLogoWhole) {
    core::files().openDataFiles("");
    auto& form = ui::app().form<patterns::Form33>();
    showWindow(form);
    expectWholeLogo(form.Picture1);
    expectWholeLogo(form.Picture2);
}

// The filter window's logo stands whole beside the hint's frame, and the hint shows whole in
// its two lines.
TEST_F(DesktopTextFitTest, TheFilterWindowShowsItsLogoAndItsHintWhole) {
    core::files().openDataFiles("");
    auto& form = ui::app().form<filters::Form35>();
    showWindow(form);
    expectWholeLogo(form.Picture1);
    expectWholeLogo(form.Picture2);
    EXPECT_FALSE(widget(form.Picture1)->geometry().intersects(widget(form.Frame4)->geometry()));
    EXPECT_FALSE(widget(form.Picture1)->geometry().intersects(widget(form.Combo1[0])->geometry()));

    QWidget* hint = widget(form.Label1);
    ASSERT_NE(hint, nullptr);
    const QRect needed = QFontMetrics(hint->font())
                             .boundingRect(QRect(0, 0, hint->width(), 10000), Qt::TextWordWrap,
                                           QString::fromStdString(form.Label1.caption()));
    EXPECT_LE(needed.height(), hint->height());
    EXPECT_TRUE(QRect(QPoint(0, 0), widget(form.Frame4)->size()).contains(hint->geometry()));
}

// Each legend entry of the column study stands whole in its label, inside the panel and clear of
// the texts below the picture, for "Coluna 1" to "Coluna 10".
TEST_F(DesktopTextFitTest, TheColumnStudyShowsAllTenColumnsOfItsLegend) {
    core::files().openDataFiles("");
    core::common().StudyTopic = 2;
    auto& form = ui::app().form<patterns::Form38>();
    showWindow(form);
    const ui::Panel3D& panel = form.SSPanel1[1];
    ASSERT_TRUE(panel.visible());
    for (int i = 0; i < patterns::Form38::LegendEntries; ++i) {
        const ui::Label& text = form.Legend[patterns::Form38::LegendEntries + i];
        const ui::Label& swatch = form.Swatch[patterns::Form38::LegendEntries + i];
        SCOPED_TRACE(text.caption());
        EXPECT_EQ(text.caption(), "Coluna " + std::to_string(i + 1));
        EXPECT_TRUE(text.visible());
        EXPECT_TRUE(swatch.visible());
        auto* label = widget(text);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_LE(
            QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(text.caption())),
            label->width());
        const QRect entry = label->geometry().united(widget(swatch)->geometry());
        EXPECT_TRUE(QRect(QPoint(0, 0), widget(panel)->size()).contains(entry));
        for (int n = 0; n < patterns::Form38::Notes; ++n) {
            const ui::Label& note = form.Note[patterns::Form38::Notes + n];
            if (note.visible()) {
                EXPECT_FALSE(entry.intersects(widget(note)->geometry())) << n;
            }
        }
    }
}

}  // namespace
