#pragma once
#include <initializer_list>
#include <string_view>

namespace tk8::emitra {

class C_UnitRun;

// One placeholder of a block and the text that takes its place.
struct S_Fill {
    std::wstring_view placeholder;
    std::wstring_view text;
};

// How every converter routine writes a block: the unit's template <name>C or
// <name>ASM for the run's language, every occurrence of each placeholder
// replaced in order (a placeholder the template does not hold is skipped),
// appended between "@" marks when `item` is the setting changed last.
class C_ConverterBlock {
public:
    C_ConverterBlock() = delete;

    static void Emit(C_UnitRun& run, int item, std::wstring_view name, std::initializer_list<S_Fill> fills = {});
};

} // namespace tk8::emitra
