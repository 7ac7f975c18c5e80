/*
 * Maps generator ids to functions that create the matching generator. The table is checked at
 * compile time for one row per id, in id order, so lookups index it by id directly.
 * CreateGenerator adds a range check; GeneratorFactories exposes the whole table.
 */
#include "GeneratorFactory.h"

#include "C_ADC_DACodeGen.h"
#include "C_CommonCodeGen.h"
#include "C_FluvixCodeGen.h"
#include "C_IRCodeGen.h"
#include "C_LCDCodeGen.h"
#include "C_MSPCodeGen.h"
#include "C_NormalComparatorCodeGen.h"
#include "C_OperationModeCodeGen.h"
#include "C_PinrowCodeGen.h"
#include "C_RFCCodeGen.h"
#include "C_SIOCodeGen.h"
#include "C_TickwaveCodeGen.h"
#include "C_TrivelaCodeGen.h"
#include "C_UARTCodeGen.h"

namespace tk8::emitra {
namespace {

// The unique_ptr of the concrete type converts to a unique_ptr of C_Emitra, so one
// function-pointer type serves every row.
template <class T>
std::unique_ptr<C_Emitra> Make()
{
    return std::make_unique<T>();
}

constexpr S_GeneratorFactory kFactories[] = {
    {kCommonId, Make<C_CommonCodeGen>},
    {kOperationModeId, Make<C_OperationModeCodeGen>},
    {kPinrowId, Make<C_PinrowCodeGen>},
    {kTickwaveId, Make<C_TickwaveCodeGen>},
    {kADC_DAId, Make<C_ADC_DACodeGen>},
    {kSIOId, Make<C_SIOCodeGen>},
    {kMSPId, Make<C_MSPCodeGen>},
    {kUARTId, Make<C_UARTCodeGen>},
    {kFluvixId, Make<C_FluvixCodeGen>},
    {kNormalComparatorId, Make<C_NormalComparatorCodeGen>},
    {kTrivelaId, Make<C_TrivelaCodeGen>},
    {kIRId, Make<C_IRCodeGen>},
    {kRFCId, Make<C_RFCCodeGen>},
    {kLCDId, Make<C_LCDCodeGen>},
};

static_assert(std::size(kFactories) == kGeneratorCount, "one factory per generator id");
// Fails compilation when any row's id differs from its index, for example when two rows are
// swapped.
static_assert([] {
    for (int id = 0; id < kGeneratorCount; ++id) {
        if (kFactories[id].id != id)
            return false;
    }
    return true;
}(), "factories are indexed by id");

} // namespace

std::span<const S_GeneratorFactory> GeneratorFactories()
{
    return kFactories;
}

std::unique_ptr<C_Emitra> CreateGenerator(int id)
{
    // An id below 0 or at or above kGeneratorCount gives null without touching the table.
    return id >= 0 && id < kGeneratorCount ? kFactories[id].create() : nullptr;
}

} // namespace tk8::emitra
