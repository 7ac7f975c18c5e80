/*
 * Turns the SIO page's settings into register setup code. Read fills m_values through Compute,
 * passing the previous values so options missing from their lists keep what the last build read.
 * Emit then fills the SIO Code templates from those values. GetPreviewCode and BuildFunctionCode
 * both take this path and differ only in language and in the function frame. The transfer rate
 * comes from the timer generator's oscillator settings, and BuildInterruptCode reads the interrupt
 * item directly rather than using m_values.
 */
#include "C_SIOCodeGen.h"

#include <algorithm>
#include <iterator>

#include "C_ClockRules.h"
#include "C_Notation.h"
#include "SIOItems.h"
#include "TickwaveItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    // Seven pairs give rows 0..13; for example InterruptFunCodeGen is row 12 in C and row 13 in
    // assembly.
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"SIO Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"SIOMCodeGen", L"SIOCCodeGen", L"SIOEnCodeGen",
                    L"InterruptCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr const wchar_t* kSection = L"SIO Code";

// Every slot uses the standard rule, and the unit's CodeGen flag lives in the same SIO Code
// section as the templates and the stored code.
constexpr S_GeneratorDescription kDescription{
    .id = kSIOId,
    .mainSection = kSection,
    .storedSection = kSection,
    .unitFlagSection = kSection,
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

namespace items = tk8::items::sio;
namespace timers = tk8::items::tickwave;

// Every SIOM option writes the same block; it takes the marks of the first
// option changed last, else those of bit 0, so it is marked exactly when one
// of them is.
constexpr int kModeMarkItems[] = {items::kRate.textItem, items::kModeBit3.textItem, items::kModeBit2.textItem,
                                  items::kModeBit1.textItem, items::kModeBit0.textItem};

// SIOM bit positions.
constexpr int kRateShift = 4;
constexpr int kBit3Shift = 3;
constexpr int kBit2Shift = 2;
constexpr int kBit1Shift = 1;
constexpr unsigned kByteMask = 0xFFu;
// SIOC bits, set when their option's value is 1.
constexpr unsigned kSIOCBit1 = 0x02;
constexpr unsigned kSIOCBit0 = 0x01;

// Lengths of "Fhosc/" in the Fcpu selection and of "Fcpu/" in the SIO rate text.
constexpr std::size_t kFhoscPrefix = 6;
constexpr std::size_t kFcpuPrefix = 5;
constexpr const wchar_t* kUndividedRate = L"Fcpu";

constexpr const wchar_t* kModeValue = L"__SIOMModeValue";
constexpr const wchar_t* kModeValueWithoutBit3 = L"__SIOMModeValue1";
constexpr const wchar_t* kTransferRate = L"__Transferrate_C";
constexpr const wchar_t* kControlValue = L"__SIOCModeValue";

} // namespace

C_SIOCodeGen::C_SIOCodeGen() : C_Emitra(kDescription)
{
}

S_SIOValues C_SIOCodeGen::Compute(const C_SettingsReader& sio, I_PeripheralSettings* timers,
                                  const S_SIOValues& previous)
{
    // Starting from the previous build lets the options read only under HasChoice keep their old
    // value when their chosen text is missing from the list.
    S_SIOValues v = previous;
    v.enable = sio.Int(items::kEnable);
    v.interrupt = sio.Int(items::kInterrupt);
    v.rate = sio.Choice(items::kRate);
    if (sio.HasChoice(items::kModeBit3))
        v.modeBit3 = sio.Choice(items::kModeBit3);
    v.modeBit2 = sio.Choice(items::kModeBit2);
    v.modeBit1 = sio.Choice(items::kModeBit1);
    v.modeBit0 = sio.Choice(items::kModeBit0);
    if (sio.HasChoice(items::kControlBit1))
        v.controlBit1 = sio.Choice(items::kControlBit1);
    if (sio.HasChoice(items::kControlBit0))
        v.controlBit0 = sio.Choice(items::kControlBit0);

    // Example: rate 2, bit 2 = 1, bit 1 = 0 and bit 0 = 1 give siom1 = 0x20 | 0x04 | 0x01 = 0x25;
    // with bit 3 = 1, siom = 0x25 | 0x08 = 0x2D. The mask cuts both results to one byte.
    v.siom1 = ((v.rate << kRateShift) | (v.modeBit2 << kBit2Shift) | (v.modeBit1 << kBit1Shift) | v.modeBit0) &
              kByteMask;
    v.siom = (v.siom1 | (v.modeBit3 << kBit3Shift)) & kByteMask;
    // A control option sets its bit only when its value is exactly 1, so bit 1 = 1 and bit 0 = 2
    // give 0x02.
    v.sioc = (v.controlBit1 == 1 ? kSIOCBit1 : 0u) | (v.controlBit0 == 1 ? kSIOCBit0 : 0u);

    // v is a copy of previous, so this reset is needed. Without it, a rate from an earlier build
    // would survive when the timers object is null, and the mode block would still be written.
    v.transferRate.reset();
    if (timers != nullptr)
        v.transferRate = TransferRate(sio, *timers);

    I_PeripheralSettings& s = sio.Settings();
    v.interruptMarked = IsMarked(&s, 0, items::kInterrupt);
    v.modeMarked = std::any_of(std::begin(kModeMarkItems), std::end(kModeMarkItems),
                               [&s](int item) { return IsMarked(&s, 0, item); });
    // SIOC is written with bit 1's marks when bit 1 was changed last, else
    // with bit 0's marks when bit 0's choice is in its list.
    const bool bit1Marked = IsMarked(&s, 0, items::kControlBit1.textItem);
    v.hasControl = bit1Marked || sio.HasChoice(items::kControlBit0);
    v.controlMarked = bit1Marked || (v.hasControl && IsMarked(&s, 0, items::kControlBit0.textItem));
    v.enableMarked = IsMarked(&s, 0, items::kEnable);
    return v;
}

