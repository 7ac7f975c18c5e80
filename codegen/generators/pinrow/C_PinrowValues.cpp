/*
 * Derives the bytes of the shared edge register from the three pins' edge bits, and finds which
 * derived or edge placeholder a template holds. Both placeholder tables are searched in array
 * order and the first name found wins, so reordering a table changes which value a template gets.
 */
#include "C_PinrowValues.h"

namespace tk8::emitra {
namespace {

constexpr unsigned kByteMask = 0xFFu;
constexpr unsigned kFirstPinEnableBit = 0x80u;

// Looked up in this order: a template holding two of them gets only the first.
constexpr S_DerivedPlaceholder kDerivedPlaceholders[] = {
    {L"__P0OCValue1", [](unsigned v) { return v >> 2; }},
    {L"__P1OCValue1", [](unsigned v) { return v * 4; }},
    {L"__P1OCValue2", [](unsigned v) { return v & 0x3u; }},
    {L"__P1OCValue3", [](unsigned v) { return (v & 0xCu) * 2; }},
    {L"__P1OCValue4", [](unsigned v) { return (v & 0x7u) << 5; }},
    {L"__P1OCValue5", [](unsigned v) { return v & 0x3u; }},
    {L"__P1OCValue6", [](unsigned v) { return v & 0x4u; }},
    {L"__P1OCValue7", [](unsigned v) { return (v >> 3) & 0xCu; }},
    {L"__P1OCValue8", [](unsigned v) { return ((((v & 0x1u) * 2) | (v & 0x4u)) * 2) & kByteMask; }},
};

// The same for the edge register; none of them found, "__P0COUNT" takes `all`.
constexpr S_EdgePlaceholder kEdgePlaceholders[] = {
    {L"__P0COUNT1", &S_EdgeBytes::c1, true},
    {L"__P0COUNT2", &S_EdgeBytes::c1, true},
    {L"__P0COUNT3", &S_EdgeBytes::c3, false},
    {L"__P0COUNT4", &S_EdgeBytes::c4, true},
    {L"__P0COUNT5", &S_EdgeBytes::c1, true},
};

} // namespace

S_EdgeBytes C_PinrowValues::EdgeBytes(unsigned e0, unsigned e1, unsigned e2, bool firstPinEnabled)
{
    S_EdgeBytes bytes;
    // Example: e0 = 2, e1 = 1, e2 = 3 give all = 2 | 4 | 48 = 0x36, c1 = 2 << 3 = 0x10, c3 = 0x10
    // | 2 = 0x12, and with P0.0 on, c4 = 0x90. The masks drop any bit above 7 that over-large
    // inputs produce.
    bytes.all = (e0 | (e1 << 2) | (e2 << 4)) & kByteMask;
    bytes.c1 = (e0 << 3) & kByteMask;
    bytes.c3 = (bytes.c1 | (e1 << 1)) & kByteMask;
    // No mask is needed here: c1 is already a byte, and 0x80 lies within it.
    bytes.c4 = firstPinEnabled ? (bytes.c1 | kFirstPinEnableBit) : bytes.c1;
    return bytes;
}

const S_DerivedPlaceholder* C_PinrowValues::DerivedPlaceholderIn(std::wstring_view text)
{
    for (const S_DerivedPlaceholder& row : kDerivedPlaceholders) {
        if (text.find(row.placeholder) != std::wstring_view::npos)
            return &row;
    }
    return nullptr;
}

const S_EdgePlaceholder* C_PinrowValues::EdgePlaceholderIn(std::wstring_view text)
{
    for (const S_EdgePlaceholder& row : kEdgePlaceholders) {
        if (text.find(row.placeholder) != std::wstring_view::npos)
            return &row;
    }
    return nullptr;
}

bool C_PinrowValues::NeedsFirstPin(std::wstring_view text)
{
    for (const S_EdgePlaceholder& row : kEdgePlaceholders) {
        // Checks every row instead of stopping at the first placeholder found, so a text holding
        // both "__P0COUNT3" and "__P0COUNT4" still answers true.
        if (row.needsFirstPin && text.find(row.placeholder) != std::wstring_view::npos)
            return true;
    }
    return false;
}

} // namespace tk8::emitra
