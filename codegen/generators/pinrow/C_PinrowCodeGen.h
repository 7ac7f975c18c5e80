#pragma once
#include <array>
#include <string>

#include "C_Emitra.h"
#include "C_UnitPass.h"
#include "C_UnitRun.h"
#include "PinrowItems.h"

namespace tk8::emitra {

// Generator 2: the I/O ports P0..P5, units 0..5. Each enabled port's code is
// its register fragments (only the registers the chip lists), for P0 also
// the external interrupts on P0.0..P0.2 and their shared edge register, then
// the port's closing template (C_PinrowPortDriver). While the port page is
// shown, only the port on the page is rebuilt: the others keep the code they
// were last built with (a cache per port and language, not saved, emptied by
// ResetCode). GenerateCode, the main call, the function code and the
// interrupt code are the standard ones. Returned texts stay valid until the
// next call that rebuilds the same text.
class C_PinrowCodeGen : public C_Emitra {
public:
    C_PinrowCodeGen();

    // The code of the port on the page (GetPageType) alone, in the provider's
    // language, unframed and without "$"; empty for a unit outside 0..5 or
    // without the port settings.
    const wchar_t* GetPreviewCode() override;
    // The function: head, then every enabled port in port order, each
    // between "$" when its page is shown, then the end of the function. A
    // port is rebuilt (and cached) when the port page is not the one shown,
    // when its own page is, or when `flag` is nonzero; otherwise its cached code is used.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    // With P0 enabled, the interrupt routine of each external interrupt on P0.0..P0.2 that is on.
    const wchar_t* BuildInterruptCode(int codeType) override;
    // The base reset, and the port cache emptied.
    int ResetCode() override;

private:
    static constexpr int kPortCount = tk8::items::pinrow::kPortCount;

    // The pass over the ports; `code` gives one port's code in one language.
    C_UnitPass Pass(I_PeripheralSettings& settings, C_UnitPass::RunUnit code);
    std::wstring BuildPort(I_PeripheralSettings& settings, int port, int codeType);
    static int CacheIndex(int port, int codeType);

    C_UnitRun::TemplateLookup m_templates;
    std::array<std::wstring, 2 * kPortCount> m_portCache;
    std::wstring m_function;
    std::wstring m_interrupt;
    std::wstring m_preview;
};

} // namespace tk8::emitra
