#pragma once

// Item numbers of the IR peripheral's settings object (peripheral 11): the
// one place they are written.
namespace tk8::items::ir {

inline constexpr int kOutputPin = 2; // 1: the IR output pin block
inline constexpr int kCarrier = 3;   // nonzero: the register blocks and the carrier output block
// Register values as hexadecimal texts ("1A"); the low byte is written.
inline constexpr int kInterval = 4; // IRC: carrier interval
inline constexpr int kAutoLoad = 5; // IRR: auto-load time
inline constexpr int kDuty = 6;     // IRD: carrier duty

} // namespace tk8::items::ir
