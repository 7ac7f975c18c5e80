#pragma once

// Item numbers of the multi-channel comparator's settings object (peripheral
// 10): the one place they are written. The comparator generator, its tests
// and the comparator pages read them from here. Each comparator CMP0..CMP2
// exists on a chip in one of two register variants, the normal one and
// Type1, and the two variants use different items.
namespace tk8::items::trivela {

// Units of the comparator block.
enum E_Unit : int {
    kCMP0 = 0,
    kCMP1 = 1,
    kCMP2 = 2,
};
inline constexpr int kUnitCount = 3;

// An item the comparator does not have on this unit.
inline constexpr int kNoItem = -1;

// A choice among a list: GetChoiceIndex(indexList, textItem) finds the
// current text, GetChoiceValue(valueItem, index, 2) gives its register bits.
struct S_ChoiceItems {
    int indexList = kNoItem;
    int valueItem = kNoItem;
    int textItem = kNoItem;

    constexpr bool Exists() const { return indexList != kNoItem; }
};

// The normal variant of one comparator.
struct S_NormalItems {
    int enable;           // comparator enable (set)
    int interrupt;        // interrupt enable (set; exactly 1 asks for the interrupt service code)
    int output;           // output enable (set)
    int reference;        // internal reference enable (set)
    S_ChoiceItems trigger;       // interrupt trigger edge
    int triggerAvailable;        // exactly 1 when the chip has the trigger bits (CMP1, CMP2)
    S_ChoiceItems referenceLevel; // internal reference level (CMP0)
};

inline constexpr S_NormalItems kNormalItems[kUnitCount] = {
    {.enable = 5,
     .interrupt = 6,
     .output = 7,
     .reference = 12,
     .trigger = {.indexList = 8, .valueItem = 9, .textItem = 10},
     .triggerAvailable = kNoItem,
     .referenceLevel = {.indexList = 13, .valueItem = 15, .textItem = 14}},
    {.enable = 26,
     .interrupt = 27,
     .output = 28,
     .reference = 33,
     .trigger = {.indexList = 29, .valueItem = 30, .textItem = 31},
     .triggerAvailable = 32,
     .referenceLevel = {}},
    {.enable = 49,
     .interrupt = 50,
     .output = 51,
     .reference = 56,
     .trigger = {.indexList = 52, .valueItem = 53, .textItem = 54},
     .triggerAvailable = 55,
     .referenceLevel = {}},
};

// The Type1 variant of one comparator.
struct S_Type1Items {
    int enable;              // comparator enable (set)
    int output;              // output enable (set)
    int specialMode;         // special function mode enable (set)
    S_ChoiceItems direction; // output trigger direction; bits 1 set the direction bit
    S_ChoiceItems debounce;  // de-bounce time
    S_ChoiceItems voltage;   // voltage source (CMP1, CMP2)
};

inline constexpr S_Type1Items kType1Items[kUnitCount] = {
    {.enable = 5,
     .output = 7,
     .specialMode = 17,
     .direction = {.indexList = 18, .valueItem = 19, .textItem = 20},
     .debounce = {.indexList = 21, .valueItem = 22, .textItem = 23},
     .voltage = {}},
    {.enable = 26,
     .output = 28,
     .specialMode = 37,
     .direction = {.indexList = 38, .valueItem = 39, .textItem = 40},
     .debounce = {.indexList = 41, .valueItem = 42, .textItem = 43},
     .voltage = {.indexList = 44, .valueItem = 45, .textItem = 46}},
    {.enable = 49,
     .output = 51,
     .specialMode = 60,
     .direction = {.indexList = 61, .valueItem = 62, .textItem = 63},
     .debounce = {.indexList = 64, .valueItem = 65, .textItem = 66},
     .voltage = {.indexList = 67, .valueItem = 68, .textItem = 69}},
};

// Whatever the variant, this item asks for a unit's interrupt service code when it is exactly 1.
inline constexpr int InterruptItem(int unit)
{
    return kNormalItems[unit].interrupt;
}

} // namespace tk8::items::trivela
