/*
 * Maps between "Peripheral N" section names and ids, and collects each such section's numbered
 * keys from an INI document into nested maps ordered by id and by item.
 */
#include "C_PeripheralSections.h"

#include "C_ItemText.h"
#include "CmText.h"

namespace tk8::sorvel {
namespace {

// The trailing blank is part of the prefix, so "Peripheral7" and "Peripheral  7" give no id.
constexpr std::wstring_view kPrefix = L"peripheral ";

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix)
{
    return text.size() >= prefix.size() && orlith::common::CmEqualsNoCase(text.substr(0, prefix.size()), prefix);
}

} // namespace

std::wstring C_PeripheralSections::SectionName(int id)
{
    return L"Peripheral " + C_ItemText::FromInt(id);
}

std::optional<int> C_PeripheralSections::PeripheralId(std::wstring_view sectionName)
{
    if (!StartsWithNoCase(sectionName, kPrefix))
        return std::nullopt;
    return C_ItemText::ItemNumber(sectionName.substr(kPrefix.size()));
}

C_PeripheralSections::Peripherals C_PeripheralSections::Read(const orlith::common::C_CmIniDocument& document)
{
    Peripherals peripherals;
    for (const std::wstring& name : document.SectionNames()) {
        const std::optional<int> id = PeripheralId(name);
        // A later section with the same id, such as "peripheral 3" after "Peripheral 3", is
        // skipped whole.
        if (!id || peripherals.count(*id) != 0)
            continue;
        Items& items = peripherals[*id];
        for (const auto& entry : document.Entries(name)) {
            // Lines without '=' carry no value and are skipped.
            if (!entry.hasEquals)
                continue;
            if (const std::optional<int> item = C_ItemText::ItemNumber(entry.key))
                items.emplace(*item, entry.value); // the first duplicate wins
        }
    }
    return peripherals;
}

} // namespace tk8::sorvel
