/*
 * Collects register and bit names from a C chip header. It scans the header line by line for
 * object-like #define lines whose body starts with TK8_SFR( or TK8_BIT(, and parses nothing else.
 * Load reads the file's bytes and hands them to LoadText. LoadText replaces both sets on every
 * call and fails when no register was found.
 */
#include "C_ChipSymbols.h"

#include "CmFile.h"

namespace tk8::asmcheck {

namespace {

// Each of these is matched as an exact, case-sensitive prefix, so "# define" or "TK8_SFR (" is not
// recognised.
constexpr std::string_view kDefine = "#define";
constexpr std::string_view kRegisterMacro = "TK8_SFR(";
constexpr std::string_view kBitMacro = "TK8_BIT(";

std::string_view SkipBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

} // namespace

bool C_ChipSymbols::Load(const std::string& path)
{
    std::string bytes;
    if (const int error = orlith::common::CmReadFile(path, bytes); error != 0) {
        m_registers.clear();
        m_bits.clear();
        m_error = path + ": cannot read the chip header: " + orlith::common::CmErrorText(error);
        return false;
    }
    return LoadText(bytes, path);
}

bool C_ChipSymbols::LoadText(std::string_view text, const std::string& name)
{
    m_registers.clear();
    m_bits.clear();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Leading blanks are skipped, so "  #define  P1M ..." counts.
        std::string_view line = SkipBlanks(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.starts_with(kDefine))
            continue;
        line = SkipBlanks(line.substr(kDefine.size()));
        // A name followed directly by '(' is a function-like macro. A #define with nothing after
        // its name gives npos and is skipped as well.
        const std::size_t nameEnd = line.find_first_of(" \t(");
        if (nameEnd == std::string_view::npos || line[nameEnd] == '(')
            continue; // a function-like macro, not a symbol
        const std::string symbol(line.substr(0, nameEnd));
        const std::string_view body = SkipBlanks(line.substr(nameEnd));
        // Any other body, such as "(FCLKMD = 1)", is ignored. Only the start of the body is
        // checked, so a trailing comment or "\r" does no harm.
        if (body.starts_with(kRegisterMacro))
            m_registers.insert(symbol);
        else if (body.starts_with(kBitMacro))
            m_bits.insert(symbol);
    }
    // A header with bits but no register fails here, and the bits found stay in m_bits.
    if (m_registers.empty()) {
        m_error = name + ": the chip header declares no register";
        return false;
    }
    return true;
}

} // namespace tk8::asmcheck
