#pragma once
#include <string>

#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

// Register layouts of the single comparator, named by the "ClassName" of its template section.
enum class E_ComparatorLayout {
    kType1,   // "CodeGenType1": CM0M, FCM0G, CM0M1
    kType2,   // "CodeGenType2": as Type1 with the output internal logic bit and other mode encodings
    kDefault, // any other name: CMP0M and CMP0M1
};

// What the comparator's settings give in one layout: block conditions and register bytes.
struct S_NormalComparatorValues {
    E_ComparatorLayout layout = E_ComparatorLayout::kDefault;
    bool interrupt = false;
    bool enable = false;
    bool output = false;        // Type1 and Type2
    bool internalLogic = false; // Type2
    unsigned mode = 0;          // CM0M (Type1, Type2) or CMP0M (default)
    unsigned mode1 = 0;         // CM0M1 (Type1, Type2) or CMP0M1 (default)
    unsigned direction = 0;     // choice D's bits: the FCM0G bit (Type1, Type2)
};

// The single comparator's body. Compute reads the settings into a plain
// struct for a layout; Emit fills the templates of "NormalComparator Code"
// from it, block by block, into the run (unit 0).
class C_NormalComparatorLayout {
public:
    C_NormalComparatorLayout() = delete;

    // The layout "ClassName" names, compared with case.
    static E_ComparatorLayout LayoutOf(const std::wstring& className);

    static S_NormalComparatorValues Compute(const C_SettingsReader& read, E_ComparatorLayout layout);
    static void Emit(C_UnitRun& run, const S_NormalComparatorValues& values);
};

} // namespace tk8::emitra
