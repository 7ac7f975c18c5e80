// korvane as a build script sees it: run as a subprocess on temporary folders,
// its output and the files it writes compared byte for byte with golden files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "GoldenFile.h"

namespace {

namespace fs = std::filesystem;
using tk8::test::CompareWithGoldenFile;

const fs::path kKorvane = fs::path(KORVANE_BIN_DIR) / "korvane";
const fs::path kData = fs::path(KORVANE_TEST_DATA);

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Every file of a folder with its bytes, to show that nothing changed.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = Read(entry.path());
        else
            files[fs::relative(entry.path(), folder).string()] = "<folder>";
    }
    return files;
}

class KorvaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "korvane-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs korvane in the temporary folder with the arguments (shell words).
    Result Run(const std::string& arguments)
    {
        const std::string command = "cd '" + dir.string() + "' && '" + kKorvane.string() + "' " + arguments +
                                    " >'" + (dir / ".out").string() + "' 2>'" + (dir / ".err").string() + "'";
        const int raw = std::system(command.c_str());
        Result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(dir / ".out"), Read(dir / ".err")};
        fs::remove(dir / ".out");
        fs::remove(dir / ".err");
        return result;
    }

    void CopySample()
    {
        fs::create_directory(dir / "Sample");
        fs::copy_file(kData / "sample" / "Sample.kvp", dir / "Sample" / "Sample.kvp");
    }

    fs::path dir;
};

TEST_F(KorvaneTest, ChipsListsTheCatalogue)
{
    const Result r = Run("chips");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(CompareWithGoldenFile(r.out, kData / "golden" / "chips.txt"), "");
    EXPECT_EQ(r.err, "");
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
    EXPECT_EQ(r.err, "error: Failed to write file - Sample/Sample.asm\n");
    EXPECT_EQ(Snapshot(dir), before);
}

TEST_F(KorvaneTest, AnUnwritableFolderWritesNothing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    CopySample();
    fs::permissions(dir / "Sample", fs::perms::owner_read | fs::perms::owner_exec);
    const Result r = Run("generate Sample/Sample.kvp");
    fs::permissions(dir / "Sample", fs::perms::owner_all);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: Failed to write file - Sample/Sample.asm\n");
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

} // namespace
