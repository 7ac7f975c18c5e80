/*
 * This is a peripheral-settings double backed by public maps that the test fills directly. Reads
 * look an item up in its map and return null or 0 when it is absent. SetText and SetInt write
 * straight into the same maps, so a later read sees the value at once, and Commit changes nothing.
 * List and choice calls return fixed "nothing" answers. The marked, unit and page-type queries
 * answer from the sets and field.
 */
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "I_PeripheralSettings.h"

namespace tk8::inline test {

// A peripheral settings object whose items are whatever the test puts in its
// maps; an unknown item reads as 0 or null. Lives on the test's stack:
// AddRef and Release count nothing.
class C_TestSettings : public orlith::common::I_PeripheralSettings {
public:
    std::map<int, int> ints;
    std::map<int, std::wstring> texts;
    std::map<int, double> reals;
    // A pair counts as marked only if it was inserted here. IsMarked tests membership and nothing
    // else.
    std::set<std::pair<int, int>> marked; // (unit, item)
    std::set<int> shownUnits;
    int pageType = 0;

    // This always refuses, and clears *out when out is non-null.
    bool QueryService(const orlith::common::CmGuid*, void** out) override
    {
        if (out != nullptr)
            *out = nullptr;
        return false;
    }
    void AddRef() override {}
    void Release() override {}
    void SetUpdateMode(int mode) override { m_updateMode = mode; }
    int GetUpdateMode() override { return m_updateMode; }
    int Commit() override { return 1; }
    const wchar_t* GetText(int item) override
    {
        const auto it = texts.find(item);
        // The pointer refers into the map's string, so it is invalidated when that item is set
        // again.
        return it == texts.end() ? nullptr : it->second.c_str();
    }
    int GetInt(int item) override
    {
        const auto it = ints.find(item);
        return it == ints.end() ? 0 : it->second;
    }
    double GetReal(int item) override
    {
        const auto it = reals.find(item);
        return it == reals.end() ? 0.0 : it->second;
    }
    int SetText(int item, const wchar_t* value, int) override
    {
        // A null value is stored as an empty string, so GetText then returns "" rather than null.
        // The third argument is ignored because no pending layer exists.
        texts[item] = value != nullptr ? value : L"";
        return 1;
    }
    int SetInt(int item, int value, int) override
    {
        ints[item] = value;
        return 1;
    }
    // Every item reads as a list with no entries, whatever its text.
    int GetListCount(int) override { return 0; }
    const wchar_t* GetListItem(int, int) override { return nullptr; }
    int GetChoiceValue(int, int, int) override { return 0; }
    int Reserved14() override { return 0; }
    int Reserved15() override { return 0; }
    // Returns -1 always, the same answer as "no match".
    int GetChoiceIndex(int, int) override { return -1; }
    int IsMarked(int unit, int item) override { return marked.count({unit, item}) != 0 ? 1 : 0; }
    void SetPageType(int unit) override { pageType = unit; }
    int GetPageType() override { return pageType; }
    int IsUnitShown(int unit) override { return shownUnits.count(unit) != 0 ? 1 : 0; }

private:
    int m_updateMode = 0;
};

} // namespace tk8::inline test
