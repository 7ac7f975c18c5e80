/*
 * Keeps an ordered queue of section/key edits and writes them as one INI document per Flush. The
 * edits are merged into the file's current content, or, after ReplaceFrom, laid over the chosen
 * base. Queue and ReplaceFrom only record; Flush calls Write and clears the queue and the replace
 * request only when Write succeeds.
 */
#include "C_WorkingCopy.h"

#include <filesystem>
#include <system_error>

#include "C_CmIniDocument.h"
#include "C_ItemText.h"
#include "CmMessage.h"
#include "CmText.h"

namespace tk8::sorvel {
namespace {

bool FileExists(const std::wstring& path)
{
    std::error_code error;
    // A filesystem error counts as not existing instead of throwing.
    return std::filesystem::exists(std::filesystem::path(orlith::common::CmPathToBytes(path)), error);
}

} // namespace

void C_WorkingCopy::Reset(std::wstring path)
{
    m_path = std::move(path);
    m_queue.clear();
    m_replace = false;
    m_replaceBase.clear();
    m_reported = false;
}

void C_WorkingCopy::Queue(const std::wstring& section, const std::wstring& key, std::optional<std::wstring> value)
{
    for (Edit& edit : m_queue) {
        // Queuing a key twice keeps its first place with the last value, so each key is written
        // once per flush.
        if (edit.section == section && edit.key == key) {
            edit.value = std::move(value);
            return;
        }
    }
    m_queue.push_back({section, key, std::move(value)});
}

void C_WorkingCopy::ReplaceFrom(std::wstring basePath)
{
    m_replace = true;
    m_replaceBase = std::move(basePath);
}

bool C_WorkingCopy::Flush()
{
    if (m_queue.empty() && !m_replace)
        return true;
    if (m_path.empty())
        return true; // no project file named yet: the values live in memory only
    if (!Write()) {
        ReportOnce();
        return false;
    }
    m_queue.clear();
    m_replace = false;
    m_replaceBase.clear();
    m_reported = false;
    return true;
}

bool C_WorkingCopy::Write()
{
    orlith::common::C_CmIniDocument document;
    if (m_replace) {
        // A base that cannot be read gives an empty document, so a replacing write never fails on
        // its base.
        if (!m_replaceBase.empty() && !document.Load(m_replaceBase))
            document.SetText(L"");
    } else if (!document.Load(m_path) && FileExists(m_path)) {
        return false; // there but unreadable: never replace what we could not read
    }
    for (const Edit& edit : m_queue) {
        // An empty value is passed to SetValue as nullptr.
        if (!edit.value) {
            document.SetValue(edit.section, edit.key, nullptr);
            continue;
        }
        const std::wstring written = C_ItemText::ForIni(*edit.value);
        document.SetValue(edit.section, edit.key, written.c_str());
    }
    return document.Save(m_path);
}

void C_WorkingCopy::ReportOnce()
{
    // Repeated failures show one message; Flush clears m_reported on the next success.
    if (m_reported)
        return;
    m_reported = true;
    const std::wstring text = L"Failed to write working copy - " + m_path;
    orlith::common::CmMessageBox(text.c_str(), L"error", orlith::common::kCmIconError);
}

} // namespace tk8::sorvel
