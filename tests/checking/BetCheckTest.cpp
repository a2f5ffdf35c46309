// The bet check window: the lines of a check over a small draw file, the tiers, the Trinca rule,
// the bets it refuses, the game change, the key filter, the grid and the printout.
#include <string>
#include <vector>

#include "CheckingFixture.h"
#include "checking/Form23.h"
#include "dialogs/ReportFrame.h"
#include "patterns/Metrics.h"

namespace checktest {
namespace {

using checking::Form23;

// Writes small draw files, works the bet check window as a user would, and compares the list line
// by line, along with the number grid, the option buttons, the message boxes and the printed page.
// Draws go to disk first, then open() opens the files and shows the window, then check() enters a
// bet and afterProfile() cuts the prize part out of the resulting list. The list is replaced by
// each accepted check and left alone by a refused one, so a test can run several checks in one
// window. The printout tests reuse all this and add the frame of a report.
const std::string MegaHeading = " " + std::string(39, '-') + "> Mega Sena <" + std::string(39, '-');
// Surrounds the counts per number of hits. A check without hits shows neither this line nor any
// counts, and the printout puts the report's own rule in its place.
const std::string Separator(103, '-');

class BetCheck : public CheckingFixture {
  protected:
    // Draw files have to be written before this call, because openFiles() opens them.
    Form23& open() {
        openFiles();
        return openWindow<Form23>();
    }
    // The game is clicked before the tier, since a game change can lower the tier: "5" becomes "3"
    // on Trinca. The option clicks can themselves run a check on whatever the box still holds, so
    // a bet left there that the new game refuses would bring up a message box before the new bet
    // is filled in.
    static void check(Form23& f, int game, int tier, const std::string& bet) {
        f.Option1[game - 1].userClick();
        f.Option2[tier - 1].userClick();
        f.Text1.userFill(bet);
        f.Command2.userClick();
    }
    // The lines after the profile: from the empty line after the nineteenth profile line on.
    static std::vector<std::string> afterProfile(const Form23& f) {
        // The first 24 lines are the heading, an empty line, the bet, an empty line, nineteen
        // profile lines (4 to 22) and one more empty line. The list must therefore hold a finished
        // check; the seven lines shown when the window opens are too few for this offset.
        std::vector<std::string> all = lines(f.List1);
        return std::vector<std::string>(all.begin() + 24, all.end());
    }
    void megaDraws() {
        // The numbers are out of order on purpose: the hits are listed in file order, while the
        // closing line gives the lowest and highest draw. Draw 0 can be listed as a hit but does
        // not become the lowest, so the range reads 0007 to 0012 although the file ends with 10.
        putDraws("msena.dat", {{7, {1, 2, 3, 4, 5, 6}},
                               {8, {1, 2, 3, 10, 20, 30}},
                               {0, {4, 5, 11, 12, 13, 14}},
                               {12, {1, 15, 16, 17, 18, 19}},
                               {10, {4, 5, 6, 40, 50, 60}}});
    }
};

TEST_F(BetCheck, AMegaSenaBetGetsItsProfileItsPrizesAndTheirCounts) {
    megaDraws();
    Form23& f = open();
    // Typed backwards and with stray blanks. The outer blanks are trimmed from the box and the
    // double one inside stays, while the list shows the bet in rising order.
    f.Text1.userType("  6 5 4  3 2 1 \r");
    EXPECT_EQ(f.Text1.text(), "6 5 4  3 2 1");
    const std::string bet = "01 02 03 04 05 06";
    using namespace patterns;
    // Plain values are worked out by hand: 1 to 6 add up to 21, and 2, 3 and 5 are the three
    // primes. The other patterns come from the patterns functions, so those lines test the wording
    // and the order, not the pattern rules. With the tier the window starts on, draw 0 (4 and 5)
    // and draw 12 (only 1) stay out.
    const std::vector<std::string> expected = {
        MegaHeading,
        "",
        "Estudo do Volante ----> 01 02 03 04 05 06 ",
        "",
        "                            Linha ----> " + RowPattern(bet),
        "                          Coluna ----> " + ColumnPattern(bet),
        "                     Par/Impar ----> 3 3",
        "          Esquerda/Direita ----> 5 1",
        "                 <=30 e >=31 ----> 6 0",
        "      Moldura/Ñ Moldura ----> " + FramePattern(1, bet),
        "                  Quadrantes ----> " + QuadrantPattern(1, bet),
        "           Primos/Ñ Primos ----> 3 3",
        "        Peneira/Fora Dela ----> " + SievePattern(bet),
        "      Soma das Dezenas ----> 21",
        "Dezenas na Seqüência ----> 6",
        "     Seqüência de Pares ----> " + EvenSequencePattern(bet),
        "  Seqüência de Ímpares ----> " + OddSequencePattern(bet),
        "       Números Invertidos ----> " + ReversedPairPattern(bet),
        "     Números no Espelho ----> " + MirrorPairPattern(bet),
        "               Quatro Cantos ----> " + CornerPattern(1, bet),
        "         Diagonal Principal ----> " + MainDiagonalPattern(bet),
        "    Diagonal Secundaria ----> " + SecondDiagonalPattern(bet),
        "             Maior Distância ----> " + LargestGapPattern(bet),
        "",
        "0007 -  01 02 03 04 05 06   (Sena)",
        "0008 -  01 02 03 10 20 30   (Terno)",
        "0010 -  04 05 06 40 50 60   (Terno)",
        "",
        Separator,
        "                03 pontos --> 02",
        "                06 pontos --> 01",
        Separator,
        "",
        "Total de Premiações Encontradas: 03",
        "",
        "Estudo Realizado entre os concursos 0007 e 0012",
    };
    EXPECT_EQ(lines(f.List1), expected);
    // The grid has 80 labels whatever the game. Label i stands for number i + 1, so the bet is at
    // 0 to 5, the rest of Mega Sena's 60 numbers is light yellow, and 61 to 80 keep the plain
    // button colour.
    for (int i = 0; i < 80; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.Label5[i].caption(), (i < 9 ? "0" : "") + std::to_string(i + 1));
        const ui::Color colour = i < 6    ? ui::colors::Red
                                 : i < 60 ? ui::colors::LightYellow
                                          : ui::colors::ButtonFace;
        EXPECT_EQ(f.Label5[i].backColor(), colour);
    }
}

TEST_F(BetCheck, TheTierChoosesWhichDrawsAreListedAndCounted) {
    megaDraws();
    Form23& f = open();
    // The same bet with every tier, its own hits: 5, 3, 2, 2, 2.
    const struct {
        int tier;
        std::vector<std::string> tail;
    } tiers[] = {
        {3,
         {"0007 -  01 02 03 04 05 06   (Quina)", "0008 -  01 02 03 10 20 30   (Terno)", "",
          Separator, "                03 pontos --> 01", "                05 pontos --> 01",
          Separator, "", "Total de Premiações Encontradas: 02", "",
          "Estudo Realizado entre os concursos 0007 e 0012"}},
        {2,
         {"0007 -  01 02 03 04 05 06   (Quina)", "0008 -  01 02 03 10 20 30   (Terno)",
          "0000 -  04 05 11 12 13 14   (Duque)", "0012 -  01 15 16 17 18 19   (Duque)",
          "0010 -  04 05 06 40 50 60   (Duque)", "", Separator, "                02 pontos --> 03",
          "                03 pontos --> 01", "                05 pontos --> 01", Separator, "",
          "Total de Premiações Encontradas: 05", "",
          "Estudo Realizado entre os concursos 0007 e 0012"}},
        {6,
         {"", "", "Total de Premiações Encontradas: 00", "",
          "Estudo Realizado entre os concursos 0007 e 0012"}},
    };
    // The three checks run in one window without clearing it, so a line left over from the check
    // before would show up in the comparison.
    for (const auto& t : tiers) {
        SCOPED_TRACE(t.tier);
        // Against draws 7, 8, 0, 12 and 10 the common numbers are 1 to 5, then 1 2 3, then 4 5,
        // then 1 15, then 4 5. Tier 3 keeps two draws, tier 2 keeps all five, and tier 6 keeps
        // none, which leaves two empty lines and a total of 00.
        check(f, 1, t.tier, "1 2 3 4 5 15");
        EXPECT_EQ(afterProfile(f), t.tail);
    }
}

TEST_F(BetCheck, EachGameReadsItsOwnFileWithItsHeadingLabelsAndTiers) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
    putDraws("ssena.dat", {{2, {11, 12, 13, 14, 15, 16}}});
    // Quina draws five numbers; the 0 in the sixth place must not appear in the hit line.
    putDraws("quina.dat", {{3, {21, 22, 23, 24, 25, 0}}});
    putDraws("trinca.dat", {{4, {9, 8, 7}}});
    struct Case {
        int game;
        std::string bet, heading, lowHigh, hit, count;
    };
    const Case cases[] = {
        {1, "1 2 3 4 5 6", " " + std::string(39, '-') + "> Mega Sena <" + std::string(39, '-'),
         "                 <=30 e >=31 ----> 6 0", "0001 -  01 02 03 04 05 06   (Sena)",
         "                06 pontos --> 01"},
        {2, "11 12 13 14 15 16",
         " " + std::string(39, '-') + "> Super Sena <" + std::string(38, '-'),
         "                 <=24 e >=25 ----> 6 0", "0002 -  11 12 13 14 15 16   (Sena)",
         "                06 pontos --> 01"},
        {3, "21 22 23 24 25", " " + std::string(42, '-') + ">   Quina   <" + std::string(40, '-'),
         "                 <=40 e >=41 ----> 5 0", "0003 -  21 22 23 24 25   (Quina)",
         "                05 pontos --> 01"},
        {4, "9 8 7", " " + std::string(42, '-') + ">   Trinca   <" + std::string(40, '-'),
         "                 <=12 e >=13 ----> 3 0", "0004 -  09 08 07   (Terno na Ordem)",
         "                03 pontos --> 01"},
    };
    Form23& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // Empties the box so that the game click inside check() does not run the last game's bet
        // against the new game.
        f.Text1.userFill("");
        check(f, c.game, 1, c.bet);
        EXPECT_EQ(f.List1.list(0), c.heading);
        // The widths follow from the dashes: 1 + 39 + 13 + 39 = 92 for Mega Sena, the same for
        // Super Sena with one dash fewer and one letter more, 1 + 42 + 13 + 40 = 96 for Quina and
        // 97 for Trinca.
        EXPECT_EQ(f.List1.list(0).size(), c.game <= 2 ? 92u : c.game == 3 ? 96u : 97u);
        EXPECT_EQ(f.List1.list(8), c.lowHigh);
        // With a single draw in the file the range starts and ends on it, so both ends are the
        // first four characters of the hit line.
        EXPECT_EQ(afterProfile(f),
                  (std::vector<std::string>{c.hit, "", Separator, c.count, Separator, "",
                                            "Total de Premiações Encontradas: 01", "",
                                            "Estudo Realizado entre os concursos " +
                                                c.hit.substr(0, 4) + " e " + c.hit.substr(0, 4)}));
    }
}

