// korvane as a build script sees it: run as a subprocess on temporary folders,
// its output and the files it writes compared byte for byte with golden files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GoldenFile.h"
#include "KorvaneFixture.h"

namespace {

using namespace tk8::cli::test;
using tk8::test::CompareWithGoldenFile;

TEST_F(KorvaneTest, ChipsListsTheCatalogue)
{
    const Result r = Run("chips");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(CompareWithGoldenFile(r.out, kData / "golden" / "chips.txt"), "");
    EXPECT_EQ(r.err, "");
}

// The catalogue is edited by hand: a chip list that ends in a comma and a
// series whose chip list is missing are listed without empty chip names, and
// a chip of such a list still makes a project.
TEST_F(KorvaneTest, ChipsToleratesATrailingCommaAndASeriesWithoutChips)
{
    const fs::path configs = dir / "Configs";
    fs::copy(fs::path(KORVANE_BIN_DIR) / "Configs", configs, fs::copy_options::recursive);
    Write(configs / "UIConfigure.ini", "[General]\nAllSeriesNum=2\nSer1=TK8P27 series\nSer1Chips=TK8P2711,TK8P2701,\n"
                                        "Ser2=Future series\n");
    const Result chips = Run("chips --configs Configs");
    EXPECT_EQ(chips.status, 0);
    EXPECT_EQ(chips.out, "TK8P27 series\n  TK8P2711\n  TK8P2701\nFuture series\n");
    EXPECT_EQ(chips.err, "");
    const Result created = Run("new Last --chip TK8P2701 --configs Configs");
    EXPECT_EQ(created.status, 0) << created.err;
}

TEST_F(KorvaneTest, NewCreatesAndSavesTheProject)
{
    const Result r = Run("new Blink --chip TK8P2711 --location '" + dir.string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, (dir / "Blink" / "Blink.kvp").string() + "\n");
    const fs::path folder = dir / "Blink";
    EXPECT_EQ(CompareWithGoldenFile(Read(folder / "Blink.kvp"), kData / "golden" / "new.kvp"), "");
    EXPECT_EQ(CompareWithGoldenFile(Read(folder / "Blink.kvp.bk"), kData / "golden" / "new.kvp"), "");
    EXPECT_EQ(CompareWithGoldenFile(Read(folder / "Blink.c"), kData / "golden" / "new.c"), "");
    EXPECT_EQ(CompareWithGoldenFile(Read(folder / "Blink.asm"), kData / "golden" / "new.asm"), "");
    EXPECT_TRUE(fs::is_regular_file(folder / "Blink.cg"));
}

TEST_F(KorvaneTest, NewWithoutMainAndInTheCurrentFolder)
{
    const Result r = Run("new Bare --chip TK8P2711 --no-main");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, (fs::canonical(dir) / "Bare" / "Bare.kvp").string() + "\n");
    EXPECT_EQ(Read(dir / "Bare" / "Bare.c").find("main"), std::string::npos);
}

TEST_F(KorvaneTest, NewRefusesAnExistingFolderAndAnUnknownChip)
{
    fs::create_directory(dir / "Taken");
    const auto before = Snapshot(dir);
    Result r = Run("new Taken --chip TK8P2711");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "TK8Korvane: The project folder is exist!\n");
    r = Run("new Other --chip TK8X0000");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: Unknown chip - TK8X0000\n");
    EXPECT_EQ(Snapshot(dir), before);
}

TEST_F(KorvaneTest, GenerateWritesTheFilesOfTheSampleProject)
{
    CopySample();
    const Result r = Run("generate Sample/Sample.kvp");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const fs::path folder = dir / "Sample";
    EXPECT_EQ(Read(folder / "Sample.kvp"), Read(kData / "sample" / "Sample.kvp"));
    EXPECT_EQ(Read(folder / "Sample.kvp.bk"), Read(kData / "sample" / "Sample.kvp"));
    EXPECT_EQ(CompareWithGoldenFile(Read(folder / "Sample.c"), kData / "golden" / "sample.c"), "");
    EXPECT_EQ(CompareWithGoldenFile(Read(folder / "Sample.asm"), kData / "golden" / "sample.asm"), "");
    EXPECT_TRUE(fs::is_regular_file(folder / "Sample.cg"));
    // A second run over its own output changes nothing.
    const auto once = Snapshot(dir);
    ASSERT_EQ(Run("generate Sample/Sample.kvp").status, 0);
    EXPECT_EQ(Snapshot(dir), once);
}

