/*
 * Builds the program's main window with its docks, tool windows and preview, and takes it down
 * again. The constructor is a fixed sequence in which later steps use pointers, settings and
 * folders set by earlier ones; it ends with opening a recovery project or the requested path,
 * starting the downloads and filtering the application's events. Closing runs through
 * closeEvent(), which may refuse, put off or carry out the close. A global pointer lets code
 * outside the class reach the window while it exists. The rest reads style settings, builds file
 * filters and turns a relative crop into pixel edges.
 */
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "HDRCropWindow.h"
#include "HDRTimelineDockWidget.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "bundleinfo.h"
#include "ccomparedockwidget.h"
#include "cgeometrypainter.h"
#include "crawmodule.h"
#include "cselectivepainter.h"
#include "csequenceplayer.h"
#include "csrcomparewindow.h"
#include "cstencilpainter.h"
#include "ctextureselector.h"
#include "exposureseries.h"
#include "filedownloader.h"
#include "hdraboutwindow.h"
#include "hdralgorithmbrowser.h"
#include "hdrbatchwindow.h"
#include "hdrbenchmarkwindow.h"
#include "hdrcursor.h"
#include "hdrdialogs.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrgradientwindow.h"
#include "hdrhistogramdockwidget.h"
#include "hdrhistoryview.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdrlowmemoryquestion.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpanoramaview.h"
#include "hdrpixmapcreator.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetcombinewindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrrawformatwindow.h"
#include "hdrshortcutwindow.h"
#include "hdrstatistic.h"
#include "hdrstatisticwindow.h"
#include "hdrstyleselectwindow.h"
#include "hdrtmstylewindow.h"
#include "hdrwelcomewindow.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"
#include "options.h"
#include "postprocessing.h"
#include "project.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

// Set early in the constructor, so objects built there can already use it while the window is
// still incomplete; the destructor clears it. Users have to test it for null.
HDRMainWindow* g_pHDRMainWindow = nullptr;

namespace
{
const QString kRecoverName = QStringLiteral("Recover");
const QString kProjectSuffix = QStringLiteral(".zarnProject");
const QString kProjectDataSuffix = QStringLiteral(".zarndata");
// The maker's file server of the three start-up downloads.

unsigned int utcNow() { return unsigned(QDateTime::currentSecsSinceEpoch()); }

// Looks the window up at each call instead of keeping a pointer to it; with no main window the
// answer is 8.
int jobSaveMode() { return g_pHDRMainWindow ? g_pHDRMainWindow->GetSaveMode() : 8; }
} // namespace

// Logs how long ago the program was last started and then stores the present start time for the
// next run. Reading has to come before writing, since both use the same key of the same file.
void HDRMainWindow::NoteStartTime(const QString& userFolder)
{
    const QString path = userFolder + QStringLiteral("starttime.ini");
    const unsigned int now = utcNow();
    // Without a stored time the last start counts as now, so a first run logs a difference of 0.
    unsigned int last = now;
    unsigned int difference = 0;
    {
        // The block ends the reader's life before the writer below opens the same file.
        const CIniFile ini(path, EReadKind::Note);
        if (ini->contains(QStringLiteral("StartTime"))) {
            last = ini->value(QStringLiteral("StartTime")).toUInt();
            // A clock set back since the last start would make the unsigned subtraction wrap to a
            // huge number. Stored 1000 and now 1600 give 600; stored 1600 and now 1000 give 0.
            difference = last < now ? now - last : 0;
        }
    }
    zoInfo(lcMainWindow).noquote().nospace() << "Start at Current Time: " << now;
    zoInfo(lcMainWindow).noquote().nospace() << "Start at Last Time   : " << last;
    zoInfo(lcMainWindow).noquote().nospace() << "Start at Difference  : " << difference;
    // One key, written through the checked writer: a write that fails leaves
    // the last note. Anything else under the name is left as it is.
    CSafeIniFile ini(path, EReadKind::Note, CSafeIniFile::EKeep::OtherKeys);
    ini->setValue(QStringLiteral("StartTime"), now);
    if (!ini.commit())
        zoWarning(lcMainWindow).noquote().nospace() << "NoteStartTime: not written: " << ini.failureText();
}

// The start value has to come from VX_UI_GetActualTime(). The result is cut to whole milliseconds,
// so a step of 0.8 ms is logged as 0.
void HDRMainWindow::LogStep(double start, const char* name) const
{
    zoInfo(lcMainWindow).noquote().nospace() << int(VX_UI_CalcTimeDifference(start)) << " ms - " << name;
}

