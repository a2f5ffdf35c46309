// The host of tests: modal windows are answered by scripts registered per window type,
// an unexpected modal window fails, timers tick on request, beeps are counted, and the
// screen, clock, files' folder and printer are the test's.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "ui/Form.h"
#include "ui/Host.h"
#include "ui/RecordingPrinter.h"

namespace ui {

// Thrown when a form is shown modally with no script waiting for its type, or when a
// script returns while its form is still shown (a real modal loop would never return).
class UnexpectedModal : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Constructing one installs it as ui::app()'s host; destroying it resets the registry
// (every window object destroyed) and puts back the previous host.
//
//   ui::HeadlessHost host;
//   host.whenShown<Form27>([](Form27& f) { f.Command1.userClick(); });
//   ui::app().form<Form26>().Command3.userClick();   // asks, the script answers "Sim"
class HeadlessHost : public Host {
  public:
    HeadlessHost();
    ~HeadlessHost() override;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // Queues a script for the next modal display of a T; scripts of one type are used in
    // the order they were queued, each once. The script runs while the form is shown
    // modally; it must hide or unload the form (through its buttons, keys or close box).
    template <class T>
    void whenShown(std::function<void(T&)> script) {
        scripts_[std::type_index(typeid(T))].push_back(
            [script = std::move(script)](Form& f) { script(static_cast<T&>(f)); });
    }
    // A script for every modal display of a T that finds no queued script (a test that
    // answers every question the same way).
    template <class T>
    void alwaysWhenShown(std::function<void(T&)> script) {
        standing_[std::type_index(typeid(T))] = [script = std::move(script)](Form& f) {
            script(static_cast<T&>(f));
        };
    }
    // Scripts queued and not used yet.
    int pendingScripts() const;
    // Every unexpected modal display so far (also those that window code caught).
    const std::vector<std::string>& failures() const { return failures_; }
    // The names of the forms shown modally, in order.
    const std::vector<std::string>& modalLog() const { return modalLog_; }
    // The names of the forms open modally right now, outermost first.
    const std::vector<Form*>& modalStack() const { return modalStack_; }

    // Ticks every running timer once (in creation order), or the given one.
    void tickTimers();
    void tick(Timer& timer);
    // Lets time pass: every running timer ticks once per whole interval elapsed (its own
    // elapsed time is kept between calls and restarts when the timer is changed).
    void advance(int milliseconds);

    // What the user does while the program works and lets events happen: the script runs at
    // every doEvents() until another replaces it (an empty one: nothing happens).
    void whileWorking(std::function<void()> script) { working_ = std::move(script); }
    // The calls of doEvents() so far.
    int doEventsCalls() const { return doEventsCalls_; }

    int beeps() const { return beeps_; }
    void resetBeeps() { beeps_ = 0; }

    // Default 800 x 600 pixels at 15 twips per pixel.
    void setScreenPixels(int width, int height, int twipsPerPixel = 15);
    void setScreen(const Screen& screen) { screen_ = screen; }
    void setNow(const DateTime& now) { now_ = now; }
    void setFilesFolder(std::string folder) { filesFolder_ = std::move(folder); }
    RecordingPrinter& recordingPrinter() { return printer_; }
    // The documents shown through showTextDocument, in order.
    const std::vector<std::string>& textDocuments() const { return textDocuments_; }

    void showModal(Form& form) override;
    Screen screen() const override { return screen_; }
    void beep() override { ++beeps_; }
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;
    DateTime now() const override { return now_; }
    Printer& printer() override { return printer_; }
    std::string filesFolder() const override { return filesFolder_; }
    void showTextDocument(const std::string& path) override { textDocuments_.push_back(path); }
    void doEvents() override;

  private:
    Host* previous_;
    std::map<std::type_index, std::deque<std::function<void(Form&)>>> scripts_;
    std::map<std::type_index, std::function<void(Form&)>> standing_;
    std::vector<std::string> modalLog_;
    std::vector<std::string> failures_;
    std::vector<Form*> modalStack_;
    std::map<Timer*, int> elapsed_;
    std::function<void()> working_;
    int doEventsCalls_ = 0;
    int beeps_ = 0;
    Screen screen_{12000, 9000, 15, 15};
    DateTime now_{2000, 1, 1, 12, 0, 0};
    std::string filesFolder_ = ".";
    std::vector<std::string> textDocuments_;
    RecordingPrinter printer_;
};

}  // namespace ui
