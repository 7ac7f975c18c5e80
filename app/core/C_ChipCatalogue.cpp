/*
 * Reads a chip catalogue file into a vector of series names in file order and a map from series
 * name to its raw comma-separated chip text. Each Load empties both first, so a failed or repeated
 * Load never mixes old and new entries. Chips and HasChip split the stored text on demand through
 * SplitChipList.
 */
#include "C_ChipCatalogue.h"

#include <cstdint>
#include <string>

#include "CmProfile.h"
#include "ProjectFiles.h"

namespace tk8::app {
namespace {

using orlith::common::CmGetProfileInt;
using orlith::common::CmGetProfileString;

constexpr wchar_t kSection[] = L"General";

// A catalogue value, cut at 259 characters as the list controls take it.
std::wstring ReadValue(const std::wstring& key, const std::wstring& path)
{
    wchar_t buffer[260] = {};
    CmGetProfileString(kSection, key.c_str(), L"", buffer, 260, path.c_str());
    return buffer;
}

} // namespace

bool C_ChipCatalogue::Load(const std::wstring& path)
{
    m_seriesNames.clear();
    m_seriesChips.clear();
    if (!IsRegularFile(path))
        return false;
    const auto count = static_cast<std::int32_t>(CmGetProfileInt(kSection, L"AllSeriesNum", 0, path.c_str()));
    // A missing count reads as 0 and a negative one runs no iterations; either leaves the
    // catalogue empty while Load still returns true.
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::wstring series = ReadValue(L"Ser" + std::to_wstring(i), path);
        m_seriesNames.push_back(series);
        m_seriesChips[series] = ReadValue(L"Ser" + std::to_wstring(i) + L"Chips", path);
    }
    return true;
}

std::vector<std::wstring> C_ChipCatalogue::Chips(const std::wstring& series) const
{
    const auto found = m_seriesChips.find(series);
    return SplitChipList(found == m_seriesChips.end() ? std::wstring() : found->second);
}

bool C_ChipCatalogue::HasChip(const std::wstring& chip) const
{
    // Splitting yields empty entries: "A," gives "A" and "", and an empty list gives one "".
    // Without this check an empty name would match them.
    if (chip.empty())
        return false;
    for (const auto& [series, list] : m_seriesChips) {
        for (const std::wstring& entry : SplitChipList(list)) {
            if (entry == chip)
                return true;
        }
    }
    return false;
}

std::vector<std::wstring> C_ChipCatalogue::SplitChipList(const std::wstring& list)
{
    std::vector<std::wstring> chips;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(L',', start);
        if (comma == std::wstring::npos) {
            chips.push_back(list.substr(start));
            return chips;
        }
        chips.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace tk8::app
