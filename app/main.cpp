// The program's entry point: starts the desktop host in the current folder (where the
// data files are) and opens the program's first window. The program ends when its last
// window closes.
//
// --close-after <ms>: closes the first window after that time, as the user's close box
// would (for smoke runs on the offscreen platform).
#include <QApplication>
#include <QTimer>

#include <cstring>
#include <string>

#include "app/Windows.h"
#include "desktop/DesktopHost.h"
#include "ui/App.h"
#include "ui/Form.h"

#if ZELVORA_WITH_DIALOGS
#include "dialogs/Form27.h"
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Zelvora");
    int closeAfter = -1;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--close-after") == 0) closeAfter = std::atoi(argv[i + 1]);

    desktop::DesktopHost host;
#if ZELVORA_WITH_DIALOGS
    // Notices of the host (the file a report was written to) come in the program's own
    // message box.
    host.notice = [](const std::string& title, const std::string& text) { dialogs::ShowNotice(title, text); };
#endif
    ui::Form& first = app::loadFirstWindow();
    if (!first.isLoaded()) return 0;  // its Load closed it: nothing to show
    first.show();
    if (closeAfter >= 0) {
        ui::Form* target = &first;
        QTimer::singleShot(closeAfter, &host, [target] {
            for (ui::Form* f : ui::app().loadedForms())
                if (f == target) target->userClose();
        });
    }
    return host.exec();
}
