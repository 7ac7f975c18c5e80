// The flash generator's own behaviour around the unit bodies: the unit text
// cache and when it is used, the "$" of the shown unit, code types, unit
// flags, preview and the absence of settings. The bodies themselves are
// proven by the golden configurations (FluvixGoldenTest).
#include <gtest/gtest.h>

#include <string>

#include "C_CmIniDocument.h"
#include "FluvixFixture.h"
#include "FluvixItems.h"

namespace tk8::emitra::test {
namespace {

namespace items = tk8::items::fluvix;

constexpr const wchar_t* kEraseHeadC = L"void Flash_Erase(void)";
constexpr const wchar_t* kProgramHeadC = L"void Flash_Program(void)";

// Erase of the address 7ff with command C3, as the test templates write it.
const std::wstring kEraseBodyC = L"\\FLADRH = 0x07;\\FLADRL = 0xFF;\\FLCMD = C3;  `` erase";
const std::wstring kEraseBodyAsm =
    L"\\MOV A, #0x07\\B0MOV FLADRH, A\\MOV A, #0xFF\\B0MOV FLADRL, A\\MOV A, #C3\\B0MOV FLCMD, A  `` erase";

std::wstring EraseFunctionC(const std::wstring& body)
{
    return std::wstring(kEraseHeadC) + L"/{" + body + L"/}//";
}

class FluvixGeneratorTest : public testing::Test {
protected:
    FluvixGeneratorTest()
    {
        settings.Set(items::erase::kEnable, L"1");
        settings.Set(items::erase::kAddress, L"7ff");
        settings.Set(items::erase::kCommand, L"C3");
        settings.Set(items::program::kEnable, L"1");
        settings.Set(items::program::kWorkAddress, L"1800");
        settings.Set(items::program::kRamAddress, L"1A0");
        settings.Set(items::program::kWordCount, L"5");
        settings.Set(items::program::kCommand, L"5A");
        harness.EnableUnits({items::kErase});
    }

    // Generates while another page is shown, so every unit is built and cached,
    // then shows the flash page with no unit of it shown and changes the erase address.
    void CacheThenEditOnTheFlashPage()
    {
        harness.provider.activePeripheral = -1;
        harness.generator.GenerateCode(0);
        harness.provider.activePeripheral = kFluvixId;
        settings.Set(items::erase::kAddress, L"1234");
    }

