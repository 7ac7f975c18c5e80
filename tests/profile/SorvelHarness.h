#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "C_CmValueClass.h"
#include "C_CmComponent.h"
#include "C_CmMessageRecorder.h"
#include "CmProfile.h"
#include "CmText.h"
#include "I_ProjectManager.h"
#include "I_SorvelFacade.h"

namespace sorvel_test {

using namespace orlith::common;
namespace fs = std::filesystem;

// Counts the previews the component asks for.
class C_RecordingManager final : public C_CmValueClass<I_ProjectManager> {
public:
    int RefreshActivePreview() override
    {
        ++refreshes;
        return 1;
    }
    int refreshes = 0;
};

inline std::wstring Wide(const std::string& text)
{
    return CmFromUtf8(text);
}

inline std::string DataPath(const char* name)
{
    return std::string(KORVANE_TEST_DATA) + "/" + name;
}

inline std::string ReadBytes(const std::wstring& path)
{
    std::ifstream in(CmToUtf8(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::wstring Text(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring(L"<null>");
}

// Loads Sorvel.so from the runtime tree for every test and gives each test a
// project folder of its own.
class SorvelTest : public ::testing::Test {
protected:
    static constexpr const char* kChip = "TK8P2711.ini";

    void SetUp() override
    {
        const std::string module = std::string(KORVANE_BIN_DIR) + "/Sorvel.so";
        ASSERT_EQ(holder.Load(Wide(module).c_str()), S_OK);
        ASSERT_NE(holder.Object(), nullptr);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("sorvel-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        projectPath = Wide((folder / "Blink.kvp").string());
        workingCopy = projectPath + L".bk";
    }

    void TearDown() override
    {
        holder.Destroy();
        fs::remove_all(folder);
    }

    I_SorvelFacade& Sorvel() { return *holder.Object(); }

    // The New flow's calls up to the first page being shown.
    void StartNew(const char* chip = kChip)
    {
        Sorvel().SetProjectFile(projectPath.c_str());
        Sorvel().SetChipFile(Wide(DataPath(chip)).c_str());
        Sorvel().StartProject(0);
        Sorvel().SetInterruptControl(1);
        Sorvel().SetWatchdogControl(1);
        Sorvel().SetProjectManager(&manager);
    }

    // The Open flow: the project file comes from a fixture, and the working
    // copy is a copy of it as the program makes one.
    void Open(const char* projectFixture, const char* chip = kChip)
    {
        fs::copy_file(DataPath(projectFixture), CmToUtf8(projectPath), fs::copy_options::overwrite_existing);
        Sorvel().SetProjectFile(projectPath.c_str());
        Sorvel().SetChipFile(Wide(DataPath(chip)).c_str());
        Sorvel().StartProject(1);
        Sorvel().SetProjectManager(&manager);
        fs::copy_file(CmToUtf8(projectPath), CmToUtf8(workingCopy), fs::copy_options::overwrite_existing);
    }

    I_PeripheralSettings& Settings(int id)
    {
        I_PeripheralSettings* settings = Sorvel().GetPeripheralSettings(id);
        if (settings == nullptr)
            throw std::runtime_error("no settings object " + std::to_string(id));
        return *settings;
    }

    // A key of the working copy as written, or "<missing>".
    std::wstring Written(const wchar_t* section, const wchar_t* key) const
    {
        return CmReadProfileString(workingCopy, section, key, L"<missing>");
    }

    C_CmMessageRecorder recorder;
    C_RecordingManager manager;
    C_CmComponent<I_SorvelFacade> holder;
    fs::path folder;
    std::wstring projectPath;
    std::wstring workingCopy;
};

} // namespace sorvel_test
