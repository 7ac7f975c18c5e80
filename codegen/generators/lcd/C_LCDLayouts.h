#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

// The register layouts of the family's LCD blocks: eight named ones and the
// default that any other "ClassName" text selects.
enum class E_LCDLayout : int { kDefault, kType1, kType2, kType3, kType4, kType5, kType6, kType7, kType8 };

// One placeholder of a block and the text that replaces it.
struct S_LCDFill {
    std::wstring_view placeholder;
    std::wstring value;
};

// One block of the LCD routine: the template pair it fills (<pair>C or
// <pair>ASM of "LCD Code"), the item whose mark wraps it in "@", and its
// placeholders in each language. Only blocks whose condition held are listed.
struct S_LCDBlock {
    std::wstring_view pair;
    int markItem = 0;
    std::vector<S_LCDFill> c;
    std::vector<S_LCDFill> assembly;
};

// What one layout makes of the settings: its blocks, in the order they are written.
struct S_LCDValues {
    E_LCDLayout layout = E_LCDLayout::kDefault;
    std::vector<S_LCDBlock> blocks;
};

// The nine layouts. Compute reads the settings a layout uses, derives every
// register value, condition and mark item (the marks are read when the
// computation runs), and lists the blocks; Emit fills the templates of the
// run's language from them. Nothing here reports: a setting outside the
// values a layout knows gives that layout's fallback value.
class C_LCDLayouts {
public:
    C_LCDLayouts() = delete;

    // "CodeGenType1".."CodeGenType8", compared exactly (letter case and blanks
    // count); any other text, the empty text included, is the default layout.
    static E_LCDLayout LayoutOf(std::wstring_view className);

    static S_LCDValues Compute(E_LCDLayout layout, const C_SettingsReader& read);
    // Appends each block, between "@" marks when its mark item is marked.
    static void Emit(C_UnitRun& run, const S_LCDValues& values);
};

} // namespace tk8::emitra
