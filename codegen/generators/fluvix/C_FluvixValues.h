#pragma once
#include <string>
#include <string_view>

#include "C_SettingsReader.h"

namespace tk8::emitra {

// The two register bytes of a 16-bit address typed as hexadecimal text, each
// as "0x" and two characters ("0x00" and "0x1A" for the text 1a).
struct S_AddressBytes {
    std::wstring high;
    std::wstring low;

    bool operator==(const S_AddressBytes&) const = default;
};

// What one pass of the flash generator writes, read from the settings at the
// start of each unit's run (both units read all of it, so the two functions
// always come from one reading).
struct S_FluvixValues {
    // Erase (unit 0).
    bool eraseEnabled = false;
    S_AddressBytes eraseAddress;
    std::wstring eraseCommand; // written unchanged
    // Program (unit 1).
    bool programEnabled = false;
    S_AddressBytes workAddress;
    S_AddressBytes ramAddress;
    std::wstring programCommand; // written unchanged
    // The RAM-count register byte: word count and the RAM address's bit 8.
    unsigned ramCount = 0;

    bool operator==(const S_FluvixValues&) const = default;
};

// The value rules of the flash generator. Pure functions; nothing is ever
// reported: the page admits only hexadecimal digits, and text that is not
// hexadecimal is split as text all the same.
class C_FluvixValues {
public:
    C_FluvixValues() = delete;

    // The last four characters of `text` (all of it when shorter), upper-cased
    // and padded on the left with "0" to four: the first two are the high
    // byte, the last two the low byte. An empty text gives 0x00 and 0x00.
    static S_AddressBytes SplitAddress(std::wstring_view text);
    // (words * 8) | (RAM address >> 8), low eight bits: words is the low byte
    // of the word count, the RAM address the number `ramAddressText` reads as
    // hexadecimal (0 when it starts with no digit).
    static unsigned RamCountByte(int wordCount, std::wstring_view ramAddressText);

    // Every value of both units, from the flash settings object.
    static S_FluvixValues Compute(const C_SettingsReader& read);
};

} // namespace tk8::emitra
