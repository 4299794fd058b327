#pragma once

#include "hdrmainwindow_files.h"

#include <FreeImage.h>
#include <QMainWindow>
#include <QMutex>
#include <QString>

#include <atomic>

class QAction;
struct SCropData;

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

    // The host application that handed pictures over (empty when none) and its exchange file.
    void SetImportApplication(QString name, QString exchangeFile)
    {
        m_sImportApplication = name;
        m_sImportExchangeFile = exchangeFile;
    }
    QString GetImportApplication() const { return m_sImportApplication; }

    // Show delay that the main window's operations pass to their progress.
    unsigned int getProgressThreadDelay() const { return 0; }

    // Pixel bounds of a crop record on a picture of width x height (right and
    // bottom exclusive); null outputs are skipped.
    void CreateCropLRTBvaluesFromData(SCropData* crop, int width, int height, int* left, int* right, int* top,
                                      int* bottom, int* cropWidth, int* cropHeight);

    // ---- Folder and file-filter memory of the dialogs
    void pathToFolderSettings(QString path, QString key, bool stripFileName);
    QString pathfromFolderSettings(QString key);
    void fileFilterToSettings(QString filter);
    QString fileFilterFromSettings();

    // ---- Image file reading (also called on loader threads)
    FREE_IMAGE_FORMAT VX_FreeImage_GetFileType(QString path, int size);
    FREE_IMAGE_FORMAT VX_FreeImage_GetFIFFromFilename(QString path);
    FIBITMAP* VX_FreeImage_Load(FREE_IMAGE_FORMAT format, QString path, int flags);
    QString VX_FreeImage_DuplicateFileIfIllegalChars(QString path, bool* copied);
    void VX_FreeImage_RemoveFileIfIllegalChars(QString path, bool copied);
    int LoadImageToRGB48Buffer(QString path, int width, int height, unsigned short* buffer, int* fileWidth,
                               int* fileHeight, bool showProgress);
    int LoadImageToGrey16Buffer(QString path, int width, int height, unsigned short* buffer);
    void GetImageResolution(QString path, int* width, int* height);
    FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap);

    // ---- Image file writing and metadata. Every writer returns whether the
    // file was written; a failed write leaves an existing file untouched.
    bool VX_FreeImage_Save(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, QString path, int flags);
    void SaveImageFile_PrepareAllMetaData(FIBITMAP* source, FIBITMAP* target);
    void VX_FreeImage_CopyICCProfile(FIBITMAP* source, FIBITMAP* target);
    void SetFreeImageDpi(FIBITMAP* bitmap, float dpi);
    void add_tags(FIBITMAP* bitmap);
    void add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* text);
    bool SaveImageFileFromFiBitmap(QString path, int width, int height, FIBITMAP* bitmap);
    bool SaveJpgImageFileSimple(QString path, unsigned short* buffer, int quality, int width, int height);
    bool SaveJpgImageFileToMemorySimple(FIMEMORY* stream, QString name, unsigned short* buffer, int quality, int width,
                                        int height);

    // ---- The one writer of finished pictures
    bool SaveImageFile(const QString& path, unsigned short* picture, int jpegQuality, bool hdrStage,
                       float* preparedFloat, int width, int height, const QString& metadataSource, SCropData* crop);
    bool SaveSuperResolutionImageFile(const QString& path, unsigned short* picture, int jpegQuality, bool hdrStage,
                                      int width, int height, const QString& metadataSource, SCropData* crop);

    // ---- What the image files take from their neighbours (GUI thread)
    void SetImageFileServices(SImageFileServices services);
    const SImageFileServices& ImageFileServices() const { return m_ImageFileServices; }
    // The load options' check boxes; loaders on other threads use the values last set.
    void SetImageLoadSettings(const SImageLoadSettings& settings);
    SImageLoadSettings GetImageLoadSettings() const;
    // The save settings of the options window, read now on the GUI thread; on
    // any other thread the values of the last save that ran on the GUI thread.
    SImageSaveSettings TakeImageSaveSettings();

public slots:
    void showInfoClickedExternal(bool checked);
    FIBITMAP* LoadImageToFiBitmap(QString path, float* luminance);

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

    SImageFileServices m_ImageFileServices;
    std::atomic<bool> m_bLoadRawPreviewLuminance{true};
    std::atomic<bool> m_bLoadRotateByExif{false};
    mutable QMutex m_SaveSettingsMutex;
    SImageSaveSettings m_LastSaveSettings;
    bool m_bHasMasterDPI = false;
    float m_fMasterDPI = 0.0f;
};

// The one main window; null until its construction has begun.
extern HDRMainWindow* g_pHDRMainWindow;
