#include "app/Windows.h"

#include "ui/App.h"

// Each window is in the program when its folder's library is built and its header is there.
#if ZELVORA_WITH_MAIN && __has_include("main/Form1.h")
#include "main/Form1.h"
#define ZELVORA_HAS_MAIN_FORM1 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form2.h")
#include "main/Form2.h"
#define ZELVORA_HAS_MAIN_FORM2 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form3.h")
#include "main/Form3.h"
#define ZELVORA_HAS_MAIN_FORM3 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form4.h")
#include "main/Form4.h"
#define ZELVORA_HAS_MAIN_FORM4 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form5.h")
#include "main/Form5.h"
#define ZELVORA_HAS_MAIN_FORM5 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form6.h")
#include "main/Form6.h"
#define ZELVORA_HAS_MAIN_FORM6 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form10.h")
#include "main/Form10.h"
#define ZELVORA_HAS_MAIN_FORM10 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form12.h")
#include "main/Form12.h"
#define ZELVORA_HAS_MAIN_FORM12 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form13.h")
#include "main/Form13.h"
#define ZELVORA_HAS_MAIN_FORM13 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form14.h")
#include "main/Form14.h"
#define ZELVORA_HAS_MAIN_FORM14 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form21.h")
#include "main/Form21.h"
#define ZELVORA_HAS_MAIN_FORM21 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form25.h")
#include "main/Form25.h"
#define ZELVORA_HAS_MAIN_FORM25 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Form32.h")
#include "main/Form32.h"
#define ZELVORA_HAS_MAIN_FORM32 1
#endif
#if ZELVORA_WITH_MAIN && __has_include("main/Monitor.h")
#include "main/Monitor.h"
#define ZELVORA_HAS_MAIN_MONITOR 1
#endif
#if ZELVORA_WITH_DIALOGS && __has_include("dialogs/Form27.h")
#include "dialogs/Form27.h"
#define ZELVORA_HAS_DIALOGS_FORM27 1
#endif
#if ZELVORA_WITH_DIALOGS && __has_include("dialogs/PrintProgress.h")
#include "dialogs/PrintProgress.h"
#define ZELVORA_HAS_DIALOGS_PRINTPROGRESS 1
#endif
#if ZELVORA_WITH_PATTERNS && __has_include("patterns/Form18.h")
#include "patterns/Form18.h"
#define ZELVORA_HAS_PATTERNS_FORM18 1
#endif
#if ZELVORA_WITH_PATTERNS && __has_include("patterns/Form33.h")
#include "patterns/Form33.h"
#define ZELVORA_HAS_PATTERNS_FORM33 1
#endif
#if ZELVORA_WITH_PATTERNS && __has_include("patterns/Form38.h")
#include "patterns/Form38.h"
#define ZELVORA_HAS_PATTERNS_FORM38 1
#endif
#if ZELVORA_WITH_PATTERNS && __has_include("patterns/Form40.h")
#include "patterns/Form40.h"
#define ZELVORA_HAS_PATTERNS_FORM40 1
#endif
#if ZELVORA_WITH_CHECKING && __has_include("checking/Form23.h")
#include "checking/Form23.h"
#define ZELVORA_HAS_CHECKING_FORM23 1
#endif
#if ZELVORA_WITH_CHECKING && __has_include("checking/Form26.h")
#include "checking/Form26.h"
#define ZELVORA_HAS_CHECKING_FORM26 1
#endif
#if ZELVORA_WITH_CHECKING && __has_include("checking/Form28.h")
#include "checking/Form28.h"
#define ZELVORA_HAS_CHECKING_FORM28 1
#endif
#if ZELVORA_WITH_CHECKING && __has_include("checking/Form29.h")
#include "checking/Form29.h"
#define ZELVORA_HAS_CHECKING_FORM29 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form11.h")
#include "generators/Form11.h"
#define ZELVORA_HAS_GENERATORS_FORM11 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form16.h")
#include "generators/Form16.h"
#define ZELVORA_HAS_GENERATORS_FORM16 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form20.h")
#include "generators/Form20.h"
#define ZELVORA_HAS_GENERATORS_FORM20 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form24.h")
#include "generators/Form24.h"
#define ZELVORA_HAS_GENERATORS_FORM24 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form30.h")
#include "generators/Form30.h"
#define ZELVORA_HAS_GENERATORS_FORM30 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form31.h")
#include "generators/Form31.h"
#define ZELVORA_HAS_GENERATORS_FORM31 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form36.h")
#include "generators/Form36.h"
#define ZELVORA_HAS_GENERATORS_FORM36 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form37.h")
#include "generators/Form37.h"
#define ZELVORA_HAS_GENERATORS_FORM37 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form45.h")
#include "generators/Form45.h"
#define ZELVORA_HAS_GENERATORS_FORM45 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form46.h")
#include "generators/Form46.h"
#define ZELVORA_HAS_GENERATORS_FORM46 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form47.h")
#include "generators/Form47.h"
#define ZELVORA_HAS_GENERATORS_FORM47 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form48.h")
#include "generators/Form48.h"
#define ZELVORA_HAS_GENERATORS_FORM48 1
#endif
#if ZELVORA_WITH_GENERATORS && __has_include("generators/Form49.h")
#include "generators/Form49.h"
#define ZELVORA_HAS_GENERATORS_FORM49 1
#endif
#if ZELVORA_WITH_FILTERS && __has_include("filters/Form35.h")
#include "filters/Form35.h"
#define ZELVORA_HAS_FILTERS_FORM35 1
#endif
#if ZELVORA_WITH_FILTERS && __has_include("filters/Form41.h")
#include "filters/Form41.h"
#define ZELVORA_HAS_FILTERS_FORM41 1
#endif
#if ZELVORA_WITH_FILTERS && __has_include("filters/Form42.h")
#include "filters/Form42.h"
#define ZELVORA_HAS_FILTERS_FORM42 1
#endif
#if ZELVORA_WITH_FILTERS && __has_include("filters/Form43.h")
#include "filters/Form43.h"
#define ZELVORA_HAS_FILTERS_FORM43 1
#endif
#if ZELVORA_WITH_FILTERS && __has_include("filters/Form44.h")
#include "filters/Form44.h"
#define ZELVORA_HAS_FILTERS_FORM44 1
#endif
#if ZELVORA_WITH_PRINTING && __has_include("printing/Form17.h")
#include "printing/Form17.h"
#define ZELVORA_HAS_PRINTING_FORM17 1
#endif
#if ZELVORA_WITH_PRINTING && __has_include("printing/Form19.h")
#include "printing/Form19.h"
#define ZELVORA_HAS_PRINTING_FORM19 1
#endif
#if ZELVORA_WITH_PRINTING && __has_include("printing/Form39.h")
#include "printing/Form39.h"
#define ZELVORA_HAS_PRINTING_FORM39 1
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
#if ZELVORA_HAS_MAIN_FORM1
        list.push_back(entry<mainwin::Form1>("Form1"));
