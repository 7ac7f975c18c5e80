// korvane-asmcheck run as a subprocess: what CI reads of it is the exit status
// and one "<file>:<line>: <what is wrong>" line per bad line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"

namespace tk8::asmcheck {
namespace {

namespace fs = std::filesystem;

const fs::path kChecker = fs::path(KORVANE_BIN_DIR) / "korvane-asmcheck";

struct Result {
    int status;
    std::string out;
    std::string err;
};

std::string Read(const fs::path& path)
{
    // Binary mode keeps every byte, "\r" included, so the output is compared exactly as written. A
    // file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Result RunChecker(const TempFolder& folder, const std::string& arguments)
{
    const fs::path out = folder.Native() / "out";
    const fs::path err = folder.Native() / "err";
    const std::string command = "cd '" + folder.Native().string() + "' && '" + kChecker.string() + "' " + arguments +
                                " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // WIFEXITED and WEXITSTATUS decode the wait status that std::system returns on POSIX. A run
    // that did not end normally, for example one killed by a signal, reports -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
}

// Runs the checker in a shell from inside the folder, so file names in the arguments resolve
// relative to it and come back in that form in the messages, such as "bad.asm:2:". The arguments
// are spliced in unquoted, so one string can carry several files and options.
TEST(AsmCheckCommandTest, ReportsEachBadLineWithItsFileAndNumber)
{
    TempFolder folder;
    // Uses CRLF line ends, so a trailing "\r" must not count as code.
    std::ofstream(folder.Native() / "good.asm") << "CHIP TK8P2711\r\n.code\r\nreset:\r\n  MOV A, #0x9C\r\n.ENDP\r\n";
    std::ofstream(folder.Native() / "bad.asm") << "CHIP TK8P2711\n  T0M = 0x50;\n  B0BSET __FT0Value\n";
    std::ofstream(folder.Native() / "chip.h") << "#define T0M TK8_SFR(0xD0)\n";
    // Both lines are well formed, but only T0M is declared in chip.h.
    std::ofstream(folder.Native() / "other.asm") << "  B0MOV T0M, A\n  B0MOV T1M, A\n";

    const Result good = RunChecker(folder, "good.asm");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, "");

    // The messages follow the order of the arguments. The valid file adds nothing, and the missing
    // file is reported without a line number and counts towards status 1.
    const Result bad = RunChecker(folder, "good.asm bad.asm missing.asm");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "bad.asm:2: unknown instruction or directive 'T0M'\n"
                       "bad.asm:3: unfilled placeholder '__FT0Value'\n"
                       "missing.asm: cannot read: No such file or directory\n");

    // Well formed, but T1M is another chip's register.
    EXPECT_EQ(RunChecker(folder, "other.asm").status, 0);
    const Result named = RunChecker(folder, "--header chip.h other.asm");
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.out, "other.asm:2: 'T1M' is not a register of the chip\n");
    // Faults found in the sources go to standard output only.
    EXPECT_EQ(named.err, "");
}

TEST(AsmCheckCommandTest, UsageAndDescriptionErrorsAreStatusTwo)
{
    TempFolder folder;
    std::ofstream(folder.Native() / "good.asm") << "  NOP\n";
    // A run with no file to check is a usage error.
    const Result none = RunChecker(folder, "");
    EXPECT_EQ(none.status, 2);
    const Result option = RunChecker(folder, "--fast good.asm");
    EXPECT_EQ(option.status, 2);
    EXPECT_EQ(option.err, "korvane-asmcheck: unknown option --fast\n");
    const Result rules = RunChecker(folder, "--rules nowhere.txt good.asm");
    EXPECT_EQ(rules.status, 2);
    EXPECT_EQ(rules.err, "korvane-asmcheck: nowhere.txt: cannot read the assembly description\n");
    const Result header = RunChecker(folder, "--header nowhere.h good.asm");
    EXPECT_EQ(header.status, 2);
    // Unlike the description error, the header error adds the system's reason.
    EXPECT_EQ(header.err, "korvane-asmcheck: nowhere.h: cannot read the chip header: No such file or directory\n");
}

} // namespace
} // namespace tk8::asmcheck
