#pragma once
#include <optional>
#include <string>

namespace tk8::cli {

// The module name each peripheral id carries in a chip's peripheral list
// (chip-wide item 14) and as its plug-in's name: korvane loads no plug-ins,
// so it knows the names from this table.
std::optional<int> PeripheralIdOfModule(const std::wstring& moduleName);
const wchar_t* ModuleNameOfPeripheral(int id);
// How many units the peripheral's generator has (0 for an unknown id).
int UnitCountOfPeripheral(int id);

inline constexpr int kLastPeripheralId = 13;

} // namespace tk8::cli
