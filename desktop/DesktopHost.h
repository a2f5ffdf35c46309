// The host of the program on a desktop: each form becomes a real window drawn from its
// controls, the user's keys and mouse go back into the forms, modal displays are nested
// event loops, timers run on Qt's clock, and print jobs go to the system's printer.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "desktop/DesktopPrinter.h"
#include "ui/Host.h"

class QTimer;

namespace ui {
class Control;
class Form;
class Timer;
}  // namespace ui

namespace desktop {

class FormWindow;

// What the user is told at the end of a document ("" when nothing): the file's name and its
// folder in full when it became a PDF, and why; that it failed otherwise.
std::string printNotice(const DesktopPrinter::Outcome& outcome);

// Needs a QApplication. Constructing one installs it as ui::app()'s host; destroying it
// closes every window and puts back the previous host.
class DesktopHost : public QObject, public ui::Host {
public:
    explicit DesktopHost(DesktopPrinter::Target printTarget = DesktopPrinter::Target::DefaultPrinter);
    ~DesktopHost() override;

    // Runs the event loop until no form is shown any more (the program's end).
    int exec();

    // The window of a form, built on first use (nullptr when create is false and none).
    FormWindow* windowFor(ui::Form& form, bool create = true);
    // The widget of a control (built with its window), or nullptr.
    QWidget* widgetFor(const ui::Control& control);
    DesktopPrinter& desktopPrinter() { return printer_; }

    // Shows a notice to the user (title, text); by default a message box of the window
    // system. The program may route it to its own message window.
    std::function<void(const std::string& title, const std::string& text)> notice;

    // ui::Host
    void showModal(ui::Form& form) override;
    void formShown(ui::Form& form) override;
    void formHidden(ui::Form& form) override;
    void formLoaded(ui::Form& form) override;
    void formUnloaded(ui::Form& form) override;
    void formDestroying(ui::Form& form) override;
    ui::Screen screen() const override;
    void beep() override;
    void timerChanged(ui::Timer& timer) override;
    void timerDestroyed(ui::Timer& timer) override;
    ui::DateTime now() const override;
    ui::Printer& printer() override { return printer_; }
    std::string filesFolder() const override { return "."; }
    void showTextDocument(const std::string& path) override;
    void doEvents() override;
    void showWhileWorking(ui::Form& form) override;
    int wrappedCaptionHeight(const std::string& caption, const ui::Font& font, int width) const override;

    // The file of a picture as the program names it, found in the files' folder.
    std::string resolvePicture(const std::string& path) const;
    // Shows each window's own pointer again (a modal window came or went: the windows it
    // blocks show no hourglass meanwhile).
    void updatePointer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleQuitCheck();
    void quitWhenIdle();
    void dropWindow(ui::Form& form);
    // Shows the modal window again when it is minimized and window is one it blocks.
    void bringBackModalAbove(QWidget& window);
    // Shows a window modally over the window it answers (without a loop of its own).
    void showOverOpener(FormWindow* window);

    ui::Host* previous_ = nullptr;
    DesktopPrinter printer_;
    std::map<ui::Form*, QPointer<FormWindow>> windows_;
    std::map<ui::Timer*, QTimer*> timers_;
    bool running_ = false;
    bool quitCheckPending_ = false;
    // The form being shown by showWhileWorking.
    ui::Form* working_ = nullptr;
};

}  // namespace desktop
