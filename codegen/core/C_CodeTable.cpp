/*
 * Builds a generator's rows. With sets the value that fills each "{}", Section sets the current
 * section, and Pairs, Keys and Row add rows numbered by position. Every text a row points to is
 * kept in m_texts, a deque, so its pointer stays valid as more are added.
 */
#include "C_CodeTable.h"

#include "C_Notation.h"

namespace tk8::emitra {

namespace {

constexpr std::wstring_view kSlot = L"{}";
constexpr std::wstring_view kSuffixC = L"C";
constexpr std::wstring_view kSuffixAsm = L"ASM";

} // namespace

std::wstring C_CodeTable::Fill(std::wstring_view text, std::wstring_view value)
{
    std::wstring out(text);
    // An empty value leaves "{}" in place rather than deleting it.
    if (!value.empty())
        C_Notation::ReplaceAll(out, kSlot, value);
    return out;
}

C_CodeTable& C_CodeTable::With(std::wstring_view value)
{
    m_value.assign(value);
    return *this;
}

C_CodeTable& C_CodeTable::Section(std::wstring_view name)
{
    // The filled section name is kept once and shared by every row added after it.
    m_section = Keep(Fill(name, m_value));
    return *this;
}

C_CodeTable& C_CodeTable::Pairs(std::initializer_list<std::wstring_view> names)
{
    for (std::wstring_view name : names) {
        const std::wstring filled = Fill(name, m_value);
        Add(m_section, filled + std::wstring(kSuffixC));
        Add(m_section, filled + std::wstring(kSuffixAsm));
    }
    return *this;
}

C_CodeTable& C_CodeTable::Keys(std::initializer_list<std::wstring_view> keys)
{
    for (std::wstring_view key : keys)
        Add(m_section, Fill(key, m_value));
    return *this;
}

C_CodeTable& C_CodeTable::Row(std::wstring_view section, std::wstring_view key)
{
    // Row keeps its own section text and leaves m_section alone, so later Pairs or Keys still use
    // the current section.
    Add(Keep(Fill(section, m_value)), Fill(key, m_value));
    return *this;
}

const wchar_t* C_CodeTable::Keep(std::wstring text)
{
    return m_texts.emplace_back(std::move(text)).c_str();
}

void C_CodeTable::Add(const wchar_t* section, std::wstring key)
{
    // The id is the row's position; the first row gets 0.
    const int id = static_cast<int>(m_rows.size());
    m_rows.push_back({id, section, Keep(std::move(key))});
}

} // namespace tk8::emitra
