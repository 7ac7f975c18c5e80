// What korvane does so that no command loses the user's work: a failed write
// fails the command and changes nothing, a broken setup is refused before it
// writes, commands on one project wait for each other, and a command killed
// at any moment leaves files that the next command puts right.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "KorvaneFixture.h"

namespace tk8::cli::test {
namespace {

using Files = std::map<std::string, std::string>;

// Not a chip file: binary bytes, zeros and a line that is no INI line.
constexpr char kGarbage[] = "\x7f" "ELF\x02\x01\x01\0\0\0\n\xff\xfe garbage";

// Drops a section, header and lines, up to the next section.
void RemoveSection(const fs::path& file, const std::string& header)
{
    std::string text = Read(file);
    const std::size_t start = text.find(header + "\n");
    ASSERT_NE(start, std::string::npos) << header;
    const std::size_t end = text.find("\n[", start + header.size());
    text.erase(start, end == std::string::npos ? std::string::npos : end + 1 - start);
    Write(file, text);
}

constexpr const char* kProjectFiles[] = {"Sample.kvp", "Sample.kvp.bk", "Sample.cg", "Sample.c", "Sample.asm"};

// A process id that no process has: a child that has ended.
pid_t DeadProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

class KorvaneSaveTest : public KorvaneTest {
protected:
    // The sample project, generated once: all five files exist.
    void GeneratedSample()
    {
        CopySample();
        const Result r = Run("generate Sample/Sample.kvp");
        ASSERT_EQ(r.status, 0) << r.err;
    }

    Files ProjectFiles() const
    {
        Files files;
        for (const char* name : kProjectFiles)
            files[name] = Read(dir / "Sample" / name);
        return files;
    }

    // A copy of the configuration folder that a test may break.
    void CopyConfigs()
    {
        fs::copy(fs::path(KORVANE_BIN_DIR) / "Configs", dir / "Configs", fs::copy_options::recursive);
    }

    // Locks the project file from this process, as another korvane would.
    int HoldLock(int operation)
    {
        const int fd = ::open((dir / "Sample" / "Sample.kvp").c_str(), O_RDONLY);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, operation), 0);
        return fd;
    }
};

TEST_F(KorvaneSaveTest, AFailedWriteFailsTheCommandAndChangesNothing)
{
    // "add" changes every file of the sample: the stored code and both sources.
    const struct {
        const char* what;
        std::function<void(const fs::path& folder)> breakIt;
        const char* before;
        std::string err;
    } cases[] = {
        // Of the files only the stored code passes 1000 bytes; here it is
        // new, so its staged copy fails while the save writes it.
        {"stored code past the file size limit",
         [](const fs::path& f) {
             for (const char* name : {"Sample.cg", "Sample.c", "Sample.asm", "Sample.kvp.bk"})
                 fs::remove(f / name);
         },
         "prlimit --fsize=1000",
         "error: Failed to write file - Sample/Sample.cg: File too large\n"},
        {"second source file in the way", [](const fs::path& f) { fs::create_directory(f / "Sample.c.new"); },
         "", ""},
        {"link to a folder that is gone",
         [](const fs::path& f) {
             fs::remove(f / "Sample.c");
             fs::create_symlink("../gone/Sample.c", f / "Sample.c");
         },
         "", "error: Failed to write file - Sample/Sample.c: No such file or directory\n"},
        {"FIFO in place of the stored code",
         [](const fs::path& f) {
             fs::remove(f / "Sample.cg");
             ASSERT_EQ(::mkfifo((f / "Sample.cg").c_str(), 0644), 0);
         },
         "", "error: Failed to write file - Sample/Sample.cg: No such device\n"},
        {"missing temporary folder", [](const fs::path&) {}, "TMPDIR=/nonexistent-korvane",
         "error: Failed to make a temporary folder in /nonexistent-korvane: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratedSample();
        c.breakIt(dir / "Sample");
        if (c.err.empty()) {
            // The second source (the sample is an assembly project) is a folder.
            fs::remove(dir / "Sample" / "Sample.c.new");
            fs::remove(dir / "Sample" / "Sample.c");
            fs::create_directory(dir / "Sample" / "Sample.c");
        }
        const Files before = Snapshot(dir);
        const Result r = Run("add Sample/Sample.kvp OperationMode", c.before);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err.empty() ? "error: Failed to write file - Sample/Sample.c: Is a directory\n" : c.err);
        EXPECT_EQ(Snapshot(dir), before);
        fs::remove_all(dir / "Sample");
    }
}

