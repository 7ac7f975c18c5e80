#pragma once
#include "ChoiceItems.h"

// Item numbers of the MSP peripheral's settings object (peripheral 6): the
// one place they are written. Every option is a choice whose value is 1 to set
// its bit; the generator fixes the bit positions in MSPSTAT, MSPM1 and MSPM2,
// the chip's page and file say what each option means.
namespace tk8::items::msp {

using tk8::items::S_ChoiceItems;

inline constexpr int kInterrupt = 2; // nonzero: interrupt enable block; 1: interrupt routine too

// MSPSTAT bits 6 and 5.
inline constexpr S_ChoiceItems kStatusBit6 = {.indexList = 3, .valueItem = 4, .textItem = 5};
inline constexpr S_ChoiceItems kStatusBit5 = {.indexList = 6, .valueItem = 7, .textItem = 8};
// Nonzero value: the enable block.
inline constexpr S_ChoiceItems kEnable = {.indexList = 9, .valueItem = 10, .textItem = 11};
// MSPM1 bits 4, 3 and 0 (bit 4's list and chosen text sit the other way round).
inline constexpr S_ChoiceItems kMode1Bit4 = {.indexList = 12, .valueItem = 14, .textItem = 13};
inline constexpr S_ChoiceItems kMode1Bit3 = {.indexList = 15, .valueItem = 16, .textItem = 17};
inline constexpr S_ChoiceItems kMode1Bit0 = {.indexList = 18, .valueItem = 19, .textItem = 20};
// MSPM2 bits 7 and 3.
inline constexpr S_ChoiceItems kMode2Bit7 = {.indexList = 21, .valueItem = 22, .textItem = 23};
inline constexpr S_ChoiceItems kMode2Bit3 = {.indexList = 24, .valueItem = 25, .textItem = 26};

} // namespace tk8::items::msp
