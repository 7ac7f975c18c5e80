// What each LCD layout computes from the settings before any template is
// filled: the blocks in order, each with its mark item and its placeholder
// values in C and assembly. One row per case; the comment of a row says where
// the expected values come from. Blocks are written
// "<pair>@<mark item> C:<placeholder>=<value> A:<placeholder>=<value>", joined by "; ".
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "C_LCDLayouts.h"
#include "LCDItems.h"
#include "support/C_TextSettings.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::lcd;
using Settings = std::vector<std::pair<int, std::wstring>>;

// A choice whose value item holds `values` ("|"-separated) and whose entry
// `index` is chosen; index -1 chooses nothing (the text matches no entry).
Settings Pick(const items::S_ChoiceItems& choice, const std::wstring& values, int index)
{
    // Builds three items for one choice: the list item holds one name per value
    // (entry0|entry1|...), the value item holds the values, and the text item holds the chosen
    // name. Pick(kDuty, kTwoBits, 1) gives the list entry0|entry1|entry2|entry3 and the text
    // entry1, so the value read is 01.
    std::wstring names;
    // SplitList gives the number of "|"-separated values, so the names line up one to one with the
    // values.
    const std::size_t count = SplitList(values).size();
    for (std::size_t i = 0; i < count; ++i)
        names += (i == 0 ? L"" : L"|") + std::wstring(L"entry") + std::to_wstring(i);
    // The name "none" matches no entry, so index -1 leaves the choice without a value, as the
    // nothing-chosen rows need.
    const std::wstring chosen = index < 0 ? L"none" : L"entry" + std::to_wstring(index);
    return {{choice.list, names}, {choice.value, values}, {choice.text, chosen}};
}

// Sets one item to a decimal number, for switches such as the enable, bank and charge pump items.
Settings Int(int item, int value)
{
    return {{item, std::to_wstring(value)}};
}