std::wstring C_SIOCodeGen::TransferRate(const C_SettingsReader& sio, I_PeripheralSettings& timers)
{
    const C_SettingsReader clock(timers);
    const double oscillator = clock.Real(timers::kOscillatorValue);
    const double fcpuDivider = C_ClockRules::NumberAfter(clock.Text(timers::kFcpuSelection), kFhoscPrefix);
    const std::wstring rateText = sio.Text(items::kRate.textItem);
    const double sioDivider = rateText == kUndividedRate ? 1.0 : C_ClockRules::NumberAfter(rateText, kFcpuPrefix);
    return C_Notation::Real(oscillator / fcpuDivider / sioDivider, clock.Text(timers::kOscillatorUnit));
}

const wchar_t* C_SIOCodeGen::GetPreviewCode()
{
    m_preview = Read() ? Emit(CodeType()) : std::wstring();
    return m_preview.c_str();
}

const wchar_t* C_SIOCodeGen::BuildFunctionCode(int codeType, int)
{
    const std::wstring body = Read() ? Emit(codeType) : std::wstring();
    // The frame is built even around an empty body when the settings are missing.
    m_function = SingleUnitFunction(codeType, body);
    return m_function.c_str();
}

const wchar_t* C_SIOCodeGen::BuildInterruptCode(int codeType)
{
    // Clearing first means a missing settings object, or an interrupt item other than 1, returns
    // empty text rather than the last routine.
    m_interrupt.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings != nullptr && settings->GetInt(items::kInterrupt) == 1)
        m_interrupt = PairTemplate(codeType, kSection, L"InterruptFunCodeGen");
    return m_interrupt.c_str();
}

bool C_SIOCodeGen::Read()
{
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return false;
    // m_values goes back in as previous, so values persist between builds; a null tickwave
    // settings object only leaves the rate empty.
    m_values = Compute(C_SettingsReader(*settings), SettingsOf(kTickwaveId), m_values);
    return true;
}

std::wstring C_SIOCodeGen::Emit(int codeType) const
{
    const S_SIOValues& v = m_values;
    std::wstring body;
    // With the SIO disabled no block is written, not even the interrupt enable.
    if (v.enable == 0)
        return body;
    if (v.interrupt != 0)
        C_Notation::AppendMarked(body, PairTemplate(codeType, kSection, L"InterruptCodeGen"), v.interruptMarked);
    if (v.transferRate.has_value()) {
        std::wstring mode = PairTemplate(codeType, kSection, L"SIOMCodeGen");
        // The placeholder without bit 3 is tested first because kModeValue is a prefix of it.
        // Replacing kModeValue first would also match inside __SIOMModeValue1 and leave its
        // trailing 1 behind.
        if (mode.find(kModeValueWithoutBit3) != std::wstring::npos)
            C_Notation::ReplaceAll(mode, kModeValueWithoutBit3, C_Notation::Hex2(v.siom1));
        else
            C_Notation::ReplaceAll(mode, kModeValue, C_Notation::Hex2(v.siom));
        C_Notation::ReplaceAll(mode, kTransferRate, *v.transferRate);
        C_Notation::AppendMarked(body, mode, v.modeMarked);
    }
    if (v.hasControl) {
        std::wstring control = PairTemplate(codeType, kSection, L"SIOCCodeGen");
        C_Notation::ReplaceAll(control, kControlValue, C_Notation::Hex2(v.sioc));
        C_Notation::AppendMarked(body, control, v.controlMarked);
    }
    // The enable block always comes last, after the interrupt, mode and control blocks.
    C_Notation::AppendMarked(body, PairTemplate(codeType, kSection, L"SIOEnCodeGen"), v.enableMarked);
    return body;
}

} // namespace tk8::emitra
