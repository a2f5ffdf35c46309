#include "desktop/DesktopHost.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

#include "core/Text.h"
#include "desktop/Captions.h"
#include "desktop/ControlView.h"
#include "desktop/Convert.h"
#include "desktop/FormWindow.h"
#include "ui/App.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace desktop {
namespace {

// Climbs from the object to the nearest ancestor marked by ControlView::setWidget, because an
// event may arrive at an inner part of a compound widget. The window itself is still tested before
// the climb stops there.
ControlView* viewOf(QObject* object) {
    for (QObject* o = object; o; o = o->parent()) {
        const QVariant v = o->property("zelvoraView");
        if (v.isValid()) return reinterpret_cast<ControlView*>(v.value<quintptr>());
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) break;
    }
    return nullptr;
}

FormWindow* formWindowOf(QObject* object) {
    // Qt hands input to the QWindow before the widget. That object is not a QWidget, so the filter
    // lets this first delivery pass and acts on the second.
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    // Null for windows that are not forms, such as message boxes, whose events the filter
    // therefore leaves alone.
    return dynamic_cast<FormWindow*>(w->window());
}

}  // namespace

// What the user is told at the end of a document: nothing when the printer took it; the
// file's name and its folder in full when it became a PDF, and why (no printer, or none chosen
// as the default among several, and where that is chosen); that it failed otherwise.
std::string printNotice(const DesktopPrinter::Outcome& outcome) {
    using Kind = DesktopPrinter::Outcome::Kind;
    const QFileInfo file(QString::fromStdString(outcome.file));
    const std::string name = toStdString(file.fileName());
    const std::string folder = toStdString(QDir::toNativeSeparators(file.absolutePath()));
    const std::string why = outcome.noDefaultPrinter
                                ? "Nenhuma impressora foi escolhida como padrão nas configurações "
                                  "de impressão do sistema"
                                : "Não há impressora instalada";
    switch (outcome.kind) {
        case Kind::Printed: return {};
        // The print that stopped it says so itself.
        case Kind::Aborted: return {};
        case Kind::FileWritten:
            return why + ": o relatório foi gravado no arquivo " + name + " na pasta " + folder +
                   ".";
        case Kind::FileFailed:
            return why + " e o relatório não pôde ser gravado: o arquivo " + name +
                   " não pôde ser criado na pasta " + folder + ".";
        case Kind::PrintFailed:
            return "O relatório não pôde ser impresso na impressora " + outcome.printer + ".";
    }
    return {};
}

