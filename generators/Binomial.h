// The count of the k-number combinations of n numbers, as the wheel windows and the chosen-pick
// window announce their possible cards.
#pragma once

#include <cstdint>

namespace generators {

// The falling product n (n - 1) ... (n - k + 1) divided by k!, in double precision: 1 for
// k = 0, and 0 whenever the falling product passes through 0 (k > n >= 0, n whole). The caller
// rounds or converts the value itself.
double Binomial(double n, int16_t k);

}  // namespace generators
