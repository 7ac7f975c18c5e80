#include "C_TickwaveTimerDriver.h"

#include <string>

#include "C_Notation.h"
#include "C_ClockRules.h"
#include "C_UnitRun.h"
#include "C_TickwaveValues.h"

namespace tk8::emitra {
namespace {

using V = C_TickwaveValues;

// T0 settings.
namespace t0 {
constexpr int kRtc = 12;
constexpr int kInterrupt = 13;
constexpr int kRateIndex = 14;
constexpr int kRateItem = 15;
constexpr int kRateList = 16;
constexpr int kIntervalUnit = 18;
constexpr int kIntervalValue = 19;
constexpr int kEnable = 20;
} // namespace t0

// T1 settings.
namespace t1 {
constexpr int kInterrupt = 23;
constexpr int kSource = 25;
constexpr int kFcpuIndex = 26, kFcpuItem = 27, kFcpuList = 28;
constexpr int kFhoscIndex = 29, kFhoscItem = 30, kFhoscList = 31;
constexpr int kIntervalUnit = 33;
constexpr int kIntervalValue = 34;
constexpr int kEnable = 35;
constexpr int kCaptureTimer = 36;
constexpr int kCapturePresent = 38;
constexpr int kEventCounter = 55;

// One capture/counter control: its block, flag, choice and placeholder (C).
struct S_Control {
    const wchar_t* block;
    int flag;
    int list, item, textItem;
    const wchar_t* placeholder;
    bool bitInAsm; // assembly writes B0BSET/B0BCLR instead of the value
};

constexpr S_Control kControls[] = {
    {L"CPTMCodeGen", 42, 39, 40, 41, L"__FunCtrlValue", false},
    {L"ModeControlCodeGen", 46, 43, 44, 45, L"__ModeCtrlValue", true},
    {L"InputSrcSelCodeGen", 50, 47, 48, 49, L"__InputSrcSelValue", true},
    {L"CounterControlCodeGen", 54, 51, 52, 53, L"__CounterControlValue", true},
};
} // namespace t1

// T2 and T3: one routine over two rows of ids.
struct S_CaptureTimerIds {
    int interrupt;
    int source;
    int fcpuIndex, fcpuItem, fcpuList;
    int fhoscIndex, fhoscItem, fhoscList;
    int intervalUnit;
    int intervalValue;
    int capture;
    int captureMode;
    int controlIndex, controlItem, controlList;
    int enable;
    bool nonzeroTest; // T3 switches blocks on any nonzero flag, T2 on the set test
};

constexpr S_CaptureTimerIds kT2Ids = {59, 61, 62, 63, 64, 65, 66, 67, 69, 70, 71, 73, 74, 75, 76, 77, false};
constexpr S_CaptureTimerIds kT3Ids = {80, 82, 83, 84, 85, 86, 87, 88, 90, 91, 92, 94, 95, 96, 97, 98, true};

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

std::wstring IntervalComment(double value, std::wstring_view unit)
{
    return C_Notation::Real(value, unit);
}

// "0x%04X" of a 16-bit value split into "0xHH" and "0xLL".
struct S_Split16 {
    std::wstring high;
    std::wstring low;
};

S_Split16 Split16(unsigned value)
{
    const std::wstring text = C_Notation::Hex4(value);
    return {text.substr(0, 4), L"0x" + text.substr(text.size() - 2)};
}

// The 16-bit initial value of T1..T3: checked, with the unit's message when illegal.
unsigned Initial16(C_UnitRun& run, double x)
{
    const S_CheckedValue checked = V::Initial16(x);
    if (checked.illegal)
        run.Fail(L'C');
    return checked.value;
}

} // namespace

void C_TickwaveTimerDriver::RunT0(C_UnitRun& run)
{
    const bool rtc = V::IsSet(run.Int(t0::kRtc));
    const unsigned bits = V::RateBits(static_cast<int>(run.Choice(t0::kRateIndex, t0::kRateItem, t0::kRateList)));
    const double clock = C_ClockRules::ClockHz(&run.Settings(), kSourceFcpu, t0::kRateList);
    const std::wstring unit = run.Text(t0::kIntervalUnit);
    const double interval = run.Real(t0::kIntervalValue);

    if (rtc) {
        run.Emit(t0::kRtc, run.Template(L"RTCEnCodeGen"));
    } else {
        std::wstring mode = run.Template(L"T0MCodeGen");
        Replace(mode, L"__T0CombClockvalue", C_Notation::Hex2(bits));
        Replace(mode, L"__T0FcpuOrFhosc_C", C_ClockRules::ClockComment(&run.Settings(), kSourceFcpu));
        run.Emit(t0::kRateList, mode);
    }

    // The check runs in real-time-clock mode too; the register is then cleared.
    const S_CheckedValue initial = V::Initial8(256.0 - clock * C_ClockRules::Seconds(unit, interval));
    if (initial.illegal)
        run.Fail(L'C');
    std::wstring count = run.Template(L"T0CCodeGen");
    Replace(count, L"__T0CInitialvalue", C_Notation::Hex2(rtc ? 0 : initial.value));
    Replace(count, L"__T0IntervalTime_C", IntervalComment(interval, unit));
    run.Emit(t0::kIntervalValue, count);

    if (V::IsSet(run.Int(t0::kInterrupt)))
        run.Emit(t0::kInterrupt, run.Template(L"InterruptEnCodeGen"));
    if (V::IsSet(run.Int(t0::kEnable)))
        run.Emit(t0::kEnable, run.Template(L"T0EnCodeGen"));
}

void C_TickwaveTimerDriver::RunT1(C_UnitRun& run)
{
    const int source = C_ClockRules::SourceCode(run.Text(t1::kSource));
    const bool fcpu = source == kSourceFcpu;
    const bool clocked = source != kSourceNone;
    // Without a known source the rate still comes from the Fhosc lists.
    const int rateList = fcpu ? t1::kFcpuList : t1::kFhoscList;
    const unsigned bits = V::RateBits(static_cast<int>(
        fcpu ? run.Choice(t1::kFcpuIndex, t1::kFcpuItem, t1::kFcpuList)
             : run.Choice(t1::kFhoscIndex, t1::kFhoscItem, t1::kFhoscList)));

    if (run.Int(t1::kInterrupt) != 0)
        run.Emit(t1::kInterrupt, run.Template(L"InterruptEnCodeGen"));

    if (clocked) {
        std::wstring mode = run.Template(L"T1MCodeGen");
        const std::wstring rate = C_Notation::Hex2(bits);
        if (mode.find(L"__T1CombClockvalue1") != std::wstring::npos)
            Replace(mode, L"__T1CombClockvalue1", rate);
        else
            Replace(mode, L"__T1CombClockvalue", rate);
        if (run.IsC())
            Replace(mode, L"__T1FcpuOrFhosc_C", C_ClockRules::ClockComment(&run.Settings(), source));
        run.Emit(rateList, mode);
    }

    std::wstring count;
    if (clocked) {
        const std::wstring unit = run.Text(t1::kIntervalUnit);
        const double interval = run.Real(t1::kIntervalValue);
        const double clock = C_ClockRules::ClockHz(&run.Settings(), source, rateList);
        const double x = 65536.0 - clock * C_ClockRules::Seconds(unit, interval);
        const S_Split16 value = Split16(Initial16(run, x));
        count = run.Template(L"T1CCodeGen");
        if (!run.IsC() || count.find(L"__T1CInitialvalue$H") != std::wstring::npos) {
            Replace(count, L"__T1CInitialvalue$H", value.high);
            Replace(count, L"__T1CInitialvalue$L", value.low);
        } else if (count.find(L"__T1CInitialvalue1") != std::wstring::npos) {
            // An 8-bit register: the low byte of the rounded value, before any limit.
            Replace(count, L"__T1CInitialvalue1", C_Notation::Hex2(V::TruncatedByte(x + 0.5)));
        }
        Replace(count, L"__T1IntervalTime_C", IntervalComment(interval, unit));
    }
    run.Emit(t1::kIntervalValue, count);

    if (V::IsSet(run.Int(t1::kEnable)) && run.Int(t1::kCapturePresent) != 0) {
        if (run.Int(t1::kCaptureTimer) != 0)
            run.Emit(t1::kCaptureTimer, run.Template(L"CaptureTimerEnCodeGen"));
        for (const t1::S_Control& control : t1::kControls) {
            if (run.Int(control.flag) == 0)
                continue;
            const unsigned value = run.Choice(control.list, control.item, control.textItem);
            std::wstring block = run.Template(control.block);
            if (control.bitInAsm && !run.IsC())
                Replace(block, L"__B0BValue", value != 0 ? L"B0BSET" : L"B0BCLR");
            else
                Replace(block, control.placeholder, C_Notation::Hex2(value));
            run.Emit(control.textItem, block);
        }
        if (V::IsSet(run.Int(t1::kEventCounter)))
            run.Emit(t1::kEventCounter, run.Template(L"EventCounterEnCodeGen"));
    }

    if (run.Int(t1::kEnable) != 0)
        run.Emit(t1::kEnable, run.Template(L"T1EnCodeGen"));
}

void C_TickwaveTimerDriver::RunT2T3(C_UnitRun& run)
{
    const bool t3 = run.Unit() == 3;
    const S_CaptureTimerIds& id = t3 ? kT3Ids : kT2Ids;
    const wchar_t digit = t3 ? L'3' : L'2';
    const auto on = [&](int flag) { return id.nonzeroTest ? flag != 0 : V::IsSet(flag); };

    const int source = C_ClockRules::SourceCode(run.Text(id.source));
    const bool fcpu = source == kSourceFcpu;
    const bool clocked = source != kSourceNone;
    const int rateList = fcpu ? id.fcpuList : id.fhoscList;
    const unsigned bits = V::RateBits(static_cast<int>(fcpu ? run.Choice(id.fcpuIndex, id.fcpuItem, id.fcpuList)
                                                           : run.Choice(id.fhoscIndex, id.fhoscItem, id.fhoscList)));

    if (on(run.Int(id.interrupt)))
        run.Emit(id.interrupt, run.Template(L"InterruptEnCodeGen"));

    if (clocked) {
        std::wstring mode = run.Template(Named(L"T#MCodeGen", digit));
        Replace(mode, Named(L"__T#MValue", digit), C_Notation::Hex2(bits));
        run.Emit(rateList, mode);
    }

    std::wstring select;
    if (clocked) {
        select = run.Template(Named(L"FT#CKSCodeGen", digit));
        if (run.IsC())
            Replace(select, Named(L"__FT#CKSValue", digit), fcpu ? L"0" : L"1");
        else
            Replace(select, L"__B0BValue", fcpu ? L"B0BCLR" : L"B0BSET");
    }
    run.Emit(id.source, select);

    std::wstring count;
    if (clocked) {
        const std::wstring unit = run.Text(id.intervalUnit);
        const double interval = run.Real(id.intervalValue);
        const double clock = C_ClockRules::ClockHz(&run.Settings(), source, rateList);
        const S_Split16 value =
            Split16(Initial16(run, 65536.0 - clock * C_ClockRules::Seconds(unit, interval)));
        count = run.Template(Named(L"T#CCodeGen", digit));
        Replace(count, Named(L"__T#CInitialvalue$H", digit), value.high);
        Replace(count, Named(L"__T#CInitialvalue$L", digit), value.low);
        Replace(count, Named(L"__T#IntervalTime_C", digit), IntervalComment(interval, unit));
    }
    run.Emit(id.intervalValue, count);

    if (on(run.Int(id.capture)))
        run.Emit(id.capture, run.Template(Named(L"FCPT#ENCodeGen", digit)));

    const bool overflowMode = run.Text(id.captureMode) == Named(L"CPT# overflow mode", digit);
    std::wstring captureMode = run.Template(Named(L"FCPT#MDCodeGen", digit));
    if (run.IsC())
        Replace(captureMode, Named(L"__FCPT#MDValue", digit), overflowMode ? L"0" : L"1");
    else
        Replace(captureMode, L"__B0BValue", overflowMode ? L"B0BCLR" : L"B0BSET");
    run.Emit(id.captureMode, captureMode);

    std::wstring control = run.Template(Named(L"CPT#MCodeGen", digit));
    Replace(control, Named(L"__CPT#MMDValue", digit),
            C_Notation::Hex2(run.Choice(id.controlIndex, id.controlItem, id.controlList)));
    run.Emit(id.controlList, control);

    if (on(run.Int(id.enable)))
        run.Emit(id.enable, run.Template(Named(L"T#EnCodeGen", digit)));
}

} // namespace tk8::emitra
