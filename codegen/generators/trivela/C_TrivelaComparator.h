#pragma once
#include <string>

#include "C_SettingsReader.h"

namespace tk8::emitra {

class C_UnitRun;

// What a normal-variant comparator's settings give: block conditions and the
// two candidate values of its mode register.
struct S_TrivelaNormalValues {
    bool interrupt = false;
    bool output = false;
    bool enable = false;
    // The mode template is filled (CMP0 always; CMP1 and CMP2 when the chip has
    // the trigger bits or the internal reference is on). CMP1 and CMP2 still
    // get the marks of an unfilled mode block.
    bool modeFilled = false;
    // For a mode template holding the placeholder that ends in "1": reference | trigger bits.
    unsigned modeWithTrigger = 0;
    // For a template with the plain placeholder: reference | level bits (CMP0), reference alone (CMP1, CMP2).
    unsigned modePlain = 0;
};

// What a Type1-variant comparator's settings give.
struct S_TrivelaType1Values {
    bool enable = false;
    bool output = false;
    bool specialMode = false;
    bool directionSet = false; // the direction bit is 1 (the direction choice's bits are exactly 1)
    unsigned debounce = 0;
    unsigned voltage = 0;      // CMP1 and CMP2
};

// One comparator CMP0..CMP2 (unit 0..2) of the multi-channel comparator, in
// either register variant. Compute reads the unit's settings into a plain
// struct; Emit fills the unit's templates from it, block by block, into the
// run; Run picks the variant by the "ClassName" of the unit's section
// ("Type1" exactly, else normal) and does both.
class C_TrivelaComparator {
public:
    C_TrivelaComparator() = delete;

    // The "ClassName" value that selects the Type1 variant (compared with case).
    static constexpr const wchar_t* kType1ClassName = L"Type1";

    static S_TrivelaNormalValues ComputeNormal(const C_SettingsReader& read, int unit);
    static S_TrivelaType1Values ComputeType1(const C_SettingsReader& read, int unit);

    static void EmitNormal(C_UnitRun& run, const S_TrivelaNormalValues& values);
    static void EmitType1(C_UnitRun& run, const S_TrivelaType1Values& values);

    // `className` is the template "ClassName" of the unit's section.
    static void Run(C_UnitRun& run, const std::wstring& className);
};

} // namespace tk8::emitra
