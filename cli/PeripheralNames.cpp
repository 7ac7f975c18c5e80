/*
 * Maps peripheral ids to module names and generator unit counts through one constant table,
 * searched linearly in both directions. An unknown id gives nullptr or 0, and an unknown name
 * gives no value.
 */
#include "PeripheralNames.h"

namespace tk8::cli {
namespace {

struct S_PeripheralName {
    int id;
    const wchar_t* moduleName;
    int unitCount; // the units of the peripheral's generator
};

// One row per peripheral id; the names follow the generators' names.
constexpr S_PeripheralName kPeripheralNames[] = {
    {0, L"Common", 1},  {1, L"OperationMode", 1},    {2, L"Pinrow", 6},   {3, L"Tickwave", 8},
    {4, L"ADC_DA", 2},  {5, L"SIO", 1},              {6, L"MSP", 1},      {7, L"UART", 3},
    {8, L"Fluvix", 2},  {9, L"NormalComparator", 1}, {10, L"Trivela", 3}, {11, L"IR", 1},
    {12, L"RFC", 1},    {13, L"LCD", 1},
};

// Searches by the id field rather than by position, so the table need not be indexed by id.
const S_PeripheralName* Row(int id)
{
    for (const auto& row : kPeripheralNames) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

} // namespace

std::optional<int> PeripheralIdOfModule(const std::wstring& moduleName)
{
    for (const auto& row : kPeripheralNames) {
        // Names are compared exactly, case included, so "uart" finds no row.
        if (moduleName == row.moduleName)
            return row.id;
    }
    return std::nullopt;
}

const wchar_t* ModuleNameOfPeripheral(int id)
{
    const S_PeripheralName* row = Row(id);
    return row != nullptr ? row->moduleName : nullptr;
}

int UnitCountOfPeripheral(int id)
{
    const S_PeripheralName* row = Row(id);
    // An unknown id reports 0 units rather than failing.
    return row != nullptr ? row->unitCount : 0;
}

} // namespace tk8::cli
