// Every window of the program reads whole: on the shipped data, for each of the four games,
// each choice of a window's option buttons and each series of the predefined filter window, every
// caption of a label, button, check box, option button, frame, panel and drop-down list stands in
// its box in the lines the window was laid out for; every control lies inside its container and the
// window; a list with a line wider than itself scrolls sideways to it, and a drop-down list opens
// at least as wide as its widest line. Run at scale 1 and again at twice the scale.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <cstdio>

#include "DesktopFixture.h"
#include "app/Windows.h"
#include "core/Common.h"
#include "core/FileCheck.h"
#include "desktop/Captions.h"
#include "desktop/ListAdapter.h"
#include "dialogs/Form27.h"
#include "filters/Form35.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

class DesktopWindowFitTest : public DesktopTest {
  protected:
    DesktopWindowFitTest() {
        const QDir data(QString::fromLocal8Bit(qgetenv("ZELVORA_SOURCE_DIR")) + "/data");
        for (const QString& name : data.entryList(QDir::Files)) {
            QFile::remove(name);
            QFile::copy(data.filePath(name), name);
        }
        desktoptest::writeSavedGroup();
        closer.start(20);
        QObject::connect(&closer, &QTimer::timeout, [] {
            for (ui::Form* f : ui::app().loadedForms())
                if (f->isModal()) f->userClose();
        });
    }

    // Checks every control of a shown form.
    void expectWhole(ui::Form& form) {
        for (ui::Control* c : form.controls()) {
            QWidget* w = host->widgetFor(*c);
            if (!w || !w->isVisibleTo(w->window())) continue;
            SCOPED_TRACE(c->displayName());
            const QRect room = w->parentWidget()->rect();
            // Lines reach past their ends by their pen; charts stand wider than their window by
            // design (their pointer zones span their whole width); a control put wholly outside
            // is meant to be out of sight (a hidden list used only to sort).
            const bool placed = c->kind() != ui::ControlKind::Line &&
                                c->kind() != ui::ControlKind::Chart &&
                                room.intersects(w->geometry());
            if (placed) {
                EXPECT_TRUE(room.contains(w->geometry()))
                    << "at " << w->x() << "," << w->y() << " " << w->width() << "x" << w->height()
                    << " in " << room.width() << "x" << room.height();
            }
            // The face of a drop-down list may cut its line, as the window system's does: the
            // open list shows it whole.
            auto* area = dynamic_cast<desktop::CaptionArea*>(w);
            if (area && !qobject_cast<QComboBox*>(w)) expectCaptionWhole(*area);
            if (auto* list = qobject_cast<QListView*>(w)) expectListScrolls(*list);
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                auto* lines = static_cast<desktop::ListAdapter*>(combo->model());
                EXPECT_GE(combo->view()->minimumWidth(), lines->widestLine());
            }
        }
    }

    void expectCaptionWhole(const desktop::CaptionArea& area) {
        const QString text = area.captionText();
        if (text.trimmed().isEmpty()) return;
        const QRect box = area.captionBox();
        const desktop::CaptionLayout layout =
            desktop::layOutCaption(area.captionFont(), text, box, area.captionPlacement());
        const int held = std::max(1, box.height() / area.captionFont().lineHeight());
        EXPECT_TRUE(layout.whole) << text.toStdString() << ": " << layout.lines.size()
                                  << " lines in " << held << ", box " << box.width() << "x"
                                  << box.height();
        EXPECT_LE(static_cast<int>(layout.lines.size()), held) << text.toStdString();
        for (const desktop::CaptionLine& line : layout.lines) {
            EXPECT_LE(line.width * layout.scale, box.width()) << line.text.toStdString();
        }
        narrowest = std::min(narrowest, layout.scale);
        if (layout.scale < 1) ++narrowed;
        ++captions;
    }

    static void expectListScrolls(QListView& view) {
        auto* lines = static_cast<desktop::ListAdapter*>(view.model());
        if (lines->rowCount() == 0) return;
        view.doItemsLayout();
        if (lines->widestLine() > view.viewport()->width()) {
            EXPECT_GE(view.horizontalScrollBar()->maximum(),
                      lines->widestLine() - view.viewport()->width() - 1)
                << "no way to see the end of a line " << lines->widestLine() << " pixels wide";
        }
    }

    QTimer closer;
    double narrowest = 1;
    int narrowed = 0, captions = 0;
};

