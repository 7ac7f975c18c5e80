#pragma once

// Item numbers of the single comparator's settings object (peripheral 9): the
// one place they are written. The comparator generator and its tests read
// them from here. The comparator has one unit, unit 0.
namespace tk8::items::normal_comparator {

inline constexpr int kUnit = 0;

inline constexpr int kInterrupt = 2;           // interrupt enable (set)
inline constexpr int kEnable = 3;              // comparator enable (set)
inline constexpr int kOutput = 17;             // output enable (set; layouts CodeGenType1 and CodeGenType2)
inline constexpr int kOutputInternalLogic = 19; // output internal logic enable (set; layout CodeGenType2)

// A choice among a list: GetChoiceIndex(indexList, textItem) finds the
// current text, GetChoiceValue(valueItem, index, 2) gives its register bits.
// The text item is also the item whose mark is asked for.
struct S_ChoiceItems {
    int indexList;
    int valueItem;
    int textItem;
};

// The four choices; how their bits land in the registers depends on the layout.
inline constexpr S_ChoiceItems kChoiceA = {.indexList = 4, .valueItem = 5, .textItem = 6};
inline constexpr S_ChoiceItems kChoiceB = {.indexList = 7, .valueItem = 8, .textItem = 9};
inline constexpr S_ChoiceItems kChoiceC = {.indexList = 10, .valueItem = 11, .textItem = 12};
inline constexpr S_ChoiceItems kChoiceD = {.indexList = 13, .valueItem = 14, .textItem = 15};

} // namespace tk8::items::normal_comparator
