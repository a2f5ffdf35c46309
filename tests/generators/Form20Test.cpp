// The hot-pick window: the search on the draws of the game, its two lists kept in step, the
// boxes and options, its commands, and its help window.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "checking/Form23.h"
#include "core/Common.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "core/Text.h"
#include "dialogs/ReportFrame.h"
#include "generators/Form20.h"
#include "filters/Form35.h"
#include "filters/Form43.h"
#include "filters/Form44.h"
#include "generators/Form24.h"
#include "patterns/Form18.h"
#include "printing/Form39.h"
#include "tests/generators/PicksFixture.h"
#include "ui/RecordingPrinter.h"

namespace {

using generators::Form20;
using pickstest::Draw;
using pickstest::Notice;

// Draws of distinct numbers 1..highest, made from a fixed seed.
std::vector<Draw> someDraws(int count, int highest, int perDraw, unsigned seed = 7) {
    // The output of mt19937 for a given seed is fixed by the C++ standard, while that of the
    // library distributions is not. Taking the remainder directly therefore gives the same draws
    // on every platform.
    std::mt19937 engine(seed);
    std::vector<Draw> draws;
    for (int d = 1; d <= count; ++d) {
        // The set refuses repeats and keeps the numbers ascending. highest must be at least
        // perDraw, or the loop that fills the set would never end.
        std::set<int> numbers;
        while (int(numbers.size()) < perDraw) numbers.insert(int(engine() % highest) + 1);
        draws.push_back({d, std::vector<int>(numbers.begin(), numbers.end())});
    }
    return draws;
}

std::vector<int> numbersOf(const std::string& gameLine) {
    // A bet line opens with seven characters such as "0001 - ", so the numbers start at character
    // 8, counted from 1. A bet without numbers gives an empty vector.
    std::istringstream in(core::midChars(gameLine, 8));
    std::vector<int> out;
    for (int n; in >> n;) out.push_back(n);
    return out;
}

// The prize line of a bet, counted here from the draws.
std::string expectedPrizeLine(const std::string& gameLine, const std::vector<Draw>& draws,
                              int perDraw, int tier) {
    const std::vector<int> bet = numbersOf(gameLine);
    // Indexed by hits, from 0 to perDraw. Index 0 is counted like the others but appears neither
    // in the line nor in the total.
    std::vector<int> histogram(perDraw + 1);
    for (const Draw& d : draws) {
        int hits = 0;
        // Compares each place of the draw with each number of the bet, so a number that a draw
        // holds twice counts as two hits.
        for (int n : d.numbers)
            for (int b : bet) hits += n == b;
        ++histogram[hits];
    }
    int prizes = 0;
    // A prize is a draw with at least tier hits. With tier 3 and the counts 1-27 2-10 3-02 4-01
    // 5-00 6-00 the total is 2 + 1 = 3, written as 03.
    for (int t = tier; t <= perDraw; ++t) prizes += histogram[t];
    std::string line = gameLine.substr(0, 6) + " ( ";
    for (int t = 1; t <= perDraw; ++t) {
        std::string count = std::to_string(histogram[t]);
        // Pads to two digits but never cuts: 1000 draws stay 1000.
        if (count.size() < 2) count = "0" + count;
        line += std::to_string(t) + "-" + count + " ";
    }
    std::string total = std::to_string(prizes);
    if (total.size() < 2) total = "0" + total;
    return line + ")  ** " + total + " na faixa de premiação inicial **";
}

// Skips the two stars and the blank after them; stoi then stops at the blank that follows the
// number.
int prizeCount(const std::string& prizeLine) {
    const auto at = prizeLine.find("**");
    return std::stoi(prizeLine.substr(at + 3));
}

class Form20Test : public pickstest::PicksFixture {
protected:
    // Opens the window; a test that brings no Mega Sena draws gets a few, so that the run of the
    // load finds its bets.
    Form20& open() {
        // The load itself runs a search on Mega Sena, so this file has to exist before the window
        // opens. A test that wrote its own msena.dat beforehand keeps it.
        if (!has("msena.dat")) putDraws("msena.dat", someDraws(60, 60, 6, 11));
        openFiles();
        // A known value for the game of the rest of the program; tests compare with it later to
        // see that this window leaves it as it was.
        core::common().CurrentGame = 1;
        return openWindow<Form20>();
    }
    // Types into a box and presses Enter there.
    static void enter(ui::TextBox& box, const std::string& text) {
        // Replaces the content of the box, then sends Enter to the box itself, which starts the
        // search with whatever the other boxes and options hold at that moment.
        box.userFill(text);
        box.userKeyPress(13);
    }
};

// PickGame is set to another game first, so the 0 found at the end shows that the load chose Mega
// Sena. The bets are random, so the test checks their form, and works out the prize line of each
// from the draws.
TEST_F(Form20Test, OpeningListsThreeMegaSenaBetsWithTheirPrizeRecord) {
    const auto draws = someDraws(60, 60, 6);
    putDraws("msena.dat", draws);
    core::common().PickGame = 2;
    Form20& f = open();
    ASSERT_EQ(f.List1.listCount(), 3);
    ASSERT_EQ(f.List2.listCount(), 3);
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        const std::string line = f.List1.list(i);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.substr(0, 7), "000" + std::to_string(i + 1) + " - ");
        EXPECT_EQ(line.back(), ' ');
        const auto bet = numbersOf(line);
        ASSERT_EQ(bet.size(), 6u);
        EXPECT_TRUE(std::is_sorted(bet.begin(), bet.end()));
        EXPECT_EQ(std::set<int>(bet.begin(), bet.end()).size(), 6u);
        EXPECT_GE(bet.front(), 1);
        EXPECT_LE(bet.back(), 60);
        EXPECT_EQ(f.List2.list(i), expectedPrizeLine(line, draws, 6, 3));
        EXPECT_GE(prizeCount(f.List2.list(i)), 1);
    }
    EXPECT_TRUE(f.List1.selected(0));
    EXPECT_TRUE(f.List2.selected(0));
    EXPECT_EQ(core::common().PickGame, 0);
    EXPECT_EQ(core::common().CurrentGame, 1);
}

