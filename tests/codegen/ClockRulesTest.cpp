// The clock rules: unit tables, numbers after a divider prefix, the timer
// clock from the oscillator items and its comment. The settings are those of
// the timer peripheral, where the oscillator items live.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "C_ClockRules.h"
#include "TickwaveFixture.h"
#include "TickwaveItems.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::tickwave;
namespace t0 = items::t0;
namespace t1 = items::t1;

TEST(ClockRules, UnitTables)
{
    EXPECT_EQ(C_ClockRules::FrequencyMultiplier(L"MHZ"), 1000000.0);
    EXPECT_EQ(C_ClockRules::FrequencyMultiplier(L"MHz"), 1000000.0); // upper-cased first
    EXPECT_EQ(C_ClockRules::FrequencyMultiplier(L"kHz"), 1000.0);
    EXPECT_EQ(C_ClockRules::FrequencyMultiplier(L"hz"), 1.0);
    EXPECT_EQ(C_ClockRules::FrequencyMultiplier(L"GHZ"), 0.0);
    EXPECT_EQ(C_ClockRules::FrequencyMultiplier(L""), 0.0);
    EXPECT_EQ(C_ClockRules::TimeMultiplier(L"ms"), 0.001);
    EXPECT_EQ(C_ClockRules::TimeMultiplier(L"us"), 0.000001);
    EXPECT_EQ(C_ClockRules::TimeMultiplier(L"s"), 1.0);
    EXPECT_EQ(C_ClockRules::TimeMultiplier(L"MS"), 0.0); // looked up exactly as stored
    EXPECT_EQ(C_ClockRules::Seconds(L"us", 250.0), 0.00025);
}

TEST(ClockRules, NumbersAfterThePrefix)
{
    EXPECT_EQ(C_ClockRules::NumberAfter(L"Fhosc/4", 6), 4.0);
    EXPECT_EQ(C_ClockRules::NumberAfter(L"Fcpu/16", 5), 16.0);
    EXPECT_EQ(C_ClockRules::NumberAfter(L"Fhosc/ 8 (slow)", 6), 8.0);
    EXPECT_EQ(C_ClockRules::NumberAfter(L"Fhosc/2.5", 6), 2.5);
    EXPECT_EQ(C_ClockRules::NumberAfter(L"Fhosc/x", 6), 0.0);
    EXPECT_EQ(C_ClockRules::NumberAfter(L"Fhosc/", 6), 0.0);
    EXPECT_EQ(C_ClockRules::NumberAfter(L"Fcp", 5), 0.0);
    EXPECT_EQ(C_ClockRules::SourceCode(L"Fcpu"), kSourceFcpu);
    EXPECT_EQ(C_ClockRules::SourceCode(L"Fhosc"), kSourceFhosc);
    EXPECT_EQ(C_ClockRules::SourceCode(L"fcpu"), kSourceNone);
    EXPECT_EQ(C_ClockRules::SourceCode(L"TC0 pin"), kSourceNone);
}

TEST(ClockRules, ClockAndItsComment)
{
    C_TickwaveSettings s;
    s.Set(items::kOscillatorValue, L"16");
    s.Set(items::kOscillatorUnit, L"MHZ");
    s.Set(items::kFcpuSelection, L"Fhosc/4");
    s.Set(t0::kRate.textItem, L"Fcpu/8");
    s.Set(t1::kFhoscRate.textItem, L"Fhosc/2");
    // 16 MHz / 4 / 8
    EXPECT_DOUBLE_EQ(C_ClockRules::ClockHz(&s, kSourceFcpu, t0::kRate.textItem), 500000.0);
    // 16 MHz / 2
    EXPECT_DOUBLE_EQ(C_ClockRules::ClockHz(&s, kSourceFhosc, t1::kFhoscRate.textItem), 8000000.0);
    EXPECT_EQ(C_ClockRules::ClockHz(&s, kSourceNone, t0::kRate.textItem), 0.0);
    EXPECT_EQ(C_ClockRules::ClockHz(nullptr, kSourceFcpu, t0::kRate.textItem), 0.0);
    // The comment shows the value in the oscillator's own unit.
    EXPECT_EQ(C_ClockRules::ClockComment(&s, kSourceFcpu), L"Fcpu: 4.000000MHZ``CLK source: Fcpu");
    EXPECT_EQ(C_ClockRules::ClockComment(&s, kSourceFhosc), L"Fhosc: 16.000000MHZ``CLK source: Fhosc");
    EXPECT_EQ(C_ClockRules::ClockComment(&s, kSourceNone), L"");

    // A divider of 0: the clock is infinite and the comment prints it as printf does.
    s.Set(items::kFcpuSelection, L"Fhosc/0");
    EXPECT_TRUE(std::isinf(C_ClockRules::ClockHz(&s, kSourceFcpu, t0::kRate.textItem)));
    EXPECT_EQ(C_ClockRules::ClockComment(&s, kSourceFcpu), L"Fcpu: infMHZ``CLK source: Fcpu");
    // No oscillator either: 0 / 0.
    s.Set(items::kOscillatorValue, L"0");
    EXPECT_TRUE(std::isnan(C_ClockRules::ClockHz(&s, kSourceFcpu, t0::kRate.textItem)));
    const std::wstring nan = C_ClockRules::ClockComment(&s, kSourceFcpu);
    EXPECT_TRUE(nan == L"Fcpu: nanMHZ``CLK source: Fcpu" || nan == L"Fcpu: -nanMHZ``CLK source: Fcpu")
        << std::string(nan.begin(), nan.end());
}

} // namespace
} // namespace tk8::emitra::test
