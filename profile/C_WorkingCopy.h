#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tk8::sorvel {

// The project's working copy (<project>.bk): where every commit and option
// change goes at once. Edits are queued and written together by Flush, which
// merges them into the file (every other line stays) through a temporary file
// and a rename. An edit that could not be written stays queued and goes out
// with the next successful Flush, so a passing failure loses nothing.
class C_WorkingCopy {
public:
    // Sets the file written to (empty: none; edits are then kept in memory
    // only) and forgets queued edits and any reported failure.
    void Reset(std::wstring path);
    const std::wstring& Path() const { return m_path; }

    // Queues one key to write; nothing deletes the key.
    void Queue(const std::wstring& section, const std::wstring& key, std::optional<std::wstring> value);

    // Makes the next successful Flush replace the file instead of merging:
    // it starts from the content of basePath (an empty document when basePath
    // is empty or cannot be read).
    void ReplaceFrom(std::wstring basePath);

    // Writes the queued edits. True when there was nothing to write or the
    // write succeeded. On failure the edits stay queued and the first failure
    // since the last success shows "Failed to write working copy - <path>".
    bool Flush();

private:
    struct Edit {
        std::wstring section;
        std::wstring key;
        std::optional<std::wstring> value;
    };

    bool Write();
    void ReportOnce();

    std::wstring m_path;
    std::vector<Edit> m_queue;
    bool m_replace = false;
    std::wstring m_replaceBase;
    bool m_reported = false;
};

} // namespace tk8::sorvel
