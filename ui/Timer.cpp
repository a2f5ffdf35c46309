/*
 * Keeps no time itself: changes of interval or enabled state are passed to the host, and tick()
 * runs the handler only while isRunning() holds.
 */
#include "ui/Timer.h"

#include "ui/App.h"

namespace ui {

Timer::Timer(Form* form, std::string name, int index)
    : Control(form, ControlKind::Timer, std::move(name), index) {
    move(0, 0, 420, 420);
    app().registerTimer(this);
}

Timer::~Timer() {
    // The host hears of the end first, while the timer is still registered and its members are
    // intact.
    app().host().timerDestroyed(*this);
    app().unregisterTimer(this);
}

void Timer::setInterval(int milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    if (interval_ == milliseconds) return;
    interval_ = milliseconds;
    changed(Property::Interval);
}

void Timer::onPropertyChanged(Property property) {
    if (property == Property::Interval || property == Property::Enabled)
        app().host().timerChanged(*this);
}

bool Timer::isRunning() const { return enabled() && interval_ > 0 && form().isLoaded(); }

void Timer::tick() {
    if (isRunning()) fire(onTimer);
}

}  // namespace ui