TEST_F(BetCheck, TrincaKeepsTheTypedOrderAndEachDrawnNumberTakesOneSlot) {
    // The same three numbers in another order, then in the bet's order, then a draw with none of
    // them, then one that holds a single 3.
    putDraws("trinca.dat", {{1, {3, 3, 7}}, {2, {3, 7, 3}}, {3, {5, 5, 5}}, {4, {9, 9, 3}}});
    Form23& f = open();
    // Draw 4 has one 3, so the two 3s of the bet score one point there and not two. Draw 3 scores
    // nothing and is not listed, yet it lies within the range of the closing line.
    check(f, 4, 1, "3 7 3");
    EXPECT_EQ(f.List1.list(2), "Estudo do Volante ----> 03 07 03 ");
    EXPECT_EQ(afterProfile(f),
              (std::vector<std::string>{
                  "0001 -  03 03 07   (Terno Fora de Ordem)", "0002 -  03 07 03   (Terno na Ordem)",
                  "0004 -  09 09 03   (Um Pt.)", "", Separator, "                01 ponto   --> 01",
                  "                03 pontos --> 02", Separator, "",
                  "Total de Premiações Encontradas: 03", "",
                  "Estudo Realizado entre os concursos 0001 e 0004"}));
    // The other way round: one 5 in the bet takes one of the three 5s drawn, which makes one point
    // and not three.
    check(f, 4, 1, "05");
    EXPECT_EQ(afterProfile(f)[0], "0003 -  05 05 05   (Um Pt.)");
    EXPECT_EQ(afterProfile(f)[3], "                01 ponto   --> 01");
}

