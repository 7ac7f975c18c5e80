// The LCD value rules: bit-string texts and choice values into register
// fields, bits and bit instructions. Each row says where its value comes from.
#include <gtest/gtest.h>

#include <string>

#include "C_LCDValues.h"

namespace tk8::emitra::test {
namespace {

using V = C_LCDValues;

// why names the case in a failure message; value is what the rule must return for text.
struct S_TextRow {
    const char* why;
    const wchar_t* text;
    unsigned value;
};

TEST(LCDValues, FieldsFromBitStrings)
{
    struct Row {
        const char* rule;
        unsigned (*field)(std::wstring_view);
        S_TextRow row;
    };
    // Each rule accepts only exact binary strings of its width. Any other text, such as a wrong
    // length or a leading blank, gives the fallback: 7 for the frame and 0 for the rest.
    const Row rows[] = {
        {"two bits", V::TwoBits, {"binary 11", L"11", 3}},
        {"two bits", V::TwoBits, {"binary 01", L"01", 1}},
        {"two bits", V::TwoBits, {"three digits are not two bits", L"011", 0}},
        {"two bits", V::TwoBits, {"empty text", L"", 0}},
        {"three bits", V::ThreeBits, {"binary 101", L"101", 5}},
        {"three bits", V::ThreeBits, {"binary 111", L"111", 7}},
        {"three bits", V::ThreeBits, {"leading blank is another text", L" 101", 0}},
        {"frame", V::FrameBits, {"binary 100, the last frame setting", L"100", 4}},
        {"frame", V::FrameBits, {"binary 011", L"011", 3}},
        {"frame", V::FrameBits, {"101 is not a frame setting: 7", L"101", 7}},
        {"frame", V::FrameBits, {"empty text: 7", L"", 7}},
        {"charge voltage", V::ChargeVoltage, {"binary 0111", L"0111", 7}},
        {"charge voltage", V::ChargeVoltage, {"1111 is the top level", L"1111", 0x0F}},
        {"charge voltage", V::ChargeVoltage, {"1000 is not a level", L"1000", 0}},
        {"charge voltage", V::ChargeVoltage, {"three digits are not a level", L"111", 0}},
    };
    // A rule is stored as a plain function pointer, so one table covers all four rules.
    for (const Row& r : rows)
        EXPECT_EQ(r.field(r.row.text), r.row.value) << r.rule << ": " << r.row.why;
}

TEST(LCDValues, BitsAndInstructions)
{
    struct Row {
        const wchar_t* text;
        unsigned flag;
        const wchar_t* flagText;
        const wchar_t* instruction;
    };
    // Only the exact texts "1" and "0" have an instruction; every other text clears the flag.
    const Row rows[] = {
        {L"1", 1, L"1", L"B0BSET"}, {L"0", 0, L"0", L"B0BCLR"}, {L"", 0, L"0", L""},
        {L"01", 0, L"0", L""},      {L"1 ", 0, L"0", L""},
    };
    // Flag and FlagText read only "1" as set. FlagInstruction is empty for any text but "1" and
    // "0", and Flag still reads those texts as cleared.
    for (const Row& r : rows) {
        EXPECT_EQ(V::Flag(r.text), r.flag) << testing::PrintToString(std::wstring(r.text));
        EXPECT_EQ(V::FlagText(r.text), r.flagText);
        EXPECT_EQ(V::FlagInstruction(r.text), r.instruction);
    }

    struct ValueRow {
        int value;
        const wchar_t* bitText;
        const wchar_t* bitInstruction;
    };
    // A choice value is set only when it equals 1 exactly: 3 has bit 0 set, yet clears.
    const ValueRow values[] = {{1, L"1", L"B0BSET"}, {0, L"0", L"B0BCLR"}, {3, L"0", L"B0BCLR"}, {-1, L"0", L"B0BCLR"}};
    // Unlike the flag texts, every choice value has an instruction: anything but 1, -1 included,
    // clears.
    for (const ValueRow& r : values) {
        EXPECT_EQ(V::BitText(r.value), r.bitText) << r.value;
        EXPECT_EQ(V::BitInstruction(r.value), r.bitInstruction) << r.value;
    }

    // RateInstruction is stricter: a value other than 0 or 1 gives no instruction instead of
    // B0BCLR.
    EXPECT_EQ(V::RateInstruction(0), L"B0BCLR");
    EXPECT_EQ(V::RateInstruction(1), L"B0BSET");
    EXPECT_EQ(V::RateInstruction(2), L"") << "a rate other than 0 or 1 has no instruction";
}

TEST(LCDValues, RegisterBytes)
{
    // actual is computed while the table is built, so each row pairs a call's result with the byte
    // it must give.
    struct Row {
        const char* why;
        unsigned actual;
        unsigned expected;
    };
    // Each byte places the text rules' results in fields. ModeByte puts clock, P3 and bias in bits
    // 3, 2 and 1. VoltageByte puts the two-bit duty in bits 5..4 and the three-bit level in bits
    // 3..1, so "2" and "1111", which those rules reject, give 0.
    const Row rows[] = {
        {"type 1: duty 11, driver 1, frame 100, bias 1 = 0xC0|0x20|0x10|0x02",
         V::Type1ModeByte(L"11", L"1", L"100", L"1"), 0xF2},
        {"type 1: empty frame gives 7 in bits 4..2, empty duty 0 in bits 7..6", V::Type1ModeByte(L"", L"0", L"", L"0"),
         0x1C},
        {"type 1: duty 01, frame 010 = 0x40|0x08", V::Type1ModeByte(L"01", L"0", L"010", L"0"), 0x48},
        {"mode: clock 1, P3 0, bias 1 = 0x08|0x02", V::ModeByte(L"1", L"0", L"1"), 0x0A},
        {"mode: P3 1 alone = 0x04", V::ModeByte(L"0", L"1", L""), 0x04},
        {"voltage: duty 10, level 101 = 0x20|0x0A", V::VoltageByte(L"10", L"101"), 0x2A},
        {"voltage: unknown texts give 0", V::VoltageByte(L"2", L"1111"), 0x00},
        {"resistor select 01 = 0x40", V::HighBitsOfText(L"01"), 0x40},
        {"resistor select 11 = 0xC0", V::HighBitsOfText(L"11"), 0xC0},
        {"resistor select, other text 0", V::HighBitsOfText(L"100"), 0x00},
        {"mode value 3 << 6 = 0xC0", V::HighBitsOfValue(3), 0xC0},
        {"mode value 5 << 6 = 0x140, kept to 8 bits 0x40", V::HighBitsOfValue(5), 0x40},
        {"mode value 0x102: low byte 2 << 6 = 0x80", V::HighBitsOfValue(0x102), 0x80},
        {"low byte of 0x1234", V::LowByte(0x1234), 0x34},
        {"low byte of -1", V::LowByte(-1), 0xFF},
    };
    // HighBitsOfValue keeps bits 1..0 of the value in bits 7..6 and drops the rest: 5 is binary
    // 101, so only 01 survives as 0x40.
    for (const Row& r : rows)
        EXPECT_EQ(r.actual, r.expected) << r.why;
}

} // namespace
} // namespace tk8::emitra::test