// The numbered steps depend on their order: the global pointer and the user folder come first, the
// options window before the actions, the toolbars before the preview that receives them, the docks
// before the windows that take them as arguments, and InstallSeams() after all of these. Opening a
// project waits until the layout is restored, because it works on the finished window. Moving a
// step up can hand a null or unset pointer to a constructor or a connect().
HDRMainWindow::HDRMainWindow(int openCLState, QString openPath, QString osText)
    : QMainWindow(nullptr), m_strOSText(std::move(osText))
{
    Q_UNUSED(openCLState);
    // 1. The overall timing starts here.
    const double initStart = VX_UI_GetActualTime();
    // Kept for closeEvent(), which logs the length of the session from it.
    m_uiStartTime = utcNow();

    // 2. Reachable by every sub-object built below.
    g_pHDRMainWindow = this;
    m_strHomePath = QDir::homePath();
    m_strUserFolder = BundleInfo::UserFolder();
    {
        // The current hooks are fetched, one is changed and the set is put back, so the other
        // hooks stay as they were.
        SAlignmentJobHooks hooks = VX_GetAlignmentJobHooks();
        hooks.projectSaveMode = jobSaveMode;
        VX_SetAlignmentJobHooks(hooks);
    }

    // 3.
    TonemappingStyleModeFromSettings();

    // 4.
    double t = VX_UI_GetActualTime();
    LoadAllOrvellaSeriesIniInformation();
    LogStep(t, "LoadAllOrvellaSeriesIniInformation");
    t = VX_UI_GetActualTime();
    LoadAllLinkIniInformation();
    LogStep(t, "LoadAllLinkIniInformation");

    // 5.
    t = VX_UI_GetActualTime();
    m_lstImportedAddons.clear();
    m_lstRemovedAddons.clear();
    AddonCleanupFiles();
    AddonLoadAllInformation();
    LogStep(t, "AddonLoadAllInformation");

    // 6.
    HDRCursor::Init();

    // 7. Usage counters and the start time.
    t = VX_UI_GetActualTime();
    // Needs m_strUserFolder from step 2. Later steps and the notifier's time report count into
    // this object.
    m_pHDRStatistic = new HDRStatistic(m_strUserFolder);
    m_pHDRStatistic->HandleValue(QStringLiteral("m_iProgramStarted"), 1);
    NoteStartTime(m_strUserFolder);
    LogStep(t, "Create m_pHDRStatistic");

    // 8. Interface style, before any window styles itself.
    t = VX_UI_GetActualTime();
    m_iStyleCode = StyleCodeFromFolderSettings();
    m_iStyleColor = StyleColorFromFolderSettings();
    m_bStyleBorder = StyleBorderFromFolderSettings();
    m_iStyleFontSize = StyleFontSizeFromFolderSettings();
    setStyleSheetFromCSS();
    QIcon::setThemeName(QStringLiteral("silk"));
    LogStep(t, "setStyleSheetFromCSS");

    // 9. Before the actions and docks, which read its controls.
    t = VX_UI_GetActualTime();
    m_pOptionsWindow = new HDROptionsWindow(this);
    m_pOptionsWindow->setObjectName(QStringLiteral("options_window"));
    LogStep(t, "createOptionsWindow");

    // 10.
    t = VX_UI_GetActualTime();
    createActions();
    createActionsPaint();
    createMenus();
    createToolBar();
    createToolBarPaint();
    LogStep(t, "createToolBars");
    setContextMenuPolicy(Qt::NoContextMenu);

    // 11. The docks of the processing stages and the Exif and histogram docks, hidden until a series is loaded.
    createInterfaceDocks(1199);
    // The signal carries no argument for the slot, so a lambda supplies the fixed true.
    connect(m_pExposureSeriesDock, &HDRExposureDockWidget::weightColorSelected, this,
            [this] { weightColorSelected(true); });
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    // A direct connection runs the slot in the emitting thread and before the emit returns, so the
    // dock can rely on the update being done when its call comes back.
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);

    // The pipeline reports its window steps through the notifier, queued when it runs on a worker.
    CPostProcessingNotifier* notifier = CPostProcessingNotifier::Instance();
    // Naming this as the context object does two things: the lambda runs in the window's thread,
    // and the connection ends with the window. Without it the lambda would run on the worker and
    // touch widgets from there.
    connect(notifier, &CPostProcessingNotifier::fullCalculationStarted, this, [this] {
        FitToScreenOnFirstCalculation();
        CountCalculation();
        updateWindowTitle();
    });
    connect(notifier, &CPostProcessingNotifier::calculationTime, this, [this](int milliseconds) {
        if (m_pHDRStatistic)
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iHighestPPCalcTime"), milliseconds);
    });
    connect(notifier, &CPostProcessingNotifier::cancelRequestConsumed, this, [this] {
        if (m_pImagePreview) {
            m_pImagePreview->SetRefreshButtonEnabled(true);
            m_pImagePreview->SetNextRefreshButtonEnabledIgnore(true);
        }
    });

    // 12. The welcome page.
    m_strWelcomeText = tr("Brova Orvella Start");
    // The picture paths in the page are rewritten in two steps: images\startup.png inside an image
    // tag ends as ../images/brovastartup.png.
    m_strWelcomeText.replace(QStringLiteral("startup.png"), QStringLiteral("brova") + QStringLiteral("startup.png"));
    m_strWelcomeText.replace(QStringLiteral("<img src=\"images\\"), QStringLiteral("<img src=\"../images/"));
    m_strWelcomeText = BundleInfo::WithHomepage(m_strWelcomeText, m_strHomepage);

    // 13.
    t = VX_UI_GetActualTime();
    // Without a server no downloader is created and the built-in welcome text stays. With the
    // locale "de" the requested file is welcome_brova_de.html.
    const QString server = DownloadBase();
    if (!server.isEmpty()) {
        m_pWelcomeDownloader = new FileDownloader(QUrl(server + QStringLiteral("welcome_") + QStringLiteral("brova") +
                                                       QStringLiteral("_") + COptions::getInstance()->GetLocale() +
                                                       QStringLiteral(".html")),
                                                  this);
        connect(m_pWelcomeDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedWelcomeText);
    }

    // 14.
    m_pWelcomeWindow = new HDRWelcomeWindow(m_strWelcomeText, m_strUserFolder, this);
    m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
    setDefaultWelcomeTextWithBackground();
    LogStep(t, "createStartScreen");

    // 15. The information dock and the start page's dock.
    t = VX_UI_GetActualTime();
    // The docks are built in three calls with a rising limit: 1199 above, 1599 here and INT_MAX
    // further down. The connects after each call need the docks it made, so they cannot move ahead
    // of it.
    createInterfaceDocks(1599);
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
    // SetShowInfoActChecked() reaches the dock through this global and skips the visibility change
    // while it is null.
    g_pInfoDockWidget = m_pInfoDockWidget;
    t = VX_UI_GetActualTime();
    m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this);
    m_pInfoDockWidgetStart->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
    addDockWidget(Qt::RightDockWidgetArea, m_pInfoDockWidgetStart);
    m_pInfoDockWidgetStart->SetIsTitleScreen(true);
    // Owned by the dock once set: no title bar for the start page.
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget());
    m_pInfoDockWidgetStart->EnableFixedSize(false);
    m_pInfoDockWidgetStart->show();
    LogStep(t, "createInfoDockStart");

    // 16. Tool windows.
    const auto toolWindow = [this, &t](QWidget* window, const char* name, const char* step) {
        // The RAW development window passes no name and keeps whatever object name it has.
        if (name)
            window->setObjectName(QString::fromLatin1(name));
        // t is captured by reference, so this logs the time since the caller last set it. The
        // blocks below therefore set t right before their new; a forgotten one would also charge
        // the step with the work before it.
        LogStep(t, step);
    };
    t = VX_UI_GetActualTime();
    m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    toolWindow(m_pRAWDevelopmentWindow, nullptr, "createRAWDevelopmentWindow");
    t = VX_UI_GetActualTime();
    m_pAboutWindow = new HDRAboutWindow(this);
    toolWindow(m_pAboutWindow, "about_window", "createAboutWindow");
    t = VX_UI_GetActualTime();
    m_pShortcutWindow = new HDRShortcutWindow(this);
    toolWindow(m_pShortcutWindow, "shortcut_window", "createShortcutWindow");
    t = VX_UI_GetActualTime();
    m_pRawformatWindow = new HDRRawformatWindow(this);
    toolWindow(m_pRawformatWindow, "Rawformat window", "createRawformatWindow");
    t = VX_UI_GetActualTime();
    m_pTMStyleWindow = new HDRTMStyleWindow(this);
    toolWindow(m_pTMStyleWindow, "tmstyle_window", "createTMStyleWindow");
    t = VX_UI_GetActualTime();
    m_pGradientWindow = new HDRGradientWindow(this);
    toolWindow(m_pGradientWindow, "gradient_window", "createGradientWindow");
    t = VX_UI_GetActualTime();
    m_pStyleSelectWindow = new HDRStyleSelectWindow(this);
    toolWindow(m_pStyleSelectWindow, "styleseelect_window", "createStyleSelectWindow");
    t = VX_UI_GetActualTime();
    m_pPanoramaView = new HDRPanoramaView(this);
    toolWindow(m_pPanoramaView, "panorama_window", "createPanoramaWindow");
    t = VX_UI_GetActualTime();
    m_pHistoryView = new HDRHistoryView(this);
    toolWindow(m_pHistoryView, "history_window", "createHistoryWindow");
    t = VX_UI_GetActualTime();
    m_pAlgorithmBrowser = new HDRAlgorithmBrowser(this);
    toolWindow(m_pAlgorithmBrowser, "HDRalgorithmbrowser", "createAlgorithmBrowserWindow");
    t = VX_UI_GetActualTime();
    m_pGeometryPainter = new CGeometryPainter(this);
    toolWindow(m_pGeometryPainter, "geometry_painter_window", "createGeometyPainterWindow");
    t = VX_UI_GetActualTime();
    m_pStencilPainter = new CStencilPainter(this);
    toolWindow(m_pStencilPainter, "stencil_painter_window", "createStencilPainterWindow");
    t = VX_UI_GetActualTime();
    m_pSequencePlayer = new CSequencePlayer(this);
    toolWindow(m_pSequencePlayer, "sequence_player_window", "createSequencePlayerWindow");

    // 17.
    t = VX_UI_GetActualTime();
    createInterfaceDocks(INT_MAX);
    connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    t = VX_UI_GetActualTime();
    m_pRawModule = new CRawModule(this);
    toolWindow(m_pRawModule, "raw_adjust_window", "createRAWModule");
    t = VX_UI_GetActualTime();
    m_pSelectivePainter = new CSelectivePainter(this);
    toolWindow(m_pSelectivePainter, "selective_painter_window", "createSelectivePainter");
    // This window is not timed. t is set again after it, so its cost does not show up in the
    // texture selector's step.
    m_pSRCompareWindow = new CSRCompareWindow(this);
    m_pSRCompareWindow->setObjectName(QStringLiteral("super_resolution_compare_window"));
    t = VX_UI_GetActualTime();
    m_pTextureSelector = new CTextureSelector(this);
    toolWindow(m_pTextureSelector, "texture_selector_window", "createTextureSelector");
    t = VX_UI_GetActualTime();
    m_pStatisticWindow = new HDRStatisticWindow(this);
    toolWindow(m_pStatisticWindow, "statistic_window", "createStatisticWindow");
    t = VX_UI_GetActualTime();
    m_pBenchmarkWindow = new HDRBenchmarkWindow(this);
    toolWindow(m_pBenchmarkWindow, "benchmark_window", "createBenchmarkWindow");
    t = VX_UI_GetActualTime();
    m_pCropWindow = new CCropWindow(this);
    CCropWindow::SetShared(m_pCropWindow);
    toolWindow(m_pCropWindow, "crop_window", "createCropWindow");
    t = VX_UI_GetActualTime();
    // The two docks are handed over as pointers and have to exist by now; the preset combine
    // window below needs the presets dock in the same way.
    m_pBatchWindow = new HDRBatchWindow(this, m_pHDROperatorDock, m_pPresetsDockWidget);
    toolWindow(m_pBatchWindow, "batch_window", "createBatchWindow");
    t = VX_UI_GetActualTime();
    m_pPresetCombineWindow = new HDRPresetCombineWindow(this, m_pPresetsDockWidget);
    toolWindow(m_pPresetCombineWindow, "preset_combine_window", "createPresetCombineWindow");

    // 18. The preview in the middle.
    t = VX_UI_GetActualTime();
    // Receives the image and paint toolbars, so step 10 must have run. setCentralWidget() then
    // makes the main window the preview's owner.
    m_pImagePreview = new HDRImagePreview(this, m_pToolBarImage, m_pToolBarPaint);
    setCentralWidget(m_pImagePreview);
    m_pImagePreview->hide();
    m_pToolBarImage->hide();
    m_pToolBarPaint->adjustSize();
    connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    connect(m_pImagePreview, &HDRImagePreview::weightSliderUpdated, this, &HDRMainWindow::weightSliderUpdated);
    connect(m_pImagePreview, &HDRImagePreview::brushOpacitySliderUpdated, this,
            &HDRMainWindow::brushOpacitySliderUpdated);
    connect(m_pImagePreview, &HDRImagePreview::brushSliderUpdated, this, &HDRMainWindow::brushSliderUpdated);
    // Goes straight from the action to the preview, without a slot of the main window in between.
    connect(m_pFrameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
    LogStep(t, "createImagePreview");

    // Every window the seams read exists now.
    InstallSeams();

    // 19.
    t = VX_UI_GetActualTime();
    createShortcuts();
    LogStep(t, "createShortCuts");

    // 20.
    BuildFileFilters();

    // 21.
    updateWindowTitle();
    setAcceptDrops(true);

    // 22. Layout; everything that only a loaded series needs is hidden.
    restoreDefaultWindowState();
    m_pHDRStatistic->HandleValue(QStringLiteral("m_iWindowsResetted"), -1);
    // The default layout is set first and the stored one is applied over it; closeEvent() makes
    // the same call with true to store the layout.
    persistentWindowState(false);
    hideAllSubWindows();

    // 23.
    TonemappingStyleModeFromSettings();
    m_pInfoDockWidget->UpdateText(m_strWelcomeText);
    m_pInfoDockWidgetStart->UpdateText(m_strWelcomeText);
    LogStep(initStart, "MainWindow Init");
    // Taken before the recovery question, so the time the user needs to answer does not count as
    // start-up time.
    m_dInitEndTime = VX_UI_GetActualTime();

    // 24. The recovery project, then whatever the start asked to open.
    OfferRecoveryProject(openPath);

    // 25. and 26.
    StartDownloads();

    // 27. Every C string of the program is UTF-8 already.

    // 28.
    qApp->installEventFilter(this);
}

