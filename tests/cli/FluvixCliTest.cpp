// The flash functions of the shipped chip as a build script gets them from
// korvane: each command a process of its own, so the unit text cache is
// rebuilt from the project every time and must agree with what was shown.
#include <fstream>
#include <string>
#include <vector>

#include "GoldenFile.h"
#include "KorvaneFixture.h"

namespace {

using namespace tk8::cli::test;
using tk8::test::CompareWithGoldenFile;

using FluvixCliTest = KorvaneTest;
using S_Run = Result;

// Erase at 1a (0x00, 0x1A), then Program of 5 words from RAM 1A0: FLCNT =
// 5 * 8 | 0x1A0 >> 8 = 0x29. Erase keeps its code while the Program page is
// edited, and both functions are called and declared in unit order.
TEST_F(FluvixCliTest, EraseAndProgramFunctionsOfTheShippedChip)
{
    ASSERT_EQ(Run("new F --chip TK8P2711 --location .").status, 0);
    for (const char* arguments : {
             "set F/F.kvp Fluvix 7=1a",
             "add F/F.kvp Fluvix",
             "set F/F.kvp Fluvix --unit 1 13=1A0 14=5",
             "add F/F.kvp Fluvix --unit 1",
         }) {
        const S_Run r = Run(arguments);
        ASSERT_EQ(r.status, 0) << arguments << ": " << r.err;
        EXPECT_EQ(r.err, "") << arguments;
    }
    const S_Run preview = Run("preview F/F.kvp Fluvix --unit 1 --lang asm");
    EXPECT_EQ(preview.status, 0);
    EXPECT_EQ(preview.err, "");
    EXPECT_EQ(preview.out, "\r\n  MOV A, #0x07\r\n  B0MOV FLADRH, A  // first flash word, high byte"
                           "\r\n  MOV A, #0xE0\r\n  B0MOV FLADRL, A  // first flash word, low byte"
                           "\r\n  MOV A, #0xA0\r\n  B0MOV FLRAML, A  // RAM address of the words, low byte"
                           "\r\n  MOV A, #0x29\r\n  B0MOV FLCNT, A  // word count in bits 7..3, RAM address bits 9..8 in bits 1..0"
                           "\r\n  MOV A, #0x5A\r\n  B0MOV FLCMD, A  // program the words");

    const S_Run generated = Run("generate F/F.kvp");
    ASSERT_EQ(generated.status, 0) << generated.err;
    EXPECT_EQ(CompareWithGoldenFile(Read(dir / "F" / "F.c"), kData / "golden" / "flash.c"), "");
    EXPECT_EQ(CompareWithGoldenFile(Read(dir / "F" / "F.asm"), kData / "golden" / "flash.asm"), "");
    // The unit text cache never reaches the stored code: the flash sections
    // hold the two function rows and the two unit flags, nothing else.
    std::ifstream stored(dir / "F" / "F.cg");
    std::string line;
    std::string section;
    std::vector<std::string> keys;
    while (std::getline(stored, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with("["))
            section = line;
        else if (section.starts_with("[Fluvix") && line.find('=') != std::string::npos)
            keys.push_back(section + line.substr(0, line.find('=')));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"[Fluvix Code]Code_C", "[Fluvix Code]Code_A",
                                              "[Fluvix_Erase Code]CodeGen", "[Fluvix_Program Code]CodeGen"}));
}

// The chip lists units 0 and 1: no third unit to show.
TEST_F(FluvixCliTest, AUnitTheChipDoesNotListIsRefused)
{
    ASSERT_EQ(Run("new F --chip TK8P2711 --location .").status, 0);
    const S_Run r = Run("preview F/F.kvp Fluvix --unit 2");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: The chip has no unit 2 of peripheral 8 - " + std::string(KORVANE_BIN_DIR) +
                         "/Configs/TK8P2711.ini\n");
}

} // namespace
