#pragma once
#include <span>
#include <string_view>

#include "CmPeripheralRegistry.h"
#include "CodeGenTypes.h"

namespace tk8::emitra {

class C_CodeTable;

// How the base class answers one group of slots for a generator.
enum class E_SlotRule : int {
    kNone,     // the base behaviour: null text, nothing stored
    kStandard, // the shared implementation of the base class
    kOwn,      // the generator's own rule: it overrides the slot (the base behaviour until it is written)
};

// What a generator is, as data: which peripheral, where its texts live and
// which standard behaviour each slot has. Each generator has one, constexpr,
// at the top of its file; C_Emitra implements the slots from it and a
// generator overrides only what is its own. The description must outlive the
// generators made from it (it is static data). A member left out is empty
// or kNone.
struct S_GeneratorDescription {
    // Peripheral id; the registry row of that id gives the module name and the units.
    int id;
    // Template section of the function head (FunCodeGen), the main call
    // (MainCodeGen) and, unless declaredUnitSections says otherwise, the declaration.
    std::wstring_view mainSection{};
    // Stored-code file: section of the function code rows (keys Code_C, Code_A),
    // and section and key of each unit's CodeGen flag, "{}" standing for the unit's name.
    std::wstring_view storedSection{};
    std::wstring_view unitFlagSection{};
    std::wstring_view unitFlagKey{};
    // GenerateCode: kStandard stores BuildFunctionCode for C and assembly,
    // and BuildInterruptCode too when interruptCode is kStandard.
    E_SlotRule generateCode = E_SlotRule::kNone;
    // GetMainCallCode: kStandard is the MainCodeGen pair of mainSection.
    E_SlotRule mainCall = E_SlotRule::kNone;
    // SetUnitCodeGen: kStandard sets the unit's CodeGen flag; kNone only marks the generator modified.
    E_SlotRule unitFlags = E_SlotRule::kNone;
    // GetFunctionCode: kStandard is the stored function code of the current code type.
    E_SlotRule functionCode = E_SlotRule::kNone;
    // GetDeclareCode: kStandard declares the FunCodeGenC of mainSection, or,
    // when declaredUnitSections is given, of each enabled unit's section in unit order.
    E_SlotRule declaration = E_SlotRule::kNone;
    std::span<const wchar_t* const> declaredUnitSections{};
    // GetInterruptCode and GetInterruptVectorCode: kStandard returns the interrupt entries GenerateCode stored.
    E_SlotRule interruptCode = E_SlotRule::kNone;
    // The template table, built once by the generator's rule.
    const C_CodeTable& (*templates)() = nullptr;

    const orlith::common::S_CmPeripheral& Peripheral() const { return orlith::common::kCmPeripherals[id]; }
    int UnitCount() const { return Peripheral().UnitCount(); }
};

} // namespace tk8::emitra