TEST_F(KorvaneTest, SetCommitsTheItemsAndAddMarksTheUnit)
{
    CopySample();
    Result r = Run("set Sample/Sample.kvp OperationMode 1='Green mode'");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string project = Read(dir / "Sample" / "Sample.kvp");
    EXPECT_NE(project.find("[Peripheral 1]"), std::string::npos);
    EXPECT_NE(project.find("1=Green mode"), std::string::npos);
    r = Run("add Sample/Sample.kvp 1");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string stored = Read(dir / "Sample" / "Sample.cg");
    const auto section = stored.find("[Operation Mode Code]");
    ASSERT_NE(section, std::string::npos);
    EXPECT_NE(stored.find("CodeGen=1", section), std::string::npos);
    r = Run("remove Sample/Sample.kvp 1");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(Read(dir / "Sample" / "Sample.cg").find("CodeGen=0", section), std::string::npos);
    EXPECT_EQ(Run("add Sample/Sample.kvp all").status, 0);
}

// The sample that scripts/run-sample shows: T0 and TC0 with their intervals
// and interrupts set, added to the main file, then generated from the saved
// project. T0: 4 MHz / 8, 0.5 ms = 250 counts -> T0C 0x06; TC0: 4 MHz / 16,
// 0.5 ms = 125 counts -> TC0C = TC0R = 0x83, mode byte rate 0x40 + reload 0x04.
TEST_F(KorvaneTest, ATimerProjectGeneratesTheTimerCode)
{
    const Result created = Run("new Timer --chip TK8P2711 --location '" + dir.string() + "'");
    ASSERT_EQ(created.status, 0) << created.err;
    for (const char* arguments : {
             "set Timer/Timer.kvp Tickwave 19=0.5 13=1",
             "set Timer/Timer.kvp Tickwave --unit 4 120=0.5 109=1",
             "add Timer/Timer.kvp Tickwave",
             "add Timer/Timer.kvp Tickwave --unit 4",
             "generate Timer/Timer.kvp",
         }) {
        const Result r = Run(arguments);
        ASSERT_EQ(r.status, 0) << arguments << ": " << r.err;
        EXPECT_EQ(r.err, "") << arguments;
    }
    const fs::path folder = dir / "Timer";
    EXPECT_EQ(CompareWithGoldenFile(Read(folder / "Timer.kvp"), kData / "golden" / "timer.kvp"), "");
    EXPECT_EQ(CompareWithGoldenFile(Read(folder / "Timer.c"), kData / "golden" / "timer.c"), "");
    EXPECT_EQ(CompareWithGoldenFile(Read(folder / "Timer.asm"), kData / "golden" / "timer.asm"), "");
    const std::string stored = Read(folder / "Timer.cg");
    for (const char* unit : {"[Tickwave_T0]", "[Tickwave_TC0]"}) {
        const auto section = stored.find(unit);
        ASSERT_NE(section, std::string::npos) << unit;
        EXPECT_EQ(stored.compare(stored.find('\n', section) + 1, 10, "CodeGen=1\n"), 0) << unit;
    }
}

TEST_F(KorvaneTest, TimerWarningsAreForTheFinalValuesAndPrintedOnce)
{
    ASSERT_EQ(Run("new W --chip TK8P2711 --location '" + dir.string() + "'").status, 0);
    const std::string warning = "TK8Korvane: Illegal T0C initial time, please check parameters!\n";
    // T0 counts at 16 MHz / 4 / 8 = 500 kHz (the chip's defaults): 0.2 s needs
    // 100000 counts of an 8-bit timer, 0.0001 s needs 50. The first set passes through 0.2 s
    // (unit first) but ends legal: no warning.
    Result r = Run("set W/W.kvp Tickwave 18=s 19=0.0001");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // 1 s is illegal: one warning, although the preview is rebuilt several times.
    r = Run("set W/W.kvp Tickwave 19=1");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, warning);
    r = Run("preview W/W.kvp Tickwave");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, warning);
    EXPECT_NE(r.out.find("T0C = 0x00;"), std::string::npos) << r.out;
    // Other units of the page are not about T0: no warning on their way to the page.
    for (const char* arguments : {"preview W/W.kvp Tickwave --unit 4", "add W/W.kvp Tickwave --unit 4",
                                  "set W/W.kvp Tickwave --unit 4 120=0.5"}) {
        r = Run(arguments);
        EXPECT_EQ(r.status, 0) << arguments;
        EXPECT_EQ(r.err, "") << arguments;
    }
    // Nor is the illegal value that a set is about to replace.
    r = Run("set W/W.kvp Tickwave 19=0.0001");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