TEST_F(Form20Test, QuinaCountsFiveTiersAndCannotStartAtSix) {
    const auto draws = someDraws(80, 80, 5);
    putDraws("quina.dat", draws);
    Form20& f = open();
    // Chooses six hits as the starting tier before the change to Quina, whose draws have only five
    // numbers. The window must then disable that option and fall back to three hits, index 2.
    f.Option2[5].userClick();
    f.Option1[2].userClick();
    EXPECT_FALSE(f.Option2[5].enabled());
    EXPECT_TRUE(f.Option2[2].value());
    f.Text1[0].userFill("15");
    f.Text1[1].userFill("3");
    enter(f.Text1[2], "0");
    EXPECT_EQ(f.List1.listCount(), 3);
    for (int i = 0; i < f.List2.listCount(); ++i) {
        EXPECT_EQ(f.List2.list(i), expectedPrizeLine(f.List1.list(i), draws, 5, 3));
        EXPECT_EQ(f.List2.list(i).find("6-"), std::string::npos);
    }
    EXPECT_EQ(core::common().PickGame, 2);
    // Going back to a six-number game enables the option again but does not bring back the earlier
    // choice of six; the start stays at three hits.
    f.Option1[1].userClick();
    EXPECT_TRUE(f.Option2[5].enabled());
    EXPECT_TRUE(f.Option2[2].value());
    // Switching the game keeps the lists.
    EXPECT_EQ(f.List1.listCount(), 3);
}

TEST_F(Form20Test, ADrawHoldingANumberTwiceCountsEachPlace) {
    // A bet with the 3 but none of 4, 5 and 6 scores two hits in the first draw through that
    // number alone, which reaches the starting tier of 2 chosen below.
    const std::vector<Draw> draws = {{1, {3, 3, 4, 5, 6}}, {2, {10, 20, 30, 40, 50}}};
    putDraws("quina.dat", draws);
    Form20& f = open();
    f.Option1[2].userClick();
    f.Option2[1].userClick();
    f.Text1[0].userFill("10");
    enter(f.Text1[1], "5");
    ASSERT_EQ(f.List1.listCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.List2.list(i), expectedPrizeLine(f.List1.list(i), draws, 5, 2));
}

