#include "C_TickwaveCounterDriver.h"

#include <string>

#include "C_Notation.h"
#include "C_ClockRules.h"
#include "C_UnitRun.h"
#include "C_TickwaveValues.h"

namespace tk8::emitra {
namespace {

using V = C_TickwaveValues;

// Setting ids of one timer/counter. TC1..TC3 are TC0 plus 32, 64 and 96,
// except the auto-reload flag of TC1, which the chip profiles keep at 134.
struct S_CounterIds {
    int autoReload;
    int buzzer;
    int pwm;
    int highUnit, highValue, highFlag;
    int interrupt;
    int source;
    int fcpuIndex, fcpuItem, fcpuList;
    int fhoscIndex, fhoscItem, fhoscList;
    int intervalUnit, intervalValue;
    int greenMode;
    int periodIndex, periodFlag;
    int buzzerUnit, buzzerValue, buzzerFlag;
    int dutyMode;
    int enable;
};

constexpr S_CounterIds kIds[4] = {
    {101, 103, 104, 106, 107, 108, 109, 111, 112, 113, 114, 115, 116, 117,
     119, 120, 122, 123, 124, 126, 127, 128, 129, 130},
    {134, 135, 136, 138, 139, 140, 141, 143, 144, 145, 146, 147, 148, 149,
     151, 152, 154, 155, 156, 158, 159, 160, 161, 162},
    {165, 167, 168, 170, 171, 172, 173, 175, 176, 177, 178, 179, 180, 181,
     183, 184, 186, 187, 188, 190, 191, 192, 193, 194},
    {197, 199, 200, 202, 203, 204, 205, 207, 208, 209, 210, 211, 212, 213,
     215, 216, 218, 219, 220, 222, 223, 224, 225, 226},
};

constexpr unsigned kNoSourceBit = 0x08;
constexpr unsigned kFhoscBit = 0x08;
constexpr unsigned kFhoscAltBit = 0x04;
constexpr unsigned kAloadBit = 0x04;
constexpr unsigned kOutBit = 0x02;
constexpr unsigned kPwmBit = 0x01;

// What one run of a timer/counter has read and derived.
struct S_Counter {
    const S_CounterIds& id;
    int index;   // 0..3 for TC0..TC3
    wchar_t digit;
    int source;
    int rateList;
    unsigned bits;
    int autoReloadFlag;
    S_CounterInputs in;

