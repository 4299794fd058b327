// Main window: the road from file paths to a merged series, the open
// commands and dialogs, the batch window commands and drag and drop.
#include "hdrmainwindow.h"

#include "HDRTimelineDockWidget.h"
#include "VX_buffers.h"
#include "VX_init.h"
#include "VX_settings.h"
#include "ccomparedockwidget.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrbatchwindow.h"
#include "hdrdialogs.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrfiledialogs.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrstatistic.h"
#include "imageloader.h"
#include "stageclock.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <iostream>

namespace
{
// The upper limit cuts the list, the recommended number merely brings up a note: two files still
// load, while of 35 files 30 are kept.
constexpr int kMaxSeriesFiles = 30;
constexpr int kRecommendedSeriesFiles = 3;
constexpr unsigned kCheckShowDelayMs = 1000;
const char* const kNoteStyle = "QPushButton{min-width:50px; min-height: 20px}";
const QString kLastDialogPath = QStringLiteral("lastDialogPath");

// Modal: the caller goes on once the user has confirmed the box.
void note(QWidget* parent, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Warning, HDRMainWindow::tr("Hinweis"), text, QString(),
                      HDRMainWindow::tr("Ok"));
    box.setStyleSheet(QString::fromLatin1(kNoteStyle));
    box.exec();
}

// Without an options window the result is empty, which callers treat like an option that is not
// set.
QString optionsPath(int kind) { return g_pOptionsWindow ? g_pOptionsWindow->GetPath(kind) : QString(); }

// Start folder of an open dialog: the remembered folder, replaced by the
// options' folder of the kind when set, else the system pictures folder.
QString startFolder(HDRMainWindow& window, int kind)
{
    QString folder = optionsPath(kind);
    if (folder.isEmpty())
        folder = window.pathfromFolderSettings(kLastDialogPath);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return folder;
}

// Progress categories of a series build: loading, preparing and merging, and
// one for each of alignment, optimisation and de-ghosting that is switched on.
unsigned seriesProgressCategories(const SExposurePrepareOptions& prepare)
{
    // Example: alignment with detail correction and optimisation switched on, de-ghosting off,
    // gives 3 + 1 + 1 = 5. Alignment counts once however many of its three corrections are on, and
    // not at all when none of them is.
    unsigned categories = 3;
    if (prepare.m_bAlignment &&
        (prepare.m_bAlignmentDisplacement || prepare.m_bAlignmentDetail || prepare.m_bAlignmentMicroDetails))
        ++categories;
    if (prepare.m_bOptimize)
        ++categories;
    if (prepare.m_bDeGhost)
        ++categories;
    return categories;
}

// Frees the pictures of records that no series has taken over. The readable marker stands in for a
// bitmap after a format check and must not reach FreeImage_Unload. Clearing the pointer makes a
// second call on the same records harmless.
void unloadBitmaps(QVector<SExposure>& records)
{
    for (SExposure& record : records)
        if (record.pBitmap && record.pBitmap != CLoadThread::ReadableMarker()) {
            FreeImage_Unload(record.pBitmap);
            record.pBitmap = nullptr;
        }
}

QString notAPicture(const QString& path)
{
    return CExposure::ExtractFileName(path) + QStringLiteral(": ") + HDRMainWindow::tr("Datei ist kein Bild");
}
} // namespace

// ---------------------------------------------------------------- the opening road

