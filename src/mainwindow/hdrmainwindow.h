#pragma once

#include "addontable.h"
#include "core/VX_defs.h"
#include "hdrmainwindow_files.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrprojectswitch.h"

#include <FreeImage.h>
#include <QMainWindow>
#include <QMutex>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <vector>

class QAction;
class QClipboard;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class QToolBar;
class QUrl;
class CShortcutHelper;
namespace GUI
{
class CComboBox;
}
struct SCropData;

class CExposure;
class QSettings;
class CExposureSeries;
class CPostProcessing;
class FileDownloader;
class HDRAboutWindow;
class HDRAlgorithmBrowser;
class HDRBatchWindow;
class HDRBenchmarkWindow;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRGradientWindow;
class HDRHistogramDockWidget;
class HDRHistoryView;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROperatorDockWidget;
class HDROptionsWindow;
class HDRPanoramaView;
class HDRPixmapCreator;
class HDRPostProcessingDockWidget;
class HDRPresetCombineWindow;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class HDRRawformatWindow;
class HDRShortcutWindow;
class HDRStatistic;
class HDRStatisticWindow;
class HDRStyleSelectWindow;
class HDRTMStyleWindow;
class HDRTimelineDockWidget;
class HDRWelcomeWindow;
class CCompareDockWidget;
class CCropWindow;
class CGeometryPainter;
class CRawModule;
class CSRCompareWindow;
class CSelectivePainter;
class CSequencePlayer;
class CStencilPainter;
class CTextureSelector;
class IExposure;
struct SExposure;
struct VX_RAWADJUST_DATA;

// Keeps the presets dock from computing tile previews while the main result
// is computed; the outermost guard restarts the preview timer when it ends.
class HDRPresetTimerStopHelper
{
public:
    HDRPresetTimerStopHelper();
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper&) = delete;
    HDRPresetTimerStopHelper& operator=(const HDRPresetTimerStopHelper&) = delete;

    static unsigned int m_uiRefCnt;
};

