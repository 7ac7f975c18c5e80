// The project's files as the manager writes them: a source linked into a
// firmware tree stays linked, and only regular files are copied.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "C_NewProjectSetup.h"
#include "C_ProjectManager.h"
#include "CmText.h"
#include "ProjectFiles.h"
#include "TempFolder.h"

namespace tk8::app {
namespace {

using orlith::common::CmFromUtf8;
using orlith::common::CmToUtf8;

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The bug this guards: the replacing writer renamed over the link itself, so
// the project got a plain file and the firmware tree kept the old text.
TEST(ProjectFiles, SavingThroughALinkedSourceUpdatesTheFirmwareTree)
{
    TempFolder temp;
    S_ProjectManagerOptions options;
    options.programDirectory = CmFromUtf8(KORVANE_BIN_DIR);
    C_NullProjectView view;
    C_ProjectManager manager(options, &view);
    ASSERT_TRUE(manager.IsReady());
    const S_NewProjectRequest request{L"TK8P2711", L"Demo", temp.Path(), true};
    ASSERT_TRUE(C_NewProjectSetup::CreateProjectFolder(request));
    ASSERT_EQ(manager.NewProject(request), 1);

    const std::filesystem::path folder = temp.Native() / "Demo";
    const std::filesystem::path firmware = temp.Native() / "firmware";
    std::filesystem::create_directory(firmware);
    std::filesystem::rename(folder / "Demo.c", firmware / "main.c");
    std::filesystem::create_symlink("../firmware/main.c", folder / "Demo.c");
    ::chmod((firmware / "main.c").c_str(), 0640);

    ASSERT_EQ(manager.AddActiveCode(), 1);
    const std::string code = CmToUtf8(manager.CodeViewText());
    ASSERT_EQ(manager.SaveProject(), 1);

    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Demo.c"));
    EXPECT_EQ(Slurp(firmware / "main.c"), code);
    EXPECT_EQ(std::filesystem::status(firmware / "main.c").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST(ProjectFiles, CopyTakesOnlyARegularFile)
{
    TempFolder temp;
    ASSERT_EQ(::mkfifo((temp.Native() / "fifo.kvp").c_str(), 0600), 0);
    std::ofstream(temp.Native() / "a.kvp", std::ios::binary) << "[COMMON]\n";

    ::alarm(10); // a FIFO must not block the copy
    EXPECT_FALSE(CopyFileReplacing(temp.File("fifo.kvp"), temp.File("copy.kvp")));
    ::alarm(0);
    EXPECT_FALSE(std::filesystem::exists(temp.Native() / "copy.kvp"));
    EXPECT_FALSE(CopyFileReplacing(temp.File("missing.kvp"), temp.File("copy.kvp")));

    ASSERT_TRUE(CopyFileReplacing(temp.File("a.kvp"), temp.File("copy.kvp"), orlith::common::CmFlush::kNo));
    EXPECT_EQ(Slurp(temp.Native() / "copy.kvp"), "[COMMON]\n");
}

TEST(ProjectFiles, ExecutableDirectoryIsThisProgramsFolderWithoutSlash)
{
    const std::wstring folder = ExecutableDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), L'/');
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CmToUtf8(folder)) / "app_core_tests"));
}

} // namespace
} // namespace tk8::app
