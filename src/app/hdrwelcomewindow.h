// The welcome window shown at start.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;

class HDRWelcomeWindow : public QDialog
{
public:
    HDRWelcomeWindow(QString text, QString userFolder, bool showAlwaysBox, QWidget* parent);
    QString m_strText;
    QString m_strUserFolder;
    bool m_bShowAlwaysBox;
    // The show-always choice, kept as "ShowAlways" in "welcome.ini" of the
    // user folder; a reset of the layout turns it on again.
    bool m_bShowAlways = true;
    // "Fenster immer anzeigen"; null when the window does not offer it.
    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    void Reset();
    void ShowAlwaysFromSettings();
    void ShowAlwaysToSettings();
};
