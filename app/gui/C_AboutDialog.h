#pragma once
#include <QDialog>

class QLabel;

namespace tk8::gui {

// The About box: the program's icon and "TK8Korvane <version>", the version
// read from <program directory>/TK8Korvane.ini ([General] Version, "1.0"
// when the file or key is missing).
class C_AboutDialog : public QDialog {
    Q_OBJECT
public:
    C_AboutDialog(const QString& programDirectory, QWidget* parent = nullptr);

    // "TK8Korvane " and the version of the version file in that folder.
    static QString VersionText(const QString& programDirectory);

    QString Text() const;

private:
    QLabel* m_text;
};

} // namespace tk8::gui
