// What the control layer needs from outside: modal display, the screen, beep, timers,
// the clock, the printer, the files' folder, the read-only text window and the height of a
// wrapped caption.
#pragma once

#include <string>

#include "ui/Types.h"

namespace ui {

class Form;
class Printer;
class Timer;

class Host {
  public:
    virtual ~Host() = default;

    // Shows the form modally and returns once it is hidden or unloaded. Forms shown
    // modally from the form's handlers nest inside this call.
    virtual void showModal(Form& form) = 0;
    // A form was shown without waiting, hidden, loaded or unloaded.
    virtual void formShown(Form& form) { (void)form; }
    virtual void formHidden(Form& form) { (void)form; }
    virtual void formLoaded(Form& form) { (void)form; }
    virtual void formUnloaded(Form& form) { (void)form; }
    // The form object is about to be destroyed.
    virtual void formDestroying(Form& form) { (void)form; }

    // Screen size in twips and twips per pixel.
    virtual Screen screen() const = 0;
    virtual void beep() = 0;
    // A timer's Interval or Enabled changed, or its form was loaded or unloaded; the host
    // (re)starts or stops its clock after asking timer.isRunning().
    virtual void timerChanged(Timer& timer) { (void)timer; }
    virtual void timerDestroyed(Timer& timer) { (void)timer; }
    // The current local date and time.
    virtual DateTime now() const = 0;
    virtual Printer& printer() = 0;
    // The folder holding the program's data files ("." for the current folder).
    virtual std::string filesFolder() const = 0;
    // Opens a read-only window showing a text document (a packaged help file), given
    // relative to the files' folder; one that cannot be read is named in a notice instead.
    virtual void showTextDocument(const std::string& path) = 0;
    // Lets pending user input and painting happen (the desktop host processes events).
    virtual void doEvents() {}
    // Shows the form without waiting, over the other windows and taking the user's input from
    // them until it is hidden or unloaded: a long piece of work goes on meanwhile and lets
    // events happen (doEvents), so that only this form answers (a print's progress window).
    virtual void showWhileWorking(Form& form);
    // The height in twips a word-wrapped caption takes at width twips in font, broken into
    // lines as the windows draw it; 0 where the host draws no captions (the headless host).
    virtual int wrappedCaptionHeight(const std::string& caption, const Font& font, int width) const {
        (void)caption;
        (void)font;
        (void)width;
        return 0;
    }
};

}  // namespace ui
