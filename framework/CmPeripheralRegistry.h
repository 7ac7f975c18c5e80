#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "CmVocabulary.h"

namespace orlith::common {

// One peripheral of the system: its id, the module name it carries in a
// chip's peripheral list (chip-wide item 14) and as its plug-in's name, and
// the names of its units in unit order (their count is the unit count of its
// generator and plug-in). Every row is static data.
struct S_CmPeripheral {
    int id;
    const wchar_t* moduleName;
    std::span<const wchar_t* const> units;

    int UnitCount() const { return static_cast<int>(units.size()); }
};

namespace peripheral_units {
inline constexpr const wchar_t* kCommon[] = {L"Common"};
inline constexpr const wchar_t* kOperationMode[] = {L"OperationMode"};
inline constexpr const wchar_t* kPinrow[] = {L"P0", L"P1", L"P2", L"P3", L"P4", L"P5"};
inline constexpr const wchar_t* kTickwave[] = {L"T0", L"T1", L"T2", L"T3", L"TC0", L"TC1", L"TC2", L"TC3"};
inline constexpr const wchar_t* kADC_DA[] = {L"ADC", L"DA"};
inline constexpr const wchar_t* kSIO[] = {L"SIO"};
inline constexpr const wchar_t* kMSP[] = {L"MSP"};
inline constexpr const wchar_t* kUART[] = {L"Clock", L"TX", L"RX"};
inline constexpr const wchar_t* kFluvix[] = {L"Erase", L"Program"};
inline constexpr const wchar_t* kNormalComparator[] = {L"NormalComparator"};
inline constexpr const wchar_t* kTrivela[] = {L"CMP0", L"CMP1", L"CMP2"};
inline constexpr const wchar_t* kIR[] = {L"IR"};
inline constexpr const wchar_t* kRFC[] = {L"RFC"};
inline constexpr const wchar_t* kLCD[] = {L"LCD"};
} // namespace peripheral_units

// The registry, indexed by peripheral id. The code generator, korvane and
// the program's plug-in host all read it; it links without the generators.
inline constexpr S_CmPeripheral kCmPeripherals[kPeripheralCount] = {
    {kCommonId, L"Common", peripheral_units::kCommon},
    {kOperationModeId, L"OperationMode", peripheral_units::kOperationMode},
    {kPinrowId, L"Pinrow", peripheral_units::kPinrow},
    {kTickwaveId, L"Tickwave", peripheral_units::kTickwave},
    {kADC_DAId, L"ADC_DA", peripheral_units::kADC_DA},
    {kSIOId, L"SIO", peripheral_units::kSIO},
    {kMSPId, L"MSP", peripheral_units::kMSP},
    {kUARTId, L"UART", peripheral_units::kUART},
    {kFluvixId, L"Fluvix", peripheral_units::kFluvix},
    {kNormalComparatorId, L"NormalComparator", peripheral_units::kNormalComparator},
    {kTrivelaId, L"Trivela", peripheral_units::kTrivela},
    {kIRId, L"IR", peripheral_units::kIR},
    {kRFCId, L"RFC", peripheral_units::kRFC},
    {kLCDId, L"LCD", peripheral_units::kLCD},
};

// The registry row of an id; null outside 0..kLastPeripheralId.
const S_CmPeripheral* CmPeripheralOf(int id);
// The id whose module name is exactly moduleName (letter case counts, as in
// the chip files); nothing for an unknown name.
std::optional<int> CmPeripheralIdOfModule(std::wstring_view moduleName);

} // namespace orlith::common
