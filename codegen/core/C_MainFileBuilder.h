#pragma once
#include <span>
#include <string>
#include <string_view>

#include "I_EmitraCodeGen.h"

namespace tk8::emitra {

// Assembles the main source text from the Common generator's frame and the
// peripheral generators' functions, calls, declarations and interrupt code,
// in C or in assembly. Kept apart from the facade so that it can be driven
// by any set of generators. Not copyable; the texts it returns stay valid
// until the next Build or its destruction.
class C_MainFileBuilder {
public:
    struct S_Options {
        int codeType;  // 100 C, otherwise assembly
        int activeId;  // id of the peripheral shown; only its function keeps its "$" marks
        bool shared;   // every interrupt enters one routine
    };

    C_MainFileBuilder() = default;
    C_MainFileBuilder(const C_MainFileBuilder&) = delete;
    C_MainFileBuilder& operator=(const C_MainFileBuilder&) = delete;

    // generators[id] is the generator of that id; [0] is the Common generator
    // (its GenerateCode(0) is called), the others are visited in id order.
    // Null entries are skipped. Returns the main text.
    const std::wstring& Build(std::span<orlith::common::I_EmitraCodeGen* const> generators,
                              const S_Options& options);

    const std::wstring& MainText() const { return m_main; }
    // The declaration list of the last Build.
    const std::wstring& Declarations() const { return m_declarations; }

    // The vector table that replaces "jmp isr": for every address from 8 up
    // to the highest one declared as "[0x..] label(" in the texts, "\JMP
    // label" or "\NOP". The first declaration of an address wins; addresses
    // below 8 or above 0xFFFF have no place in it and are skipped.
    static std::wstring VectorTable(std::span<const std::wstring_view> vectorTexts);

private:
    void AppendPeripherals(std::span<orlith::common::I_EmitraCodeGen* const> generators, int activeId,
                           std::wstring& calls, std::wstring& functions);
    void MergeInterrupts(std::span<orlith::common::I_EmitraCodeGen* const> generators, const S_Options& options);

    std::wstring m_main;
    std::wstring m_declarations;
};

} // namespace tk8::emitra
