/*
 * Builds the RFC setup code for one unit. Compute reads enable, run and channel and derives two
 * alternative mode bytes, rfcm and rfcm1, for the two template layouts. Emit picks the one whose
 * placeholder the loaded RFCMCodeGen template holds. The mode block is always written and the run
 * block only while running, and the preview and the function frame share one Body.
 */
#include "C_RFCCodeGen.h"

#include "C_Notation.h"
#include "RFCItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"RFC Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"RFCMCodeGen", L"RFCEnCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr const wchar_t* kSection = L"RFC Code";

constexpr S_GeneratorDescription kDescription{
    .id = kRFCId,
    .mainSection = kSection,
    .storedSection = kSection,
    .unitFlagSection = kSection,
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kNone,
    .templates = Templates,
};

namespace items = tk8::items::rfc;

// RFCM bits.
constexpr unsigned kEnableBit = 0x80;
// Shifts the channel into the RFCM byte; for example, channel 3 lands as 0x06.
constexpr int kChannelShift = 1;
constexpr unsigned kByteMask = 0xFFu;
// The other layout.
constexpr unsigned kAlwaysBit1 = 0x10;
constexpr unsigned kEnableBit1 = 0x08;

constexpr const wchar_t* kModeValue = L"__RFCMValue";
constexpr const wchar_t* kModeValue1 = L"__RFCMValue1";

} // namespace

C_RFCCodeGen::C_RFCCodeGen() : C_Emitra(kDescription)
{
}

S_RFCValues C_RFCCodeGen::Compute(const C_SettingsReader& rfc)
{
    S_RFCValues v;
    v.enable = rfc.Int(items::kEnable);
    v.run = rfc.Int(items::kRun);
    v.channel = rfc.Choice(items::kChannel);
    // With enable 1, run 1 and channel 3, rfcm is 0x80 | 0x06 = 0x86; with run 0 the channel is
    // dropped and rfcm is 0x80.
    v.rfcm = (v.enable != 0 ? kEnableBit : 0u) | (v.run != 0 ? (v.channel << kChannelShift) & kByteMask : 0u);
    // rfcm1 keeps the channel unshifted and always sets 0x10: for the same values it is 3 | 0x10 |
    // 0x08 = 0x1B, and 0x13 when disabled.
    v.rfcm1 = v.channel | kAlwaysBit1 | (v.enable != 0 ? kEnableBit1 : 0u);

    // While running, the mode block takes the channel's marks when the
    // channel changed last, else the enable's; stopped, only the enable's.
    I_PeripheralSettings& s = rfc.Settings();
    const bool enableMarked = s.IsMarked(0, items::kEnable) != 0;
    const bool channelMarked = s.IsMarked(0, items::kChannel.textItem) != 0;
    v.modeMarked = v.run != 0 && channelMarked ? true : enableMarked;
    v.runMarked = s.IsMarked(0, items::kRun) != 0;
    return v;
}

const wchar_t* C_RFCCodeGen::GetPreviewCode()
{
    m_preview = Body(CodeType());
    return m_preview.c_str();
}

const wchar_t* C_RFCCodeGen::BuildFunctionCode(int codeType, int)
{
    m_function = SingleUnitFunction(codeType, Body(codeType));
    return m_function.c_str();
}

std::wstring C_RFCCodeGen::Body(int codeType) const
{
    I_PeripheralSettings* settings = Settings();
    return settings != nullptr ? Emit(Compute(C_SettingsReader(*settings)), codeType) : std::wstring();
}

std::wstring C_RFCCodeGen::Emit(const S_RFCValues& v, int codeType) const
{
    std::wstring mode = PairTemplate(codeType, kSection, L"RFCMCodeGen");
    // Value1 is tested first because "__RFCMValue" is a prefix of "__RFCMValue1"; replacing the
    // shorter name first would leave a stray "1" after the number.
    if (mode.find(kModeValue1) != std::wstring::npos)
        C_Notation::ReplaceAll(mode, kModeValue1, C_Notation::Hex2(v.rfcm1));
    else
        C_Notation::ReplaceAll(mode, kModeValue, C_Notation::Hex2(v.rfcm));
    std::wstring body;
    C_Notation::AppendMarked(body, mode, v.modeMarked);
    // The run enable block follows the mode block only when run is nonzero.
    if (v.run != 0)
        C_Notation::AppendMarked(body, PairTemplate(codeType, kSection, L"RFCEnCodeGen"), v.runMarked);
    return body;
}

} // namespace tk8::emitra