// Takes the window out of everything that could still call it before anything is destroyed. The
// child windows are deleted later, by the base class, so they still exist while the series goes.
HDRMainWindow::~HDRMainWindow()
{
    // qApp is null when the application object has gone first.
    if (qApp)
        qApp->removeEventFilter(this);
    UninstallSeams();
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // Clears the global only if it still names this window; an entry set by another window stays.
    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
}

// Builds the filter strings for the file dialogs in Qt's format: a name with its patterns in
// brackets, entries separated by two semicolons. A single semicolon or a missing bracket would
// merge or break entries.
void HDRMainWindow::BuildFileFilters()
{
    m_strOpenFilter =
        tr("Alle Dateien") + QStringLiteral(" (*.*)") + QStringLiteral(";;JPEG (*.jpeg *.jpg *.jp2 *.jif)") +
        QStringLiteral(";;TIFF (*.tif *.tiff *.tif32)") + QStringLiteral(";;Jpeg-XR (*.jxr *.hdp *.wdp)") +
        QStringLiteral(";;BMP (*.bmp)") + QStringLiteral(";;PNG (*.png)") + QStringLiteral(";;PSD (*.psd)") +
        QStringLiteral(";;PCX (*.pcx)") + QStringLiteral(";;TARGA (*.tga)") + QStringLiteral(";;Open EXR (*.exr)") +
        QStringLiteral(";;Radiance RGBE (*.hdr)") + QStringLiteral(";;Portable Floatmap (*.pfm)") +
        QStringLiteral(";;Digital Negative (*.dng)") + QStringLiteral(";;Canon RAW (*.cr2 *.crw)") +
        QStringLiteral(";;Fuji RAW (*.raf)") + QStringLiteral(";;Hasselblad RAW (*.fff *.3fr)") +
        QStringLiteral(";;Leica RAW (*.rwl)") + QStringLiteral(";;Kodak RAW (*.kdc *.dcr)") +
        QStringLiteral(";;Mamiya Leaf RAW (*.iiq)") + QStringLiteral(";;Minolta RAW (*.mrw)") +
        QStringLiteral(";;Nikon RAW (*.nef *.nrw *.nrf)") + QStringLiteral(";;Olympus RAW (*.orf)") +
        QStringLiteral(";;Panasonic RAW (*.rw2 *.raw *.rwl)") + QStringLiteral(";;Pentax RAW (*.pef)") +
        QStringLiteral(";;Sigma RAW (*.x3f)") + QStringLiteral(";;Samsung RAW (*.srw)") +
        QStringLiteral(";;Sony RAW (*.sr2 *.srf *.arw)") + QStringLiteral(";;Photo CD (*.pcd)") +
        QStringLiteral(";;Portable Pixmap (*.ppm)") +
        QStringLiteral(";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    // Shared by the save filter and the 32-bit filter, so a format added here appears in both. The
    // pattern *.tif stands in the 8-bit entry as well, so the suffix alone does not tell the bit
    // depth; the chosen entry does.
    const QString filters32 = QStringLiteral("Radiance RGBE (*.hdr)") + QStringLiteral(";;Open EXR (*.exr)") +
                              QStringLiteral(";;TIFF 32-Bit (*.tif32 *.tif)") +
                              QStringLiteral(";;Portable Floatmap 32-Bit (*.pfm)");
    m_strSaveFilter = QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;Jpeg 8-Bit (*.jpg)") +
                      QStringLiteral(";;TIFF 16-Bit (*.tiff)") + QStringLiteral(";;PNG 16-Bit (*.png)") +
                      QStringLiteral(";;PPM 16-Bit (*.ppm)") + QStringLiteral(";;Jpeg 16-Bit (*.jp2)") +
                      QStringLiteral(";;") + filters32;
    m_str32BitFilter = filters32;
    m_strProjectFilter = tr("Brova-Orvella Projektdatei") + QStringLiteral("(*") + kProjectSuffix + QStringLiteral(")");
}

// Returns the folder the downloads are fetched from, ending in a slash so that callers can append
// a file name, or an empty string when no server is set. Callers have to test for empty, or they
// would build a relative address.
QString HDRMainWindow::DownloadBase()
{
    QString server = BundleInfo::DownloadServer().trimmed();
    if (server.isEmpty())
        return server;
    // Makes the join independent of how the setting is written: "host" and "host/" both give
    // "host/orvella/int/".
    if (!server.endsWith(QLatin1Char('/')))
        server += QLatin1Char('/');
    return server + QStringLiteral("orvella/int/");
}

// Requests the version list and the statistics text. Nothing is waited for here: the results
// arrive through the downloaded signals, so the start goes on without them.
void HDRMainWindow::StartDownloads()
{
    // Without a server in the bundle's settings nothing is fetched.
    const QString server = DownloadBase();
    if (server.isEmpty())
        return;
    const QString version = server + QStringLiteral("versions") + QStringLiteral(".ini");
    zoInfo(lcMainWindow).noquote().nospace() << "Starting Download: " << version;
    m_pVersionDownloader = new FileDownloader(QUrl(version), this);
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);

    // Both halves come from the translations, so a changed translation also changes the name of
    // the file requested below.
    const QString edition = QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME BROVA"),
                                                        QCoreApplication::translate("Program", "BROVA VERSION_NORMAL"));
    // The name contains blanks, as in "_MacOS 64-Bit.txt"; QUrl's default tolerant parsing accepts
    // and encodes them.
    const QString stat = server + QStringLiteral("stat/") + edition + QStringLiteral("_MacOS") +
                         QStringLiteral(" 64-Bit") + QStringLiteral(".txt");
    zoInfo(lcMainWindow).noquote().nospace() << "Starting Download: " << stat;
    m_pStatDownloader = new FileDownloader(QUrl(stat), this);
    connect(m_pStatDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
}

