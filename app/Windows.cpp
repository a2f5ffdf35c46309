#include "app/Windows.h"

#include "app/DemoWindow.h"
#include "ui/App.h"

#if ZELVORA_WITH_DIALOGS
#include "dialogs/Form27.h"
#endif
#if ZELVORA_WITH_MAIN
#include "main/Form1.h"
#include "main/Form10.h"
#include "main/Form12.h"
#include "main/Form13.h"
#include "main/Form14.h"
#include "main/Form2.h"
#include "main/Form21.h"
#include "main/Form25.h"
#include "main/Form3.h"
#include "main/Form32.h"
#include "main/Form4.h"
#include "main/Form5.h"
#include "main/Form6.h"
#include "main/Monitor.h"
#endif

namespace app {
namespace {

template <class T>
WindowEntry entry(const char* name) {
    return {name, []() -> ui::Form& { return ui::app().form<T>(); }};
}

}  // namespace

const std::vector<WindowEntry>& windows() {
    static const std::vector<WindowEntry> all = [] {
        std::vector<WindowEntry> list;
#if ZELVORA_WITH_MAIN
        list.push_back(entry<mainwin::Form1>("Form1"));
        list.push_back(entry<mainwin::Form2>("Form2"));
        list.push_back(entry<mainwin::Form3>("Form3"));
        list.push_back(entry<mainwin::Form4>("Form4"));
        list.push_back(entry<mainwin::Form5>("Form5"));
        list.push_back(entry<mainwin::Form6>("Form6"));
        list.push_back(entry<mainwin::Form10>("Form10"));
        list.push_back(entry<mainwin::Form12>("Form12"));
        list.push_back(entry<mainwin::Form13>("Form13"));
        list.push_back(entry<mainwin::Form14>("Form14"));
        list.push_back(entry<mainwin::Form21>("Form21"));
        list.push_back(entry<mainwin::Form25>("Form25"));
        list.push_back(entry<mainwin::Form32>("Form32"));
        list.push_back(entry<mainwin::Monitor>("Monitor"));
#endif
#if ZELVORA_WITH_DIALOGS
        list.push_back(entry<dialogs::Form27>("Form27"));
#endif
        list.push_back(entry<DemoWindow>("DemoWindow"));
        return list;
    }();
    return all;
}

const WindowEntry* findWindow(const std::string& name) {
    for (const WindowEntry& e : windows())
        if (e.name == name) return &e;
    return nullptr;
}

ui::Form& loadFirstWindow() { return windows().front().load(); }

}  // namespace app
