#pragma once
#include <string>

#include "C_Emitra.h"
#include "C_PendingMessage.h"
#include "C_UnitPass.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

// Generator 3: the basic timers T0..T3 and the timer/counters TC0..TC3, units
// 0..7. One driver per timer reads its settings, computes the register values
// and fills its blocks (C_TickwaveTimerDriver, C_TickwaveCounterDriver). An
// illegal value is written limited and its message kept pending; an error
// stays in its own unit's run and language, so it never changes another
// unit's values. GenerateCode and GetPreviewCode show the last pending
// message once, at their end, in a plain message box captioned "TK8Korvane".
// Returned texts stay valid until the next call that rebuilds the same text.
class C_TickwaveCodeGen : public C_Emitra {
public:
    C_TickwaveCodeGen();

    // Stores the C and assembly function code and interrupt code, then shows a pending message.
    int GenerateCode(int flag) override;
    // The code of the unit on the page (GetPageType) alone, in the provider's
    // language; empty for a unit outside 0..7 or without the timer settings.
    const wchar_t* GetPreviewCode() override;
    // The function: head, then every enabled unit in unit order (between "$"
    // when the timer page is shown), then the end of the function.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    // The interrupt routine of every enabled unit whose interrupt enable is exactly 1.
    const wchar_t* BuildInterruptCode(int codeType) override;

private:
    // The pass over the units with these settings (borrowed for the call).
    C_UnitPass Pass(I_PeripheralSettings& settings);
    // Runs the driver of `unit` (0..7), keeps its message if it failed, and returns its blocks.
    std::wstring RunUnit(I_PeripheralSettings& settings, int unit, int codeType);

    C_UnitRun::TemplateLookup m_templates;
    C_PendingMessage m_pending;
    std::wstring m_function;
    std::wstring m_interrupt;
    std::wstring m_preview;
};

} // namespace tk8::emitra