// Runs the development window as a modal dialog and returns whether the user confirmed it. Without
// the window there is nothing to ask, and the answer counts as confirmed.
bool HDRMainWindow::rawDevelopment()
{
    if (!m_pRAWDevelopmentWindow)
        return true;
    // Every way out closes the window; only its confirm button confirms.
    m_pRAWDevelopmentWindow->exec();
    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcMainWindow).noquote().nospace()
            << "rawDevelopment: " << (m_pRAWDevelopmentWindow->m_bConfirmed ? 1 : 0);
    // The window object outlives its closing, so the flag can still be read here.
    return m_pRAWDevelopmentWindow->m_bConfirmed;
}

// ---------------------------------------------------------------- interface style settings

namespace
{
// The value of a key of "stylecode.ini": `missingFile` without the file (or
// with something there that the program did not write), 0 without the key.
QVariant styleValue(const QString& userFolder, const char* key, const QVariant& missingFile)
{
    const CIniFile ini(userFolder + QStringLiteral("stylecode.ini"), EReadKind::Settings);
    if (ini.check() != EReadCheck::Fits)
        return missingFile;
    // A missing key gives an empty string, which toInt() turns into 0 and toBool() into false.
    // That is why a file without the key and no file at all can lead to different values.
    return ini->value(QString::fromLatin1(key), QString());
}
} // namespace

