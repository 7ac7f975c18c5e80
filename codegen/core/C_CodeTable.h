#pragma once
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CodeGenTypes.h"

namespace tk8::emitra {

// A generator's template table or stored-code table, built by rule from
// section names, pair names and unit names. Rows are numbered from 0 in the
// order they are added; that number is the row's id in the generator's map.
// The table owns the texts its rows point to: rows stay valid as long as the
// table, which can be neither copied nor moved.
//
//   t.Section(L"SIO Code").Pairs({L"FunCodeGen", L"MainCodeGen"});
//   t.With(L"2").Section(L"TC{} Code").Pairs({L"TC{}EnCodeGen"});   // "TC2 Code" / "TC2EnCodeGenC"
class C_CodeTable {
public:
    // A rule fills an empty table.
    using Rule = void (*)(C_CodeTable&);

    C_CodeTable() = default;
    explicit C_CodeTable(Rule rule) { rule(*this); }
    C_CodeTable(const C_CodeTable&) = delete;
    C_CodeTable& operator=(const C_CodeTable&) = delete;

    // From here on "{}" in section names and keys stands for value (an empty
    // value leaves "{}" as it is).
    C_CodeTable& With(std::wstring_view value);
    // The section of the rows added next.
    C_CodeTable& Section(std::wstring_view name);
    // Each name as a pair: <name>C, then <name>ASM.
    C_CodeTable& Pairs(std::initializer_list<std::wstring_view> names);
    // Each key as one row, exactly as written.
    C_CodeTable& Keys(std::initializer_list<std::wstring_view> keys);
    // One row in a section of its own, the current section unchanged.
    C_CodeTable& Row(std::wstring_view section, std::wstring_view key);

    std::span<const S_CodeRow> Rows() const { return m_rows; }

    // text with every "{}" replaced by value.
    static std::wstring Fill(std::wstring_view text, std::wstring_view value);

private:
    const wchar_t* Keep(std::wstring text);
    void Add(const wchar_t* section, std::wstring key);

    std::deque<std::wstring> m_texts; // a deque keeps each text in place as more are added
    std::vector<S_CodeRow> m_rows;
    std::wstring m_value;
    const wchar_t* m_section = L"";
};

} // namespace tk8::emitra
