/*
 * Turns the settings of the basic timers T0..T3 into code. Each Compute reads one timer's items
 * through the settings reader and gathers its register values, comments and illegal-value
 * messages. The matching Emit fills that unit's named templates by replacing placeholders and
 * hands each block to the run under the item it belongs to. Run picks the pair by the run's unit
 * and reports the messages before emitting, so a limited value is still written. T2 and T3 share
 * one pair, with the unit's digit put into every template and placeholder name; C and assembly
 * differ only in how a few bits are written.
 */
#include "C_TickwaveTimerDriver.h"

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
namespace t0 = items::t0;
namespace t1 = items::t1;

// How a T1 capture/counter control is written: its block, the items it
// reads, the placeholder of its value in C, and whether assembly writes
// B0BSET/B0BCLR in place of the value.
struct S_ControlBlock {
    const wchar_t* block;
    t1::S_Control items;
    const wchar_t* placeholder;
    bool bitInAsm;
};

// Indexed by E_T1Control, so the rows must stay in the order kCaptureFunction, kModeControl,
// kInputSource, kCounterControl, the order in which ComputeT1 reads the controls and EmitT1 writes
// them. Only the capture control keeps its hex value in assembly.
constexpr S_ControlBlock kControlBlocks[kT1ControlCount] = {
    {L"CPTMCodeGen", t1::kCaptureControl, L"__FunCtrlValue", false},
    {L"ModeControlCodeGen", t1::kModeControl, L"__ModeCtrlValue", true},
    {L"InputSrcSelCodeGen", t1::kInputSource, L"__InputSrcSelValue", true},
    {L"CounterControlCodeGen", t1::kCounterControl, L"__CounterControlValue", true},
};

unsigned Choice(const C_SettingsReader& read, const items::S_ChoiceItems& choice)
{
    return read.Choice(choice.indexList, choice.valueItem, choice.textItem);
}

void Replace(std::wstring& text, std::wstring_view placeholder, std::wstring_view value)
{
    C_Notation::ReplaceAll(text, placeholder, value);
}

// The unit's digit in place of every "#": "__T#MValue" -> "__T2MValue".
std::wstring Named(std::wstring_view pattern, wchar_t digit)
{
    std::wstring name(pattern);
    for (wchar_t& c : name) {
        if (c == L'#')
            c = digit;
    }
    return name;
}

// Any unit other than T3, out-of-range ones included, is treated as T2. CaptureTimerItems follows
// the same rule, so the digit and the items always agree.
wchar_t Digit(int unit)
{
    return unit == items::kT3 ? L'3' : L'2';
}

const items::S_CaptureTimerItems& CaptureTimerItems(int unit)
{
    return unit == items::kT3 ? items::kT3Items : items::kT2Items;
}

// "0x%04X" of a 16-bit value split into "0xHH" and "0xLL".
struct S_Split16 {
    std::wstring high;
    std::wstring low;
};

S_Split16 Split16(unsigned value)
{
    const std::wstring text = C_Notation::Hex4(value);
    // The first four characters are "0x" and the high digits, and the last two are the low digits,
    // so 0xFC18 gives "0xFC" and "0x18". This relies on Hex4 giving exactly "0x" followed by four
    // digits.
    return {text.substr(0, 4), L"0x" + text.substr(text.size() - 2)};
}

// The 16-bit initial value of T1..T3 from x = 65536 - clock * time, with the unit's message when illegal.
unsigned Initial16(double x, int unit, std::vector<std::wstring>& messages)
{
    // The message is added only for a non-finite or negative x. A value that is too large is
    // limited to 0xFFFF and gives no message.
    const S_CheckedValue checked = V::Initial16(x);
    if (checked.illegal)
        messages.push_back(V::IllegalMessage(unit, L'C'));
    return checked.value;
}

// The rate choice of a timer with both sources: from the Fcpu lists for Fcpu,
// else (Fhosc, or no known source) from the Fhosc lists.
struct S_Rate {
    int list;
    unsigned bits;
};

S_Rate RateOf(const C_SettingsReader& read, int source, const items::S_ChoiceItems& fcpu,
              const items::S_ChoiceItems& fhosc)
{
    // Every source except Fcpu, none included, takes the Fhosc list. The list's text item is
    // returned so that Emit can place the mode block under the list the clock came from.
    const items::S_ChoiceItems& choice = source == kSourceFcpu ? fcpu : fhosc;
    return {choice.textItem, V::RateBits(static_cast<int>(Choice(read, choice)))};
}

} // namespace