TEST_F(KorvaneSaveTest, ANewProjectThatCannotBeSavedIsNotLeftHalfMade)
{
    // The stored code is the one file of a new project past 1000 bytes.
    const Result r = Run("new Big --chip TK8P2711 --location .", "prlimit --fsize=1000");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: Failed to write file - ./Big/Big.cg: File too large\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(dir / "Big"));
}

TEST_F(KorvaneSaveTest, ABrokenSetupIsRefusedBeforeAnythingIsWritten)
{
    const struct {
        const char* what;
        std::function<void(const fs::path& configs)> breakIt;
        std::string err;
    } cases[] = {
        {"missing templates", [](const fs::path& c) { fs::remove(c / "CodeGen.ini"); },
         "error: Failed to read template file - Configs/CodeGen.ini\n"},
        {"templates are a folder",
         [](const fs::path& c) {
             fs::remove(c / "CodeGen.ini");
             fs::create_directory(c / "CodeGen.ini");
         },
         "error: Failed to read template file - Configs/CodeGen.ini\n"},
        {"templates are a FIFO",
         [](const fs::path& c) {
             fs::remove(c / "CodeGen.ini");
             ASSERT_EQ(::mkfifo((c / "CodeGen.ini").c_str(), 0644), 0);
         },
         "error: Failed to read template file - Configs/CodeGen.ini\n"},
        {"empty chip file", [](const fs::path& c) { Write(c / "TK8P2711.ini", ""); },
         "error: Failed to read chip file - Configs/TK8P2711.ini\n"},
        {"garbage chip file",
         [](const fs::path& c) { Write(c / "TK8P2711.ini", std::string(kGarbage, sizeof kGarbage - 1)); },
         "error: Failed to read chip file - Configs/TK8P2711.ini\n"},
        // A chip file edited by hand that lost a section every chip has.
        {"chip file without [Chip]", [](const fs::path& c) { RemoveSection(c / "TK8P2711.ini", "[Chip]"); },
         "error: The chip file has no [Chip] section - Configs/TK8P2711.ini\n"},
        {"chip file without [Peripheral 0]",
         [](const fs::path& c) { RemoveSection(c / "TK8P2711.ini", "[Peripheral 0]"); },
         "error: The chip file has no [Peripheral 0] section - Configs/TK8P2711.ini\n"},
    };
    GeneratedSample();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CopyConfigs();
        c.breakIt(dir / "Configs");
        const Files before = Snapshot(dir);
        for (const char* arguments :
             {"generate Sample/Sample.kvp --configs Configs", "add Sample/Sample.kvp 1 --configs Configs",
              "new Fresh --chip TK8P2711 --configs Configs"}) {
            const Result r = Run(arguments);
            EXPECT_EQ(r.status, 1) << arguments;
            EXPECT_EQ(r.err, c.err) << arguments;
        }
        EXPECT_EQ(Snapshot(dir), before);
        fs::remove_all(dir / "Configs");
    }
}

TEST_F(KorvaneSaveTest, ConcurrentEditsOfOneProjectAreAllKept)
{
    ASSERT_EQ(Run("new P --chip TK8P2711 --location .").status, 0);
    const std::string korvane = "'" + kKorvane.string() + "'";
    int lost = 0;
    for (int round = 1; round <= 10; ++round) {
        const std::string t0 = "19=0." + std::to_string(round);
        const std::string tc0 = "120=0." + std::to_string(round);
        const std::string command = "cd '" + dir.string() + "' && (" + korvane + " set P/P.kvp Tickwave " + t0 +
                                    " & " + korvane + " set P/P.kvp Tickwave --unit 4 " + tc0 +
                                    " & wait) 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string project = Read(dir / "P" / "P.kvp");
        if (project.find("\n" + t0 + "\n") == std::string::npos ||
            project.find("\n" + tc0 + "\n") == std::string::npos)
            ++lost;
    }
    EXPECT_EQ(lost, 0);
}