TEST_F(KorvaneTest, WithoutAUnitsKeyEveryUnitOfTheGeneratorCanBeShown)
{
    // A chip file without Units (it is data for tools, and older files lack
    // it) still offers the timer/counter units the generator has.
    const fs::path configs = dir / "Configs";
    fs::copy(fs::path(KORVANE_BIN_DIR) / "Configs", configs, fs::copy_options::recursive);
    std::string chip = Read(configs / "TK8P2711.ini");
    const auto units = chip.find("Units=");
    ASSERT_NE(units, std::string::npos);
    chip.erase(units, chip.find('\n', units) + 1 - units);
    std::ofstream(configs / "TK8P2711.ini", std::ios::binary | std::ios::trunc) << chip;

    ASSERT_EQ(Run("new U --chip TK8P2711 --location . --configs Configs").status, 0);
    // TC1 was listed before; TC2 never was (the starter templates have none for it).
    const Result tc1 = Run("preview U/U.kvp Tickwave --unit 5 --configs Configs");
    EXPECT_EQ(tc1.status, 0) << tc1.err;
    EXPECT_NE(tc1.out.find("TC1M"), std::string::npos) << tc1.out;
    const Result tc2 = Run("preview U/U.kvp Tickwave --unit 6 --configs Configs");
    EXPECT_EQ(tc2.status, 0) << tc2.err;
    EXPECT_EQ(tc2.err, "");
    const Result beyond = Run("preview U/U.kvp Tickwave --unit 8 --configs Configs");
    EXPECT_EQ(beyond.status, 1);
    EXPECT_EQ(beyond.err, "error: The chip has no unit 8 of peripheral 3 - Configs/TK8P2711.ini\n");
}

TEST_F(KorvaneTest, AListedUnitTheGeneratorLacksIsNotOffered)
{
    // Chip data that lists timer unit 9 (the generator has 0..7) names a unit
    // nothing can build: it is refused, and `add all` passes over it.
    const fs::path configs = dir / "Configs";
    fs::copy(fs::path(KORVANE_BIN_DIR) / "Configs", configs, fs::copy_options::recursive);
    std::string chip = Read(configs / "TK8P2711.ini");
    const std::string listed = "Units=0|1|4|5\n";
    const auto units = chip.find(listed);
    ASSERT_NE(units, std::string::npos);
    chip.replace(units, listed.size(), "Units=0|1|4|5|9\n");
    std::ofstream(configs / "TK8P2711.ini", std::ios::binary | std::ios::trunc) << chip;

    ASSERT_EQ(Run("new U --chip TK8P2711 --location . --configs Configs").status, 0);
    const Result nine = Run("preview U/U.kvp Tickwave --unit 9 --configs Configs");
    EXPECT_EQ(nine.status, 1);
    EXPECT_EQ(nine.err, "error: The chip has no unit 9 of peripheral 3 - Configs/TK8P2711.ini\n");
    const Result all = Run("add U/U.kvp all --configs Configs");
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(Read(dir / "U" / "U.cg").find("Tickwave_T9"), std::string::npos);
}

TEST_F(KorvaneTest, AProjectWithoutAChipIsRefusedAndNothingIsWritten)
{
    std::ofstream(dir / "Bad.kvp") << "[COMMON]\nCodeType=100\n";
    const auto before = Snapshot(dir);
    const Result r = Run("generate Bad.kvp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: Invalied TK8Korvane Project\n");
    EXPECT_EQ(Snapshot(dir), before);
}

TEST_F(KorvaneTest, AProjectPathWithoutKvpGetsAppendedNames)
{
    fs::copy_file(kData / "sample" / "Sample.kvp", dir / "sample.project");
    const Result r = Run("generate sample.project");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Read(dir / "sample.project"), Read(kData / "sample" / "Sample.kvp"));
    EXPECT_EQ(CompareWithGoldenFile(Read(dir / "sample.project.c"), kData / "golden" / "sample.c"), "");
    EXPECT_EQ(CompareWithGoldenFile(Read(dir / "sample.project.asm"), kData / "golden" / "sample.asm"), "");
    EXPECT_TRUE(fs::is_regular_file(dir / "sample.project.cg"));
    EXPECT_TRUE(fs::is_regular_file(dir / "sample.project.bk"));
}

TEST_F(KorvaneTest, AFirstSourceFileThatCannotBeWrittenWritesNothing)
{
    CopySample();
    // The sample is an assembly project: its first source file is the .asm.
    fs::create_directory(dir / "Sample" / "Sample.asm");
    const auto before = Snapshot(dir);
    const Result r = Run("generate Sample/Sample.kvp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: Failed to write file - Sample/Sample.asm: Is a directory\n");
    EXPECT_EQ(Snapshot(dir), before);
}

