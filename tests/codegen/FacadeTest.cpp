/*
 * Drives the facade through the shared fixture's facade, provider and chip settings. The main file
 * is compared with golden files across code types 100 and 500, with stored code loaded or not, and
 * across the chip switches. Other tests check that only the active peripheral keeps its "$" marks
 * in the built file and that a returned text survives calls that do not build. They also check
 * that generator lookup, active peripheral code and service queries answer as expected, that
 * building works without a provider, and that saving leaves nothing modified.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/FacadeFixture.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

using FacadeTest = FacadeFixture;

// One golden comparison: the language, whether stored code is loaded, and the three chip-wide
// switches.
struct MainFileCase {
    const char* golden;
    int codeType;
    bool storedCode;    // the fixture project's stored code is loaded
    int generateMain;   // chip-wide items 23, 25, 26
    int interruptEnable;
    int watchdogClear;
};

// The fixture project: SIO (shown, keeps its "$"), MSP, UART (no call
// template) and IR have stored code; the LCD has templates only.
const MainFileCase kMainFileCases[] = {
    {"main_c.txt", 100, true, 1, 1, 1},
    {"main_asm.txt", 500, true, 1, 1, 1},
    {"main_c_switches_off.txt", 100, true, 1, 0, 0},
    {"main_asm_switches_off.txt", 500, true, 1, 0, 0},
    {"main_c_no_main.txt", 100, true, 0, 1, 1},
    {"main_c_no_peripherals.txt", 100, false, 1, 1, 1},
    {"main_asm_no_peripherals.txt", 500, false, 1, 1, 1},
};

TEST_F(FacadeTest, MainFileMatchesGoldenFiles)
{
    LoadFixtureTemplates();
    provider.activePeripheral = kSIOId;
    for (const MainFileCase& c : kMainFileCases) {
        // Each case starts from a reset, so stored code loaded by an earlier case cannot appear in
        // the no-peripheral goldens.
        facade->ResetAll();
        if (c.storedCode)
            facade->LoadStoredCode(Data("stored/project.cg").c_str());
        provider.codeType = c.codeType;
        // Rewritten for every case; item 27 stays 0 throughout.
        chip.ints = {{23, c.generateMain}, {25, c.interruptEnable}, {26, c.watchdogClear}, {27, 0}};
        const std::wstring main = facade->BuildMainFile();
        EXPECT_EQ(CompareWithGolden(main, c.golden), "");
    }
}

TEST_F(FacadeTest, OnlyTheShownPeripheralKeepsItsActiveMarks)
{
    LoadFixtureTemplates();
    facade->LoadStoredCode(Data("stored/project.cg").c_str());
    provider.activePeripheral = kMSPId;
    const std::wstring main = facade->BuildMainFile();
    // In the built file only MSP, the active peripheral, keeps its "$" pair; SIO's function
    // appears without them.
    EXPECT_NE(main.find(L"void MSP_Init(void)/{$\\MSPM1 = 0x20;$/}//"), std::wstring::npos);
    EXPECT_NE(main.find(L"void SIO_Init(void)/{\\SIOM = 0x80;/}//"), std::wstring::npos);
    // The generator's own stored code keeps its marks.
    EXPECT_EQ(facade->Generator(kSIOId)->StoredText(kStoredCodeC), L"void SIO_Init(void)/{$\\SIOM = 0x80;$/}//");
}

TEST_F(FacadeTest, ThePointerStaysValidUntilTheNextBuild)
{
    LoadFixtureTemplates();
    const wchar_t* first = facade->BuildMainFile();
    const std::wstring copy = first;
    // Neither call builds a main file, so the earlier text must be unchanged.
    facade->IsAnyModified();
    facade->GetActivePeripheralCode();
    EXPECT_EQ(std::wstring(first), copy);
}

TEST_F(FacadeTest, GetGeneratorAnswersOnlyKnownIds)
{
    EXPECT_EQ(facade->GetGenerator(-1), nullptr);
    EXPECT_EQ(facade->GetGenerator(14), nullptr);
    for (int id = 0; id < kGeneratorCount; ++id) {
        ASSERT_NE(facade->GetGenerator(id), nullptr);
        EXPECT_EQ(facade->Generator(id)->Id(), id);
    }
}

TEST_F(FacadeTest, ActivePeripheralCodeIsNeverNull)
{
    // 99 names no generator, yet the answer is an empty string and not null.
    provider.activePeripheral = 99;
    EXPECT_STREQ(facade->GetActivePeripheralCode(), L"");
    provider.activePeripheral = kSIOId;
    EXPECT_NE(facade->GetActivePeripheralCode(), nullptr);
    facade->UnplugAll();
    EXPECT_STREQ(facade->GetActivePeripheralCode(), L"");
}

TEST_F(FacadeTest, FacadeOperationsReportAsDocumented)
{
    EXPECT_EQ(facade->ValidateAll(), 1);
    EXPECT_EQ(facade->RegenerateAll(), 1);
    EXPECT_EQ(facade->ResetAll(), 1);
    EXPECT_EQ(facade->LoadTemplates(Data("templates/CodeGen.ini").c_str()), 1);
    EXPECT_EQ(facade->LoadStoredCode(Data("stored/project.cg").c_str()), 1);
    // Preset to 1 so the test sees that a refused query writes nullptr.
    void* answer = reinterpret_cast<void*>(1);
    EXPECT_FALSE(facade->QueryService(&orlith::common::kIidSorvelFacade, &answer));
    EXPECT_EQ(answer, nullptr);
    EXPECT_TRUE(facade->QueryService(&orlith::common::kIidEmitraFacade, &answer));
    EXPECT_EQ(answer, static_cast<orlith::common::I_EmitraFacade*>(facade));
}

// A provider that is not plugged, or answers null for the chip-wide object:
// the frame is still built and nothing breaks.
TEST_F(FacadeTest, BuildsWithoutProviderOrChipSettings)
{
    LoadFixtureTemplates();
    facade->LoadStoredCode(Data("stored/project.cg").c_str());
    provider.settings.clear();
    provider.codeType = 500;
    std::wstring main = facade->BuildMainFile();
    // Without chip settings, the assembly file still starts with its header and still contains
    // SIO's stored function.
    EXPECT_EQ(main.rfind(L"CHIP //.CODE", 0), 0u);
    EXPECT_NE(main.find(L"SIO_Init:"), std::wstring::npos);

    facade->UnplugAll();
    main = facade->BuildMainFile();
    // Once the provider is unplugged, its code type 500 no longer reaches the facade and the C
    // file is built instead.
    EXPECT_EQ(main.rfind(L"#include <.h>//void SIO_Init(void);/", 0), 0u);
    EXPECT_EQ(facade->RegenerateAll(), 1);
}

TEST_F(FacadeTest, BuildingTwiceAfterASaveLeavesNothingModified)
{
    LoadFixtureTemplates();
    facade->LoadStoredCode(Data("stored/project.cg").c_str());
    facade->BuildMainFile();
    facade->SaveStoredCode(Scratch("saved.cg").c_str());
    facade->BuildMainFile();
    provider.codeType = 500;
    // Two builds after the save, the second in assembly, must not mark any generator modified.
    facade->BuildMainFile();
    EXPECT_EQ(facade->IsAnyModified(), 0);
}

} // namespace
} // namespace tk8::emitra::test
