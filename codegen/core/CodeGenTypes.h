#pragma once

namespace tk8::emitra {

// Code types, as the chip-profile component and the project manager use them.
inline constexpr int kCodeTypeC = 100;
inline constexpr int kCodeTypeAsm = 500;

// Generator ids; also the peripheral ids of the chip-profile component. The
// facade visits its generators in this order, which fixes the order of
// functions, calls and interrupt code in the main file.
enum GeneratorId : int {
    kCommonId = 0,
    kOperationModeId = 1,
    kPinrowId = 2,
    kTickwaveId = 3,
    kADC_DAId = 4,
    kSIOId = 5,
    kMSPId = 6,
    kUARTId = 7,
    kFluvixId = 8,
    kNormalComparatorId = 9,
    kTrivelaId = 10,
    kIRId = 11,
    kRFCId = 12,
    kLCDId = 13,
};
inline constexpr int kGeneratorCount = 14;

// Stored ids shared by every generator: the function code per code type; the
// units' "CodeGen" flags follow from kStoredFirstUnit on.
inline constexpr int kStoredCodeC = 0;
inline constexpr int kStoredCodeAsm = 1;
inline constexpr int kStoredFirstUnit = 2;

// Interrupt-code entries of every generator.
inline constexpr int kInterruptC = 0;
inline constexpr int kInterruptAsm = 1;

// One row of a generator's template table or stored-code table: the id in the
// generator's map and where the text lives in the INI file. Rows are static
// data; the pointers are string literals.
struct S_CodeRow {
    int id;
    const wchar_t* section;
    const wchar_t* key;
};

} // namespace tk8::emitra
