/*
 * Keeps one table that ties each window's name to a function that loads it, so callers can open a
 * window without knowing its class. The table is built on the first call of windows() and only
 * read afterwards; building it loads no window. findWindow searches it by name, and
 * loadFirstWindow takes its front entry, so the order of the lines matters. A new window needs its
 * header included here and a line in the table.
 */
#include "app/Windows.h"

#include "checking/Form23.h"
#include "checking/Form26.h"
#include "checking/Form28.h"
#include "checking/Form29.h"
#include "dialogs/Form27.h"
#include "dialogs/PrintProgress.h"
#include "filters/Form35.h"
#include "filters/Form41.h"
#include "filters/Form42.h"
#include "filters/Form43.h"
#include "filters/Form44.h"
#include "generators/Form11.h"
#include "generators/Form16.h"
#include "generators/Form20.h"
#include "generators/Form24.h"
#include "generators/Form30.h"
#include "generators/Form31.h"
#include "generators/Form36.h"
#include "generators/Form37.h"
#include "generators/Form45.h"
#include "generators/Form46.h"
#include "generators/Form47.h"
#include "generators/Form48.h"
#include "generators/Form49.h"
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
#include "patterns/Form18.h"
#include "patterns/Form33.h"
#include "patterns/Form38.h"
#include "patterns/Form40.h"
#include "printing/Form17.h"
#include "printing/Form19.h"
#include "printing/Form39.h"
#include "ui/App.h"

namespace app {
namespace {

// The name is given by hand and nothing checks it against T, so both must be changed together in a
// table line.
template <class T>
WindowEntry entry(const char* name) {
    // The lambda captures nothing and asks for the window only when load is called; T must convert
    // to ui::Form&.
    return {name, []() -> ui::Form& { return ui::app().form<T>(); }};
}

}  // namespace

const std::vector<WindowEntry>& windows() {
    // One line a window, the program's first window first.
    static const std::vector<WindowEntry> all = {
        entry<mainwin::Form1>("Form1"),
        entry<mainwin::Form2>("Form2"),
        entry<mainwin::Form3>("Form3"),
        entry<mainwin::Form4>("Form4"),
        entry<mainwin::Form5>("Form5"),
        entry<mainwin::Form6>("Form6"),
        entry<mainwin::Form10>("Form10"),
        entry<mainwin::Form12>("Form12"),
        entry<mainwin::Form13>("Form13"),
        entry<mainwin::Form14>("Form14"),
        entry<mainwin::Form21>("Form21"),
        entry<mainwin::Form25>("Form25"),
        entry<mainwin::Form32>("Form32"),
        entry<mainwin::Monitor>("Monitor"),
        entry<dialogs::Form27>("Form27"),
        entry<dialogs::PrintProgress>("PrintProgress"),
        entry<patterns::Form18>("Form18"),
        entry<patterns::Form33>("Form33"),
        entry<patterns::Form38>("Form38"),
        entry<patterns::Form40>("Form40"),
        entry<checking::Form23>("Form23"),
        entry<checking::Form26>("Form26"),
        entry<checking::Form28>("Form28"),
        entry<checking::Form29>("Form29"),
        entry<generators::Form11>("Form11"),
        entry<generators::Form16>("Form16"),
        entry<generators::Form20>("Form20"),
        entry<generators::Form24>("Form24"),
        entry<generators::Form30>("Form30"),
        entry<generators::Form31>("Form31"),
        entry<generators::Form36>("Form36"),
        entry<generators::Form37>("Form37"),
        entry<generators::Form45>("Form45"),
        entry<generators::Form46>("Form46"),
        entry<generators::Form47>("Form47"),
        entry<generators::Form48>("Form48"),
        entry<generators::Form49>("Form49"),
        entry<filters::Form35>("Form35"),
        entry<filters::Form41>("Form41"),
        entry<filters::Form42>("Form42"),
        entry<filters::Form43>("Form43"),
        entry<filters::Form44>("Form44"),
        entry<printing::Form17>("Form17"),
        entry<printing::Form19>("Form19"),
        entry<printing::Form39>("Form39"),
    };
    return all;
}

// The match is exact and respects case: "Form1" is found, "form1" gives nullptr. The pointer stays
// good until the program ends, because it points into the static table, which never changes after
// it is built.
const WindowEntry* findWindow(const std::string& name) {
    // Of two entries with the same name only the earlier could be reached.
    for (const WindowEntry& e : windows())
        if (e.name == name) return &e;
    return nullptr;
}

// The result is the address of a reference, so it says nothing about whether the window is still
// open: a Load may have closed it, and main checks isLoaded() before showing it.
ui::Form* loadFirstWindow() { return &windows().front().load(); }

}  // namespace app
