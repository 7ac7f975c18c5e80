/*
 * Tests path handling in C_CmModuleInfo, which finds the running module's file and directory, and
 * in C_CmFilePathName. C_CmFilePathName makes a path absolute against a base or the current
 * directory, normalises "." and "..", then splits it into drive, directory, name and extension.
 * Parameterised cases pin the split. Other tests cover relative, empty and null input and a
 * missing base directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "C_CmFilePathName.h"
#include "C_CmModuleInfo.h"
#include "CmText.h"

using namespace orlith::common;

namespace {

std::wstring CurrentDirectory()
{
    char buffer[4096];
    // Returns an empty string if getcwd fails, for example when the directory does not fit the
    // 4096-byte buffer.
    return getcwd(buffer, sizeof buffer) != nullptr ? CmFromUtf8(buffer) : std::wstring();
}

TEST(ModuleInfo, WithoutHandleReadsTheExecutableButHasNoDirectory)
{
    // With no module handle the executable's path is still found, but GetModuleDirectory returns
    // E_FAIL.
    CmSetModuleInstance(nullptr);
    C_CmModuleInfo info;
    EXPECT_EQ(info.ReadModulePath(), S_OK);
    EXPECT_NE(info.Path().find(L"framework_component_tests"), std::wstring::npos);
    std::wstring directory = L"unchanged";
    EXPECT_EQ(info.GetModuleDirectory(directory), E_FAIL);
}

TEST(ModuleInfo, WithHandleGivesTheModulesDirectoryWithTrailingSlash)
{
    CmSetModuleInstance(CmThisModule());
    C_CmModuleInfo info;
    ASSERT_EQ(info.ReadModulePath(), S_OK);
    std::wstring directory;
    ASSERT_EQ(info.GetModuleDirectory(directory), S_OK);
    // The directory is the path minus the file name, keeping its trailing slash. The handle is
    // cleared afterwards so later tests start without one.
    EXPECT_EQ(directory + L"framework_component_tests", info.Path());
    EXPECT_EQ(directory.back(), L'/');
    CmSetModuleInstance(nullptr);
}

struct PathCase {
    const wchar_t* path;
    // The base may be given with or without a trailing slash: both "/" and "/tmp" appear in the
    // cases.
    const wchar_t* base; // null: the current directory
    const wchar_t* full; // relative expectations are prefixed with the base
    const wchar_t* directory;
    const wchar_t* name;
    const wchar_t* extension;
};

class FilePathNameTest : public ::testing::TestWithParam<PathCase> {
};

TEST_P(FilePathNameTest, SplitsTheAbsolutePath)
{
    const PathCase& c = GetParam();
    C_CmFilePathName path;
    ASSERT_EQ(path.SetPath(c.path, c.base), S_OK);
    EXPECT_EQ(path.FullPath(), c.full);
    // POSIX paths have no drive, so it is always empty, and GetDriveDirectory gives the directory
    // alone.
    EXPECT_EQ(path.Drive(), L"");
    EXPECT_EQ(path.Directory(), c.directory);
    EXPECT_EQ(path.FileName(), c.name);
    EXPECT_EQ(path.Extension(), c.extension);
    std::wstring driveDirectory;
    EXPECT_EQ(path.GetDriveDirectory(driveDirectory), S_OK);
    EXPECT_EQ(driveDirectory, c.directory);
}

// The extension starts at the last dot, so "Demo.kvp.bk" splits into name "Demo.kvp" and extension
// ".bk". ".." and "." are resolved, and a relative path goes up from its base: "../etc/hosts" from
// "/tmp" gives "/etc/hosts".
INSTANTIATE_TEST_SUITE_P(Cases, FilePathNameTest,
    ::testing::Values(
        PathCase{L"/p/Demo/Demo.kvp", nullptr, L"/p/Demo/Demo.kvp", L"/p/Demo/", L"Demo", L".kvp"},
        PathCase{L"/p/Demo/Demo.kvp.bk", nullptr, L"/p/Demo/Demo.kvp.bk", L"/p/Demo/", L"Demo.kvp", L".bk"},
        PathCase{L"/p/x/../Demo/./Makefile", nullptr, L"/p/Demo/Makefile", L"/p/Demo/", L"Makefile", L""},
        PathCase{L"Configs/CodeGen.ini", L"/", L"/Configs/CodeGen.ini", L"/Configs/", L"CodeGen", L".ini"},
        PathCase{L"../etc/hosts", L"/tmp", L"/etc/hosts", L"/etc/", L"hosts", L""}));

TEST(FilePathName, RelativeToTheCurrentDirectory)
{
    C_CmFilePathName path(L"Demo.kvp");
    const std::wstring cwd = CurrentDirectory();
    // When the current directory is the root, no second slash is added, giving "/Demo.kvp" rather
    // than "//Demo.kvp".
    EXPECT_EQ(path.FullPath(), (cwd == L"/" ? L"/" : cwd + L"/") + L"Demo.kvp");
    EXPECT_EQ(path.Extension(), L".kvp");
}

TEST(FilePathName, EmptyOrNullPathLeavesEverythingEmpty)
{
    // A null pointer and an empty string behave alike: every part stays empty.
    for (const wchar_t* given : {static_cast<const wchar_t*>(nullptr), L""}) {
        C_CmFilePathName path(given);
        EXPECT_EQ(path.FullPath(), L"");
        EXPECT_EQ(path.Directory(), L"");
        EXPECT_EQ(path.FileName(), L"");
    }
}

TEST(FilePathName, MissingBaseDirectoryFailsAndKeepsTheCurrentDirectory)
{
    const std::wstring before = CurrentDirectory();
    C_CmFilePathName path;
    // A base directory that does not exist makes SetPath fail with no path set, and the process's
    // current directory is the same afterwards.
    EXPECT_EQ(path.SetPath(L"a.ini", L"/no/such/folder/anywhere"), E_FAIL);
    EXPECT_EQ(path.FullPath(), L"");
    EXPECT_EQ(CurrentDirectory(), before);
}

} // namespace
