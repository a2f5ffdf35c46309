#include "ui/HeadlessHost.h"

#include "ui/App.h"
#include "ui/Timer.h"

namespace ui {

HeadlessHost::HeadlessHost() : previous_(app().installedHost()) { app().setHost(this); }

HeadlessHost::~HeadlessHost() {
    // Resets while this host is still installed, so calls made to the host during the teardown
    // arrive here.
    app().reset();
    app().setHost(previous_);
}

int HeadlessHost::pendingScripts() const {
    int n = 0;
    for (const auto& [type, queue] : scripts_) n += static_cast<int>(queue.size());
    return n;
}

void HeadlessHost::showModal(Form& form) {
    modalLog_.push_back(form.name());
    const std::type_index type(typeid(form));
    std::function<void(Form&)> script;
    if (auto it = scripts_.find(type); it != scripts_.end() && !it->second.empty()) {
        // Taken off the queue before it runs, so a nested display of the same type gets the next
        // script.
        script = std::move(it->second.front());
        it->second.pop_front();
    } else if (auto st = standing_.find(type); st != standing_.end()) {
        script = st->second;
    } else {
        // Hidden and recorded before the throw, so failures() keeps the entry even if window code
        // catches the exception.
        form.hide();
        failures_.push_back("unexpected modal form " + form.name() + " (no script waits for it)");
        throw UnexpectedModal(failures_.back());
    }
    modalStack_.push_back(&form);
    // Pops the stack on every exit, including a script that throws.
    struct Pop {
        std::vector<Form*>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{modalStack_};
    script(form);
    if (form.isLoaded() && form.isVisible()) {
        form.hide();
        failures_.push_back("the script of " + form.name() + " left it open");
        throw UnexpectedModal(failures_.back());
    }
}

void HeadlessHost::tickTimers() {
    app().enterHandler();
    struct Leave {
        ~Leave() { app().leaveHandler(); }
    } leave;
    std::vector<Timer*> timers = app().timers();
    for (Timer* t : timers) {
        const auto& live = app().timers();
        if (std::find(live.begin(), live.end(), t) == live.end()) continue;
        t->tick();
    }
}

void HeadlessHost::tick(Timer& timer) { timer.tick(); }

void HeadlessHost::advance(int milliseconds) {
    app().enterHandler();
    struct Leave {
        ~Leave() { app().leaveHandler(); }
    } leave;
    std::vector<Timer*> timers = app().timers();
    for (Timer* t : timers) {
        const auto& live = app().timers();
        if (std::find(live.begin(), live.end(), t) == live.end() || !t->isRunning()) continue;
        int& elapsed = elapsed_[t];
        elapsed += milliseconds;
        // With an interval of 100, advance(250) ticks twice and keeps 50 for the next call.
        while (t->isRunning() && t->interval() > 0 && elapsed >= t->interval()) {
            elapsed -= t->interval();
            t->tick();
            if (std::find(live.begin(), live.end(), t) == live.end()) break;
        }
    }
}

void HeadlessHost::doEvents() {
    ++doEventsCalls_;
    if (!working_) return;
    // The script may replace itself: it runs from a copy.
    const std::function<void()> script = working_;
    script();
}

void HeadlessHost::setScreenPixels(int width, int height, int twipsPerPixel) {
    screen_ = Screen{width * twipsPerPixel, height * twipsPerPixel, twipsPerPixel, twipsPerPixel};
}

void HeadlessHost::timerChanged(Timer& timer) { elapsed_[&timer] = 0; }

void HeadlessHost::timerDestroyed(Timer& timer) { elapsed_.erase(&timer); }

}  // namespace ui
