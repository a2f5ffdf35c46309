// The custom studies and the custom filter as the user reaches them: the past-draw study opened
// from the main window's tool list, and "&Filtrar" of a generator window answered with
// "Filtros Personalizados".
#include <string>
#include <vector>

#include "../filters/StudiesFixture.h"
#include "filters/Form41.h"
#include "filters/Form43.h"
#include "filters/Form44.h"
#include "generators/GeneratorCommands.h"
#include "main/Form1.h"
#include "patterns/Form18.h"

namespace filterstest {
namespace {

// Each test registers handlers with whenShown before the click or call that opens a window, then
// drives the nested windows from inside those handlers. The constructor stores the draws and
// studies that both tests start from. The first test checks the editor's contents through a flag,
// the second through the bets left in the generator's list.
class Openers : public StudiesFixture {
  protected:
    Openers() {
        putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
        putDraws("trinca.dat", {{4, {1, 2, 3}}, {5, {7, 8, 9}}});
        // "Mega" comes first so that the editor has to pick "Baixas" by game, not by position.
        putStudies({{"Mega", 0, -1, {{1}}}, {"Baixas", 3, -1, {{1, 2, 3, 4, 5}, {6, 7, 8}}}});
    }
    // The opener is held outside the fixture, so it is cleared to keep it from reaching a later
    // test.
    ~Openers() override { patterns::setCustomStudiesOpener(nullptr); }
};

TEST_F(Openers, ThePastDrawStudyFromTheMainWindowOpensTheEditorOnItsGame) {
    auto& main = ui::app().form<mainwin::Form1>();
    main.show();
    bool edited = false;
    host.whenShown<patterns::Form18>([&](patterns::Form18& study) {
        study.Option1[3].userClick();
        host.whenShown<filters::Form41>([&](filters::Form41& editor) {
            edited = true;
            EXPECT_EQ(editor.Combo2.text(), "Estudos para a Trinca");
            EXPECT_EQ(editor.List1.text(), "Baixas");
            editor.Command6.userClick();
            EXPECT_EQ(editor.List2.listCount(), 2);
            editor.Command2[1].userKeyPress(27);
        });
        study.Command23.userClick();
        study.Command1.userClick();
    });
    main.List4.userSelect(1);
    main.Command6.userClick();
    // Without this flag, expectations inside a handler that never ran would pass unnoticed.
    EXPECT_TRUE(edited);
}

TEST_F(Openers, FiltrarWithTheCustomChoiceOpensTheCustomFilterOnTheCallersList) {
    openFiles();
    auto& wheel = generator<6>({"00001 - 01 02 03", "00002 - 01 06 09", "00003 - 20 21 22"});
    generators::GeneratorWindow w{&wheel, &wheel.List1, nullptr, generators::Generator::TrincaWheel,
                                  [] { return betlist::Game::Trinca; }};
    host.whenShown<filters::Form44>([](filters::Form44& k) { k.Command2.userClick(); });
    host.whenShown<filters::Form43>([](filters::Form43& f) {
        EXPECT_EQ(f.Combo2.text(), "Filtros para a Trinca");
        f.Command6.userClick();
        // Hits per group of "Baixas": 01 06 09 has 01 in the first group and 06 in the second,
        // giving ( 1 1 ).
        EXPECT_EQ(lines(f.List4), (Lines{"( 3 0 )", "( 1 1 )", "( 0 0 )"}));
        f.List4.userSelect(1);
        f.Command1.userClick();
    });
    generators::FilterBets(w);
    // Row 1, counted from zero, was ( 1 1 ), so 01 06 09 goes and 20 21 22 is renumbered from
    // 00003 to 00002.
    EXPECT_EQ(lines(wheel.List1), (Lines{"00001 - 01 02 03", "00002 - 20 21 22"}));
}

}  // namespace
}  // namespace filterstest
