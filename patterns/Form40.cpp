// The explanations of the study properties 10 to 19.
#include "patterns/Form40.h"

#include <numeric>
#include <string>

#include "core/Common.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "patterns/ExampleGame.h"
#include "patterns/Form18.h"
#include "patterns/Metrics.h"
#include "ui/App.h"

namespace patterns {

namespace {

// Explains one of the study's topics 10 to 19 on a picture of the game's slip. Loading takes the
// game from the open study form, or Mega Sena without one, and the topic from
// core::common().StudyTopic. Topics with a mark caption colour the cells on the corners or a
// diagonal; the others go straight to the example handler, which draws a random game, paints its
// numbers and shows their value. Both paths get their answers from the pattern metrics through
// topicValue, except the sum, which the example handler adds up itself.
constexpr ui::Color LightYellow = 0x00C0FFFF;
constexpr ui::Color Orange = 0x000080FF;
constexpr ui::Color Red = 0x000000FF;
constexpr ui::Color Grey = 0x00C0C0C0;
constexpr ui::Color LightCyan = 0x00FFFF80;

// One row of the texts below, filled by position, so the field order has to match the
// initialisers. A null markCaption is also the switch that Form_Load tests to choose between
// marking cells and drawing an example.
struct Topic {
    const char* title;
    const char* explanation;
    // The frame's caption while the topic's numbers are marked; null for the topics that open
    // with an example.
    const char* markCaption;
    // The value line's label.
    const char* valueLabel;
};

// Indexed by topic - 10, so topic 16 reads Topics[6], the four corners. The order has to match the
// cases of topicValue, or a title would stand above another property's value.
const Topic Topics[10] = {
    {"Soma das Dezenas",
     "A soma das dezenas é o resultado da adição de todos os números do jogo. Por exemplo, no jogo "
     "01 10 13 22 27 42 a soma é 1 + 10 + 13 + 22 + 27 + 42 = 115.",
     nullptr, "Soma: "},
    {"Seqüência de Dezenas",
     "Seqüência de dezenas são números consecutivos no jogo, como 24 e 25. O estudo mostra cada "
     "seqüência do jogo: ( 3 ) é uma seqüência de três dezenas, como 10 11 12; ( 2 ) é uma "
     "seqüência de duas, como 31 32; ( 2 2 ) são duas seqüências de duas, como 10 e 11 com 21 e "
     "22; ( 3 2 ) é uma seqüência de três e outra de duas, como 10, 11, 12 com 45, 46.",
     nullptr, "Seqüência de Dezenas: "},
    {"Seqüência de Dezenas Pares",
     "Seqüência de dezenas pares são números pares que se seguem no jogo, como 24 e 30. Por "
     "exemplo: ( 2 ) como 10 18; ( 2 2 ) como 10 e 20 com 34 e 50; ( 3 2 ) como 10, 20, 30 com "
     "46, 60.",
     nullptr, "Seqüência de Dezenas PARES: "},
    {"Seqüência de Dezenas ÍMPARES",
     "Seqüência de dezenas ímpares são números ímpares que se seguem no jogo, como 27 e 41. Por "
     "exemplo: ( 2 ) como 11 23; ( 2 2 ) como 17 e 25 com 35 e 41; ( 3 2 ) como 13, 21, 41 com "
     "47, 55.",
     nullptr, "Seqüência de Dezenas ÍMPARES: "},
    {"Números Invertidos",
     "Números invertidos são dezenas do jogo que são uma outra dezena do mesmo jogo escrita ao "
     "contrário, como 01 e 10, 23 e 32, 25 e 52, 12 e 21. Por exemplo: ( 2 ) como 12 e 21 com 13 "
     "e 31; ( 3 ) como 12 e 21, 13 e 31, 25 e 52.",
     nullptr, "Números Invertidos: "},
    {"Números no Espelho",
     "Números no espelho são dezenas cujo espelho também está no jogo. O espelho de uma dezena é "
     "o número que fica à mesma distância da linha do meio do volante, como se um espelho "
     "refletisse a metade esquerda sobre a direita: o espelho de 15 é 16, o de 12 é 19 e o de 33 "
     "é 38. Por exemplo: ( 1 ) como 41 e 50; ( 2 ) como 31 e 40 com 42 e 49.",
     nullptr, "Números no Espelho: "},
    {"Quatro Cantos do Volante",
     "Este estudo indica quantas dezenas do jogo estão em um dos quatro cantos do volante, que "
     "estão marcados em laranja acima. Por exemplo: ( 2 ) como 01 e 10.",
     "Dezenas que fazem parte dos 4 cantos do volante ", "Quatro Cantos do Volante: "},
    {"Diagonal Principal",
     "Este estudo indica quantas dezenas do jogo estão na diagonal principal do volante, marcada "
     "em laranja acima. Por exemplo: ( 2 ) como 01 e 12; ( 3 ) como 23, 34 e 45.",
     "Dezenas que fazem parte da diagonal principal ", "Diagonal Principal: "},
    {"Diagonal Secundária",
     "Este estudo indica quantas dezenas do jogo estão na diagonal secundária do volante, marcada "
     "em laranja acima. Por exemplo: ( 2 ) como 10 e 19; ( 3 ) como 28, 37 e 55.",
     "Dezenas que fazem parte da diagonal secundária ", "Diagonal Secundária: "},
    {"Maior distância entre dezenas consecutivas",
     "A maior distância é a maior quantidade de números que existe entre duas dezenas vizinhas "
     "do jogo. Por exemplo, o jogo 01 07 09 49 54 57 tem 39 (entre 09 e 49) e o jogo 01 02 03 04 "
     "05 06 tem 0.",
     nullptr, "Maior Distância: "},
};

// The topic's value for a number text.
std::string topicValue(int topic, int16_t game, const std::string& text) {
    // Topic 10 has no case because Command1_Click sums the numbers itself. Only the corners depend
    // on the game: the lower two are 51 and 60 for Mega Sena, 21 and 25 for Trinca. The run and
    // gap metrics compare neighbours in text order, so they need the numbers ascending.
    switch (topic) {
        case 11:
            return SequencePattern(text);
        case 12:
            return EvenSequencePattern(text);
        case 13:
            return OddSequencePattern(text);
        case 14:
            return ReversedPairPattern(text);
        case 15:
            return MirrorPairPattern(text);
        case 16:
            return CornerPattern(game, text);
        case 17:
            return MainDiagonalPattern(text);
        case 18:
            return SecondDiagonalPattern(text);
        case 19:
            return LargestGapPattern(text);
        default:
            return "";
    }
}

}  // namespace

Form40::Form40() : ui::Form("Form40") {
    setCaption("Estudos Numéricos");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 6195, 5895);