// 99 means there was no usable file; a file without the key gives 0.
int HDRMainWindow::StyleCodeFromFolderSettings()
{
    const int code = styleValue(m_strUserFolder, "stylecode", 99).toInt();
    zoInfo(lcMainWindow).noquote().nospace() << "StyleCodeFromFolderSettings: " << code;
    return code;
}

int HDRMainWindow::StyleColorFromFolderSettings()
{
    const int color = styleValue(m_strUserFolder, "stylecolor", 0x605F63).toInt();
    // Logged as unsigned hexadecimal, so the fallback 0x605F63 shows as 605f63 and a negative
    // value shows its bits instead of a minus sign.
    zoInfo(lcMainWindow).noquote().nospace()
        << "StyleColorFromFolderSettings: " << QString::number(unsigned(color), 16);
    return color;
}

// Here a missing file and a missing key both end as false.
bool HDRMainWindow::StyleBorderFromFolderSettings()
{
    const bool border = styleValue(m_strUserFolder, "styleborder", false).toBool();
    zoInfo(lcMainWindow).noquote().nospace() << "StyleBorderFromFolderSettings: " << int(border);
    return border;
}

// Without a usable file the size is 1, without the key 0.
int HDRMainWindow::StyleFontSizeFromFolderSettings()
{
    const int size = styleValue(m_strUserFolder, "stylefontsize", 1).toInt();
    zoInfo(lcMainWindow).noquote().nospace() << "StyleFontSizeFromFolderSettings: " << size;
    return size;
}

