/*
 * Implements the chip's clock arithmetic. Small tables turn unit texts into multipliers, and
 * divider numbers are read from selection texts after their "Fhosc/" or "Fcpu/" prefix. ClockHz
 * and ClockComment combine a settings object's oscillator items with those dividers. Texts are
 * read through C_SettingsReader.
 */
#include "C_ClockRules.h"

#include <cwchar>

#include "C_Notation.h"
#include "CmText.h"
#include "C_SettingsReader.h"
#include "TickwaveItems.h"

namespace tk8::emitra {
namespace {

using orlith::common::I_PeripheralSettings;

struct S_UnitRow {
    const wchar_t* text;
    double multiplier;
};

constexpr S_UnitRow kFrequencyUnits[] = {
    {L"MHZ", 1000000.0},
    {L"KHZ", 1000.0},
    {L"HZ", 1.0},
};

constexpr S_UnitRow kTimeUnits[] = {
    {L"ms", 0.001},
    {L"us", 0.000001},
    {L"s", 1.0},
};

using tk8::items::tickwave::kFcpuSelection;
using tk8::items::tickwave::kOscillatorUnit;
using tk8::items::tickwave::kOscillatorValue;

// Length of the "Fhosc/" and "Fcpu/" prefixes in front of a divider.
constexpr std::size_t kFhoscPrefix = 6;
constexpr std::size_t kFcpuPrefix = 5;

template <std::size_t N>
double Lookup(const S_UnitRow (&table)[N], std::wstring_view unit)
{
    for (const S_UnitRow& row : table) {
        if (unit == row.text)
            return row.multiplier;
    }
    // An unknown unit gives 0, which makes the derived clock or time 0.
    return 0.0;
}

std::wstring TextOf(I_PeripheralSettings* settings, int item)
{
    return C_SettingsReader(*settings).Text(item);
}

double FcpuDivider(I_PeripheralSettings* settings)
{
    // The Fcpu selection is read after "Fhosc/"; for example, "Fhosc/4" gives divider 4.
    return C_ClockRules::NumberAfter(TextOf(settings, kFcpuSelection), kFhoscPrefix);
}

} // namespace

double C_ClockRules::FrequencyMultiplier(std::wstring_view unit)
{
    // Frequency units match after upper-casing, so "MHz" and "mhz" both find "MHZ"; time units
    // match exactly.
    std::wstring upper(unit);
    for (wchar_t& c : upper)
        c = orlith::common::CmUpperCase(c);
    return Lookup(kFrequencyUnits, upper);
}

double C_ClockRules::TimeMultiplier(std::wstring_view unit)
{
    return Lookup(kTimeUnits, unit);
}

double C_ClockRules::NumberAfter(std::wstring_view text, std::size_t skip)
{
    // A text no longer than skip has nothing after its prefix; for example, "Fcpu/" with skip 5
    // gives 0.
    if (text.size() <= skip)
        return 0.0;
    const std::wstring rest(text.substr(skip)); // wcstod needs a terminated string
    return std::wcstod(rest.c_str(), nullptr);
}

int C_ClockRules::SourceCode(std::wstring_view sourceText)
{
    if (sourceText == L"Fcpu")
        return kSourceFcpu;
    if (sourceText == L"Fhosc")
        return kSourceFhosc;
    return kSourceNone;
}

double C_ClockRules::ClockHz(I_PeripheralSettings* settings, int source, int rateList)
{
    if (settings == nullptr)
        return 0.0;
    const double oscillator =
        settings->GetReal(kOscillatorValue) * FrequencyMultiplier(TextOf(settings, kOscillatorUnit));
    switch (source) {
    case kSourceFcpu:
        // Example: oscillator 8 with "MHZ", selection "Fhosc/2" and rate "Fcpu/4" give 8000000 / 2
        // / 4 = 1000000 Hz. A rate of 0 gives infinity.
        return oscillator / FcpuDivider(settings) / NumberAfter(TextOf(settings, rateList), kFcpuPrefix);
    case kSourceFhosc:
        return oscillator / NumberAfter(TextOf(settings, rateList), kFhoscPrefix);
    default:
        return 0.0;
    }
}

double C_ClockRules::Seconds(std::wstring_view unit, double value)
{
    return TimeMultiplier(unit) * value;
}

std::wstring C_ClockRules::ClockComment(I_PeripheralSettings* settings, int source)
{
    if (settings == nullptr || (source != kSourceFcpu && source != kSourceFhosc))
        return std::wstring();
    // The comment divides the oscillator value but keeps the settings' own unit rather than
    // converting to Hz.
    const double oscillator = settings->GetReal(kOscillatorValue);
    const std::wstring unit = TextOf(settings, kOscillatorUnit);
    if (source == kSourceFcpu)
        return L"Fcpu: " + C_Notation::Real(oscillator / FcpuDivider(settings), unit) + L"``CLK source: Fcpu";
    return L"Fhosc: " + C_Notation::Real(oscillator, unit) + L"``CLK source: Fhosc";
}

} // namespace tk8::emitra
