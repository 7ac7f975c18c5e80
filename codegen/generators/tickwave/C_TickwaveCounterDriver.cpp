/*
 * Computes and emits the code of one timer/counter unit from TC0 on. Compute reads the unit's
 * settings into an S_CounterValues: three encodings of the mode byte, the clock-select bits, and,
 * only when a clock source is chosen, the count, reload and duty values with their range checks
 * and illegal-value messages. Emit fills the unit's templates from those values in a fixed order
 * and hands each fragment to the C_UnitRun under the setting item it belongs to. Run passes the
 * messages to the run first and then emits everything, so a unit whose check failed still writes
 * its checked value.
 */
#include "C_TickwaveCounterDriver.h"

#include <string>

#include "C_ClockRules.h"
#include "C_Notation.h"
#include "C_TickwaveValues.h"
#include "C_UnitRun.h"
#include "TickwaveItems.h"

namespace tk8::emitra {
namespace {

using V = C_TickwaveValues;
namespace items = tk8::items::tickwave;

// Bits of the mode byte encodings below. Equal values (0x08 twice, 0x04 twice) are used by
// different encodings and are never added together in one encoding: ModeValue uses 0x04 for Fhosc,
// while ModeValue1 and ModeValue2 use it for auto-reload.
constexpr unsigned kNoSourceBit = 0x08;
constexpr unsigned kFhoscBit = 0x08;
constexpr unsigned kFhoscAltBit = 0x04;
constexpr unsigned kAloadBit = 0x04;
constexpr unsigned kOutBit = 0x02;
constexpr unsigned kPwmBit = 0x01;

// Only TC0 divides Fhosc by one, through its CKS2 bit.
constexpr const wchar_t* kFhoscOverOne = L"Fhosc/1";

// What the mode bytes are built from.
struct S_ModeInputs {
    // tc0 marks unit TC0, source is the C_ClockRules source code, and bits are the chosen rate's
    // bits (0 when there is no source).
    bool tc0;
    int source;
    unsigned bits;
    bool autoReload; // the set test
    bool buzzer;     // buzzer mode
    bool pwm1;       // PWM output flag exactly 1
};

// The three encodings of the mode register byte; the template picks one by its placeholder.
unsigned ModeValue1(const S_ModeInputs& m)
{
    // With no source, 0x08 takes the place of the rate bits; the flags are then added on. Example:
    // Fcpu with rate bits 0x20, auto-reload and a PWM flag of 1 give 0x20 + 0x04 + 0x01 = 0x25.
    unsigned value = m.source == kSourceNone ? kNoSourceBit : m.bits;
    if (m.autoReload)
        value += kAloadBit;
    if (m.buzzer)
        value += kOutBit;
    if (m.pwm1)
        value += kPwmBit;
    return value;
}

unsigned ModeValue2(const S_ModeInputs& m)
{
    const unsigned pwm1 = m.pwm1 ? kPwmBit : 0;
    // For TC0 only the source and the PWM flag count: with no source only the PWM bit remains, and
    // auto-reload and buzzer are left out. For the other units the rate bits appear only with
    // Fhosc, together with 0x08; Fcpu and no source both start from 0.
    if (m.tc0) {
        if (m.source == kSourceFcpu)
            return m.bits + pwm1;
        if (m.source == kSourceFhosc)
            return m.bits + kFhoscBit + pwm1;
        return pwm1;
    }
    unsigned value = m.source == kSourceFhosc ? m.bits + kFhoscBit : 0;
    if (m.autoReload)
        value += kAloadBit;
    if (m.buzzer)
        value += kOutBit;
    return value + pwm1;
}

unsigned ModeValue(const S_ModeInputs& m)
{
    // 0x08 stays for no source or for any source code other than Fcpu and Fhosc. Fhosc adds 0x04
    // to the rate bits, and only TC0 carries the PWM bit.
    unsigned value = kNoSourceBit;
    if (m.source == kSourceFcpu)
        value = m.bits;
    else if (m.source == kSourceFhosc)
        value = m.bits + kFhoscAltBit;
    if (m.tc0 && m.pwm1)
        value += kPwmBit;
    return value;
}

unsigned Choice(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    return read.Choice(choice.indexList, choice.valueItem, choice.textItem);
}

S_CounterInputs ReadInputs(const C_SettingsReader& read, const items::S_CounterItems& id, int source,
                           int rateList)
{
    S_CounterInputs in{};
    // The clock in hertz depends on the source and its rate list. The interval and the high time
    // are converted to seconds through their unit texts.
    in.clock = C_ClockRules::ClockHz(&read.Settings(), source, rateList);
    in.interval = C_ClockRules::Seconds(read.Text(id.intervalUnit), read.Real(id.intervalValue));
    // A high pulse flag of -1 (no such control on the chip) makes the width 0.
    const double highValue = read.Int(id.highFlag) == -1 ? 0.0 : read.Real(id.highValue);
    in.highTime = C_ClockRules::Seconds(read.Text(id.highUnit), highValue);
    // The unit text's multiplier times the entered value gives the buzzer frequency in hertz.
    in.buzzerHz = C_ClockRules::FrequencyMultiplier(read.Text(id.buzzerUnit)) * read.Real(id.buzzerValue);
    in.buzzerFlag = read.Int(id.buzzer);
    in.pwmFlag = read.Int(id.pwm);
    in.dutyFlag = read.Int(id.dutyMode);
    return in;
}

std::wstring IntervalComment(const C_SettingsReader& read, const items::S_CounterItems& id,
                             const S_CounterInputs& in)
{
    // In buzzer mode the comment shows the full period. For example, 2000 Hz gives 1000 / 2000 =
    // 0.5 ms, followed by the frequency in its entered unit.
    if (V::IsSet(in.buzzerFlag)) {
        // The full buzzer period in milliseconds, then the frequency as entered.
        return C_Notation::Real(1000.0 / in.buzzerHz, L"ms") + L"(" +
               C_Notation::Real(read.Real(id.buzzerValue), read.Text(id.buzzerUnit)) + L")";
    }
    const std::wstring interval = C_Notation::Real(read.Real(id.intervalValue), read.Text(id.intervalUnit));
    // A zero interval would divide by zero below, so it gets the fixed note instead. Otherwise an
    // interval of 0.01 s shows as 100 HZ.
    if (in.interval == 0.0)
        return interval + L"(Invalid HZ)";
    return interval + L"(" + C_Notation::Real(1.0 / in.interval, L"HZ") + L")";
}

// The count, reload and duty values of a run with a clock source, checked in
// that order. `failed` is the run's own: once a check has failed, every later
// reload check of the run fails too.
void ComputeCountReloadDuty(const C_SettingsReader& read, const items::S_CounterItems& id, int unit,
                            const S_CounterInputs& in, S_CounterValues& v)
{
    // Each failed check adds one message naming the unit and a register letter: C for the count, R
    // for the reload or start value, D for the duty.
    const auto fail = [&v, unit](wchar_t registerLetter) { v.messages.push_back(V::IllegalMessage(unit, registerLetter)); };
    bool failed = false;

    const S_CheckedValue count = V::CheckCount(V::CountValue(in), v.source);
    if (count.illegal) {
        fail(L'C');
        failed = true;
    }
    v.count = count.value;
    v.intervalComment = IntervalComment(read, id, in);

    const double r = V::ReloadValue(in);
    // A PWM high pulse longer than the period cannot be loaded: let the reload check report it.
    if (!V::IsSet(in.buzzerFlag) && V::IsSet(in.pwmFlag) && in.dutyFlag == 0 &&
        V::PeriodOverflows(r, read.Int(id.periodIndex)))
        failed = true;
    const S_CheckedValue reload = V::CheckReload(r, r, v.source, failed);
    if (reload.illegal) {
        fail(L'R');
        failed = true;
    }
    // The checked value is stored whether or not the check passed, and Emit writes it either way.
    v.reload = reload.value;

    // These flags and the period index are only looked at by Emit inside its source branch, so
    // they keep their defaults when there is no source.
    v.periodBlock = read.Int(id.periodFlag) != 0;
    v.periodIndex = read.Int(id.periodIndex);
    v.highBlock = read.Int(id.highFlag) != 0;
    // The duty is only computed in duty mode. With the high block on and duty mode off, v.duty
    // keeps its default and Emit passes an empty fragment.
    if (v.highBlock && v.dutyMode) {
        // The counter starts at the reload value of the interval, checked as a reload value.
        const double x = 256.0 - in.clock * in.interval;
        const S_CheckedValue start = V::CheckReload(x + 0.5, x, v.source, failed);
        // A failed start check adds its message but does not set `failed`; only the duty check
        // follows it.
        if (start.illegal)
            fail(L'R');
        const S_CheckedValue duty = V::CheckDuty(V::DutyValue(start.value, in), v.source);
        if (duty.illegal)
            fail(L'D');
        v.duty = duty.value;
        v.highComment = C_Notation::Real(read.Real(id.highValue), read.Text(id.highUnit));
    }
    v.buzzerBlock = read.Int(id.buzzerFlag) != 0;
}

// Every "#" of a pattern becomes the unit's digit: "__TC#MValue1" -> "__TC2MValue1".
class C_Names {
public:
    // The digit is the unit's offset from TC0, so TC0..TC3 give '0'..'3'. It is a single
    // character, so the unit must lie within TC0..TC0 + 9.
    explicit C_Names(int unit) : m_digit(static_cast<wchar_t>(L'0' + (unit - items::kTC0))) {}

