#include "C_FluvixUnitDriver.h"

#include <string>

#include "C_Notation.h"
#include "FluvixItems.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::fluvix;

// Template names (pairs: <name>C / <name>ASM) of the unit sections.
constexpr const wchar_t* kEraseAddressBlock = L"FlashEraAddrCodeGen";
constexpr const wchar_t* kControlBlock = L"FlashProEraConCodeGen";
constexpr const wchar_t* kWorkAddressBlock = L"FlashWorkAddrCodeGen";
constexpr const wchar_t* kRamAddressBlock = L"FlashProgRAMAddrCodeGen";
// The RAM-count block's two keys are not a regular pair: the assembly key
// keeps the C key's "C" before "ASM".
constexpr const wchar_t* kRamCountKeyC = L"PERAMCNTCodeGenC";
constexpr const wchar_t* kRamCountKeyAsm = L"PERAMCNTCodeGenCASM";

// Placeholders. The "$" belongs to the name and goes with the replacement.
constexpr const wchar_t* kEraseAddressHigh = L"__FlashEraAdd$H";
constexpr const wchar_t* kEraseAddressLow = L"__FlashEraAdd$L";
constexpr const wchar_t* kCommandValue = L"__PECMDValue";
constexpr const wchar_t* kWorkAddressHigh = L"__FlashWorkAdd$H";
constexpr const wchar_t* kWorkAddressLow = L"__FlashWorkAdd$L";
constexpr const wchar_t* kRamAddressHigh = L"__FlashProgRAMAddrValue$H";
constexpr const wchar_t* kRamAddressLow = L"__FlashProgRAMAddrValue$L";
constexpr const wchar_t* kRamCountValue = L"__PERAMCNTValue";

std::wstring AddressBlock(const C_UnitRun& run, const wchar_t* name, const S_AddressBytes& address,
                          const wchar_t* high, const wchar_t* low)
{
    std::wstring block = run.Template(name);
    C_Notation::ReplaceAll(block, high, address.high);
    C_Notation::ReplaceAll(block, low, address.low);
    return block;
}

std::wstring ControlBlock(const C_UnitRun& run, const std::wstring& command)
{
    std::wstring block = run.Template(kControlBlock);
    C_Notation::ReplaceAll(block, kCommandValue, command);
    return block;
}

} // namespace

void C_FluvixUnitDriver::Run(C_UnitRun& run)
{
    const S_FluvixValues values = C_FluvixValues::Compute(run.Read());
    if (run.Unit() == items::kErase)
        EmitErase(run, values);
    else if (run.Unit() == items::kProgram)
        EmitProgram(run, values);
}

void C_FluvixUnitDriver::EmitErase(C_UnitRun& run, const S_FluvixValues& values)
{
    if (!values.eraseEnabled)
        return;
    run.Emit(items::erase::kAddress,
             AddressBlock(run, kEraseAddressBlock, values.eraseAddress, kEraseAddressHigh, kEraseAddressLow));
    run.Emit(items::erase::kCommand, ControlBlock(run, values.eraseCommand));
}

void C_FluvixUnitDriver::EmitProgram(C_UnitRun& run, const S_FluvixValues& values)
{
    if (!values.programEnabled)
        return;
    run.Emit(items::program::kWorkAddress,
             AddressBlock(run, kWorkAddressBlock, values.workAddress, kWorkAddressHigh, kWorkAddressLow));

    // The RAM-count byte carries the RAM address's high bit, so its block is
    // part of the RAM address block; the word count marks it on its own.
    std::wstring ramBlock = AddressBlock(run, kRamAddressBlock, values.ramAddress, kRamAddressHigh, kRamAddressLow);
    std::wstring count = run.TemplateKey(run.IsC() ? kRamCountKeyC : kRamCountKeyAsm);
    C_Notation::ReplaceAll(count, kRamCountValue, C_Notation::Hex2(values.ramCount));
    C_Notation::AppendMarked(ramBlock, count, run.Read().Settings().IsMarked(run.Unit(), items::program::kWordCount) != 0);
    run.Emit(items::program::kRamAddress, ramBlock);

    run.Emit(items::program::kCommand, ControlBlock(run, values.programCommand));
}

} // namespace tk8::emitra
