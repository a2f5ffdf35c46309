// The slip text files of the matrix-printer tool: "m_vol.txt" (Mega Sena), "s_vol.txt" (Super
// Sena) and "q_vol.txt" (Quina) in the files' folder, one bet a line as the caller gives it, in
// code page 1252 with CR LF, no header and no blank lines. Trinca has no file.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace printing {

// The bets of one print: [0] Mega Sena, [1] Super Sena, [2] Quina.
using SlipTextBets = std::array<std::vector<std::string>, 3>;

// The three names, in that order.
const std::array<const char*, 3>& slipTextFileNames();

// Writes all three files anew, each whole or not at all: a game without bets gets an empty file.
// Returns the names of the files that could not be written (each keeps what it held).
std::vector<std::string> writeSlipTextFiles(const SlipTextBets& bets);

// The print to slip text files: writes the three files and, once they are complete and closed,
// shows the note Form19 on how to print them. A file that cannot be written is named in the
// notice "Erro na Gravação" instead, and the note is not shown. True when all three were written.
bool PrintSlipTextFiles(const SlipTextBets& bets);

}  // namespace printing
