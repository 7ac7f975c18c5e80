/*
 * Stores the recent-file list in the default QSettings under one key. Every change reads the list
 * with Entries, edits it, and writes the whole list back.
 */
#include "C_RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace tk8::gui {

namespace {
const QString kKey = QStringLiteral("Settings/RecentFiles");

void Store(const QStringList& entries)
{
    QSettings().setValue(kKey, entries);
}
} // namespace

QStringList C_RecentFiles::Entries()
{
    QStringList entries = QSettings().value(kKey).toStringList();
    // Trims an overlong stored list on read, so callers never see more than kMaxEntries.
    while (entries.size() > kMaxEntries)
        entries.removeLast();
    return entries;
}

void C_RecentFiles::Add(const QString& path)
{
    // Paths are compared in absolute form, so a relative and an absolute spelling of the same path
    // count as one entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList entries = Entries();
    // removeAll drops every copy, so the list holds no duplicates after the prepend.
    entries.removeAll(absolute);
    entries.prepend(absolute);
    while (entries.size() > kMaxEntries)
        entries.removeLast();
    Store(entries);
}

void C_RecentFiles::Remove(const QString& path)
{
    QStringList entries = Entries();
    entries.removeAll(QFileInfo(path).absoluteFilePath());
    // The list from Entries is already trimmed, so no further trimming is needed here.
    Store(entries);
}

} // namespace tk8::gui
