// The program's entry point: makes the user's data folder the current folder (preparing it
// from the installed data on first use, see DataFolder.h), starts the desktop host there and
// opens the program's first window. The program ends when its last window closes. Without a
// usable data folder it says why in a notice (and on standard error) and ends with status 1,
// having created nothing.
//
// One copy works on a data folder at a time. A second start on a folder that a running copy
// holds (see DataFolder.h) opens none of its data files: it asks the running copy, through a
// local socket named after the folder, to bring its top window to the front, and ends with
// status 0; when the running copy cannot be reached it says in a notice that the program is
// already open on that folder, and ends with status 1.
//
// --close-after <ms>: after that time, and again after each such time, closes the top window
// (a modal one first), as the user's close box would (for smoke runs on the offscreen platform).
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/DataFolder.h"
#include "app/ProgramIcon.h"
#include "app/Windows.h"
#include "desktop/DesktopHost.h"
#include "desktop/FormWindow.h"
#include "ui/App.h"
#include "ui/Form.h"

#include "dialogs/Form27.h"

namespace {

// What a later copy sends the running one, and the running one's answer once its window is in
// front.
constexpr char ShowRequest[] = "show\n";
constexpr char ShownAnswer[] = "shown\n";

// The local socket of the copy running on `folder`: one name for every spelling of the folder,
// in the abstract namespace, so that nothing is left behind on disk when the copy dies.
QString socketName(const std::string& folder) {
    const QString canonical = QFileInfo(QString::fromStdString(folder)).canonicalFilePath();
    return "zelvora-" +
           QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
}

// Asks the copy running on `folder` to bring its window to the front; true once it says so.
bool showRunningCopy(const std::string& folder) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    // The running copy may still be starting: it listens once its data folder is claimed.
    for (int attempt = 0; attempt < 10; ++attempt) {
        socket.connectToServer(socketName(folder));
        if (socket.waitForConnected(1000)) break;
        socket.abort();
        QThread::msleep(200);
    }
    if (socket.state() != QLocalSocket::ConnectedState) return false;
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(2000)) return false;
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(3000)) answer += socket.readAll();
    return answer == ShownAnswer;
}

// Brings the top window (a modal one first) to the front, as far as the window system lets a
// program do so.
void bringToFront(desktop::DesktopHost& host, ui::Form* first) {
    ui::Form* top = nullptr;
    for (ui::Form* f : ui::app().loadedForms())
        if (f->isModal() || (f == first && !top)) top = f;
    QWidget* window = top ? host.windowFor(*top, false) : nullptr;
    if (!window) return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

// Answers the later copies started on the same folder.
void listenForLaterCopies(QLocalServer& server, const std::string& folder,
                          desktop::DesktopHost& host, ui::Form*& first) {
    server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server.listen(socketName(folder))) return;  // later copies then say so in a notice
    QObject::connect(&server, &QLocalServer::newConnection, [&server, &host, &first] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, &host, &first] {
                if (!socket->readAll().contains('\n')) return;
                bringToFront(host, first);
                socket->write(ShownAnswer);
                socket->disconnectFromServer();
            });
        }
    });
}

struct Entered {
    std::string problem;  // in the user's words; "" when the folder is the current folder
    bool inUse = false;   // another copy holds it
};

// The data folder, claimed by `lock`, made the current folder.
Entered enterDataFolder(const std::string& folder, app::DataFolderLock& lock) {
    const std::string program = QCoreApplication::applicationDirPath().toStdString();
    const app::DataFolderResult prepared = app::prepareDataFolder(
        folder,
        app::shippedDataFolder(program, ZELVORA_INSTALLED_DATA, ZELVORA_BUILD_FOLDER,
                               ZELVORA_SOURCE_DATA),
        &lock);
    if (!prepared.usable) return {prepared.problem, prepared.inUse};
    if (!QDir::setCurrent(QString::fromStdString(folder)))
        return {"Não foi possível entrar na pasta de dados " + folder + "."};
    app::removeLeftScratchFiles(folder);
    return {};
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

    const std::string folder = app::dataFolderPath();
    app::DataFolderLock lock;
    const Entered entered = enterDataFolder(folder, lock);
    if (entered.inUse && showRunningCopy(folder)) return 0;
    if (!entered.problem.empty()) {
        std::fprintf(stderr, "Zelvora: %s\n", entered.problem.c_str());
        if (host.notice) host.notice("Zelvora", entered.problem);
        return 1;
    }
    QLocalServer server;
    // Named after the folder as later copies name it: the current folder now, for a folder
    // given by a path relative to the folder the program was started in no longer reaches it.
    // Listening before the first window loads, a later copy is answered also while a notice of
    // that Load (a damaged file) waits for the user: the notice comes to the front.
    listenForLaterCopies(server, QDir::currentPath().toStdString(), host, first);
    first = app::loadFirstWindow();
    if (!first || !first->isLoaded()) return 0;  // its Load closed it: nothing to show
    first->show();
    return host.exec();
}
