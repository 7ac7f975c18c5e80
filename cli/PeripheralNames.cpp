#include "PeripheralNames.h"

#include <iterator>

namespace tk8::cli {
namespace {

struct S_PeripheralName {
    int id;
    const wchar_t* moduleName;
};

// One row per peripheral id; the names follow the generators' names.
constexpr S_PeripheralName kPeripheralNames[] = {
    {0, L"Common"},        {1, L"OperationMode"},     {2, L"Pinrow"}, {3, L"Tickwave"},
    {4, L"ADC_DA"},        {5, L"SIO"},               {6, L"MSP"},    {7, L"UART"},
    {8, L"Fluvix"},        {9, L"NormalComparator"},  {10, L"Trivela"}, {11, L"IR"},
    {12, L"RFC"},          {13, L"LCD"},
};

} // namespace

std::optional<int> PeripheralIdOfModule(const std::wstring& moduleName)
{
    for (const auto& row : kPeripheralNames) {
        if (moduleName == row.moduleName)
            return row.id;
    }
    return std::nullopt;
}

const wchar_t* ModuleNameOfPeripheral(int id)
{
    for (const auto& row : kPeripheralNames) {
        if (row.id == id)
            return row.moduleName;
    }
    return nullptr;
}

} // namespace tk8::cli