TEST_F(KorvaneSaveTest, ACommandWaitsForTheLockThenFailsClearly)
{
    GeneratedSample();
    const Files before = Snapshot(dir);
    const int held = HoldLock(LOCK_EX);
    const auto start = std::chrono::steady_clock::now();
    const Result r = Run("set Sample/Sample.kvp OperationMode 1=Slow");
    const auto waited = std::chrono::steady_clock::now() - start;
    ::close(held);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: The project is in use by another korvane command - Sample/Sample.kvp\n");
    EXPECT_GE(waited, std::chrono::seconds(4));
    EXPECT_EQ(Snapshot(dir), before);

    // Readers share the lock: a preview runs beside another reader.
    const int reader = HoldLock(LOCK_SH);
    const Result preview = Run("preview Sample/Sample.kvp OperationMode");
    ::close(reader);
    EXPECT_EQ(preview.status, 0) << preview.err;
}

TEST_F(KorvaneSaveTest, TemporariesOfDeadRunsGoAndOthersStay)
{
    GeneratedSample();
    const fs::path folder = dir / "Sample";
    const std::string dead = std::to_string(DeadProcess());
    const std::string alive = std::to_string(::getpid());
    const std::string gone = ".Sample.c.korvane-" + dead + "-3.tmp";
    const std::vector<std::string> kept = {
        ".Sample.c.korvane-" + alive + "-0.tmp", // a run still going
        "Sample.c.korvane-" + dead + "-1.tmp",   // not our pattern: no leading dot
        ".Sample.c.korvane-" + dead + ".tmp",    // nor without a counter
        ".notes.tmp-" + dead + "-0",             // another program's
    };
    Write(folder / gone, "half a file");
    for (const std::string& name : kept)
        Write(folder / name, "theirs");
    const Result r = Run("generate Sample/Sample.kvp");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(folder / gone));
    for (const std::string& name : kept)
        EXPECT_EQ(Read(folder / name), "theirs") << name;
}

// A killed korvane also leaves its private stage behind in the temporary
// folder; the next one removes the stages of dead runs of the same user.
TEST_F(KorvaneSaveTest, StagesOfDeadRunsGoAndOthersStay)
{
    GeneratedSample();
    const fs::path temp = dir / "tmp";
    fs::create_directory(temp);
    const std::string dead = std::to_string(DeadProcess());
    const std::string gone = "korvane-" + dead + "-Ab3dE6";
    fs::create_directory(temp / gone);
    Write(temp / gone / "Sample.kvp", "staged");
    const std::vector<std::string> kept = {
        "korvane-" + std::to_string(::getpid()) + "-Ab3dE6", // a run still going
        "korvane-" + dead + "-Ab3",                          // not mkdtemp's six characters
        "korvane-cli-Ab3dE6",                                // not a process id
    };
    for (const std::string& name : kept)
        fs::create_directory(temp / name);
    const std::string file = "korvane-" + dead + "-Xy9zW8"; // a file, not a stage folder
    Write(temp / file, "theirs");

    const Result r = Run("generate Sample/Sample.kvp", "TMPDIR='" + temp.string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(temp / gone));
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::is_directory(temp / name)) << name;
    EXPECT_EQ(Read(temp / file), "theirs");
    // Its own stage went with it.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp), {}), static_cast<long>(kept.size() + 1));
}