TEST_F(BetCheck, ARepeatedNumberCountsOnceSoNoDrawGivesMoreHitsThanItHasNumbers) {
    megaDraws();
    Form23& f = open();
    // Counted number by number, the seven 1s and the 2 would give eight hits on draw 7, more than
    // the six numbers it has. Only the different numbers count, so it is two hits there and one on
    // draw 12, while the bet line still shows the repeats as typed.
    check(f, 1, 1, "1 1 1 1 1 1 1 2");
    EXPECT_EQ(f.List1.list(2), "Estudo do Volante ----> 01 01 01 01 01 01 01 02 ");
    EXPECT_EQ(afterProfile(f)[0], "0007 -  01 02 03 04 05 06   (Duque)");
    EXPECT_EQ(afterProfile(f)[2], "0012 -  01 15 16 17 18 19   (Um Pt.)");
}

TEST_F(BetCheck, ABetTheGameCannotHaveIsRefusedAndTheListStaysAsItWas) {
    megaDraws();
    Form23& f = open();
    check(f, 1, 3, "1 2 3 4 5 6");
    // Kept from an accepted bet, so that each refusal below can be seen to leave the list alone.
    const std::vector<std::string> before = lines(f.List1);
    std::string tooMany;
    // Each number from 1 to 32 is possible in Mega Sena, so the count alone causes the refusal.
    for (int n = 1; n <= 32; ++n) tooMany += std::to_string(n) + " ";
    struct Case {
        const char* what;
        int game;
        std::string bet;
        std::string notice;
    };
    const std::string mega =
        "Os números de um volante da Mega Sena vão de 01 a 60, e um volante tem no máximo 31 "
        "números.";
    const Case cases[] = {
        {"a 0", 1, "0 5 9", mega},
        {"above the game's highest", 1, "5 61", mega},
        {"a long digit run", 1, "5 99999999", mega},
        {"32 numbers", 1, tooMany, mega},
        {"Trinca stops at 25", 4, "5 26",
         "Os números de um volante da Trinca vão de 01 a 25, e um volante tem no máximo 31 "
         "números."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.Option1[0].setValue(true);
        f.Text1.setText(c.bet);
        // Fresh for each case, so the size below proves that this case brought up exactly one
        // message box.
        std::vector<Asked> asked;
        answer("Ok", &asked);
        // 26 is a fair Mega Sena number, so the last case is refused only by moving to Trinca; the
        // check button would accept it while Mega Sena is still chosen.
        if (c.game != 1)
            f.Option1[c.game - 1].userClick();  // the game change checks too
        else
            f.Command2.userClick();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Conferência");
        EXPECT_EQ(asked[0].text, c.notice);
        EXPECT_EQ(lines(f.List1), before);
        // Number 1 belongs to the earlier bet and to none of the refused ones, so red here means
        // that the grid was not repainted.
        EXPECT_EQ(f.Label5[0].backColor(), ui::colors::Red);
        EXPECT_TRUE(f.Option1[0].value());
    }
    // 31 numbers are a bet.
    std::string most;
    // The largest count allowed, one below the refused 32.
    for (int n = 1; n <= 31; ++n) most += std::to_string(n) + " ";
    check(f, 1, 3, most);
    // The label takes 24 characters and the first two numbers six more, which makes the 30
    // compared.
    EXPECT_EQ(f.List1.list(2).substr(0, 30), "Estudo do Volante ----> 01 02 ");
}

// A refused game or tier change leaves the options on the game and tier the list was made with,
// so that the list, the grid, the tiers offered and a printout all still belong together.
TEST_F(BetCheck, ARefusedChangeOfGameOrTierPutsTheOptionsBack) {
    putDraws("quina.dat", {{3, {1, 70, 75, 20, 30}}});
    Form23& f = open();
    const std::string notice =
        "Os números de um volante da Mega Sena vão de 01 a 60, e um volante tem no máximo 31 "
        "números.";
    // The box is still empty, so this click changes the game without a bet to refuse.
    f.Option1[2].userClick();  // Quina
    f.Text1.userFill("70 75 1");
    f.Text1.userKeyPress(ui::keys::Return);
    const std::vector<std::string> quina = lines(f.List1);
    ASSERT_EQ(quina[0], " " + std::string(42, '-') + ">   Quina   <" + std::string(40, '-'));

    std::vector<Asked> asked;
    answer("Ok", &asked);
    f.Option1[0].userClick();  // Mega Sena cannot hold 70 and 75
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, notice);
    EXPECT_TRUE(f.Option1[2].value());
    EXPECT_FALSE(f.Option1[0].value());
    // Index 5 is tier "6", which five drawn numbers cannot reach.
    EXPECT_FALSE(f.Option2[5].enabled());  // still the tiers of Quina
    EXPECT_EQ(lines(f.List1), quina);
    // Label 69 is number 70 from the bet. Label 60 is number 61, which is light yellow only while
    // the grid covers Quina's 80 numbers; on Mega Sena it would have the button colour.
    EXPECT_EQ(f.Label5[69].backColor(), ui::colors::Red);
    EXPECT_EQ(f.Label5[60].backColor(), ui::colors::LightYellow);

    // A tier chosen while the box holds a bet the game refuses goes back as well.
    f.Text1.userFill("70 99");
    answer("Ok", &asked);
    f.Option2[1].userClick();
    // The message boxes pile up in the same vector, so the size grows by one with each refusal.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(f.Option2[2].value());
    EXPECT_FALSE(f.Option2[1].value());
    EXPECT_EQ(lines(f.List1), quina);

    // Refused on the way to Trinca with the tier "5": neither the game nor the tier moves.
    f.Text1.userFill("70 75 1");
    // This bet suits Quina, so the tier change is accepted and the list now belongs to tier "5".
    f.Option2[4].userClick();
    answer("Ok", &asked);
    // An accepted move to Trinca would lower tier "5" to "3" and disable the button. The refusal
    // has to come before that or undo it, as the three lines at the end of this step check.
    f.Option1[3].userClick();
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_TRUE(f.Option1[2].value());
    EXPECT_TRUE(f.Option2[4].value());
    EXPECT_TRUE(f.Option2[4].enabled());

    answer("Sim");
    // The title in the printout names the game of the list, so it shows whether a refused game
    // slipped through.
    f.Command3.userClick();
    EXPECT_EQ(host.recordingPrinter().lastDocumentLines()[3],
              "     Conferência Automática de Volantes - Quina");
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST_F(BetCheck, AnEmptyFileAndAnEmptyBox) {
    // No draws are written, so the check has nothing to go through. The range then reads 9999 to
    // 0000, values which no draw has lowered or raised.
    Form23& f = open();
    check(f, 3, 3, "10 20 30 40 50");
    EXPECT_EQ(afterProfile(f),
              (std::vector<std::string>{"", "", "Total de Premiações Encontradas: 00", "",
                                        "Estudo Realizado entre os concursos 9999 e 0000"}));
    EXPECT_EQ(f.List1.list(0), " " + std::string(42, '-') + ">   Quina   <" + std::string(40, '-'));
    // Cleared before the change to Trinca, which stops at 25 and would refuse the 50 still in the
    // box.
    f.Text1.userFill("   ");
    check(f, 4, 1, "   ");
    EXPECT_EQ(f.Text1.text(), "");
    // A check of an empty box replaces the list with these three lines, fewer than the seven the
    // window opens with.
    EXPECT_EQ(lines(f.List1),
              (std::vector<std::string>{"Saiba quantas vezes o seu volante já foi premiado com ",
                                        "Ternos, Quadras, Quinas e Senas em  todos os concur-",
                                        "sos já sorteados e Boa Sorte."}));
    // The grid follows the new game even without a bet: 25 is Trinca's last number and 26 is
    // outside it.
    EXPECT_EQ(f.Label5[24].backColor(), ui::colors::LightYellow);
    EXPECT_EQ(f.Label5[25].backColor(), ui::colors::ButtonFace);
    EXPECT_EQ(f.Label5[9].backColor(), ui::colors::LightYellow);  // the Quina bet is gone
}

TEST_F(BetCheck, TheGameChangeOffersTheTiersItsDrawsCanReach) {
    Form23& f = open();
    // The box stays empty in this test, so the option clicks change tiers without a bet that could
    // be refused.
    f.Option2[4].userClick();  // "5"
    f.Option1[3].userClick();  // Trinca
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.Option2[i].enabled(), i < 3) << i;
    // Trinca cannot reach "5", so the choice drops to its highest tier, "3".
    EXPECT_TRUE(f.Option2[2].value());
    f.Option1[2].userClick();  // Quina
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.Option2[i].enabled(), i < 5) << i;
    f.Option2[4].userClick();
    // The step from Quina to Mega Sena only adds a tier, so the chosen "5" is still possible and
    // stays.
    f.Option1[0].userClick();  // Mega Sena keeps the tier
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(f.Option2[i].enabled()) << i;
    EXPECT_TRUE(f.Option2[4].value());
}