void HDRMainWindow::loadExposureLatitude(QStringList filePaths, bool bForceNewProject)
{
    // A load that arrives inside a run (textures, a merge) starts after it.
    if (DeferWhileBusy(eRunLoad, "loadExposureLatitude",
                       [this, filePaths, bForceNewProject] { loadExposureLatitude(filePaths, bForceNewProject); }))
        return;
    // Loading merges and runs the pipeline: requests that arrive meanwhile wait.
    const CRunScope run(*this);
    // An empty list means that the user chooses the files. The flag has to be taken now, because
    // the dialog fills the list and the later steps must still know that the open series has
    // already been closed.
    const bool fromDialog = filePaths.isEmpty();
    if (fromDialog) {
        // On the dialog's way the open series is closed before the files are chosen. If newProject
        // returns false, the load ends and no dialog appears.
        if (bForceNewProject && m_pExposureSeries && !newProject())
            return;
        const QString folderOption = optionsPath(HDROptionsWindow::ePATH_SERIES);
        QString selectedFilter = fileFilterFromSettings();
        filePaths = HDRFileDialogs::GetOpenFileNames(this, tr("Bildsequenz laden"),
                                                     startFolder(*this, HDROptionsWindow::ePATH_SERIES),
                                                     m_strOpenFilter, &selectedFilter);
        fileFilterToSettings(selectedFilter);
        if (filePaths.isEmpty())
            return;
        // The chosen folder is remembered when the options name none. With a fixed folder in the
        // options, the last dialog path stays as it was.
        if (folderOption.isEmpty())
            pathToFolderSettings(filePaths.first(), kLastDialogPath, true);
        if (m_pHDRStatistic) {
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iExposureSeriesLoaded"), 1);
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iExposureSeriesImagesLoaded"), int(filePaths.size()));
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iSeriesHighestImageAmount"), int(filePaths.size()));
        }
    }
    // One kind of separator for the sorting and the file records below: "C:\a\1.jpg" becomes
    // "C:/a/1.jpg".
    for (QString& path : filePaths)
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));

    if (filePaths.size() < kRecommendedSeriesFiles)
        note(this, tr("Für eine korrekte Bewegungserkennung müssen mindestens drei Bilder geladen werden."));
    // The cut comes before the sorting, so the first 30 files in the order given are kept, not the
    // first 30 by name.
    if (filePaths.size() > kMaxSeriesFiles) {
        note(this, tr("Es können maximal %1 Bilder geladen werden.").arg(kMaxSeriesFiles));
        filePaths = filePaths.mid(0, kMaxSeriesFiles);
    }
    // Plain string order, without regard to number values: "img10.jpg" comes before "img2.jpg".
    std::sort(filePaths.begin(), filePaths.end());

    // Check pass: the format only, so that refusing a non-picture costs no decoding.
    QVector<SExposure> records;
    {
        // The progress object ends with this block, before newProject can run and before
        // loadExposureLatitudeVecSExp sets up its own.
        HDRProgressThread progress(1, kCheckShowDelayMs);
        CImageLoader loader(m_pRAWDevelopmentWindow->LoadOptions());
        for (const QString& path : std::as_const(filePaths))
            loader.Enqueue(path, false);
        loader.Load();
        // Results are matched to paths by position, and an empty result marks a file that is no
        // picture. Example: of a, b and c with b unreadable, the records hold a and c. Both bounds
        // are checked, so a shorter result list ends the loop early.
        for (qsizetype i = 0; i < filePaths.size() && size_t(i) < loader.m_vecBitmaps.size(); ++i)
            if (loader.m_vecBitmaps[size_t(i)]) {
                // The record takes the path alone; the result of the format check is not carried
                // over as a bitmap.
                SExposure record;
                record.strFilePath = filePaths[i];
                records.push_back(record);
            }

        // A given list replaces an open series only once its pictures are known
        // to decode: broken files must not cost the user the open work.
        if (!records.isEmpty() && !fromDialog && bForceNewProject && m_pExposureSeries) {
            // The second pass decodes in full, and its positions follow the records, not the file
            // paths, because the check pass may have dropped files.
            CImageLoader decoder(m_pRAWDevelopmentWindow->LoadOptions());
            for (const SExposure& record : std::as_const(records))
                decoder.Enqueue(record.strFilePath, true);
            {
                CStageClock::Scope stage(EStage::Decode);
                decoder.Load();
            }
            QVector<SExposure> decoded;
            for (qsizetype i = 0; i < records.size() && size_t(i) < decoder.m_vecBitmaps.size(); ++i) {
                SExposure record = records[i];
                // From here the record is responsible for the bitmap: it goes into the series with
                // the record, or unloadBitmaps frees it when the load is given up.
                record.pBitmap = decoder.m_vecBitmaps[size_t(i)];
                record.fPreviewLuminance = decoder.m_vecPreviewLuminances[size_t(i)];
                if (record.pBitmap)
                    decoded.push_back(record);
                else
                    HDRProgressThread::AddMessage(1, notAPicture(record.strFilePath), 2);
            }
            records = decoded;
        }
    }
    // Returning before newProject keeps an open series untouched when no file of a given list
    // could be used.
    if (records.isEmpty())
        return;
    // The dialog's way has done this step already and skips it. If newProject returns false, the
    // bitmaps decoded above belong to nobody else and are freed here.
    if (!fromDialog && bForceNewProject && m_pExposureSeries && !newProject()) {
        unloadBitmaps(records);
        return;
    }
    loadExposureLatitudeVecSExp(records, bForceNewProject);
}

