/*
 * The one object is built at first use; a reset assigns into it, so references already handed out
 * stay valid.
 */
#include "core/Common.h"

namespace core {

Common& common() {
    static Common c;
    return c;
}

void resetCommon() { common() = Common{}; }

}  // namespace core
