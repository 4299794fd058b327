// The welcome window: the welcome page, "Fenster immer anzeigen" (kept in
// "welcome.ini" of the user folder) and a close button.
#pragma once

#include "hdrdialogs.h"

#include <QString>

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRWelcomeWindow(QString text, QString iniFolder, QWidget* parent);

    void SetIniPath(QString folder);
    void ShowAlwaysFromSettings();
    void ShowAlwaysToSettings();
    // Checks the box and stores it; part of resetting the window state.
    void Reset();
    void AppendText(QString text);

    QString m_strText;
    QString m_strIniFolder;
    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
};
