// The combination count of the wheel windows and the chosen-pick window.
#include "generators/Binomial.h"

namespace generators {

double Binomial(double n, int16_t k) {
    double falling = 1;
    double factor = n;
    for (int i = 0; i < k; ++i) {
        falling *= factor;
        factor -= 1;
    }
    double factorial = 1;
    for (int i = 1; i <= k; ++i) factorial *= i;
    return falling / factorial;
}

}  // namespace generators
