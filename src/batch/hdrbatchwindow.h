// Batch processing and the picture sequence browser: one modal window that
// scans a source folder, shows its sequences as boxes with previews and
// either processes them unattended or hands a choice to the main window.
#pragma once

#include "exposureseries.h"
#include "hdrdialogs.h"

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CExposureBatch;
class HDRBatchExposureWidget;
class HDRBatchLoadThread;
class HDRBatchProcessThread;
class HDRProgressThread;
struct SBatchRunSettings;
class HDRBatchPreviewQueue;
class HDRExposureLabel;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);
    ~HDRBatchWindow() override;

    // 0 batch processing, any other value the sequence browser.
    void setWindowMode(int mode);
    // 0 tone-mapped results, any other value 32-bit HDR files.
    void setHDRMode(int mode);
    int GetHDRMode() const { return m_iHDRMode; }
    // A folder dropped on the main window; the next opening scans it.
    void setDragDropFolder(QString folder) { m_strDragDropFolder = folder; }
    // The list height from the main window's height; `small` keeps batch mode at its floor.
    void setWindowSize(bool small);
    // The list height the constructor takes for a primary screen of this height.
    static int InitialListHeight(int screenHeight);
    // The list height for a main window of this height.
    static int ListHeight(int mainWindowHeight, int windowMode, bool small);

    // The output formats of the current output mode, the extension as item data.
    void FillFormatComboBox();
    // The extension of the chosen output format (".tif", ".exr", ...).
    QString CurrentFormatExtension() const;

    // ---- The sequence list
    HDRBatchExposureWidget* addBatchExposureSeries(CExposureBatch* picture);
    bool appendToBatchExposureSeries(int slot, CExposureBatch* picture);
    void refreshBatchExposures();
    void clearBatchExposures();
    int getNumVisibleBatchExposures() const;
    void SetContextMenuEnabledAndConnect(HDRBatchExposureWidget* box);
    void clearPreviewLabel();
    int NumBatchExposureSlots() const { return int(m_vecBatchExposures.size()); }
    HDRBatchExposureWidget* BatchExposure(int slot) const;
    // The slot of a box; -1 when it is not in the list.
    int SlotOf(const HDRBatchExposureWidget* box) const;

    // ---- Previews: `first` and `second` name the only slots to compute, (-1, -1) all.
    void startPreviewCalculation(int first, int second, bool merge);
    void stopPreviewCalculation();
    bool PreviewsReady();
    // Whether the GUI thread is inside a computation: turning the event loop
    // from a progress report, inside an engine call or a pipeline run, or in a
    // run of the main window. Placing pictures and computing previews wait then.
    // What was already running when the window was shown does not count.
    bool InsideAComputation() const;

    // ---- The folder scan
    void startImageLoading();
    void stopImageLoading();
    // Starts the next wave of load threads; true when one was started.
    bool startLoadThreads();
    bool IsLoading() const { return m_bLoading; }
    // Files sort from Z to A whatever their case.
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);
    // The files of a folder (and its subfolders when `recursive`), sorted Z to A; links to folders are not followed.
    // The walk looks at a photographer's folder's worth of entries at most; `exceeded` tells that more lay beyond.
    static QStringList ListFolder(const QString& folder, bool recursive, bool* exceeded = nullptr);
    // The extensions of an extension-selector bit set, with their dots.
    static QStringList ExtensionsOf(unsigned bits);
    // The files that end in one of the extensions and whose name (from the last "/" on) holds `text`.
    static QStringList AcceptedFiles(const QStringList& files, unsigned bits, const QString& text);
    // The match a sequence must beat for a picture of mean luminance `luminance`.
    static float AutoMatchThreshold(float luminance, int mtbSize);
    // Whether automatic grouping keeps a picture of this mean luminance at all.
    static bool AutoKeepsLuminance(float luminance);
    struct SAutoCandidate {
        int slot;
        float luminance; // of the sequence's first picture
        int count;       // pictures the sequence holds
    };
    // The sequence a picture goes to among candidates listed newest first; -1 for a new one.
    // `match` is asked only for sequences close enough in brightness.
    static int ChooseAutomaticSlot(float luminance, int mtbSize, const std::vector<SAutoCandidate>& newestFirst,
                                   const std::function<float(int)>& match);
    // Puts one prepared picture of `width` x `height` into a sequence as the grouping choice says.
    void PlacePicture(CExposureBatch* picture, int width, int height);

    // ---- The processing run
    void startBatchProcess();
    bool IsRunning() const { return m_pProcessThread != nullptr; }
    // The run's settings, taken from the controls on the GUI thread.
    std::shared_ptr<SBatchRunSettings> TakeRunSettings();

    // The grouping choice: 0 automatic, N pictures per sequence.
    static unsigned s_uiNumExposuresPerSeries;
    // The presets-dock tile whose preset finishes the results.
    static unsigned s_uiCurrentPPPresetIdx;
    // The hover preview in the information column and the label it shows.
    static QLabel* s_pPreviewLabel;
    static HDRExposureLabel* s_pCurrentExposureLabel;
    static bool s_bContextMenuOpen;
    // The box a picture was cut from and its thumbnail; null when nothing is cut.
    static HDRBatchExposureWidget* s_pCurrentlyCutBatchExposure;
    static HDRExposureLabel* s_pCurrentlyCutExposureLabel;
    // Forgets the cut; the thumbnail is shown enabled again.
    static void ForgetCut();

    int m_iWindowMode = 0;
    int m_iHDRMode = 0;
    QString m_strDragDropFolder;
    QString m_strScannedSourceFolder;
    QString m_strTextFilter;
    // The user's choice when the window closed: one whole sequence, or picture paths; both may be empty.
    QVector<SExposure> m_vecResultSeries;
    QStringList m_lstResultFiles;

    // The engine state the window changes while it is open.
    int m_iSavedPanoramaMode = 0;
    int m_iSavedKernelOutput = 0;
    int m_iSavedStructureType = 0;
    int m_iSavedTonemappingMultipleMode = 0;

    bool m_bStartRequested = false;
    bool m_bPreviewRedoMerge = true;
    int m_aiPreviewRange[2] = {-1, -1};
    bool m_bLoading = false;
    bool m_bPreviewsReady = false;
    // Set on the GUI thread, read by the run's worker before each sequence.
    std::atomic<bool> m_bCancelRequested{false};
    // The run: its settings, progress reporter and worker; all null outside a run.
    std::shared_ptr<const SBatchRunSettings> m_pRun;
    HDRProgressThread* m_pRunProgress = nullptr;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    // The out-of-memory answers that end the program, set aside during a run.
    std::function<void()> m_SavedSeriesOutOfMemory;
    std::function<void()> m_SavedResultOutOfMemory;
    QRecursiveMutex m_Mutex;
    HDRBatchPreviewQueue* m_pPreviewQueue = nullptr;
    // Requests of a previews thread count only while its run is the current one.
    quint32 m_uiPreviewRun = 0;
    QVarLengthArray<HDRBatchExposureWidget*, 256> m_vecBatchExposures;
    std::vector<HDRBatchLoadThread*> m_vecLoadThreads;
    // Finished load threads whose pictures wait to be placed, in the order they finished.
    std::vector<HDRBatchLoadThread*> m_vecWaitingPictures;
    bool m_bPlacingRetryQueued = false;
    // The computations the window was shown inside of (a menu chosen while a progress window waits).
    int m_iEventPumpBase = 0;
    int m_iPipelineRunBase = 0;
    bool m_bMainWindowBusyBase = false;
    unsigned m_uiFinishedLoadThreads = 0;
    int m_iRunningLoadThreads = 0;
    // A finished() of a stopped scan counts only while its scan is the current one.
    quint32 m_uiLoadGeneration = 0;
    // Files of the current scan refused by their header ("name: reason"),
    // shown under the status line.
    QStringList m_lstScanRefusals;
    // Pictures of the current scan left out as smaller than a batch picture
    // must be, counted on the status line.
    unsigned m_uiSmallPictures = 0;
    // The load options of the current scan, taken on the GUI thread when it starts.
    SExposureLoadOptions m_ScanLoadOptions;

    HDROperatorDockWidget* m_pOperatorDock;
    HDRPresetsDockWidget* m_pPresetsDock;

    // ---- Controls
    QVBoxLayout* m_pMainColumn = nullptr;
    QGroupBox* m_pSourceGroupBox = nullptr;
    QGroupBox* m_pOutputGroupBox = nullptr;
    QGroupBox* m_pFilterGroupBox = nullptr;
    QGroupBox* m_pProcessingGroupBox = nullptr;
    QGroupBox* m_pSequenceGroupBox = nullptr;
    GUI::CLineEdit* m_pSourceLineEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    GUI::CComboBox* m_pMatchModeComboBox = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    GUI::CLineEdit* m_pTargetLineEdit = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    GUI::CComboBox* m_pFormatComboBox = nullptr;
    GUI::CComboBox* m_pExtensionComboBox = nullptr;
    GUI::CLineEdit* m_pTextFilterLineEdit = nullptr;
    GUI::CComboBox* m_pOperatorComboBox = nullptr;
    QLabel* m_pPresetLabel = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInactiveButton = nullptr;
    QPushButton* m_pOnePicButton = nullptr;
    QPushButton* m_pLoadSelectedButton = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pScrollContent = nullptr;
    QVBoxLayout* m_pListLayout = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pEndButton = nullptr;

