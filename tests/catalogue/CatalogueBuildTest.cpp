// For every chip of the shipped catalogue: a new project with every unit
// added must give a C file that a host compiler accepts against the chip's
// header, and an assembly file whose every line korvane-asmcheck accepts.
// data/<chip>.set then moves settings off their defaults (other variants,
// interrupts on, other clocks), and the same must hold.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "C_CmIniDocument.h"
#include "CmText.h"
#include "TempFolder.h"

namespace tk8::catalogue::test {
namespace {

namespace fs = std::filesystem;

const fs::path kBin = KORVANE_BIN_DIR;
const fs::path kSetFiles = fs::path(KORVANE_TEST_DATA);
const fs::path kShippedCatalogue = fs::path(KORVANE_SOURCE_DIR) / "data" / "Configs" / "UIConfigure.ini";
constexpr const char* kCompile = "gcc -std=c99 -Wall -Wextra -Werror -fsyntax-only";

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Quote(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// The chips of every series of the shipped catalogue, in catalogue order.
std::vector<std::string> ShippedChips()
{
    orlith::common::C_CmIniDocument catalogue;
    std::vector<std::string> chips;
    if (!catalogue.Load(kShippedCatalogue.wstring()))
        return chips;
    const int series = std::atoi(orlith::common::CmToUtf8(catalogue.Value(L"General", L"AllSeriesNum").value_or(L"0")).c_str());
    for (int i = 1; i <= series; ++i) {
        const std::wstring key = L"Ser" + std::to_wstring(i) + L"Chips";
        std::stringstream list(orlith::common::CmToUtf8(catalogue.Value(L"General", key).value_or(L"")));
        for (std::string chip; std::getline(list, chip, ',');) {
            if (!chip.empty())
                chips.push_back(chip);
        }
    }
    return chips;
}

struct Output {
    int status;
    std::string text; // standard output and error together
};

Output Shell(const std::string& command, const fs::path& log)
{
    const int raw = std::system((command + " >" + Quote(log) + " 2>&1").c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(log)};
}

class CatalogueBuildTest : public ::testing::TestWithParam<std::string> {
protected:
    Output Korvane(const std::string& arguments)
    {
        return Shell("cd " + Quote(m_folder.Native()) + " && " + Quote(kBin / "korvane") + " " + arguments,
                     m_folder.Native() / "log");
    }

    // Adds every unit, generates, compiles the C file and checks the
    // assembly file; returns the C file.
    std::string BuildAndCheck(const std::string& stage)
    {
        const Output add = Korvane("add P/P.kvp all");
        EXPECT_EQ(add.status, 0) << stage << ": " << add.text;
        // A generator warning (an interval that does not fit) means the chip's
        // defaults or its set file are not a usable configuration.
        EXPECT_EQ(add.text, "") << stage;
        const Output generate = Korvane("generate P/P.kvp");
        EXPECT_EQ(generate.status, 0) << stage << ": " << generate.text;
        const fs::path project = m_folder.Native() / "P";
        const Output compile = Shell(std::string(kCompile) + " -I " + Quote(kBin / "Configs" / "include") + " " +
                                         Quote(project / "P.c"),
                                     m_folder.Native() / "log");
        EXPECT_EQ(compile.status, 0) << stage << ": gcc:\n" << compile.text << "\n--- P.c ---\n" << Read(project / "P.c");
        // The chip header is the C file's header too: every register and bit
        // the assembly names must be declared in it.
        const fs::path header = kBin / "Configs" / "include" / (GetParam() + ".h");
        const Output check = Shell(Quote(kBin / "korvane-asmcheck") + " --header " + Quote(header) + " " +
                                       Quote(project / "P.asm"),
                                   m_folder.Native() / "log");
        EXPECT_EQ(check.status, 0) << stage << ": korvane-asmcheck:\n" << check.text << "\n--- P.asm ---\n"
                                   << Read(project / "P.asm");
        ExpectEveryLabelReached(Read(project / "P.asm"), stage);
        return Read(project / "P.c");
    }

    // Every label of the assembly file is jumped to or called: a routine no
    // call reaches, or an interrupt routine missing from the vector table,
    // is a template fault the line checker cannot see.
    static void ExpectEveryLabelReached(const std::string& assembly, const std::string& stage)
    {
        const std::regex label(R"((?:^|\n)(\w+):)");
        const std::regex reference(R"(\b(?:jmp|JMP|call|CALL)\s+(\w+))");
        std::set<std::string> reached;
        for (auto it = std::sregex_iterator(assembly.begin(), assembly.end(), reference); it != std::sregex_iterator();
             ++it)
            reached.insert((*it)[1].str());
        for (auto it = std::sregex_iterator(assembly.begin(), assembly.end(), label); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(reached.count((*it)[1].str())) << stage << ": label " << (*it)[1] << " is never reached";
    }

    std::string GeneratedFiles() const
    {
        const fs::path project = m_folder.Native() / "P";
        return Read(project / "P.c") + Read(project / "P.asm");
    }

    TempFolder m_folder;
};

TEST_P(CatalogueBuildTest, EveryUnitCompilesAndAssembles)
{
    const std::string chip = GetParam();
    const Output created = Korvane("new P --chip " + chip);
    ASSERT_EQ(created.status, 0) << created.text;
    const std::string defaults = BuildAndCheck(chip + " defaults");

    // Each line of the set file is the arguments of one "korvane set".
    std::ifstream setFile(kSetFiles / (chip + ".set"));
    ASSERT_TRUE(setFile) << "no " << chip << ".set: every chip moves some settings off their defaults";
    // Each line must change the generated files: a line whose item number or
    // choice text the chip does not know changes nothing.
    std::string before = GeneratedFiles();
    for (std::string line; std::getline(setFile, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const Output set = Korvane("set P/P.kvp " + line);
        ASSERT_EQ(set.status, 0) << line << ": " << set.text;
        const Output generate = Korvane("generate P/P.kvp");
        ASSERT_EQ(generate.status, 0) << line << ": " << generate.text;
        const std::string after = GeneratedFiles();
        EXPECT_NE(after, before) << chip << ".set: \"" << line << "\" changes nothing";
        before = after;
    }
    const std::string changed = BuildAndCheck(chip + " with " + chip + ".set");
    EXPECT_NE(changed, defaults) << chip << ".set changes nothing in the generated C";
}

// The init code runs on the host with registers shown by address: every
// register of the chip's header has an address of its own, and every bit
// lies in a register the header declares, at a bit no other name takes.
TEST_P(CatalogueBuildTest, HeaderGivesEveryRegisterAnAddressOfItsOwn)
{
    const std::string chip = GetParam();
    const std::string header = Read(kBin / "Configs" / "include" / (chip + ".h"));
    ASSERT_FALSE(header.empty()) << "no header for " << chip;
    const std::regex registerLine(R"(#define\s+(\w+)\s+TK8_SFR\((0x[0-9A-Fa-f]+)\))");
    const std::regex bitLine(R"(#define\s+(\w+)\s+TK8_BIT\((0x[0-9A-Fa-f]+),\s*([0-7])\))");
    std::map<unsigned long, std::string> registers;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), registerLine); it != std::sregex_iterator(); ++it) {
        const unsigned long address = std::stoul((*it)[2].str(), nullptr, 16);
        const auto [where, added] = registers.emplace(address, (*it)[1].str());
        EXPECT_TRUE(added) << chip << ": " << (*it)[1] << " and " << where->second << " share " << (*it)[2];
    }
    EXPECT_FALSE(registers.empty()) << chip;
    std::map<std::pair<unsigned long, int>, std::string> bits;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), bitLine); it != std::sregex_iterator(); ++it) {
        const unsigned long address = std::stoul((*it)[2].str(), nullptr, 16);
        EXPECT_TRUE(registers.count(address)) << chip << ": " << (*it)[1] << " lies in no declared register";
        const auto [where, added] = bits.emplace(std::make_pair(address, std::stoi((*it)[3].str())), (*it)[1].str());
        EXPECT_TRUE(added) << chip << ": " << (*it)[1] << " and " << where->second << " are one bit";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedChips, CatalogueBuildTest, ::testing::ValuesIn(ShippedChips()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace tk8::catalogue::test