// Builds the series from records that may already hold decoded bitmaps, as after the second pass
// above, or just paths. It has three ends: no series could be prepared, the series took no
// picture, or the merged series is shown and entered in the history.
void HDRMainWindow::loadExposureLatitudeVecSExp(QVector<SExposure>& vSExp, bool bForceNewProject)
{
    // Loading merges and runs the pipeline: requests that arrive meanwhile wait.
    // The series merges itself once it holds its pictures, on the guarded road.
    const CMergeRoad road(*this);
    // Without a prepared series nothing will take the bitmaps, so they are freed before the window
    // goes back to the state without a project.
    if (!prepareExposureSeries()) {
        unloadBitmaps(vSExp);
        newProject();
        return;
    }
    {
        // The state is remembered before AddSeries, which also merges. postLoad later asks the
        // series whether its state has changed, so the two calls must keep this order.
        HDRProgressThread progress(seriesProgressCategories(m_pRAWDevelopmentWindow->PrepareOptions()), 0);
        m_pExposureSeries->RememberState();
        m_pExposureSeries->AddSeries(vSExp);
    }
    // No record became an exposure. Both pointers are cleared along with the deletion, so that
    // later code finds no series instead of reaching into a freed one.
    if (m_pExposureSeries->m_vecExposures.empty()) {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
        m_pDisplayedExposure = nullptr;
        return;
    }
    // The series merged itself once it held its pictures.
    ++m_uiMergeRuns;
    // The clamp keeps the counter's name within m_iRawDevMotiv0 to m_iRawDevMotiv9: an index of -1
    // counts under 0, an index of 12 under 9.
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(
            QStringLiteral("m_iRawDevMotiv%1").arg(std::clamp(m_pRAWDevelopmentWindow->ImageTypeIndex(), 0, 9)), 1);
    // The first false leaves the choice of stage to the user's option. The history entry follows
    // once the stage is set up.
    postLoad(false, false, bForceNewProject);
    HistoryCreateEntry(false);
}

