// The flash generator's value rules as tables: the address split, the
// RAM-count byte and the values a pass reads from the settings.
#include <gtest/gtest.h>

#include <string>

#include "C_FluvixValues.h"
#include "FluvixItems.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::fluvix;

// One SplitAddress case: the address text, the expected high and low byte texts, and the reason
// SCOPED_TRACE shows when a check fails.
struct S_SplitCase {
    const wchar_t* text;
    const wchar_t* high;
    const wchar_t* low;
    const char* why;
};

// Together the rows fix the rule: keep the last four characters, pad on the left with '0' up to
// four, upper-case them, then put "0x" before each half. For example "7ff" becomes "07FF", so high
// is "0x07" and low is "0xFF".
constexpr S_SplitCase kSplitCases[] = {
    {L"7ff", L"0x07", L"0xFF", "three digits: padded to 07FF, upper-cased"},
    {L"1a", L"0x00", L"0x1A", "two digits: the high byte is 00"},
    {L"", L"0x00", L"0x00", "empty: 0000"},
    {L"F", L"0x00", L"0x0F", "one digit"},
    {L"1800", L"0x18", L"0x00", "four digits as they stand"},
    {L"ffff", L"0xFF", L"0xFF", "the largest address the page takes"},
    {L"00FFF", L"0x0F", L"0xFF", "five characters: the last four, 0FFF"},
    {L"123456789", L"0x67", L"0x89", "long text: only the last four count"},
    {L"12G4", L"0x12", L"0xG4", "not hexadecimal: split as text all the same"},
    {L"0x1a", L"0x0X", L"0x1A", "a 0x prefix is text too: its x is upper-cased"},
    {L" 1", L"0x00", L"0x 1", "a blank is a character like any other"},
};

TEST(FluvixValuesTest, SplitAddressTakesTheLastFourCharactersPaddedAndUpperCased)
{
    // Each case runs in its own trace scope, so a failing EXPECT names the row through its why
    // text.
    for (const S_SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.why);
        const S_AddressBytes bytes = C_FluvixValues::SplitAddress(c.text);
        EXPECT_EQ(bytes.high, c.high);
        EXPECT_EQ(bytes.low, c.low);
    }
}

// One RamCountByte case: the word count, the RAM address text, the expected byte and the reason.
struct S_CountCase {
    int words;
    const wchar_t* ramAddress;
    unsigned expected;
    const char* why;
};

// The rows fit ((words & 0xFF) * 8 | (address >> 8)) & 0xFF, with the address read as hexadecimal
// up to the first other character. For 5 words and "1A0" this is 0x28 | 0x01 = 0x29. Bits 8 and up
// of the address land in the low bits, so 0x301 adds 3.
constexpr S_CountCase kCountCases[] = {
    {5, L"1A0", 0x29, "5 * 8 = 0x28, OR 0x1A0 >> 8 = 1"},
    {32, L"FF", 0x00, "32 * 8 = 0x100 kept to eight bits; 0xFF >> 8 = 0"},
    {0, L"1FF", 0x01, "no words: only the RAM address bit 8"},
    {31, L"100", 0xF9, "31 * 8 = 0xF8, OR 1"},
    {1, L"1a0", 0x09, "lower-case digits read alike"},
    {5, L"", 0x28, "empty RAM address reads 0"},
    {5, L"G1A0", 0x28, "no leading digit: the address reads 0"},
    {5, L"1A0G", 0x29, "reading stops at the first other character"},
    {5, L"301", 0x2B, "a RAM address beyond 0x1FF brings its bit 9 too"},
    {256 + 5, L"1A0", 0x29, "words beyond 255: only the low byte counts"},
    {300, L"0", 0x60, "300 has the low byte 44; 44 * 8 = 352 kept to eight bits"},
    {-1, L"0", 0xF8, "a negative count: its low byte 0xFF, times 8, kept to eight bits"},
    {5, L"FFFFFFFF01A0", 0x29, "digits beyond 32 bits keep the low bits of the address"},
};

TEST(FluvixValuesTest, RamCountByteCombinesWordsAndTheRamAddressHighBits)
{
    for (const S_CountCase& c : kCountCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(C_FluvixValues::RamCountByte(c.words, c.ramAddress), c.expected);
    }
}

// Compute reads every item of both units from the settings object.
TEST(FluvixValuesTest, ComputeReadsBothUnitsValues)
{
    C_TextSettings settings;
    settings.Set(items::erase::kEnable, L"1");
    settings.Set(items::erase::kCommand, L"0xC3");
    settings.Set(items::erase::kAddress, L"7ff");
    settings.Set(items::program::kEnable, L"0");
    settings.Set(items::program::kCommand, L"PROGRAM_CMD");
    settings.Set(items::program::kWorkAddress, L"00FFF");
    settings.Set(items::program::kRamAddress, L"1A0");
    settings.Set(items::program::kWordCount, L"5");

    // The RAM count follows the same rule as RamCountByte, here 5 words and "1A0" giving 0x29.
    // Each command text passes through unchanged, whether it is a number or a name.
    const S_FluvixValues values = C_FluvixValues::Compute(C_SettingsReader(settings));
    const S_FluvixValues expected{
        .eraseEnabled = true,
        .eraseAddress = {.high = L"0x07", .low = L"0xFF"},
        .eraseCommand = L"0xC3",
        .programEnabled = false,
        .workAddress = {.high = L"0x0F", .low = L"0xFF"},
        .ramAddress = {.high = L"0x01", .low = L"0xA0"},
        .programCommand = L"PROGRAM_CMD",
        .ramCount = 0x29,
    };
    EXPECT_EQ(values, expected);
}

// Nothing set at all: both units clear, addresses 0000, empty commands.
TEST(FluvixValuesTest, ComputeOfEmptySettingsGivesZeroAddressesAndNoUnits)
{
    // Unset items read as empty text, so every address pads to "0000", both enables read false and
    // the count is 0 * 8 | 0.
    C_TextSettings settings;
    const S_FluvixValues values = C_FluvixValues::Compute(C_SettingsReader(settings));
    const S_AddressBytes zero{.high = L"0x00", .low = L"0x00"};
    EXPECT_FALSE(values.eraseEnabled);
    EXPECT_FALSE(values.programEnabled);
    EXPECT_EQ(values.eraseAddress, zero);
    EXPECT_EQ(values.workAddress, zero);
    EXPECT_EQ(values.ramAddress, zero);
    EXPECT_EQ(values.eraseCommand, L"");
    EXPECT_EQ(values.programCommand, L"");
    EXPECT_EQ(values.ramCount, 0u);
}

} // namespace
} // namespace tk8::emitra::test