// The program's one main window.
class HDRMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The processing stage and the docks it shows.
    enum EDockWidget { eEXPOSURE_SERIES = 1, eHDR_OPERATOR = 2, ePRESETS = 3, ePOST_PROCESSING = 4 };

    // openCLState: result of the OpenCL check (start-up passes -1);
    // openPath: a document or host message to open at the start, or empty;
    // osText: the operating-system text of the start-up.
    explicit HDRMainWindow(int openCLState = -1, QString openPath = QString(), QString osText = QString());
    ~HDRMainWindow() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The start's note in "starttime.ini" of `userFolder` (ending in a
    // separator): logs the time of the last start and writes this one's. A
    // write that fails leaves the file as it was, and is logged.
    static void NoteStartTime(const QString& userFolder);

    // Saves the current project under the given path and makes it the
    // project path; false (nothing saved) while there is no project to save.
    bool SaveProjectFromFilePath(QString path);
    // Opens what a message from the window system or the start names.
    void InterpretReceivedMessage(QString message, bool atStart);
    // Reads a host plug-in's interchange file and hands its pictures over.
    void OpenInterchangeFile(QString const& path, bool atStart);

    QString GetUserFolder() const { return m_strUserFolder; }
    QString GetOperatingSystem() const { return m_strOSText; }
    QString GetProjectPath() const { return m_strProjectPath; }
    QAction* GetSaveProjectAsAction() const { return m_pSaveProjectAsAct; }

    // Write or read one raw buffer file per entry of the parallel lists (file
    // names, buffers, widths, heights, bytes per pixel) on worker jobs; entries
    // without a buffer are skipped. -2 for a missing list, else 0 when every
    // file was written or read, or the failure code of a job. A failed write
    // names the first file that could not be written and why in `failed`.
    static int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                 int* pixelSizes, QString* failed = nullptr);
    static int MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                 int* pixelSizes);
    // Copies the tree under source into destination (overwrite: replace files
    // that exist there); true when every file and folder was copied. Links
    // inside the tree are neither followed nor copied, nor is anything that is
    // not a regular file (a FIFO, socket or device). A tree of more than
    // maxBytes (regular files by length) or maxEntries (files, folders and
    // anything else) is refused before anything is written, and the copy
    // itself never writes more than that. The defaults are what a restore
    // point of the largest picture holds.
    static bool copyDir(QString source, QString destination, bool overwrite,
                        quint64 maxBytes = RestorePointBytes(QSize(VX_MAX_PICTURE_SIDE, VX_MAX_PICTURE_SIDE), 0),
                        quint64 maxEntries = kRestorePointEntries);
    // Copies the regular file `from` to `to` through a temporary name, taking
    // its bytes from `bytesLeft`; false, and nothing new at `to`, when it is no
    // regular file, cannot be read or written or holds more than is left.
    // `failed` (if given) then names the file and the reason, and `unread` (if
    // given) says whether the drive refused twice to show or hand over `from`.
    static bool copyFileWithin(const QString& from, const QString& to, quint64& bytesLeft, QString* failed = nullptr,
                               bool* unread = nullptr);
    // Deletes a folder with everything in it; true when it is gone or never
    // existed. Links inside are removed themselves, never what they point to.
    static bool removeDir(QString path);

    // ---- Projects: the file with its data folder, and the project commands
    void saveProjectFile();
    void openProjectFile();
    bool newProject();
    bool resetProject();
    // 1 saved, 0 not saved or not asked, -1 cancelled.
    int askToSaveProject(bool withCancel);
    void openProject(QString path);
    // Checks what can be checked of the project at `path` without reading its
    // pictures (files there, readable, a version this program reads, a series
    // whose side files fit); when it cannot be opened, says why in a box and
    // returns true. Nothing of the open project is touched. `pictures` (if
    // given) receives the picture size the series' side files bear out.
    bool refuseProject(const QString& path, QSize* pictures = nullptr);
    // The box of a project that cannot be opened, with why (`detail`).
    void tellNotOpened(const QString& path, const QString& detail);
    // Ends an open that has begun to read the project at `path`: what it read
    // goes, the window is left without a project, and the box says why.
    void dropUnopened(const QString& path, const QString& detail);
    void saveProjectUndo();
    // Whether the last saveProjectFile() wrote a complete project.
    bool LastProjectSaveSucceeded() const { return m_bLastProjectSaveSucceeded; }

    // ---- Undo restore points
    void SetUndo();
    void SaveUndo();
    void RestoreTimeline(int n);
    void setUndoLevel(int level);
    void AutoDeleteTimeline(bool ask);
    // Width of the primary screen / 3 and three quarters of that.
    QSize GetTimeLineImageSize() const;
    // Thumbnails a third of the screen wide in 4:3, at least 1 x 1.
    static QSize TimeLineImageSize(int screenWidth);
    // The folder of restore point n in the user folder, with a trailing "/".
    QString UndoPointFolder(int n) const;
    // The most the program writes into one restore point of a series whose
    // verified picture is `picture` in `exposures` exposures (below 1: the
    // most a series holds): bytes of its regular files by length, and entries
    // (files and folders; a point holds a few dozen).
    static quint64 RestorePointBytes(QSize picture, int exposures = 0);
    static constexpr quint64 kRestorePointEntries = 1024;
    // Limits of the options window: maximum number of points and minimum free GB.
    int UndoMaximumPoints() const;
    double UndoMinimumFreeGB() const;
    // "Sicherheitsabfragen immer anzeigen"
    bool SafetyQuestionsEnabled() const;
    // The options window's values; their defaults while there is no window.
    SOptionsValues OptionsValues() const;

    // ---- Style sheets. Templates name colours, radii and font sizes by token;
    // these turn them into the style sheet of the current colour scheme.
    QString ReplaceStyleSheetCodes(QString text, int groups);
    // The style template of the question boxes; only the buttons' minimum size differs from box to box.
    static QString MessageBoxStyleTemplate(int buttonMinWidth, int buttonMinHeight);
    QString ReplaceStyleSheetCodefromColor(QString text, int red, int green, int blue, bool roundDesign, int groups);
    static QString RGBToHexString(int red, int green, int blue, float factor);
    static QString RGBToString(int red, int green, int blue, float factor);
    void setStyleSheetFromCSS();
    void SetStylesheetSendResultImageToMenu();
    void SetButtonStyleRGB(QPushButton* button, int red, int green, int blue);
    void SetButtonStyleCancel(QPushButton* button);
    void SetButtonStyleApply(QPushButton* button);
    void SetButtonStyleRed(QPushButton* button);
    void SetButtonStyleGreen(QPushButton* button);
    void SetButtonStyleSelectColor(QPushButton* button);

    // Sets the show-information action without its signals and shows the
    // information dock exactly when the action is enabled and checked.
    void SetShowInfoActChecked(bool checked);
    QAction* ShowInfoAction() const { return m_pShowInfoAct; }

    // The host application that handed pictures over ("none" or empty when none);
    // shows the docks' export buttons for it. The caller sets the plug-in type.
    void SetImportApplication(QString application, QString pluginType);
    QString GetImportApplication() const { return m_strImportApplication; }

    // ---- Add-ons and textures (hdrmainwindow_addons.cpp).
    void AddonLoadToStructure(QString path, sAddon* addon);
    // Imports the package at path (a dialog's choice or a dropped file); every
    // outcome is shown to the user.
    void AddonImport(QString path);
    bool AddonIsValid(int index) const;
    QString AddonGetXmlName(int index) const;
    QString AddonGetPresetPrefix(int index) const;
    // One texture file into one engine slot, when the slot is needed.
    void LoadTexture(QString name, int slot, int width, int height, int itemSize, int type, int reserved, int eightBit);
    void FreeAllTextures();
    void LoadAllTexturesIfNeeded();
    void LoadAllTextures();
    bool TexturesLoaded() const;

    // ---- User textures in slots 800 to 863 and texture databases
    // (hdrmainwindow_usertextures.cpp). Int results are UserTextures::EResult codes.
    bool SelectivePainterIsUserTexture(int slot);
    int SelectivePainterRemoveUserTexture(int slot);
    void SelectivePainterRemoveAllUserTextures();
    void SelectivePainterFreeTextures();
    void SelectivePainterLoadTextures();
    // Loads the 64 slots unless all hold a picture (before the texture grid draws).
    void SelectivePainterLoadTexturesIfNeeded();
    void SelectivePainterUpdateTextures();
    void SelectivePainterCreateAllTexturesFromUserTextures();
    int SelectivePainterSaveUserTextureAsImage(QString path, int slot);
    int SelectivePainterLoadAndCreateUserTexture(QString path, int slot);
    int SelectivePainterSaveTextureDatabase(QString path);
    int SelectivePainterLoadTextureDatabase(QString path);
    int SaveTextureDatabase(QString path);
    int LoadTextureDatabase(QString path);
    QString TextureDatabaseSaveFileDialog();
    QString TextureDatabaseLoadFileDialog();

    // Show delay that the main window's operations pass to their progress.
    unsigned int getProgressThreadDelay() const { return 0; }

    // ---- The current result. Each hands out an interleaved 16-bit RGB buffer
    // with its size (preview or full size by preview mode), or null with 0 x 0.
    unsigned short* GetActualHDRBuffer(int* width, int* height);
    unsigned short* GetActualMasterBuffer(int* width, int* height);
    unsigned short* GetActualPPBuffer(int* width, int* height);
    unsigned short* GetActualResultBuffer(int* width, int* height);
    QPixmap GetSourceImage();
    QPixmap GetResultImage();
    void CreatePixmap(QPixmap& pixmap, unsigned short const* buffer, int width, int height) const;
    void UpdateCompareWindow();
    void updateHistogramDisplay(IExposure* exposure, bool postProcessed, int width, int height, bool toDock);

    // ---- Processing
    void updateDockWidgets(EDockWidget stage);
    void hideAllSubWindows();
    bool prepareExposureSeries();
    void UpdateHDRForced(bool showExposureStage);
    void FitToScreenOnFirstCalculation();
    void CenterImageOnFirstCalculation();
    // Redraws the exposure stage's picture after a merge.
    void updateExposureDisplay(bool asMerged, bool updateHistogram, bool refreshRows);
    // The series command: refused in filter plug-in mode, else loadExposureLatitude.
    void loadExposureLatitudeFromAction(QStringList files = QStringList(), bool bForceNewProject = true);
    // Sets docks, actions and the processing stage after a series or project was loaded.
    void postLoad(bool stageGiven, bool postProcessingStage, bool);

    // ---- Documents: opening pictures, the result's clipboard and print, curve files
    // Builds, loads and merges a series from prepared records (paths, or bitmaps already loaded).
    void loadExposureLatitudeVecSExp(QVector<SExposure>& vSExp, bool bForceNewProject = true);
    void loadImage(QString filePath = QString(), bool bForceNewProject = true);
    void loadImageFromAction(QString filePath = QString(), bool bForceNewProject = true);
    // Stacks bias, dark, flat or light frames into their average, offers it
    // for saving and opening; asks for the kind and the files itself.
    void CalcLoadAndStackImages();
    // Saves a stack's average through the save dialog; the chosen name (empty when cancelled).
    QString SaveStackedImage(unsigned short* average16, float* averageF, int width, int height,
                             const QString& definingPath, int added, int kind);
    // The shared single-picture open dialog; loads nothing.
    QString ImageFileDialog();
    void batchProcessing();
    void batchProcessingHDR32();
    void ShowFilterPluginModeInformation(int index);
    bool IsFilterPluginMode() const { return m_strPluginType == QLatin1String("FILTER"); }
    QClipboard* GetClipboardPointer();
    void SetPixmapToClipboard(const QPixmap& pixmap);
    QString SplineSaveFileDialog();
    QString SplineLoadFileDialog();
    void updateWindowTitle();
    // Leaves the weight painting when it is on.
    void endPaintMode();
    // A computation or an edit changed the document: "Projekt speichern"
    // enabled, the calculation counter raised and, from its third step on,
    // no timeline entry selected any more. The caller rebuilds the title.
    void CountCalculation();
    // The online usage hook; usage is counted locally only.
    void OnlineStatisticCallCounter(QString key);
    // The online usage counting hooks: nothing is recorded or sent.
    bool GetStatisticCallState() const { return false; }
    void SetStatisticCallState(bool) {}
    void OnlineStatisticToSettings() {}
    void OnlineStatisticFromSettings() {}
    void OnlineStatisticSetActByState() {}
    void onlineStatistic() {}
    // Shows the update notice; from the menu also when there is none.
    void ShowUpdateDialog(bool fromMenu);
    // Switches the preview's painting on with the checked tool, or off.
    void startWeightmapPainting(bool bStart);
    void TonemappingStyleModeFromSettings();

    // ---- Pieces of the start-up and closing that belong to the documents,
    // add-ons, actions, tool bars, shortcuts and layout of the window; the
    // frame calls them in its fixed order.
    void LoadAllOrvellaSeriesIniInformation();
    void LoadAllLinkIniInformation();
    void AddonCleanupFiles();
    void AddonLoadAllInformation();
    void createActions();
    void createActionsPaint();
    void createMenus();
    void createToolBar();
    void setupToolBar(bool bFull);
    void createToolBarPaint();
    void createShortcuts();
    void setShortcut(QAction* action, const QString& key);
    // The shortcut file of the bundle's "settings" folder.
    static QString ShortcutFilePath();
    void restoreDefaultWindowState();
    // Makes the docks of the interface list up to that place in the construction.
    void createInterfaceDocks(int upToOrder);
    void persistentWindowState(bool save);
    // Open states of collapsible sections in "collapsibles.ini".
    bool CollapsibleValueContainsSettings(QString key);
    void CollapsibleValueToSettings(QString key, bool open);
    bool CollapsibleValueFromSettings(QString key);
    // The selected sibling program as stored in the user's settings.
    void LoadSelectedOrvellaVersionFromIni();
    void SaveSelectedOrvellaVersionToIni();
    void SetExternalMenuEntriesTexts();
    void setStyleCodeMenuActTextIcon();
    void setStyleFontSizeMenuActTextIcon();
    void SetTimelineVisibleByEntryAmount();
    void setDefaultWelcomeTextWithBackground();
    bool IsFullscreen() const;
    void SetFullscreenTo(bool on);
    // Deletes every restore-point folder of the user folder and empties the timeline.
    void clearUndo();
    bool rawDevelopment();

    // ---- Interface style as stored in "stylecode.ini"
    int StyleCodeFromFolderSettings();
    int StyleColorFromFolderSettings();
    bool StyleBorderFromFolderSettings();
    int StyleFontSizeFromFolderSettings();
    // Writes the four keys together and sets the style members.
    void StyleCodeToFolderSettings(int code, int color, bool roundDesign, int fontSize);
    // Menu marks, style sheets and every window that styles itself, after a change.
    void RefreshInterfaceStyle();
    // The safety question of the reset commands; true without it.
    bool ConfirmReset(const QString& title, const QString& text);
    static void SetLabelFontData(QLabel* label, int pointSize, bool italic);
    static void SetButtonFontSize(QPushButton* button, int pointSize);
    // The main window's buffer-compression flags of the project's side files.
    int GetSaveMode() const { return m_iSaveMode.load(); }
    void SetSaveMode(int mode) { m_iSaveMode.store(mode); }
    // How often the loop ran a merge and a full post-processing run.
    unsigned int GetMergeRunCount() const { return m_uiMergeRuns; }
    // HDR(force, fullOnly) on the series, counted; true when it merged successfully.
    // The one road of the window's merges: inside a run scope, with a progress
    // window that shows the series' error (inert when the caller made one).
    bool MergeSeries(bool force, bool fullOnly);
    // True when the last merge of the road began and failed: the picture on
    // show is the old one, and the series has said why.
    bool LastMergeFailed() const { return m_bLastMergeFailed; }
    // Merges of a window's series that began outside its guarded road since the
    // last reset; the tests require none.
    static unsigned int StrayMergeCount() { return s_uiStrayMerges; }
    static void ResetStrayMergeCount() { s_uiStrayMerges = 0; }
    unsigned int GetPostProcessingRunCount() const { return m_uiPostProcessingRuns; }

    // ---- One run at a time. Merges, pipeline runs and restore-point writes
    // keep the progress window live, so timers and queued calls are served
    // while they run; a request that arrives that way waits until the run
    // has ended instead of running inside it.
    enum ERunRequest { eRunMerge, eRunPipeline, eRunTilePreview, eRunRestorePoint, eRunAnswer, eRunLoad };
    // Marks the window busy for its lifetime; scopes nest.
    class CRunScope
    {
    public:
        explicit CRunScope(HDRMainWindow& window);
        ~CRunScope();
        CRunScope(const CRunScope&) = delete;
        CRunScope& operator=(const CRunScope&) = delete;

    private:
        HDRMainWindow& m_Window;
    };
    // Marks a model call that merges by itself (loading, removing or switching
    // an exposure) as part of the guarded road.
    class CMergeRoad
    {
    public:
        explicit CMergeRoad(HDRMainWindow& window);
        ~CMergeRoad();
        CMergeRoad(const CMergeRoad&) = delete;
        CMergeRoad& operator=(const CMergeRoad&) = delete;

    private:
        HDRMainWindow& m_Window;
        CRunScope m_Run;
    };
    bool IsBusy() const { return m_iRunDepth > 0; }
    // True when the request arrived inside a run and was queued (the caller
    // returns at once); it runs once the run has ended. A queued request of the
    // same kind and subject is replaced by the newer one.
    bool DeferWhileBusy(ERunRequest kind, const void* subject, std::function<void()> request);
    int QueuedRequestCount() const { return int(m_vQueuedRequests.size()); }

    // Answers a merge or pipeline run that found no memory for its result:
    // the work goes to the recovery project, the user is told, the program ends.
    void AnswerOutOfMemory();

    // Pixel bounds of a crop record on a picture of width x height (right and
    // bottom exclusive); null outputs are skipped.
    static void CreateCropLRTBvaluesFromData(SCropData* crop, int width, int height, int* left, int* right, int* top,
                                             int* bottom, int* cropWidth, int* cropHeight);
    // The crop's size in pixels on the full-size series; null outputs are skipped.
    void CalcCropSizeInPixel(SCropData* crop, int* cropWidth, int* cropHeight);
    // The crop on the full-size series widened to the minimum crop size: 0 when
    // it was large enough, -9 when widened, -2 without crop or series (0..500).
    int CalcCropRectCoordsFromCropData(SCropData* CropData, qint32* x1, qint32* x2, qint32* y1, qint32* y2);
    // Crops every exposure of the series; a too small crop is widened after a warning.
    void CropExposureSeriesFromCropData(SCropData* CropData);
    static constexpr int MinimumCropSize = 500;

    // The geometry edits of the whole series.
    enum EGeometryEdit { eFlip, eMirror, eRotateRight, eRotateLeft };

    // ---- Folder and file-filter memory of the dialogs
    void pathToFolderSettings(QString path, QString key, bool stripFileName);
    QString pathfromFolderSettings(QString key);
    void fileFilterToSettings(QString filter);
    QString fileFilterFromSettings();

    // ---- Image file reading (also called on loader threads). The readers of
    // files need no window: loader threads call them without one.
    static FREE_IMAGE_FORMAT VX_FreeImage_GetFileType(QString path, int size);
    static FREE_IMAGE_FORMAT VX_FreeImage_GetFIFFromFilename(QString path);
    static FIBITMAP* VX_FreeImage_Load(FREE_IMAGE_FORMAT format, QString path, int flags);
    static QString VX_FreeImage_DuplicateFileIfIllegalChars(QString path, bool* copied);
    static void VX_FreeImage_RemoveFileIfIllegalChars(QString path, bool copied);
    int LoadImageToRGB48Buffer(QString path, int width, int height, unsigned short* buffer, int* fileWidth,
                               int* fileHeight, bool showProgress);
    int LoadImageToGrey16Buffer(QString path, int width, int height, unsigned short* buffer);
    void GetImageResolution(QString path, int* width, int* height);
    // Turns the bitmap by its EXIF orientation when `byExif` (the load's copy of "automatische Drehung").
    static FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap, bool byExif);

    // ---- Image file writing and metadata. Every writer returns whether the
    // file was written; a failed write leaves an existing file untouched.
    // Why a write failed goes to `reason` (in the user's words) when given.
    [[nodiscard]] bool VX_FreeImage_Save(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, QString path, int flags,
                                         QString* reason = nullptr);
    void SaveImageFile_PrepareAllMetaData(FIBITMAP* source, FIBITMAP* target);
    void VX_FreeImage_CopyICCProfile(FIBITMAP* source, FIBITMAP* target);
    void SetFreeImageDpi(FIBITMAP* bitmap, float dpi);
    void add_tags(FIBITMAP* bitmap);
    void add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* text);
    [[nodiscard]] bool SaveImageFileFromFiBitmap(QString path, int width, int height, FIBITMAP* bitmap);
    [[nodiscard]] bool SaveJpgImageFileSimple(QString path, unsigned short* buffer, int quality, int width, int height);
    [[nodiscard]] bool SaveJpgImageFileToMemorySimple(FIMEMORY* stream, QString name, unsigned short* buffer,
                                                      int quality, int width, int height);

    // ---- The one writer of finished pictures. A failed write is reported in the
    // save category, naming the file written (a ".pn8" is written as ".png")
    // and why; the caller must still stop and say so in its own, for which
    // `failed` gets "<file> (<reason>)".
    [[nodiscard]] bool SaveImageFile(const QString& path, unsigned short* picture, int jpegQuality, bool hdrStage,
                                     float* preparedFloat, int width, int height, const QString& metadataSource,
                                     SCropData* crop, QString* failed = nullptr);
    [[nodiscard]] bool SaveSuperResolutionImageFile(const QString& path, unsigned short* picture, int jpegQuality,
                                                    bool hdrStage, int width, int height, const QString& metadataSource,
                                                    SCropData* crop);

    // ---- Series documents: significance test, mask export, exposure files
    void RemoveUnusedImagesFromExposureSeries();
    void SaveGrey16BufferToImage(int width, int height, unsigned short* grey);
    // Writes one exposure: ".tif" 8-bit or ".tiff" 16-bit RGBA, alpha from the
    // weights when alphaFromWeights is non-zero; true when the file is on disk.
    [[nodiscard]] bool ExportExposureFile(QString const& path, unsigned short* picture, unsigned short* weights,
                                          short* manualWeights, int width, int height, int alphaFromWeights,
                                          QString const& masterPath);
    double GetAverageWeightFromExposure(unsigned short* weights, int width, int height);
    double GetAverageWeightSharpenessFromExposure(unsigned short* picture, unsigned short* weights, int width,
                                                  int height);
    // Opens the files in the external program.
    void startExternalProgram(QString application, QStringList arguments);

    // ---- History of opened series and saved projects ("History/" of the user folder)
    void HistoryCreateEntry(bool isProject);
    QString GetHistoryPath() const;
    qint64 GetHistoryIndex() const;
    // False when the index is no entry number or its file was not written (file and reason in `failed`).
    bool SetHistoryIndex(qint64 index, QString* failed = nullptr);
    // Tells the user the history files that could not be written ("<file> (<reason>)");
    // `pictureOnly`: the entry is there, only its thumbnail is not.
    void TellHistoryNotWritten(const QStringList& failures, bool pictureOnly = false);
    bool IsHistoryEntryValid(QString path) const;
    bool IsHistoryEntryValid(qint64 number) const;
    bool IsHistoryEntryProject(QString path) const;
    bool IsHistoryEntryProject(qint64 number) const;
    void HistoryRemoveDoubleEntriesByIndex(qint64 number);
    void CleanupHistoryEntries();
    // Removes the history's own files; those that could not be removed
    // (with the index, kept then) are given back as "<file> (<reason>)".
    QStringList HistoryClearAll();
    int GetHistoryEntryProductFamily(QString path) const;
    int GetHistoryEntryWidth(QString path) const;
    int GetHistoryEntryHeight(QString path) const;
    int GetHistoryEntryImages(QString path) const;
    int GetHistoryEntryJulianDay(QString path) const;
    QString GetHistoryEntryCameraData(QString path) const;
    QString GetHistoryEntryProjectPath(QString path) const;
    QString GetHistoryEntryTimeDate(QString path) const;
    QStringList GetHistoryEntryFilePaths(QString path) const;
    // Appends the valid entries to the lists (either may be null).
    void CreateHistoryLists(QStringList* projectList, QStringList* seriesList, bool withProjectEntries,
                            bool withSeriesEntries, bool showProgress);
    void CreateHistoryList(QStringList* list, bool withProjectEntries, bool withSeriesEntries);
    void LoadFromHistoryEntry(QString path);
    void LoadFromHistoryEntry(qint64 number);

    // ---- Sending the result to other programs
    void sendResultImageTo();
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    void sendResultImageToNo5();
    void sendResultImageToNo6();
    void sendResultImageToNo7();
    void sendResultImageToNo8();
    void sendResultImageToNo9();
    void sendResultImageToNo10();
    void sendResultImageToNo11();
    void sendResultImageToNo12();
    void saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format);
    // The private folder that sends use when the result is not saved beside its sources.
    static QString TemporaryExportFolder();

    // ---- What the image files take from their neighbours (GUI thread)
    void SetImageFileServices(SImageFileServices services);
    const SImageFileServices& ImageFileServices() const { return m_ImageFileServices; }
    // The load options' check boxes, which the load-options window holds (GUI thread).
    void SetImageLoadSettings(const SImageLoadSettings& settings);
    SImageLoadSettings GetImageLoadSettings() const;
    // A copy of the load-options window's values for a load to take along (GUI thread).
    SExposureLoadOptions TakeLoadOptions() const;
    // The save settings of the options window, read now on the GUI thread; on
    // any other thread the values of the last save that ran on the GUI thread.
    SImageSaveSettings TakeImageSaveSettings();

