// The plug-in host with tiny real plug-ins built for the test (plugins/): the
// registry by module name, what is reported and skipped, the chip's order,
// and the calls the project manager makes on the plug-ins of a project.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "C_CmMessageRecorder.h"
#include "C_NewProjectSetup.h"
#include "C_PluginHost.h"
#include "C_ProjectManager.h"
#include "CmText.h"
#include "TempFolder.h"
#include "plugins/TestPluginLog.h"

extern "C" {
__attribute__((visibility("default"))) KorvaneTestPluginLog korvane_test_plugin_log = {0, 0, {}};
}

namespace tk8::app {
namespace {

using orlith::common::C_CmMessageRecorder;
using orlith::common::CmFromUtf8;
using orlith::common::CmToUtf8;
using orlith::common::I_PeripheralSettings;
using orlith::common::I_PeripheralstModule;
namespace fs = std::filesystem;

const fs::path kPluginDir = KORVANE_TEST_PLUGIN_DIR;

std::wstring Folder(const char* name)
{
    return CmFromUtf8((kPluginDir / name).string());
}

// A chip-wide settings object that answers only what the host asks: list 14,
// the module names in page order. Any other list names the plug-in "Spare",
// so asking the wrong list shows.
class C_ModuleListSettings final : public I_PeripheralSettings {
public:
    explicit C_ModuleListSettings(std::vector<const wchar_t*> names) : m_names(std::move(names)) {}

    int GetListCount(int list) override { return list == kModuleList ? static_cast<int>(m_names.size()) : 1; }
    const wchar_t* GetListItem(int list, int index) override
    {
        if (list != kModuleList)
            return L"Spare";
        return index >= 0 && index < static_cast<int>(m_names.size()) ? m_names[index] : nullptr;
    }

    bool QueryService(const orlith::common::CmGuid*, void** out) override
    {
        *out = nullptr;
        return false;
    }
    void AddRef() override {}
    void Release() override {}
    void SetUpdateMode(int) override {}
    int GetUpdateMode() override { return 1; }
    int Commit() override { return 0; }
    const wchar_t* GetText(int) override { return nullptr; }
    int GetInt(int) override { return 0; }
    double GetReal(int) override { return 0; }
    int SetText(int, const wchar_t*, int) override { return 0; }
    int SetInt(int, int, int) override { return 0; }
    int GetChoiceValue(int, int, int) override { return 0; }
    int Reserved14() override { return 0; }
    int Reserved15() override { return 0; }
    int GetChoiceIndex(int, int) override { return 0; }
    int IsMarked(int, int) override { return 0; }
    void SetPageType(int) override {}
    int GetPageType() override { return 0; }
    int IsUnitShown(int) override { return 0; }

private:
    static constexpr int kModuleList = 14;
    std::vector<const wchar_t*> m_names;
};

std::vector<int> OrderIds(const C_PluginHost& host)
{
    std::vector<int> ids;
    for (I_PeripheralstModule* plugin : host.Order())
        ids.push_back(plugin->GetPeripheralId());
    return ids;
}

class PluginHostTest : public ::testing::Test {
protected:
    void SetUp() override { korvane_test_plugin_log = {0, 0, {}}; }

