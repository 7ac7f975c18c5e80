// The operation-mode generator: the mode table, and complete configurations
// compared with golden files in data/operation_mode. Each golden file holds
// the C function, the assembly function (a line break after every "/" and
// "\"), then the preview, the main call and the declaration in the
// configuration's language, separated by "----" lines; the cases are
// described in the comments of data/operation_mode/<name>.ini.
#include <gtest/gtest.h>

#include <string>

#include "CmText.h"
#include "CodeGenTypes.h"
#include "C_OperationModeCodeGen.h"
#include "C_TestProvider.h"
#include "OperationModeItems.h"
#include "support/C_TextSettings.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

std::wstring DataPath(const std::string& name)
{
    return orlith::common::CmFromUtf8(std::string(KORVANE_TEST_DATA) + "/operation_mode/" + name);
}

// An operation-mode generator wired to a test provider, its templates read
// from one base file of data/operation_mode.
struct S_Harness {
    explicit S_Harness(C_TextSettings& settings, const std::string& templateFile = "CodeGen.ini")
    {
        provider.settings[kOperationModeId] = &settings;
        provider.activePeripheral = -1;
        generator.SetSettingsProvider(&provider);
        const std::wstring path = DataPath(templateFile);
        generator.LoadTemplateFile(path.c_str(), false);
    }
    std::wstring Text(const wchar_t* text) { return text != nullptr ? text : L"(null)"; }

    C_TestProvider provider;
    C_OperationModeCodeGen generator;
};

TEST(OperationMode, ModeTable)
{
    struct Row {
        const wchar_t* mode;
        const wchar_t* macroKey; // null: not in the table
    };
    const Row rows[] = {
        {L"Sleep mode", L"PowerDownModeMacro"},
        {L"Slow mode", L"SlowModeMacro"},
        {L"Green mode", L"GreenModeMacro"},
        {L"Normal mode", L"Slow2NormalMacro"},
        // Names compare exactly.
        {L"sleep mode", nullptr},
        {L"GREEN MODE", nullptr},
        {L"Green mode ", nullptr},
        {L"", nullptr},
        {L"Idle mode", nullptr},
    };
    for (const Row& row : rows) {
        const wchar_t* key = C_OperationModeCodeGen::MacroKeyOf(row.mode);
        if (row.macroKey == nullptr)
            EXPECT_EQ(key, nullptr) << "mode \"" << orlith::common::CmToUtf8(row.mode) << "\"";
        else
            EXPECT_EQ(std::wstring(key != nullptr ? key : L"(null)"), row.macroKey);
    }
}

TEST(OperationMode, MacroReadWhenTheCodeIsBuilt)
{
    // A template file loaded after the first build changes the macro of the next one.
    C_TextSettings settings;
    settings.Set(tk8::items::operation_mode::kMode, L"Normal mode");
    S_Harness harness(settings, "no_normal.ini");
    EXPECT_EQ(harness.Text(harness.generator.GetPreviewCode()), L"\\;  `` mode: ");
    const std::wstring full = DataPath("CodeGen.ini");
    harness.generator.LoadTemplateFile(full.c_str(), true);
    EXPECT_EQ(harness.Text(harness.generator.GetPreviewCode()), L"\\NORMAL_MACRO;  `` mode: NORMAL_MACRO");
}

TEST(OperationMode, WithoutItsSettingsNothingIsBuilt)
{
    C_TextSettings settings;
    S_Harness harness(settings);
    harness.provider.settings.clear();
    harness.generator.GenerateCode(0);
    EXPECT_EQ(harness.generator.StoredText(kStoredCodeC), L"");
    EXPECT_EQ(harness.generator.StoredText(kStoredCodeAsm), L"");
    EXPECT_EQ(harness.Text(harness.generator.GetPreviewCode()), L"");
    // Main call and declaration are templates only.
    EXPECT_EQ(harness.Text(harness.generator.GetMainCallCode()), L"\\OperationMode_Init();");
    EXPECT_EQ(harness.Text(harness.generator.GetDeclareCode()), L"void OperationMode_Init(void);/");
}

struct S_Configuration {
    const char* name;
    const char* templateFile;
};

class OperationModeGolden : public testing::TestWithParam<S_Configuration> {};

TEST_P(OperationModeGolden, MatchesItsGoldenFile)
{
    const std::string name = GetParam().name;
    S_SettingsFixture fixture;
    ReadSettingsFixture(ReadDataFile("operation_mode/" + name + ".ini"), kOperationModeId, fixture);
    S_Harness harness(fixture.settings, GetParam().templateFile);
    harness.provider.activePeripheral = fixture.active;
    harness.provider.codeType = fixture.codeType;
    harness.generator.GenerateCode(0);

    const std::wstring separator = L"----\n";
    const std::wstring actual = FoldNotation(harness.generator.StoredText(kStoredCodeC)) + separator +
                                FoldNotation(harness.generator.StoredText(kStoredCodeAsm)) + separator +
                                harness.Text(harness.generator.GetPreviewCode()) + L"\n" + separator +
                                harness.Text(harness.generator.GetMainCallCode()) + L"\n" + separator +
                                harness.Text(harness.generator.GetDeclareCode()) + L"\n";
    const std::string problem = CompareWithPlainGolden(actual, "operation_mode/" + name + ".golden");
    EXPECT_TRUE(problem.empty()) << problem;
}

INSTANTIATE_TEST_SUITE_P(Configurations, OperationModeGolden,
                         testing::Values(S_Configuration{"green_page", "CodeGen.ini"},
                                         S_Configuration{"sleep_lower_case", "CodeGen.ini"},
                                         S_Configuration{"normal_without_macro", "no_normal.ini"},
                                         S_Configuration{"slow", "CodeGen.ini"}),
                         [](const testing::TestParamInfo<S_Configuration>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tk8::emitra::test
