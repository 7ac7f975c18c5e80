#pragma once
#include <map>
#include <string>
#include <utility>

#include "C_Emitra.h"
#include "C_UARTValues.h"
#include "C_UnitPass.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

// Generator 7: the UART: clock and baud rate (unit 0), transmitter (unit 1),
// receiver (unit 2). Every unit build reads the settings into the values the
// generator keeps (C_UARTValues: a skipped read keeps the last value) and
// fills its blocks (C_UARTUnitEmitter). While the UART page is shown, a
// function build rebuilds only the unit on the page and takes the other
// enabled units' code from the last build of each unit and language (a unit
// never built yet is built); the cache is this object's own, never stored,
// and ResetCode empties it. Returned texts stay valid until the next call
// that rebuilds the same text.
class C_UARTCodeGen : public C_Emitra {
public:
    C_UARTCodeGen();

    // The code of the unit on the page (GetPageType) alone, freshly built, in
    // the provider's language; empty for a unit outside 0..2 or without the UART settings.
    const wchar_t* GetPreviewCode() override;
    // The function: head, then every enabled unit in unit order (each unit
    // whose page is shown between "$"), then the end of the function.
    // `flag` non-zero rebuilds every unit.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    // The transmit and then the receive interrupt frame, each when its unit is enabled and its interrupt is 1.
    const wchar_t* BuildInterruptCode(int codeType) override;
    int ResetCode() override;

private:
    // The pass over the units with these settings (borrowed for the call);
    // `rebuildAll` builds every unit instead of taking the cache.
    C_UnitPass Pass(I_PeripheralSettings& settings, bool rebuildAll);
    // Reads the settings and builds one unit's code in one language.
    std::wstring BuildUnit(I_PeripheralSettings& settings, int unit, int codeType);

    C_UnitRun::TemplateLookup m_templates;
    S_UARTValues m_values;
    // Last code of each unit, by (unit, language).
    std::map<std::pair<int, int>, std::wstring> m_unitCache;
    std::wstring m_function;
    std::wstring m_interrupt;
    std::wstring m_preview;
};

} // namespace tk8::emitra
