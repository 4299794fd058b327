#pragma once

#include <QMainWindow>
#include <QString>

class QAction;

// The program's one main window.
class HDRMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // openCLErrorFlag: result of the OpenCL check (start-up passes -1);
    // startMessage: a file to open at the start, or empty;
    // operatingSystem: the operating-system text of the start-up.
    explicit HDRMainWindow(int openCLErrorFlag = -1, QString startMessage = QString(),
                           QString operatingSystem = QString(), QWidget* parent = nullptr);
    ~HDRMainWindow() override;

    // Saves the current project under the given path and makes it the
    // project path; false (nothing saved) while there is no project to save.
    bool SaveProjectFromFilePath(QString path);
    // Opens what a message from the window system or the start names.
    void InterpretReceivedMessage(QString message, bool atStart);

    QString GetUserFolder() const { return m_sUserFolder; }
    QString GetOperatingSystem() const { return m_sOperatingSystem; }
    QString GetProjectPath() const { return m_sProjectPath; }
    QAction* GetSaveProjectAsAction() const { return m_pSaveProjectAsAct; }

    // Turns a style-sheet template into the style sheet of the current colour scheme.
    QString ReplaceStyleSheetCodes(QString text, int groups);

    // Sets the show-information action without its signals and shows the
    // information dock exactly when the action is enabled and checked.
    void SetShowInfoActChecked(bool checked);
    QAction* ShowInfoAction() const { return m_pShowInfoAct; }

    // The host application that handed pictures over (empty when none) and its exchange file.
    void SetImportApplication(QString name, QString exchangeFile)
    {
        m_sImportApplication = name;
        m_sImportExchangeFile = exchangeFile;
    }
    QString GetImportApplication() const { return m_sImportApplication; }

    // Show delay that the main window's operations pass to their progress.
    unsigned int getProgressThreadDelay() const { return 0; }

public slots:
    void showInfoClickedExternal(bool checked);

private:
    void OfferRecoveryProject(QString& startMessage);
    void LoadProject(const QString& path);

    QString m_sUserFolder;
    QString m_sOperatingSystem;
    QString m_sProjectPath;
    QString m_sImportApplication;
    QString m_sImportExchangeFile;
    QAction* m_pSaveProjectAsAct = nullptr;
    QAction* m_pShowInfoAct = nullptr;
};

// The one main window; null until its construction has begun.
extern HDRMainWindow* g_pHDRMainWindow;