DesktopHost::DesktopHost(DesktopPrinter::Target printTarget) : printer_(printTarget, ".") {
    // Read before setHost replaces it, so that the destructor can put it back.
    previous_ = &ui::app().host();
    ui::app().setHost(this);
    qApp->installEventFilter(this);
    notice = [](const std::string& title, const std::string& text) {
        QMessageBox box(QMessageBox::Information, toQString(title), toQString(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    };
    printer_.onDocumentEnded = [this](const DesktopPrinter::Outcome& outcome) {
        // notice is looked up when a document ends, so one assigned after construction is used; an
        // empty one silences the message.
        if (notice) {
            const std::string text = printNotice(outcome);
            if (!text.empty()) notice("Impressão", text);
        }
    };
}

DesktopHost::~DesktopHost() {
    // The filter goes first, so events caused by the teardown no longer reach this object. The
    // reset then runs while the host is still installed and its maps are intact, for any host
    // calls made during it.
    qApp->removeEventFilter(this);
    ui::app().reset();
    for (auto& [form, window] : windows_) delete window.data();
    windows_.clear();
    for (auto& [timer, qtimer] : timers_) delete qtimer;
    timers_.clear();
    ui::app().setHost(previous_ == this ? nullptr : previous_);
}

int DesktopHost::exec() {
    running_ = true;
    // Queued before the loop starts, so a program that has no visible form left by now ends
    // instead of waiting forever. running_ must already be true or the request is ignored.
    scheduleQuitCheck();
    const int rc = QApplication::exec();
    running_ = false;
    return rc;
}

FormWindow* DesktopHost::windowFor(ui::Form& form, bool create) {
    auto it = windows_.find(&form);
    // An entry is reused only while its window is alive and still bound to this form. Otherwise a
    // new window replaces it in the map.
    if (it != windows_.end() && it->second && it->second->form() == &form) return it->second;
    if (!create) return nullptr;
    auto* window = new FormWindow(*this, form);
    windows_[&form] = window;
    return window;
}

QWidget* DesktopHost::widgetFor(const ui::Control& control) {
    FormWindow* window = windowFor(control.form());
    return window ? window->widgetFor(control) : nullptr;
}

void DesktopHost::showModal(ui::Form& form) {
    if (!form.isLoaded() || !form.isVisible()) return;
    FormWindow* window = windowFor(form);
    showOverOpener(window);
    updatePointer();
    if (form.isLoaded() && form.isVisible()) window->runModal();
    updatePointer();
    scheduleQuitCheck();
}

void DesktopHost::showOverOpener(FormWindow* window) {
    // The modal window stands over its opener, without a task-bar entry: the window that
    // was active or, where the window system has none active (the program's windows are
    // minimized, or another program is in front), the modal window below this one, else
    // the last window shown.
    QWidget* opener = QApplication::activeWindow();
    if (!opener || opener == window) opener = QApplication::activeModalWidget();
    if (!opener || opener == window) {
        opener = nullptr;
        for (ui::Form* f : ui::app().loadedForms())
            if (FormWindow* w = windowFor(*f, false); w && w != window && w->isVisible()) opener = w;
    }
    if (opener) {
        window->winId();
        if (window->windowHandle() && opener->windowHandle())
            window->windowHandle()->setTransientParent(opener->windowHandle());
    }
    window->showAsForm(true);
}

void DesktopHost::showWhileWorking(ui::Form& form) {
    working_ = &form;
    form.show();
    working_ = nullptr;
}

void DesktopHost::formShown(ui::Form& form) {
    if (form.isModal()) return;  // showModal shows it
    // A window shown while the program works blocks the others as a modal one does, with no
    // loop of its own: the work lets events happen.
    if (&form == working_) {
        showOverOpener(windowFor(form));
        updatePointer();
        return;
    }
    windowFor(form)->showAsForm(false);
}

void DesktopHost::formHidden(ui::Form& form) {
    if (FormWindow* w = windowFor(form, false)) {
        w->hide();
        w->endModal();
    }
    updatePointer();
    scheduleQuitCheck();
}

void DesktopHost::formLoaded(ui::Form& form) {
    for (ui::Timer* t : form.timers()) timerChanged(*t);
}

void DesktopHost::formUnloaded(ui::Form& form) {
    // Asks each timer for its state again, as formLoaded does; timerChanged stops those that no
    // longer run.
    for (ui::Timer* t : form.timers()) timerChanged(*t);
    dropWindow(form);
    updatePointer();
    scheduleQuitCheck();
}

void DesktopHost::formDestroying(ui::Form& form) { dropWindow(form); }

// Detaches a window from its form and forgets it. A second call for the same form, such as
// formDestroying after formUnloaded, finds no entry and does nothing.
void DesktopHost::dropWindow(ui::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    if (FormWindow* w = it->second) {
        w->hide();
        w->endModal();
        w->formDestroying(form);
        // Deletion waits for the event loop because this may be running inside one of the window's
        // own event handlers.
        w->deleteLater();
    }
    windows_.erase(it);
}

ui::Screen DesktopHost::screen() const {
    ui::Screen s;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return s;
    const double dpi = screen->logicalDotsPerInchX();
    // An inch has 1440 twips: 96 dpi gives 15 twips per pixel, 120 gives 12 and 144 gives 10. The
    // result is a whole number of at least 1, since toPixels divides by it.
    const int tpp = dpi > 0 ? std::max(1, static_cast<int>(std::lround(1440.0 / dpi))) : 15;
    s.twipsPerPixelX = s.twipsPerPixelY = tpp;
    s.width = screen->geometry().width() * tpp;
    s.height = screen->geometry().height() * tpp;
    return s;
}

int DesktopHost::wrappedCaptionHeight(const std::string& caption, const ui::Font& font, int width) const {
    const int tpp = screen().twipsPerPixelY;
    const CaptionFont captionFont(font);
    const QString shown = shownCaption(toQString(caption), true).text;
    const auto lines = captionFont.lines(shown, toPixels(width, tpp), true);
    return static_cast<int>(lines.size()) * captionFont.lineHeight() * tpp;
}

void DesktopHost::beep() { QApplication::beep(); }

void DesktopHost::timerChanged(ui::Timer& timer) {
    // A reference into the map: an unknown timer gets a null entry here, which the assignment
    // below fills.
    QTimer*& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer(this);
        // The lambda keeps a bare pointer, so timerDestroyed must be called before the timer's
        // memory goes.
        ui::Timer* t = &timer;
        QObject::connect(qtimer, &QTimer::timeout, this, [t] { t->tick(); });
    }
    if (timer.isRunning()) {
        // Starting an active QTimer begins its period anew, so a repeated notification with the
        // same interval must not restart it, or the tick would be put off each time.
        if (!qtimer->isActive() || qtimer->interval() != timer.interval()) qtimer->start(timer.interval());
    } else {
        qtimer->stop();
    }
}

void DesktopHost::timerDestroyed(ui::Timer& timer) {
    auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    it->second->stop();
    // The timer may be destroyed from within its own tick, while the QTimer is still emitting;
    // stop() prevents further ticks until the deletion happens.
    it->second->deleteLater();
    timers_.erase(it);
}

ui::DateTime DesktopHost::now() const {
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
            t.time().second()};
}

