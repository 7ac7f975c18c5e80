/*
 * Builds the infrared-output setup code for one unit. Compute reads the settings into an
 * S_IRValues, Emit fills the register templates from it, and Body joins the two for both the
 * preview and the function frame. The carrier switch gates the three timing registers and the
 * carrier enable, while the output pin enable depends on its own item. GetPreviewCode and
 * BuildFunctionCode keep their result in a member, so the returned pointer outlives the call.
 */
#include "C_IRCodeGen.h"

#include "C_Notation.h"
#include "CmNumber.h"
#include "IRItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    // Eight pairs give rows 0 to 15, with FunCodeGenC at row 0 and InterruptFunCodeGenASM at row
    // 15.
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"IR Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"IROUTPinConEnCodeGen", L"IRCarSigOutConEnCodeGen",
                    L"IntrvalTimeCodeGen", L"AutoLoadTimeCodeGen", L"IRDutyCodeGen", L"InterruptFunCodeGen"});
    });
    return table;
}

constexpr const wchar_t* kSection = L"IR Code";

constexpr S_GeneratorDescription kDescription{
    .id = kIRId,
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

namespace items = tk8::items::ir;

constexpr int kHexRadix = 16;
constexpr unsigned kByteMask = 0xFFu;

unsigned HexByte(const C_SettingsReader& ir, int item)
{
    // A text that cannot be read as hexadecimal yields 0 through value_or, and a wider number
    // keeps only its low byte, so "1FF" becomes 0xFF.
    return orlith::common::CmReadInteger(ir.Text(item), kHexRadix).value_or(0u) & kByteMask;
}

// A register template with its value placeholder replaced by "0x%02X".
std::wstring Filled(std::wstring text, std::wstring_view placeholder, unsigned value)
{
    // Every occurrence of the placeholder is replaced, so a template that names it twice gets the
    // value twice.
    C_Notation::ReplaceAll(text, placeholder, C_Notation::Hex2(value));
    return text;
}

} // namespace

C_IRCodeGen::C_IRCodeGen() : C_Emitra(kDescription)
{
}

S_IRValues C_IRCodeGen::Compute(const C_SettingsReader& ir)
{
    S_IRValues v;
    v.outputPin = ir.Int(items::kOutputPin);
    v.carrier = ir.Int(items::kCarrier);
    v.irc = HexByte(ir, items::kInterval);
    v.irr = HexByte(ir, items::kAutoLoad);
    v.ird = HexByte(ir, items::kDuty);

    I_PeripheralSettings& s = ir.Settings();
    v.outputPinMarked = IsMarked(&s, 0, items::kOutputPin);
    v.carrierMarked = IsMarked(&s, 0, items::kCarrier);
    v.ircMarked = IsMarked(&s, 0, items::kInterval);
    v.irrMarked = IsMarked(&s, 0, items::kAutoLoad);
    v.irdMarked = IsMarked(&s, 0, items::kDuty);
    return v;
}

const wchar_t* C_IRCodeGen::GetPreviewCode()
{
    m_preview = Body(CodeType());
    return m_preview.c_str();
}

const wchar_t* C_IRCodeGen::BuildFunctionCode(int codeType, int)
{
    m_function = SingleUnitFunction(codeType, Body(codeType));
    return m_function.c_str();
}

std::wstring C_IRCodeGen::Body(int codeType) const
{
    I_PeripheralSettings* settings = Settings();
    // Without IR settings both the preview and the function body come out empty, and no template
    // is read.
    return settings != nullptr ? Emit(Compute(C_SettingsReader(*settings)), codeType) : std::wstring();
}

std::wstring C_IRCodeGen::Emit(const S_IRValues& v, int codeType) const
{
    const auto pair = [this, codeType](const wchar_t* name) { return PairTemplate(codeType, kSection, name); };
    std::wstring body;
    // The three timing registers are written only with the carrier on; with carrier 0 the body
    // holds at most the output pin enable.
    if (v.carrier != 0) {
        C_Notation::AppendMarked(body, Filled(pair(L"IntrvalTimeCodeGen"), L"__IRCValue", v.irc), v.ircMarked);
        C_Notation::AppendMarked(body, Filled(pair(L"AutoLoadTimeCodeGen"), L"__IRRValue", v.irr), v.irrMarked);
        C_Notation::AppendMarked(body, Filled(pair(L"IRDutyCodeGen"), L"__IRDValue", v.ird), v.irdMarked);
    }
    // The pin enable needs outputPin to be exactly 1; any other value writes nothing for the pin.
    if (v.outputPin == 1)
        C_Notation::AppendMarked(body, pair(L"IROUTPinConEnCodeGen"), v.outputPinMarked);
    if (v.carrier != 0)
        C_Notation::AppendMarked(body, pair(L"IRCarSigOutConEnCodeGen"), v.carrierMarked);
    return body;
}

} // namespace tk8::emitra