#endif
#if ZELVORA_HAS_MAIN_FORM2
        list.push_back(entry<mainwin::Form2>("Form2"));
#endif
#if ZELVORA_HAS_MAIN_FORM3
        list.push_back(entry<mainwin::Form3>("Form3"));
#endif
#if ZELVORA_HAS_MAIN_FORM4
        list.push_back(entry<mainwin::Form4>("Form4"));
#endif
#if ZELVORA_HAS_MAIN_FORM5
        list.push_back(entry<mainwin::Form5>("Form5"));
#endif
#if ZELVORA_HAS_MAIN_FORM6
        list.push_back(entry<mainwin::Form6>("Form6"));
#endif
#if ZELVORA_HAS_MAIN_FORM10
        list.push_back(entry<mainwin::Form10>("Form10"));
#endif
#if ZELVORA_HAS_MAIN_FORM12
        list.push_back(entry<mainwin::Form12>("Form12"));
#endif
#if ZELVORA_HAS_MAIN_FORM13
        list.push_back(entry<mainwin::Form13>("Form13"));
#endif
#if ZELVORA_HAS_MAIN_FORM14
        list.push_back(entry<mainwin::Form14>("Form14"));
#endif
#if ZELVORA_HAS_MAIN_FORM21
        list.push_back(entry<mainwin::Form21>("Form21"));
