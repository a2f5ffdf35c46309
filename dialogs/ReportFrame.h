// The frame every printed report shares: the question "Confirmar Impressão" first, then the head
// with the product line, the report's own body, the closing rule and the end of the print job;
// and the variants of that frame, one per report.
#pragma once

#include <functional>
#include <string>

#include "ui/Printer.h"
#include "ui/Types.h"

namespace ui {
class Form;
}

namespace dialogs {

// Long head: "Times New Roman" 10, two empty lines and a line of 5 blanks, the product line at
// 20 points, the rule at 10. Short head: no font name and no empty lines, only size 10, the line
// of 5 blanks, the product line at 20, the rule at 10.
enum class ReportHead { Long, Short };

// What follows the body: the rule; nothing; or an empty line and then the rule.
enum class ReportEnd { Rule, Nothing, EmptyLineThenRule };

struct ReportVariant {
    ReportHead head;
    int productBlanks;  // blanks before "Zelvora Vs. 4.4"
    ReportEnd end;
};

// The variant of each printed report.
namespace reports {
constexpr ReportVariant DrawListing{ReportHead::Long, 42, ReportEnd::Rule};      // Form1
constexpr ReportVariant StudyReport{ReportHead::Long, 41, ReportEnd::Nothing};   // Form6
constexpr ReportVariant PastDrawStudy{ReportHead::Long, 41, ReportEnd::Rule};    // Form18
constexpr ReportVariant PairStudy{ReportHead::Long, 41, ReportEnd::Rule};        // Form33
constexpr ReportVariant BetCheck{ReportHead::Short, 36, ReportEnd::Rule};        // Form23
constexpr ReportVariant SavedGamesCheck{ReportHead::Long, 41, ReportEnd::Rule};  // Form28
// Each game's section closes with its own rule; nothing follows the last section.
constexpr ReportVariant SavedGames{ReportHead::Long, 36, ReportEnd::Nothing};   // Form26
constexpr ReportVariant HotPicks{ReportHead::Long, 41, ReportEnd::Rule};        // Form20
constexpr ReportVariant ChosenPicks{ReportHead::Long, 41, ReportEnd::Rule};     // Form30
constexpr ReportVariant MegaSuperWheel{ReportHead::Long, 41, ReportEnd::Rule};  // Form11
constexpr ReportVariant Quina1Wheel{ReportHead::Long, 41, ReportEnd::Rule};     // Form36
constexpr ReportVariant Quina2Wheel{ReportHead::Long, 41, ReportEnd::Rule};     // Form46
constexpr ReportVariant TrincaWheel{ReportHead::Long, 41, ReportEnd::Rule};     // Form48
constexpr ReportVariant PredefinedFilters{ReportHead::Long, 42,
                                          ReportEnd::EmptyLineThenRule};      // Form35
constexpr ReportVariant CustomStudy{ReportHead::Short, 36, ReportEnd::Rule};  // Form41
}  // namespace reports

// The rule of the reports: 5 blanks and 144 "-".
const std::string& reportRule();

// The product line of a head: `blanks` blanks and "Zelvora Vs. 4.4".
std::string productLine(int blanks);

// Prints one report. Sets the hourglass on `window`, then the default pointer, and asks
// "Confirmar Impressão" / "Tem certeza que deseja imprimir os dados agora ?". A "no" (also Esc
// or the close box) prints nothing at all and returns false with the default pointer. A "yes"
// sets the hourglass, prints the head, runs body on the host's printer (its lines start at
// whatever font the head left: Times New Roman 10 for the long head), sets "Times New Roman" 10,
// prints the variant's end, ends the document (one print job), sets `finalPointer` on the
// window and returns true.
//
// The body runs twice, so it must print the same each time and change nothing else: first
// counting the pages, then printing them. It makes each line as it prints it, so a long
// report holds no more than the page being drawn. A report of ProgressFromPage pages or more
// shows PrintProgress at its pages; closing it ("Cancelar", Esc) stops the print at the next
// page: the document is aborted (nothing of it is printed), the window gets `finalPointer`,
// the notice "Impressão" / "A impressão foi cancelada: nada foi impresso." is shown and
// false returned.
bool ReportFrame(ui::Form& window, const ReportVariant& variant,
                 const std::function<void(ui::Printer&)>& body,
                 ui::MousePointer finalPointer = ui::MousePointer::Default);

}  // namespace dialogs
