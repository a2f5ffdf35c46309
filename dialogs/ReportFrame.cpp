// The printed reports' frame.
#include "dialogs/ReportFrame.h"

#include "dialogs/Form27.h"
#include "dialogs/PrintProgress.h"
#include "ui/App.h"
#include "ui/Form.h"

namespace dialogs {

// Asks for confirmation and then prints one report as a single document: the head, the caller's
// body and the variant's end. The head goes straight to the host's printer, while body and end are
// joined in one callable that is first handed to countPages and then run on the printer itself. A
// PrintStopped thrown anywhere between the head and endDoc leads to one cancel path, which returns
// false just as a refused question does.
const std::string& reportRule() {
    static const std::string rule = std::string(5, ' ') + std::string(144, '-');
    return rule;
}

std::string productLine(int blanks) {
    // A negative count becomes 0, since as an unsigned string size it would turn into a huge
    // length.
    return std::string(blanks > 0 ? blanks : 0, ' ') + "Zelvora Vs. 4.4";
}

bool ReportFrame(ui::Form& window, const ReportVariant& variant,
                 const std::function<void(ui::Printer&)>& body, ui::MousePointer finalPointer) {
    window.setMousePointer(ui::MousePointer::Hourglass);
    window.setMousePointer(ui::MousePointer::Default);
    if (!AskConfirm("Confirmar Impressão", "Tem certeza que deseja imprimir os dados agora ?"))
        return false;

    window.setMousePointer(ui::MousePointer::Hourglass);
    ui::Printer& printer = ui::app().host().printer();
    // Declared outside the try block so that the cancel path can close it too.
    PageProgress progress(printer);
    // The body and the end, run twice: once counting the pages, once printing them.
    auto rest = [&](ui::Printer& p) {
        if (body) body(p);
        // The body may leave another font behind, as Form35's does with Courier New, so the font
        // is set again before the end.
        p.setFontName("Times New Roman");
        p.setFontSize(10);
        switch (variant.end) {
            case ReportEnd::Rule:
                p.print(reportRule());
                break;
            case ReportEnd::EmptyLineThenRule:
                p.print("");
                p.print(reportRule());
                break;
            case ReportEnd::Nothing:
                break;
        }
    };
    try {
        if (variant.head == ReportHead::Long) {
            printer.setFontName("Times New Roman");
            printer.setFontSize(10);
            printer.print("");
            printer.print("");
        } else {
            printer.setFontSize(10);
        }
        printer.print("     ");
        printer.setFontSize(20);
        printer.print(productLine(variant.productBlanks));
        printer.setFontSize(10);
        printer.print(reportRule());

        progress.counting();
        progress.printing(printer.countPages(rest));
        rest(printer);
        printer.endDoc();
    } catch (const ui::PrintStopped&) {
        progress.close();
        window.setMousePointer(finalPointer);
        ShowNotice("Impressão", "A impressão foi cancelada: nada foi impresso.");
        return false;
    }
    progress.close();
    window.setMousePointer(finalPointer);
    return true;
}

}  // namespace dialogs