// A file that would get the bytes it has is not written: a build that looks
// at time stamps does not redo its work after a generate that changed nothing.
TEST_F(KorvaneSaveTest, FilesThatDoNotChangeAreNotWritten)
{
    GeneratedSample();
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const char* name : kProjectFiles)
        fs::last_write_time(dir / "Sample" / name, past);
    ASSERT_EQ(Run("generate Sample/Sample.kvp").status, 0);
    for (const char* name : kProjectFiles)
        EXPECT_EQ(fs::last_write_time(dir / "Sample" / name), past) << name;
    // After a change exactly the files whose bytes changed are new.
    const Files before = ProjectFiles();
    ASSERT_EQ(Run("add Sample/Sample.kvp Tickwave").status, 0);
    const Files after = ProjectFiles();
    for (const char* name : kProjectFiles) {
        const bool changed = after.at(name) != before.at(name);
        EXPECT_EQ(fs::last_write_time(dir / "Sample" / name) != past, changed) << name;
    }
    EXPECT_NE(after.at("Sample.cg"), before.at("Sample.cg"));
}

TEST_F(KorvaneSaveTest, ALinkedSourceStaysALinkAndItsTargetIsWritten)
{
    GeneratedSample();
    fs::create_directory(dir / "build");
    fs::rename(dir / "Sample" / "Sample.c", dir / "build" / "Sample.c");
    Write(dir / "build" / "Sample.c", "old");
    fs::create_symlink("../build/Sample.c", dir / "Sample" / "Sample.c");
    const Result r = Run("generate Sample/Sample.kvp");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir / "Sample" / "Sample.c"));
    EXPECT_EQ(Read(dir / "build" / "Sample.c"), Read(kData / "golden" / "sample.c"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "build"), {}), 1);
}

// An "add" killed at moments spread over its run: every file is old or new,
// the sources are never newer than the stored code they come from, and the
// next generate leaves a whole set, old or new, without temporaries.
TEST_F(KorvaneSaveTest, AKilledCommandLeavesFilesThatTheNextGenerateRepairs)
{
    GeneratedSample();
    ASSERT_EQ(Run("set Sample/Sample.kvp Tickwave --unit 4 120=0.5").status, 0);
    ASSERT_EQ(Run("generate Sample/Sample.kvp").status, 0);
    const Files old = ProjectFiles();
    const std::string unit = "4";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run("add Sample/Sample.kvp Tickwave --unit " + unit).status, 0);
    const auto duration = std::chrono::steady_clock::now() - start;
    const Files fresh = ProjectFiles();
    for (const char* name : {"Sample.cg", "Sample.asm"})
        ASSERT_NE(fresh.at(name), old.at(name)) << name << " must change for the test to see the order";
    // Generate drops the active peripheral's marks from the stored code.
    ASSERT_EQ(Run("generate Sample/Sample.kvp").status, 0);
    const Files freshGenerated = ProjectFiles();

    constexpr int kMoments = 24;
    for (int moment = 0; moment <= kMoments; ++moment) {
        SCOPED_TRACE("kill at " + std::to_string(moment) + "/" + std::to_string(kMoments));
        for (const auto& [name, bytes] : old)
            Write(dir / "Sample" / name, bytes);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::chdir(dir.c_str()) != 0)
                ::_exit(126);
            ::freopen("/dev/null", "w", stderr);
            ::execl(kKorvane.c_str(), "korvane", "add", "Sample/Sample.kvp", "Tickwave", "--unit", unit.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(duration * moment / kMoments);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const Files now = ProjectFiles();
        for (const auto& [name, bytes] : now)
            EXPECT_TRUE(bytes == old.at(name) || bytes == fresh.at(name)) << name;
        if (now.at("Sample.asm") != old.at("Sample.asm") || now.at("Sample.c") != old.at("Sample.c")) {
            EXPECT_EQ(now.at("Sample.cg"), fresh.at("Sample.cg"));
        }
        const Result repair = Run("generate Sample/Sample.kvp");
        ASSERT_EQ(repair.status, 0) << repair.err;
        const Files repaired = ProjectFiles();
        EXPECT_TRUE(repaired == old || repaired == freshGenerated);
        for (const auto& entry : fs::directory_iterator(dir / "Sample"))
            EXPECT_EQ(entry.path().filename().string().find(".korvane-"), std::string::npos) << entry.path();
    }
}

} // namespace
} // namespace tk8::cli::test
