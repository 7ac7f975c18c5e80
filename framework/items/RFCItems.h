#pragma once
#include "ChoiceItems.h"

// Item numbers of the RFC peripheral's settings object (peripheral 12): the
// one place they are written.
namespace tk8::items::rfc {

using tk8::items::S_ChoiceItems;

inline constexpr int kEnable = 2; // nonzero: RFCM enable bit
inline constexpr int kRun = 3;    // nonzero: the channel bits in RFCM and the start block
// The input channel; its value is the channel number's bits.
inline constexpr S_ChoiceItems kChannel = {.indexList = 4, .valueItem = 5, .textItem = 6};

} // namespace tk8::items::rfc
