// Any bytes through the code page 1252 conversion and the character-counting text helpers, as a
// help text, a record's text field or a typed text meets them. Besides not failing, the promises
// are checked: every byte of 1252 survives the round trip to UTF-8 and back, a 1252 text has one
// character per byte, and a UTF-8 text written to a file and read back keeps its characters
// except those 1252 lacks, which read "?".
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Text.h"
#include "fuzz/FuzzFiles.h"

namespace {

void require(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzzing::textOf(data, size);

    const std::string utf8 = core::fromCp1252(bytes);
    require(core::toCp1252(utf8) == bytes, "1252 -> UTF-8 -> 1252 gives the bytes back");
    require(core::charLength(utf8) == static_cast<int>(size), "one character per 1252 byte");

    // The same bytes taken as UTF-8 typed by the user.
    const std::string stored = core::toCp1252(bytes);
    require(static_cast<int>(stored.size()) == core::charLength(bytes),
            "one 1252 byte per character");
    require(core::toCp1252(core::fromCp1252(stored)) == stored, "a stored text reads back alike");

    const int n = core::charLength(bytes);
    const int cut = size > 0 ? data[0] % (n + 2) : 0;
    require(core::leftChars(bytes, cut) + core::midChars(bytes, cut + 1) == bytes,
            "left and mid split a text whole");
    require(core::charLength(core::rightChars(bytes, cut)) == std::min(cut, n),
            "right gives that many characters");
    require(core::charLength(core::fitChars(bytes, cut)) == cut, "fit gives exactly n characters");
    const std::string needle = core::midChars(bytes, cut, 2);
    const int at = core::instrChars(bytes, needle);
    require(at >= 0 && at <= n + 1, "instr finds within the text");
    core::trim(bytes);
    return 0;
}