// Concatenates the parts in order, and Check sets them in that order. So a later pair for an item
// already set decides its value, as when Type7 re-picks the bias or clock after base.
Settings Join(std::initializer_list<Settings> parts)
{
    Settings all;
    for (const Settings& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One case: its reason, the settings to apply, the items marked on the LCD unit, and the expected
// description of the computed blocks.
struct Row {
    const char* why;
    Settings settings;
    std::vector<int> marked;
    std::wstring blocks;
};

// Gives one " C:name=value" or " A:name=value" piece per placeholder, in the block's own order.
std::wstring Fills(const wchar_t* language, const std::vector<S_LCDFill>& fills)
{
    std::wstring out;
    for (const S_LCDFill& fill : fills)
        out += L" " + std::wstring(language) + L":" + std::wstring(fill.placeholder) + L"=" + fill.value;
    return out;
}

// A block without placeholders comes out as its pair and mark item alone, as in
// ControlEnCodeGen@2.
std::wstring Describe(const S_LCDValues& values)
{
    std::wstring out;
    for (const S_LCDBlock& block : values.blocks) {
        if (!out.empty())
            out += L"; ";
        out += std::wstring(block.pair) + L"@" + std::to_wstring(block.markItem) + Fills(L"C", block.c) +
               Fills(L"A", block.assembly);
    }
    return out;
}

// Every row starts from an empty settings object, so rows share nothing. Marks are stored as pairs
// of the LCD unit and an item, and the layout the values report must be the one asked for.
void Check(E_LCDLayout layout, std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        C_TextSettings settings;
        for (const auto& [item, text] : row.settings)
            settings.Set(item, text);
        for (const int item : row.marked)
            settings.marked.insert({items::kUnit, item});
        const S_LCDValues values = C_LCDLayouts::Compute(layout, C_SettingsReader(settings));
        EXPECT_EQ(values.layout, layout) << row.why;
        // Comparing the whole description checks block order, mark items and both languages'
        // values at once.
        EXPECT_EQ(Describe(values), row.blocks) << row.why;
    }
}

// Bit-string value lists as the LCD page writes them.
const std::wstring kBit = L"0|1";
const std::wstring kTwoBits = L"00|01|10|11";
const std::wstring kThreeBits = L"000|001|010|011|100|101|110|111";
const std::wstring kFrames = L"000|001|010|011|100|101";
// The first four entries, read as binary, give 0x00, 0x03, 0x07 and 0x0F. The fifth, 1000, is the
// one Type6 expects to give 0x00.
const std::wstring kVoltages = L"0000|0011|0111|1111|1000";

TEST(LCDLayout, ClassNameIsComparedExactly)
{
    // LayoutOf matches the whole text, case and blanks included. Any text that is not a known
    // class name, including an unknown number and the empty text, gives the default layout.
    const std::pair<const wchar_t*, E_LCDLayout> rows[] = {
        {L"CodeGenType1", E_LCDLayout::kType1}, {L"CodeGenType5", E_LCDLayout::kType5},
        {L"CodeGenType8", E_LCDLayout::kType8}, {L"codegentype3", E_LCDLayout::kDefault},
        {L"CodeGenType3 ", E_LCDLayout::kDefault}, {L" CodeGenType3", E_LCDLayout::kDefault},
        {L"CodeGenType9", E_LCDLayout::kDefault}, {L"CodeGenType", E_LCDLayout::kDefault},
        {L"", E_LCDLayout::kDefault},
    };
    for (const auto& [text, layout] : rows)
        EXPECT_EQ(C_LCDLayouts::LayoutOf(text), layout) << testing::PrintToString(std::wstring(text));
}

TEST(LCDCompute, Type1)
{
    // The single LCDM byte packs duty << 6, driver << 5, frame << 2 and bias << 1, as 0x40 | 0x20
    // | 0x10 | 0x02 = 0x72 in the first row. An empty or unknown frame counts as 7, giving 0x1C,
    // and the enable block follows only in the enabled row.
    Check(E_LCDLayout::kType1,
          {
              {"duty 01 (0x40), driver 1 (0x20), frame 100 (0x10), bias 1 (0x02) = 0x72; enabled",
               Join({Pick(items::kDuty, kTwoBits, 1), Pick(items::kDriverType, kBit, 1),
                     Pick(items::kFrame, kFrames, 4), Pick(items::kBias, kBit, 1), Int(items::kEnable, 1)}),
               {},
               L"LCDMCodeGen@8 C:__LCDMValue1=0x72 A:__LCDMValue1=0x72; ControlEnCodeGen@2"},
              {"nothing chosen: empty frame text gives 7 (0x1C), empty duty 0; driver off",
               {},
               {},
               L"LCDMCodeGen@8 C:__LCDMValue1=0x1C A:__LCDMValue1=0x1C"},
              {"frame 101 is not a frame setting: 7 again; duty 11 = 0xC0; 0xC0|0x1C = 0xDC",
               Join({Pick(items::kDuty, kTwoBits, 3), Pick(items::kFrame, kFrames, 5)}),
               {},
               L"LCDMCodeGen@8 C:__LCDMValue1=0xDC A:__LCDMValue1=0xDC"},
              {"items 24 and 8 marked: the frame item comes first in 21, 24, 14, 8",
               {},
               {items::kBias.text, items::kFrame.text},
               L"LCDMCodeGen@24 C:__LCDMValue1=0x1C A:__LCDMValue1=0x1C"},
              {"item 14 marked alone",
               {},
               {items::kDuty.text},
               L"LCDMCodeGen@14 C:__LCDMValue1=0x1C A:__LCDMValue1=0x1C"},
          });
}

TEST(LCDCompute, Type2)
{
    // Here LCDM packs clock << 3, P3 << 2 and bias << 1. The COM select block, always reported by
    // item 27, writes its bit as 1 or 0 in C and as B0BSET or B0BCLR in assembly. An enable value
    // of 7 still adds the enable block.
    Check(E_LCDLayout::kType2,
          {
              {"clock 1 (0x08), P3 1 (0x04), bias 0 = 0x0C; COM select 1; enabled",
               Join({Pick(items::kClock, kBit, 1), Pick(items::kP3Segment, kBit, 1), Pick(items::kBias, kBit, 0),
                     Pick(items::kComSelect, kBit, 1), Int(items::kEnable, 1)}),
               {},
               L"LCDMCodeGen@8 C:__LCDMValue=0x0C A:__LCDMValue=0x0C; ComSelCodeGen@27 C:__FCOMSELValue=1 "
               L"A:__B0BValue=B0BSET; ControlEnCodeGen@2"},
              {"COM select 0 clears; bias 1 = 0x02; P3 and bias marked: P3 (11) comes first",
               Join({Pick(items::kBias, kBit, 1), Pick(items::kComSelect, kBit, 0), Int(items::kEnable, 7)}),
               {items::kBias.text, items::kP3Segment.text},
               L"LCDMCodeGen@11 C:__LCDMValue=0x02 A:__LCDMValue=0x02; ComSelCodeGen@27 C:__FCOMSELValue=0 "
               L"A:__B0BValue=B0BCLR; ControlEnCodeGen@2"},
              {"COM select text 01 is neither 1 nor 0: C writes 0, assembly has no instruction",
               Pick(items::kComSelect, L"0|01", 1),
               {},
               L"LCDMCodeGen@8 C:__LCDMValue=0x00 A:__LCDMValue=0x00; ComSelCodeGen@27 C:__FCOMSELValue=0 "
               L"A:__B0BValue="},
          });
}

TEST(LCDCompute, Type3)
{
    // Each bit gets its own block in the order clock, P3, bias, followed by the bank and driver
    // switches. An empty choice writes 0 in C but leaves the assembly placeholder empty, so no
    // instruction is emitted.
    Check(E_LCDLayout::kType3,
          {
              {"clock 1, P3 0, bias 1; bank and driver on",
               Join({Pick(items::kClock, kBit, 1), Pick(items::kP3Segment, kBit, 0), Pick(items::kBias, kBit, 1),
                     Int(items::kBankEnable, 1), Int(items::kEnable, 1)}),
               {},
               L"RCLKCodeGen@5 C:__FRCLKValue=1 A:__B0BValue=B0BSET; P3SegCodeGen@11 C:__FP3SEGValue=0 "
               L"A:__B0BValue=B0BCLR; BiasCodeGen@8 C:__FLCDBIASValue=1 A:__B0BValue=B0BSET; BankEnCodeGen@28; "
               L"ControlEnCodeGen@2"},
              {"nothing chosen: every bit 0 in C and no instruction in assembly; switches off",
               {},
               {},
               L"RCLKCodeGen@5 C:__FRCLKValue=0 A:__B0BValue=; P3SegCodeGen@11 C:__FP3SEGValue=0 A:__B0BValue=; "
               L"BiasCodeGen@8 C:__FLCDBIASValue=0 A:__B0BValue="},
          });
}

TEST(LCDCompute, Type4)
{
    // The two bit blocks every Type4 row shares: clock 0 clears and bias 1 sets.
    const std::wstring head = L"RCLKCodeGen@5 C:__FRCLKValue=0 A:__B0BValue=B0BCLR; BiasCodeGen@8 "
                              L"C:__FLCDBIASValue=1 A:__B0BValue=B0BSET; ";
    const Settings bits = Join({Pick(items::kClock, kBit, 0), Pick(items::kBias, kBit, 1)});
    // The resistor select value goes into bits 7..6 of LCDM1 (10 = 2 << 6 = 0x80), and the bank
    // and driver blocks each follow their own switch.
    Check(E_LCDLayout::kType4,
          {
              {"resistor select 10 = 0x80; bank on, driver off",
               Join({bits, Pick(items::kResistorSelect, kTwoBits, 2), Int(items::kBankEnable, 1)}),
               {},
               head + L"LCDM1CodeGen@31 C:__ResistSelValue=0x80 A:__ResistSelValue=0x80; BankEnCodeGen@28"},
              {"resistor select 11 = 0xC0; driver on",
               Join({bits, Pick(items::kResistorSelect, kTwoBits, 3), Int(items::kEnable, 1)}),
               {},
               head + L"LCDM1CodeGen@31 C:__ResistSelValue=0xC0 A:__ResistSelValue=0xC0; ControlEnCodeGen@2"},
              {"resistor select text 1 is not two bits: 0x00",
               Join({bits, Pick(items::kResistorSelect, L"00|1", 1)}),
               {},
               head + L"LCDM1CodeGen@31 C:__ResistSelValue=0x00 A:__ResistSelValue=0x00"},
          });
}

TEST(LCDCompute, Type5)
{
    // The rate block depends on which clock entry is chosen, not on its value: entries 1 and 2 of
    // 0|1|1 both read 1, yet only index 1 adds RateCodeGen. A rate of 10 reads as binary 2, which
    // C writes and for which assembly gets no instruction.
    Check(E_LCDLayout::kType5,
          {
              {"second clock entry (index 1): the rate block, rate 1 sets",
               Join({Pick(items::kClock, kBit, 1), Pick(items::kRate, kBit, 1), Pick(items::kBias, kBit, 0)}),
               {},
               L"RCLKCodeGen@5 C:__FRCLKValue=1 A:__B0BValue=B0BSET; RateCodeGen@34 C:__FLCDRATEValue=1 "
               L"A:__B0BValue=B0BSET; BiasCodeGen@8 C:__FLCDBIASValue=0 A:__B0BValue=B0BCLR"},
              {"first clock entry: no rate block, even with a rate chosen",
               Join({Pick(items::kClock, kBit, 0), Pick(items::kRate, kBit, 1), Pick(items::kBias, kBit, 0),
                     Int(items::kBankEnable, 1), Int(items::kEnable, 1)}),
               {},
               L"RCLKCodeGen@5 C:__FRCLKValue=0 A:__B0BValue=B0BCLR; BiasCodeGen@8 C:__FLCDBIASValue=0 "
               L"A:__B0BValue=B0BCLR; BankEnCodeGen@28; ControlEnCodeGen@2"},
              {"rate value 10 (2): C writes 2, assembly has no instruction; clock text 1 of a three-entry list",
               Join({Pick(items::kClock, L"0|1|1", 1), Pick(items::kRate, L"0|1|10", 2)}),
               {},
               L"RCLKCodeGen@5 C:__FRCLKValue=1 A:__B0BValue=B0BSET; RateCodeGen@34 C:__FLCDRATEValue=2 "
               L"A:__B0BValue=; BiasCodeGen@8 C:__FLCDBIASValue=0 A:__B0BValue="},
              {"third clock entry (index 2) has no rate either",
               Join({Pick(items::kClock, L"0|1|1", 2), Pick(items::kRate, kBit, 0)}),
               {},
               L"RCLKCodeGen@5 C:__FRCLKValue=1 A:__B0BValue=B0BSET; BiasCodeGen@8 C:__FLCDBIASValue=0 "
               L"A:__B0BValue="},
          });
}

TEST(LCDCompute, Type6)
{
    // Shared settings behind head: clock 1, rate 0, driver 1, bias 0 and voltage 1111.
    const Settings base = Join({Pick(items::kClock, kBit, 1), Pick(items::kRate, kBit, 0),
                                Pick(items::kDriverType, kBit, 1), Pick(items::kBias, kBit, 0),
                                Pick(items::kVoltage, kVoltages, 3)});
    // Since every row uses these values, only the switch blocks after head change from row to row.
    const std::wstring head = L"RCLKCodeGen@5 C:__FRCLKValue=1 A:__B0BValue=B0BSET; RateCodeGen@34 "
                              L"C:__FLCDRATEValue=0 A:__B0BValue=B0BCLR; DriverTypeCodeGen@21 C:__FLCDTYPEValue=1 "
                              L"A:__B0BValue=B0BSET; BiasCodeGen@8 C:__FLCDBIASValue=0 A:__B0BValue=B0BCLR";
    // The charge pump and reference blocks need their switch to be exactly 1, while VPP takes any
    // nonzero value. The charge pump also brings LCDM2 with the voltage, reported by item 17.
    Check(E_LCDLayout::kType6,
          {
              {"every switch on: charge pump with voltage 1111 = 0x0F, reference, VPP, bank, driver",
               Join({base, Int(items::kChargePump, 1), Int(items::kReference, 1), Int(items::kVppInternal, 1),
                     Int(items::kBankEnable, 1), Int(items::kEnable, 1)}),
               {},
               head + L"; ChargePumpConEnCodeGen@18; LCDM2CodeGen@17 C:__ChargeOutVolValue=0x0F "
                      L"A:__ChargeOutVolValue=0x0F; LCDREFCodeGen@35; VPPINTLCodeGen@36; BankEnCodeGen@28; "
                      L"ControlEnCodeGen@2"},
              {"charge pump and reference 2: neither is exactly 1, so no blocks; VPP 2 is nonzero",
               Join({base, Int(items::kChargePump, 2), Int(items::kReference, 2), Int(items::kVppInternal, 2)}),
               {},
               head + L"; VPPINTLCodeGen@36"},
              {"voltage 0111 = 0x07",
               Join({base, Pick(items::kVoltage, kVoltages, 2), Int(items::kChargePump, 1)}),
               {},
               head + L"; ChargePumpConEnCodeGen@18; LCDM2CodeGen@17 C:__ChargeOutVolValue=0x07 "
                      L"A:__ChargeOutVolValue=0x07"},
              {"voltage 1000 is not a level: 0x00",
               Join({base, Pick(items::kVoltage, kVoltages, 4), Int(items::kChargePump, 1)}),
               {},
               head + L"; ChargePumpConEnCodeGen@18; LCDM2CodeGen@17 C:__ChargeOutVolValue=0x00 "
                      L"A:__ChargeOutVolValue=0x00"},
          });
}

TEST(LCDCompute, Type7)
{
    // Values are read as binary numbers: 1 sets, anything else (10 = 2) clears.
    const Settings base = Join({Pick(items::kClock, kBit, 1), Pick(items::kRate, L"0|1|10", 2),
                                Pick(items::kBias, L"0|1", 1), Pick(items::kVoltage, kVoltages, 1),
                                Pick(items::kBiasVoltage, kVoltages, 2), Pick(items::kResistor, kTwoBits, 2),
                                Int(items::kChargePump, 3)});
    // Rows that keep clock entry 1 share this start. The fourth row re-picks clock entry 0 and so
    // loses the rate block, as in Type5.
    const std::wstring head = L"RCLKCodeGen@5 C:__FRCLKValue=1 A:__B0BValue=B0BSET; RateCodeGen@34 "
                              L"C:__FLCDRATEValue=0 A:__B0BValue=B0BCLR; ";
    // Type7 puts the bank block first. Driver 0, or nothing chosen, takes the resistor branch
    // (resistor << 6, plus the band gap block when set). Driver 1 takes the charge pump branch,
    // for which the base's charge pump value 3 is enough, unlike Type6's exact 1. The chosen bias
    // entry decides which voltage item is read.
    Check(E_LCDLayout::kType7,
          {
              {"resistor driver (0): resistor 10 = 2 << 6 = 0x80, no charge pump although item 18 is set",
               Join({base, Pick(items::kDriverType, kBit, 0), Int(items::kBankEnable, 1), Int(items::kBandGap, 1),
                     Int(items::kEnable, 1)}),
               {},
               L"BankEnCodeGen@28; " + head +
                   L"DriverTypeCodeGen@21 C:__FLCDTYPEValue=0 A:__B0BValue=B0BCLR; BiasCodeGen@8 "
                   L"C:__FLCDBIASValue=1 A:__B0BValue=B0BSET; LCDResisterSelCodeGen@40 C:__LCDResisterSel=0x80 "
                   L"A:__LCDResisterSel=0x80; BandGapSelCodeGen@41; ControlEnCodeGen@2"},
              {"charge-pump driver, second bias entry: voltage from item 16 (0011 = 3), marked by 17",
               Join({base, Pick(items::kDriverType, kBit, 1), Int(items::kVppInternal, 1)}),
               {},
               head + L"DriverTypeCodeGen@21 C:__FLCDTYPEValue=1 A:__B0BValue=B0BSET; BiasCodeGen@8 "
                      L"C:__FLCDBIASValue=1 A:__B0BValue=B0BSET; ChargePumpConEnCodeGen@18; LCDM2CodeGen@17 "
                      L"C:__ChargeOutVolValue=0x03 A:__ChargeOutVolValue=0x03; VPPINTLCodeGen@36"},
              {"first bias entry: voltage read again from item 44 (0111 = 7), marked by 45",
               Join({base, Pick(items::kDriverType, kBit, 1), Pick(items::kBias, L"0|1", 0)}),
               {},
               head + L"DriverTypeCodeGen@21 C:__FLCDTYPEValue=1 A:__B0BValue=B0BSET; BiasCodeGen@8 "
                      L"C:__FLCDBIASValue=0 A:__B0BValue=B0BCLR; ChargePumpConEnCodeGen@18; LCDM2CodeGen@45 "
                      L"C:__ChargeOutVolValue=0x07 A:__ChargeOutVolValue=0x07"},
              {"driver 10 (2) is not the resistor driver, yet clears its bit; charge pump 0: neither block",
               Join({base, Pick(items::kDriverType, L"0|10", 1), Int(items::kChargePump, 0),
                     Pick(items::kClock, kBit, 0)}),
               {},
               L"RCLKCodeGen@5 C:__FRCLKValue=0 A:__B0BValue=B0BCLR; DriverTypeCodeGen@21 C:__FLCDTYPEValue=0 "
               L"A:__B0BValue=B0BCLR; BiasCodeGen@8 C:__FLCDBIASValue=1 A:__B0BValue=B0BSET"},
              {"nothing chosen for the driver: value 0, the resistor block",
               base,
               {},
               head + L"DriverTypeCodeGen@21 C:__FLCDTYPEValue=0 A:__B0BValue=B0BCLR; BiasCodeGen@8 "
                      L"C:__FLCDBIASValue=1 A:__B0BValue=B0BSET; LCDResisterSelCodeGen@40 "
                      L"C:__LCDResisterSel=0x80 A:__LCDResisterSel=0x80"},
          });
}

TEST(LCDCompute, Type8)
{
    // Type8 emits the enable block first, then the clock and P2 bits, then the mode byte, mode <<
    // 6 kept to eight bits.
    Check(E_LCDLayout::kType8,
          {
              {"mode 11 = 3 << 6 = 0xC0; driver first; clock 1, P2 0",
               Join({Int(items::kEnable, 1), Pick(items::kClock, kBit, 1), Pick(items::kP2Segment, kBit, 0),
                     Pick(items::kMode, L"00|01|10|11|101", 3)}),
               {},
               L"ControlEnCodeGen@2; RCLKCodeGen@5 C:__FRCLKValue=1 A:__B0BValue=B0BSET; P2SegCodeGen@51 "
               L"C:__P2SEGValue=0 A:__B0BValue=B0BCLR; LCDMCodeGen@48 C:__LCDMValue2=0xC0 A:__LCDMValue2=0xC0"},
              {"mode 101 = 5 << 6 = 0x140, kept to 8 bits: 0x40; P2 1",
               Join({Pick(items::kClock, kBit, 0), Pick(items::kP2Segment, kBit, 1),
                     Pick(items::kMode, L"00|01|10|11|101", 4)}),
               {},
               L"RCLKCodeGen@5 C:__FRCLKValue=0 A:__B0BValue=B0BCLR; P2SegCodeGen@51 C:__P2SEGValue=1 "
               L"A:__B0BValue=B0BSET; LCDMCodeGen@48 C:__LCDMValue2=0x40 A:__LCDMValue2=0x40"},
          });
}

TEST(LCDCompute, Default)
{
    // Shared settings: clock 1, P3 0, bias 1, duty 10 and voltage 101.
    const Settings base = Join({Pick(items::kClock, kBit, 1), Pick(items::kP3Segment, kBit, 0),
                                Pick(items::kBias, kBit, 1), Pick(items::kDuty, kTwoBits, 2),
                                Pick(items::kVoltage, kThreeBits, 5)});
    // The mode byte takes clock << 3 and bias << 1, and the VLCD byte takes duty << 4 | voltage <<
    // 1: 0x20 | 0x0A = 0x2A. A charge pump value of 4 is enough for its block in this layout.
    Check(E_LCDLayout::kDefault,
          {
              {"mode: clock 0x08 | bias 0x02 = 0x0A; voltage: duty 10 << 4 | 101 << 1 = 0x2A; both switches",
               Join({base, Int(items::kEnable, 1), Int(items::kChargePump, 4)}),
               {},
               L"LCDMCodeGen@8 C:__LCDMValue=0x0A A:__LCDMValue=0x0A; VLCDCodeGen@17 C:__VLCDValue=0x2A "
               L"A:__VLCDValue=0x2A; ControlEnCodeGen@2; ChargePumpConEnCodeGen@18"},
              {"clock marked: mode block by 5; duty marked: voltage block by 14",
               base,
               {items::kClock.text, items::kDuty.text},
               L"LCDMCodeGen@5 C:__LCDMValue=0x0A A:__LCDMValue=0x0A; VLCDCodeGen@14 C:__VLCDValue=0x2A "
               L"A:__VLCDValue=0x2A"},
              {"four-digit voltage text is not three bits: bits 3..1 stay 0; duty 11 = 0x30",
               Join({base, Pick(items::kDuty, kTwoBits, 3), Pick(items::kVoltage, kVoltages, 3)}),
               {},
               L"LCDMCodeGen@8 C:__LCDMValue=0x0A A:__LCDMValue=0x0A; VLCDCodeGen@17 C:__VLCDValue=0x30 "
               L"A:__VLCDValue=0x30"},
          });
}

} // namespace
} // namespace tk8::emitra::test
