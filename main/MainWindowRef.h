// How the windows opened from the main window reach it: its mouse pointer and the lines of its
// three lists (draws, frequencies, delays). The main window is found among the loaded windows by
// its name, so these windows also work, and are tested, while it is not loaded.
#pragma once

#include <string>
#include <vector>

#include "ui/Types.h"

namespace ui {
class Form;
}

namespace mainwin {

// Form1 when it is loaded, else nullptr.
ui::Form* loadedMainWindow();

// Sets Form1's mouse pointer; nothing when it is not loaded.
void setMainWindowPointer(ui::MousePointer pointer);

// Every line of Form1's list box of that name ("List1", "List2", "List3"), in order; empty when
// Form1 is not loaded or has no such list.
std::vector<std::string> mainWindowListLines(const char* listName);

}  // namespace mainwin
