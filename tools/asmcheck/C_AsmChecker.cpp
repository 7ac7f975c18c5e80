/*
 * Checks one line of TK8 assembly in fixed stages. CheckLine cuts off the comment marker the rules
 * name, rejects an unfilled "__" placeholder or any '$', and strips a leading label.
 * CheckStatement looks the first word up in the rules, and CheckOperands tries that mnemonic's
 * operand lists in order, matching each comma-separated piece by its form. When chip symbols were
 * given, CheckNames then looks register and bit operands up in the header. Each stage returns the
 * first problem as a message, or the empty string, so a line yields at most one message.
 */
#include "C_AsmChecker.h"

#include <optional>
#include <vector>

#include "CmNumber.h"
#include "CmText.h"

namespace tk8::asmcheck {

namespace {

// An immediate must fit in a byte, so "#0x100" is rejected.
constexpr std::uint32_t kByteMax = 0xFF;
// An address is at most 16 bits, so "jmp 0x10000" is rejected.
constexpr std::uint32_t kAddressMax = 0xFFFF;
// The n in reg.n is a single digit from 0 to 7.
constexpr int kLastBit = 7;
constexpr std::string_view kPlaceholderPrefix = "__";

std::string_view Trim(std::string_view text)
{
    // Counting "\r" as blank lets CRLF lines trim cleanly.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool IsNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

// A name as the assembler takes it (placeholders excluded).
bool IsName(std::string_view text)
{
    // Anything starting with "__" is never a name, so a placeholder can't pass as an operand.
    // "1abc" fails on its first character.
    if (text.empty() || !IsNameStart(text[0]) || text.starts_with(kPlaceholderPrefix))
        return false;
    for (const char c : text) {
        if (!IsNameChar(c))
            return false;
    }
    return true;
}

bool IsAccumulator(std::string_view text)
{
    // The accumulator is spelt A in either letter case, as in "mov a,#255".
    return text == "A" || text == "a";
}

// A decimal or "0x" hexadecimal number of at most max; the whole text.
bool IsNumber(std::string_view text, std::uint32_t max)
{
    if (text.empty())
        return false;
    // The text counts as hex only when at least one character follows "0x".
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    const int radix = hex ? 16 : 10;
    for (const char c : digits) {
        if (orlith::common::CmDigitValue(static_cast<wchar_t>(c)) >= radix)
            return false;
    }
    // Capping the digits at 8 keeps the value within uint32_t before it is read. It also rejects a
    // padded number such as "000000001".
    if (digits.size() > 8)
        return false;
    // Widening one char at a time is enough here, since every character has already passed as a
    // digit.
    const std::wstring wide(text.begin(), text.end());
    const std::optional<std::uint32_t> value = orlith::common::CmReadInteger(wide, radix);
    return value && *value <= max;
}

bool IsImmediate(std::string_view text)
{
    if (!text.starts_with('#'))
        return false;
    // "# 5" is accepted after trimming, and one pair of parentheses is stripped, so "#(0x5A)"
    // reads as 0x5A. A bare "#" leaves empty text, which fails.
    std::string_view value = Trim(text.substr(1));
    if (value.starts_with('(') && value.ends_with(')'))
        value = Trim(value.substr(1, value.size() - 2));
    return IsNumber(value, kByteMax);
}

bool IsBit(std::string_view text)
{
    const std::size_t dot = text.find('.');
    // Without a dot, any name except A is a bit. "FGIE" passes and "A" does not.
    if (dot == std::string_view::npos)
        return IsName(text) && !IsAccumulator(text);
    const std::string_view bit = text.substr(dot + 1);
    // "P1M.3" passes. "P1M.8" fails because '8' - '0' is greater than 7, and "P1M.10" fails on its
    // length.
    return IsName(text.substr(0, dot)) && bit.size() == 1 && bit[0] >= '0' && bit[0] - '0' <= kLastBit;
}

bool Matches(E_OperandForm form, std::string_view operand)
{
    switch (form) {
    case E_OperandForm::kAccumulator:
        return IsAccumulator(operand);
    case E_OperandForm::kImmediate:
        return IsImmediate(operand);
    case E_OperandForm::kRegister:
    case E_OperandForm::kLabel:
        // Registers and labels take the same syntax. They differ only in CheckNames, which looks
        // registers up in the header and never looks labels up.
        return IsName(operand) && !IsAccumulator(operand);
    case E_OperandForm::kBit:
        return IsBit(operand);
    case E_OperandForm::kAddress:
        // An address is a number up to 0xFFFF or a name other than A.
        return IsNumber(operand, kAddressMax) || (IsName(operand) && !IsAccumulator(operand));
    case E_OperandForm::kName:
        // A name here may be A, but it may not start with a digit, so "CHIP 2711" fails.
        return IsName(operand);
    }
    return false;
}

std::vector<std::string_view> SplitOperands(std::string_view operands)
{
    std::vector<std::string_view> pieces;
    // An empty operand text gives zero pieces, which matches only an empty ("-") operand list.
    if (operands.empty())
        return pieces;
    for (;;) {
        const std::size_t comma = operands.find(',');
        // Each piece is trimmed, so "a,#255" gives "a" and "#255". A trailing comma leaves an
        // empty last piece, which matches no form.
        pieces.push_back(Trim(operands.substr(0, comma)));
        if (comma == std::string_view::npos)
            return pieces;
        operands.remove_prefix(comma + 1);
    }
}

// The first word that starts with "__" (a placeholder nobody filled), or empty.
std::string_view FindPlaceholder(std::string_view text)
{
    for (std::size_t at = text.find(kPlaceholderPrefix); at != std::string_view::npos;
         at = text.find(kPlaceholderPrefix, at + 1)) {
        // A "__" inside a longer name, as in "X__Y", is not a placeholder. The search then resumes
        // one character further on.
        if (at > 0 && IsNameChar(text[at - 1]))
            continue;
        std::size_t end = at;
        while (end < text.size() && IsNameChar(text[end]))
            ++end;
        // The placeholder runs over the name characters that follow, so "#__T0CInitialvalue"
        // yields "__T0CInitialvalue".
        return text.substr(at, end - at);
    }
    return {};
}

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

} // namespace

std::string C_AsmChecker::CheckLine(std::string_view line) const
{
    // The marker is found anywhere in the line. When there is none, npos keeps the whole line.
    const std::size_t comment = line.find(m_rules.CommentMarker());
    std::string_view code = Trim(line.substr(0, comment));
    if (code.empty())
        return {};
    // Placeholders are checked before the mnemonic, so "__B0BValue FTC0X8" is reported as a
    // placeholder and not as an unknown instruction.
    const std::string_view placeholder = FindPlaceholder(code);
    if (!placeholder.empty())
        return "unfilled placeholder " + Quoted(placeholder);
    if (code.find('$') != std::string_view::npos)
        return "stray '$' in " + Quoted(code);
    // The first colon ends the label, so "main_loop: jmp main_loop" checks "jmp main_loop" next.
    // In ": NOP" the label is empty and is reported as "bad label ''".
    const std::size_t colon = code.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view label = Trim(code.substr(0, colon));
        if (!IsName(label))
            return "bad label " + Quoted(label);
        code = Trim(code.substr(colon + 1));
        // A line holding only a label is valid.
        if (code.empty())
            return {};
    }
    return CheckStatement(code);
}

std::string C_AsmChecker::CheckStatement(std::string_view statement) const
{
    // The mnemonic ends at the first blank or tab, so "mov a,#255" gives "mov" and "a,#255".
    const std::size_t blank = statement.find_first_of(" \t");
    const std::string_view word = statement.substr(0, blank);
    const std::string_view operands = blank == std::string_view::npos ? std::string_view() : Trim(statement.substr(blank));
    const C_AsmRules::S_Mnemonic* mnemonic = m_rules.Find(word);
    if (!mnemonic)
        return "unknown instruction or directive " + Quoted(word);
    return CheckOperands(*mnemonic, operands);
}

std::string C_AsmChecker::CheckOperands(const C_AsmRules::S_Mnemonic& mnemonic, std::string_view operands) const
{
    const std::vector<std::string_view> pieces = SplitOperands(operands);
    // The lists are tried in the description's order. Only the first list that every piece matches
    // goes on to the name check.
    for (const C_AsmRules::OperandList& list : mnemonic.lists) {
        if (list.size() != pieces.size())
            continue;
        bool all = true;
        for (std::size_t i = 0; i < list.size() && all; ++i)
            all = Matches(list[i], pieces[i]);
        if (all)
            return CheckNames(list, pieces);
    }
    // The message uses the description's spelling and all of its lists, for example "'MOV' takes
    // A, #imm | A, reg | reg, A, not 'A'", and shows "-" when there were no operands.
    return Quoted(mnemonic.spelling) + " takes " + C_AsmRules::ListsText(mnemonic) + ", not "
           + Quoted(operands.empty() ? std::string_view("-") : operands);
}

std::string C_AsmChecker::CheckNames(const C_AsmRules::OperandList& list,
                                     std::span<const std::string_view> operands) const
{
    // Without a header, a well-formed line passes.
    if (!m_symbols)
        return {};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string_view operand = operands[i];
        if (list[i] == E_OperandForm::kRegister && !m_symbols->IsRegister(operand))
            return Quoted(operand) + " is not a register of the chip";
        if (list[i] == E_OperandForm::kBit) {
            const std::size_t dot = operand.find('.');
            // For reg.n only the register must be declared, while a plain bit name must be a
            // declared bit. "P2M.0" fails when P2M is not a register.
            if (dot != std::string_view::npos ? !m_symbols->IsRegister(operand.substr(0, dot))
                                              : !m_symbols->IsBit(operand))
                return Quoted(operand) + " is not a bit of the chip";
        }
    }
    return {};
}

} // namespace tk8::asmcheck