// ---------------------------------------------------------------- lifetime

void HDRMainWindow::OfferRecoveryProject(QString& openPath)
{
    // The recovery consists of this project file and a data folder of the same base name; both
    // have to be removed together below.
    const QString recoverPath = m_strUserFolder + kRecoverName + kProjectSuffix;
    bool asked = false;
    bool loadRecovery = false;
    // A path given at the start wins: no question is asked, and the recovery files stay for a
    // later start without one.
    if (openPath.isEmpty() && QFileInfo::exists(recoverPath)) {
        HDRMessageBox question(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                               tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses "
                                  "einladen?"),
                               tr("Ja"), tr("Nein"));
        question.SetYesIsStandardButton();
        question.exec();
        asked = true;
        loadRecovery = question.YesClicked();
        // openPath is a reference, so the recovery project takes the place of the empty path and
        // is opened by the same call as any other.
        if (loadRecovery)
            openPath = recoverPath;
    }

    // Also runs with an empty path, when there was no recovery project or the user declined it.
    InterpretReceivedMessage(openPath, true);

    // Offered once: the next start does not ask again, whatever the answer.
    if (asked && QFileInfo::exists(recoverPath)) {
        // Removal has to follow the opening above, which still needs the file and its data folder.
        QFile::remove(recoverPath);
        QDir(m_strUserFolder + kRecoverName + kProjectDataSuffix).removeRecursively();
        if (loadRecovery) {
            // The loaded recovery project has no file of its own.
            m_strProjectPath.clear();
            updateWindowTitle();
            // An enabled save action is what closeEvent() takes for unsaved changes. With the
            // recovery file gone, the user is thus asked before the loaded project is lost.
            m_pSaveProjectAct->setEnabled(true);
        }
    }
}

void HDRMainWindow::showEvent(QShowEvent* event) { QMainWindow::showEvent(event); }

// Goes through close() and so through closeEvent(), which may refuse; the window can still be open
// afterwards.
void HDRMainWindow::exit()
{
    zoInfo(lcMainWindow).noquote().nospace() << "HDRMainWindow::exit()";
    close();
}

void HDRMainWindow::pushToFront()
{
    activateWindow();
    raise();
}

