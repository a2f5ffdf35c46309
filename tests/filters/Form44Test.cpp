// The filter-kind chooser answered every way a user can.
#include <functional>

#include "FiltersFixture.h"
#include "filters/Form44.h"

namespace filterstest {
namespace {

using filters::Form44;

using FilterKindChooser = FiltersFixture;

// ChooseFilterKind() returns only after the form has been answered, so each row registers its
// script first and lets the call run it. The answer is then checked in three places: the returned
// kind, the shared FilterKind, and the form being unloaded.
TEST_F(FilterKindChooser, EachWayOfClosingGivesItsAnswerAndLeavesTheCallersVariablesAlone) {
    struct Case {
        const char* name;
        std::function<void(Form44&)> answer;
        int kind;
    } cases[] = {
        {"predefined", [](Form44& f) { f.Command1.userClick(); }, 1},
        {"custom", [](Form44& f) { f.Command2.userClick(); }, 2},
        {"Cancela", [](Form44& f) { f.Command3.userClick(); }, 0},
        {"Esc", [](Form44& f) { f.userKeyPress(ui::keys::Escape); }, 0},
        {"close box", [](Form44& f) { f.userClose(); }, 0},
    };
    // Both values are non-zero and differ from each other, so a reset or a mix-up of the two would
    // show in the checks after the loop.
    core::common().FilterGame = 2;
    core::common().FilterCaller = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::common().FilterKind = 1;  // an earlier answer never survives a new show
        host.whenShown<Form44>([&](Form44& f) {
            EXPECT_EQ(f.caption(), "Selecione o Tipo de Filtro que Deseja");
            // The 1 put in above is already 0 before the answer is given, so the three cancelling
            // rows can't pass on an old value.
            EXPECT_EQ(core::common().FilterKind, 0);
            c.answer(f);
        });
        EXPECT_EQ(filters::ChooseFilterKind(), c.kind);
        EXPECT_EQ(core::common().FilterKind, c.kind);
        // An unloaded form also means that the next row starts with a fresh one.
        EXPECT_EQ(ui::app().loaded<Form44>(), nullptr);
    }
    EXPECT_EQ(core::common().FilterGame, 2);
    EXPECT_EQ(core::common().FilterCaller, 4);
}

TEST_F(FilterKindChooser, ShowsBothChoicesWithTheirNotesCentredOnTheScreen) {
    host.whenShown<Form44>([](Form44& f) {
        EXPECT_EQ(f.Command1.caption(), "Filtros Pré-Definidos");
        EXPECT_EQ(f.Command2.caption(), "Filtros Personalizados");
        EXPECT_EQ(f.Command3.caption(), "&Cancela");
        EXPECT_EQ(f.Label1.caption(),
                  "Para utilizar os filtros pré-definidos pelo seu Zelvora (Linhas, Colunas, "
                  "Esquerda/Direira, Par/Ímpar, Primos, etc, clique no botão abaixo:");
        EXPECT_EQ(f.Label2.caption(),
                  "Para utilizar os filtros criados por você mesmo, utilize a opção abaixo. "
                  "Através dela, poderás criar também novos filtros.");
        // The screen measures 12000 by 9000 here: a form 6000 wide would have its left edge at
        // 3000.
        EXPECT_EQ(f.left(), (12000 - f.width()) / 2);
        EXPECT_EQ(f.top(), (9000 - f.height()) / 2);
        // The script must close the form, because the call below waits for an answer; its result
        // is of no interest here.
        f.Command3.userClick();
    });
    filters::ChooseFilterKind();
}

}  // namespace
}  // namespace filterstest
