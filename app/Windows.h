// The program's windows by name, for the entry point and the snapshot tool: each entry
// loads its window through the registry of windows (design state, then Load).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {
class Form;
}

namespace app {

struct WindowEntry {
    std::string name;
    std::function<ui::Form&()> load;
};

// Every window the program is built with, the first window of the program first.
const std::vector<WindowEntry>& windows();
// The entry of that name, or nullptr.
const WindowEntry* findWindow(const std::string& name);
// Loads and returns the program's first window, the main window.
ui::Form* loadFirstWindow();

}  // namespace app