// A read-only project folder. Permissions do not bind root, so as root
// korvane runs as the unprivileged user "nobody" (the folder then belongs to
// someone else, which is the same refusal).
TEST_F(KorvaneTest, AnUnwritableFolderWritesNothing)
{
    constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    const bool root = ::geteuid() == 0;
    if (root && std::system("command -v setpriv >/dev/null") != 0)
        GTEST_SKIP() << "running as root without setpriv";
    CopySample();
    const auto before = Snapshot(dir);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec;
    fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(dir / "Sample", readOnly);
    const Result r = Run("generate Sample/Sample.kvp", root ? kAsNobody : "");
    fs::permissions(dir / "Sample", fs::perms::owner_all);
    EXPECT_EQ(r.status, 1);
    // The stored code is the first file published.
    EXPECT_EQ(r.err, "error: Failed to write file - Sample/Sample.cg: Permission denied\n");
    EXPECT_EQ(Snapshot(dir), before);
}

TEST_F(KorvaneTest, ProjectAndChipErrors)
{
    CopySample();
    std::ofstream(dir / "Ghost.kvp") << "[COMMON]\nChipName=TK8Q9999\n";
    // A chip name that leads out of the Configs folder, even to a real chip file.
    std::ofstream(dir / "Escape.kvp") << "[COMMON]\nChipName=../Configs/TK8P2711\n";
    const auto before = Snapshot(dir);
    const struct {
        const char* arguments;
        int status;
        std::string err;
    } cases[] = {
        {"generate Missing.kvp", 1, "error: Failed to open project file - Missing.kvp\n"},
        {"generate Ghost.kvp", 1, "error: Failed to read chip file - " KORVANE_BIN_DIR "/Configs/TK8Q9999.ini\n"},
        {"chips --configs nowhere", 1, "error: Configs folder not found - nowhere\n"},
        {"generate Sample/Sample.kvp --configs nowhere", 1, "error: Configs folder not found - nowhere\n"},
        {"add Sample/Sample.kvp 13", 1,
         "error: The chip has no peripheral 13 - " KORVANE_BIN_DIR "/Configs/TK8P2711.ini\n"},
        {"generate Escape.kvp", 1, "error: Invalied TK8Korvane Project\n"},
        // TK8P2711 lists the timer units 0, 1, 4 and 5; the operation mode has unit 0 only.
        {"add Sample/Sample.kvp Tickwave --unit 7", 1,
         "error: The chip has no unit 7 of peripheral 3 - " KORVANE_BIN_DIR "/Configs/TK8P2711.ini\n"},
        {"preview Sample/Sample.kvp Tickwave --unit 2", 1,
         "error: The chip has no unit 2 of peripheral 3 - " KORVANE_BIN_DIR "/Configs/TK8P2711.ini\n"},
        {"set Sample/Sample.kvp OperationMode --unit 1 1=Slow", 1,
         "error: The chip has no unit 1 of peripheral 1 - " KORVANE_BIN_DIR "/Configs/TK8P2711.ini\n"},
        // Without a Units key only the generator's own units exist: Common has one.
        {"preview Sample/Sample.kvp 0 --unit 1", 1,
         "error: The chip has no unit 1 of peripheral 0 - " KORVANE_BIN_DIR "/Configs/TK8P2711.ini\n"},
    };
    for (const auto& c : cases) {
        const Result r = Run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_EQ(r.err, c.err) << c.arguments;
        EXPECT_EQ(r.out, "") << c.arguments;
    }
    EXPECT_EQ(Snapshot(dir), before);
}

