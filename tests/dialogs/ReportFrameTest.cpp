// Each report's frame against the recording printer: the question, the head, the end, the
// pointer, and nothing at all after a "no".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Common.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "ui/HeadlessHost.h"

using namespace dialogs;

namespace {

// A bare form is enough as the calling window, because the tests follow nothing but its mouse
// pointer.
class ReportWindow : public ui::Form {
  public:
    ReportWindow() : ui::Form("ReportWindow") {}
};

struct PrintedLine {
    std::string font;
    double size;
    std::string text;
    bool operator==(const PrintedLine&) const = default;
};

// GoogleTest uses this to print readable runs when a comparison fails. It stands in the same
// namespace as PrintedLine so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const PrintedLine& r) {
    return out << "{" << r.font << " " << r.size << " \"" << r.text << "\"}";
}

// Pages are flattened into one list, so the comparison covers the order, font and text of the runs
// but not where a page breaks.
std::vector<PrintedLine> runsOf(const ui::PrintedDocument& doc) {
    std::vector<PrintedLine> runs;
    for (const auto& page : doc.pages)
        for (const auto& run : page.runs) runs.push_back({run.fontName, run.fontSize, run.text});
    return runs;
}

const std::string TNR = "Times New Roman";
const std::string rule = "     " + std::string(144, '-');

struct VariantCase {
    const char* name;
    ReportVariant variant;
    std::vector<std::string> headTexts;  // before the body
    std::vector<std::string> endTexts;   // after the body
};

std::string product(int blanks) { return std::string(blanks, ' ') + "Zelvora Vs. 4.4"; }

// BetCheck and CustomStudy start without the two empty runs that open the other heads. At the end,
// StudyReport and SavedGames print nothing more, PredefinedFilters adds an empty run before the
// rule, and the others print just the rule. The product's indent also differs between 36, 41 and
// 42 blanks, so these values can't be merged.
const VariantCase variantCases[] = {
    {"DrawListing", reports::DrawListing, {"", "", "     ", product(42), rule}, {rule}},
    {"StudyReport", reports::StudyReport, {"", "", "     ", product(41), rule}, {}},
    {"PastDrawStudy", reports::PastDrawStudy, {"", "", "     ", product(41), rule}, {rule}},
    {"PairStudy", reports::PairStudy, {"", "", "     ", product(41), rule}, {rule}},
    {"BetCheck", reports::BetCheck, {"     ", product(36), rule}, {rule}},
    {"SavedGamesCheck", reports::SavedGamesCheck, {"", "", "     ", product(41), rule}, {rule}},
    {"SavedGames", reports::SavedGames, {"", "", "     ", product(36), rule}, {}},
    {"HotPicks", reports::HotPicks, {"", "", "     ", product(41), rule}, {rule}},
    {"ChosenPicks", reports::ChosenPicks, {"", "", "     ", product(41), rule}, {rule}},
    {"MegaSuperWheel", reports::MegaSuperWheel, {"", "", "     ", product(41), rule}, {rule}},
    {"Quina1Wheel", reports::Quina1Wheel, {"", "", "     ", product(41), rule}, {rule}},
    {"Quina2Wheel", reports::Quina2Wheel, {"", "", "     ", product(41), rule}, {rule}},
    {"TrincaWheel", reports::TrincaWheel, {"", "", "     ", product(41), rule}, {rule}},
    {"PredefinedFilters",
     reports::PredefinedFilters,
     {"", "", "     ", product(42), rule},
     {"", rule}},
    {"CustomStudy", reports::CustomStudy, {"     ", product(36), rule}, {rule}},
};

class ReportVariants : public ::testing::TestWithParam<VariantCase> {};