TEST_F(Form20Test, BoxesDecideSizeCountAndMinimum) {
    putDraws("ssena.dat", someDraws(30, 48, 6));
    // k is the size of a bet, q the number of bets and m the least number of prizes for each. Size
    // 19 is the largest accepted: 20 beeps and keeps the old lists. A count of 0 still gives one
    // bet, and size 0 gives bets without numbers.
    struct Case {
        std::string k, q, m;
        int lines;        // -1: the lists are kept as they were
        size_t numbers;
        bool beep;
    } cases[] = {
        {"20", "3", "1", -1, 0, true},  {"19", "2", "1", 2, 19, false},
        {"6", "0", "0", 1, 6, false},   {"0", "4", "0", 4, 0, false},
        {"7", "5", "0", 5, 7, false},
    };
    Form20& f = open();
    f.Option1[1].userClick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k + "/" + c.q + "/" + c.m);
        const auto before = lines(f.List1);
        host.resetBeeps();
        // Set to another game before each run, so that the 1 found afterwards comes from this run.
        // It is expected even when the size is refused.
        core::common().PickGame = 0;
        f.Text1[0].userFill(c.k);
        f.Text1[1].userFill(c.q);
        enter(f.Text1[2], c.m);
        EXPECT_EQ(host.beeps(), c.beep ? 1 : 0);
        EXPECT_EQ(core::common().PickGame, 1);
        if (c.lines < 0) {
            EXPECT_EQ(lines(f.List1), before);
            continue;
        }
        ASSERT_EQ(f.List1.listCount(), c.lines);
        for (const auto& line : lines(f.List1)) EXPECT_EQ(numbersOf(line).size(), c.numbers);
        if (c.numbers == 0) {
            EXPECT_EQ(f.List1.list(0), "0001 - ");
            // A bet without numbers has 0 hits in each of the 30 draws, and draws without a hit
            // are not shown, so all six counts read 00.
            EXPECT_EQ(f.List2.list(0),
                      "0001 - ( 1-00 2-00 3-00 4-00 5-00 6-00 )  ** 00 na faixa de premiação inicial **");
        }
    }
    // Letters never reach the boxes.
    f.Text1[1].userFill("");
    f.Text1[1].userType("1a2");
    EXPECT_EQ(f.Text1[1].text(), "12");
}

TEST_F(Form20Test, AMinimumNoBetReachesEndsWithWhatWasFoundAndSaysSo) {
    putDraws("msena.dat", someDraws(5, 60, 6));
    Form20& f = open();
    notices.clear();
    // A bet wins at most one prize per draw, so five draws can never give six. The search has to
    // give up by itself, tell the user and restore the pointer.
    f.Text1[2].userFill("6");
    f.Command2.userClick();
    EXPECT_EQ(f.List1.listCount(), 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "Premiação Mínima não Alcançada");
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

// Without past draws (a draw file that could not be opened, or an empty one) no bet has a record
// to be chosen by: the window says so and searches nothing, from its load on.
TEST_F(Form20Test, NoDrawsToScoreByGiveTheNoticeAndNoSearch) {
    const Notice noMega{"Nenhum Concurso Encontrado",
                        "Não há nenhum concurso da Mega Sena gravado: os palpites quentes são "
                        "escolhidos pelos resultados dos concursos passados."};
    const Notice noQuina{"Nenhum Concurso Encontrado",
                         "Não há nenhum concurso da Quina gravado: os palpites quentes são "
                         "escolhidos pelos resultados dos concursos passados."};
    // Makes the opening fail for msena.dat alone, so that one game has no open file and another,
    // Quina, has an open file without draws. Both must lead to the same kind of notice.
    core::FaultyFileSystem fs;
    fs.failOpen = true;
    fs.openFailName = "msena.dat";
    putDraws("quina.dat", {});
    putDraws("ssena.dat", someDraws(30, 48, 6));
    openFiles(fs);
    ASSERT_FALSE(core::files().isOpen(core::FileNo::MegaDraws));
    core::common().CurrentGame = 1;
    Form20& f = openWindow<Form20>();
    // One notice already comes from the search at load, before any click.
    EXPECT_EQ(notices, std::vector<Notice>{noMega});
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List2.listCount(), 0);

    f.Option1[1].userClick();
    f.Command2.userClick();
    // Super Sena has draws and is searched normally. Its three bets also give the Quina run
    // something to clear, which the empty lists further down depend on.
    EXPECT_EQ(f.List1.listCount(), 3);
    f.Option1[2].userClick();
    f.Command2.userClick();  // an empty draw file
    EXPECT_EQ(notices, (std::vector<Notice>{noMega, noQuina}));
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List2.listCount(), 0);
    EXPECT_EQ(core::common().PickGame, 2);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

