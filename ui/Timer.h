// A timer: fires Timer every Interval milliseconds while it is enabled and its form is
// loaded, also while modal windows are open above its form.
#pragma once

#include <functional>

#include "ui/Control.h"

namespace ui {

// The host runs the clock: it hears of every change of Interval, Enabled or the form's
// loaded state (Host::timerChanged) and calls tick() when the time has come. The
// headless host ticks when a test says so.
class Timer : public Control {
  public:
    Timer(Form* form, std::string name, int index = -1);
    ~Timer() override;

    // Milliseconds; 0 stops the timer.
    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    // Enabled, interval above 0 and form loaded.
    bool isRunning() const;

    // May stay empty: a timer without a handler ticks and does nothing.
    std::function<void()> onTimer;

    // One tick: runs Timer when the timer is running.
    void tick();

  protected:
    void onPropertyChanged(Property property) override;

  private:
    int interval_ = 0;
};

}  // namespace ui
