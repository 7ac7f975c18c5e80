#pragma once
#include <map>
#include <string>
#include <vector>

namespace tk8::app {

// The chip catalogue Configs/UIConfigure.ini: series of chips, read anew on
// every Load. Section "General": AllSeriesNum, then Ser<i> (the series name)
// and Ser<i>Chips (comma-separated chip names) for i from 1. Names are kept
// exactly as stored; values longer than 259 characters are cut.
class C_ChipCatalogue {
public:
    // Reads the catalogue. False when the file cannot be read; the catalogue
    // is then empty.
    bool Load(const std::wstring& path);

    // Series names in file order, duplicates included (a list shows them all).
    const std::vector<std::wstring>& SeriesNames() const { return m_seriesNames; }

    // The chips of a series, split as ChipList says; a later series of the
    // same name replaces the list of an earlier one; an unknown series has one
    // empty entry.
    std::vector<std::wstring> Chips(const std::wstring& series) const;

    // Whether chip appears in some series' list (exact comparison, empty
    // names never match).
    bool HasChip(const std::wstring& chip) const;

    // Splits a chip list at every comma: each piece between commas is an
    // entry, and what follows the last comma (or the whole text) is the last
    // entry even when it is empty.
    static std::vector<std::wstring> SplitChipList(const std::wstring& list);

private:
    std::vector<std::wstring> m_seriesNames;
    std::map<std::wstring, std::wstring> m_seriesChips;
};

} // namespace tk8::app