S_T0Values C_TickwaveTimerDriver::ComputeT0(const C_SettingsReader& read)
{
    S_T0Values v;
    v.realTimeClock = V::IsSet(read.Int(t0::kRealTimeClock));
    v.rateBits = V::RateBits(static_cast<int>(Choice(read, t0::kRate)));
    v.clockComment = C_ClockRules::ClockComment(&read.Settings(), kSourceFcpu);
    // T0 is always clocked from Fcpu, through its own rate item's list.
    const double clock = C_ClockRules::ClockHz(&read.Settings(), kSourceFcpu, t0::kRate.textItem);
    const std::wstring unit = read.Text(t0::kIntervalUnit);
    const double interval = read.Real(t0::kIntervalValue);
    // The check runs in real-time-clock mode too; the register is then cleared.
    const S_CheckedValue initial = V::Initial8(256.0 - clock * C_ClockRules::Seconds(unit, interval));
    // A clock-times-seconds product of 100 gives x = 156, which rounds to 156 and is written as
    // 0x9C. A product above 256 makes x negative and adds the message.
    if (initial.illegal)
        v.messages.push_back(V::IllegalMessage(items::kT0, L'C'));
    v.initial = v.realTimeClock ? 0 : initial.value;
    v.intervalComment = C_Notation::Real(interval, unit);
    v.interrupt = V::IsSet(read.Int(t0::kInterrupt));
    v.enable = V::IsSet(read.Int(t0::kEnable));
    return v;
}

void C_TickwaveTimerDriver::EmitT0(C_UnitRun& run, const S_T0Values& v)
{
    // In real-time-clock mode the RTC block replaces the mode block under the real-time-clock
    // item. The count block is still emitted and then holds 0.
    if (v.realTimeClock) {
        run.Emit(t0::kRealTimeClock, run.Template(L"RTCEnCodeGen"));
    } else {
        std::wstring mode = run.Template(L"T0MCodeGen");
        Replace(mode, L"__T0CombClockvalue", C_Notation::Hex2(v.rateBits));
        Replace(mode, L"__T0FcpuOrFhosc_C", v.clockComment);
        run.Emit(t0::kRate.textItem, mode);
    }

    std::wstring count = run.Template(L"T0CCodeGen");
    Replace(count, L"__T0CInitialvalue", C_Notation::Hex2(v.initial));
    Replace(count, L"__T0IntervalTime_C", v.intervalComment);
    run.Emit(t0::kIntervalValue, count);

    if (v.interrupt)
        run.Emit(t0::kInterrupt, run.Template(L"InterruptEnCodeGen"));
    if (v.enable)
        run.Emit(t0::kEnable, run.Template(L"T0EnCodeGen"));
}

S_T1Values C_TickwaveTimerDriver::ComputeT1(const C_SettingsReader& read)
{
    S_T1Values v;
    // Interrupt and enable test for any nonzero flag, while the capture condition and the event
    // counter use the set test.
    v.interrupt = read.Int(t1::kInterrupt) != 0;
    v.source = C_ClockRules::SourceCode(read.Text(t1::kSource));
    const S_Rate rate = RateOf(read, v.source, t1::kFcpuRate, t1::kFhoscRate);
    v.rateList = rate.list;
    v.rateBits = rate.bits;
    // Without a source, the clock, initial and interval values keep their defaults, no message can
    // arise, and EmitT1 writes neither the mode block nor the count values.
    if (v.source != kSourceNone) {
        v.clockComment = C_ClockRules::ClockComment(&read.Settings(), v.source);
        const std::wstring unit = read.Text(t1::kIntervalUnit);
        const double interval = read.Real(t1::kIntervalValue);
        const double clock = C_ClockRules::ClockHz(&read.Settings(), v.source, v.rateList);
        const double x = 65536.0 - clock * C_ClockRules::Seconds(unit, interval);
        v.initial = Initial16(x, items::kT1, v.messages);
        // This is kept for templates with an 8-bit counter. It is the low byte of the rounded x,
        // wrapped rather than limited, so x = 65436 gives 156 while the 16-bit value is 0xFF9C.
        v.initialLowByte = V::TruncatedByte(x + 0.5);
        v.intervalComment = C_Notation::Real(interval, unit);
    }
    // The capture blocks need T1 enabled and the capture functions present. A control's value is
    // read only when its flag is on; otherwise it stays 0.
    v.captureBlocks = V::IsSet(read.Int(t1::kEnable)) && read.Int(t1::kCapturePresent) != 0;
    if (v.captureBlocks) {
        v.captureTimer = read.Int(t1::kCaptureTimer) != 0;
        for (int control = 0; control < kT1ControlCount; ++control) {
            const t1::S_Control& items = kControlBlocks[control].items;
            S_T1Control& out = v.controls[control];
            out.on = read.Int(items.flag) != 0;
            if (out.on)
                out.value = Choice(read, items.choice);
        }
        v.eventCounter = V::IsSet(read.Int(t1::kEventCounter));
    }
    v.enable = read.Int(t1::kEnable) != 0;
    return v;
}

