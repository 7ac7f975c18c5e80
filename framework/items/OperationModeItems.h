#pragma once

// Item numbers of the operation-mode peripheral's settings object
// (peripheral 1): the one place they are written. The operation-mode
// generator, its tests and its page read them from here.
namespace tk8::items::operation_mode {

// The chosen mode's name ("Sleep mode", "Slow mode", "Green mode" or
// "Normal mode", letter case as written).
inline constexpr int kMode = 1;
// The mode names the page offers, "|"-separated.
inline constexpr int kModeList = 2;

} // namespace tk8::items::operation_mode