TEST_F(BetCheck, TheBoxTakesDigitsAndBlanksAndEnterChecks) {
    megaDraws();
    Form23& f = open();
    // The letter, the comma and the hyphen are dropped without leaving a blank, so 1, 2 and 3 run
    // together as 123. Mega Sena has no such number, but nothing is refused while typing.
    f.Text1.userType("1a,2-3 4 5 6");
    EXPECT_EQ(f.Text1.text(), "123 4 5 6");
    EXPECT_EQ(f.List1.listCount(), 7);  // no check yet
    f.Text1.userFill("1 2 3 4 5 6");
    // Enter starts the check and does not end up in the box.
    f.Text1.userType("\r");
    EXPECT_EQ(f.Text1.text(), "1 2 3 4 5 6");
    EXPECT_EQ(f.List1.list(0), MegaHeading);
    // 27 is Escape, which closes the window; the application is asked afterwards, not the window.
    f.userKeyPress(27);
    EXPECT_FALSE(ui::app().loaded<Form23>());
}

class BetCheckPrintout : public BetCheck {
  protected:
    std::vector<std::string> printed() { return host.recordingPrinter().lastDocumentLines(); }
    // Puts the three opening lines of a report above the body and the closing rule below it. The
    // title and the rule under it are not added here, so the body has to bring them.
    static std::vector<std::string> framed(std::vector<std::string> body) {
        std::vector<std::string> all = {"     ", dialogs::productLine(36), dialogs::reportRule()};
        all.insert(all.end(), body.begin(), body.end());
        all.push_back(dialogs::reportRule());
        return all;
    }
};