    SSFrame1.setCaption("");
    SSFrame1.move(120, 60, 5835, 1815);
    Label2.setContainer(SSFrame1);
    Label2.setBackColor(LightCyan);
    Label2.setBorderStyle(ui::BorderStyle::FixedSingle);
    Label2.setAlignment(ui::Alignment::Center);
    Label2.move(120, 180, 5595, 285);
    Label3.setContainer(SSFrame1);
    Label3.setWordWrap(true);
    Label3.move(120, 540, 5595, 1155);

    Frame3.setCaption("Exemplo ");
    Frame3.move(120, 1935, 5835, 2955);
    for (int i : Label5.indices()) {
        ui::Label& c = Label5[i];
        c.setContainer(Frame3);
        // Ten cells to a row, as on the slip: number 34 is index 33, so column 3 and row 3 counted
        // from 0, at left 90 + 720 = 810 and top 210 + 720 = 930.
        c.move(90 + 240 * (i % 10), 210 + 240 * (i / 10), 225, 225);
        c.setBorderStyle(ui::BorderStyle::FixedSingle);
        c.setAlignment(ui::Alignment::Center);
        c.setBackColor(LightYellow);
    }
    Label4.setContainer(Frame3);
    Label4.setBackColor(Grey);
    Label4.setCaption("");
    Label4.move(90, 2250, 5625, 255);
    Command1.setContainer(Frame3);
    Command1.setCaption("&Exemplo");
    Command1.move(2640, 210, 1335, 375);

    Command2.setCaption("&Ok");
    Command2.move(4620, 5010, 1335, 375);
    Command2.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form40::Form_Load() {
    centre();
    const Form18* study = ui::app().loaded<Form18>();
    game_ = study ? study->selectedGame() : core::MegaSena;
    core::common().CurrentGame = static_cast<int16_t>(game_);
    const int M = core::game(game_).highest;
    // The 80 cells exist for every game, and those above its highest number are hidden: Mega Sena
    // shows 60, Trinca 25.
    for (int n = 1; n <= 80; ++n) {
        Label5[n - 1].setVisible(n <= M);
        Label5[n - 1].setCaption(core::ZeroPad(std::to_string(n), 2));
    }
    const int topic = core::common().StudyTopic;
    // Topics has ten entries, so any other topic stops here, before the index is formed, with the
    // slip shown but no title or example.
    if (topic < 10 || topic > 19) return;
    const Topic& t = Topics[topic - 10];
    Label2.setCaption(t.title);
    Label3.setCaption(t.explanation);
    if (t.markCaption) {
        const auto g = static_cast<int16_t>(game_);
        for (int n = 1; n <= 80; ++n) {
            // Each number goes to the metric as a text of its own, so the count that comes back is
            // 1 if it belongs and 0 if not. On the main diagonal 34 gives 1, as its units digit 4
            // is its tens digit 3 plus 1.
            if (topicValue(topic, g, std::to_string(n)) == "1") Label5[n - 1].setBackColor(Orange);
        }
        Frame3.setCaption(t.markCaption);
    } else {
        Command1_Click();
    }
}

// Draws a new example on each call, from the button or from Form_Load, which has to set game_
// first. On a topic with marked cells the example takes the place of the marks and their caption,
// and later clicks do not bring them back.
void Form40::Command1_Click() {
    Frame3.setCaption("Exemplo");
    example_ = drawExampleGame(game_);
    // The cells are reset first, since the previous example's red or the orange marks would
    // otherwise stay among the new numbers.
    for (int i : Label5.indices()) Label5[i].setBackColor(LightYellow);
    const std::string text = exampleNumbersText(example_);
    for (int n : example_) Label5[n - 1].setBackColor(Red);

    const int topic = core::common().StudyTopic;
    if (topic < 10 || topic > 19) return;
    std::string value;
    // The sum needs no number text: 01 10 13 22 27 42 adds up to 115, and a small sum such as 21
    // is padded to 021.
    if (topic == 10)
        value =
            core::ZeroPad(std::to_string(std::accumulate(example_.begin(), example_.end(), 0)), 3);
    else
        value = topicValue(topic, static_cast<int16_t>(game_), text);
    Label4.setCaption(std::string(Topics[topic - 10].valueLabel) + value);
}

void Form40::Command2_Click() { unload(); }

}  // namespace patterns