signals:
    // A run's progress reporter exists; its first report follows.
    void runProgressStarted(HDRProgressThread* progress);

public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(QString text);
    void recursiveClicked();
    void filterTextChanged();
    void extensionSelected(int index);
    void matchModeSelected(int index);
    void operatorSelected(int index);
    void presetSelected(int index);
    void calculatePreview(quint32 uiPreviewIdx);
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void loadSelectedClicked();
    void defaultClicked();
    void cancelClicked();
    void startClicked();
    void removeBatchExposure(quint32 exp);
    void disableBatchExposure(quint32 exp);
    void batchProcessFinished();
    void loadThreadFinished();
    void previewsFinished();
    void progressCancelRequested();
    void optimizerModeClicked();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabel* pExposureLabel);
    void contextMenuCutExposure(HDRExposureLabel* pExposureLabel);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel* pExposureLabel);
    void done(int r) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    void DoShowBatchWindowActions();
    // Puts back what the show actions changed; runs once per opening, however the window is left.
    void DoLeaveBatchWindowActions();

private:
    // Ends a run at once, when the window goes away under it.
    void EndRun();
    void Rescan();
    // Waits for and deletes the load threads; a finished() still queued from them is dropped.
    void ReleaseLoadThreads();
    // Queues the picture of a finished load thread and places what waits, unless inside a computation.
    void PlaceLoadedPicture(HDRBatchLoadThread* thread);
    void PlaceWaitingPictures();
    void PlaceOnePicture(HDRBatchLoadThread* thread);
    void CompleteLoading();
    // `text` in the status line, with the scan's refused files under it.
    void ShowStatus(const QString& text);
    unsigned GroupingChoice() const;
    // The folder dialog for a folder field: from the field's folder, the options' default or the last one chosen.
    void ChooseFolder(GUI::CLineEdit* field, int pathKind, const QString& title);
    void UpdateSequenceTitle(int shown);
    void SetSequenceButtonsEnabled(bool enabled);
    // The box that sent the signal being handled and its slot.
    HDRBatchExposureWidget* SendingBox(int& slot);
    // Looks a text up in the merge dock's preset list and selects it there silently; false when missing.
    bool ApplyAlgorithmInDock(const QString& text);
    QString Tip(const char* key) const;
};
