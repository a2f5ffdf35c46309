// Draws one window of the program into a PNG file without a display (offscreen
// platform), for reviews and for the documentation:
//   zelvora-snapshot <window> <file.png> [--folder <data folder>] [--with <window>]
//                    [--click <window>.<button>]... [--no-frame]
// The window is loaded as the program loads it (design state, then Load) in the data
// folder (default: the current folder) and drawn with a plain title bar around it.
// --with loads another window first without showing it (the main window, whose listing
// the charts and studies read). --click then clicks a button of a loaded window, as the
// program's own code does (Form1.Command1(2) lists Quina, so the Quina charts have a study).
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/Windows.h"
#include "desktop/Convert.h"
#include "desktop/DesktopHost.h"
#include "desktop/FormWindow.h"
#include "ui/App.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"

namespace {

// The window's picture inside a frame with its caption, as a window manager draws it.
QPixmap framed(const QPixmap& client, const QString& caption, int extraW, int extraH) {
    const int border = extraW / 2;
    const int title = extraH - extraW;
    QPixmap out(client.width() + extraW, client.height() + extraH);
    out.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&out);
    QLinearGradient band(0, 0, out.width(), 0);
    band.setColorAt(0, QColor(0x00, 0x00, 0x80));
    band.setColorAt(1, QColor(0x10, 0x84, 0xD0));
    p.fillRect(QRect(border, border, out.width() - 2 * border, title), band);
    QFont f(desktop::mappedFontFamily("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(10, title - 7));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(border + 6, border, out.width() - 2 * border - 12, title), Qt::AlignVCenter | Qt::AlignLeft,
               caption);
    p.drawPixmap(border, border + title, client);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(out.rect().adjusted(0, 0, -1, -1));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string windowName, output, folder, first;
    std::vector<std::string> clicks;
    bool frame = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc)
            folder = argv[++i];
        else if (std::strcmp(argv[i], "--with") == 0 && i + 1 < argc)
            first = argv[++i];
        else if (std::strcmp(argv[i], "--click") == 0 && i + 1 < argc)
            clicks.push_back(argv[++i]);
        else if (std::strcmp(argv[i], "--no-frame") == 0)
            frame = false;
        else if (windowName.empty())
            windowName = argv[i];
        else
            output = argv[i];
    }
    if (windowName.empty() || output.empty()) {
        std::fprintf(stderr,
                     "usage: zelvora-snapshot <window> <file.png> [--folder <dir>] [--with <window>] "
                     "[--click <window>.<button>]... [--no-frame]\nwindows:");
        for (const auto& e : app::windows()) std::fprintf(stderr, " %s", e.name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::string target = QDir::current().absoluteFilePath(QString::fromStdString(output)).toStdString();
    QApplication application(argc, argv);
    if (!folder.empty() && !QDir::setCurrent(QString::fromStdString(folder))) {
        std::fprintf(stderr, "no folder %s\n", folder.c_str());
        return 2;
    }
    const app::WindowEntry* entry = app::findWindow(windowName);
    if (!entry) {
        std::fprintf(stderr, "no window named %s\n", windowName.c_str());
        return 2;
    }
    desktop::DesktopHost host(desktop::DesktopPrinter::Target::PdfFile);
    // A window that asks something while loading is answered with its close box.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        for (ui::Form* f : ui::app().loadedForms())
            if (f->isModal()) f->userClose();
    });
    closer.start(500);
    if (!first.empty()) {
        const app::WindowEntry* before = app::findWindow(first);
        if (!before) {
            std::fprintf(stderr, "no window named %s\n", first.c_str());
            return 2;
        }
        before->load();
    }
    for (const std::string& click : clicks) {
        const size_t dot = click.find('.');
        const app::WindowEntry* owner = app::findWindow(click.substr(0, dot));
        ui::CommandButton* button =
            owner && dot != std::string::npos
                ? dynamic_cast<ui::CommandButton*>(owner->load().findControl(click.substr(dot + 1)))
                : nullptr;
        if (!button) {
            std::fprintf(stderr, "no button %s\n", click.c_str());
            return 2;
        }
        button->click();
    }
    ui::Form& form = entry->load();
    if (!form.isLoaded()) {
        std::fprintf(stderr, "%s closed itself while loading\n", windowName.c_str());
        return 1;
    }
    desktop::FormWindow* window = host.windowFor(form);
    window->showAsForm(false);
    QApplication::processEvents();
    QApplication::processEvents();
    QPixmap picture = window->grab();
    if (frame) {
        const QSize extra = window->frameExtra();
        picture = framed(picture, window->windowTitle(), extra.width(), extra.height());
    }
    if (!picture.save(QString::fromStdString(target), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", target.c_str());
        return 1;
    }
    std::printf("%s: %dx%d pixels -> %s\n", windowName.c_str(), picture.width(), picture.height(), target.c_str());
    return 0;
}
