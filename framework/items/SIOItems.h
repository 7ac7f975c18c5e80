#pragma once
#include "ChoiceItems.h"

// Item numbers of the SIO peripheral's settings object (peripheral 5): the
// one place they are written. The generator combines the choices into the
// SIOM and SIOC bytes; which option each bit stands for is the chip's (its
// page and chip file say so), the generator fixes only the bit positions.
namespace tk8::items::sio {

using tk8::items::S_ChoiceItems;

inline constexpr int kEnable = 2;    // nonzero: the SIO is set up at all
inline constexpr int kInterrupt = 3; // nonzero: interrupt enable block; 1: interrupt routine too

// SIOM: the rate in bits 7..4, one option bit each in bits 3..0.
inline constexpr S_ChoiceItems kRate = {.indexList = 4, .valueItem = 5, .textItem = 6};
inline constexpr S_ChoiceItems kModeBit3 = {.indexList = 7, .valueItem = 8, .textItem = 9};
inline constexpr S_ChoiceItems kModeBit2 = {.indexList = 11, .valueItem = 12, .textItem = 13};
inline constexpr S_ChoiceItems kModeBit1 = {.indexList = 14, .valueItem = 15, .textItem = 16};
inline constexpr S_ChoiceItems kModeBit0 = {.indexList = 17, .valueItem = 18, .textItem = 19};

// SIOC: option bits 1 and 0.
inline constexpr S_ChoiceItems kControlBit1 = {.indexList = 20, .valueItem = 21, .textItem = 22};
inline constexpr S_ChoiceItems kControlBit0 = {.indexList = 24, .valueItem = 25, .textItem = 26};

} // namespace tk8::items::sio
