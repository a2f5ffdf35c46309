// The hot-pick help window.
#include "generators/Form24.h"

#include <vector>

#include "core/Common.h"
#include "core/Text.h"

namespace generators {

namespace {

// Shows a page of read-only Portuguese help on the hot picks and on reading their two lists. The
// constructor lays out the controls and hooks the events; loading then puts the result of helpText
// in the text box. That text is made from fixed paragraphs, which wrap breaks into short lines.
// Separately, a timer swaps the heading between title and slogan, using a counter kept in the
// common data rather than in the window.
constexpr ui::Color Purple = 0x00C000C0;
constexpr const char* Title = "Como Apostar com Palpites QUENTES";
constexpr const char* Slogan = "Com este método você tem muito mais chances de ganhar";

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The order here is the order on screen.
const std::vector<std::string>& paragraphs() {
    static const std::vector<std::string> text = {
        "Antes de o computador gerar os seus palpites, escolha o tipo de aposta que deseja "
        "fazer: o jogo, a quantidade de dezenas de cada volante, a quantidade de palpites e a "
        "premiação que cada palpite já deveria ter alcançado nos concursos passados.",
        "Quantidade de Dezenas: quantas dezenas cada volante terá. Com 10 dezenas na Mega Sena, "
        "por exemplo, cada palpite gerado será um volante de 10 dezenas entre 01 e 60.",
        "Quantidade de Palpites: quantos volantes o computador deve gerar e listar.",
        "Premiacao Minima por Volante: em quantos concursos passados, no mínimo, o volante "
        "gerado teria sido premiado a partir da faixa de premiação inicial. Exemplos: com 01 na "
        "premiação mínima e a faixa 4, cada volante listado teria feito ao menos uma quadra; com "
        "05 na premiação mínima e a faixa 2, cada volante teria acertado 2 ou mais dezenas em "
        "pelo menos 5 concursos; com 02 e a faixa 5, cada volante teria feito ao menos duas "
        "quinas.",
        "Faixa de Premiacao Inicial: a partir de quantos acertos um concurso conta como prêmio. "
        "Os prêmios são contados dessa quantidade de acertos para cima.",
        "Com a premiação mínima 00 os palpites são puramente aleatórios. Quanto maior a "
        "premiação mínima, mais demorada será a busca pelos palpites.",
        "A primeira lista mostra os volantes sorteados e a segunda, linha por linha, as "
        "premiações de cada um. Exemplo para a Mega Sena: o volante 0001 - 15 16 17 38 46 58 "
        "tem ao lado a linha 0001 - ( 1-27 2-10 3-02 4-01 5-00 6-00 )  ** 03 na faixa de "
        "premiação inicial **.",
        "Nessa linha, 1-27 quer dizer que o volante acertou 1 dezena em 27 concursos, 2-10 que "
        "acertou 2 dezenas em 10 concursos, e assim por diante até 6-00, nenhuma sena. O número "
        "entre asteriscos é a quantidade de concursos premiados a partir da faixa inicial.",
        "Mantenha o banco de dados de concursos sempre atualizado: cada busca lê todos os "
        "concursos cadastrados.",
        "O botão Conferir e o duplo clique sobre um volante mostram todos os concursos em que "
        "esse volante teria sido premiado.",
    };
    return text;
}

// One paragraph as lines of at most about 50 characters, the first opening with three blanks.
// Lines are cut only at a single blank, which the cut takes; a run of blanks stays inside its
// line as it was written (the example prize line shows ")  ** ").
std::string wrap(const std::string& paragraph) {
    std::vector<std::string> units;  // text between single blanks
    size_t at = paragraph.find_first_not_of(' ');
    while (at != std::string::npos && at < paragraph.size()) {
        size_t end = at;
        // Extends the unit across runs of two or more blanks and stops at a single blank or at the
        // end of the text. In the example prize line, the two blanks after the closing bracket are
        // stepped over and the single one after the asterisks ends the unit.
        for (;;) {
            end = paragraph.find(' ', end);
            if (end == std::string::npos) end = paragraph.size();
            const size_t next = paragraph.find_first_not_of(' ', end);
            if (next == std::string::npos || next - end == 1) break;
            end = next;  // a run of blanks belongs to the unit
        }
        units.push_back(paragraph.substr(at, end - at));
        at = end < paragraph.size() ? end + 1 : std::string::npos;
    }
    // Two blanks here and the joining blank of the first unit make the indent of three.
    std::string line = "  ", out;
    for (const std::string& unit : units) {
        // The joining blank counts towards the 50. The first help line has 48 characters up to
        // "palpites,"; "escolha" would make 48 + 1 + 7 = 56, so it opens the next line. The trim
        // test keeps an overlong first unit from leaving a blank line above it.
        if (core::charLength(line) + 1 + core::charLength(unit) > 50 && !core::trim(line).empty()) {
            out += line + "\r\n";
            line = unit;
        } else {
            line += " " + unit;
        }
    }
    return out + line;
}

}  // namespace

Form24::Form24() : ui::Form("Form24") {
    setCaption("Ajuda Sobre Palpites QUENTES");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7455, 6030);

    SSPanel1.move(120, 120, 7095, 855);
    SSPanel1.setCaption("");
    Picture1.setContainer(SSPanel1);
    Picture1.move(120, 120, 480, 480);
    Picture1.setBorderStyle(ui::BorderStyle::None);
    Picture1.setPicture("help.png");
    Label1.setContainer(SSPanel1);
    Label1.move(840, 270, 6135, 375);
    Label1.setCaption(Title);
    Label1.setForeColor(Purple);
    Label1.setFontSize(12);
    Label1.setFontBold(true);
    Label1.setAlignment(ui::Alignment::Center);
    Text1.move(120, 1080, 7095, 3855);
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setLocked(true);
    // A fixed-pitch font fits wrap, which measures lines in characters and not in drawn width.
    Text1.setFontName("Courier");
    Text1.setFontSize(9.75);
    Timer1.setInterval(5000);
    Command1.setCaption("&Ok");
    Command1.move(3060, 5085, 1335, 405);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Command1.onClick = [this] { Command1_Click(); };
}

std::string Form24::helpText() {
    std::string text;
    for (const auto& p : paragraphs()) {
        // Added before a paragraph, not after it, so the text does not end in empty lines.
        if (!text.empty()) text += "\r\n\r\n";
        text += wrap(p);
    }
    return text;
}

void Form24::Form_Load() {
    centre();
    Text1.setText(helpText());
    Text1.setSelStart(0);
}

void Form24::Timer1_Timer() {
    // A reference, so the new count is kept for the next tick. Its starting value is not reset
    // here: from 0 the first tick gives 1 and shows the slogan, while from an odd count the title
    // stays for one more interval.
    int32_t& count = core::common().BlinkCount;
    ++count;
    if (count % 2 == 0) {
        Label1.setCaption(Title);
        Label1.setForeColor(Purple);
    } else {
        Label1.setCaption(Slogan);
        Label1.setForeColor(ui::colors::Red);
    }
}

void Form24::Command1_Click() { unload(); }

}  // namespace generators
