// The program's entry point: makes the user's data folder the current folder (preparing it
// from the installed data on first use, see DataFolder.h), starts the desktop host there and
// opens the program's first window. The program ends when its last window closes. Without a
// usable data folder it says why in a notice (and on standard error) and ends with status 1,
// having created nothing.
//
// --close-after <ms>: after that time, and again after each such time, closes the top window
// (a modal one first), as the user's close box would (for smoke runs on the offscreen platform).
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/DataFolder.h"
#include "app/ProgramIcon.h"
#include "app/Windows.h"
#include "desktop/DesktopHost.h"
#include "ui/App.h"
#include "ui/Form.h"

#include "dialogs/Form27.h"

namespace {

// The data folder made the current folder; the problem in the user's words otherwise.
std::string enterDataFolder() {
    const std::string folder = app::dataFolderPath();
    const std::string program = QCoreApplication::applicationDirPath().toStdString();
    const app::DataFolderResult prepared = app::prepareDataFolder(
        folder, app::shippedDataFolder(program, ZELVORA_INSTALLED_DATA, ZELVORA_BUILD_FOLDER, ZELVORA_SOURCE_DATA));
    if (!prepared.usable) return prepared.problem;
    if (!QDir::setCurrent(QString::fromStdString(folder)))
        return "Não foi possível entrar na pasta de dados " + folder + ".";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Zelvora");
    // Every window shows the program's icon; the desktop's menu entry (zelvora.desktop,
    // StartupWMClass=Zelvora) names the program's windows as its own.
    QApplication::setWindowIcon(app::programIcon());
    QGuiApplication::setDesktopFileName("zelvora");
    int closeAfter = -1;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--close-after") == 0) closeAfter = std::atoi(argv[i + 1]);

    desktop::DesktopHost host;
    // Notices of the host (the file a report was written to) come in the program's own
    // message box.
    host.notice = [](const std::string& title, const std::string& text) { dialogs::ShowNotice(title, text); };
    ui::Form* first = nullptr;
    QTimer closer;
    if (closeAfter >= 0) {
        closer.setInterval(closeAfter);
        QObject::connect(&closer, &QTimer::timeout, [&first] {
            ui::Form* top = nullptr;
            for (ui::Form* f : ui::app().loadedForms())
                if (f->isModal() || (f == first && !top)) top = f;
            if (top) top->userClose();
        });
        closer.start();
    }

    if (const std::string problem = enterDataFolder(); !problem.empty()) {
        std::fprintf(stderr, "Zelvora: %s\n", problem.c_str());
        if (host.notice) host.notice("Zelvora", problem);
        return 1;
    }
    first = app::loadFirstWindow();
    if (!first || !first->isLoaded()) return 0;  // its Load closed it: nothing to show
    first->show();
    return host.exec();
}
