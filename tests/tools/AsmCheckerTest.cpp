#include <gtest/gtest.h>

#include <string>

#include "C_AsmChecker.h"
#include "C_AsmRules.h"
#include "C_ChipSymbols.h"

namespace tk8::asmcheck {
namespace {

const std::string kShippedRules = std::string(KORVANE_SOURCE_DIR) + "/data/Configs/TK8Assembly.txt";

class AsmCheckerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_rules.Load(kShippedRules)) << m_rules.Error(); }

    C_AsmRules m_rules;
};

// Lines the generators and templates write; every one must pass.
TEST_F(AsmCheckerTest, AcceptsWhatTheGeneratedFilesHold)
{
    const C_AsmChecker checker(m_rules);
    const char* const lines[] = {
        "",
        "   ",
        "CHIP TK8P2711",
        ".code",
        ".ENDP",
        "org 0x0000",
        "ORG 8",
        "  jmp reset",
        "  JMP T0_ISR",
        "  NOP",
        "reset:",
        "L12:",
        "main_loop: jmp main_loop",
        "  CALL OperationMode_Init",
        "  MOV A, #(0x5A)",
        "  MOV A, #0x9C",
        "  mov a,#255",
        "  B0MOV WDTR, A",
        "  B0MOV T0C, A  //0.200000ms",
        "  B0BSET FGIE",
        "  B0BCLR FTC0X8  //CLK source: Fcpu",
        "  B0BSET P1M.3",
        "  B0BTS1 FT0IRQ",
        "  Slow2Normal",
        "  ret",
        "  reti",
        "// interrupt service routines",
        "  // T0 interval elapsed",
        "\r",
        "  B0BSET FUTXEN  // transmitter on\r",
    };
    for (const char* line : lines)
        EXPECT_EQ(checker.CheckLine(line), "") << "line: " << line;
}

// Faults a broken template or generator leaves behind, with the message
// that names them.
TEST_F(AsmCheckerTest, ReportsBadLines)
{
    const C_AsmChecker checker(m_rules);
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        // A placeholder the generator did not fill (a misspelt name in a template).
        {"  MOV A, #__T0CInitialvalue", "unfilled placeholder '__T0CInitialvalue'"},
        {"  __B0BValue FTC0X8", "unfilled placeholder '__B0BValue'"},
        // A "$" left of a "$H"/"$L" split or of the active-unit mark.
        {"  MOV A, #0x07$H", "stray '$' in 'MOV A, #0x07$H'"},
        // C text in the assembly file.
        {"  T0M = 0x50;", "unknown instruction or directive 'T0M'"},
        {"void main(void)", "unknown instruction or directive 'void'"},
        // Operand forms the instructions do not take.
        {"  MOV T0M, #0x50", "'MOV' takes A, #imm | A, reg | reg, A, not 'T0M, #0x50'"},
        {"  MOV A, #0x100", "'MOV' takes A, #imm | A, reg | reg, A, not 'A, #0x100'"},
        {"  MOV A, #", "'MOV' takes A, #imm | A, reg | reg, A, not 'A, #'"},
        {"  MOV A", "'MOV' takes A, #imm | A, reg | reg, A, not 'A'"},
        {"  B0BSET", "'B0BSET' takes bit, not '-'"},
        {"  B0BSET P1M.8", "'B0BSET' takes bit, not 'P1M.8'"},
        {"  B0BSET A", "'B0BSET' takes bit, not 'A'"},
        {"  reti 1", "'RETI' takes -, not '1'"},
        {"  jmp 0x10000", "'JMP' takes addr, not '0x10000'"},
        {"CHIP 2711", "'CHIP' takes name, not '2711'"},
        // A label that is not a name.
        {"1abc:", "bad label '1abc'"},
        {": NOP", "bad label ''"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checker.CheckLine(c.line), c.message) << "line: " << c.line;
}

// With the chip's header, register and bit operands must be names the chip
// declares: a template that names another chip's register fails here even
// though its line is well formed.
TEST_F(AsmCheckerTest, NamesComeFromTheChipHeader)
{
    C_ChipSymbols symbols;
    ASSERT_TRUE(symbols.LoadText("#include \"TK8Core.h\"\n"
                                 "#define T0M   TK8_SFR(0xD0) /* T0 mode */\n"
                                 "  #define  P1M TK8_SFR(0x81)\n"
                                 "#define FT0ENB TK8_BIT(0xDD, 0)\n"
                                 "#define SlowMode (FCLKMD = 1)\n"
                                 "#define TK8_SFR(address) (*(volatile unsigned char *)(address))\n",
                                 "chip.h"));
    const C_AsmChecker checker(m_rules, &symbols);
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"  B0MOV T0M, A", ""},
        {"  B0BSET FT0ENB", ""},
        {"  B0BSET P1M.3", ""},         // a bit of a declared register
        {"  jmp T0_ISR", ""},           // labels are not the header's business
        {"  SlowMode", ""},             // a macro of the description
        {"  B0MOV TC0M, A", "'TC0M' is not a register of the chip"},
        {"  B0MOV FT0ENB, A", "'FT0ENB' is not a register of the chip"},
        {"  B0BSET FTC0ENB", "'FTC0ENB' is not a bit of the chip"},
        {"  B0BSET T0M", "'T0M' is not a bit of the chip"},
        {"  B0BCLR P2M.0", "'P2M.0' is not a bit of the chip"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checker.CheckLine(c.line), c.message) << "line: " << c.line;

    EXPECT_FALSE(symbols.LoadText("#define SlowMode (FCLKMD = 1)\n", "empty.h"));
    EXPECT_EQ(symbols.Error(), "empty.h: the chip header declares no register");
}

TEST(AsmRulesTest, DescriptionErrorsNameTheFileAndTheEntry)
{
    C_AsmRules rules;
    EXPECT_FALSE(rules.LoadText(L"[Instructions]\nMOV=A,#imm|A,register\n", "bad.txt"));
    EXPECT_EQ(rules.Error(), "bad.txt: [Instructions] MOV: unknown operand form in \"A,#imm|A,register\"");
    EXPECT_EQ(rules.Find("MOV"), nullptr);

    EXPECT_FALSE(rules.LoadText(L"; nothing\n", "empty.txt"));
    EXPECT_EQ(rules.Error(), "empty.txt: the assembly description names no instruction");

    EXPECT_FALSE(rules.Load("/nonexistent/TK8Assembly.txt"));
    EXPECT_EQ(rules.Error(), "/nonexistent/TK8Assembly.txt: cannot read the assembly description");
}

// The rules are data: a mnemonic added to the description is accepted, in
// any letter case, with the comment marker the description names.
TEST(AsmRulesTest, RulesComeFromTheDescription)
{
    C_AsmRules rules;
    ASSERT_TRUE(rules.LoadText(L"[Syntax]\nComment=;\n[Instructions]\nPUSH=-\nBTGL=bit\n", "own.txt"));
    const C_AsmChecker checker(rules);
    EXPECT_EQ(checker.CheckLine("  push ; save"), "");
    EXPECT_EQ(checker.CheckLine("  BTGL FLAG.2"), "");
    EXPECT_EQ(checker.CheckLine("  MOV A, #1"), "unknown instruction or directive 'MOV'");
    EXPECT_EQ(checker.CheckLine("  NOP // here"), "unknown instruction or directive 'NOP'");
}

} // namespace
} // namespace tk8::asmcheck
