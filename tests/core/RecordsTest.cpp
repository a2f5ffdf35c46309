/*
 * Pins the byte layout of each record type by encoding known values, checking bytes at fixed
 * positions and decoding them back. Integers are little-endian, texts fill fixed fields in code
 * page 1252 padded with blanks, and short input is read as if zeros followed. Files already on
 * disk depend on these positions, so a changed offset here means they would be read wrongly.
 */
#include <gtest/gtest.h>

#include "core/Records.h"

namespace {

using core::Bytes;

TEST(DrawRecord, NineBytesLittleEndian) {
    core::DrawRecord d;
    d.DrawNumber = 0x0102;
    d.Numbers = {5, 12, 23, 34, 45, 56, 0};
    const Bytes b = d.encode();
    EXPECT_EQ(b, (Bytes{0x02, 0x01, 5, 12, 23, 34, 45, 56, 0}));
    EXPECT_EQ(core::DrawRecord::decode(b), d);
    core::DrawRecord negative;
    // In two's complement -2 is 0xFFFE, so the low byte 0xFE comes first.
    negative.DrawNumber = -2;
    EXPECT_EQ(negative.encode()[0], 0xFE);
    EXPECT_EQ(negative.encode()[1], 0xFF);
    EXPECT_EQ(core::DrawRecord::decode(negative.encode()).DrawNumber, -2);
}

TEST(SavedGameRecord, FieldsArePaddedCp1252AndTrimmedOnRead) {
    core::SavedGameRecord r{"Família João", "15 16 17 38 46 58", 1};
    const Bytes b = r.encode();
    ASSERT_EQ(b.size(), 83u);
    const std::string name(b.begin(), b.begin() + 40);
    // The name has 12 characters and takes 12 bytes once converted, so 28 blanks fill its field of
    // 40. The numbers take 17 of 41 bytes, and the two-byte integer at 81 ends the record at 83.
    EXPECT_EQ(name, "Fam\xEDlia Jo\xE3o" + std::string(28, ' '));
    const std::string numbers(b.begin() + 40, b.begin() + 81);
    EXPECT_EQ(numbers, "15 16 17 38 46 58" + std::string(24, ' '));
    EXPECT_EQ(b[81], 1);
    EXPECT_EQ(b[82], 0);
    EXPECT_EQ(core::SavedGameRecord::decode(b), r);
}

TEST(SavedGameRecord, LongTextsAreCutToTheirFieldsAndMissingCharactersBecomeQuestionMarks) {
    // Fifteen two-digit numbers with blanks between them make 44 characters, three more than the
    // field of 41 holds.
    std::string fifteen;
    for (int n = 1; n <= 15; ++n)
        fifteen += (n > 1 ? " " : "") + std::string(n < 10 ? "0" : "") + std::to_string(n);
    // The cut falls after conversion: 38 + 3 characters make 41 bytes in the code page, so just
    // the last one is lost. Counting UTF-8 bytes would have cut off "ã" too.
    core::SavedGameRecord r{std::string(38, 'x') + "çãé", fifteen, 3};
    const core::SavedGameRecord back = core::SavedGameRecord::decode(r.encode());
    EXPECT_EQ(back.SetName, std::string(38, 'x') + "çã");
    EXPECT_EQ(back.NumbersText, fifteen.substr(0, 41));
    EXPECT_EQ(
        core::SavedGameRecord::decode(core::SavedGameRecord{"Ω grupo", "", 0}.encode()).SetName,
        "? grupo");
    // A header's numbers field is all blanks on disk.
    const Bytes header = core::SavedGameRecord{"G", "", 0}.encode();
    EXPECT_EQ(std::string(header.begin() + 40, header.begin() + 81), std::string(41, ' '));
}

TEST(StudyRecord, DivisionIndexRunsFastestOnDisk) {
    core::StudyRecord s;
    s.StudyName = "Minhas divisões";
    s.StudyGame = 2;
    s.OrderMatters = -1;
    // An element [i][j] lies at byte 43 + i + 11 * j. So [0][1] is at 54, [1][0] at 44 and
    // [10][80] at 43 + 10 + 880 = 933, the last byte.
    s.Divisions[0][0] = 5;
    s.Divisions[0][1] = 17;
    s.Divisions[1][0] = 23;
    s.Divisions[10][80] = 99;  // never read, but kept
    const Bytes b = s.encode();
    ASSERT_EQ(b.size(), 934u);
    EXPECT_EQ(b[40], 2);
    EXPECT_EQ(b[41], 0xFF);
    EXPECT_EQ(b[42], 0xFF);
    EXPECT_EQ(b[43], 5);
    EXPECT_EQ(b[54], 17);
    EXPECT_EQ(b[44], 23);
    EXPECT_EQ(b[933], 99);
    // Four values were set, so exactly four bytes may differ from zero; this catches an element
    // written to a second place.
    int nonZero = 0;
    for (size_t i = 43; i < b.size(); ++i) nonZero += b[i] != 0;
    EXPECT_EQ(nonZero, 4);
    EXPECT_EQ(core::StudyRecord::decode(b), s);
}

TEST(WheelRecords, FieldsSitAtTheirBytes) {
    // The code takes the first byte and the positions follow. The final 9 lies past the positions
    // checked, yet it must survive decoding and encoding.
    const Bytes mega{107, 1, 2, 3, 4, 5, 7, 9};
    const auto m = core::MegaWheelRecord::decode(mega);
    EXPECT_EQ(m.WheelCode, 107);
    EXPECT_EQ(m.Positions[5], 7);
    EXPECT_EQ(m.encode(), mega);

    const Bytes q1{12, 1, 3, 5, 7, 12, 0};
    const auto a = core::Quina1WheelRecord::decode(q1);
    EXPECT_EQ(a.PickCount, 12);
    EXPECT_EQ(a.Positions[4], 12);
    EXPECT_EQ(a.encode(), q1);

    const Bytes q2{209, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto c = core::Quina2WheelRecord::decode(q2);
    EXPECT_EQ(c.WheelCode, 209);
    EXPECT_EQ(c.Positions[8], 9);
    EXPECT_EQ(c.encode(), q2);

    // Here two bytes, the kind and the pick count, come before the positions, so Positions[2] is
    // the fifth byte.
    const Bytes t{3, 25, 1, 1, 25, 0};
    const auto w = core::TrincaWheelRecord::decode(t);
    EXPECT_EQ(w.WheelKind, 3);
    EXPECT_EQ(w.PickCount, 25);
    EXPECT_EQ(w.Positions[2], 25);
    EXPECT_EQ(w.encode(), t);
}

TEST(Records, ShortInputDecodesMissingBytesAsZero) {
    // The single byte is the low half of the draw number; the absent high half counts as 0, which
    // gives 7.
    const auto d = core::DrawRecord::decode(Bytes{7});
    EXPECT_EQ(d.DrawNumber, 7);
    EXPECT_EQ(d.Numbers[0], 0);
    EXPECT_EQ(core::SavedGameRecord::decode(Bytes{}).SetName, "");
}

}  // namespace