TEST_F(BetCheckPrintout, PrintsWhatTheListShowsUnderItsGamesTitle) {
    megaDraws();
    Form23& f = open();
    check(f, 1, 6, "1 2 3 4 5 6");
    std::vector<std::string> body = {"     Conferência Automática de Volantes - Mega Sena",
                                     dialogs::reportRule()};
    const std::vector<std::string> shown = lines(f.List1);
    // Starts at 1 because the printed title takes the place of the list's heading. The other lines
    // are indented by five blanks, except the separators, which become the report's rule.
    for (size_t i = 1; i < shown.size(); ++i)
        body.push_back(shown[i] == Separator ? dialogs::reportRule() : "     " + shown[i]);
    std::vector<Asked> asked;
    answer("Sim", &asked);
    f.Command3.userClick();
    EXPECT_EQ(printed(), framed(body));
    EXPECT_EQ(asked[0].title, "Confirmar Impressão");
    EXPECT_EQ(asked[0].text, "Tem certeza que deseja imprimir os dados agora ?");
    // The expected body is built from the list itself, so this makes sure that the bet really is
    // in it.
    EXPECT_NE(
        std::find(body.begin(), body.end(), "     Estudo do Volante ----> 01 02 03 04 05 06 "),
        body.end());
    EXPECT_EQ(host.recordingPrinter().documents().size(), 1u);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);

    // Answering no must leave the number of printed documents at one.
    answer("Não");
    f.Command3.userClick();
    EXPECT_EQ(host.recordingPrinter().documents().size(), 1u);
}

TEST_F(BetCheckPrintout, TrincaAndTheExplanationPrintWithAnEmptyTitle) {
    putDraws("trinca.dat", {{1, {3, 3, 7}}});
    Form23& f = open();
    answer("Sim");
    f.Command3.userClick();
    // Before any check the list holds the explanation. Its first line is left out just as a
    // heading would be, so six of the seven lines are printed, under an empty title.
    EXPECT_EQ(printed(), framed({"", dialogs::reportRule(),
                                 "     Ternos, Quadras, Quinas e Senas em  todos os concur-",
                                 "     sos já sorteados e Boa Sorte.", "     ",
                                 "     Para conferir os seus jogos semanais automaticamente,",
                                 "     utilize a ferramenta Jogos da janela principal do progra-",
                                 "     ma."}));
    check(f, 4, 1, "3 7");
    answer("Sim");
    f.Command3.userClick();
    const std::vector<std::string> out = printed();
    EXPECT_EQ(out[3], "");
    EXPECT_EQ(out[5], "     ");  // the body starts with the empty line after the heading
    EXPECT_EQ(out[6], "     Estudo do Volante ----> 03 07 ");
}

}  // namespace
}  // namespace checktest
