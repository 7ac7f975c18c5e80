#include "TickwaveFixture.h"

#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <sstream>

#include "CmText.h"
#include "TickwaveItems.h"
#include "support/Golden.h"

namespace tk8::emitra::test {
namespace {

std::string DataPath(const std::string& name)
{
    return std::string(KORVANE_TEST_DATA) + "/tickwave/" + name;
}

std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator)
{
    std::vector<std::wstring> parts;
    std::wstringstream in(text);
    std::wstring part;
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

std::wstring Trim(const std::wstring& text)
{
    const auto first = text.find_first_not_of(L" \t\r");
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

void ReadTestKey(const std::wstring& key, const std::wstring& value, S_TickwaveFixture& fixture)
{
    if (key == L"units") {
        for (const std::wstring& unit : Split(value, L'|'))
            fixture.units.push_back(std::stoi(unit));
    } else if (key == L"active") {
        fixture.active = std::stoi(value);
    } else if (key == L"page") {
        fixture.settings.pageType = std::stoi(value);
    } else if (key == L"code") {
        fixture.codeType = std::stoi(value);
    } else if (key == L"marked") {
        for (const std::wstring& pair : Split(value, L'|')) {
            const std::vector<std::wstring> parts = Split(pair, L':');
            fixture.settings.marked.insert({std::stoi(parts.at(0)), std::stoi(parts.at(1))});
        }
    }
}

} // namespace

int C_TickwaveSettings::GetInt(int item)
{
    const wchar_t* text = GetText(item);
    return text != nullptr ? static_cast<int>(std::wcstol(text, nullptr, 10)) : 0;
}

double C_TickwaveSettings::GetReal(int item)
{
    const wchar_t* text = GetText(item);
    return text != nullptr ? std::wcstod(text, nullptr) : 0.0;
}

int C_TickwaveSettings::GetChoiceValue(int valueItem, int index, int radix)
{
    const wchar_t* text = GetText(valueItem);
    if (text == nullptr || index < 0)
        return 0;
    const std::vector<std::wstring> entries = Split(text, L'|');
    if (static_cast<std::size_t>(index) >= entries.size())
        return 0;
    return static_cast<int>(std::wcstol(entries[static_cast<std::size_t>(index)].c_str(), nullptr, radix));
}

int C_TickwaveSettings::GetChoiceIndex(int list, int textItem)
{
    const wchar_t* entries = GetText(list);
    const wchar_t* chosen = GetText(textItem);
    if (entries == nullptr || chosen == nullptr)
        return -1;
    const std::vector<std::wstring> parts = Split(entries, L'|');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == chosen)
            return static_cast<int>(i);
    }
    return -1;
}

void LoadTickwaveFixture(const std::string& name, S_TickwaveFixture& fixture)
{
    std::wstring section;
    for (const std::wstring& raw : Split(ReadDataFile("tickwave/" + name), L'\n')) {
        const std::wstring line = Trim(raw);
        if (line.empty() || line[0] == L';')
            continue;
        if (line[0] == L'[') {
            section = line;
            continue;
        }
        const auto eq = line.find(L'=');
        if (eq == std::wstring::npos)
            continue;
        const std::wstring key = Trim(line.substr(0, eq));
        const std::wstring value = Trim(line.substr(eq + 1));
        if (section == L"[Test]")
            ReadTestKey(key, value, fixture);
        else if (section == L"[Peripheral 3]")
            fixture.settings.Set(std::stoi(key), value);
    }
}

C_TickwaveHarness::C_TickwaveHarness(C_TickwaveSettings& settings, const std::string& overrideFile)
{
    provider.settings[kTickwaveId] = &settings;
    provider.activePeripheral = -1;
    generator.SetSettingsProvider(&provider);
    const std::wstring base = orlith::common::CmFromUtf8(DataPath("CodeGen.ini"));
    generator.LoadTemplateFile(base.c_str(), false);
    if (!overrideFile.empty()) {
        const std::wstring variants = orlith::common::CmFromUtf8(DataPath(overrideFile));
        generator.LoadTemplateFile(variants.c_str(), true);
    }
}

void C_TickwaveHarness::EnableUnits(const std::vector<int>& units)
{
    for (int unit = 0; unit < tk8::items::tickwave::kUnitCount; ++unit)
        generator.SetUnitCodeGen(unit, 0);
    for (const int unit : units)
        generator.SetUnitCodeGen(unit, 1);
}

std::wstring C_TickwaveHarness::Preview(int unit, int codeType)
{
    auto* settings = static_cast<C_TestSettings*>(provider.settings[kTickwaveId]);
    settings->pageType = unit;
    provider.codeType = codeType;
    const wchar_t* text = generator.GetPreviewCode();
    return text != nullptr ? std::wstring(text) : std::wstring(L"(null)");
}

std::wstring FoldNotation(const std::wstring& text)
{
    std::wstring out;
    for (const wchar_t c : text) {
        out.push_back(c);
        if (c == L'/' || c == L'\\')
            out.push_back(L'\n');
    }
    out.push_back(L'\n');
    return out;
}

std::string CompareTickwaveGolden(const std::wstring& actual, const std::string& name)
{
    return CompareWithPlainGolden(actual, "tickwave/" + name);
}

} // namespace tk8::emitra::test
