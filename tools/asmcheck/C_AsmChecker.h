#pragma once
#include <span>
#include <string>
#include <string_view>

#include "C_AsmRules.h"
#include "C_ChipSymbols.h"

namespace tk8::asmcheck {

// Checks lines of TK8 assembly against the rules of a description and,
// when given, the register and bit names of the chip's header. Rules and
// symbols are borrowed and must outlive the checker.
class C_AsmChecker {
public:
    explicit C_AsmChecker(const C_AsmRules& rules, const C_ChipSymbols* symbols = nullptr)
        : m_rules(rules), m_symbols(symbols)
    {
    }

    // What is wrong with one source line (without its line break), or the
    // empty text when the line is a label, a directive, a macro, an
    // instruction with operands of the allowed forms, a comment or blank.
    std::string CheckLine(std::string_view line) const;

private:
    std::string CheckStatement(std::string_view statement) const;
    std::string CheckOperands(const C_AsmRules::S_Mnemonic& mnemonic, std::string_view operands) const;

    std::string CheckNames(const C_AsmRules::OperandList& list, std::span<const std::string_view> operands) const;

    const C_AsmRules& m_rules;
    const C_ChipSymbols* m_symbols;
};

} // namespace tk8::asmcheck