TEST_F(Form20Test, EveryDrawOfALongFileCounts) {
    std::vector<Draw> draws;
    // The draws are identical, so a bet scores either in all 1000 or in none. With a minimum of
    // 1000 a single draw left out of the count would make the search fail.
    for (int d = 1; d <= 1000; ++d) draws.push_back({d, {1, 2, 3, 4, 5, 6}});
    putDraws("msena.dat", draws);
    Form20& f = open();
    f.Option2[0].userClick();
    f.Text1[0].userFill("19");
    f.Text1[1].userFill("1");
    enter(f.Text1[2], "1000");
    ASSERT_EQ(f.List1.listCount(), 1);
    EXPECT_EQ(f.List2.list(0), expectedPrizeLine(f.List1.list(0), draws, 6, 1));
    EXPECT_EQ(prizeCount(f.List2.list(0)), 1000);
}

TEST_F(Form20Test, ListsStayInStepAndADoubleClickChecksTheBetOfThatRow) {
    putDraws("msena.dat", someDraws(20, 60, 6));
    Form20& f = open();
    f.Text1[1].userFill("8");
    f.Option2[3].userClick();
    enter(f.Text1[2], "0");
    // List1 takes several rows: a plain click drops the row selected at load, and Ctrl adds to the
    // selection. List2 marks one row and follows the last one chosen. Selecting row 5 there adds
    // it to List1 without losing rows 1 and 3.
    f.List1.userSelect(1);
    f.List1.userSelect(3, ui::shift::Ctrl);
    EXPECT_EQ(f.List2.listIndex(), 3);
    f.List2.userSelect(5);
    for (int row : {1, 3, 5}) EXPECT_TRUE(f.List1.selected(row)) << row;
    EXPECT_FALSE(f.List1.selected(0));
    EXPECT_TRUE(f.List2.selected(5));
    EXPECT_FALSE(f.List2.selected(3));

    std::string checked;
    int tier = -1;
    host.whenShown<checking::Form23>([&](checking::Form23& c) {
        checked = c.Text1.text();
        for (int i = 0; i < 6; ++i)
            if (c.Option2[i].value()) tier = i;
        c.Command1.userClick();
    });
    // The double click falls on the prize list, yet the bet to check has to come from the same row
    // of List1. The starting tier goes along: index 3, the one chosen above.
    f.List2.userDblClick(6);
    EXPECT_EQ(checked, core::trim(core::midChars(f.List1.list(6), 8)));
    EXPECT_EQ(tier, 3);
}

