#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "C_CmIniDocument.h"
#include "C_TestProvider.h"
#include "CmPeripheralRegistry.h"
#include "GeneratorFactory.h"

namespace tk8::emitra {
namespace {

using orlith::common::CmPeripheralIdOfModule;
using orlith::common::CmPeripheralOf;

// One row per generator: the peripheral's module name and unit count, and
// which standard slots it uses (the generator table of the base class: main
// call, unit flags, function code, interrupt code).
struct S_Expected {
    int id;
    const char* moduleName;
    int units;
    bool mainCall;
    bool unitFlags;
    bool functionCode;
    bool interruptCode;
};

constexpr S_Expected kGenerators[] = {
    {0, "Common", 1, false, false, true, true},
    {1, "OperationMode", 1, true, true, true, false},
    {2, "Pinrow", 6, true, true, true, true},
    {3, "Tickwave", 8, true, true, true, true},
    {4, "ADC_DA", 2, true, true, true, true}, // its own main call, per enabled unit
    {5, "SIO", 1, true, true, true, true},
    {6, "MSP", 1, true, true, true, true},
    {7, "UART", 3, true, true, true, true},
    {8, "Fluvix", 2, true, true, true, false},
    {9, "NormalComparator", 1, true, true, true, true},
    {10, "Trivela", 3, true, true, true, true},
    {11, "IR", 1, true, true, true, false},
    {12, "RFC", 1, true, true, true, false},
    {13, "LCD", 1, true, true, true, false},
};

std::wstring Wide(const char* text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

// The registry, the factory table and each generator's description name the
// same peripheral for every id, and the factory of an id makes the class
// named after that peripheral.
TEST(GeneratorRegistryTest, RegistryFactoriesAndDescriptionsAgree)
{
    ASSERT_EQ(GeneratorFactories().size(), std::size(kGenerators));
    for (const S_Expected& e : kGenerators) {
        SCOPED_TRACE(e.moduleName);
        const orlith::common::S_CmPeripheral* row = CmPeripheralOf(e.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, e.id);
        EXPECT_EQ(std::wstring(row->moduleName), Wide(e.moduleName));
        EXPECT_EQ(row->UnitCount(), e.units);
        EXPECT_EQ(CmPeripheralIdOfModule(row->moduleName), e.id);

        EXPECT_EQ(GeneratorFactories()[e.id].id, e.id);
        const std::unique_ptr<C_Emitra> generator = CreateGenerator(e.id);
        ASSERT_NE(generator, nullptr);
        EXPECT_EQ(generator->Id(), e.id);
        EXPECT_EQ(generator->Description().id, e.id);
        EXPECT_EQ(generator->UnitCount(), e.units);
        EXPECT_EQ(generator->StoredRows().size(), static_cast<std::size_t>(2 + e.units));
        const std::string className = std::string("C_") + e.moduleName + "CodeGen";
        EXPECT_NE(std::string(typeid(*generator).name()).find(className), std::string::npos)
            << typeid(*generator).name();
    }
}

// A peripheral generator whose settings object is missing (a chip without
// the peripheral, a garbage chip file) builds nothing, so regenerating keeps
// the code it stored instead of storing empty text over it.
TEST(GeneratorRegistryTest, WithoutItsSettingsAGeneratorKeepsItsStoredCode)
{
    for (const S_Expected& e : kGenerators) {
        if (e.id == orlith::common::kCommonId)
            continue;
        SCOPED_TRACE(e.moduleName);
        const std::unique_ptr<C_Emitra> generator = CreateGenerator(e.id);
        orlith::common::C_CmIniDocument stored;
        const auto rows = generator->StoredRows();
        stored.SetValue(rows[kStoredCodeC].section, rows[kStoredCodeC].key, L"kept C");
        stored.SetValue(rows[kStoredCodeAsm].section, rows[kStoredCodeAsm].key, L"kept asm");
        for (std::size_t unit = kStoredFirstUnit; unit < rows.size(); ++unit)
            stored.SetValue(rows[unit].section, rows[unit].key, L"1");
        generator->LoadStoredCode(stored);
        C_TestProvider provider; // knows no peripheral
        generator->SetSettingsProvider(&provider);
        for (const int flag : {0, 1}) {
            generator->GenerateCode(flag);
            EXPECT_EQ(generator->StoredText(kStoredCodeC), L"kept C");
            EXPECT_EQ(generator->StoredText(kStoredCodeAsm), L"kept asm");
        }
    }
}

TEST(GeneratorRegistryTest, UnknownIdsAndNamesFindNothing)
{
    EXPECT_EQ(CmPeripheralOf(-1), nullptr);
    EXPECT_EQ(CmPeripheralOf(14), nullptr);
    EXPECT_EQ(CreateGenerator(-1), nullptr);
    EXPECT_EQ(CreateGenerator(14), nullptr);
    // Module names are matched exactly, as the chip files write them.
    EXPECT_FALSE(CmPeripheralIdOfModule(L"tickwave").has_value());
    EXPECT_FALSE(CmPeripheralIdOfModule(L"").has_value());
    EXPECT_FALSE(CmPeripheralIdOfModule(L"Tickwave ").has_value());
}

// A standard slot answers with text (empty without templates or code); a slot
// that is none or the generator's own still to be written answers null.
TEST(GeneratorRegistryTest, EachGeneratorUsesTheStandardSlotsItsDescriptionNames)
{
    for (const S_Expected& e : kGenerators) {
        SCOPED_TRACE(e.moduleName);
        const std::unique_ptr<C_Emitra> generator = CreateGenerator(e.id);
        EXPECT_EQ(generator->GetMainCallCode() != nullptr, e.mainCall);
        EXPECT_EQ(generator->GetFunctionCode() != nullptr, e.functionCode);
        EXPECT_EQ(generator->GetInterruptCode() != nullptr, e.interruptCode);
        EXPECT_EQ(generator->GetInterruptVectorCode() != nullptr, e.interruptCode);
        // Every generator declares its function in C (Common with the empty text).
        ASSERT_NE(generator->GetDeclareCode(), nullptr);

        const int lastUnit = e.units - 1;
        EXPECT_EQ(generator->SetUnitCodeGen(lastUnit, 1), 1);
        EXPECT_EQ(generator->IsModified(), 1);
        EXPECT_EQ(generator->StoredText(kStoredFirstUnit + lastUnit), e.unitFlags ? L"1" : L"");
    }
}

} // namespace
} // namespace tk8::emitra