void DesktopHost::showTextDocument(const std::string& path) {
    QFile file(QDir(QString::fromStdString(filesFolder())).filePath(QString::fromStdString(path)));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    // A text that is missing or cannot be read (a folder under its name, a file the user may
    // not read) is named instead of showing an empty window.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (notice)
            notice("Erro", "Não foi possível ler o arquivo " +
                               QFileInfo(QString::fromStdString(path)).fileName().toStdString() + ".");
        return;
    }
    const std::string text =
        core::fromCp1252(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QFileInfo(QString::fromStdString(path)).fileName());
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QPlainTextEdit(&dialog);
    view->setReadOnly(true);
    view->setPlainText(toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    view->setFont(toQFont(ui::Font{"Courier New", 10}));
    layout->addWidget(view);
    dialog.resize(640, 480);
    dialog.exec();
}

void DesktopHost::doEvents() { QCoreApplication::processEvents(); }

std::string DesktopHost::resolvePicture(const std::string& path) const {
    const QString p = QString::fromStdString(path);
    const QDir folder(QString::fromStdString(filesFolder()));
    // Tries the path as named, then the bare file name: "img/logo.bmp" is sought as ./img/logo.bmp
    // and then ./logo.bmp. The first that exists wins, and if none does the path comes back
    // unchanged.
    QStringList candidates{folder.filePath(p), folder.filePath(QFileInfo(p).fileName())};
    const QByteArray source = qgetenv("ZELVORA_SOURCE_DIR");
    if (!source.isEmpty()) {
        const QDir data(QString::fromLocal8Bit(source) + "/data");
        candidates << data.filePath(p) << data.filePath(QFileInfo(p).fileName());
    }
    for (const QString& c : candidates)
        if (QFileInfo::exists(c)) return toStdString(c);
    return path;
}

void DesktopHost::updatePointer() {
    // No events are processed here: the program sets the hourglass inside its handlers,
    // which must not be re-entered.
    for (auto& [form, window] : windows_)
        if (window && window->form()) window->applyPointer();
}

