#include "CmPeripheralRegistry.h"

namespace orlith::common {

// The table is indexed by id; a row out of place would hand one peripheral
// another's name, so the build refuses it.
static_assert([] {
    for (int id = 0; id < kPeripheralCount; ++id) {
        if (kCmPeripherals[id].id != id || kCmPeripherals[id].units.empty())
            return false;
    }
    return true;
}());

const S_CmPeripheral* CmPeripheralOf(int id)
{
    return id >= 0 && id < kPeripheralCount ? &kCmPeripherals[id] : nullptr;
}

std::optional<int> CmPeripheralIdOfModule(std::wstring_view moduleName)
{
    for (const S_CmPeripheral& row : kCmPeripherals) {
        if (moduleName == row.moduleName)
            return row.id;
    }
    return std::nullopt;
}

} // namespace orlith::common