// The question is answered with yes from a script, the body callback then prints one line, and the
// recorded job is compared run by run with a list built from the case. The pointer is sampled at
// the question, in the body and after the return.
TEST_P(ReportVariants, PrintHeadBodyAndEndAsOneJob) {
    core::resetCommon();
    ui::HeadlessHost host;
    ui::RecordingPrinter& printer = host.recordingPrinter();
    // A font left over from an earlier job: the short head sets no font name.
    printer.setFontName("Arial");
    ReportWindow window;
    // Starts as Arrow because Default is the expected answer; an unset variable would otherwise
    // look like a pass.
    ui::MousePointer atQuestion = ui::MousePointer::Arrow;
    host.whenShown<Form27>([&](Form27& f) {
        // The hourglass must not be on yet while the user is still deciding.
        atQuestion = window.mousePointer();
        EXPECT_EQ(f.caption(), "Confirmar Impressão");
        EXPECT_EQ(f.Label1.caption(), "Tem certeza que deseja imprimir os dados agora ?");
        f.Command1.userClick();
    });
    ui::MousePointer inBody = ui::MousePointer::Default;
    bool printed = ReportFrame(window, GetParam().variant, [&](ui::Printer& p) {
        inBody = window.mousePointer();
        // The body changes the font on purpose: the end lines are expected in Times New Roman, so
        // the frame has to set its font again after the body.
        p.setFontName("Courier New");
        p.print("     corpo");
    });
    EXPECT_TRUE(printed);
    EXPECT_EQ(atQuestion, ui::MousePointer::Default);
    EXPECT_EQ(inBody, ui::MousePointer::Hourglass);
    EXPECT_EQ(window.mousePointer(), ui::MousePointer::Default);
    ASSERT_EQ(printer.documents().size(), 1u);
    // No open document means the frame has ended the job itself; the body does nothing to close
    // it.
    EXPECT_EQ(printer.openDocument(), nullptr);

    const VariantCase& c = GetParam();
    const bool longHead = c.variant.head == ReportHead::Long;
    const std::string headFont = longHead ? TNR : "Arial";
    std::vector<PrintedLine> expected;
    for (size_t i = 0; i < c.headTexts.size(); ++i) {
        // The product line is the last but one of the head, whatever its length: index 3 of five
        // texts, index 1 of three. It is the one run at size 20.
        bool isProduct = i + 2 == c.headTexts.size();
        expected.push_back({headFont, isProduct ? 20.0 : 10.0, c.headTexts[i]});
    }
    // The body sets no size, so the 10 here shows that the head went back from 20 before calling
    // it.
    expected.push_back({"Courier New", 10, "     corpo"});
    for (const auto& text : c.endTexts) expected.push_back({TNR, 10, text});
    EXPECT_EQ(runsOf(printer.documents()[0]), expected);
}

INSTANTIATE_TEST_SUITE_P(ReportFrame, ReportVariants, ::testing::ValuesIn(variantCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two refusals in a row, first with the No button and then with Esc, must leave the body uncalled,
// the printer without a job and the pointer as it was.
TEST(ReportFrame, NoPrintsNothingAtAll) {
    core::resetCommon();
    ui::HeadlessHost host;
    ReportWindow window;
    bool bodyRan = false;
    host.whenShown<Form27>([](Form27& f) { f.Command2.userClick(); });
    host.whenShown<Form27>([](Form27& f) { f.userKeyPress(27); });
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(ReportFrame(window, reports::DrawListing, [&](ui::Printer& p) {
            bodyRan = true;
            p.print("x");
        }));
    }
    EXPECT_FALSE(bodyRan);
    EXPECT_TRUE(host.recordingPrinter().documents().empty());
    EXPECT_EQ(host.recordingPrinter().openDocument(), nullptr);
    EXPECT_EQ(window.mousePointer(), ui::MousePointer::Default);
}

TEST(ReportFrame, FinalPointerIsTheWindowsChoice) {
    core::resetCommon();
    ui::HeadlessHost host;
    ReportWindow window;
    host.whenShown<Form27>([](Form27& f) { f.Command1.userClick(); });
    // An empty body is accepted, and the last argument replaces the Default pointer that the other
    // tests get by leaving it out.
    ReportFrame(window, reports::PairStudy, nullptr, ui::MousePointer::Arrow);
    EXPECT_EQ(window.mousePointer(), ui::MousePointer::Arrow);
}

}  // namespace