void DesktopHost::bringBackModalAbove(QWidget& window) {
    QWidget* modal = QApplication::activeModalWidget();
    // Nothing to do when the activated window is itself the modal one, or when the modal one is
    // not minimized.
    if (!modal || modal == &window || !modal->isMinimized()) return;
    modal->showNormal();
    modal->raise();
    modal->activateWindow();
}

// The check runs from the event loop, after the current handler has returned. A form can thus hide
// itself and show another without the program ending in between, and several requests in one
// handler become one check.
void DesktopHost::scheduleQuitCheck() {
    if (!running_ || quitCheckPending_) return;
    quitCheckPending_ = true;
    QTimer::singleShot(0, this, [this] { quitWhenIdle(); });
}

void DesktopHost::quitWhenIdle() {
    // Cleared before the forms are examined, so that a later change can queue a new check.
    quitCheckPending_ = false;
    for (ui::Form* f : ui::app().loadedForms())
        if (f->isVisible()) return;
    QApplication::quit();
}

// Sees the events of all objects in the application. Returning true swallows the event; false lets
// it go on to the watched object.
bool DesktopHost::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            FormWindow* window = formWindowOf(watched);
            if (!window || !window->form()) return false;
            return window->keyEvent(*static_cast<QKeyEvent*>(event));
        }
        // Releases are swallowed in form windows and pass through elsewhere.
        case QEvent::KeyRelease: return formWindowOf(watched) != nullptr;
        case QEvent::InputMethod: {
            FormWindow* window = formWindowOf(watched);
            if (!window || !window->form()) return false;
            return window->inputMethodEvent(*static_cast<QInputMethodEvent*>(event));
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            if (!formWindowOf(watched)) return false;
            ControlView* view = viewOf(watched);
            if (!view || !view->widget() || !view->control()) return false;
            auto* me = static_cast<QMouseEvent*>(event);
            // Moves the position from the inner part to the view's widget: (10, 5) in a part
            // placed at (2, 3) becomes (12, 8). mapTo needs that widget to be the part itself or
            // an ancestor, which viewOf's climb through the parents provides.
            const QPoint pos = static_cast<QWidget*>(watched)->mapTo(view->widget(), me->position().toPoint());
            return view->mouseEvent(*me, pos, static_cast<QWidget*>(watched));
        }
        case QEvent::Wheel: {
            // A turn of the wheel over a combo would change its line behind the program's back.
            if (!formWindowOf(watched)) return false;
            ControlView* view = viewOf(watched);
            return view && view->control() && view->control()->kind() == ui::ControlKind::ComboBox;
        }
        case QEvent::FocusIn: {
            // The focus frame shows however the focus came (the window system clears the
            // window's mark of keyboard navigation when it hides the window).
            FormWindow* window = formWindowOf(watched);
            if (window) window->setAttribute(Qt::WA_KeyboardFocusChange);
            // Only a click gives the focus behind the form's back; the focus the window
            // system puts back on activation is the form's own already.
            if (!window || static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
                return false;
            // Focus that lands on an inner part is not reported, just focus on the view's own
            // widget.
            if (ControlView* view = viewOf(watched); view && view->widget() == watched) view->focusedByQt();
            return false;
        }
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange: {
            // A window activated or restored while a minimized modal window blocks it: the
            // modal window comes back, or the program would look dead.
            auto* w = dynamic_cast<FormWindow*>(watched);
            // A state change also arrives when the window is being minimized, and that must not
            // bring the modal window back.
            if (w && !w->isMinimized()) bringBackModalAbove(*w);
            return false;
        }
        case QEvent::Show:
        case QEvent::Hide: {
            // A modal window of the window system (a notice) blocks the program's windows
            // too. A window counts as modal once shown, after its Show event.
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || !w->isWindow() || w->windowModality() == Qt::NonModal) return false;
            if (event->type() == QEvent::Hide)
                updatePointer();
            else
                QTimer::singleShot(0, this, [this] { updatePointer(); });
            return false;
        }
        default: return false;
    }
}

}  // namespace desktop