// Brings the window to the stage that follows a load: exposure series or post-processing. Docks
// and actions are set first, textures are loaded next, and the stage's own update runs after them.
// The last parameter has no name and no effect here.
void HDRMainWindow::postLoad(bool stageGiven, bool postProcessingStage, bool)
{
    const int firstImageChoice = OptionsValues().iAutoFirstImage;
    // Example: option 0 shows the exposure series and operator docks, option 2 the presets and
    // post-processing docks. When the caller gives the stage, its value decides and the option
    // does not.
    const bool postProcessingShown = stageGiven ? postProcessingStage : firstImageChoice != 0;
    const auto showIf = [](QWidget* widget, bool visible) {
        if (widget)
            widget->setVisible(visible);
    };
    // A missing action counts as unchecked, so its dock stays hidden.
    const auto checked = [](const QAction* action) { return action && action->isChecked(); };

    // Follows the option even when the caller has given the stage.
    VX_UI_SetDisplayGammaHDRMode(firstImageChoice == 0 ? 1 : 0);
    updateExposureDisplay(false, true, false);
    if (m_pExifDock)
        m_pExifDock->UpdateExif(m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr);
    showIf(m_pExposureSeriesDock, !postProcessingShown);
    showIf(m_pHDROperatorDock, !postProcessingShown);
    showIf(m_pExifDock, checked(m_pShowExifAct));
    showIf(m_pHistogramDock, checked(m_pShowHistogramAct));
    showIf(m_pPresetsDockWidget, postProcessingShown);
    showIf(m_pPostProcessingDockWidget, postProcessingShown);
    // Cleared before postProcessing() can run below, so that nothing from the previous picture
    // counts as current.
    m_pCurrentPostProcessing = nullptr;

    if (m_pImagePreview) {
        m_pImagePreview->show();
        // The button shows when the preview is calculated at reduced scale: visible at 0.5, hidden
        // at 1.0.
        m_pImagePreview->SetPreviewButtonVisible(VX_UI_GetPreviewScalingFactor() < 1.0f);
    }
    if (m_pToolBarImage)
        m_pToolBarImage->show();
    if (m_pExposureSeries && m_pExposureSeries->HasStateChanged(true) && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    m_pExposureSeriesDock->ScrollToCenter();
    m_pExposureSeriesDock->ClearAllWeightColors();

    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->EnableFixedSize(true);
        showIf(m_pInfoDockWidget, checked(m_pShowInfoAct));
    }
    if (m_pShowInfoAct)
        m_pShowInfoAct->setEnabled(true);
    showIf(m_pInfoDockWidgetStart, false);
    for (QAction* action : {m_pSaveProjectAsAct, m_pFrameColorAct, m_pSetUndoAct, m_pTimelineWindowAct})
        if (action)
            action->setEnabled(true);
    // Playing a sequence needs at least two exposures; a single picture leaves the action
    // disabled.
    if (m_pSequencePlayerAct)
        m_pSequencePlayerAct->setEnabled(m_pExposureSeries && m_pExposureSeries->m_vecExposures.size() > 1);

    setupToolBar(true);
    LoadAllTexturesIfNeeded();
    // The textures are loaded by now, so post-processing can use them. The exposure stage needs no
    // calculation here and just refreshes its docks. The clock scope covers the post-processing
    // call alone.
    if (postProcessingShown) {
        CStageClock::Scope stage(EStage::Result);
        postProcessing();
    } else
        updateDockWidgets(eEXPOSURE_SERIES);
    showIf(m_pCompareDock, checked(m_pCompareWindowAct));
    showIf(m_pTimelineDock, checked(m_pTimelineWindowAct));
}

// ---------------------------------------------------------------- commands

void HDRMainWindow::ShowFilterPluginModeInformation(int index)
{
    // Callers pick a text by its position, so the order must stay: 1 refuses new pictures, 2 batch
    // processing, 3 the browser, 4 a filter hand-over to a program already running. New texts
    // belong at the end. The macro marks the strings for translation; tr() looks them up when the
    // box is shown.
    static const char* const texts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen "
                   "Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                   "werden.")};
    // Valid positions are 0 to 5; with another value no box appears.
    if (index < 0 || index >= int(std::size(texts)))
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr(texts[index]), QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.exec();
}

// The mode is checked here because loadExposureLatitude does not check it, which lets
// OpenInterchangeFile load a host's pictures after it has set the plugin type.
void HDRMainWindow::loadExposureLatitudeFromAction(QStringList files, bool bForceNewProject)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadExposureLatitude(files, bForceNewProject);
}

// loadImage makes the same check, but after its deferral. Checking here as well tells the user at
// once, even while a run is going on.
void HDRMainWindow::loadImageFromAction(QString filePath, bool bForceNewProject)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadImage(filePath, bForceNewProject);
}

