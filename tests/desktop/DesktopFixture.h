// What the desktop tests share: one QApplication on the offscreen platform, a desktop host
// per test that writes print jobs as PDF files into the test's folder, and helpers to
// reach a control's widget and to act while a modal window runs its loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/Windows.h"
#include "core/Records.h"
#include "desktop/DesktopHost.h"
#include "desktop/FormWindow.h"
#include "ui/App.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace desktoptest {

inline QApplication& application() {
    static int argc = 1;
    static char name[] = "desktop_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Writes "jogos.dat" with one group of saved games (a Mega Sena and a Quina bet), so the
// windows over saved games have a group to show.
inline void writeSavedGroup() {
    QFile file("jogos.dat");
    if (!file.open(QIODevice::WriteOnly)) return;
    for (const core::SavedGameRecord& r :
         {core::SavedGameRecord{"Meus jogos", "", 0},
          core::SavedGameRecord{"Meus jogos", "01 12 23 34 45 56", 1},
          core::SavedGameRecord{"Meus jogos", "05 15 25 35 45", 3}}) {
        const auto bytes = r.encode();
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
}

class DesktopTest : public ::testing::Test {
  protected:
    DesktopTest() {
        application();
        // Each test works in a fresh folder of its own (its data files, its print jobs):
        // tests may run side by side.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString folder =
            QStringLiteral("run-%1-%2").arg(info->test_suite_name(), info->name());
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder);
        host = std::make_unique<desktop::DesktopHost>(desktop::DesktopPrinter::Target::PdfFile);
        // A modal window that nothing closes would hang the test: it fails and is closed.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a modal window was still open after 30 seconds";
            for (ui::Form* f : ui::app().loadedForms())
                if (f->isModal()) f->unload();
        });
        watchdog.start(30000);
        host->notice = [this](const std::string& title, const std::string& text) {
            notices.push_back(title + ": " + text);
        };
    }
    ~DesktopTest() override {
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        QDir::setCurrent(previousFolder);
    }

    // The widget of a control; fails the test when it has none.
    QWidget* widget(const ui::Control& control) {
        QWidget* w = host->widgetFor(control);
        EXPECT_NE(w, nullptr) << control.displayName() << " has no widget";
        return w;
    }
    // Shows a form as the program's first window and lets it draw.
    void showWindow(ui::Form& form) {
        form.show();
        QApplication::processEvents();
    }
    // Runs action once the next modal loop is running (the window it shows is up).
    void whileModal(std::function<void()> action) {
        QTimer::singleShot(0, [action = std::move(action)] { action(); });
    }
    void click(const ui::Control& control) {
        QWidget* w = widget(control);
        if (w) QTest::mouseClick(w, Qt::LeftButton);
    }

    // Loads every window of the program's registry in turn and shows it as the program's first
    // window, a window whose Load asks something modally answered with its close box; `look` runs
    // on each that stays loaded, and the window is unloaded after it.
    void forEveryWindow(const std::function<void(ui::Form&, desktop::FormWindow&)>& look) {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            for (ui::Form* f : ui::app().loadedForms())
                if (f->isModal()) f->userClose();
        });
        closer.start(20);
        for (const app::WindowEntry& entry : app::windows()) {
            SCOPED_TRACE(entry.name);
            ui::Form& form = entry.load();
            if (!form.isLoaded()) continue;
            desktop::FormWindow* window = host->windowFor(form);
            window->showAsForm(false);
            QApplication::processEvents();
            look(form, *window);
            ui::app().reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::unique_ptr<desktop::DesktopHost> host;
    std::vector<std::string> notices;
    QString previousFolder;
    QTimer watchdog;
};

}  // namespace desktoptest