TEST_F(DesktopWindowFitTest, EveryWindowShowsEveryCaptionWholeForEveryGame) {
    for (int game = 1; game <= 4; ++game) {
        for (const app::WindowEntry& entry : app::windows()) {
            SCOPED_TRACE(entry.name + " game " + std::to_string(game));
            core::common().CurrentGame = game;
            ui::Form& form = entry.load();
            if (!form.isLoaded()) continue;
            host->windowFor(form)->showAsForm(false);
            QApplication::processEvents();
            expectWhole(form);
            // Each choice of the window's own option buttons (the game of a study, a kind of
            // list), as the user makes it.
            std::vector<ui::OptionButton*> options;
            for (ui::Control* c : form.controls())
                if (c->kind() == ui::ControlKind::OptionButton)
                    options.push_back(static_cast<ui::OptionButton*>(c));
            for (ui::OptionButton* option : options) {
                if (!form.isLoaded() || !option->visible() || !option->enabled() || option->value())
                    continue;
                SCOPED_TRACE(option->displayName() + " chosen");
                option->userClick();
                QApplication::processEvents();
                if (form.isLoaded()) expectWhole(form);
            }
            auto* filter = dynamic_cast<filters::Form35*>(&form);
            if (filter && filter->isLoaded()) {
                for (int series = 0; series < filter->Combo1[0].listCount(); ++series) {
                    SCOPED_TRACE("series " + std::to_string(series + 1));
                    filter->Combo1[0].setListIndex(series);
                    QApplication::processEvents();
                    expectWhole(form);
                    // The series' name reads whole on the drop-down's face.
                    expectCaptionWhole(
                        *dynamic_cast<desktop::CaptionArea*>(host->widgetFor(filter->Combo1[0])));
                }
            }
            ui::app().reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    std::printf("%d captions checked, %d narrowed, the narrowest to %.0f%%\n", captions, narrowed,
                narrowest * 100);
}

// The message box grows to hold the longest notices the program gives: a print that found
// several printers and no default one and could not write its file in a data folder deep in
// a home folder, its file written there, and damaged files named with their copies; and a
// question of as many lines. Its text stands whole in its label at its own width, and its
// buttons below it.
TEST_F(DesktopWindowFitTest, TheMessageBoxHoldsTheLongestNoticesWhole) {
    closer.stop();
    using Outcome = desktop::DesktopPrinter::Outcome;
    const std::string file =
        "/home/maria.aparecida.dos.santos.oliveira/.local/share/zelvora/"
        "Zelvora-2027-01-04-153256.pdf";
    std::vector<core::FileDamage> damaged(3);
    const char* names[] = {"msena.dat", "jogos.dat", "estudos.dat"};
    for (int i = 0; i < 3; ++i) {
        damaged[i].name = names[i];
        damaged[i].size = 1234567;
        damaged[i].unusable = 12345;
        damaged[i].firstUnusable = 678;
        damaged[i].tail = 99;
        damaged[i].copy = std::string(names[i]) + ".danificado.2";
    }
    const struct {
        const char* name;
        std::string text;
    } notices[] = {
        {"several printers, file not written",
         desktop::printNotice({Outcome::Kind::FileFailed, file, "", true})},
        {"several printers, file written",
         desktop::printNotice({Outcome::Kind::FileWritten, file, "", true})},
        {"no printer, file not written",
         desktop::printNotice({Outcome::Kind::FileFailed, file, "", false})},
        {"damaged files", core::damageNotice(damaged)},
    };
    for (const auto& notice : notices) {
        for (const bool question : {false, true}) {
            SCOPED_TRACE(std::string(notice.name) + (question ? " as a question" : ""));
            bool seen = false;
            whileModal([&] {
                auto* box = ui::app().loaded<dialogs::Form27>();
                ASSERT_NE(box, nullptr);
                seen = true;
                EXPECT_EQ(box->Label1.caption(), notice.text);
                expectWhole(*box);
                // The box grows instead of narrowing its text.
                auto* area = dynamic_cast<desktop::CaptionArea*>(widget(box->Label1));
                ASSERT_NE(area, nullptr);
                EXPECT_EQ(desktop::layOutCaption(area->captionFont(), area->captionText(),
                                                 area->captionBox(), area->captionPlacement())
                              .scale,
                          1);
                const QRect label = widget(box->Label1)->geometry();
                // The window stands within the screen, its text wrapped wider where it would
                // pass the screen's height.
                const QRect window = host->windowFor(*box)->frameGeometry();
                EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(window))
                    << window.width() << "x" << window.height() << " on a screen of "
                    << QGuiApplication::primaryScreen()->geometry().width() << "x"
                    << QGuiApplication::primaryScreen()->geometry().height();
                for (const ui::CommandButton* button :
                     {&box->Command1, &box->Command2, &box->Command3})
                    if (button->visible()) {
                        EXPECT_GT(widget(*button)->geometry().top(), label.bottom());
                    }
                box->userKeyPress(27);
            });
            if (question)
                dialogs::AskConfirm("Impressão", notice.text);
            else
                dialogs::ShowNotice("Impressão", notice.text);
            EXPECT_TRUE(seen);
        }
    }
}

}  // namespace
