#pragma once

// Item numbers of the flash self-programming peripheral's settings object
// (peripheral 8): the one place they are written. The flash generator, its
// tests and the flash page all read them from here.
namespace tk8::items::fluvix {

// Units: each is a function of its own in the generated code.
enum E_Unit : int {
    kErase = 0,
    kProgram = 1,
};
inline constexpr int kUnitCount = 2;

// Chip items the page reads: the units the chip has ("Erase" and/or
// "Program", a list) and the tab shown first (0 Erase, 1 Program).
inline constexpr int kUnitList = 0;
inline constexpr int kFirstTab = 2;

// Erase: one flash page at a 16-bit address.
namespace erase {
inline constexpr int kEnable = 5;  // int, 0 or 1
inline constexpr int kCommand = 6; // text, the erase command value; from the chip file, written unchanged
inline constexpr int kAddress = 7; // text, hexadecimal digits as typed (up to 0xFFFF)
} // namespace erase

// Program: words from RAM into flash.
namespace program {
inline constexpr int kEnable = 10;      // int, 0 or 1
inline constexpr int kCommand = 11;     // text, the program command value; from the chip file, written unchanged
inline constexpr int kWorkAddress = 12; // text, hexadecimal digits: the flash address written to
inline constexpr int kRamAddress = 13;  // text, hexadecimal digits: where the words are in RAM (up to 0x1FF)
inline constexpr int kWordCount = 14;   // decimal text read as an integer: the number of words (0..32)
} // namespace program

} // namespace tk8::items::fluvix
