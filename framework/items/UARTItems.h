#pragma once

// Item numbers of the UART peripheral's settings object (peripheral 7): the
// one place they are written. The UART generator, its tests and the UART
// page all read them from here.
namespace tk8::items::uart {

// Units of the UART peripheral.
enum E_Unit : int {
    kClockUnit = 0, // system clock and baud rate
    kTxUnit = 1,    // transmitter
    kRxUnit = 2,    // receiver
};
inline constexpr int kUnitCount = 3;

// A choice among a list: GetChoiceIndex(indexList, textItem) finds the
// current text, GetChoiceValue(valueItem, index, 2) gives its register bits.
struct S_ChoiceItems {
    int indexList;
    int valueItem;
    int textItem;
};

// ---- Clock unit ----

// The system clock the baud rate is derived from, as text: one of the
// kClockRows texts, exactly so.
inline constexpr int kClockText = 19;
// The chosen baud rate, as text (also written into the comment).
inline constexpr int kBaudRate = 11;

// One system clock: its text, the baud-rate list the chosen baud rate is
// looked up in, and the two value items that give the baud bytes of each
// entry of that list.
struct S_ClockRow {
    const wchar_t* clockText;
    int baudList;
    int baudByte1;
    int baudByte2;
};

// The clocks the page offers. 24 MHz has a baud list of its own and adds
// the clock-select block.
inline constexpr S_ClockRow kClockRows[] = {
    {.clockText = L"16MHZ", .baudList = 10, .baudByte1 = 8, .baudByte2 = 9},
    {.clockText = L"8MHZ", .baudList = 10, .baudByte1 = 12, .baudByte2 = 13},
    {.clockText = L"4MHZ", .baudList = 10, .baudByte1 = 15, .baudByte2 = 16},
    {.clockText = L"24MHZ", .baudList = 7, .baudByte1 = 5, .baudByte2 = 6},
};
// The clock text that adds the clock-select block.
inline constexpr const wchar_t* kClockSelectText = L"24MHZ";

// ---- Transmitter and receiver units ----

// One direction's settings. Each choice's text item is also the setting id
// its block is marked by.
struct S_DirectionItems {
    int interrupt;          // interrupt enable (1 on)
    S_ChoiceItems control;  // enable: a non-zero value sets, zero clears
    S_ChoiceItems bitA;     // first control bit
    S_ChoiceItems bitB;     // second control bit
    S_ChoiceItems length;   // buffer-length bit; its block only with a choice made
};

inline constexpr S_DirectionItems kTx = {
    .interrupt = 22,
    .control = {.indexList = 23, .valueItem = 24, .textItem = 25},
    .bitA = {.indexList = 26, .valueItem = 27, .textItem = 28},
    .bitB = {.indexList = 29, .valueItem = 30, .textItem = 31},
    .length = {.indexList = 35, .valueItem = 36, .textItem = 37},
};
// The transmitter's third control bit (read only when a choice is made).
inline constexpr S_ChoiceItems kTxBitC = {.indexList = 32, .valueItem = 33, .textItem = 34};

inline constexpr S_DirectionItems kRx = {
    .interrupt = 41,
    .control = {.indexList = 42, .valueItem = 43, .textItem = 44},
    .bitA = {.indexList = 45, .valueItem = 46, .textItem = 47},
    .bitB = {.indexList = 48, .valueItem = 49, .textItem = 50},
    .length = {.indexList = 51, .valueItem = 52, .textItem = 53},
};

} // namespace tk8::items::uart
