#pragma once
#include <set>
#include <string>
#include <string_view>

namespace tk8::asmcheck {

// The register and bit names a chip header declares: each "#define NAME
// TK8_SFR(...)" is a register, each "#define NAME TK8_BIT(...)" a bit.
class C_ChipSymbols {
public:
    // Reads the header. False when it cannot be read or declares no register;
    // Error() then says why.
    bool Load(const std::string& path);
    // The same from text already in memory (for tests).
    bool LoadText(std::string_view text, const std::string& name);

    bool IsRegister(std::string_view name) const { return m_registers.count(std::string(name)) != 0; }
    bool IsBit(std::string_view name) const { return m_bits.count(std::string(name)) != 0; }
    const std::string& Error() const { return m_error; }

private:
    std::set<std::string> m_registers;
    std::set<std::string> m_bits;
    std::string m_error;
};

} // namespace tk8::asmcheck
