#pragma once
// korvane run as a subprocess on a temporary folder, and what its tests
// compare: the output, the status and the files of the folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace tk8::cli::test {

namespace fs = std::filesystem;

inline const fs::path kKorvane = fs::path(KORVANE_BIN_DIR) / "korvane";
inline const fs::path kData = fs::path(KORVANE_TEST_DATA);

inline std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void Write(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Every entry of a folder with its bytes (a link as its target's), to show
// that nothing changed.
inline std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink())
            files[name] = "<link to " + fs::read_symlink(entry.path()).string() + ">";
        if (entry.is_regular_file())
            files[name] += Read(entry.path());
        else if (entry.is_directory())
            files[name] = "<folder>";
        else
            files[name] += "<other>";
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
        std::string outputs = (fs::temp_directory_path() / "korvane-out-XXXXXX").string();
        ASSERT_NE(::mkdtemp(outputs.data()), nullptr);
        output = outputs;
    }
    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
        fs::remove_all(output);
    }

    // Runs korvane in the temporary folder with the arguments (shell words).
    // `before` goes in front of the program (an environment setting, a
    // wrapper such as prlimit); `out` replaces the file standard output goes to.
    Result Run(const std::string& arguments, const std::string& before = std::string(),
               const std::string& out = std::string())
    {
        const std::string outFile = out.empty() ? (output / "out").string() : out;
        const std::string command = "cd '" + dir.string() + "' && " + before + " '" + kKorvane.string() + "' " +
                                    arguments + " >'" + outFile + "' 2>'" + (output / "err").string() + "'";
        const int raw = std::system(command.c_str());
        Result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out.empty() ? Read(outFile) : std::string(),
                      Read(output / "err")};
        fs::remove(output / "out");
        fs::remove(output / "err");
        return result;
    }

    void CopySample()
    {
        fs::create_directory(dir / "Sample");
        fs::copy_file(kData / "sample" / "Sample.kvp", dir / "Sample" / "Sample.kvp");
    }

    fs::path dir;
    // Where korvane's standard output and error go, outside the project's folder.
    fs::path output;
};

} // namespace tk8::cli::test