// Polls until nothing runs that the close would interrupt, then closes. It never blocks: each try
// returns to the event loop, which the running operation needs in order to finish.
void HDRMainWindow::closeOnceIdle()
{
    // The operation's progress window (its Continue), its boxes and its
    // reports still turn the event loop: the close comes after them. A wait
    // of the start (a project named on the command line) ends before the
    // window shows: it closes once shown, and the program ends with it.
    if (m_iRunDepth > 0 || HDRProgressThread::s_pInstance || HDRProgressThread::EventPumpDepth() > 0 ||
        QApplication::activeModalWidget() || !isVisible()) {
        // Tries again in 20 ms. With this as the context the pending call is dropped if the window
        // is destroyed meanwhile.
        QTimer::singleShot(20, this, [this] { closeOnceIdle(); });
        return;
    }
    // Has to be cleared before close(): closeEvent() ignores a close while the flag is set, and
    // this one would be refused too.
    m_bCloseWhenIdle = false;
    close();
}

// Checks run from the outside in: first a wait that can be ended, then a running calculation, then
// unsaved changes. Only when none of them stops the close is anything torn down, so a refused
// close leaves the program as it was, apart from an ended wait.
void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // The close button or the quit command while a save or an open waits for
    // another one's lock ends the wait, as its Cancel does; the operation
    // then ends in its own words and the close goes on after it.
    if (HDRProgressWait::EndRunning() || m_bCloseWhenIdle) {
        event->ignore();
        // exchange() returns the old flag: the first refused close sets it and starts one chain of
        // tries, and further clicks find it set and start no second one.
        if (!std::exchange(m_bCloseWhenIdle, true))
            QTimer::singleShot(0, this, [this] { closeOnceIdle(); });
        return;
    }
    // Unlike the case above, this close is dropped, not put off: the user has to close again once
    // the animation or calculation is over.
    if (VX_UI_GetAnimMode() == 1 || VX_UI_GetIsCalculatingMode() == 1) {
        event->ignore();
        return;
    }
    // Closing deletes the undo restore points: unsaved work is not thrown away without asking.
    if (m_pSaveProjectAct->isEnabled() && SafetyQuestionsEnabled()) {
        HDRMessageBox question(this, QMessageBox::Question, tr("Programm beenden"),
                               tr("Das Projekt enthält ungespeicherte Änderungen. Beim Beenden werden alle "
                                  "Wiederherstellungspunkte gelöscht. Trotzdem beenden?"),
                               tr("Ja"), tr("Nein"));
        question.exec();
        if (!question.YesClicked()) {
            event->ignore();
            return;
        }
    }
    m_uiCloseTime = utcNow();
    zoInfo(lcMainWindow).noquote().nospace() << "Starting Time: " << m_uiStartTime;
    zoInfo(lcMainWindow).noquote().nospace() << "Closing  Time: " << m_uiCloseTime;
    // The comparison guards the unsigned subtraction: a clock set back during the session logs 0
    // and not a wrapped value.
    zoInfo(lcMainWindow).noquote().nospace()
        << "Difference   : " << (m_uiCloseTime > m_uiStartTime ? m_uiCloseTime - m_uiStartTime : 0u) << " sec";
    if (m_pPostProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->CollapsiblesToSettings();
    // The interface comes back before its layout is stored.
    // (The action may be disabled, where triggering it would do nothing.)
    if (m_pShowFullscreenAct->isChecked())
        SetFullscreenTo(false);
    endPaintMode();
    clearUndo();
    HDRProgressThread::ForcedQuit();
    delete m_pTMStyleWindow;
    // Cleared at once, because the main window lives on after this event and other code could
    // otherwise follow a dangling pointer.
    m_pTMStyleWindow = nullptr;
    event->accept();
    // Stores the layout, which the constructor reads back with false. It comes after full screen
    // was left, or the next start would get the layout of the full-screen view.
    persistentWindowState(true);
    QMainWindow::closeEvent(event);
}

// Installed on the application, so it sees the events of its objects before they do. Returning
// true ends the event there; it therefore has to stay cheap and let unknown types through.
bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        // The option is read at each event, so a change takes effect without a restart.
        if (!OptionsValues().bToolTips)
            return true;
        break;
    }
    case QEvent::Wheel:
        // Keeps the wheel from changing the value of a plain combo box the pointer happens to be
        // over. GUI::CComboBox is let through and handles the wheel itself.
        if (qobject_cast<QComboBox*>(watched) && !qobject_cast<GUI::CComboBox*>(watched)) {
            zoInfo(lcMainWindow).noquote().nospace()
                << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught.";
            return true;
        }
        break;
    case QEvent::KeyPress:
        // Leaves full screen whichever widget has the focus. The key is used up by that, so a
        // dialog open at the time does not close on the same press; outside full screen Escape
        // passes as usual.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && IsFullscreen()) {
            SetFullscreenTo(false);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- projects

void HDRMainWindow::LoadProject(const QString& path) { openProject(path); }