    std::vector<std::wstring> MessageTexts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& entry : messages.Entries()) {
            EXPECT_EQ(entry.caption, L"CreateInstance");
            texts.push_back(entry.text);
        }
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    C_CmMessageRecorder messages;
};

TEST_F(PluginHostTest, LoadsEveryPluginByModuleNameAndReportsAndSkipsTheRest)
{
    const std::wstring good = Folder("good");
    {
        C_PluginHost host;
        host.LoadPlugins(good);
        EXPECT_EQ(host.Count(), 3u);
        for (const auto& [name, id] : {std::pair{L"OperationMode", 1}, {L"Tickwave", 3}, {L"Spare", 9}}) {
            I_PeripheralstModule* plugin = host.Find(name);
            ASSERT_NE(plugin, nullptr) << CmToUtf8(name);
            EXPECT_EQ(plugin->GetPeripheralId(), id);
        }
        EXPECT_EQ(host.Find(L"NotAPlugin"), nullptr);
        EXPECT_TRUE(host.Order().empty());
        // Each broken file reported once, the text file not looked at.
        const std::vector<std::wstring> expected = {
            L"Failed to Get API - CreateComponentInstance",
            L"Failed to create instance in module - " + good + L"/RefusingPlugin.so",
            L"Failed to load module - " + good + L"/NotAPlugin.so",
        };
        EXPECT_EQ(MessageTexts(), expected);
        EXPECT_EQ(korvane_test_plugin_log.constructed, 3);
        EXPECT_EQ(korvane_test_plugin_log.destroyed, 0);
    }
    // The host's end released every plug-in before unloading its library.
    EXPECT_EQ(korvane_test_plugin_log.destroyed, 3);
    EXPECT_STREQ(korvane_test_plugin_log.calls, "");
}

TEST_F(PluginHostTest, APluginWithANameAlreadyRegisteredReplacesTheEarlierOne)
{
    // The folder is read in the order the file system lists it; the later of
    // the two wins, the earlier is released and unloaded at once.
    const std::wstring duplicate = Folder("duplicate");
    int laterId = 0;
    for (const auto& entry : fs::directory_iterator(kPluginDir / "duplicate"))
        laterId = entry.path().filename() == "AlphaOne.so" ? 4 : 5;

    C_PluginHost host;
    host.LoadPlugins(duplicate);
    EXPECT_EQ(host.Count(), 1u);
    ASSERT_NE(host.Find(L"Alpha"), nullptr);
    EXPECT_EQ(host.Find(L"Alpha")->GetPeripheralId(), laterId);
    EXPECT_EQ(korvane_test_plugin_log.constructed, 2);
    EXPECT_EQ(korvane_test_plugin_log.destroyed, 1);
    EXPECT_TRUE(messages.Entries().empty());

    // A second folder adds to the registry under the same rule.
    host.LoadPlugins(Folder("good"));
    EXPECT_EQ(host.Count(), 4u);
    host.Unload();
    EXPECT_EQ(host.Count(), 0u);
    EXPECT_EQ(korvane_test_plugin_log.destroyed, korvane_test_plugin_log.constructed);
}

TEST_F(PluginHostTest, AMissingFolderLoadsNothingAndSaysNothing)
{
    C_PluginHost host;
    host.LoadPlugins(Folder("no-such-folder"));
    EXPECT_EQ(host.Count(), 0u);
    EXPECT_TRUE(messages.Entries().empty());
}

struct OrderCase {
    const char* what;
    std::vector<const wchar_t*> list;
    std::vector<int> expectedIds;
};

TEST_F(PluginHostTest, TheOrderIsTheChipsListOfNamesThatHaveAPlugin)
{
    // A value up to 0xFFFF in place of a text is a string-resource number.
    const auto* resourceNumber = reinterpret_cast<const wchar_t*>(std::uintptr_t{7});
    const OrderCase cases[] = {
        {"the chip's order, not the registry's", {L"Tickwave", L"OperationMode"}, {3, 1}},
        {"names without a plug-in skipped", {L"OperationMode", L"Pinrow", L"Tickwave"}, {1, 3}},
        {"names compared exactly", {L"tickwave", L"OperationMode ", L" Spare"}, {}},
        {"null and resource entries skipped", {nullptr, resourceNumber, L"", L"Spare"}, {9}},
        {"an empty list", {}, {}},
        {"a name listed twice", {L"Spare", L"Spare"}, {9, 9}},
    };
    C_PluginHost host;
    host.LoadPlugins(Folder("good"));
    // One host for all cases: each rebuild starts from an empty order.
    for (const OrderCase& c : cases) {
        C_ModuleListSettings chipWide(c.list);
        host.BuildPluginOrder(&chipWide);
        EXPECT_EQ(OrderIds(host), c.expectedIds) << c.what;
    }

    C_ModuleListSettings chipWide({L"Tickwave"});
    host.BuildPluginOrder(&chipWide);
    EXPECT_EQ(host.FindInOrder(3), host.Find(L"Tickwave"));
    // Registered but not in the order.
    EXPECT_EQ(host.FindInOrder(1), nullptr);
    host.BuildPluginOrder(nullptr);
    EXPECT_TRUE(host.Order().empty());
}

// The project manager drives the plug-ins of the chip's list through a
// project's life; the test chip lists OperationMode and Tickwave.
TEST_F(PluginHostTest, AProjectDrivesThePluginsOfItsChipInItsOrder)
{
    // A program folder: the real components beside the test plug-ins.
    TempFolder program;
    const fs::path bin = KORVANE_BIN_DIR;
    for (const char* module : {"Sorvel.so", "Emitra.so"})
        fs::create_symlink(bin / module, program.Native() / module);
    fs::create_directory_symlink(kPluginDir / "good", program.Native() / "Plugins");
    TempFolder projects;
    {
        S_ProjectManagerOptions options;
        options.programDirectory = program.Path();
        options.configsDirectory = CmFromUtf8((bin / "Configs").string());
        options.loadPlugins = true;
        C_ProjectManager manager(options, nullptr);
        ASSERT_TRUE(manager.IsReady());
        EXPECT_EQ(manager.Plugins().Count(), 3u);
        EXPECT_EQ(messages.Entries().size(), 3u); // the three broken files

        const S_NewProjectRequest request{L"TK8P2711", L"Demo", projects.Path(), true};
        ASSERT_TRUE(C_NewProjectSetup::CreateProjectFolder(request));
        ASSERT_EQ(manager.NewProject(request), 1);
        EXPECT_EQ(OrderIds(manager.Plugins()), (std::vector<int>{1, 3}));
        EXPECT_STREQ(korvane_test_plugin_log.calls, "OperationMode:AttachSettings;Tickwave:AttachSettings;");

        korvane_test_plugin_log.calls[0] = '\0';
        manager.ShowPeripheralPage(3);
        EXPECT_EQ(manager.ResetActivePeripheral(), 1);
        EXPECT_STREQ(korvane_test_plugin_log.calls, "Tickwave:ResetActiveUnit;");

        korvane_test_plugin_log.calls[0] = '\0';
        EXPECT_EQ(manager.CloseProject(), 1);
        EXPECT_STREQ(korvane_test_plugin_log.calls, "OperationMode:ClosePage;Tickwave:ClosePage;");
        // With the project closed no plug-in is asked anything.
        korvane_test_plugin_log.calls[0] = '\0';
        EXPECT_EQ(manager.ResetActivePeripheral(), 0);
        EXPECT_EQ(manager.CloseProject(), 1);
        EXPECT_STREQ(korvane_test_plugin_log.calls, "");
        EXPECT_EQ(korvane_test_plugin_log.destroyed, 0);
    }
    EXPECT_EQ(korvane_test_plugin_log.constructed, 3);
    EXPECT_EQ(korvane_test_plugin_log.destroyed, 3);
}

} // namespace
} // namespace tk8::app