TEST_F(KorvaneTest, UsageErrors)
{
    CopySample();
    const auto before = Snapshot(dir);
    const struct {
        const char* arguments;
        std::string err;
    } cases[] = {
        {"frobnicate", "korvane: unknown command frobnicate\n"},
        {"set Sample/Sample.kvp 1 abc=3", "korvane: item is not a number - abc\n"},
        {"set Sample/Sample.kvp 1 7", "korvane: expected ITEM=VALUE - 7\n"},
        {"add Sample/Sample.kvp 1 --unit two", "korvane: --unit needs a unit number - two\n"},
        {"add Sample/Sample.kvp Bogus", "korvane: unknown peripheral - Bogus\n"},
        {"add Sample/Sample.kvp 14", "korvane: peripheral id out of range (0 to 13) - 14\n"},
        {"preview Sample/Sample.kvp 1 --lang pascal", "korvane: --lang is c or asm - pascal\n"},
        {"new --chip TK8P2711", "korvane: new needs exactly one project name\n"},
        {"new P", "korvane: new needs --chip CHIP\n"},
        {"generate Sample/Sample.kvp --verbose", "korvane: unknown option --verbose\n"},
        {"generate Sample/Sample.kvp --unit", "korvane: option --unit needs a value\n"},
        // Each command takes only the options of its row in the command table.
        {"chips --unit 1", "korvane: chips takes no --unit\n"},
        {"generate Sample/Sample.kvp --lang c --unit 1", "korvane: generate takes no --unit or --lang\n"},
        {"set Sample/Sample.kvp 1 1=Slow --raw", "korvane: set takes no --raw\n"},
        {"new P --chip TK8P2711 --lang c", "korvane: new takes no --lang\n"},
        {"generate Sample/Sample.kvp --help=yes", "korvane: unknown option --help=yes\n"},
        // After "--" everything is an argument.
        {"generate -- Sample/Sample.kvp --unit", "korvane: generate needs exactly one PROJECT.kvp\n"},
    };
    for (const auto& c : cases) {
        const Result r = Run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_EQ(r.err, c.err) << c.arguments;
    }
    EXPECT_EQ(Snapshot(dir), before);
}

TEST_F(KorvaneTest, HelpOnEveryCommand)
{
    for (const char* command : {"chips", "new", "set", "add", "remove", "generate", "preview"}) {
        const Result r = Run(std::string(command) + " --help");
        EXPECT_EQ(r.status, 0) << command;
        EXPECT_EQ(r.out.rfind(std::string("usage: korvane ") + command, 0), 0u) << command;
        EXPECT_EQ(r.err, "") << command;
    }
    const Result bare = Run("");
    EXPECT_EQ(bare.status, 2);
    EXPECT_EQ(bare.out, "");
    EXPECT_EQ(bare.err.rfind("usage: korvane", 0), 0u);
    // The general help lists every command of the table.
    const Result help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, bare.err);
    for (const char* command : {"chips", "new", "set", "add", "remove", "generate", "preview"})
        EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
    EXPECT_NE(Run("preview --help").out.find("--raw"), std::string::npos);
}

TEST_F(KorvaneTest, PreviewChangesNothing)
{
    CopySample();
    ASSERT_EQ(Run("generate Sample/Sample.kvp").status, 0);
    const auto before = Snapshot(dir);
    const Result r = Run("preview Sample/Sample.kvp OperationMode --lang c");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('$'), std::string::npos);
    EXPECT_EQ(r.out.find('@'), std::string::npos);
    EXPECT_EQ(Snapshot(dir), before);
}

TEST_F(KorvaneTest, DoubleDashEndsTheOptions)
{
    fs::copy_file(kData / "sample" / "Sample.kvp", dir / "--odd.kvp");
    const Result r = Run("generate -- --odd.kvp");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Read(dir / "--odd.asm"), Read(kData / "golden" / "sample.asm"));
    // "--" itself is no file name.
    CopySample();
    const Result plain = Run("generate -- Sample/Sample.kvp");
    EXPECT_EQ(plain.status, 0) << plain.err;
}

// The fragment before conversion: the notation ("\\" a line break with an
// indent, "``" a comment) as the generator wrote it, so that the highlight
// rules can be checked without a display.
TEST_F(KorvaneTest, PreviewRawPrintsTheFragmentBeforeConversion)
{
    ASSERT_EQ(Run("new Timer --chip TK8P2711 --location .").status, 0);
    ASSERT_EQ(Run("set Timer/Timer.kvp Tickwave 19=0.5 13=1").status, 0);
    const Result raw = Run("preview Timer/Timer.kvp Tickwave --raw");
    ASSERT_EQ(raw.status, 0) << raw.err;
    EXPECT_EQ(raw.out, Read(kData / "golden" / "preview-raw.txt"));
    const Result converted = Run("preview Timer/Timer.kvp Tickwave");
    EXPECT_NE(converted.out, raw.out);
    EXPECT_EQ(converted.out.find('\\'), std::string::npos);
}

TEST_F(KorvaneTest, AFailedWriteToStandardOutputFails)
{
    const std::string full = "error: Failed to write standard output: No space left on device\n";
    const Result chips = Run("chips", "", "/dev/full");
    EXPECT_EQ(chips.status, 1);
    EXPECT_EQ(chips.err, full);
    // A new project whose path could not be printed is not left behind.
    const Result created = Run("new Lost --chip TK8P2711", "", "/dev/full");
    EXPECT_EQ(created.status, 1);
    EXPECT_EQ(created.err, full);
    EXPECT_FALSE(fs::exists(dir / "Lost"));
}

} // namespace
