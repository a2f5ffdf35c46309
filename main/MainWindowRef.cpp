// The main window as the windows it opens reach it.
#include "main/MainWindowRef.h"

#include "ui/App.h"
#include "ui/ListBox.h"

namespace mainwin {

// Looks the main window up by name at each call and keeps no pointer to it, so a window closed in
// the meantime is simply not found.
ui::Form* loadedMainWindow() {
    for (ui::Form* form : ui::app().loadedForms()) {
        if (form->name() == "Form1") return form;
    }
    return nullptr;
}

void setMainWindowPointer(ui::MousePointer pointer) {
    if (ui::Form* main = loadedMainWindow()) main->setMousePointer(pointer);
}

std::vector<std::string> mainWindowListLines(const char* listName) {
    std::vector<std::string> lines;
    ui::Form* main = loadedMainWindow();
    if (!main) return lines;
    // The cast gives null for a control that is not a list box.
    const auto* list = dynamic_cast<const ui::ListBox*>(main->findControl(listName));
    if (!list) return lines;
    for (int i = 0; i < list->listCount(); ++i) lines.push_back(list->list(i));
    return lines;
}

}  // namespace mainwin
