#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "C_CmIniDocument.h"

namespace tk8::asmcheck {

// One operand form of the assembly description.
enum class E_OperandForm {
    kAccumulator, // A
    kImmediate,   // #imm: "#" and a byte, optionally in parentheses
    kRegister,    // reg: a name other than A
    kBit,         // bit: a name, or reg.n with n 0..7
    kLabel,       // label: a name
    kAddress,     // addr: a number or a label
    kName,        // name: any name
};

// The kind of a mnemonic, for the messages.
enum class E_MnemonicKind { kInstruction, kDirective, kMacro };

// The TK8 assembly language read from its description file (an INI file with
// the sections [Instructions], [Directives] and [Macros]; each key a
// mnemonic, each value the operand lists it takes, "|"-separated, each list
// comma-separated forms, "-" for none). Mnemonics match in any letter case.
class C_AsmRules {
public:
    using OperandList = std::vector<E_OperandForm>;

    struct S_Mnemonic {
        E_MnemonicKind kind;
        std::vector<OperandList> lists; // the operand lists it accepts
        std::string spelling;           // as the description writes it
    };

    // Reads the description. False when the file cannot be read or a value is
    // malformed; error() then says which file and line. A failed load leaves
    // no mnemonics.
    bool Load(const std::string& path);
    // The same from text already in memory (for tests); name names it in errors.
    bool LoadText(std::wstring_view text, const std::string& name);

    // The mnemonic, looked up without regard to letter case, or null. The
    // pointer stays valid until the next load.
    const S_Mnemonic* Find(std::string_view mnemonic) const;
    // The comment marker (default "//").
    const std::string& CommentMarker() const { return m_comment; }
    const std::string& Error() const { return m_error; }
    // The operand lists of a mnemonic as the description writes them
    // ("A, #imm | A, reg"), for messages.
    static std::string ListsText(const S_Mnemonic& mnemonic);

private:
    bool AddSection(const orlith::common::C_CmIniDocument& document, std::wstring_view section, E_MnemonicKind kind,
                    const std::string& name);
    bool Read(const orlith::common::C_CmIniDocument& document, const std::string& name);
    void ReadSyntax(const orlith::common::C_CmIniDocument& document);

    std::map<std::string, S_Mnemonic> m_mnemonics; // key: upper-case mnemonic
    std::string m_comment = "//";
    std::string m_error;
};

} // namespace tk8::asmcheck
