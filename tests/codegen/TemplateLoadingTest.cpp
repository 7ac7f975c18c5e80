/*
 * Checks how the facade loads code templates into each generator's rows. The base fixture file
 * fills rows, and section names, like a value spelled as the default, match in any case. Two
 * override files replace single rows, with the second file's value taking precedence. Absent or
 * null paths leave every row empty, values are cut at 4095 characters, and unrecognised notation
 * characters pass through. TemplateAt finds a row by its exact spelling and reads the text loaded
 * for its id; WriteFile puts scratch INI files on disk for the loader.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CmText.h"
#include "support/FacadeFixture.h"

namespace tk8::emitra::test {
namespace {

// The loaded text of the first row with that section and key (exact spelling).
std::wstring TemplateAt(const C_Emitra& generator, const wchar_t* section, const wchar_t* key)
{
    // The first matching row wins, and the comparison is an exact wide-string match, so two rows
    // that differ only in case are separate lookups here even though the loader fills both from
    // one section.
    for (const S_CodeRow& row : generator.TemplateRows()) {
        if (std::wstring(row.section) == section && std::wstring(row.key) == key)
            return generator.TemplateText(row.id);
    }
    // A missing row is a non-fatal failure, so the test goes on and the empty result also fails
    // the comparison that follows.
    ADD_FAILURE() << "no row " << orlith::common::CmToUtf8(section) << "/" << orlith::common::CmToUtf8(key);
    return std::wstring();
}

void WriteFile(const std::wstring& path, const std::string& text)
{
    // Binary mode keeps each "\n" as written, so the loader sees exactly the bytes the test built.
    // The file is closed when `out` leaves scope, before the caller loads it.
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out << text;
}

using TemplateLoadingTest = FacadeFixture;

TEST_F(TemplateLoadingTest, BaseFileFillsRowsAndMissingKeysAreEmpty)
{
    LoadFixtureTemplates();
    const C_Emitra& sio = *facade->Generator(kSIOId);
    EXPECT_EQ(TemplateAt(sio, L"SIO Code", L"MainCodeGenC"), L"\\SIO_Init();");
    // A key the base file does not hold reads as empty rather than failing.
    EXPECT_EQ(TemplateAt(sio, L"SIO Code", L"SIOMCodeGenC"), L"");
    // A template without placeholders is kept as written.
    EXPECT_EQ(TemplateAt(*facade->Generator(kCommonId), L"Common Code", L"LastCodeGenC"), L"``end of file");
}

TEST_F(TemplateLoadingTest, SectionNamesAndTheMissingDefaultIgnoreCase)
{
    LoadFixtureTemplates();
    const C_Emitra& adc = *facade->Generator(kADC_DAId);
    // "ADC setting Code" and "ADC Setting Code" rows both read the one [ADC SETTING CODE] section.
    EXPECT_EQ(TemplateAt(adc, L"ADC setting Code", L"FunCodeGenC"), L"void ADC_Init(void)");
    EXPECT_EQ(TemplateAt(adc, L"ADC Setting Code", L"CLRFWRS0CodeGenC"), L"\\FWRS0 = 0;");
    // A value spelled like the default in any case counts as missing.
    EXPECT_EQ(TemplateAt(adc, L"ADC setting Code", L"InterruptFunCodeGenC"), L"");
}

TEST_F(TemplateLoadingTest, OverrideFilesReplaceRowByRowAndTheSecondWins)
{
    provider.templateFile1 = Data("templates/override1.ini");
    provider.templateFile2 = Data("templates/override2.ini");
    LoadFixtureTemplates();
    // SIO's value comes from the second file and IR's from the first, while MSP keeps its base
    // value.
    EXPECT_EQ(TemplateAt(*facade->Generator(kSIOId), L"SIO Code", L"MainCodeGenC"), L"\\SIO_Start2();");
    EXPECT_EQ(TemplateAt(*facade->Generator(kIRId), L"IR Code", L"MainCodeGenC"), L"\\IR_Start1();");
    EXPECT_EQ(TemplateAt(*facade->Generator(kMSPId), L"MSP Code", L"MainCodeGenC"), L"\\MSP_Init();");
    // A key that neither override sets keeps its base text even when another key of the same
    // section was replaced, so overrides work row by row.
    EXPECT_EQ(TemplateAt(*facade->Generator(kSIOId), L"SIO Code", L"FunCodeGenC"), L"void SIO_Init(void)");
}

TEST_F(TemplateLoadingTest, MissingOrNullFilesLeaveEmptyTemplatesAndGenerationGoesOn)
{
    provider.nullTemplateFiles = true;
    facade->LoadTemplates(Scratch("absent.ini").c_str());
    EXPECT_EQ(TemplateAt(*facade->Generator(kCommonId), L"Common Code", L"IncludeCodeGenC"), L"");
    // Building still succeeds with every template empty, leaving only the text the facade adds
    // itself.
    EXPECT_EQ(std::wstring(facade->BuildMainFile()), L"///");

    // Reloading from the base file forgets what an earlier load set.
    LoadFixtureTemplates();
    facade->LoadTemplates(Scratch("absent.ini").c_str());
    // The second load of an absent file clears what the fixture load had set instead of keeping
    // it.
    EXPECT_EQ(TemplateAt(*facade->Generator(kSIOId), L"SIO Code", L"MainCodeGenC"), L"");
    facade->LoadTemplates(nullptr);
    EXPECT_EQ(TemplateAt(*facade->Generator(kSIOId), L"SIO Code", L"FunCodeGenC"), L"");
}

TEST_F(TemplateLoadingTest, TemplateValuesAreCutAt4095Characters)
{
    // The second value is exactly 4095 characters, so the test also shows that a value at the
    // limit is kept whole.
    const std::string longValue(5000, 'x');
    WriteFile(Scratch("long.ini"), "[SIO Code]\nFunCodeGenC=" + longValue + "\nFunCodeGenASM=" +
                                        std::string(4095, 'y') + "\n");
    facade->LoadTemplates(Scratch("long.ini").c_str());
    const C_Emitra& sio = *facade->Generator(kSIOId);
    EXPECT_EQ(TemplateAt(sio, L"SIO Code", L"FunCodeGenC"), std::wstring(4095, L'x'));
    EXPECT_EQ(TemplateAt(sio, L"SIO Code", L"FunCodeGenASM"), std::wstring(4095, L'y'));
}

TEST_F(TemplateLoadingTest, StrayNotationCharactersPassThroughUnchanged)
{
    WriteFile(Scratch("stray.ini"), "[Common Code]\nIncludeCodeGenC=$@``\\/:)[0x]( __X\n");
    facade->LoadTemplates(Scratch("stray.ini").c_str());
    chip.ints[23] = 0;
    // The template comes out character for character, ahead of the text the build appends.
    EXPECT_EQ(std::wstring(facade->BuildMainFile()), L"$@``\\/:)[0x]( __X///");
}

} // namespace
} // namespace tk8::emitra::test