public slots:
    // ---- Documents of the depth map and the frame sequence (the docks call them by name).
    // The depth map as a grey picture; a note when the series has none.
    void SaveDepthMap();
    // The web page playing the exposures and the result, one picture a second.
    void CalcWebAnim(int quality, QString author, QString title);
    // The same sequence as an 800 x 600 QuickTime movie with a caption.
    void CalcVideoAnim(int quality, QString author, QString title);
    // The depth map as a textured VRML relief (back mode 0..2, density 0..1).
    void ExportVrml(float density, float size, float depth, int backMode, bool edgeFade, float thickness);

    // Messages from outside (no sender is connected yet).
    void receiveMessage(QString message);
    void showInfoClickedExternal(bool checked);
    // `measureRawPreview`: the load's copy of "Kameradislay Anpassung"; only read with a luminance to fill.
    FIBITMAP* LoadImageToFiBitmap(QString path, float* luminance, bool measureRawPreview = false);

    void exit();
    void pushToFront();
    // Sends the result to the host application that handed the pictures over.
    void SendToImportApplication();

    void showResultImage();
    void showHistogram();
    void updateHistogram();

    void dockVisibilityChanged(bool visible);
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();
    void operatorUpdated();
    void operatorUpdatedForced();
    void refreshClicked();
    void realTimeModeToggled(bool on);
    void previewModeToggled(bool on);
    void postProcessing();
    void updateCurrentPostProcessing();
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile);
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool thumbnailPass);

    // Slots whose work belongs to the weight painting, series edits, crop and
    // tool windows; the frame connects them.
    void weightColorSelected(bool bStartPaintMode = true);
    // The exposure dock's rows (hdrmainwindow_exposurerows.cpp).
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, float fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, float fExposureValue);
    void ClearAllSelectedExposureDockStates();
    // The re-merge step after a row edit: merge in real-time mode, else offer the refresh.
    void RemergeAfterRowEdit(bool showSelected, bool refreshRowsOnly);
    // The sequence player's play parameters in a project (hdrmainwindow_sequenceplayer.cpp).
    void WriteSequencePlayerKeys(QSettings& project) const;
    void ReadSequencePlayerKeys(QSettings& project);
    void exifDockClosed();
    void histogramDockClosed();
    void infoDockClosed();
    void presetCombineClicked();
    void OnCompareWindowClosed();
    void OnTimelineWindowClosed();
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated() { showResultImage(); }
    void getDownloadedWelcomeText();
    void getDownloadedVersionText();
    void getDownloadedStatText();
    void getDownloadedText();
    // Shows the welcome window without modality, at most once per run.
    void showWelcomeWindow();

    // ---- Command slots of the actions and menus
    void showFullscreenClicked();
    void resetWindowState();
    void shortcut();
    void showHistogramClicked();
    void frameColorClicked(bool on);
    // Commands whose work belongs to the documents, tool windows, style and
    // add-on parts; each notes that it was reached.
    bool newProjectFromAction();
    void openProjectFromAction(QString path = QString());
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    void exposureSeriesBrowse();
    void historyShow();
    // A bracketed series of 3 to 11 files made from the result picture;
    // an empty path asks for the target.
    void createExposureSeries(QString FilePath = QString());
    // Every exposure as a TIFF with its weights as alpha; an empty path asks for the target.
    void exportExposureSeries(QString path = QString());
    // True when the result file was written.
    bool saveResultImage(QString fileName = QString(), bool forSendTo = false);
    void printResultImage();
    void clipboardResultImage();
    void sendResultImageToOrvella();
    void sendResultImageToAction();
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToNo5Action();
    void sendResultImageToNo6Action();
    void sendResultImageToNo7Action();
    void sendResultImageToNo8Action();
    void sendResultImageToNo9Action();
    void sendResultImageToNo10Action();
    void sendResultImageToNo11Action();
    void sendResultImageToNo12Action();
    void setUndo();
    void getUndo();
    void OnTimelineWindowAct();
    void sequencePlayer();
    void panoramaView();
    void OnCompareWindowAct();
    void showInfoClicked();
    void showExifClicked();
    void editExposureLatitude();
    void editWeightMapsAction();
    void rawDevelopmentActionClicked();
    void properties();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();
    void homepage();
    // The user manual of the interface language, beside the program's folder.
    void help();
    // The RAW adjustment dialog; accepted, its record goes to UpdateRAWAdjust.
    void rawModule();
    void UpdateRAWAdjust(VX_RAWADJUST_DATA data);
    void statistic();
    void benchmark();
    void updateCheckOnMenu();
    void about();
    void rawformat();
    void styleSheetActClicked();
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();
    void korvaxLogo();
    void SelectedOrvellaComboBoxChanged(int index);
    void loadExposureLatitude(QStringList filePaths = QStringList(), bool bForceNewProject = true);
    // Starts a new project when a series is loaded, then stacks pictures (no action calls it).
    void loadAndStackImages();

    // ---- Weight painting: tools, colours, sizes and the paint tool bar
    void editWeightMaps(bool bToolBarPaintVisible = true);
    void paintColorSelect();
    void paintBrush();
    void paintSoften();
    void paintFlat();
    void paintStamp();
    void paintErase();
    void paintSizeSelect();
    void paintSizePlusMinus();
    void paintDeGhostFull();
    void paintEraseFull();
    void paintPanoramaClicked();
    void SetPaintPanoramaActionByMode();
    void SetPaintPanoramaButtonState(bool on);
    void brushSliderUpdated();
    void brushOpacitySliderUpdated();
    void weightDrawQuit();
    // A finished brush stroke on the preview (points in picture pixels).
    void weightDrawEnded(QVarLengthArray<QPoint> PointList, float fBrushSize, float fBrushOpacity);

    // The merge panel's de-ghosting: merge again; clear the painted weights;
    // replace them by the automatic correction (with a progress window).
    void DeGhostHDROnly();
    void DeGhostErase(bool bRecompute);
    void DeGhostFull(bool bRecompute);

    // ---- The preview's geometry commands: crop, mirror, flip and rotate the series
    void OnImageCrop();
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The close asked for inside an operation that waited, once that operation is over.
    void closeOnceIdle();
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // What a drop of these files or folders opens.
    void OpenDropped(const QList<QUrl>& urls);
    void showEvent(QShowEvent* event) override;

