/*
 * Reads the DA output byte and the enable flag, then writes the output block and, only when the
 * flag is set, the enable block.
 */
#include "C_DaRoutine.h"

#include "ADC_DAItems.h"
#include "C_ADC_DAValues.h"
#include "C_ConverterBlock.h"
#include "C_Notation.h"

namespace tk8::emitra {
namespace {

namespace da = tk8::items::adc_da::da;

} // namespace

S_DaValues C_DaRoutine::Compute(const C_SettingsReader& read)
{
    S_DaValues v;
    v.outValue = C_ADC_DAValues::OutValueByte(read.Text(da::kOutValue));
    v.enable = read.Int(da::kEnable) != 0;
    return v;
}

void C_DaRoutine::Emit(C_UnitRun& run, const S_DaValues& v)
{
    const std::wstring value = C_Notation::Hex2(v.outValue);
    // Both placeholders get the same hex text. The _C form must be replaced first, since replacing
    // the shorter name first would also rewrite the start of the longer one.
    C_ConverterBlock::Emit(run, da::kOutValue, L"OutValueCodeGen",
                           {{L"__DAOutValue_C", value}, {L"__DAOutValue", value}});
    if (v.enable)
        C_ConverterBlock::Emit(run, da::kEnable, L"DAEnCodeGen");
}

} // namespace tk8::emitra
