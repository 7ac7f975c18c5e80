/*
 * Parses test data into settings fixtures and answers the generator's typed queries by parsing the
 * text stored for each item. ReadSettingsFixture routes each key by section. [Test] keys fill
 * fixture metadata, the peripheral's own section fills its settings, and other peripheral sections
 * fill fixture.others. WireGenerator and EnableOnlyUnits prepare a generator before a build, and
 * FoldNotation breaks output into lines for golden files.
 */
#include "C_TextSettings.h"

#include <cwchar>
#include <sstream>
#include <string_view>

#include "CmText.h"

namespace tk8::emitra::test {
namespace {

std::wstring Trim(const std::wstring& text)
{
    const auto first = text.find_first_not_of(L" \t\r");
    if (first == std::wstring::npos)
        return std::wstring();
    // Strips spaces, tabs and carriage returns at both ends. An all-blank line becomes empty and
    // is skipped later.
    return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

// Unknown keys are ignored. std::stoi throws on a non-number, and a marked entry without a colon
// makes parts.at(1) throw.
void ReadTestKey(const std::wstring& key, const std::wstring& value, S_SettingsFixture& fixture)
{
    if (key == L"units") {
        for (const std::wstring& unit : SplitList(value))
            fixture.units.push_back(std::stoi(unit));
    } else if (key == L"active") {
        fixture.active = std::stoi(value);
    } else if (key == L"page") {
        fixture.settings.pageType = std::stoi(value);
    } else if (key == L"code") {
        fixture.codeType = std::stoi(value);
    } else if (key == L"shown") {
        for (const std::wstring& unit : SplitList(value))
            fixture.settings.shownUnits.insert(std::stoi(unit));
    } else if (key == L"marked") {
        for (const std::wstring& pair : SplitList(value)) {
            const std::vector<std::wstring> parts = SplitList(pair, L':');
            // Each marked entry is unit:item, so 2:17 inserts the pair (2, 17).
            fixture.settings.marked.insert({std::stoi(parts.at(0)), std::stoi(parts.at(1))});
        }
    }
}

} // namespace

std::vector<std::wstring> SplitList(const std::wstring& text, wchar_t separator)
{
    std::vector<std::wstring> parts;
    std::wstringstream in(text);
    std::wstring part;
    // getline drops a trailing empty piece, so "a|" gives one part, while "|a" gives an empty
    // first part. Empty text gives no parts.
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

int C_TextSettings::GetInt(int item)
{
    const wchar_t* text = GetText(item);
    // Missing text reads as 0. wcstol stops at the first non-digit, so "12ab" reads as 12.
    return text != nullptr ? static_cast<int>(std::wcstol(text, nullptr, 10)) : 0;
}

double C_TextSettings::GetReal(int item)
{
    const wchar_t* text = GetText(item);
    return text != nullptr ? std::wcstod(text, nullptr) : 0.0;
}

int C_TextSettings::GetChoiceValue(int valueItem, int index, int radix)
{
    const wchar_t* text = GetText(valueItem);
    // A missing value list, a negative index or an index past the entries all give 0. The radix
    // lets callers read entries as binary, so "101" with radix 2 is 5.
    if (text == nullptr || index < 0)
        return 0;
    const std::vector<std::wstring> entries = SplitList(text);
    if (static_cast<std::size_t>(index) >= entries.size())
        return 0;
    return static_cast<int>(std::wcstol(entries[static_cast<std::size_t>(index)].c_str(), nullptr, radix));
}

int C_TextSettings::GetChoiceIndex(int list, int textItem)
{
    const wchar_t* entries = GetText(list);
    const wchar_t* chosen = GetText(textItem);
    if (entries == nullptr || chosen == nullptr)
        return -1;
    const std::vector<std::wstring> parts = SplitList(entries);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The comparison is exact, so letter case must match. When a list has duplicates, the
        // first equal entry wins.
        if (parts[i] == chosen)
            return static_cast<int>(i);
    }
    return -1;
}

int C_TextSettings::GetListCount(int list)
{
    const wchar_t* entries = GetText(list);
    return entries != nullptr ? static_cast<int>(SplitList(entries).size()) : 0;
}

const wchar_t* C_TextSettings::GetListItem(int list, int index)
{
    const wchar_t* entries = GetText(list);
    if (entries == nullptr || index < 0)
        return nullptr;
    const std::vector<std::wstring> parts = SplitList(entries);
    if (static_cast<std::size_t>(index) >= parts.size())
        return nullptr;
    // The entry is copied into m_listItem so the returned pointer outlives the local vector. The
    // next call overwrites it.
    m_listItem = parts[static_cast<std::size_t>(index)];
    return m_listItem.c_str();
}

void ReadSettingsFixture(const std::wstring& text, int peripheralId, S_SettingsFixture& fixture)
{
    const std::wstring own = L"[Peripheral " + std::to_wstring(peripheralId) + L"]";
    std::wstring section;
    for (const std::wstring& raw : SplitList(text, L'\n')) {
        const std::wstring line = Trim(raw);
        // Lines starting with ';' are comments.
        if (line.empty() || line[0] == L';')
            continue;
        if (line[0] == L'[') {
            section = line;
            continue;
        }
        const auto eq = line.find(L'=');
        // Lines with no '=' are skipped.
        if (eq == std::wstring::npos)
            continue;
        const std::wstring key = Trim(line.substr(0, eq));
        const std::wstring value = Trim(line.substr(eq + 1));
        // stoi parses the id after this prefix and stops at the closing bracket, so "[Peripheral
        // 3]" is filed under others[3]. Keys before any header, or in any other section, are
        // dropped.
        constexpr std::wstring_view kPeripheral = L"[Peripheral ";
        if (section == L"[Test]")
            ReadTestKey(key, value, fixture);
        else if (section == own)
            fixture.settings.Set(std::stoi(key), value);
        else if (section.starts_with(kPeripheral))
            fixture.others[std::stoi(section.substr(kPeripheral.size()))].Set(std::stoi(key), value);
    }
}

void WireGenerator(C_Emitra& generator, C_TestProvider& provider, const std::string& folder,
                   const std::string& overrideFile)
{
    // Starts with no active peripheral. Tests that need a shown page set it afterwards.
    provider.activePeripheral = -1;
    generator.SetSettingsProvider(&provider);
    const std::string data = std::string(KORVANE_TEST_DATA) + "/" + folder + "/";
    // The folder's CodeGen.ini is loaded first. An override file, when given, is loaded second
    // with the flag set to true.
    generator.LoadTemplateFile(orlith::common::CmFromUtf8(data + "CodeGen.ini").c_str(), false);
    if (!overrideFile.empty())
        generator.LoadTemplateFile(orlith::common::CmFromUtf8(data + overrideFile).c_str(), true);
}

void EnableOnlyUnits(C_Emitra& generator, const std::vector<int>& units)
{
    // Every unit is switched off first, so units left out of the list end up disabled.
    for (int unit = 0; unit < generator.UnitCount(); ++unit)
        generator.SetUnitCodeGen(unit, 0);
    for (const int unit : units)
        generator.SetUnitCodeGen(unit, 1);
}

std::wstring FoldNotation(const std::wstring& text)
{
    std::wstring out;
    for (const wchar_t c : text) {
        out.push_back(c);
        // A newline follows every slash and backslash, and one more ends the text, so an empty
        // text folds to a single newline.
        if (c == L'/' || c == L'\\')
            out.push_back(L'\n');
    }
    out.push_back(L'\n');
    return out;
}

} // namespace tk8::emitra::test
