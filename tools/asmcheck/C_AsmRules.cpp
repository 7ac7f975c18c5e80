/*
 * Builds a mnemonic table, looked up in any letter case, from an INI description. Load and
 * LoadText both pass a document to Read, which fills the table from [Instructions], [Directives]
 * and [Macros] in that order and then takes the comment marker from [Syntax]. Each value is split
 * on '|' into operand lists and each list on ',' into forms spelt as in kFormNames, with "-" for
 * an empty list. Every failure empties the table and sets m_error, so Find then returns null.
 * ListsText turns the lists back into that spelling for messages.
 */
#include "C_AsmRules.h"

#include "CmText.h"

namespace tk8::asmcheck {

namespace {

using orlith::common::C_CmIniDocument;

// Pairs a form's spelling with its form. Parsing reads the table one way and ListsText the other.
struct S_FormName {
    std::wstring_view text;
    E_OperandForm form;
};

// The spellings of the operand forms in the description file.
constexpr S_FormName kFormNames[] = {
    {L"A", E_OperandForm::kAccumulator},  {L"#imm", E_OperandForm::kImmediate}, {L"reg", E_OperandForm::kRegister},
    {L"bit", E_OperandForm::kBit},        {L"label", E_OperandForm::kLabel},    {L"addr", E_OperandForm::kAddress},
    {L"name", E_OperandForm::kName},
};

constexpr std::wstring_view kNoOperands = L"-";

std::wstring_view Trim(std::wstring_view text)
{
    // Only spaces and tabs are trimmed.
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// Mnemonics are ASCII; the key of the table is the upper-case spelling.
template <typename Text>
std::string UpperKey(const Text& text)
{
    // Keys and lookups go through the same upper-casing, so "push" finds "PUSH".
    std::string upper;
    for (const auto c : text)
        upper += static_cast<char>(orlith::common::CmUpperCase(static_cast<wchar_t>(c)));
    return upper;
}

// Calls f with each piece of text between separators (the last piece too).
template <typename F>
void ForEachPiece(std::wstring_view text, wchar_t separator, F f)
{
    // Empty text calls f once with an empty piece, and "a,,b" yields an empty middle piece, which
    // no form matches.
    for (;;) {
        const std::size_t at = text.find(separator);
        f(Trim(text.substr(0, at)));
        if (at == std::wstring_view::npos)
            return;
        text.remove_prefix(at + 1);
    }
}

bool ParseList(std::wstring_view text, C_AsmRules::OperandList& list)
{
    // Only a whole "-" means no operands. A "-" inside a list, as in "A,-", is an unknown form.
    if (text == kNoOperands)
        return true;
    bool ok = true;
    ForEachPiece(text, L',', [&](std::wstring_view piece) {
        for (const S_FormName& name : kFormNames) {
            // Spellings match exactly and with case, so "register" or "IMM" is rejected.
            if (piece == name.text) {
                list.push_back(name.form);
                return;
            }
        }
        // The lambda can only return from itself, so the flag carries the failure out of
        // ForEachPiece.
        ok = false;
    });
    return ok;
}

} // namespace

bool C_AsmRules::Load(const std::string& path)
{
    C_CmIniDocument document;
    if (!document.Load(orlith::common::CmPathFromBytes(path))) {
        m_mnemonics.clear();
        // Unlike the chip header's error, this message gives no system reason.
        m_error = path + ": cannot read the assembly description";
        return false;
    }
    return Read(document, path);
}

bool C_AsmRules::LoadText(std::wstring_view text, const std::string& name)
{
    C_CmIniDocument document;
    document.SetText(text);
    return Read(document, name);
}

bool C_AsmRules::Read(const C_CmIniDocument& document, const std::string& name)
{
    // Clearing first makes every load replace the table and not add to it.
    m_mnemonics.clear();
    // This stops at the first bad section. A mnemonic that appears twice, even in a different
    // letter case, keeps its first entry, since map::emplace never overwrites.
    if (!AddSection(document, L"Instructions", E_MnemonicKind::kInstruction, name)
        || !AddSection(document, L"Directives", E_MnemonicKind::kDirective, name)
        || !AddSection(document, L"Macros", E_MnemonicKind::kMacro, name))
        return false;
    // This is checked only after all three sections, so a description with only macros is
    // accepted.
    if (m_mnemonics.empty()) {
        m_error = name + ": the assembly description names no instruction";
        return false;
    }
    ReadSyntax(document);
    return true;
}

void C_AsmRules::ReadSyntax(const C_CmIniDocument& document)
{
    const std::optional<std::wstring> comment = document.Value(L"Syntax", L"Comment");
    // A missing or empty Comment keeps "//".
    m_comment = comment && !comment->empty() ? orlith::common::CmToUtf8(*comment) : "//";
}

bool C_AsmRules::AddSection(const C_CmIniDocument& document, std::wstring_view section, E_MnemonicKind kind,
                            const std::string& name)
{
    for (const C_CmIniDocument::Entry& entry : document.Entries(section)) {
        // Entries without "=" or with an empty key are skipped.
        if (!entry.hasEquals || entry.key.empty())
            continue;
        S_Mnemonic mnemonic{kind, {}, orlith::common::CmToUtf8(entry.key)};
        bool ok = true;
        // "A,#imm|A,reg" gives two lists. After a bad list, "ok &&" skips parsing the remaining
        // pieces.
        ForEachPiece(entry.value, L'|', [&](std::wstring_view piece) {
            OperandList list;
            ok = ok && ParseList(piece, list);
            mnemonic.lists.push_back(std::move(list));
        });
        if (!ok) {
            m_mnemonics.clear();
            m_error = name + ": [" + orlith::common::CmToUtf8(section) + "] " + mnemonic.spelling
                      + ": unknown operand form in \"" + orlith::common::CmToUtf8(entry.value) + "\"";
            return false;
        }
        // The key is upper case, while the spelling stays as the description writes it.
        m_mnemonics.emplace(UpperKey(entry.key), std::move(mnemonic));
    }
    return true;
}

const C_AsmRules::S_Mnemonic* C_AsmRules::Find(std::string_view mnemonic) const
{
    const auto it = m_mnemonics.find(UpperKey(mnemonic));
    return it == m_mnemonics.end() ? nullptr : &it->second;
}

std::string C_AsmRules::ListsText(const S_Mnemonic& mnemonic)
{
    std::wstring text;
    for (const OperandList& list : mnemonic.lists) {
        if (!text.empty())
            text += L" | ";
        // An empty list prints as "-", as in "'RETI' takes -".
        if (list.empty())
            text += kNoOperands;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0)
                text += L", ";
            // Each form has exactly one spelling in kFormNames, so each operand adds one word.
            for (const S_FormName& name : kFormNames) {
                if (name.form == list[i])
                    text += name.text;
            }
        }
    }
    return orlith::common::CmToUtf8(text);
}

} // namespace tk8::asmcheck
