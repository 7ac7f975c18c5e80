/*
 * Shared setup for the comparator tests. Test data paths are built under KORVANE_TEST_DATA, and a
 * folder's base templates are loaded before an optional override. Fixtures are read into settings,
 * and GoldenText flattens every output of one generator into a single string, switching the
 * provider's language per block and restoring it afterwards.
 */
#include "ComparatorFixture.h"

#include "C_Emitra.h"
#include "CmText.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

std::wstring DataPath(const std::string& folder, const std::string& name)
{
    return orlith::common::CmFromUtf8(std::string(KORVANE_TEST_DATA) + "/" + folder + "/" + name);
}

// A null text becomes the visible word "(null)", since constructing std::wstring from a null
// pointer is undefined.
std::wstring OrNull(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

} // namespace

void LoadTemplates(C_Emitra& generator, const std::string& folder, const std::string& overrideFile)
{
    generator.LoadTemplateFile(DataPath(folder, "CodeGen.ini").c_str(), false);
    if (!overrideFile.empty())
        generator.LoadTemplateFile(DataPath(folder, overrideFile).c_str(), true);
}

void LoadComparatorFixture(const std::string& folder, const std::string& name, int id, S_SettingsFixture& fixture)
{
    ReadSettingsFixture(ReadDataFile(folder + "/" + name), id, fixture);
}

std::wstring GoldenText(C_Emitra& generator, C_TestProvider& provider)
{
    generator.GenerateCode(0);
    // Kept so the caller's language survives the loop below.
    const int codeType = provider.codeType;
    std::wstring out;
    const auto add = [&out](const std::wstring& text) { out += FoldNotation(text) + L"----\n"; };
    add(generator.StoredText(0));
    add(generator.StoredText(1));
    add(generator.InterruptText(0));
    add(generator.InterruptText(1));
    for (const int type : {kCodeTypeC, kCodeTypeAsm}) {
        provider.codeType = type;
        add(OrNull(generator.GetDeclareCode()));
        add(OrNull(generator.GetMainCallCode()));
        add(OrNull(generator.GetPreviewCode()));
    }
    provider.codeType = codeType;
    return out;
}

} // namespace tk8::emitra::test
