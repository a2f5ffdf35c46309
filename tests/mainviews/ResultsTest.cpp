// The Esportiva and Federal viewers and the search of a Federal ticket or its last three digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "main/Form12.h"
#include "main/Form13.h"
#include "main/Form14.h"

namespace viewstest {
namespace {

using mainwin::Form12;
using mainwin::Form13;
using mainwin::Form14;

// The lines are chosen for the searches below: draw 0045 stands out of number order, draw 0003 has
// two tickets ending in 045, draw 0004 has tickets with leading zeros, and the line of draw 0005
// breaks off inside its first ticket. The cases refer to these lines by index, so a new line
// belongs at the end.
const std::vector<std::string> federalLines = {
    "Conc. 0001 ( 04/01/17 ) -- 53.823 29.714 49.809 42.480 54.244 ",
    "Conc. 0045 ( 07/01/17 ) -- 40.290 68.389 15.847 86.981 64.157 ",
    "Conc. 0003 ( 11/01/17 ) -- 04.512 48.045 51.822 32.045 82.466 ",
    "Conc. 0004 ( 14/01/17 ) -- 00.123 11.045 00.000 12.345 99.999 ",
    "Conc. 0005 ( 18/01/17 ) -- 53.8",
    "Conc. 0006 ( 21/01/17 ) -- 77.007 10.101 20.202 30.303 40.404 ",
};

class Results : public ViewsFixture {
  protected:
    // Form13 needs federal.dat in place before the files are opened; a test that writes another
    // file later has to call openFiles again.
    void SetUp() override {
        putLines("federal.dat", federalLines);
        openFiles();
    }
};

TEST_F(Results, EsportivaListsEveryLineAsStoredEachTimeItOpens) {
    // The Á is one byte in the file and two in this UTF-8 source, so the comparison below also
    // covers the conversion back from code page 1252.
    const std::vector<std::string> esportiva = {
        "Conc. 0001 ( 01/01/17 ) -- X 1 X X 1 X 1 1 2 1 X 1 1 ",
        "Conc. 0002 ( 08/01/17 ) -- 2 1 1 1 2 X 1 X 2 X X 1 2 ",
        "Conc. 0003 ( 15/01/17 ) -- Á 1 X X 2 X 1 X 2 X X X 1 ",
    };
    putLines("esporte.dat", esportiva);
    openFiles();
    // The second pass loads the window again after Esc unloaded it; the list must hold the lines
    // once, neither doubled nor missing.
    for (int opening = 0; opening < 2; ++opening) {
        Form12& f = ui::app().form<Form12>();
        EXPECT_EQ(f.caption(), "Resultados da Loteria Esportiva");
        EXPECT_EQ(lines(f.List1), esportiva);
        EXPECT_EQ(f.List1.listIndex(), 0);
        EXPECT_EQ(f.List1.font().name, "System");
        EXPECT_FALSE(f.List1.font().bold);
        f.userKeyPress(ui::keys::Escape);
        EXPECT_FALSE(f.isLoaded());
    }
}

TEST_F(Results, AnEmptyResultFileSelectsNothing) {
    putLines("esporte.dat", {});
    openFiles();
    Form12& f = ui::app().form<Form12>();
    EXPECT_EQ(f.List1.listCount(), 0);
    // With no line to select the index stays at -1, where a filled list opens on 0.
    EXPECT_EQ(f.List1.listIndex(), -1);
}

// One search: the name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores. The answer is the whole list expected afterwards, either draw
// lines or the single not-found message.
struct SearchCase {
    const char* name;
    bool centena;
    const char* typed;
    std::vector<std::string> answer;
};

// This copies from federalLines while it is initialised, so it must stay below it in the same
// source file.
const std::vector<SearchCase> searchCases = {
    {"WholeTicket", false, "53823", {federalLines[0]}},
    {"WholeTicketPaddedToFiveDigits", false, "123", {federalLines[3]}},
    {"WholeTicketZero", false, "0", {federalLines[3]}},
    {"WholeTicketMissing", false, "12346", {"O numero 12.346 nao foi encontrado."}},
    // Any of the five tickets, once per draw even when two of them match, in the list's order.
    {"CentenaOfAnyTicket", true, "045", {federalLines[2], federalLines[3]}},
    {"CentenaPaddedToThreeDigits", true, "7", {federalLines[5]}},
    {"CentenaMissing", true, "046", {"A centena 046 nao foi encontrada."}},
    {"CentenaOfFourDigitsFindsNothing", true, "1234", {"A centena 1234 nao foi encontrada."}},
    // The draw number and the date are not searched.
    {"CentenaNotInTheDrawNumber", true, "1", {"A centena 001 nao foi encontrada."}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct, so it must stay in the namespace of SearchCase.
void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

// A class of its own, because the tests of Results take no parameter; the files still come from
// the SetUp of Results.
class FederalSearch : public Results, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FederalSearch, ListsTheDrawsHoldingTheTicket) {
    const SearchCase& c = GetParam();
    Form13& results = ui::app().form<Form13>();
    EXPECT_EQ(lines(results.List1), federalLines);
    // The flag is -1 for the last three digits and 0 for the whole ticket; it must be set before
    // Form14 opens, which shows it as a check of 1 or 0.
    core::common().SearchCentena = c.centena ? -1 : 0;
    // The script must be in place before the click on results.Command2, which shows Form14 as a
    // modal window.
    host.whenShown<Form14>([&](Form14& f) {
        EXPECT_EQ(f.Check1.value(), c.centena ? 1 : 0);
        f.Text1.userType(c.typed);
        f.Command2.userClick();
        EXPECT_EQ(lines(f.List1), c.answer);
        EXPECT_EQ(f.Text1.text(), "");
        f.Command1.userClick();
    });
    results.Command2.userClick();
    EXPECT_EQ(host.modalLog(), std::vector<std::string>{"Form14"});
    EXPECT_EQ(results.mousePointer(), ui::MousePointer::Arrow);
}

INSTANTIATE_TEST_SUITE_P(Cases, FederalSearch, ::testing::ValuesIn(searchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The box takes five digits at most; Enter searches what it holds and is not typed.
TEST_F(Results, TheNumberBoxTakesFiveDigitsAndEnterSearches) {
    ui::app().form<Form13>();
    Form14& f = ui::app().form<Form14>();
    // The fixture leaves SearchCentena at -1, so the box opens checked and this click turns to
    // whole tickets.
    f.Check1.userClick();
    // The letter, point, space and hyphen are dropped, leaving 538234, and the sixth digit no
    // longer fits.
    f.Text1.userType("5a3.8 2-34");
    EXPECT_EQ(f.Text1.text(), "53823");
    f.Text1.userType("9");
    EXPECT_EQ(f.Text1.text(), "53823");
    // Back leaves 5382 and the 3 fits again: the limit is on what the box holds, not on the keys
    // pressed.
    f.Text1.userKeyPress(ui::keys::Back);
    f.Text1.userType("3");
    EXPECT_EQ(f.Text1.text(), "53823");
    f.Text1.userKeyPress(ui::keys::Return);
    EXPECT_EQ(lines(f.List1), std::vector<std::string>{federalLines[0]});
    EXPECT_EQ(f.Text1.text(), "");
    // An empty box searches nothing, with Enter or with "&Estudar".
    f.Text1.userKeyPress(ui::keys::Return);
    f.Command2.userClick();
    EXPECT_EQ(lines(f.List1), std::vector<std::string>{federalLines[0]});
}

// A pasted number gets in only as far as typing would (five digits); a text the box could never
// hold is refused with a beep and searches nothing.
TEST_F(Results, APastedLongNumberIsCutToFiveDigitsAndALongerTextIsRefused) {
    ui::app().form<Form13>();
    Form14& f = ui::app().form<Form14>();
    f.Check1.userClick();  // the whole ticket
    f.Text1.userPaste("99999999999999999999");
    EXPECT_EQ(f.Text1.text(), "99999");
    f.Command2.userClick();
    EXPECT_EQ(lines(f.List1), std::vector<std::string>{federalLines[3]});
    EXPECT_EQ(host.beeps(), 0);

    // Text set from code is not cut as the paste was, so all twenty digits reach the search. The
    // list keeps the answer of the search before.
    f.Text1.setText("99999999999999999999");
    f.Command2.userClick();
    EXPECT_EQ(host.beeps(), 1);
    EXPECT_EQ(lines(f.List1), std::vector<std::string>{federalLines[3]});
}

TEST_F(Results, TheCentenaChoiceHoldsForLaterOpenings) {
    ui::app().form<Form13>();
    Form14& first = ui::app().form<Form14>();
    EXPECT_EQ(first.Check1.value(), 1);
    // The click alone stores the choice, before the window is closed.
    first.Check1.userClick();
    EXPECT_EQ(core::common().SearchCentena, 0);
    first.Command1.userClick();
    Form14& second = ui::app().form<Form14>();
    EXPECT_EQ(second.Check1.value(), 0);
    second.Check1.userClick();
    EXPECT_EQ(core::common().SearchCentena, -1);
}

}  // namespace
}  // namespace viewstest