    bool BuzzerMode() const { return V::IsSet(in.buzzerFlag); }
    bool PwmMode() const { return V::IsSet(in.pwmFlag); }
    bool DutyMode() const { return PwmMode() && in.dutyFlag != 0; }
    // Every "#" of a pattern becomes the unit's digit: "__TC#MValue1" -> "__TC2MValue1".
    std::wstring Named(std::wstring_view pattern) const
    {
        std::wstring name(pattern);
        for (wchar_t& c : name) {
            if (c == L'#')
                c = digit;
        }
        return name;
    }
};

void Replace(std::wstring& text, std::wstring_view placeholder, std::wstring_view value)
{
    C_Notation::ReplaceAll(text, placeholder, value);
}

bool Holds(const std::wstring& text, std::wstring_view what)
{
    return text.find(what) != std::wstring::npos;
}

const wchar_t* Bit(bool set)
{
    return set ? L"B0BSET" : L"B0BCLR";
}

S_Counter Read(C_UnitRun& run)
{
    const int index = run.Unit() - 4;
    const S_CounterIds& id = kIds[index];
    const int source = C_ClockRules::SourceCode(run.Text(id.source));
    const int rateList = source == kSourceFcpu ? id.fcpuList : id.fhoscList;
    unsigned bits = 0;
    if (source == kSourceFcpu)
        bits = V::RateBits(static_cast<int>(run.Choice(id.fcpuIndex, id.fcpuItem, id.fcpuList)));
    else if (source == kSourceFhosc)
        bits = V::RateBits(static_cast<int>(run.Choice(id.fhoscIndex, id.fhoscItem, id.fhoscList)));

    S_CounterInputs in{};
    in.clock = C_ClockRules::ClockHz(&run.Settings(), source, rateList);
    in.interval = C_ClockRules::Seconds(run.Text(id.intervalUnit), run.Real(id.intervalValue));
    const double highValue = run.Int(id.highFlag) == -1 ? 0.0 : run.Real(id.highValue);
    in.highTime = C_ClockRules::Seconds(run.Text(id.highUnit), highValue);
    in.buzzerHz = C_ClockRules::FrequencyMultiplier(run.Text(id.buzzerUnit)) * run.Real(id.buzzerValue);
    in.buzzerFlag = run.Int(id.buzzer);
    in.pwmFlag = run.Int(id.pwm);
    in.dutyFlag = run.Int(id.dutyMode);
    return S_Counter{id, index, static_cast<wchar_t>(L'0' + index), source, rateList, bits,
                     run.Int(id.autoReload), in};
}

// The three encodings of the mode register byte; the template picks one by its placeholder.
unsigned ModeValue1(const S_Counter& tc)
{
    unsigned value = tc.source == kSourceNone ? kNoSourceBit : tc.bits;
    if (V::IsSet(tc.autoReloadFlag))
        value += kAloadBit;
    if (tc.BuzzerMode())
        value += kOutBit;
    if (tc.in.pwmFlag == 1)
        value += kPwmBit;
    return value;
}

unsigned ModeValue2(const S_Counter& tc)
{
    const unsigned pwm1 = tc.in.pwmFlag == 1 ? kPwmBit : 0;
    if (tc.index == 0) {
        if (tc.source == kSourceFcpu)
            return tc.bits + pwm1;
        if (tc.source == kSourceFhosc)
            return tc.bits + kFhoscBit + pwm1;
        return pwm1;
    }
    unsigned value = tc.source == kSourceFhosc ? tc.bits + kFhoscBit : 0;
    if (V::IsSet(tc.autoReloadFlag))
        value += kAloadBit;
    if (tc.BuzzerMode())
        value += kOutBit;
    return value + pwm1;
}

unsigned ModeValue(const S_Counter& tc)
{
    unsigned value = kNoSourceBit;
    if (tc.source == kSourceFcpu)
        value = tc.bits;
    else if (tc.source == kSourceFhosc)
        value = tc.bits + kFhoscAltBit;
    if (tc.index == 0 && tc.in.pwmFlag == 1)
        value += kPwmBit;
    return value;
}

// Fills the one mode placeholder the template holds. TC0's C templates name
// the second encoding before the first.
void FillMode(std::wstring& mode, const S_Counter& tc, bool isC)
{
    const std::wstring first = tc.Named(L"__TC#MValue1");
    const std::wstring second = tc.Named(L"__TC#MValue2");
    const bool secondFirst = tc.index == 0 && isC;
    if (secondFirst && Holds(mode, second))
        Replace(mode, second, C_Notation::Hex2(ModeValue2(tc)));
    else if (Holds(mode, first))
        Replace(mode, first, C_Notation::Hex2(ModeValue1(tc)));
    else if (!secondFirst && Holds(mode, second))
        Replace(mode, second, C_Notation::Hex2(ModeValue2(tc)));
    else
        Replace(mode, tc.Named(L"__TC#MValue"), C_Notation::Hex2(ModeValue(tc)));
}

// The clock-select fragment: CKS1/CKS2 bits where the chip has them, else X8.
std::wstring ClockSelect(C_UnitRun& run, const S_Counter& tc, const std::wstring& sourceText)
{
    std::wstring text = run.Template(L"CLKSrcSelCodeGen");
    if (text.empty())
        return text;
    const bool fhosc = tc.source == kSourceFhosc;
    const bool cks1 = fhosc;
    const bool x8 = fhosc;
    // Only TC0 divides Fhosc by one through CKS2.
    const bool cks2 = tc.index == 0 && fhosc && run.Text(tc.id.fhoscList) == L"Fhosc/1";
    if (run.IsC()) {
        if (Holds(text, tc.Named(L"__TC#CKS1Value"))) {
            Replace(text, tc.Named(L"__TC#CKS1Value"), C_Notation::Dec1(cks1 ? 1 : 0));
            if (fhosc)
                Replace(text, tc.Named(L"__TC#CKS2Value"), C_Notation::Dec1(cks2 ? 1 : 0));
            else
                C_Notation::RemoveAll(text, tc.Named(L"\\FTC#CKS2 = __TC#CKS2Value;"));
        } else if (Holds(text, tc.Named(L"__FTC#X8Value"))) {
            Replace(text, tc.Named(L"__FTC#X8Value"), C_Notation::Dec1(x8 ? 1 : 0));
        }
    } else {
        // TC2's assembly template marks its CKS form with placeholders of its own.
        const bool tc2 = tc.index == 2;
        const std::wstring cksMarker = tc2 ? tc.Named(L"__TC#CKS1Value") : tc.Named(L"FTC#CKS1");
        if (Holds(text, cksMarker)) {
            Replace(text, tc.Named(L"__B0BValue FTC#CKS1"), C_Notation::BitInstruction(tc.Named(L"FTC#CKS1"), cks1));
            if (fhosc)
                Replace(text, tc.Named(L"__B0BValue FTC#CKS2"),
                        C_Notation::BitInstruction(tc.Named(L"FTC#CKS2"), cks2));
            else
                C_Notation::RemoveAll(text, tc.Named(L"\\__B0BValue FTC#CKS2"));
            if (tc2) {
                C_Notation::RemoveAll(text, tc.Named(L"__TC#CKS1Value"));
                C_Notation::RemoveAll(text, tc.Named(L"__TC#CKS2Value"));
            }
        } else if (Holds(text, tc.Named(L"FTC#X8"))) {
            Replace(text, L"__B0BValue", Bit(x8));
        }
    }
    Replace(text, tc.Named(L"__TC#CLKSourceValue_C"), sourceText);
    return text;
}

void EmitModeAndClockSelect(C_UnitRun& run, const S_Counter& tc)
{
    const std::wstring sourceText = run.Text(tc.id.source);
    std::wstring mode = run.Template(tc.Named(L"TC#MCodeGen"));
    FillMode(mode, tc, run.IsC());
    Replace(mode, tc.Named(L"__TC#FcpuOrFhosc_C"), C_ClockRules::ClockComment(&run.Settings(), tc.source));
    const std::wstring select = ClockSelect(run, tc, sourceText);
    if (!select.empty()) {
        // The clock-select fragment carries the source comment itself.
        const std::size_t comment = mode.find(L"``CLK source");
        if (comment != std::wstring::npos)
            mode.erase(comment);
    }
    run.Emit(tc.rateList, mode + select);
}

std::wstring IntervalComment(C_UnitRun& run, const S_Counter& tc)
{
    if (tc.BuzzerMode()) {
        // The full buzzer period in milliseconds, then the frequency as entered.
        return C_Notation::Real(1000.0 / tc.in.buzzerHz, L"ms") + L"(" +
               C_Notation::Real(run.Real(tc.id.buzzerValue), run.Text(tc.id.buzzerUnit)) + L")";
    }
    const std::wstring interval = C_Notation::Real(run.Real(tc.id.intervalValue), run.Text(tc.id.intervalUnit));
    if (tc.in.interval == 0.0)
        return interval + L"(Invalid HZ)";
    return interval + L"(" + C_Notation::Real(1.0 / tc.in.interval, L"HZ") + L")";
}

unsigned CheckedReload(C_UnitRun& run, double rounded, double v, const S_Counter& tc)
{
    const S_CheckedValue reload = V::CheckReload(rounded, v, tc.source, run.IsPending());
    if (reload.illegal)
        run.Fail(L'R');
    return reload.value;
}

void EmitCountAndReload(C_UnitRun& run, const S_Counter& tc)
{
    const S_CheckedValue count = V::CheckCount(V::CountValue(tc.in), tc.source);
    if (count.illegal)
        run.Fail(L'C');
    std::wstring countBlock = run.Template(tc.Named(L"TC#CCodeGen"));
    Replace(countBlock, tc.Named(L"__TC#CRInitialvalue"), C_Notation::Hex2(count.value));
    Replace(countBlock, tc.Named(L"__TC#IntervalTime_C"), IntervalComment(run, tc));
    run.Emit(tc.id.intervalValue, countBlock);

    const double r = V::ReloadValue(tc.in);
    // A PWM high pulse longer than the period cannot be loaded: let the reload check report it.
    if (!tc.BuzzerMode() && tc.PwmMode() && tc.in.dutyFlag == 0 &&
        V::PeriodOverflows(r, run.Int(tc.id.periodIndex)))
        run.MarkPending();
    std::wstring reloadBlock = run.Template(L"AutoReloadCodeGen");
    Replace(reloadBlock, tc.Named(L"__TC#CRInitialvalue"), C_Notation::Hex2(CheckedReload(run, r, r, tc)));
    run.Emit(tc.id.autoReload, reloadBlock);
}

void EmitPeriod(C_UnitRun& run, const S_Counter& tc)
{
    const int period = run.Int(tc.id.periodIndex);
    std::wstring block = run.Template(L"PWMPeriodCodeGen");
    const std::wstring aload = tc.Named(L"FALOAD#");
    const std::wstring out = tc.Named(L"FTC#OUT");
    if (run.IsC()) {
        // Period index as two bits, FALOAD high: 0 -> 00, 1 -> 01, 2 -> 10, any other -> 11.
        const bool aloadBit = period != 0 && period != 1;
        const bool outBit = period != 0 && period != 2;
        Replace(block, L"__" + aload + L"Value", aloadBit ? L"1" : L"0");
        Replace(block, L"__" + out + L"Value", outBit ? L"1" : L"0");
    } else if (period == 0) {
        Replace(block, L"__B0BValue", Bit(false));
    } else if (period == 1 || period == 2) {
        Replace(block, L"__B0BValue " + aload, C_Notation::BitInstruction(aload, period == 2));
        Replace(block, L"__B0BValue " + out, C_Notation::BitInstruction(out, period == 1));
    } else {
        Replace(block, L"__B0BValue", Bit(true));
    }
    run.Emit(tc.id.periodIndex, block);
}

void EmitHighPulse(C_UnitRun& run, const S_Counter& tc)
{
    std::wstring block;
    if (tc.DutyMode()) {
        // The counter starts at the reload value of the interval, checked as a reload value.
        const double x = 256.0 - tc.in.clock * tc.in.interval;
        const unsigned start = CheckedReload(run, x + 0.5, x, tc);
        const S_CheckedValue duty = V::CheckDuty(V::DutyValue(start, tc.in), tc.source);
        if (duty.illegal)
            run.Fail(L'D');
        block = run.Template(L"PWMHiPulseWidthPerCodeGen");
        Replace(block, tc.Named(L"__TC#DInitialvalue"), C_Notation::Hex2(duty.value));
        Replace(block, tc.Named(L"__TC#HighWidth_C"),
                C_Notation::Real(run.Real(tc.id.highValue), run.Text(tc.id.highUnit)));
    }
    run.Emit(tc.id.highValue, block);
}

} // namespace

void C_TickwaveCounterDriver::Run(C_UnitRun& run)
{
    const S_Counter tc = Read(run);

    EmitModeAndClockSelect(run, tc);
    if (tc.source != kSourceNone) {
        EmitCountAndReload(run, tc);
        if (run.Int(tc.id.periodFlag) != 0)
            EmitPeriod(run, tc);
        if (run.Int(tc.id.highFlag) != 0)
            EmitHighPulse(run, tc);
        if (run.Int(tc.id.buzzerFlag) != 0)
            run.Emit(tc.id.buzzerValue, std::wstring_view());
    }
    if (V::IsSet(run.Int(tc.id.interrupt)))
        run.Emit(tc.id.interrupt, run.Template(L"InterruptEnCodeGen"));
    if (V::IsSet(run.Int(tc.id.greenMode)))
        run.Emit(tc.id.greenMode, run.Template(L"GreenModeCodeGen"));

    std::wstring select = run.Template(tc.Named(L"FTC#CKSCodeGen"));
    if (run.IsC())
        Replace(select, tc.Named(L"__FTC#CKSValue"), tc.source == kSourceNone ? L"1" : L"0");
    else
        Replace(select, L"__B0BValue", Bit(tc.source == kSourceNone));
    run.Emit(tc.id.source, select);

    if (tc.PwmMode())
        run.Emit(tc.id.pwm, run.Template(L"PWMOutenableCodeGen"));
    if (run.Int(tc.id.enable) != 0)
        run.Emit(tc.id.enable, run.Template(tc.Named(L"TC#EnCodeGen")));
}

} // namespace tk8::emitra
