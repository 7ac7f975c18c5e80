#pragma once
#include <QStringList>

namespace tk8::gui {

// The recent-file list: the last five projects opened or created, newest
// first, kept in the settings store under "Settings/RecentFiles".
class C_RecentFiles {
public:
    static constexpr int kMaxEntries = 5;

    // The stored list (at most kMaxEntries).
    static QStringList Entries();
    // Puts path first, dropping an older entry of the same file and the
    // oldest past kMaxEntries.
    static void Add(const QString& path);
    // Drops path (a file that no longer opens).
    static void Remove(const QString& path);
};

} // namespace tk8::gui
