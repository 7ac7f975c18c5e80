#pragma once

// A choice among a list, as a page stores it: the list of texts it offers,
// the value item whose entries are each text's register bits, and the item
// holding the chosen text. A generator reads it as
// GetChoiceValue(valueItem, GetChoiceIndex(indexList, textItem), 2). The
// chosen-text item is also the item a page marks when the user changes the
// choice.
namespace tk8::items {

struct S_ChoiceItems {
    int indexList;
    int valueItem;
    int textItem;
};

} // namespace tk8::items
