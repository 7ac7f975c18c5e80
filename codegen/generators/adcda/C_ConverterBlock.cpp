/*
 * Fetches the named template, replaces each fill's placeholder in the listed order, and hands the
 * finished block to the run under the item id.
 */
#include "C_ConverterBlock.h"

#include <string>

#include "C_Notation.h"
#include "C_UnitRun.h"

namespace tk8::emitra {

void C_ConverterBlock::Emit(C_UnitRun& run, int item, std::wstring_view name, std::initializer_list<S_Fill> fills)
{
    std::wstring block = run.Template(name);
    for (const S_Fill& fill : fills)
        C_Notation::ReplaceAll(block, fill.placeholder, fill.text);
    run.Emit(item, block);
}

} // namespace tk8::emitra
