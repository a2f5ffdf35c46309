// The program's registry of windows, reachable by type from every window, and the host.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ui/Form.h"
#include "ui/Host.h"

namespace ui {

class Timer;

// One instance, ui::app(). `app().form<Form23>()` gives the window's one object, loaded:
// on first use, and on the first use after it was unloaded, a fresh object is built in
// its design state and loaded (its Load runs, and may unload it at once). An unloaded
// object stays alive while one of its handlers still runs.
class App {
  public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The host in use: the one installed with setHost, or a built-in headless host whose
    // modal display fails (throws ui::UnexpectedModal).
    Host& host();
    // Installs a host (not owned); nullptr puts the built-in one back.
    void setHost(Host* host);
    // The host installed with setHost, or nullptr.
    Host* installedHost() const { return host_; }
    Screen screen() { return host().screen(); }

    // A window that is not loaded is built from args (a dialog given what its caller hands it);
    // a loaded one is returned as it is.
    template <class T, class... Args>
    T& form(Args&&... args) {
        static_assert(std::is_base_of_v<Form, T>, "form<T>() needs a window class");
        const std::type_index key(typeid(T));
        Form* existing = find(key);
        if (existing && existing->isLoaded()) return static_cast<T&>(*existing);
        Form& fresh = install(key, std::make_unique<T>(std::forward<Args>(args)...));
        fresh.load();
        return static_cast<T&>(fresh);
    }
    // The window's object if it is loaded, else nullptr; never loads.
    template <class T>
    T* loaded() {
        Form* existing = find(std::type_index(typeid(T)));
        return existing && existing->isLoaded() ? static_cast<T*>(existing) : nullptr;
    }
    // The windows that are loaded.
    std::vector<Form*> loadedForms() const;

    // Unloads every loaded window (latest first).
    void unloadAll();
    // Destroys every window object (for tests between cases).
    void reset();

    // Every timer of every form object, in creation order.
    const std::vector<Timer*>& timers() const { return timers_; }

    // Used by the layer.
    void registerTimer(Timer* timer);
    void unregisterTimer(Timer* timer);
    // Handlers running anywhere (HandlerGuard counts them). Window objects replaced by
    // fresh ones are freed when no handler runs at all.
    void enterHandler() { ++depth_; }
    void leaveHandler();
    int handlerDepth() const { return depth_; }
    void sweep();

  private:
    Form* find(std::type_index key) const;
    Form& install(std::type_index key, std::unique_ptr<Form> form);

    std::unique_ptr<Host> builtIn_;
    Host* host_ = nullptr;
    std::map<std::type_index, std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> retired_;
    std::vector<Timer*> timers_;
    int depth_ = 0;
};

App& app();

}  // namespace ui