void C_TickwaveTimerDriver::EmitT1(C_UnitRun& run, const S_T1Values& v)
{
    const bool clocked = v.source != kSourceNone;
    if (v.interrupt)
        run.Emit(t1::kInterrupt, run.Template(L"InterruptEnCodeGen"));

    if (clocked) {
        std::wstring mode = run.Template(L"T1MCodeGen");
        const std::wstring rate = C_Notation::Hex2(v.rateBits);
        // The longer placeholder is tried first, because replacing "__T1CombClockvalue" inside
        // "__T1CombClockvalue1" would leave a stray "1" after the value.
        if (mode.find(L"__T1CombClockvalue1") != std::wstring::npos)
            Replace(mode, L"__T1CombClockvalue1", rate);
        else
            Replace(mode, L"__T1CombClockvalue", rate);
        if (run.IsC())
            Replace(mode, L"__T1FcpuOrFhosc_C", v.clockComment);
        // The mode block goes under the rate list the clock came from, so an Fcpu setting and an
        // Fhosc setting place it under different items.
        run.Emit(v.rateList, mode);
    }

    std::wstring count;
    if (clocked) {
        const S_Split16 value = Split16(v.initial);
        count = run.Template(L"T1CCodeGen");
        // Assembly always takes the high/low split. C takes the split when the template has the
        // high placeholder, otherwise writes the 8-bit low byte into the "1" placeholder, and
        // otherwise leaves the value untouched. The interval comment is replaced in every case.
        if (!run.IsC() || count.find(L"__T1CInitialvalue$H") != std::wstring::npos) {
            Replace(count, L"__T1CInitialvalue$H", value.high);
            Replace(count, L"__T1CInitialvalue$L", value.low);
        } else if (count.find(L"__T1CInitialvalue1") != std::wstring::npos) {
            Replace(count, L"__T1CInitialvalue1", C_Notation::Hex2(v.initialLowByte));
        }
        Replace(count, L"__T1IntervalTime_C", v.intervalComment);
    }
    // The count block is emitted even without a source, and then its text is empty.
    run.Emit(t1::kIntervalValue, count);

    if (v.captureBlocks) {
        if (v.captureTimer)
            run.Emit(t1::kCaptureTimer, run.Template(L"CaptureTimerEnCodeGen"));
        for (int control = 0; control < kT1ControlCount; ++control) {
            const S_ControlBlock& how = kControlBlocks[control];
            const S_T1Control& value = v.controls[control];
            if (!value.on)
                continue;
            std::wstring block = run.Template(how.block);
            // In assembly, the bit controls become a set of the bit for a nonzero value and a
            // clear for zero. C, and the capture control in both languages, get the hex value
            // instead.
            if (how.bitInAsm && !run.IsC())
                Replace(block, L"__B0BValue", value.value != 0 ? L"B0BSET" : L"B0BCLR");
            else
                Replace(block, how.placeholder, C_Notation::Hex2(value.value));
            // Each control block goes under the text item of that control's choice.
            run.Emit(how.items.choice.textItem, block);
        }
        if (v.eventCounter)
            run.Emit(t1::kEventCounter, run.Template(L"EventCounterEnCodeGen"));
    }

    if (v.enable)
        run.Emit(t1::kEnable, run.Template(L"T1EnCodeGen"));
}

S_CaptureTimerValues C_TickwaveTimerDriver::ComputeT2T3(const C_SettingsReader& read, int unit)
{
    const items::S_CaptureTimerItems& id = CaptureTimerItems(unit);
    // T3 switches its blocks on any nonzero flag, T2 on the set test.
    const auto on = [unit](int flag) { return unit == items::kT3 ? flag != 0 : V::IsSet(flag); };

    S_CaptureTimerValues v;
    v.interrupt = on(read.Int(id.interrupt));
    v.source = C_ClockRules::SourceCode(read.Text(id.source));
    const S_Rate rate = RateOf(read, v.source, id.fcpuRate, id.fhoscRate);
    v.rateList = rate.list;
    v.rateBits = rate.bits;
    // Without a source, the initial value stays 0 and no message can arise.
    if (v.source != kSourceNone) {
        const std::wstring timeUnit = read.Text(id.intervalUnit);
        const double interval = read.Real(id.intervalValue);
        const double clock = C_ClockRules::ClockHz(&read.Settings(), v.source, v.rateList);
        v.initial = Initial16(65536.0 - clock * C_ClockRules::Seconds(timeUnit, interval), unit, v.messages);
        v.intervalComment = C_Notation::Real(interval, timeUnit);
    }
    v.capture = on(read.Int(id.captureEnable));
    // The text is compared with the unit's digit filled in, for example "CPT3 overflow mode" for
    // T3. Any other text selects the other mode.
    v.overflowMode = read.Text(id.captureMode) == Named(L"CPT# overflow mode", Digit(unit));
    // The capture control is read whatever the capture flag says, and EmitT2T3 always emits its
    // block.
    v.captureControl = Choice(read, id.captureControl);
    v.enable = on(read.Int(id.enable));
    return v;
}