public:
    // The default interface elements (docks, tool bars and their actions).
    struct SInterfaceElementTable;

    // The names of the seams and hooks the window installs at start that are
    // not installed now; empty while the window is wired completely.
    QStringList MissingSeams() const;

    // ---- Read access for the other windows: the windows, actions, menus and
    // documents the main window owns. Others change them only through its requests.
    QAction* AboutAct() const { return m_pAboutAct; }
    HDRAboutWindow* AboutWindow() const { return m_pAboutWindow; }
    QAction* AddonImportAct() const { return m_pAddonImportAct; }
    QAction* AddonInfoAct() const { return m_pAddonInfoAct; }
    QAction* AddonRemoveAct() const { return m_pAddonRemoveAct; }
    const Addons::AddonTable& Addons() const { return m_sAddons; }
    HDRAlgorithmBrowser* AlgorithmBrowser() const { return m_pAlgorithmBrowser; }
    QAction* BatchBrowserAct() const { return m_pBatchBrowserAct; }
    HDRBatchWindow* BatchWindow() const { return m_pBatchWindow; }
    QAction* BenchmarkAct() const { return m_pBenchmarkAct; }
    HDRBenchmarkWindow* BenchmarkWindow() const { return m_pBenchmarkWindow; }
    int CalculationCounter() const { return m_iCalculationCounter; }
    const QString& CaptionText() const { return m_strCaptionText; }
    QAction* ClipboardResultImageAct() const { return m_pClipboardResultImageAct; }
    CCompareDockWidget* CompareDock() const { return m_pCompareDock; }
    QAction* CompareWindowAct() const { return m_pCompareWindowAct; }
    QAction* CreateExposureSeriesAct() const { return m_pCreateExposureSeriesAct; }
    CPostProcessing* CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    CExposure* DisplayedExposure() const { return m_pDisplayedExposure; }
    bool DisplayedExposureColour() const { return m_bDisplayedExposureColour; }
    QAction* EditExposureLatitudeAct() const { return m_pEditExposureLatitudeAct; }
    QAction* EditWeightMapsAct() const { return m_pEditWeightMapsAct; }
    QAction* Example1Act() const { return m_pExample1Act; }
    QAction* Example2Act() const { return m_pExample2Act; }
    QAction* Example3Act() const { return m_pExample3Act; }
    bool ExampleProject() const { return m_bExampleProject; }
    HDRExifDockwidget* ExifDock() const { return m_pExifDock; }
    QAction* ExitAct() const { return m_pExitAct; }
    const QString& ExportImage() const { return m_strExportImage; }
    const QString& ExportPath() const { return m_strExportPath; }
    CExposureSeries* ExposureSeries() const { return m_pExposureSeries; }
    HDRExposureDockWidget* ExposureSeriesDock() const { return m_pExposureSeriesDock; }
    QMenu* FileMenu() const { return m_pFileMenu; }
    const QString& Filter32Bit() const { return m_str32BitFilter; }
    bool FitOnFirstCalculation() const { return m_bFitOnFirstCalculation; }
    QAction* FontSize1Act() const { return m_pFontSize1Act; }
    QAction* FontSize2Act() const { return m_pFontSize2Act; }
    QAction* FontSize3Act() const { return m_pFontSize3Act; }
    QMenu* FontSizeMenu() const { return m_pFontSizeMenu; }
    QAction* FrameColorAct() const { return m_pFrameColorAct; }
    CGeometryPainter* GeometryPainter() const { return m_pGeometryPainter; }
    QAction* GetUndoAct() const { return m_pGetUndoAct; }
    HDRGradientWindow* GradientWindow() const { return m_pGradientWindow; }
    HDROperatorDockWidget* HDROperatorDock() const { return m_pHDROperatorDock; }
    HDRHistogramDockWidget* HistogramDock() const { return m_pHistogramDock; }
    QAction* HistoryAct() const { return m_pHistoryAct; }
    HDRHistoryView* HistoryView() const { return m_pHistoryView; }
    const QString& Homepage() const { return m_strHomepage; }
    QAction* HomepageAct() const { return m_pHomepageAct; }
    HDRImagePreview* ImagePreview() const { return m_pImagePreview; }
    const QStringList& ImportedAddons() const { return m_lstImportedAddons; }
    HDRInfoDockWidget* InfoDockWidget() const { return m_pInfoDockWidget; }
    HDRInfoDockWidget* InfoDockWidgetStart() const { return m_pInfoDockWidgetStart; }
    QMenu* InformationMenu() const { return m_pInformationMenu; }
    double InitEndTime() const { return m_dInitEndTime; }
    QAction* LoadExposureLatitudeAct() const { return m_pLoadExposureLatitudeAct; }
    QPushButton* LogoButton() const { return m_pLogoButton; }
    QAction* NewProjectAct() const { return m_pNewProjectAct; }
    const QString& NewsText() const { return m_strNewsText; }
    const QString& OpenFilter() const { return m_strOpenFilter; }
    QAction* OpenProjectAct() const { return m_pOpenProjectAct; }
    HDROptionsWindow* OptionsWindow() const { return m_pOptionsWindow; }
    QAction* PaintBrushAct() const { return m_pPaintBrushAct; }
    QAction* PaintColorBlueAct() const { return m_pPaintColorBlueAct; }
    QAction* PaintColorGreenAct() const { return m_pPaintColorGreenAct; }
    QAction* PaintColorRedAct() const { return m_pPaintColorRedAct; }
    QAction* PaintEraseAct() const { return m_pPaintEraseAct; }
    QAction* PaintFlatAct() const { return m_pPaintFlatAct; }
    QAction* PaintFullDeGhostAct() const { return m_pPaintFullDeGhostAct; }
    QAction* PaintFullEraseAct() const { return m_pPaintFullEraseAct; }
    QAction* PaintPanoramaAct() const { return m_pPaintPanoramaAct; }
    QAction* PaintSizeLargeAct() const { return m_pPaintSizeLargeAct; }
    QAction* PaintSizeMediumAct() const { return m_pPaintSizeMediumAct; }
    QAction* PaintSizeMinusAct() const { return m_pPaintSizeMinusAct; }
    QAction* PaintSizePlusAct() const { return m_pPaintSizePlusAct; }
    QAction* PaintSizeSmallAct() const { return m_pPaintSizeSmallAct; }
    QAction* PaintSoftenAct() const { return m_pPaintSoftenAct; }
    QAction* PaintStampAct() const { return m_pPaintStampAct; }
    HDRPanoramaView* PanoramaView() const { return m_pPanoramaView; }
    QAction* PanoramaViewAct() const { return m_pPanoramaViewAct; }
    const QString& PluginType() const { return m_strPluginType; }
    QAction* PostProcessingAct() const { return m_pPostProcessingAct; }
    HDRPostProcessingDockWidget* PostProcessingDockWidget() const { return m_pPostProcessingDockWidget; }
    HDRPresetCombineWindow* PresetCombineWindow() const { return m_pPresetCombineWindow; }
    HDRPresetsDockWidget* PresetsDockWidget() const { return m_pPresetsDockWidget; }
    QAction* PrintResultImageAct() const { return m_pPrintResultImageAct; }
    const QString& ProjectFilter() const { return m_strProjectFilter; }
    QMenu* ProjectMenu() const { return m_pProjectMenu; }
    QAction* PropertiesAct() const { return m_pPropertiesAct; }
    QAction* RawDevelopmentAct() const { return m_pRawDevelopmentAct; }
    HDRRAWDevelopmentWindow* RAWDevelopmentWindow() const { return m_pRAWDevelopmentWindow; }
    HDRRawformatWindow* RawformatWindow() const { return m_pRawformatWindow; }
    QAction* RawformatWindowAct() const { return m_pRawformatWindowAct; }
    CRawModule* RawModule() const { return m_pRawModule; }
    const QStringList& RemovedAddons() const { return m_lstRemovedAddons; }
    QAction* ResetCalcAct() const { return m_pResetCalcAct; }
    QAction* ResetInterfaceAct() const { return m_pResetInterfaceAct; }
    QMenu* ResetMenu() const { return m_pResetMenu; }
    QAction* ResetWindowPositionsAct() const { return m_pResetWindowPositionsAct; }
    const QString& SaveFilter() const { return m_strSaveFilter; }
    QAction* SaveProjectAct() const { return m_pSaveProjectAct; }
    QAction* SaveResultImageAct() const { return m_pSaveResultImageAct; }
    GUI::CComboBox* SelectedOrvellaComboBox() const { return m_pSelectedOrvellaComboBox; }
    CSelectivePainter* SelectivePainter() const { return m_pSelectivePainter; }
    QAction* SendResultImageToAct() const { return m_pSendResultImageToAct; }
    QMenu* SendResultImageToMenu() const { return m_pSendResultImageToMenu; }
    QAction* SendResultImageToNoAct(int index) const { return m_pSendResultImageToNoAct[index]; }
    QAction* SendResultImageToOrvellaAct() const { return m_pSendResultImageToOrvellaAct; }
    CSequencePlayer* SequencePlayer() const { return m_pSequencePlayer; }
    QAction* SequencePlayerAct() const { return m_pSequencePlayerAct; }
    QAction* SetUndoAct() const { return m_pSetUndoAct; }
    CShortcutHelper* ShortcutHelper() const { return m_pShortcutHelper; }
    HDRShortcutWindow* ShortcutWindow() const { return m_pShortcutWindow; }
    QAction* ShortcutWindowAct() const { return m_pShortcutWindowAct; }
    QAction* ShowExifAct() const { return m_pShowExifAct; }
    QAction* ShowFullscreenAct() const { return m_pShowFullscreenAct; }
    QAction* ShowHistogramAct() const { return m_pShowHistogramAct; }
    QAction* ShowHistogramMenuAct() const { return m_pShowHistogramMenuAct; }
    const QStringList& SiblingApplications() const { return m_listSiblingApplications; }
    const QStringList& SiblingNames() const { return m_listSiblingNames; }
    const QStringList& SiblingPrograms() const { return m_listSiblingPrograms; }
    const QString& SourcePath() const { return m_strSourcePath; }
    CSRCompareWindow* SRCompareWindow() const { return m_pSRCompareWindow; }
    const QString& StartPage() const { return m_strStartPage; }
    FileDownloader* StatDownloader() const { return m_pStatDownloader; }
    const HDRStatistic* Statistic() const { return m_pHDRStatistic; }
    QAction* StatisticAct() const { return m_pStatisticAct; }
    HDRStatisticWindow* StatisticWindow() const { return m_pStatisticWindow; }
    CStencilPainter* StencilPainter() const { return m_pStencilPainter; }
    bool StyleBorder() const { return m_bStyleBorder; }
    int StyleCode() const { return m_iStyleCode; }
    int StyleColor() const { return m_iStyleColor; }
    int StyleFontSize() const { return m_iStyleFontSize; }
    QMenu* StyleMenu() const { return m_pStyleMenu; }
    HDRStyleSelectWindow* StyleSelectWindow() const { return m_pStyleSelectWindow; }
    QAction* StyleSheet1Act() const { return m_pStyleSheet1Act; }
    QAction* StyleSheet2Act() const { return m_pStyleSheet2Act; }
    QAction* StyleSheet3Act() const { return m_pStyleSheet3Act; }
    QAction* StyleSheet4Act() const { return m_pStyleSheet4Act; }
    QAction* StyleSheet5Act() const { return m_pStyleSheet5Act; }
    QAction* StyleSheet6Act() const { return m_pStyleSheet6Act; }
    QAction* StyleSheet7Act() const { return m_pStyleSheet7Act; }
    QAction* StyleSheetFreeAct() const { return m_pStyleSheetFreeAct; }
    CTextureSelector* TextureSelector() const { return m_pTextureSelector; }
    HDRTimelineDockWidget* TimelineDock() const { return m_pTimelineDock; }
    QAction* TimelineWindowAct() const { return m_pTimelineWindowAct; }
    HDRTMStyleWindow* TMStyleWindow() const { return m_pTMStyleWindow; }
    QToolBar* ToolBar() const { return m_pToolBar; }
    QToolBar* ToolBarImage() const { return m_pToolBarImage; }
    QToolBar* ToolBarPaint() const { return m_pToolBarPaint; }
    int UndoLevel() const { return m_iUndoLevel; }
    QAction* UpdateCheckAct() const { return m_pUpdateCheckAct; }
    const QString& UpdateText() const { return m_strUpdateText; }
    FileDownloader* VersionDownloader() const { return m_pVersionDownloader; }
    FileDownloader* WelcomeDownloader() const { return m_pWelcomeDownloader; }
    int WelcomeShown() const { return m_bWelcomeShown; }
    const QString& WelcomeText() const { return m_strWelcomeText; }
    HDRWelcomeWindow* WelcomeWindow() const { return m_pWelcomeWindow; }
    QShortcut* ZoomOutShortcut() const { return m_pZoomOutShortcut; }
    // Counts one use of a feature in the local usage statistic.
    void CountStatistic(const QString& key, int value = 1);
    // The usage statistic as the statistic window shows it (rich text).
    QString StatisticText();

    // ---- Requests that set the window's start-up and hand-over state (the
    // frame and the tests set them; the window keeps them).
    void SetCalculationCounter(int value) { m_iCalculationCounter = value; }
    void SetCaptionText(const QString& value) { m_strCaptionText = value; }
    void SetExampleProject(bool value) { m_bExampleProject = value; }
    void SetExportImage(const QString& value) { m_strExportImage = value; }
    void SetExportPath(const QString& value) { m_strExportPath = value; }
    void SetFitOnFirstCalculation(bool value) { m_bFitOnFirstCalculation = value; }
    void SetInitEndTime(double value) { m_dInitEndTime = value; }
    void SetNewsText(const QString& value) { m_strNewsText = value; }
    void SetPluginType(const QString& value) { m_strPluginType = value; }
    void SetProjectPath(const QString& value) { m_strProjectPath = value; }
    void SetSiblingApplications(const QStringList& value) { m_listSiblingApplications = value; }
    void SetSiblingNames(const QStringList& value) { m_listSiblingNames = value; }
    void SetSiblingPrograms(const QStringList& value) { m_listSiblingPrograms = value; }
    void SetStyleBorder(bool value) { m_bStyleBorder = value; }
    void SetStyleCode(int value) { m_iStyleCode = value; }
    void SetStyleColor(int value) { m_iStyleColor = value; }
    void SetStyleFontSize(int value) { m_iStyleFontSize = value; }
    void SetSourcePath(const QString& value) { m_strSourcePath = value; }
    void SetUserFolder(const QString& value) { m_strUserFolder = value; }
    void SetVersionDownloader(FileDownloader* value) { m_pVersionDownloader = value; }
    void SetWelcomeDownloader(FileDownloader* value) { m_pWelcomeDownloader = value; }
    void SetWelcomeShown(int value) { m_bWelcomeShown = value; }

