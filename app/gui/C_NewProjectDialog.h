#pragma once
#include <QDialog>

#include "C_ChipCatalogue.h"
#include "S_NewProjectRequest.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;

namespace tk8::gui {

// The New Project dialog: name, parent folder, series and chip from the chip
// catalogue, and whether to generate a main function. On OK it creates the
// project folder and the empty project file (C_NewProjectSetup); a refusal
// shows its message and keeps the dialog open. The catalogue is read anew
// each time a dialog is made.
class C_NewProjectDialog : public QDialog {
    Q_OBJECT
public:
    // Names are at most this long (characters).
    static constexpr int kMaxNameLength = 64;
    static constexpr int kMaxLocationLength = 260;

    // programDirectory: the proposed location when the settings store has no
    // "ProjectPath"; configsDirectory: where UIConfigure.ini is.
    C_NewProjectDialog(const QString& programDirectory, const QString& configsDirectory, QWidget* parent = nullptr);

    // The results after OK.
    tk8::app::S_NewProjectRequest Request() const;

    QLineEdit* NameEdit() const { return m_name; }
    QLineEdit* LocationEdit() const { return m_location; }
    QComboBox* SeriesCombo() const { return m_series; }
    QComboBox* ChipCombo() const { return m_chip; }
    QCheckBox* MainCheck() const { return m_generateMain; }
    QPushButton* OkButton() const;

    // The settings store's "ProjectPath" (group "Settings"); empty when unset.
    static QString StoredProjectPath();
    static void StoreProjectPath(const QString& location);

public slots:
    void accept() override;

private:
    void FillChips();
    void UpdateOk();
    void BrowseLocation();

    tk8::app::C_ChipCatalogue m_catalogue;
    QLineEdit* m_name;
    QLineEdit* m_location;
    QComboBox* m_series;
    QComboBox* m_chip;
    QCheckBox* m_generateMain;
    QDialogButtonBox* m_buttons;
};

} // namespace tk8::gui
