/*
 * Builds the About box from a label that VersionText fills by reading the version key of the
 * program's ini file. The label sits beside the icon, above an OK button that accepts the dialog.
 */
#include "C_AboutDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "CmProfile.h"
#include "ProjectFiles.h"

namespace tk8::gui {

namespace {
// The version is read into a buffer of this many characters.
constexpr std::uint32_t kVersionBufferSize = 260;
} // namespace

QString C_AboutDialog::VersionText(const QString& programDirectory)
{
    const std::wstring file = tk8::app::JoinPath(programDirectory.toStdWString(), L"TK8Korvane.ini");
    // Zero-filled so the buffer starts as an empty, terminated string before the profile call
    // writes the value or the "1.0" default into it.
    wchar_t version[kVersionBufferSize] = {};
    orlith::common::CmGetProfileString(L"General", L"Version", L"1.0", version, kVersionBufferSize, file.c_str());
    return QStringLiteral("TK8Korvane ") + QString::fromWCharArray(version);
}

C_AboutDialog::C_AboutDialog(const QString& programDirectory, QWidget* parent)
    : QDialog(parent)
    , m_text(new QLabel(VersionText(programDirectory)))
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About TK8Korvane"));
    m_text->setObjectName(QStringLiteral("versionText"));
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/icons/korvane.svg")).pixmap(48, 48));
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(m_text, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Installing the layout on the dialog makes the label, icon and button box children of the
    // dialog, which deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

QString C_AboutDialog::Text() const
{
    return m_text->text();
}

} // namespace tk8::gui
