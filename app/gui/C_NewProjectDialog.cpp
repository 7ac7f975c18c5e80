/*
 * Builds a form for a new project's name, parent folder, series, chip and main-function choice,
 * then creates the project folder when OK is pressed. The constructor proposes a folder from the
 * "ProjectPath" settings entry, falling back to the program directory, and derives a default name
 * from it. It then loads the catalogue from configsDirectory/UIConfigure.ini and fills the series
 * list and the chips of the first series. Afterwards, a change of series refills the chips, and
 * each edit of the name or location rechecks whether OK is enabled. The dialog closes only when
 * CreateProjectFolder accepts the request built by Request().
 */
#include "C_NewProjectDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include "C_NewProjectSetup.h"
#include "ProjectFiles.h"

namespace tk8::gui {

namespace {
const QString kSettingsGroup = QStringLiteral("Settings");
const QString kProjectPathKey = QStringLiteral("ProjectPath");
} // namespace

QString C_NewProjectDialog::StoredProjectPath()
{
    // A default-constructed QSettings uses the application's own store, and an unset key yields an
    // empty string, which the constructor treats as "no stored folder".
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    return settings.value(kProjectPathKey).toString();
}

void C_NewProjectDialog::StoreProjectPath(const QString& location)
{
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    settings.setValue(kProjectPathKey, location);
}

C_NewProjectDialog::C_NewProjectDialog(const QString& programDirectory, const QString& configsDirectory,
                                       QWidget* parent)
    : QDialog(parent)
    , m_name(new QLineEdit)
    , m_location(new QLineEdit)
    , m_series(new QComboBox)
    , m_chip(new QComboBox)
    , m_generateMain(new QCheckBox(tr("Generate main function")))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setObjectName(QStringLiteral("newProjectDialog"));
    setWindowTitle(tr("New Project"));
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_name->setMaxLength(kMaxNameLength);
    m_location->setObjectName(QStringLiteral("locationEdit"));
    m_location->setMaxLength(kMaxLocationLength);
    m_series->setObjectName(QStringLiteral("seriesCombo"));
    m_chip->setObjectName(QStringLiteral("chipCombo"));
    m_generateMain->setObjectName(QStringLiteral("mainCheck"));

    auto* browse = new QToolButton;
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(tr("Choose the folder the project folder is made in"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_location, 1);
    pathRow->addWidget(browse);

    auto* projectBox = new QGroupBox(tr("Project"));
    auto* projectForm = new QFormLayout(projectBox);
    projectForm->addRow(tr("Name:"), m_name);
    projectForm->addRow(tr("Path:"), pathRow);
    auto* chipBox = new QGroupBox(tr("Chip"));
    auto* chipForm = new QFormLayout(chipBox);
    chipForm->addRow(tr("Series:"), m_series);
    chipForm->addRow(tr("Chip:"), m_chip);
    auto* mainBox = new QGroupBox(tr("Main Function"));
    (new QVBoxLayout(mainBox))->addWidget(m_generateMain);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(projectBox);
    layout->addWidget(chipBox);
    layout->addWidget(mainBox);
    layout->addWidget(m_buttons);
    setMinimumWidth(420);

    // The location proposed: the folder last used for a new project, else
    // the program's folder.
    QString location = StoredProjectPath();
    if (location.isEmpty())
        location = programDirectory;
    m_location->setText(location);
    m_generateMain->setChecked(true);
    // The default name is computed once from the proposed folder; choosing another folder later
    // does not rename the project.
    m_name->setText(QString::fromStdWString(tk8::app::C_NewProjectSetup::DefaultProjectName(location.toStdWString())));

    const std::wstring catalogue = tk8::app::JoinPath(configsDirectory.toStdWString(), L"UIConfigure.ini");
    m_catalogue.Load(catalogue);
    for (const std::wstring& series : m_catalogue.SeriesNames())
        m_series->addItem(QString::fromStdWString(series));
    // With an empty catalogue the index is -1, so the series text is empty and FillChips asks the
    // catalogue for the chips of an empty series name.
    m_series->setCurrentIndex(m_series->count() > 0 ? 0 : -1);
    // This explicit fill is needed because the currentIndexChanged connection below does not exist
    // yet, so setting the first series here triggers no refill.
    FillChips();

    connect(m_series, &QComboBox::currentIndexChanged, this, &C_NewProjectDialog::FillChips);
    connect(m_name, &QLineEdit::textChanged, this, &C_NewProjectDialog::UpdateOk);
    connect(m_location, &QLineEdit::textChanged, this, &C_NewProjectDialog::UpdateOk);
    connect(browse, &QToolButton::clicked, this, &C_NewProjectDialog::BrowseLocation);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &C_NewProjectDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &C_NewProjectDialog::reject);
    // The setText calls above ran before the textChanged connections, so OK's first state has to
    // be set here.
    UpdateOk();
}

QPushButton* C_NewProjectDialog::OkButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

tk8::app::S_NewProjectRequest C_NewProjectDialog::Request() const
{
    // Braced initialisation follows the member order of S_NewProjectRequest: chip, name, location,
    // then the main-function flag.
    return {m_chip->currentText().toStdWString(), m_name->text().toStdWString(),
            m_location->text().toStdWString(), m_generateMain->isChecked()};
}

void C_NewProjectDialog::FillChips()
{
    m_chip->clear();
    for (const std::wstring& chip : m_catalogue.Chips(m_series->currentText().toStdWString()))
        m_chip->addItem(QString::fromStdWString(chip));
    // Selecting the first chip makes Request() carry a chip whenever the series has any.
    m_chip->setCurrentIndex(m_chip->count() > 0 ? 0 : -1);
}

void C_NewProjectDialog::UpdateOk()
{
    OkButton()->setEnabled(
        tk8::app::C_NewProjectSetup::CanAccept(m_name->text().toStdWString(), m_location->text().toStdWString()));
}

void C_NewProjectDialog::BrowseLocation()
{
    // A cancelled folder choice returns an empty string, which leaves the typed location
    // unchanged.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Path"), m_location->text());
    if (!folder.isEmpty())
        m_location->setText(folder);
}

void C_NewProjectDialog::accept()
{
    // A refused request has shown its message; the dialog stays open.
    if (tk8::app::C_NewProjectSetup::CreateProjectFolder(Request()))
        QDialog::accept();
}

} // namespace tk8::gui
