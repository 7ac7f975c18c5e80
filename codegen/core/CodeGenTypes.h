#pragma once
#include "CmVocabulary.h"

namespace tk8::emitra {

// Code types and generator ids are the system-wide ones: a generator's id is
// its peripheral's id, and the facade visits its generators in id order.
using orlith::common::kCodeTypeAsm;
using orlith::common::kCodeTypeC;
using GeneratorId = orlith::common::PeripheralId;
using enum orlith::common::PeripheralId;
inline constexpr int kGeneratorCount = orlith::common::kPeripheralCount;

// Stored ids shared by every generator: the function code per code type; the
// units' "CodeGen" flags follow from kStoredFirstUnit on.
inline constexpr int kStoredCodeC = 0;
inline constexpr int kStoredCodeAsm = 1;
inline constexpr int kStoredFirstUnit = 2;

// Interrupt-code entries of every generator.
inline constexpr int kInterruptC = 0;
inline constexpr int kInterruptAsm = 1;

// One row of a generator's template table or stored-code table: the id in the
// generator's map and where the text lives in the INI file. The pointers stay
// valid as long as the table that holds the row (C_CodeTable).
struct S_CodeRow {
    int id;
    const wchar_t* section;
    const wchar_t* key;
};

} // namespace tk8::emitra
