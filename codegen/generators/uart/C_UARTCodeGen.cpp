/*
 * Generates the UART code for three units: clock and baud rate, transmitter and receiver. Each
 * unit build reads the settings into m_values, then hands the run to the C_UARTUnitEmitter method
 * for that unit. Function code goes through a C_UnitPass whose unit callback either builds a unit
 * or returns its last text from m_unitCache, keyed by unit and code type. The preview builds its
 * unit directly and leaves the cache alone. Interrupt frames come straight from the TX and RX
 * section templates.
 */
#include "C_UARTCodeGen.h"

#include <iterator>

#include "C_UARTUnitEmitter.h"
#include "UARTItems.h"

namespace tk8::emitra {
namespace {

// Template rows, numbered from 0 in the order the rule adds them; a pair is
// read as <name>C, then <name>ASM.
const C_CodeTable& Templates()
{
    // Built once, on the first call. The clock unit's baud and clock-select templates live in the
    // UART Code section, and C_UARTUnitEmitter::Clock reads them there by name.
    static const C_CodeTable table([](C_CodeTable& t) {
        t.Section(L"UART Code")
            .Pairs({L"FunCodeGen", L"MainCodeGen", L"URRXCodeGen", L"UCLKSCodeGen", L"InterruptFunCodeGen"});
        t.Section(L"TX Code")
            .Pairs({L"InterruptCodeGen", L"ConSetCodeGen", L"ConClrCodeGen", L"URTXCodeGen", L"BufLenCodeGen",
                    L"InterruptFunCodeGen"});
        t.Section(L"RX Code")
            .Pairs({L"InterruptCodeGen", L"ConSetCodeGen", L"ConClrCodeGen", L"URRXCheckCodeGen", L"BufLenCodeGen",
                    L"InterruptFunCodeGen"});
    });
    return table;
}

namespace items = tk8::items::uart;

// Section of the generator's function head and main call.
constexpr const wchar_t* kMainSection = L"UART Code";

constexpr int kUnitCount = items::kUnitCount;
static_assert(static_cast<std::size_t>(kUnitCount) == std::size(orlith::common::peripheral_units::kUART));

// Unit flags sit in one section per unit under a single key, where the comparator generator uses
// one section with one key per unit.
constexpr S_GeneratorDescription kDescription{
    .id = kUARTId,
    .mainSection = kMainSection,
    .storedSection = L"UART Code",
    .unitFlagSection = L"UART_{}",
    .unitFlagKey = L"CodeGen",
    .generateCode = E_SlotRule::kStandard,
    .mainCall = E_SlotRule::kStandard,
    .unitFlags = E_SlotRule::kStandard,
    .functionCode = E_SlotRule::kStandard,
    .declaration = E_SlotRule::kStandard,
    .interruptCode = E_SlotRule::kStandard,
    .templates = Templates,
};

} // namespace

C_UARTCodeGen::C_UARTCodeGen()
    : C_Emitra(kDescription),
      m_templates([this](std::wstring_view section, std::wstring_view key) -> const std::wstring& {
          return TemplateOf(section, key);
      })
{
}

const wchar_t* C_UARTCodeGen::GetPreviewCode()
{
    m_preview.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_preview.c_str();
    // Built for the preview only: the function code's cache is left as it was.
    const int unit = settings->GetPageType();
    // A page type outside 0..2 leaves the preview empty.
    if (unit >= 0 && unit < kUnitCount)
        m_preview = BuildUnit(*settings, unit, CodeType());
    return m_preview.c_str();
}

const wchar_t* C_UARTCodeGen::BuildFunctionCode(int codeType, int flag)
{
    m_function.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_function.c_str();
    // Only the unit on the page changes while the page is shown; the others
    // keep the code they were last built with.
    const bool rebuildAll = !IsActivePeripheral() || flag != 0;
    // Any code type other than C is built as assembly.
    const int language = codeType == kCodeTypeC ? kCodeTypeC : kCodeTypeAsm;
    m_function = Pass(*settings, rebuildAll)
                     .Function(language, PairTemplate(language, kMainSection, L"FunCodeGen"),
                               E_ShownMark::kEachShownUnit, false);
    return m_function.c_str();
}

const wchar_t* C_UARTCodeGen::BuildInterruptCode(int codeType)
{
    m_interrupt.clear();
    I_PeripheralSettings* settings = Settings();
    if (settings == nullptr)
        return m_interrupt.c_str();
    // The transmit frame always comes before the receive frame. Each needs its unit enabled and
    // its interrupt setting exactly 1.
    if (IsUnitEnabled(kStoredFirstUnit + items::kTxUnit) && settings->GetInt(items::kTx.interrupt) == 1)
        m_interrupt += PairTemplate(codeType, L"TX Code", L"InterruptFunCodeGen");
    if (IsUnitEnabled(kStoredFirstUnit + items::kRxUnit) && settings->GetInt(items::kRx.interrupt) == 1)
        m_interrupt += PairTemplate(codeType, L"RX Code", L"InterruptFunCodeGen");
    return m_interrupt.c_str();
}

int C_UARTCodeGen::ResetCode()
{
    // Dropping every entry makes the next function build rebuild each unit.
    m_unitCache.clear();
    return C_Emitra::ResetCode();
}

C_UnitPass C_UARTCodeGen::Pass(I_PeripheralSettings& settings, bool rebuildAll)
{
    return C_UnitPass(
        settings, kUnitCount, [this](int unit) { return IsUnitEnabled(kStoredFirstUnit + unit); },
        [this, &settings, rebuildAll](int unit, int codeType) {
            const std::pair key{unit, codeType};
            const auto cached = m_unitCache.find(key);
            // Example: with the page on unit 1 and flag 0, unit 1 is rebuilt. Unit 0 comes from
            // the cache if it was built before in this language; otherwise it is built and stored.
            if (rebuildAll || settings.IsUnitShown(unit) != 0 || cached == m_unitCache.end())
                return m_unitCache[key] = BuildUnit(settings, unit, codeType);
            return cached->second;
        });
}

std::wstring C_UARTCodeGen::BuildUnit(I_PeripheralSettings& settings, int unit, int codeType)
{
    C_UnitRun run(settings, unit, orlith::common::peripheral_units::kUART[unit], codeType, m_templates);
    // m_values is shared by all units. A skipped read keeps the value from the previous build,
    // which may have been another unit's run.
    C_UARTValues::Read(run.Read(), m_values);
    switch (unit) {
    case items::kClockUnit:
        // The clock emitter fetches UART Code templates through the lookup instead of the run's
        // own section.
        C_UARTUnitEmitter::Clock(run, m_values, m_templates);
        break;
    case items::kTxUnit:
        C_UARTUnitEmitter::Transmitter(run, m_values);
        break;
    // Any unit that is neither the clock nor the transmitter is built as the receiver.
    default:
        C_UARTUnitEmitter::Receiver(run, m_values);
        break;
    }
    return run.Output();
}

} // namespace tk8::emitra