TEST_F(Form20Test, ReportPrintsParametersAndEachBetWithItsPrizeCounts) {
    putDraws("ssena.dat", someDraws(30, 48, 6));
    Form20& f = open();
    f.Option1[1].userClick();
    f.Option2[1].userClick();
    f.Text1[1].userFill("2");
    enter(f.Text1[2], "1");
    ASSERT_EQ(f.List1.listCount(), 2);
    // Registered before the click on Command3, which opens the print dialog; the script confirms
    // it and the pages go to the recording printer.
    host.whenShown<printing::Form39>([](printing::Form39& d) {
        d.Option1[0].userClick();
        d.Command1.userClick();
    });
    f.Command3.userClick();
    const auto printed = host.recordingPrinter().lastDocumentLines();
    auto at = std::find(printed.begin(), printed.end(),
                        "  Impressão de Palpites Quentes para a Super Sena");
    ASSERT_NE(at, printed.end());
    const std::vector<std::string> parameters(at + 1, at + 5);
    EXPECT_EQ(parameters, (std::vector<std::string>{
                              "         Quantidade de Dezenas por Volante:   06",
                              "                    Quantidade de Palpites: 0002",
                              "              Premiação Mínima por Volante:   01",
                              "                Faixa de Premiação Inicial:    2"}));
    const std::string prize = f.List2.list(0);
    // Cuts the prize line from its dash at index 5 up to the words after the total. The printed
    // row is thus the bet, the counts and the total between stars, without the closing phrase.
    const std::string counts = prize.substr(5, prize.find(" na") - 5);
    EXPECT_EQ(*(at + 6), "     " + f.List1.list(0) + counts + " **");
    EXPECT_EQ(*(at + 5), dialogs::reportRule());
}

