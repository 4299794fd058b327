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

    // Write or read one raw buffer file per entry of the parallel lists (file
    // names, buffers, widths, heights, bytes per pixel) on worker jobs; entries
    // without a buffer are skipped. -2 for a missing list, else 0 when every
    // file was written or read, or the failure code of a job.
    static int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                 int* pixelSizes);
    static int MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                 int* pixelSizes);

    // Turns a style-sheet template into the style sheet of the current colour scheme.
    QString ReplaceStyleSheetCodes(QString text, int groups);

    // Sets the show-information action without its signals and shows the
    // information dock exactly when the action is enabled and checked.
    void SetShowInfoActChecked(bool checked);
    QAction* ShowInfoAction() const { return m_pShowInfoAct; }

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
    QAction* m_pSaveProjectAsAct = nullptr;
    QAction* m_pShowInfoAct = nullptr;
};

// The one main window; null until its construction has begun.
extern HDRMainWindow* g_pHDRMainWindow;