private:
    // ---- Owned windows, in the order of their construction
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    HDRRawformatWindow* m_pRawformatWindow = nullptr;
    HDRTMStyleWindow* m_pTMStyleWindow = nullptr;
    HDRGradientWindow* m_pGradientWindow = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRPanoramaView* m_pPanoramaView = nullptr;
    HDRHistoryView* m_pHistoryView = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr;
    CSequencePlayer* m_pSequencePlayer = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    CRawModule* m_pRawModule = nullptr;
    CSelectivePainter* m_pSelectivePainter = nullptr;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    CTextureSelector* m_pTextureSelector = nullptr;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;

    // ---- Actions, created once and shared by menus, tool bars and shortcuts
    QAction* m_pNewProjectAct = nullptr;
    QAction* m_pOpenProjectAct = nullptr;
    QAction* m_pExample1Act = nullptr;
    QAction* m_pExample2Act = nullptr;
    QAction* m_pExample3Act = nullptr;
    QAction* m_pSaveProjectAct = nullptr;
    QAction* m_pSaveProjectAsAct = nullptr;
    QAction* m_pLoadExposureLatitudeAct = nullptr;
    QAction* m_pBatchBrowserAct = nullptr;
    QAction* m_pHistoryAct = nullptr;
    QAction* m_pCreateExposureSeriesAct = nullptr;
    QAction* m_pExitAct = nullptr;
    QAction* m_pSaveResultImageAct = nullptr;
    QAction* m_pPrintResultImageAct = nullptr;
    QAction* m_pClipboardResultImageAct = nullptr;
    QAction* m_pSendResultImageToOrvellaAct = nullptr;
    QAction* m_pSendResultImageToAct = nullptr;
    // Entries 1 to 12 of the send-to menu.
    QAction* m_pSendResultImageToNoAct[12] = {};
    QAction* m_pSetUndoAct = nullptr;
    QAction* m_pGetUndoAct = nullptr;
    QAction* m_pTimelineWindowAct = nullptr;
    QAction* m_pSequencePlayerAct = nullptr;
    QAction* m_pPanoramaViewAct = nullptr;
    QAction* m_pCompareWindowAct = nullptr;
    QAction* m_pShowInfoAct = nullptr;
    QAction* m_pShowExifAct = nullptr;
    QAction* m_pShowHistogramAct = nullptr;
    QAction* m_pShowFullscreenAct = nullptr;
    QAction* m_pShowHistogramMenuAct = nullptr;
    QAction* m_pEditExposureLatitudeAct = nullptr;
    QAction* m_pEditWeightMapsAct = nullptr;
    QAction* m_pPostProcessingAct = nullptr;
    QAction* m_pRawDevelopmentAct = nullptr;
    QAction* m_pResetWindowPositionsAct = nullptr;
    QAction* m_pPropertiesAct = nullptr;
    QAction* m_pResetInterfaceAct = nullptr;
    QAction* m_pResetCalcAct = nullptr;
    QAction* m_pHomepageAct = nullptr;
    QAction* m_pStatisticAct = nullptr;
    QAction* m_pBenchmarkAct = nullptr;
    QAction* m_pUpdateCheckAct = nullptr;
    QAction* m_pAboutAct = nullptr;
    QAction* m_pShortcutWindowAct = nullptr;
    QAction* m_pRawformatWindowAct = nullptr;
    QAction* m_pStyleSheet1Act = nullptr;
    QAction* m_pStyleSheet2Act = nullptr;
    QAction* m_pStyleSheet3Act = nullptr;
    QAction* m_pStyleSheet4Act = nullptr;
    QAction* m_pStyleSheet5Act = nullptr;
    QAction* m_pStyleSheet6Act = nullptr;
    QAction* m_pStyleSheet7Act = nullptr;
    QAction* m_pStyleSheetFreeAct = nullptr;
    QAction* m_pFontSize1Act = nullptr;
    QAction* m_pFontSize2Act = nullptr;
    QAction* m_pFontSize3Act = nullptr;
    QAction* m_pFrameColorAct = nullptr;
    QAction* m_pAddonImportAct = nullptr;
    QAction* m_pAddonRemoveAct = nullptr;
    QAction* m_pAddonInfoAct = nullptr;
    // The weight painting's actions.
    QAction* m_pPaintColorRedAct = nullptr;
    QAction* m_pPaintColorGreenAct = nullptr;
    QAction* m_pPaintColorBlueAct = nullptr;
    QAction* m_pPaintBrushAct = nullptr;
    QAction* m_pPaintStampAct = nullptr;
    QAction* m_pPaintSoftenAct = nullptr;
    QAction* m_pPaintFlatAct = nullptr;
    QAction* m_pPaintEraseAct = nullptr;
    QAction* m_pPaintSizeMinusAct = nullptr;
    QAction* m_pPaintSizePlusAct = nullptr;
    QAction* m_pPaintFullEraseAct = nullptr;
    QAction* m_pPaintSizeSmallAct = nullptr;
    QAction* m_pPaintSizeSmallMediumAct = nullptr;
    QAction* m_pPaintSizeMediumAct = nullptr;
    QAction* m_pPaintSizeMediumLargeAct = nullptr;
    QAction* m_pPaintSizeLargeAct = nullptr;
    QAction* m_pPaintFullDeGhostAct = nullptr;
    QAction* m_pPaintPanoramaAct = nullptr;

    QPushButton* m_pLogoButton = nullptr;
    GUI::CComboBox* m_pSelectedOrvellaComboBox = nullptr;
    // Installed sibling programs of the product family: display names and
    // identifiers, parallel, in listing order.
    QStringList m_listSiblingNames;
    QStringList m_listSiblingApplications;
    // The executables the siblings start as: "Path" + "/" + "Display_Name".
    QStringList m_listSiblingPrograms;

    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pProjectMenu = nullptr;
    QMenu* m_pEditMenu = nullptr;
    QMenu* m_pViewMenu = nullptr;
    QMenu* m_pStyleMenu = nullptr;
    QMenu* m_pFontSizeMenu = nullptr;
    QMenu* m_pExtrasMenu = nullptr;
    QMenu* m_pResetMenu = nullptr;
    QMenu* m_pInformationMenu = nullptr;
    QMenu* m_pAddonMenu = nullptr;

    QToolBar* m_pToolBar = nullptr;
    QToolBar* m_pToolBarImage = nullptr;
    QToolBar* m_pToolBarPaint = nullptr;
    // Has no parent widget, so it styles itself.
    QMenu* m_pSendResultImageToMenu = nullptr;

    // Exists only while createShortcuts() runs.
    CShortcutHelper* m_pShortcutHelper = nullptr;
    QShortcut* m_pZoomInShortcut = nullptr;
    QShortcut* m_pZoomOutShortcut = nullptr;
    QShortcut* m_pZoomFitToScreenShortcut = nullptr;
    QShortcut* m_pZoomActualSizeShortcut = nullptr;
    QShortcut* m_pRealtimeModeShortcut = nullptr;
    QShortcut* m_pMagnifierLockShortcut = nullptr;

    // " - " and the bundle's caption text, or empty.
    QString m_strCaptionText;

    // Full-screen memory between entering and leaving.
    QRect m_rectNormalGeometry;
    bool m_bWasMaximized = false;
    // The interface elements full screen hides, with their visibility before.
    std::vector<std::pair<QPointer<QWidget>, bool>> m_vFullscreenHidden;

    // ---- Series and current result
    CExposureSeries* m_pExposureSeries = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    CExposure* m_pDisplayedExposure = nullptr;
    bool m_bDisplayedExposureColour = false;

    HDRStatistic* m_pHDRStatistic = nullptr;
    FileDownloader* m_pWelcomeDownloader = nullptr;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatDownloader = nullptr;

    // The update notice and the news text of the last version file (rich text).
    QString m_strVersionText;
    QString m_strUpdateText;
    QString m_strNewsText;
    // The start page of the information panels while no picture is loaded.
    QString m_strStartPage;
    bool m_bWelcomeWindowShown = false;
    QString m_strUserFolder;
    QString m_strHomePath;
    QString m_strProjectPath;
    QString m_strOpenFilter;
    QString m_strSaveFilter;
    QString m_str32BitFilter;
    QString m_strProjectFilter;
    QString m_strWelcomeText;
    QString m_strHomepage;
    QString m_strOSText;
    QString m_strOpenCLText;
    // Package file names imported and removed during this run.
    QStringList m_lstImportedAddons;
    QStringList m_lstRemovedAddons;
    // Installed add-ons, filled once at start-up.
    Addons::AddonTable m_sAddons;

    int m_iStyleCode = 6;
    int m_iStyleColor = 0x645446;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 0;

    bool m_bFitOnFirstCalculation = true;
    // Computations and edits since the last reset or restore point.
    int m_iCalculationCounter = 0;
    bool m_bExampleProject = false;
    bool m_bTexturesLoaded = false;
    // A library pass is running (events between its textures must not start another).
    bool m_bTexturesLoading = false;
    unsigned int m_uiStartTime = 0;
    unsigned int m_uiCloseTime = 0;
    double m_dInitEndTime = 0.0;

    // Undo level (newest restore point, -1 for none), computations since the
    // last point, and whether a restore point's project is being written.
    int m_iUndoLevel = -1;
    bool m_bIsActualProjectUndo = false;
    bool m_bLastProjectSaveSucceeded = false;
    // The pieces of somebody else beside the project being opened that the
    // user was told of: the check before the old project closes and the one
    // of the open itself tell it once.
    QString m_strStrayPieceTold;
    // The pieces of somebody else that a save (or the open before it) last
    // told of: a later save names them again without waiting for the user.
    QString m_strStrayPieceSaveTold;
    // Where the project lay when it was opened or last saved: a save writes
    // nothing when its folder is gone or is another folder now.
    CProjectSwitch::SPlace m_ProjectPlace;
    // The hand-over of a host application: "FILTER" while the program runs as a
    // host editor's filter plug-in, and its source folder (preferred by the
    // single-picture dialog).
    QString m_strPluginType;
    QString m_strSourcePath;
    QString m_strImportPath;
    QString m_strExportPath;
    QString m_strExportImage;
    // Set once a document from outside was loaded: the welcome window then stays closed.
    int m_bWelcomeShown = 0;

    // Installs what the image files, the series, the pipeline and the loaders
    // take from the windows; called once by the constructor.
    void InstallSeams();
    // True (and logged as skipped) when an online answer arrives more than
    // 2000 ms after the end of the start.
    bool answerTooLate(const char* what) const;
    void UninstallSeams();
    // Writes a grey picture (every step-th sample of grey) as R = G = B with the
    // save progress window; a file the writer reports but that is not on disk
    // is reported as a file error.
    void SaveGreyPicture(const QString& path, const unsigned short* grey, size_t step, int width, int height,
                         const QString& message, const char* title);
    void OfferRecoveryProject(QString& openPath);
    void LoadProject(const QString& path);
    void BuildFileFilters();
    void StartDownloads();
    // The server's folder of the online texts; empty when no server is set.
    static QString DownloadBase();
    void LogStep(double start, const char* name) const;
    // Steps P1 and P2 of a post-processing run: its progress categories and texts.
    void OpenPostProcessingCategories();
    unsigned int PostProcessingCategoryCount() const;
    // Steps P3 to P6 of the full run of the current preset.
    void RunPostProcessing(CPostProcessing* preset, bool showResult);
    // The preset whose result the post-processing stage shows: the current
    // one, or an empty stack (the merged picture) before any was chosen.
    CPostProcessing* StagePreset() const;
    void EditSeriesGeometry(EGeometryEdit edit);
    // The exposure a weight stroke paints on: the checked weight colour's, or null.
    CExposure* StrokeTarget() const;
    // The post-processing stage's tail after the series changed: recompute, restart the previews.
    void RecomputePostProcessingFromSeries();
    void RunQueuedRequests();
    bool IsExposureStageVisible() const;
    bool IsPostProcessingStage() const;
    int HistogramLabelWidth() const;
    int HistogramLabelHeight() const;

    QString m_strImportApplication;
    std::atomic<int> m_iSaveMode{8};
    unsigned int m_uiMergeRuns = 0;
    unsigned int m_uiPostProcessingRuns = 0;
    // Merges of the window's series begun by the series itself, and how deep
    // the guarded road is right now.
    unsigned int m_uiMergeStarts = 0;
    int m_iMergeRoadDepth = 0;
    bool m_bLastMergeFailed = false;
    static unsigned int s_uiStrayMerges;

    struct SQueuedRequest {
        ERunRequest kind;
        const void* subject;
        std::function<void()> run;
    };
    int m_iRunDepth = 0;
    // Event-loop depth when the outermost run began; deeper calls arrived from the event loop.
    int m_iRunEventBase = 0;
    std::vector<SQueuedRequest> m_vQueuedRequests;
    // A close ended a wait inside an operation and follows once it is over.
    bool m_bCloseWhenIdle = false;

    SImageFileServices m_ImageFileServices;
    // Loader threads take a copy of the services; the GUI thread may replace them meanwhile.
    mutable QMutex m_ImageFileServicesMutex;
    SImageFileServices TakeImageFileServices() const;
    mutable QMutex m_SaveSettingsMutex;
    SImageSaveSettings m_LastSaveSettings;
    bool m_bHasMasterDPI = false;
    float m_fMasterDPI = 0.0f;
};

// Key of the compare window's check mark in "window.ini".
inline constexpr const char* pcCOMPARE_WINDOW_CHECKED_ID = "comparewindowact/checked";

// The one main window; null until its construction has begun.
extern HDRMainWindow* g_pHDRMainWindow;