TEST_F(Form20Test, FilteringReselectsTheFirstRowOfBothLists) {
    putDraws("ssena.dat", someDraws(30, 48, 6));
    Form20& f = open();
    f.Option1[1].userClick();
    f.Text1[1].userFill("4");
    enter(f.Text1[2], "0");
    f.List1.userSelect(2);
    struct Case {
        int choice;  // Form44's button: 1 predefined, 3 cancel
        bool predefined;
    } cases[] = {{3, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Removes the selection of the first row, so that finding it selected afterwards proves
        // that the command set it again, on cancelling too.
        f.List1.setSelected(0, false);
        host.whenShown<filters::Form44>([&c](filters::Form44& k) {
            (c.choice == 1 ? k.Command1 : k.Command3).userClick();
        });
        bool shown = false;
        // The window of predefined filters is scripted only where it should open; shown then tells
        // whether it really did.
        if (c.predefined)
            host.whenShown<filters::Form35>([&shown](filters::Form35& p) {
                shown = true;
                p.Command1.userClick();
            });
        f.Command7.userClick();
        EXPECT_EQ(shown, c.predefined);
        EXPECT_EQ(core::common().FilterGame, 1);
        EXPECT_EQ(core::common().FilterCaller, 1);
        EXPECT_EQ(f.List1.listCount(), 4);
        EXPECT_TRUE(f.List1.selected(0));
        EXPECT_TRUE(f.List2.selected(0));
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
    }
}

TEST_F(Form20Test, CustomFiltersWorkUnderTheHourglassAndMayLeaveNothing) {
    putDraws("quina.dat", someDraws(30, 80, 5));
    Form20& f = open();
    f.Option1[2].userClick();
    enter(f.Text1[2], "0");
    f.List1.setSelected(0, false);
    // The pass that keeps the bets comes first, because the other one empties both lists for good.
    for (bool deleteAll : {false, true}) {
        SCOPED_TRACE(deleteAll);
        host.whenShown<filters::Form44>([](filters::Form44& k) { k.Command2.userClick(); });
        ui::MousePointer during = ui::MousePointer::Default;
        int game = -1;
        host.whenShown<filters::Form43>([&](filters::Form43& c) {
            // Pointer and game are read inside the script, while the filter window is open; once
            // the command has returned, the pointer is back to normal.
            during = f.mousePointer();
            game = core::common().FilterGame;
            // A filter that rejects every bet leaves both lists empty.
            if (deleteAll) {
                f.List1.clear();
                f.List2.clear();
            }
            c.Command2.userClick();
        });
        f.Command7.userClick();
        EXPECT_EQ(host.pendingScripts(), 0);
        EXPECT_EQ(during, ui::MousePointer::Hourglass);
        EXPECT_EQ(game, 2);
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
        if (!deleteAll) {
            EXPECT_TRUE(f.List1.selected(0));
            EXPECT_TRUE(f.List2.selected(0));
        } else {
            // With no rows left there is nothing to select again, and the command must finish
            // without marking a row that does not exist.
            EXPECT_EQ(f.List1.selCount(), 0);
            EXPECT_EQ(f.List2.listIndex(), -1);
        }
    }
}

TEST_F(Form20Test, StudiesOpenOnTheWindowsGame) {
    putDraws("quina.dat", someDraws(10, 80, 5));
    Form20& f = open();
    f.Option1[2].userClick();
    int game = -1;
    // The script notes which game option the studies window opened with and closes it, so the
    // click on Command6 can return. The window's own game, 2, is expected there, while CurrentGame
    // still reads 1 afterwards.
    host.whenShown<patterns::Form18>([&game](patterns::Form18& s) {
        for (int i = 0; i < 4; ++i)
            if (s.Option1[i].value()) game = i;
        s.Command1.userClick();
    });
    f.Command6.userClick();
    EXPECT_EQ(game, 2);
    EXPECT_EQ(core::common().CurrentGame, 1);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

TEST_F(Form20Test, EscClosesTheWindow) {
    Form20& f = open();
    // The key is sent to a text box and not to the window, which shows that Esc works while the
    // user is typing.
    f.Text1[0].userKeyPress(27);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(Form20Test, HelpAlternatesItsTitleAndHoldsTheParagraphs) {
    Form20& f = open();
    std::string text;
    std::vector<std::pair<std::string, ui::Color>> titles;
    host.whenShown<generators::Form24>([&](generators::Form24& h) {
        text = h.Text1.text();
        titles.push_back({h.Label1.caption(), h.Label1.foreColor()});
        // Two steps of the clock are enough for a full cycle: the second title appears and then
        // the first returns, with its colour. BlinkCount is set to 0 before opening and must count
        // both changes.
        for (int i = 0; i < 2; ++i) {
            host.advance(5000);
            titles.push_back({h.Label1.caption(), h.Label1.foreColor()});
        }
        h.Command1.userClick();
    });
    core::common().BlinkCount = 0;
    f.Command4.userClick();
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0].first, "Como Apostar com Palpites QUENTES");
    EXPECT_EQ(titles[0].second, 0x00C000C0u);
    EXPECT_EQ(titles[1].first, "Com este método você tem muito mais chances de ganhar");
    EXPECT_EQ(titles[1].second, 0x000000FFu);
    EXPECT_EQ(titles[2], titles[0]);
    EXPECT_EQ(core::common().BlinkCount, 2);
    // Paragraphs of short lines, each opening with three blanks.
    size_t start = 0;
    int paragraphs = 0;
    // Paragraphs are separated by an empty line, four characters in all. At the last one end
    // becomes the text size and start moves past it, which ends the loop. A separator at the very
    // end would yield an empty paragraph and fail the check of the blanks.
    while (start <= text.size()) {
        size_t end = text.find("\r\n\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        // Looks at the first four characters only: the first one that is not blank must be at
        // index 3, so two blanks fail as well as four.
        EXPECT_EQ(paragraph.substr(0, 4).find_first_not_of(' '), 3u) << paragraph;
        ++paragraphs;
        start = end + 4;
    }
    EXPECT_EQ(paragraphs, 10);
    std::istringstream in(text);
    // getline cuts at the line feed and leaves the carriage return on the line, where it counts
    // towards the 52.
    for (std::string line; std::getline(in, line);) EXPECT_LE(core::charLength(line), 52) << line;
    EXPECT_NE(text.find("Quantidade de Dezenas: "), std::string::npos);
    EXPECT_NE(text.find("Faixa de Premiacao Inicial:"), std::string::npos);
    // The example prize line keeps the two blanks of the prize line it shows, whichever single
    // blanks became line ends.
    std::string joined;
    for (size_t i = 0; i < text.size(); ++i) {
        // Each line end becomes one blank, and the extra step skips its second character. A
        // sentence broken across lines can then be searched as a whole, with double blanks kept.
        if (text.compare(i, 2, "\r\n") == 0) {
            joined += ' ';
            ++i;
        } else {
            joined += text[i];
        }
    }
    EXPECT_NE(joined.find("0001 - ( 1-27 2-10 3-02 4-01 5-00 6-00 )  ** 03 na faixa de "
                          "premiação inicial **"),
              std::string::npos);
}

}  // namespace