    C_TextSettings settings;
    C_FluvixHarness harness{settings};
};

TEST_F(FluvixGeneratorTest, AnotherPageShownBuildsTheBodyAfreshWithoutDollarMarks)
{
    harness.provider.activePeripheral = -1;
    EXPECT_EQ(harness.Function(kCodeTypeC, 0), EraseFunctionC(kEraseBodyC));
    EXPECT_EQ(harness.Function(kCodeTypeAsm, 0), L"Flash_Erase:" + kEraseBodyAsm + L"\\ret//");
}

// On the flash page, a unit whose page is not shown keeps the body it was last
// built with, even after its settings changed; per language.
TEST_F(FluvixGeneratorTest, FlashPageUpUnitNotShownUsesTheCachedBody)
{
    CacheThenEditOnTheFlashPage();
    EXPECT_EQ(harness.Function(kCodeTypeC, 0), EraseFunctionC(kEraseBodyC));
    EXPECT_EQ(harness.Function(kCodeTypeAsm, 0), L"Flash_Erase:" + kEraseBodyAsm + L"\\ret//");
}

TEST_F(FluvixGeneratorTest, ShownUnitIsRebuiltBetweenDollarMarksAndCachedWithout)
{
    CacheThenEditOnTheFlashPage();
    settings.shownUnits.insert(items::kErase);
    const std::wstring fresh = L"\\FLADRH = 0x12;\\FLADRL = 0x34;\\FLCMD = C3;  `` erase";
    EXPECT_EQ(harness.Function(kCodeTypeC, 0), EraseFunctionC(L"$" + fresh + L"$"));
    EXPECT_EQ(harness.generator.StoredText(C_FluvixCodeGen::CacheId(items::kErase, kCodeTypeC)), fresh);
    // Once the page is left, the cache holds the new body.
    settings.shownUnits.clear();
    EXPECT_EQ(harness.Function(kCodeTypeC, 0), EraseFunctionC(fresh));
}

TEST_F(FluvixGeneratorTest, NonzeroFlagRebuildsEvenOnTheFlashPage)
{
    CacheThenEditOnTheFlashPage();
    EXPECT_EQ(harness.Function(kCodeTypeC, 1),
              EraseFunctionC(L"\\FLADRH = 0x12;\\FLADRL = 0x34;\\FLCMD = C3;  `` erase"));
}

// Only the shown unit is rebuilt: Program, shown, follows its settings;
// Erase, not shown, stays as cached.
TEST_F(FluvixGeneratorTest, OnlyTheShownUnitFollowsItsSettings)
{
    harness.EnableUnits({items::kErase, items::kProgram});
    CacheThenEditOnTheFlashPage();
    settings.Set(items::program::kWordCount, L"1");
    settings.shownUnits.insert(items::kProgram);
    const std::wstring function = harness.Function(kCodeTypeC, 0);
    const std::size_t program = function.find(kProgramHeadC);
    ASSERT_NE(program, std::wstring::npos);
    EXPECT_EQ(function.substr(0, program), EraseFunctionC(kEraseBodyC));
    EXPECT_NE(function.find(L"/{$\\FLADRH = 0x18;", program), std::wstring::npos) << function;
    EXPECT_NE(function.find(L"FLCNT = 0x09;", program), std::wstring::npos) << function; // 1 * 8 | 1
    EXPECT_EQ(function.substr(function.size() - 5), L"$/}//");
}

TEST_F(FluvixGeneratorTest, NothingCachedYetGivesAnEmptyBody)
{
    harness.provider.activePeripheral = kFluvixId;
    EXPECT_EQ(harness.Function(kCodeTypeC, 0), EraseFunctionC(L""));
}

TEST_F(FluvixGeneratorTest, ResetCodeClearsTheCache)
{
    CacheThenEditOnTheFlashPage();
    harness.generator.ResetCode();
    harness.EnableUnits({items::kErase});
    EXPECT_EQ(harness.Function(kCodeTypeC, 0), EraseFunctionC(L""));
}

// The cache is not stored code: it never reaches the stored-code file, and
// building it does not make the project modified.
TEST_F(FluvixGeneratorTest, CacheStaysOutOfTheStoredCodeFileAndTheModifiedFlag)
{
    harness.generator.GenerateCode(0);
    harness.generator.StoredCodeSaved();
    harness.settings.Set(items::erase::kAddress, L"1234");
    harness.Function(kCodeTypeC, 1);
    EXPECT_EQ(harness.generator.IsModified(), 0);
    EXPECT_NE(harness.generator.StoredText(C_FluvixCodeGen::CacheId(items::kErase, kCodeTypeC)).find(L"0x12"),
              std::wstring::npos);

    orlith::common::C_CmIniDocument file;
    ASSERT_TRUE(harness.generator.WriteStoredCode(file));
    ASSERT_EQ(harness.generator.StoredRows().size(), 4u);
    EXPECT_EQ(file.Value(L"Fluvix Code", L"Code_C").value_or(L""), EraseFunctionC(kEraseBodyC));
    EXPECT_EQ(file.Value(L"Fluvix_Erase Code", L"CodeGen").value_or(L""), L"1");
    EXPECT_EQ(file.Value(L"Fluvix_Program Code", L"CodeGen").value_or(L""), L"0");
}

// Code types other than C (100) and assembly (500) build no function at all,
// and leave the cache alone.
TEST_F(FluvixGeneratorTest, OtherCodeTypesBuildNothing)
{
    harness.generator.GenerateCode(0);
    EXPECT_EQ(harness.Function(300, 1), L"");
    EXPECT_EQ(harness.generator.StoredText(C_FluvixCodeGen::CacheId(items::kErase, kCodeTypeAsm)), kEraseBodyAsm);
}

TEST_F(FluvixGeneratorTest, UnknownUnitsSetNoCodeGenFlagButMarkTheChange)
{
    harness.generator.StoredCodeSaved();
    for (const int unit : {-1, items::kUnitCount, 5}) {
        EXPECT_EQ(harness.generator.SetUnitCodeGen(unit, 1), 1);
        EXPECT_EQ(harness.generator.IsModified(), 1);
    }
    EXPECT_EQ(harness.generator.StoredText(kStoredFirstUnit + items::kErase), L"1");
    EXPECT_EQ(harness.generator.StoredText(kStoredFirstUnit + items::kProgram), L"0");
    EXPECT_EQ(harness.generator.StoredText(kStoredFirstUnit + items::kUnitCount), L"");
    EXPECT_EQ(harness.Function(kCodeTypeC, 0), EraseFunctionC(kEraseBodyC));
}

TEST_F(FluvixGeneratorTest, PreviewIsThePageUnitsBodyAloneAndUnmarked)
{
    harness.provider.activePeripheral = kFluvixId;
    settings.shownUnits.insert(items::kErase);
    EXPECT_EQ(harness.Preview(items::kErase, kCodeTypeC), kEraseBodyC);
    EXPECT_EQ(harness.Preview(items::kErase, kCodeTypeAsm), kEraseBodyAsm);
    // A disabled unit is previewed all the same; a page outside the units shows nothing.
    EXPECT_NE(harness.Preview(items::kProgram, kCodeTypeC).find(L"FLCNT = 0x29;"), std::wstring::npos);
    EXPECT_EQ(harness.Preview(items::kUnitCount, kCodeTypeC), L"");
    EXPECT_EQ(harness.Preview(-1, kCodeTypeC), L"");
    // The preview does not feed the cache.
    EXPECT_EQ(harness.generator.StoredText(C_FluvixCodeGen::CacheId(items::kErase, kCodeTypeC)), L"");
}

// A mark belongs to its unit: item 7 marked on the Program unit does not mark Erase's address.
TEST_F(FluvixGeneratorTest, MarksAreAskedOfTheUnitsOwnRun)
{
    settings.marked.insert({items::kProgram, items::erase::kAddress});
    EXPECT_EQ(harness.Function(kCodeTypeC, 0), EraseFunctionC(kEraseBodyC));
    settings.marked.insert({items::kErase, items::erase::kAddress});
    EXPECT_EQ(harness.Function(kCodeTypeC, 0),
              EraseFunctionC(L"@\\FLADRH = 0x07;\\FLADRL = 0xFF;@\\FLCMD = C3;  `` erase"));
}

TEST_F(FluvixGeneratorTest, WithoutSettingsFunctionAndPreviewAreEmpty)
{
    harness.provider.settings.clear();
    EXPECT_EQ(harness.Function(kCodeTypeC, 1), L"");
    EXPECT_EQ(harness.Preview(items::kErase, kCodeTypeC), L"");
    // The main call and the declaration come from the flags and templates alone.
    EXPECT_EQ(std::wstring(harness.generator.GetMainCallCode()), L"\\Flash_Erase();");
    EXPECT_EQ(std::wstring(harness.generator.GetDeclareCode()), std::wstring(kEraseHeadC) + L";/");
}

// The flash generator has no interrupt code: GenerateCode leaves the interrupt map alone.
TEST_F(FluvixGeneratorTest, GenerateCodeWritesNoInterruptCode)
{
    EXPECT_EQ(harness.generator.GenerateCode(1), 1);
    EXPECT_EQ(harness.generator.InterruptText(kInterruptC), L"");
    EXPECT_EQ(harness.generator.InterruptText(kInterruptAsm), L"");
    EXPECT_EQ(harness.generator.GetInterruptCode(), nullptr);
}

} // namespace
} // namespace tk8::emitra::test
