// How many cards each shipped wheel holds, as the wheel windows announce them, and the prices
// of the Quina #2 wheels. These are the counts of the shipped tables: the verifier checks
// every table against them.
#pragma once

namespace zelvora::wheels {

// Mega Sena and Super Sena wheels by the window's guarantee index: 0 quadra if 6 (7 to 30
// picks), 1 quina if 6 (7 to 27), 3 quadra if 4 (7 to 25), 4 quina if 5 (7 to 25); 0 outside.
// For 0 and 1 the count is the whole growing wheel for n picks.
int megaCardCount(int guarantee, int picks);

// The table code of a Mega Sena wheel: 1, 2, 100 + n or 200 + n.
int megaWheelCode(int guarantee, int picks);

// "Terno garantido se feitos 5 pontos" of Quina #1, 5 to 40 picks; 0 outside.
int quina1CardCount(int picks);

// Quina #2: cards and the price of the whole bet in cents, by guarantee digit (0 terno,
// 1 quadra, 2 quina) and pick count; {0, 0} where the guarantee has no wheel.
struct Quina2Cell {
  int cards = 0;
  int priceCents = 0;
};
Quina2Cell quina2Cell(int guarantee, int picks);

// The price of one Quina card of 5, 6, 7 or 8 numbers, in cents (0 for other sizes).
int quinaCardPriceCents(int numbers);

// Trinca wheels by kind (0 to 3) and pick count (4 to 25); 0 outside.
int trincaCardCount(int kind, int picks);

}  // namespace zelvora::wheels
