/*
 * Keeps the current object of each window type and lends the windows a host for display, clock and
 * printing. A form sits in forms_ under its type until install replaces it; the old object then
 * waits in retired_ until sweep finds no handler running and destroys it. The handler depth shared
 * by enterHandler, leaveHandler and sweep decides when that may happen.
 */
#include "ui/App.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "ui/HeadlessHost.h"
#include "ui/RecordingPrinter.h"
#include "ui/Timer.h"

namespace ui {

namespace {

// The host in use before any other is installed: no modal display is possible, the
// clock is the system's, printing is recorded and thrown away.
class BuiltInHost : public Host {
  public:
    void showModal(Form& form) override {
        form.hide();
        throw UnexpectedModal("no host installed to show " + form.name() + " modally");
    }
    Screen screen() const override { return Screen{}; }
    void beep() override {}
    DateTime now() const override {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 become the year 2000 and month
        // 1.
        return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                        tm.tm_hour,        tm.tm_min,     tm.tm_sec};
    }
    Printer& printer() override { return printer_; }
    std::string filesFolder() const override { return "."; }
    void showTextDocument(const std::string&) override {}

  private:
    RecordingPrinter printer_;
};

}  // namespace

App::App() : builtIn_(std::make_unique<BuiltInHost>()) {}

App::~App() {
    // Members are destroyed in reverse order, so without this timers_ would be gone before the
    // forms are.
    reset();
    host_ = nullptr;
}

Host& App::host() { return host_ ? *host_ : *builtIn_; }

void App::setHost(Host* host) { host_ = host; }

Form* App::find(std::type_index key) const {
    auto it = forms_.find(key);
    return it == forms_.end() ? nullptr : it->second.get();
}

Form& App::install(std::type_index key, std::unique_ptr<Form> form) {
    // Sweeps before the old object is retired, so the object replaced here outlives this call.
    sweep();
    auto& slot = forms_[key];
    if (slot) retired_.push_back(std::move(slot));
    slot = std::move(form);
    return *slot;
}

std::vector<Form*> App::loadedForms() const {
    std::vector<Form*> result;
    for (const auto& [key, form] : forms_)
        if (form && form->isLoaded()) result.push_back(form.get());
    return result;
}

void App::unloadAll() {
    // loadedForms returns a separate list, so an unload that adds a window doesn't disturb this
    // loop.
    for (Form* f : loadedForms()) f->unload();
}

void App::reset() {
    std::vector<std::unique_ptr<Form>> doomed;
    for (auto& [key, form] : forms_)
        if (form) doomed.push_back(std::move(form));
    // Both containers are emptied before any form is destroyed, and every form hears
    // aboutToDestroy while the others still exist.
    forms_.clear();
    for (auto& f : retired_) doomed.push_back(std::move(f));
    retired_.clear();
    for (auto& f : doomed) f->aboutToDestroy();
    doomed.clear();
}

void App::leaveHandler() {
    if (--depth_ == 0 && !retired_.empty()) sweep();
}

void App::sweep() {
    if (depth_ > 0) return;
    std::vector<std::unique_ptr<Form>> doomed;
    for (auto& f : retired_)
        if (!f->isBusy()) doomed.push_back(std::move(f));
    // Forms moved to doomed left null pointers behind; busy ones stay for a later sweep.
    retired_.erase(std::remove(retired_.begin(), retired_.end(), nullptr), retired_.end());
    for (auto& f : doomed) f->aboutToDestroy();
}

void App::registerTimer(Timer* timer) { timers_.push_back(timer); }

void App::unregisterTimer(Timer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

App& app() {
    static App instance;
    return instance;
}

}  // namespace ui
