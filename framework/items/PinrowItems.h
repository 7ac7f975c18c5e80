#pragma once

// Item numbers of the I/O port peripheral's settings object (peripheral 2):
// the one place they are written. The port generator, its tests and the port
// page all read them from here, so a page and the generator cannot disagree
// on which item holds which setting.
namespace tk8::items::pinrow {

// Units: the ports P0..P5 are units 0..5.
inline constexpr int kPortCount = 6;

// List 0 names the ports the chip has ("P0".."P5"); each port's own list
// names the registers the chip gives that port ("P0M", "P0UR", ...). A
// register missing from its port's list is not written, whatever its value.
inline constexpr int kPortList = 0;

// One port: the list of its register names, and the item holding each
// register's value (an integer, written to the register as it is).
struct S_PortItems {
    int registerList;
    int mode;      // PnM: pin directions
    int pullUp;    // PnUR: pull-up resistors
    int data;      // PnDR: output data
    int openDrain; // PnOC: open-drain outputs
    int wakeUp;    // PnW: wake-up pins
    int config;    // PnCON: pin configuration
};

inline constexpr S_PortItems kPorts[kPortCount] = {
    {.registerList = 3, .mode = 8, .pullUp = 10, .data = 12, .openDrain = 14, .wakeUp = 16, .config = 18},
    {.registerList = 31, .mode = 35, .pullUp = 37, .data = 39, .openDrain = 41, .wakeUp = 43, .config = 45},
    {.registerList = 46, .mode = 50, .pullUp = 52, .data = 54, .openDrain = 56, .wakeUp = 58, .config = 60},
    {.registerList = 61, .mode = 65, .pullUp = 67, .data = 69, .openDrain = 71, .wakeUp = 73, .config = 75},
    {.registerList = 76, .mode = 80, .pullUp = 82, .data = 84, .openDrain = 86, .wakeUp = 88, .config = 90},
    {.registerList = 91, .mode = 95, .pullUp = 97, .data = 99, .openDrain = 101, .wakeUp = 103, .config = 105},
};

// A choice among a list: GetChoiceIndex(indexList, textItem) finds the
// chosen text, GetChoiceValue(valueItem, index, 2) gives its bits.
struct S_ChoiceItems {
    int indexList;
    int valueItem;
    int textItem;
};

// The external interrupts on P0.0, P0.1 and P0.2: an enable flag (exactly 1
// is on) and the edge choice, whose value is the pin's two edge-select bits
// and whose text names the edge in the comment. The text item also stands
// for the shared edge register when it comes to the "@" marks.
struct S_ExternalInterruptItems {
    int enable;
    S_ChoiceItems edge;
};

inline constexpr int kExternalInterruptCount = 3;
inline constexpr S_ExternalInterruptItems kExternalInterrupts[kExternalInterruptCount] = {
    {.enable = 19, .edge = {.indexList = 20, .valueItem = 21, .textItem = 22}},
    {.enable = 23, .edge = {.indexList = 24, .valueItem = 25, .textItem = 26}},
    {.enable = 27, .edge = {.indexList = 28, .valueItem = 29, .textItem = 30}},
};

} // namespace tk8::items::pinrow
