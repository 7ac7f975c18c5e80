#include "C_PinrowCodeGen.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "C_Notation.h"
#include "C_PinrowPortDriver.h"
#include "C_SettingsReader.h"

namespace tk8::emitra {
namespace {

namespace pinrow = tk8::items::pinrow;

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"IO Port Code").Pairs({L"FunCodeGen", L"MainCodeGen"});
        for (const wchar_t* port : {L"0", L"1", L"2", L"3", L"4", L"5"}) {
            const bool first = port == std::wstring_view(L"0");
            t.With(port).Section(L"P{} Code");
            if (first)
                t.Pairs({L"TriggerCodeGen", L"LowIOcodeGen"});
            else
                t.Pairs({L"LowIOcodeGen", L"InterruptFunCodeGen"});
            for (const wchar_t* reg : {L"P{}M Code", L"P{}UR Code", L"P{}DR Code", L"P{}OC Code", L"P{}W Code", L"P{}CON Code"})
                t.Section(reg).Pairs({L"CodeGen"});
            // Port 0 alone has pins with an interrupt of their own.
            if (first) {
                for (const wchar_t* pin : {L"P{}0 Code", L"P{}1 Code", L"P{}2 Code"})
                    t.Section(pin).Pairs({L"CodeGen", L"InterruptFunCodeGen"});
            }
        }
        t.With(L"");
    });
    return table;
}

constexpr const wchar_t* kMainSection = L"IO Port Code";

// The sections of the external interrupts' routines, P0.0..P0.2.
constexpr const wchar_t* kPinSections[pinrow::kExternalInterruptCount] = {L"P00 Code", L"P01 Code", L"P02 Code"};

constexpr int kFirstPort = 0;
constexpr int kInterruptOn = 1;

static_assert(static_cast<std::size_t>(pinrow::kPortCount) == std::size(orlith::common::peripheral_units::kPinrow));

// The function and interrupt code are stored and answered as everywhere else;
// what is the ports' own is how the function is built, the interrupt code and the preview.
constexpr S_GeneratorDescription kDescription{
    .id = kPinrowId,
    .mainSection = kMainSection,
    .storedSection = L"IO_Port",
    .unitFlagSection = L"IO_Port_{}",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

int Language(int codeType)
{
    return codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
}

} // namespace

C_PinrowCodeGen::C_PinrowCodeGen()
    : C_Emitra(kDescription),
      m_templates([this](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
          return TemplateOf(section, key);
      })
{
}

const wchar_t* C_PinrowCodeGen::GetPreviewCode()
{
    m_preview.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_preview.c_str();
    // Built afresh and not cached: the preview is of the page's port as it is now.
    const auto build = [this, settings](int port, int codeType) { return BuildPort(*settings, port, codeType); };
    m_preview = Pass(*settings, build).Preview(CodeType());
    return m_preview.c_str();
}

const wchar_t* C_PinrowCodeGen::BuildFunctionCode(int codeType, int flag)
{
    m_function.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_function.c_str();
    // While the port page is open only the port on it changes, so the other
    // ports keep the code they were last built with.
    const bool pageShown = IsActivePeripheral();
    const auto portCode = [this, settings, pageShown, flag](int port, int language) {
        std::wstring& cached = m_portCache[static_cast<std::size_t>(CacheIndex(port, language))];
        if (!pageShown || settings->IsUnitShown(port) != 0 || flag != 0)
            cached = BuildPort(*settings, port, language);
        return cached;
    };
    const int language = Language(codeType);
    m_function = Pass(*settings, portCode).Function(language, PairTemplate(language, kMainSection, L"FunCodeGen"),
                                                    E_ShownMark::kEachShownUnit, pageShown);
    return m_function.c_str();
}

const wchar_t* C_PinrowCodeGen::BuildInterruptCode(int codeType)
{
    m_interrupt.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr || !IsUnitEnabled(kStoredFirstUnit + kFirstPort))
        return m_interrupt.c_str();
    for (int pin = 0; pin < pinrow::kExternalInterruptCount; ++pin) {
        if (settings->GetInt(pinrow::kExternalInterrupts[pin].enable) == kInterruptOn)
            m_interrupt += PairTemplate(codeType, kPinSections[pin], L"InterruptFunCodeGen");
    }
    return m_interrupt.c_str();
}

int C_PinrowCodeGen::ResetCode()
{
    m_portCache.fill(std::wstring());
    return C_Emitra::ResetCode();
}

C_UnitPass C_PinrowCodeGen::Pass(I_PeripheralSettings& settings, C_UnitPass::RunUnit code)
{
    return C_UnitPass(
        settings, kPortCount, [this](int port) { return IsUnitEnabled(kStoredFirstUnit + port); }, std::move(code));
}

std::wstring C_PinrowCodeGen::BuildPort(I_PeripheralSettings& settings, int port, int codeType)
{
    return C_PinrowPortDriver::Run(C_SettingsReader(settings), port, Language(codeType), m_templates);
}

// Per port, the C code and then the assembly code.
int C_PinrowCodeGen::CacheIndex(int port, int codeType)
{
    return 2 * port + (codeType == kCodeTypeC ? 0 : 1);
}

} // namespace tk8::emitra
