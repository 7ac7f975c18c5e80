// korvane-asmcheck: checks that every line of TK8 assembly files is a label,
// a directive, a macro, an instruction with operands of the allowed forms, a
// comment or blank, by the rules of the assembly description.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "C_AsmChecker.h"
#include "C_AsmRules.h"
#include "C_ChipSymbols.h"
#include "CmFile.h"

namespace {

// Exit status 0 means every file passed or --help was asked for; 1 means some line was bad or some
// file could not be read; 2 means bad arguments or a description or header that failed to load.
constexpr int kExitClean = 0;
constexpr int kExitBadLines = 1;
constexpr int kExitUsage = 2;
constexpr const char* kRulesFile = "Configs/TK8Assembly.txt";

void PrintUsage()
{
    std::cerr << "usage: korvane-asmcheck [--rules FILE] [--header CHIP.h] FILE.asm...\n"
                 "Prints \"<file>:<line>: <what is wrong>\" for every line that is not a label, a\n"
                 "directive, an instruction with allowed operands, a comment or blank; exit status 1\n"
                 "when there is one. --rules FILE reads the assembly description from FILE in place\n"
                 "of <program directory>/"
              << kRulesFile << ". --header CHIP.h also requires every register and bit operand\n"
                 "to be declared in the chip's C header.\n";
}

// Checks one file; false when it has a bad line or cannot be read.
bool CheckFile(const tk8::asmcheck::C_AsmChecker& checker, const std::string& path)
{
    std::string bytes;
    // A file that cannot be read is reported on stdout like a bad line, so it gives exit status 1,
    // not 2.
    if (const int error = orlith::common::CmReadFile(path, bytes); error != 0) {
        std::cout << path << ": cannot read: " << orlith::common::CmErrorText(error) << '\n';
        return false;
    }
    bool clean = true;
    std::size_t number = 1;
    // Using <= also checks the text after the last newline. For "a\nb\n" (size 4) the lines are
    // "a", "b" and an empty third one at start 4; start then becomes 5 and the loop ends. An empty
    // file is checked as one empty line.
    for (std::size_t start = 0; start <= bytes.size(); ++number) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string problem = checker.CheckLine(std::string_view(bytes).substr(start, end - start));
        if (!problem.empty()) {
            std::cout << path << ':' << number << ": " << problem << '\n';
            clean = false;
        }
        start = end + 1;
    }
    return clean;
}

} // namespace

int main(int argc, char** argv)
{
    std::string rulesPath;
    std::string headerPath;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Options are handled in order, so an unknown option before --help still exits with 2.
        if (argument == "--help") {
            PrintUsage();
            return kExitClean;
        }
        if (argument == "--rules") {
            if (i + 1 == argc) {
                PrintUsage();
                return kExitUsage;
            }
            // The next argument is taken as the value even if it begins with "--".
            rulesPath = argv[++i];
        } else if (argument == "--header") {
            if (i + 1 == argc) {
                PrintUsage();
                return kExitUsage;
            }
            headerPath = argv[++i];
        } else if (argument.starts_with("--")) {
            std::cerr << "korvane-asmcheck: unknown option " << argument << '\n';
            return kExitUsage;
        } else {
            files.push_back(argument);
        }
    }
    if (files.empty()) {
        PrintUsage();
        return kExitUsage;
    }
    // The default description is found through the executable's folder, not the working directory.
    if (rulesPath.empty())
        rulesPath = std::string(orlith::common::CmFolderOf(orlith::common::CmExecutablePath())) + kRulesFile;

    tk8::asmcheck::C_AsmRules rules;
    if (!rules.Load(rulesPath)) {
        std::cerr << "korvane-asmcheck: " << rules.Error() << '\n';
        return kExitUsage;
    }
    tk8::asmcheck::C_ChipSymbols symbols;
    // Symbols load only with --header; without it the checker gets nullptr and does not check
    // register or bit declarations.
    if (!headerPath.empty() && !symbols.Load(headerPath)) {
        std::cerr << "korvane-asmcheck: " << symbols.Error() << '\n';
        return kExitUsage;
    }
    const tk8::asmcheck::C_AsmChecker checker(rules, headerPath.empty() ? nullptr : &symbols);
    bool clean = true;
    for (const std::string& file : files)
        clean = CheckFile(checker, file) && clean;
    return clean ? kExitClean : kExitBadLines;
}
