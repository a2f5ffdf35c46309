// The generator window that asked for filtering, as the filters reach it.
#include "filters/CallerGames.h"

#include "core/Common.h"
#include "core/CounterLines.h"
#include "core/Text.h"
#include "ui/App.h"
#include "ui/ListBox.h"

namespace filters {
namespace {

// Turns a caller code into a window name, looks that name up among the loaded forms and then finds
// the list boxes in that window by their control names. A lookup that fails at the code or the
// window yields nullptr, so users of the result must test it. The game and the counter width come
// from the caller code and the shared common record, without touching the window.
const char* windowName(int filterCaller) {
    switch (filterCaller) {
        case 1:
            return "Form20";
        case 2:
            return "Form30";
        case 3:
            return "Form11";
        case 4:
            return "Form36";
        case 5:
            return "Form46";
        case 6:
            return "Form48";
        default:
            return nullptr;
    }
}

ui::ListBox* listNamed(int filterCaller, const char* name) {
    ui::Form* window = callerWindow(filterCaller);
    // A control of another type also comes out of the cast as nullptr.
    return window ? dynamic_cast<ui::ListBox*>(window->findControl(name)) : nullptr;
}

}  // namespace

ui::Form* callerWindow(int filterCaller) {
    const char* name = windowName(filterCaller);
    if (!name) return nullptr;
    for (ui::Form* form : ui::app().loadedForms()) {
        if (form->name() == name) return form;
    }
    return nullptr;
}

ui::ListBox* callerList(int filterCaller) { return listNamed(filterCaller, "List1"); }

ui::ListBox* callerPrizes(int filterCaller) {
    return filterCaller == 1 ? listNamed(filterCaller, "List2") : nullptr;
}

int callerGame(int filterCaller) {
    // The generator stores the game its list was made for before it opens the filters.
    switch (filterCaller) {
        case 1:
        case 2: {
            const int game = core::common().PickGame;
            // A stored 2 stays 2, while 3 or -1 falls back to 0.
            return game >= 0 && game <= 2 ? game : 0;
        }
        case 3:
            return core::common().ComboGame == 2 ? 1 : 0;
        case 4:
        case 5:
            return 2;
        // Code 6 and any unknown code end here, so an unknown caller reads as game 3 instead of
        // failing.
        default:
            return 3;
    }
}

int counterDigits(int filterCaller) { return filterCaller == 1 || filterCaller == 2 ? 4 : 5; }

std::string numbersText(const std::string& gameLine) { return core::counterLineNumbers(gameLine); }

}  // namespace filters