    std::wstring operator()(std::wstring_view pattern) const
    {
        std::wstring name(pattern);
        for (wchar_t& c : name) {
            if (c == L'#')
                c = m_digit;
        }
        return name;
    }

private:
    wchar_t m_digit;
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

// Fills the one mode placeholder the template holds. TC0's C templates name
// the second encoding before the first.
void FillMode(std::wstring& mode, const S_CounterValues& v, const C_Names& named, bool tc0, bool isC)
{
    // The plain "__TC#MValue" is a prefix of both numbered names, so the numbered ones are looked
    // for first. Replacing the plain name first would also hit inside them.
    const std::wstring first = named(L"__TC#MValue1");
    const std::wstring second = named(L"__TC#MValue2");
    // Only one placeholder is filled. In TC0's C templates the second encoding wins when both are
    // present; in every other template the first one does. A template holding neither gets the
    // plain ModeValue name replaced.
    const bool secondFirst = tc0 && isC;
    if (secondFirst && Holds(mode, second))
        Replace(mode, second, C_Notation::Hex2(v.modeValue2));
    else if (Holds(mode, first))
        Replace(mode, first, C_Notation::Hex2(v.modeValue1));
    else if (!secondFirst && Holds(mode, second))
        Replace(mode, second, C_Notation::Hex2(v.modeValue2));
    else
        Replace(mode, named(L"__TC#MValue"), C_Notation::Hex2(v.modeValue));
}

// The clock-select fragment: CKS1/CKS2 bits where the chip has them, else X8.
std::wstring ClockSelect(C_UnitRun& run, const S_CounterValues& v, const C_Names& named)
{
    // An empty template means there is no clock-select fragment. The empty result tells
    // EmitModeAndClockSelect to keep the mode fragment's source comment.
    std::wstring text = run.Template(L"CLKSrcSelCodeGen");
    if (text.empty())
        return text;
    const bool fhosc = v.source == kSourceFhosc;
    // X8 is set exactly when CKS1 is, and Compute sets CKS1 only for the Fhosc source.
    const bool x8 = v.cks1;
    if (run.IsC()) {
        if (Holds(text, named(L"__TC#CKS1Value"))) {
            Replace(text, named(L"__TC#CKS1Value"), C_Notation::Dec1(v.cks1 ? 1 : 0));
            // CKS2 is written only with Fhosc. Otherwise its whole assignment, including the
            // leading backslash, is removed from the text.
            if (fhosc)
                Replace(text, named(L"__TC#CKS2Value"), C_Notation::Dec1(v.cks2 ? 1 : 0));
            else
                C_Notation::RemoveAll(text, named(L"\\FTC#CKS2 = __TC#CKS2Value;"));
        } else if (Holds(text, named(L"__FTC#X8Value"))) {
            Replace(text, named(L"__FTC#X8Value"), C_Notation::Dec1(x8 ? 1 : 0));
        }
    } else {
        // TC2's assembly template marks its CKS form with placeholders of its own.
        const bool tc2 = run.Unit() == items::kTC2;
        // TC2's marker is its CKS1 placeholder; the other counters use the bit name FTC#CKS1 as it
        // appears in their templates.
        const std::wstring cksMarker = tc2 ? named(L"__TC#CKS1Value") : named(L"FTC#CKS1");
        if (Holds(text, cksMarker)) {
            // Each "__B0BValue <bit>" pair becomes one set or clear instruction on that bit.
            // Without Fhosc, the CKS2 pair is removed together with its leading backslash.
            Replace(text, named(L"__B0BValue FTC#CKS1"), C_Notation::BitInstruction(named(L"FTC#CKS1"), v.cks1));
            if (fhosc)
                Replace(text, named(L"__B0BValue FTC#CKS2"), C_Notation::BitInstruction(named(L"FTC#CKS2"), v.cks2));
            else
                C_Notation::RemoveAll(text, named(L"\\__B0BValue FTC#CKS2"));
            // After filling, TC2's own marker placeholders are stripped so they do not remain in
            // the output.
            if (tc2) {
                C_Notation::RemoveAll(text, named(L"__TC#CKS1Value"));
                C_Notation::RemoveAll(text, named(L"__TC#CKS2Value"));
            }
        } else if (Holds(text, named(L"FTC#X8"))) {
            // In the X8 form, every "__B0BValue" in the fragment gets the same set or clear
            // instruction.
            Replace(text, L"__B0BValue", Bit(x8));
        }
    }
    // The source text is filled in every form, including the X8 one.
    Replace(text, named(L"__TC#CLKSourceValue_C"), v.sourceText);
    return text;
}

void EmitModeAndClockSelect(C_UnitRun& run, const S_CounterValues& v, const C_Names& named)
{
    std::wstring mode = run.Template(named(L"TC#MCodeGen"));
    FillMode(mode, v, named, run.Unit() == items::kTC0, run.IsC());
    Replace(mode, named(L"__TC#FcpuOrFhosc_C"), v.clockComment);
    const std::wstring select = ClockSelect(run, v, named);
    if (!select.empty()) {
        // The clock-select fragment carries the source comment itself.
        const std::size_t comment = mode.find(L"``CLK source");
        if (comment != std::wstring::npos)
            mode.erase(comment);
    }
    // Mode and clock select go out as one fragment under the chosen rate list item, which is
    // Fcpu's or Fhosc's.
    run.Emit(v.rateList, mode + select);
}

void EmitPeriod(C_UnitRun& run, const items::S_CounterItems& id, const S_CounterValues& v, const C_Names& named)
{
    const int period = v.periodIndex;
    std::wstring block = run.Template(L"PWMPeriodCodeGen");
    const std::wstring aload = named(L"FALOAD#");
    const std::wstring out = named(L"FTC#OUT");
    if (run.IsC()) {
        // Period index as two bits, FALOAD high: 0 -> 00, 1 -> 01, 2 -> 10, any other -> 11.
        const bool aloadBit = period != 0 && period != 1;
        const bool outBit = period != 0 && period != 2;
        Replace(block, L"__" + aload + L"Value", aloadBit ? L"1" : L"0");
        Replace(block, L"__" + out + L"Value", outBit ? L"1" : L"0");
    } else if (period == 0) {
        // Assembly follows the same mapping as C: 0 clears both bits, 1 sets only FTC#OUT, 2 sets
        // only FALOAD#, and anything else sets both.
        Replace(block, L"__B0BValue", Bit(false));
    } else if (period == 1 || period == 2) {
        Replace(block, L"__B0BValue " + aload, C_Notation::BitInstruction(aload, period == 2));
        Replace(block, L"__B0BValue " + out, C_Notation::BitInstruction(out, period == 1));
    } else {
        Replace(block, L"__B0BValue", Bit(true));
    }
    // The period fragment goes out under the period index item.
    run.Emit(id.periodIndex, block);
}

} // namespace

S_CounterValues C_TickwaveCounterDriver::Compute(const C_SettingsReader& read, int unit)
{
    const items::S_CounterItems& id = items::CounterItems(unit);
    S_CounterValues v;
    v.sourceText = read.Text(id.source);
    v.source = C_ClockRules::SourceCode(v.sourceText);
    // No source takes Fhosc's rate list item, the same as Fhosc.
    v.rateList = v.source == kSourceFcpu ? id.fcpuRate.textItem : id.fhoscRate.textItem;
    unsigned bits = 0;
    // The rate bits stay 0 with no source or with a source code other than Fcpu and Fhosc.
    if (v.source == kSourceFcpu)
        bits = V::RateBits(static_cast<int>(Choice(read, id.fcpuRate)));
    else if (v.source == kSourceFhosc)
        bits = V::RateBits(static_cast<int>(Choice(read, id.fhoscRate)));
    v.clockComment = C_ClockRules::ClockComment(&read.Settings(), v.source);

    const S_CounterInputs in = ReadInputs(read, id, v.source, v.rateList);
    const bool tc0 = unit == items::kTC0;
    // Auto-reload and buzzer go through IsSet, while the mode bytes need a PWM flag of exactly 1;
    // pwmOutput below uses IsSet instead.
    const S_ModeInputs mode{tc0, v.source, bits, V::IsSet(read.Int(id.autoReload)), V::IsSet(in.buzzerFlag),
                            in.pwmFlag == 1};
    v.modeValue1 = ModeValue1(mode);
    v.modeValue2 = ModeValue2(mode);
    v.modeValue = ModeValue(mode);

    const bool fhosc = v.source == kSourceFhosc;
    v.cks1 = fhosc;
    // The rate text is compared exactly with "Fhosc/1", so any other spelling leaves CKS2 clear.
    v.cks2 = tc0 && fhosc && read.Text(id.fhoscRate.textItem) == kFhoscOverOne;

    v.pwmOutput = V::IsSet(in.pwmFlag);
    // Duty mode needs PWM output on and a non-zero duty flag.
    v.dutyMode = v.pwmOutput && in.dutyFlag != 0;
    // Without a source, the count, reload, duty and their comments keep their defaults, and no
    // message is added.
    if (v.source != kSourceNone)
        ComputeCountReloadDuty(read, id, unit, in, v);
    v.interrupt = V::IsSet(read.Int(id.interrupt));
    v.greenMode = V::IsSet(read.Int(id.greenMode));
    // Enable accepts any non-zero value, unlike the IsSet flags above.
    v.enable = read.Int(id.enable) != 0;
    return v;
}

void C_TickwaveCounterDriver::Emit(C_UnitRun& run, const S_CounterValues& v)
{
    const items::S_CounterItems& id = items::CounterItems(run.Unit());
    const C_Names named(run.Unit());

    // The emission order is fixed: mode and clock select, then the source-dependent blocks,
    // interrupt, green mode, the CKS select, PWM enable, and the unit enable last.
    EmitModeAndClockSelect(run, v, named);
    if (v.source != kSourceNone) {
        std::wstring count = run.Template(named(L"TC#CCodeGen"));
        Replace(count, named(L"__TC#CRInitialvalue"), C_Notation::Hex2(v.count));
        Replace(count, named(L"__TC#IntervalTime_C"), v.intervalComment);
        run.Emit(id.intervalValue, count);

        // The reload fragment is emitted whenever a source is set, whatever the auto-reload flag.
        std::wstring reload = run.Template(L"AutoReloadCodeGen");
        Replace(reload, named(L"__TC#CRInitialvalue"), C_Notation::Hex2(v.reload));
        run.Emit(id.autoReload, reload);

        if (v.periodBlock)
            EmitPeriod(run, id, v, named);
        if (v.highBlock) {
            std::wstring high;
            if (v.dutyMode) {
                high = run.Template(L"PWMHiPulseWidthPerCodeGen");
                Replace(high, named(L"__TC#DInitialvalue"), C_Notation::Hex2(v.duty));
                Replace(high, named(L"__TC#HighWidth_C"), v.highComment);
            }
            // When duty mode is off, an empty text is still passed to run.Emit under the high
            // value item.
            run.Emit(id.highValue, high);
        }
        // The buzzer passes only an empty text under its value item; no template is used.
        if (v.buzzerBlock)
            run.Emit(id.buzzerValue, std::wstring_view());
    }
    if (v.interrupt)
        run.Emit(id.interrupt, run.Template(L"InterruptEnCodeGen"));
    if (v.greenMode)
        run.Emit(id.greenMode, run.Template(L"GreenModeCodeGen"));

    std::wstring select = run.Template(named(L"FTC#CKSCodeGen"));
    // The CKS select bit is 1 (B0BSET in assembly) exactly when there is no source. It is emitted
    // for every unit, with or without a source.
    if (run.IsC())
        Replace(select, named(L"__FTC#CKSValue"), v.source == kSourceNone ? L"1" : L"0");
    else
        Replace(select, L"__B0BValue", Bit(v.source == kSourceNone));
    run.Emit(id.source, select);

    if (v.pwmOutput)
        run.Emit(id.pwm, run.Template(L"PWMOutenableCodeGen"));
    if (v.enable)
        run.Emit(id.enable, run.Template(named(L"TC#EnCodeGen")));
}

void C_TickwaveCounterDriver::Run(C_UnitRun& run)
{
    // Messages reach the run before anything is emitted, in the order the checks ran. Emit still
    // runs for a failed unit, using the checked values.
    const S_CounterValues values = Compute(run.Read(), run.Unit());
    for (const std::wstring& message : values.messages)
        run.Fail(message);
    Emit(run, values);
}

} // namespace tk8::emitra