#endif
#if ZELVORA_HAS_MAIN_FORM25
        list.push_back(entry<mainwin::Form25>("Form25"));
#endif
#if ZELVORA_HAS_MAIN_FORM32
        list.push_back(entry<mainwin::Form32>("Form32"));
#endif
#if ZELVORA_HAS_MAIN_MONITOR
        list.push_back(entry<mainwin::Monitor>("Monitor"));
#endif
#if ZELVORA_HAS_DIALOGS_FORM27
        list.push_back(entry<dialogs::Form27>("Form27"));
#endif
#if ZELVORA_HAS_DIALOGS_PRINTPROGRESS
        list.push_back(entry<dialogs::PrintProgress>("PrintProgress"));
#endif
#if ZELVORA_HAS_PATTERNS_FORM18
        list.push_back(entry<patterns::Form18>("Form18"));
#endif
#if ZELVORA_HAS_PATTERNS_FORM33
        list.push_back(entry<patterns::Form33>("Form33"));
#endif
#if ZELVORA_HAS_PATTERNS_FORM38
        list.push_back(entry<patterns::Form38>("Form38"));
#endif
#if ZELVORA_HAS_PATTERNS_FORM40
        list.push_back(entry<patterns::Form40>("Form40"));
#endif
#if ZELVORA_HAS_CHECKING_FORM23
        list.push_back(entry<checking::Form23>("Form23"));
#endif
#if ZELVORA_HAS_CHECKING_FORM26
        list.push_back(entry<checking::Form26>("Form26"));
#endif
#if ZELVORA_HAS_CHECKING_FORM28
        list.push_back(entry<checking::Form28>("Form28"));
#endif
#if ZELVORA_HAS_CHECKING_FORM29
        list.push_back(entry<checking::Form29>("Form29"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM11
        list.push_back(entry<generators::Form11>("Form11"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM16
        list.push_back(entry<generators::Form16>("Form16"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM20
        list.push_back(entry<generators::Form20>("Form20"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM24
        list.push_back(entry<generators::Form24>("Form24"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM30
        list.push_back(entry<generators::Form30>("Form30"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM31
        list.push_back(entry<generators::Form31>("Form31"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM36
        list.push_back(entry<generators::Form36>("Form36"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM37
        list.push_back(entry<generators::Form37>("Form37"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM45
        list.push_back(entry<generators::Form45>("Form45"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM46
        list.push_back(entry<generators::Form46>("Form46"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM47
        list.push_back(entry<generators::Form47>("Form47"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM48
        list.push_back(entry<generators::Form48>("Form48"));
#endif
#if ZELVORA_HAS_GENERATORS_FORM49
        list.push_back(entry<generators::Form49>("Form49"));
#endif
#if ZELVORA_HAS_FILTERS_FORM35
        list.push_back(entry<filters::Form35>("Form35"));
#endif
#if ZELVORA_HAS_FILTERS_FORM41
        list.push_back(entry<filters::Form41>("Form41"));
#endif
#if ZELVORA_HAS_FILTERS_FORM42
        list.push_back(entry<filters::Form42>("Form42"));
#endif
#if ZELVORA_HAS_FILTERS_FORM43
        list.push_back(entry<filters::Form43>("Form43"));
#endif
#if ZELVORA_HAS_FILTERS_FORM44
        list.push_back(entry<filters::Form44>("Form44"));
#endif
#if ZELVORA_HAS_PRINTING_FORM17
        list.push_back(entry<printing::Form17>("Form17"));
#endif
#if ZELVORA_HAS_PRINTING_FORM19
        list.push_back(entry<printing::Form19>("Form19"));
#endif
#if ZELVORA_HAS_PRINTING_FORM39
        list.push_back(entry<printing::Form39>("Form39"));
#endif
        return list;
    }();
    return all;
}

const WindowEntry* findWindow(const std::string& name) {
    for (const WindowEntry& e : windows())
        if (e.name == name) return &e;
    return nullptr;
}

ui::Form* loadFirstWindow() { return windows().empty() ? nullptr : &windows().front().load(); }

}  // namespace app
