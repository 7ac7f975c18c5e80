#pragma once
#include <optional>
#include <string>

#include "C_Emitra.h"
#include "C_SettingsReader.h"

namespace tk8::emitra {

// What one build of the SIO reads and computes, before any template is filled.
struct S_SIOValues {
    // Settings as read; choice values are register bits (low byte).
    int enable = 0;
    int interrupt = 0;
    unsigned rate = 0;
    unsigned modeBit3 = 0;
    unsigned modeBit2 = 0;
    unsigned modeBit1 = 0;
    unsigned modeBit0 = 0;
    unsigned controlBit1 = 0;
    unsigned controlBit0 = 0;

    // Register bytes: SIOM with and without bit 3 (a chip whose template asks
    // for the second has no bit-3 option), and SIOC.
    unsigned siom = 0;
    unsigned siom1 = 0;
    unsigned sioc = 0;

    // The transfer rate comment; nothing without the timer settings object,
    // and then the mode block is left out.
    std::optional<std::wstring> transferRate;

    // Blocks and their "@" marks (the setting changed last).
    bool interruptMarked = false;
    bool modeMarked = false;
    bool hasControl = false; // SIOC is written when its bit 1 was changed last or bit 0 is chosen
    bool controlMarked = false;
    bool enableMarked = false;
};

// Generator 5: the SIO; one unit. Writes SIOM (with the transfer rate as a
// comment), SIOC, the interrupt enable and the SIO enable, all only when the
// SIO is enabled; the interrupt routine when its interrupt item is 1.
// Returned texts stay valid until the next call that rebuilds the same text.
class C_SIOCodeGen : public C_Emitra {
public:
    C_SIOCodeGen();

    // Reads the SIO settings and the timers' oscillator (borrowed; null when
    // the chip has no timer settings object). The bit-3 option and the two
    // SIOC options are read only when their chosen text is in their list;
    // otherwise they keep `previous`'s value.
    static S_SIOValues Compute(const C_SettingsReader& sio, I_PeripheralSettings* timers,
                               const S_SIOValues& previous);
    // Transfer rate: the oscillator over the Fcpu divider over the SIO's
    // divider ("Fcpu" divides by 1, "Fcpu/N" by N), "%f" then the oscillator's
    // unit text. A divider text without a number divides by 0 (printed "inf").
    static std::wstring TransferRate(const C_SettingsReader& sio, I_PeripheralSettings& timers);

    // The body of the SIO settings in the provider's language; empty without them.
    const wchar_t* GetPreviewCode() override;
    // The function frame around the body, between "$" when the SIO page is shown.
    const wchar_t* BuildFunctionCode(int codeType, int flag) override;
    // The interrupt routine when the interrupt item is exactly 1.
    const wchar_t* BuildInterruptCode(int codeType) override;

private:
    // Reads the settings into m_values (kept for the next build); false without them.
    bool Read();
    std::wstring Emit(int codeType) const;

    S_SIOValues m_values;
    std::wstring m_function;
    std::wstring m_interrupt;
    std::wstring m_preview;
};

} // namespace tk8::emitra