void C_TickwaveTimerDriver::EmitT2T3(C_UnitRun& run, const S_CaptureTimerValues& v)
{
    const items::S_CaptureTimerItems& id = CaptureTimerItems(run.Unit());
    const wchar_t digit = Digit(run.Unit());
    const bool clocked = v.source != kSourceNone;
    const bool fcpu = v.source == kSourceFcpu;

    if (v.interrupt)
        run.Emit(id.interrupt, run.Template(L"InterruptEnCodeGen"));

    if (clocked) {
        std::wstring mode = run.Template(Named(L"T#MCodeGen", digit));
        Replace(mode, Named(L"__T#MValue", digit), C_Notation::Hex2(v.rateBits));
        run.Emit(v.rateList, mode);
    }

    std::wstring select;
    if (clocked) {
        select = run.Template(Named(L"FT#CKSCodeGen", digit));
        // The clock-select bit is 0, or a clear in assembly, for Fcpu, and 1, or a set, for any
        // other known source.
        if (run.IsC())
            Replace(select, Named(L"__FT#CKSValue", digit), fcpu ? L"0" : L"1");
        else
            Replace(select, L"__B0BValue", fcpu ? L"B0BCLR" : L"B0BSET");
    }
    // Emitted under the source item, with an empty text when there is no source.
    run.Emit(id.source, select);

    std::wstring count;
    if (clocked) {
        const S_Split16 value = Split16(v.initial);
        count = run.Template(Named(L"T#CCodeGen", digit));
        // Unlike T1, C always uses the high/low split here.
        Replace(count, Named(L"__T#CInitialvalue$H", digit), value.high);
        Replace(count, Named(L"__T#CInitialvalue$L", digit), value.low);
        Replace(count, Named(L"__T#IntervalTime_C", digit), v.intervalComment);
    }
    run.Emit(id.intervalValue, count);

    if (v.capture)
        run.Emit(id.captureEnable, run.Template(Named(L"FCPT#ENCodeGen", digit)));

    // The capture-mode block is always emitted: 0 or a clear in overflow mode, 1 or a set
    // otherwise.
    std::wstring captureMode = run.Template(Named(L"FCPT#MDCodeGen", digit));
    if (run.IsC())
        Replace(captureMode, Named(L"__FCPT#MDValue", digit), v.overflowMode ? L"0" : L"1");
    else
        Replace(captureMode, L"__B0BValue", v.overflowMode ? L"B0BCLR" : L"B0BSET");
    run.Emit(id.captureMode, captureMode);

    std::wstring control = run.Template(Named(L"CPT#MCodeGen", digit));
    Replace(control, Named(L"__CPT#MMDValue", digit), C_Notation::Hex2(v.captureControl));
    run.Emit(id.captureControl.textItem, control);

    if (v.enable)
        run.Emit(id.enable, run.Template(Named(L"T#EnCodeGen", digit)));
}

void C_TickwaveTimerDriver::Run(C_UnitRun& run)
{
    const auto report = [&run](const std::vector<std::wstring>& messages) {
        for (const std::wstring& message : messages)
            run.Fail(message);
    };
    // Every unit other than T0 and T1 falls to the T2/T3 pair, which treats every unit except T3
    // as T2.
    switch (run.Unit()) {
    case items::kT0: {
        const S_T0Values values = ComputeT0(run.Read());
        // Messages reach the run before Emit, so the limited values are still emitted while the
        // run keeps the failures.
        report(values.messages);
        EmitT0(run, values);
        break;
    }
    case items::kT1: {
        const S_T1Values values = ComputeT1(run.Read());
        report(values.messages);
        EmitT1(run, values);
        break;
    }
    default: {
        const S_CaptureTimerValues values = ComputeT2T3(run.Read(), run.Unit());
        report(values.messages);
        EmitT2T3(run, values);
        break;
    }
    }
}

} // namespace tk8::emitra