// Sets the action without telling its listeners and then adjusts the dock directly. The dock shows
// only if the action is both enabled and checked, so checked alone may leave it hidden.
void HDRMainWindow::SetShowInfoActChecked(bool checked)
{
    {
        // Blocks the action's signals to the end of this inner block, so its handlers do not run
        // for a change made by the program.
        const QSignalBlocker block(m_pShowInfoAct);
        m_pShowInfoAct->setChecked(checked);
    }
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->setVisible(m_pShowInfoAct->isEnabled() && m_pShowInfoAct->isChecked());
}

// Leaves the signals on, in contrast to SetShowInfoActChecked(), so a real change runs the
// handlers as a click would.
void HDRMainWindow::showInfoClickedExternal(bool checked) { m_pShowInfoAct->setChecked(checked); }

namespace
{
// lo when v < lo, else the smaller of v and hi.
int clampBound(int v, int lo, int hi) { return v < lo ? lo : std::min(v, hi); }
// A relative edge in pixels; a NaN or an edge outside 0..1 lands on the picture's border.
int edgePixel(float fraction, int size)
{
    // The NaN test comes first because std::clamp would hand a NaN through, and converting that to
    // int is undefined. The product is cut, not rounded: 0.25 of 1001 pixels is 250.25 and gives
    // 250.
    const float f = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    return int(f * float(size));
}
} // namespace

// Turns a relative crop rectangle into pixel edges, shrinks it around its centre to the wanted
// aspect ratio, and keeps it inside the picture. Right and bottom are exclusive, so the width is
// right - left. Without a crop, or with an empty picture, the edges span the whole picture;
// negative sizes count as 0.
void HDRMainWindow::CreateCropLRTBvaluesFromData(SCropData* crop, int width, int height, int* pLeft, int* pRight,
                                                 int* pTop, int* pBottom, int* pWidth, int* pHeight)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    int left = 0, right = width, top = 0, bottom = height;
    if (crop && width > 0 && height > 0) {
        // The left and top edges stay on a pixel of the picture, the right and bottom ones at 1 or
        // more. For a width of 1000, relative edges of 0.25 and 0.75 give 250 and 750.
        left = clampBound(edgePixel(crop->rRectCropRel.Left(), width), 0, width - 1);
        right = clampBound(edgePixel(crop->rRectCropRel.Right(), width), 1, width);
        top = clampBound(edgePixel(crop->rRectCropRel.Top(), height), 0, height - 1);
        bottom = clampBound(edgePixel(crop->rRectCropRel.Bottom(), height), 1, height);
        const float a = crop->fAspectRatio;
        // A ratio of 0, below 0, NaN or infinity means a free crop: the edges stay as they are.
        if (a > 0.0f && std::isfinite(a)) {
            const float dw = float(right - left), dh = float(bottom - top);
            const float cx = 0.5f * float(right + left), cy = 0.5f * float(bottom + top);
            zoInfo(lcMainWindow).noquote().nospace() << "Initial Ratio: " << dw / dh;
            // A ratio within 0.001 of 1 gives a square from the shorter side. 600 x 400 around x =
            // 500 becomes left 300 and right 700, so both sides are 400.
            if (std::fabs(a - 1.0f) < 0.001f) {
                if (dw > dh) {
                    left = int(cx - 0.5f * dh);
                    right = int(cx + 0.5f * dh);
                } else if (dh > dw) {
                    top = int(cy - 0.5f * dw);
                    bottom = int(cy + 0.5f * dw);
                }
            } else {
                const float q = dw / dh;
                // Too wide: the height stays and the width shrinks to dh * a; too tall works the
                // other way round. 800 x 400 around x = 500 with a = 1.5 has q = 2, so the width
                // becomes 600, from 200 to 800.
                if (q > a) {
                    left = int(cx - 0.5f * dh * a);
                    right = int(cx + 0.5f * dh * a);
                } else if (a > q) {
                    top = int(cy - 0.5f * dw / a);
                    bottom = int(cy + 0.5f * dw / a);
                }
            }
            // An edge outside the picture moves the opposite one along, which keeps the size and
            // with it the ratio: -10 and 590 become 0 and 600. Right has to be changed before left
            // is set to 0.
            if (left < 0) {
                right -= left;
                left = 0;
            }
            if (right > width) {
                left -= right - width;
                right = width;
            }
            if (top < 0) {
                bottom -= top;
                top = 0;
            }
            if (bottom > height) {
                top -= bottom - height;
                bottom = height;
            }
            // Moving the right or bottom edge in can push the opposite one below 0, so the bounds
            // get the last word here, even at the cost of the ratio.
            left = std::clamp(left, 0, width);
            right = std::clamp(right, 0, width);
            top = std::clamp(top, 0, height);
            bottom = std::clamp(bottom, 0, height);
            zoInfo(lcMainWindow).noquote().nospace() << "Final Ratio: " << float(right - left) / float(bottom - top);
        }
    }
    // Each output is optional; a null pointer skips it.
    if (pLeft)
        *pLeft = left;
    if (pRight)
        *pRight = right;
    if (pTop)
        *pTop = top;
    if (pBottom)
        *pBottom = bottom;
    // Width and height are taken from the final edges, so they match the four values above.
    if (pWidth)
        *pWidth = right - left;
    if (pHeight)
        *pHeight = bottom - top;
}
