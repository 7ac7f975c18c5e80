// The port generator's static tables against the item header and the
// template table: a row with a wrong item, section, key or placeholder shows
// here by name.
#include <gtest/gtest.h>

#include <string>

#include "C_Notation.h"
#include "C_PinrowCodeGen.h"
#include "C_PinrowRegisterTable.h"
#include "PinrowItems.h"

namespace tk8::emitra {
namespace {

namespace pinrow = tk8::items::pinrow;
using enum E_PortRegisterKind;

// One register of a port: the name suffix after "P<n>", a pointer to the matching item member of a
// port's items, and the kind the placeholder table must give that item.
struct S_Register {
    const wchar_t* suffix;
    int pinrow::S_PortItems::*item;
    E_PortRegisterKind kind;
};

// Each port's six register items are checked through these rows, by name, item and kind.
constexpr S_Register kRegisters[] = {
    {L"M", &pinrow::S_PortItems::mode, kMode},           {L"UR", &pinrow::S_PortItems::pullUp, kPullUp},
    {L"DR", &pinrow::S_PortItems::data, kData},          {L"OC", &pinrow::S_PortItems::openDrain, kOpenDrain},
    {L"W", &pinrow::S_PortItems::wakeUp, kWakeUp},       {L"CON", &pinrow::S_PortItems::config, kConfig},
};

// Section and key are compared ignoring case, so a row differing only in case still counts as
// loaded.
bool IsTemplateRow(const C_Emitra& generator, const wchar_t* section, const wchar_t* key)
{
    for (const S_CodeRow& row : generator.TemplateRows()) {
        if (C_Notation::EqualsNoCase(row.section, section) && C_Notation::EqualsNoCase(row.key, key))
            return true;
    }
    return false;
}

// Checks the row of `item` in both languages.
void ExpectRows(int item, E_PortRegisterKind kind, const std::wstring& section, const std::wstring& pair,
                const wchar_t* placeholder)
{
    // Each item must have a C row whose key ends in "C" and an assembly row whose key ends in
    // "ASM"; key "CodeGen" gives "CodeGenC" and "CodeGenASM".
    for (const auto& [codeType, suffix] : {std::pair{kCodeTypeC, L"C"}, std::pair{kCodeTypeAsm, L"ASM"}}) {
        const S_PortPlaceholderRow* row = C_PinrowRegisterTable::Find(item, codeType);
        ASSERT_NE(row, nullptr) << item;
        EXPECT_EQ(row->kind, kind) << item;
        EXPECT_EQ(row->codeType, codeType) << item;
        EXPECT_EQ(std::wstring(row->section), section) << item;
        EXPECT_EQ(std::wstring(row->key), pair + suffix) << item;
        // A null expected placeholder demands a null row placeholder; otherwise a null row
        // placeholder is printed as "(null)" so the comparison fails without dereferencing it.
        if (placeholder == nullptr)
            EXPECT_EQ(row->placeholder, nullptr) << item;
        else
            EXPECT_EQ(std::wstring(row->placeholder != nullptr ? row->placeholder : L"(null)"), placeholder) << item;
    }
}

TEST(PinrowTables, EveryPortRegisterHasItsTemplateAndPlaceholderInBothLanguages)
{
    for (int port = 0; port < pinrow::kPortCount; ++port) {
        for (const S_Register& reg : kRegisters) {
            // For port 1 and suffix "UR" the name is "P1UR": section "P1UR Code", keys "CodeGenC"
            // and "CodeGenASM", placeholder "__P1URValue".
            const std::wstring name = L"P" + std::to_wstring(port) + reg.suffix;
            ExpectRows(pinrow::kPorts[port].*reg.item, reg.kind, name + L" Code", L"CodeGen",
                       (L"__" + name + L"Value").c_str());
        }
    }
}

TEST(PinrowTables, ExternalInterruptsWriteTheirEnableAndTheSharedEdgeRegister)
{
    const wchar_t* sections[] = {L"P00 Code", L"P01 Code", L"P02 Code"};
    for (int pin = 0; pin < pinrow::kExternalInterruptCount; ++pin) {
        const pinrow::S_ExternalInterruptItems& items = pinrow::kExternalInterrupts[pin];
        // Enable rows carry no placeholder, and each pin has its own section.
        ExpectRows(items.enable, kInterruptEnable, sections[pin], L"CodeGen", nullptr);
        // Every pin's edge text item maps to a row in the shared P0 section under
        // "TriggerCodeGen", with the placeholder "__P0COUNT".
        ExpectRows(items.edge.textItem, kEdge, L"P0 Code", L"TriggerCodeGen", L"__P0COUNT");
    }
}

TEST(PinrowTables, EveryRowReadsATemplateTheGeneratorLoads)
{
    // A default-built generator is enough here: only its loaded template rows are compared, no
    // settings are read.
    const C_PinrowCodeGen generator;
    for (const S_PortPlaceholderRow& row : C_PinrowRegisterTable::PlaceholderRows())
        EXPECT_TRUE(IsTemplateRow(generator, row.section, row.key)) << row.item;
}

TEST(PinrowTables, AnItemOutsideTheTableHasNoRowAndOtherCodeTypesReadAssembly)
{
    EXPECT_EQ(C_PinrowRegisterTable::Find(pinrow::kPortList, kCodeTypeC), nullptr);
    EXPECT_EQ(C_PinrowRegisterTable::Find(pinrow::kPorts[1].registerList, kCodeTypeAsm), nullptr);
    EXPECT_EQ(C_PinrowRegisterTable::Find(pinrow::kExternalInterrupts[0].edge.valueItem, kCodeTypeC), nullptr);
    // A code type given as 0 still finds the mode row, and the row found is the assembly one.
    const S_PortPlaceholderRow* other = C_PinrowRegisterTable::Find(pinrow::kPorts[0].mode, 0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->codeType, kCodeTypeAsm);
}

TEST(PinrowTables, NamesGiveTheRegisterItemsAndThePortLists)
{
    for (int port = 0; port < pinrow::kPortCount; ++port) {
        const std::wstring portName = L"P" + std::to_wstring(port);
        EXPECT_EQ(C_PinrowRegisterTable::ItemOfName(portName), pinrow::kPorts[port].registerList);
        for (const S_Register& reg : kRegisters)
            EXPECT_EQ(C_PinrowRegisterTable::ItemOfName(portName + reg.suffix), pinrow::kPorts[port].*reg.item);
    }
    // Besides "P<n>" and "P<n><suffix>", the exact text "NULL" names P0's register list item; the
    // lowercase "null" below names none.
    EXPECT_EQ(C_PinrowRegisterTable::ItemOfName(L"NULL"), pinrow::kPorts[0].registerList);
    // Matched exactly, as the chip files write them.
    for (const wchar_t* unknown : {L"", L"P6", L"P6M", L"p0m", L"P0M ", L"P0OCX", L"null"})
        EXPECT_FALSE(C_PinrowRegisterTable::ItemOfName(unknown).has_value()) << std::wstring(unknown);
}

} // namespace
} // namespace tk8::emitra
