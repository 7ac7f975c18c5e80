// Replacing a file: the new bytes arrive whole or not at all, the file keeps
// its permissions, a link keeps being a link, and no temporary file outlives
// a failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CmFile.h"
#include "FileTestSupport.h"

namespace orlith::common::test {
namespace {

std::string LinkText(const std::string& link)
{
    std::string text(4096, '\0');
    const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
    text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return text;
}

bool IsLink(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(ReplaceFile, ReplacesContentAndKeepsPermissions)
{
    ByteFolder folder;
    const std::string file = folder / "main.c";
    Put(file, "old text\n");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

    for (const CmFlush flush : {CmFlush::kYes, CmFlush::kNo}) {
        ASSERT_EQ(CmReplaceFile(file, "new text\n", flush), 0);
        EXPECT_EQ(Slurp(file), "new text\n");
        EXPECT_EQ(ModeOf(file), 0640u);
        EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"main.c"});
    }
}

TEST(ReplaceFile, NewFileTakesTheUmask)
{
    ByteFolder folder;
    const mode_t old = ::umask(027);
    const int error = CmReplaceFile(folder / "new.kvp", "x", CmFlush::kNo);
    ::umask(old);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(Slurp(folder / "new.kvp"), "x");
    EXPECT_EQ(ModeOf(folder / "new.kvp"), 0640u);
}

// The firmware tree a project's .c links into must get the new text, and the
// project folder must keep its link.
TEST(ReplaceFile, LinkStaysALinkAndItsFinalTargetChanges)
{
    ByteFolder folder;
    ASSERT_EQ(::mkdir((folder / "firmware").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((folder / "project").c_str(), 0700), 0);
    Put(folder / "firmware/main.c", "old\n");
    ASSERT_EQ(::chmod((folder / "firmware/main.c").c_str(), 0600), 0);
    // Two hops, the first relative to the link's own folder.
    ASSERT_EQ(::symlink("../firmware/main.c", (folder / "project/hop.c").c_str()), 0);
    ASSERT_EQ(::symlink("hop.c", (folder / "project/main.c").c_str()), 0);

    ASSERT_EQ(CmReplaceFile(folder / "project/main.c", "new\n", CmFlush::kYes), 0);

    EXPECT_TRUE(IsLink(folder / "project/main.c"));
    EXPECT_EQ(LinkText(folder / "project/main.c"), "hop.c");
    EXPECT_EQ(LinkText(folder / "project/hop.c"), "../firmware/main.c");
    EXPECT_EQ(Slurp(folder / "firmware/main.c"), "new\n");
    EXPECT_EQ(ModeOf(folder / "firmware/main.c"), 0600u);
    EXPECT_EQ(Names(folder / "firmware"), std::set<std::string>{"main.c"});
    EXPECT_EQ(Names(folder / "project"), (std::set<std::string>{"hop.c", "main.c"}));
}

TEST(ReplaceFile, DanglingLinkIntoAnExistingFolderCreatesItsTarget)
{
    ByteFolder folder;
    ASSERT_EQ(::symlink("later.c", (folder / "main.c").c_str()), 0);
    ASSERT_EQ(CmReplaceFile(folder / "main.c", "made\n", CmFlush::kNo), 0);
    EXPECT_TRUE(IsLink(folder / "main.c"));
    EXPECT_EQ(Slurp(folder / "later.c"), "made\n");
}

// Each case: a setup that makes the write impossible, the errno expected, and
// the files that must be exactly as they were afterwards.
struct FailureCase {
    const char* name;
    void (*setup)(const ByteFolder&);
    const char* target; // relative to the folder
    int error;
    bool needsNonRoot;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

void LinkIntoMissingFolder(const ByteFolder& folder)
{
    ::symlink("gone/main.c", (folder / "main.c").c_str());
}

void TargetIsAFolder(const ByteFolder& folder)
{
    ::mkdir((folder / "main.c").c_str(), 0700);
}

void TargetIsAFifo(const ByteFolder& folder)
{
    ::mkfifo((folder / "main.c").c_str(), 0600);
}

void LinkCycle(const ByteFolder& folder)
{
    ::symlink("b.c", (folder / "a.c").c_str());
    ::symlink("a.c", (folder / "b.c").c_str());
}

void ReadOnlyFolder(const ByteFolder& folder)
{
    ::mkdir((folder / "ro").c_str(), 0700);
    Put(folder / "ro/main.c", "old\n");
    ::chmod((folder / "ro").c_str(), 0500);
}

void ReadOnlyFile(const ByteFolder& folder)
{
    Put(folder / "main.c", "old\n");
    ::chmod((folder / "main.c").c_str(), 0444);
}

void PathThroughAFile(const ByteFolder& folder)
{
    Put(folder / "plain", "old\n");
}

const FailureCase kFailureCases[] = {
    {"link_into_missing_folder", LinkIntoMissingFolder, "main.c", ENOENT, false},
    {"missing_folder", nullptr, "nowhere/main.c", ENOENT, false},
    {"path_through_a_file", PathThroughAFile, "plain/main.c", ENOTDIR, false},
    {"target_is_a_folder", TargetIsAFolder, "main.c", EISDIR, false},
    {"target_is_a_fifo", TargetIsAFifo, "main.c", ENODEV, false},
    {"link_cycle", LinkCycle, "a.c", ELOOP, false},
    {"read_only_folder", ReadOnlyFolder, "ro/main.c", EACCES, true},
    {"read_only_file", ReadOnlyFile, "main.c", EACCES, true},
};

// A snapshot of a folder tree: every path with its link text or content.
std::map<std::string, std::string> Snapshot(const std::string& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        if (entry.is_symlink())
            files[path] = "-> " + LinkText(path);
        else if (entry.is_regular_file())
            files[path] = Slurp(path);
        else
            files[path] = "(other)";
    }
    return files;
}

// Runs one case; empty when the write failed as expected and changed
// nothing, else what went wrong.
std::string CheckFailure(const FailureCase& c)
{
    ByteFolder folder;
    if (c.setup != nullptr)
        c.setup(folder);
    const auto before = Snapshot(folder.Path());
    std::string problems;
    if (const int error = CmReplaceFile(folder / c.target, "new\n", CmFlush::kYes); error != c.error)
        problems += "CmReplaceFile gave \"" + CmErrorText(error) + "\", not \"" + CmErrorText(c.error) + "\". ";
    std::string temp = "unchanged";
    if (const int error = CmWriteTempBeside(folder / c.target, "new\n", CmFlush::kNo, temp); error != c.error)
        problems += "CmWriteTempBeside gave \"" + CmErrorText(error) + "\". ";
    if (!temp.empty())
        problems += "temp names \"" + temp + "\". ";
    if (Snapshot(folder.Path()) != before)
        problems += "the folder changed. ";
    return problems;
}

// Permissions do not bind root, so as root such a case runs in a child that
// has become the unprivileged user; it reports back through a pipe.
constexpr uid_t kNobody = 65534;
constexpr int kCannotDropPrivileges = 2;

std::string CheckFailureAsNobody(const FailureCase& c, bool& ran)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(kCannotDropPrivileges);
        const std::string problems = CheckFailure(c);
        [[maybe_unused]] const ssize_t written = ::write(fds[1], problems.data(), problems.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string problems;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        problems.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return problems;
}

class ReplaceFileFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReplaceFileFailure, FailsWithTheSystemsReasonAndChangesNothing)
{
    const FailureCase& c = GetParam();
    if (!c.needsNonRoot || !RunningAsRoot()) {
        EXPECT_EQ(CheckFailure(c), "");
        return;
    }
    bool ran = false;
    const std::string problems = CheckFailureAsNobody(c, ran);
    if (!ran)
        GTEST_SKIP() << "cannot become an unprivileged user";
    EXPECT_EQ(problems, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceFileFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Root ignores permissions, but not a file size limit: the write stops with
// EFBIG and the old file stays whole. Run in a child so the limit stays there.
TEST(ReplaceFile, FileSizeLimitFailsAndKeepsTheOldFile)
{
    ByteFolder folder;
    const std::string file = folder / "big.c";
    Put(file, "old and whole\n");
    constexpr rlim_t kLimit = 4096;

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // else the write kills the process
        const rlimit limit{kLimit, kLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        const int error = CmReplaceFile(file, std::string(3 * kLimit, 'x'), CmFlush::kYes);
        ::_exit(error == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with EFBIG";
    EXPECT_EQ(Slurp(file), "old and whole\n");
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"big.c"});
}

TEST(ReplaceFile, TempIsNamedBesideTheFinalTargetAndPublishedByRename)
{
    ByteFolder folder;
    ASSERT_EQ(::mkdir((folder / "real").c_str(), 0700), 0);
    Put(folder / "real/main.c", "old\n");
    ASSERT_EQ(::symlink("real/main.c", (folder / "main.c").c_str()), 0);

    std::string temp;
    ASSERT_EQ(CmWriteTempBeside(folder / "main.c", "new\n", CmFlush::kNo, temp), 0);
    const std::string name(CmFileNameOf(temp));
    EXPECT_EQ(CmFolderOf(temp), folder / "real/");
    EXPECT_TRUE(name.starts_with(".main.c.korvane-" + std::to_string(::getpid()) + "-")) << name;
    EXPECT_TRUE(name.ends_with(".tmp")) << name;
    EXPECT_EQ(Slurp(temp), "new\n");
    EXPECT_EQ(Slurp(folder / "real/main.c"), "old\n"); // nothing published yet

    ASSERT_EQ(CmRenameOver(temp, folder / "main.c"), 0);
    EXPECT_TRUE(IsLink(folder / "main.c"));
    EXPECT_EQ(Slurp(folder / "real/main.c"), "new\n");
    EXPECT_EQ(Names(folder / "real"), std::set<std::string>{"main.c"});
}

// Something took the target's place between write and rename: the rename
// fails, says why, and takes its temporary file away.
TEST(ReplaceFile, FailedRenameReportsAndRemovesTheTemp)
{
    ByteFolder folder;
    std::string temp;
    ASSERT_EQ(CmWriteTempBeside(folder / "main.c", "new\n", CmFlush::kNo, temp), 0);
    ASSERT_EQ(::mkdir((folder / "main.c").c_str(), 0700), 0);
    Put(folder / "main.c/keep", "kept\n");

    EXPECT_NE(CmRenameOver(temp, folder / "main.c"), 0);
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"main.c"});
    EXPECT_EQ(Slurp(folder / "main.c/keep"), "kept\n");
}

TEST(SyncFolder, FlushesAFolderAndReportsAMissingOne)
{
    ByteFolder folder;
    EXPECT_EQ(CmSyncFolder(folder.Path()), 0);
    EXPECT_EQ(CmSyncFolder(folder / "missing"), ENOENT);
}

} // namespace
} // namespace orlith::common::test
