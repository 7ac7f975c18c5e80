#pragma once
#include <optional>

#include "C_PeripheralSections.h"

namespace tk8::sorvel {

// What a peripheral settings object needs from the component that owns it.
// Internal to Sorvel; never crosses a module boundary.
class I_SettingsHost {
public:
    // Asks the project manager, when one is set, to rebuild the preview.
    virtual void RefreshPreview() = 0;
    // The peripheral whose page is shown, or -1.
    virtual int ActivePeripheral() const = 0;
    // The value of a chip-wide item that mirrors a project option (generate
    // main, interrupt and watchdog control), or nothing for other items.
    virtual std::optional<int> MirroredOption(int item) const = 0;
    // Sets the option a chip-wide item mirrors; false for other items.
    virtual bool SetMirroredOption(int item, int value) = 0;
    // Writes newly committed values of one peripheral into the working copy.
    virtual void WriteCommitted(int peripheral, const C_PeripheralSections::Items& items) = 0;

protected:
    ~I_SettingsHost() = default;
};

} // namespace tk8::sorvel
