#include "C_AdcStandardRoutine.h"

#include "ADC_DAItems.h"
#include "C_ClockRules.h"
#include "C_ConverterBlock.h"
#include "C_Notation.h"
#include "C_TickwaveValues.h"
#include "C_UnitRun.h"
#include "TickwaveItems.h"

namespace tk8::emitra {
namespace {

namespace items = tk8::items::adc_da;
namespace standard = tk8::items::adc_da::standard;
namespace timer = tk8::items::tickwave;

constexpr int kNoChoice = -1;
constexpr int kNoVrefh = -1;
constexpr unsigned kVddChannelBit = 0x08u;
// Length of the "Fhosc/" and "Fcpu/" prefixes in front of a divider.
constexpr std::size_t kFhoscPrefix = 6;
constexpr std::size_t kFcpuPrefix = 5;

// The comment texts end up inside a "//" comment of the one-line notation,
// where a slash would break the line: it is written as a grave accent.
std::wstring CommentText(std::wstring text)
{
    C_Notation::ReplaceAll(text, L"/", L"`");
    return text;
}

// "F / D / R" and the oscillator unit: F the oscillator value, D the Fcpu
// divider of the timer's Fcpu selection, R the divider of the ADC rate text.
std::wstring ClockComment(const C_SettingsReader& read, const C_SettingsReader& timer)
{
    const double oscillator = timer.Real(timer::kOscillatorValue);
    const double fcpuDivider = C_ClockRules::NumberAfter(timer.Text(timer::kFcpuSelection), kFhoscPrefix);
    const double rateDivider = C_ClockRules::NumberAfter(read.Text(standard::kClockText), kFcpuPrefix);
    return C_Notation::Real(oscillator / fcpuDivider / rateDivider, timer.Text(timer::kOscillatorUnit));
}

// The ADR block. Chips lay the clock and resolution bits out differently;
// the template names the byte of its layout, the plain one when it names
// none of the others.
std::wstring FilledAdr(std::wstring adr, const S_AdcStandardValues& v)
{
    const struct {
        const wchar_t* placeholder;
        unsigned value;
    } layouts[] = {
        {L"__ClockResolvalue1", v.clockResolution.split},
        {L"__ClockResolvalue2", v.clockResolution.clockOnly},
        {L"__ClockResolvalue3", v.clockResolution.packed},
    };
    bool filled = false;
    for (const auto& layout : layouts) {
        if (adr.find(layout.placeholder) != std::wstring::npos) {
            C_Notation::ReplaceAll(adr, layout.placeholder, C_Notation::Hex2(layout.value));
            filled = true;
            break;
        }
    }
    if (!filled)
        C_Notation::ReplaceAll(adr, L"__ClockResolvalue", C_Notation::Hex2(v.clockResolution.plain));
    C_Notation::ReplaceAll(adr, L"__ADCclock_C", v.clockComment);
    C_Notation::ReplaceAll(adr, L"__ADCRes_C", v.resolutionText);
    return adr;
}

} // namespace

S_AdcStandardValues C_AdcStandardRoutine::Compute(const C_SettingsReader& read, const C_SettingsReader* timer)
{
    S_AdcStandardValues v;
    v.enable = read.Int(items::kEnable) != 0;
    v.interrupt = read.Int(items::kInterrupt) != 0;
    v.inputChannel = read.Int(standard::kInputChannel) != 0;
    v.reference = read.Int(standard::kReference);

    // The clock bits text of the chosen rate, as the list holds it.
    const int clockIndex = read.Settings().GetChoiceIndex(standard::kClockList, standard::kClockText);
    const wchar_t* clockBits = read.Settings().GetListItem(standard::kClockBitsList, clockIndex);
    const auto& res = standard::kResolution;
    const int resolutionIndex = read.Settings().GetChoiceIndex(res.indexList, res.textItem);
    const unsigned resolution = resolutionIndex != kNoChoice ? read.Choice(res.indexList, res.valueItem, res.textItem) : 0;
    v.clockResolution = C_ADC_DAValues::ClockResolution(resolution, clockBits != nullptr ? clockBits : L"");
    v.resolutionText = CommentText(read.Text(res.textItem));
    if (timer != nullptr) {
        v.hasClockComment = true;
        v.clockComment = CommentText(ClockComment(read, *timer));
    }

    const auto& channel = C_TickwaveValues::IsSet(v.reference) ? items::kChannelAlternate : items::kChannel;
    v.channel = read.Choice(channel.indexList, channel.valueItem, channel.textItem);
    v.channelWithVdd = v.reference == 0 ? v.channel | kVddChannelBit : v.channel;
    v.channelName = read.Text(channel.textItem);

    v.vrefhText = read.Text(standard::kVrefhText);
    v.vrefhCode = C_ADC_DAValues::VrefhCode(v.reference, v.vrefhText);
    return v;
}

void C_AdcStandardRoutine::Emit(C_UnitRun& run, const S_AdcStandardValues& v)
{
    if (!v.enable)
        return;
    if (v.inputChannel) {
        std::wstring channel = run.Template(L"InputchannelCodeGen");
        // A chip whose channel register also holds the VDD reference bit names the second value.
        if (channel.find(L"__InputChannelValue1") != std::wstring::npos)
            C_Notation::ReplaceAll(channel, L"__InputChannelValue1", C_Notation::Hex2(v.channelWithVdd));
        else
            C_Notation::ReplaceAll(channel, L"__InputChannelValue", C_Notation::Hex2(v.channel));
        C_Notation::ReplaceAll(channel, L"__ADCInputChanMode_C", v.channelName);
        // Marked as the second list's channel text, whichever list gave the channel.
        run.Emit(items::kChannelAlternate.textItem, channel);
        C_ConverterBlock::Emit(run, standard::kInputChannel, L"ANChanEnableCodeGen");
    }
    C_ConverterBlock::Emit(run, items::kEnable, L"ADCEnCodeGen");
    if (v.interrupt)
        C_ConverterBlock::Emit(run, items::kInterrupt, L"InterruptEnableCodeGen");
    if (v.hasClockComment) {
        // One block for two settings: marked as the clock when that was changed last.
        const bool clockMarked = run.Read().Settings().IsMarked(run.Unit(), standard::kClockText) != 0;
        run.Emit(clockMarked ? standard::kClockText : standard::kResolution.textItem,
                 FilledAdr(run.Template(L"ADRCodeGen"), v));
    }
    if (v.reference != kNoVrefh) {
        C_ConverterBlock::Emit(run, standard::kVrefhText, L"InterVREFHCodeGen",
                               {{L"__VREFHValue", C_Notation::Hex2(v.vrefhCode)}, {L"__IntVREFH_C", v.vrefhText}});
        C_ConverterBlock::Emit(run, standard::kReference, v.reference == 0 ? L"VREFHEnCodeGen" : L"VREFHDisCodeGen");
    }
}

} // namespace tk8::emitra
