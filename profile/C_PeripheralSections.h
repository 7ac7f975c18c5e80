#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "C_CmIniDocument.h"

namespace tk8::sorvel {

// The "[Peripheral N]" sections that chip files, project files and working
// copies share: one section per peripheral id, one key per item number.
class C_PeripheralSections {
public:
    // Item number -> text.
    using Items = std::map<int, std::wstring>;
    // Peripheral id -> its items.
    using Peripherals = std::map<int, Items>;

    // "Peripheral N".
    static std::wstring SectionName(int id);
    // The id of a section name "Peripheral N" (any letter case, canonical
    // decimal N), or nothing.
    static std::optional<int> PeripheralId(std::wstring_view sectionName);

    // Every peripheral section of the document with its item keys. Keys that
    // are not item numbers (such as "Units") are skipped; of duplicate
    // sections and keys the first one counts, as in every lookup.
    static Peripherals Read(const orlith::common::C_CmIniDocument& document);
};

} // namespace tk8::sorvel