// Loads one picture as a series with a single path. An empty path brings up the dialog; by the
// time loadExposureLatitude is called the path is set, so no second dialog follows.
void HDRMainWindow::loadImage(QString filePath, bool bForceNewProject)
{
    if (DeferWhileBusy(eRunLoad, "loadImage",
                       [this, filePath, bForceNewProject] { loadImage(filePath, bForceNewProject); }))
        return;
    // Loading merges and runs the pipeline: requests that arrive meanwhile wait.
    const CRunScope run(*this);
    // Checked after the deferral, since the mode may have changed while the request waited.
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    // A given path is checked before the open series is closed (loadExposureLatitude).
    if (filePath.isEmpty()) {
        if (bForceNewProject && m_pExposureSeries && !newProject())
            return;
        const QString folderOption = optionsPath(HDROptionsWindow::ePATH_SINGLE);
        QString selectedFilter = fileFilterFromSettings();
        filePath = HDRFileDialogs::GetOpenFileName(this, tr("brova orvella Einzelbild laden"),
                                                   startFolder(*this, HDROptionsWindow::ePATH_SINGLE), m_strOpenFilter,
                                                   &selectedFilter);
        fileFilterToSettings(selectedFilter);
        if (!filePath.isEmpty() && folderOption.isEmpty())
            pathToFolderSettings(filePath, kLastDialogPath, true);
        if (filePath.isEmpty())
            return;
    }
    // Counted before the file is checked, so a path that turns out to be no picture counts too.
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iSingleImagesLoaded"), 1);
    loadExposureLatitude(QStringList{filePath}, bForceNewProject);
}

// Returns the chosen path without loading it; the result is empty when the user cancels. A source
// path taken from an interchange file goes before the usual start folder.
QString HDRMainWindow::ImageFileDialog()
{
    const QString folderOption = optionsPath(HDROptionsWindow::ePATH_SINGLE);
    QString folder = m_strSourcePath.isEmpty() ? startFolder(*this, HDROptionsWindow::ePATH_SINGLE) : m_strSourcePath;
    const QString path = HDRFileDialogs::GetOpenFileName(this, tr("Bild einladen"), folder, m_strOpenFilter, nullptr);
    if (!path.isEmpty() && folderOption.isEmpty())
        pathToFolderSettings(path, kLastDialogPath, true);
    return path;
}

namespace
{
// What sets the batch window commands apart. filterText is a position in the texts of
// ShowFilterPluginModeInformation, and counter is the statistic key raised when the window is
// about to open.
struct SBatchRun {
    int windowMode;
    int hdrMode;
    int filterText;
    const char* counter;
    bool loadOptionsFirst;
};

// Runs the batch window modally, then loads what it leaves behind: a finished series first,
// otherwise a list of files, otherwise an empty project.
void runBatchWindow(HDRMainWindow& window, const SBatchRun& run)
{
    if (window.IsFilterPluginMode()) {
        window.ShowFilterPluginModeInformation(run.filterText);
        return;
    }
    if (window.ExposureSeries() && !window.newProject())
        return;
    if (run.loadOptionsFirst)
        window.rawDevelopment();
    window.CountStatistic(QString::fromLatin1(run.counter));
    HDRBatchWindow* batch = window.BatchWindow();
    if (!batch)
        return;
    // The results decide what is loaded after the window closes, so leftovers of an earlier run
    // must go first or they would be opened again.
    batch->m_vecResultSeries.clear();
    batch->m_lstResultFiles.clear();
    batch->setWindowMode(run.windowMode);
    batch->setHDRMode(run.hdrMode);
    {
        // However the window is left, an exception included, the engine gets its settings back.
        struct SLeaveGuard {
            HDRBatchWindow* window;
            ~SLeaveGuard() { window->DoLeaveBatchWindowActions(); }
        } guard{batch};
        batch->exec();
    }
    VX_ClearBuffer();
    if (!batch->m_vecResultSeries.isEmpty()) {
        // Copied before the window's own list is cleared, so the load works on a list that no
        // longer depends on the batch window.
        QVector<SExposure> series = batch->m_vecResultSeries;
        batch->m_vecResultSeries.clear();
        window.loadExposureLatitudeVecSExp(series, true);
    } else if (!batch->m_lstResultFiles.isEmpty()) {
        const QStringList files = batch->m_lstResultFiles;
        batch->m_lstResultFiles.clear();
        window.loadExposureLatitude(files, true);
    } else {
        // Nothing was chosen: saving is switched off along with the return to an empty project.
        if (window.SaveProjectAct())
            window.SaveProjectAct()->setEnabled(false);
        window.newProject();
    }
}
} // namespace

