// Captions broken into lines as the windows were laid out: the widths are those of the
// original font, the blank runs the texts use to push a word onto the next line push it
// again, the filter window's titles end in the name of what each list filters, and two-line
// check boxes wrap their captions.
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringDecoder>

#include "DesktopFixture.h"
#include "checking/Form29.h"
#include "core/Files.h"
#include "desktop/CaptionWidgets.h"
#include "desktop/Captions.h"
#include "filters/Form35.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

class DesktopCaptionsTest : public DesktopTest {
  protected:
    ~DesktopCaptionsTest() override { ui::app().reset(); }

    // The caption of a control as its widget lays it out.
    std::vector<QString> shownLines(const ui::Control& control) {
        auto* area = dynamic_cast<desktop::CaptionArea*>(widget(control));
        EXPECT_NE(area, nullptr);
        if (!area) return {};
        const desktop::CaptionLayout layout = desktop::layOutCaption(
            area->captionFont(), area->captionText(), area->captionBox(), area->captionPlacement());
        EXPECT_TRUE(layout.whole);
        std::vector<QString> out;
        for (const auto& line : layout.lines) out.push_back(line.text);
        return out;
    }
};

// The table of widths is the original font's, character by character (code page 1252).
TEST_F(DesktopCaptionsTest, TheWidthsAreThoseOfTheOriginalFont) {
    const QString file = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    if (!QFile::exists(file))
        GTEST_SKIP() << "fonts-wine is not installed (scripts/deps.sh --tests installs it)";
    const int id = QFontDatabase::addApplicationFont(file);
    ASSERT_GE(id, 0);
    QFont original(QFontDatabase::applicationFontFamilies(id).value(0));
    original.setPixelSize(13);
    const QFontMetrics metrics(original);
    EXPECT_EQ(metrics.height(), 13);
    const desktop::CaptionFont table;
    ASSERT_TRUE(table.original());
    EXPECT_EQ(table.lineHeight(), 13);
    QStringDecoder cp1252("windows-1252");
    for (int code = 0x20; code <= 0xFF; ++code) {
        const char byte = static_cast<char>(code);
        const QString c = cp1252.decode(QByteArray(&byte, 1));
        EXPECT_EQ(table.width(c), metrics.horizontalAdvance(c)) << "character " << code;
    }
    // A bold caption is a pixel wider a character, as the window system's bold.
    ui::Font bold;
    bold.bold = true;
    EXPECT_EQ(desktop::CaptionFont(bold).width("Ok"), table.width("Ok") + 2);
    QFontDatabase::removeApplicationFont(id);
}

TEST_F(DesktopCaptionsTest, LinesBreakAtBlanksAndBlankRunsPushTheNextWordOn) {
    const desktop::CaptionFont font;
    struct Case {
        const char* text;
        double room;
        std::vector<const char*> lines;
    } cases[] = {
        {"um dois tres", 1000, {"um dois tres"}},
        // "um dois" is 42 pixels wide: "tres" goes on.
        {"um dois tres", 45, {"um dois", "tres"}},
        // A run of blanks past the end of a line ends it; the next line starts at the word.
        {"um          dois", 45, {"um", "dois"}},
        // Four blanks or more push the next word on in a caption that wraps.
        {"um dois    tres quatro", 80, {"um dois", "tres quatro"}},
        {"um    dois", 1000, {"um    dois"}},
        {"a\r\nb", 100, {"a", "b"}},
        // A word wider than the line breaks between its characters.
        {"WWWWWW", 30, {"WW", "WW", "WW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto lines = font.lines(QString::fromUtf8(c.text), c.room, true);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].text.toStdString(), c.lines[i]);
    }
}

TEST_F(DesktopCaptionsTest, TheFilterWindowsTitlesEndInWhatTheirListsFilter) {
    core::files().openDataFiles("");
    auto& form = ui::app().form<filters::Form35>();
    showWindow(form);
    for (int series = 0; series < 3; ++series) {
        form.Combo1[0].setListIndex(series);
        QApplication::processEvents();
        for (int k = 0; k < 18; ++k) {
            const ui::Label& title = form.Label3[k];
            if (!widget(title)->isVisibleTo(host->windowFor(form))) continue;
            SCOPED_TRACE(title.caption());
            const auto lines = shownLines(title);
            ASSERT_FALSE(lines.empty());
            EXPECT_LE(lines.size(), 3u);
            // Nothing lost: the lines are the caption, broken at its blanks.
            QStringList joined;
            for (const QString& line : lines) joined << line;
            EXPECT_EQ(joined.join(' ').toStdString(), title.caption());
        }
    }
    // Series 2's check boxes are two lines tall and wrap their captions.
    form.Combo1[0].setListIndex(1);
    QApplication::processEvents();
    for (const ui::CheckBox* box : {&form.Check4, &form.Check5}) {
        SCOPED_TRACE(box->caption());
        EXPECT_EQ(shownLines(*box).size(), 2u);
    }
}

TEST_F(DesktopCaptionsTest, TheSaveDialogsNotesPushTheirWordsToTheNextLine) {
    desktoptest::writeSavedGroup();
    core::files().openDataFiles("");
    auto& form = ui::app().form<checking::Form29>();
    showWindow(form);
    ASSERT_TRUE(form.isLoaded());
    const auto starts = [&](const ui::Label& label) {
        std::vector<std::string> out;
        for (const QString& line : shownLines(label)) {
            EXPECT_FALSE(line.startsWith(' ')) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("   ")))
                << "a gap inside " << line.toStdString();
            out.push_back(line.section(' ', 0, 0).toStdString());
        }
        return out;
    };
    const auto notes = starts(form.Label2);
    for (const char* word : {"ANTERIOR,", "(selecionados).", "Para", "janela"})
        EXPECT_NE(std::find(notes.begin(), notes.end(), word), notes.end()) << word;
    const auto more = starts(form.Label3);
    for (const char* word : {"(rápida", "por", "mouse."})
        EXPECT_NE(std::find(more.begin(), more.end(), word), more.end()) << word;
}

}  // namespace