// The browser is the batch window in mode 1, with refusal text 3 and no raw development step
// before it. The two batch commands share mode 0, text 2 and one counter, and differ in the HDR
// mode alone.
void HDRMainWindow::exposureSeriesBrowse() { runBatchWindow(*this, {1, 0, 3, "m_iImageBrowserOpened", false}); }
void HDRMainWindow::batchProcessing() { runBatchWindow(*this, {0, 0, 2, "m_iBatchProcessingOpened", true}); }
void HDRMainWindow::batchProcessingHDR32() { runBatchWindow(*this, {0, 1, 2, "m_iBatchProcessingOpened", true}); }

// ---------------------------------------------------------------- drag and drop

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the enter event was accepted; drags without URLs are left
    // unaccepted.
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    // Refused before the drop is accepted, so the source learns that nothing was taken.
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls())
        return;
    event->acceptProposedAction();
    // The list is copied out because the event and its data are gone by the time a deferred call
    // runs.
    const QList<QUrl> urls = data->urls();
    // A drop inside a run (texture loading, a merge) is opened once the run has ended.
    if (DeferWhileBusy(eRunLoad, "dropEvent", [this, urls] { OpenDropped(urls); }))
        return;
    OpenDropped(urls);
}

// Opens one dropped item by its kind, and several items together as a series.
void HDRMainWindow::OpenDropped(const QList<QUrl>& urls)
{
    pushToFront();
    const auto count = [this](const char* key, int delta) {
        if (m_pHDRStatistic)
            m_pHDRStatistic->HandleValue(QString::fromLatin1(key), delta);
    };
    if (urls.size() == 1) {
        const QString path = urls.first().toLocalFile();
        // Projects and interchange files take the same way as a message from outside, so the same
        // refusals, save question setting and group handling apply to them.
        if (path.endsWith(QLatin1String(".zarnProject"))) {
            count("m_iDragDropLoadProject", 1);
            InterpretReceivedMessage(path, false);
        } else if (path.endsWith(QLatin1String(".oraddon"))) {
            AddonImport(path);
        } else if (path.endsWith(QLatin1String(".lif"))) {
            InterpretReceivedMessage(path, false);
        } else if (QFileInfo(path).isDir()) {
            count("m_iDragDropLoadFolder", 1);
            // The folder has to reach the batch window before the delayed call below opens it.
            if (m_pBatchWindow)
                m_pBatchWindow->setDragDropFolder(path);
            // The drop returns before the browser runs modally.
            QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
        } else {
            count("m_iDragDropLoadImage", 1);
            loadImage(path, true);
        }
        return;
    }
    // With several items the suffixes are not looked at: each one is taken as a picture path, and
    // the check pass in loadExposureLatitude drops what is none.
    QStringList paths;
    for (const QUrl& url : urls)
        paths << url.toLocalFile();
    // The counters take the number of dropped files, before the limit applies: 35 files count as
    // 35, though at most 30 are loaded.
    count("m_iDragDropLoadSeries", 1);
    count("m_iExposureSeriesImagesLoaded", int(paths.size()));
    count("m_iSeriesHighestImageAmount", int(paths.size()));
    loadExposureLatitude(paths, true);
}
