// The main window's ways to its tool windows and docks: the modal windows
// with the preset previews paused around them, the dock switches and their
// close handlers, the manual and the home page, and the RAW adjustment.
#include "VX_buffers.h"
#include "VX_rawadjust.h"
#include "VX_settings.h"
#include "ccomparedockwidget.h"
#include "crawmodule.h"
#include "csequenceplayer.h"
#include "exposureseries.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpanoramaview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "hdrpresetcombinewindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "hdrurlopener.h"
#include "logcategories.h"
#include "options.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <iostream>

namespace
{
bool checked(const QAction* a) { return a && a->isChecked(); }

void count(HDRMainWindow& w, const char* key) { w.CountStatistic(QLatin1String(key)); }

// The preset tiles would compute their previews while a modal window runs:
// they stop before it opens and are all recomputed after it closed, as long
// as the post-processing stage is still shown.
class CPreviewPause
{
public:
    explicit CPreviewPause(HDRMainWindow& w) : m_Window(w)
    {
        if (checked(m_Window.PostProcessingAct()) && m_Window.PresetsDockWidget())
            m_Window.PresetsDockWidget()->StopAllPreviews();
    }
    ~CPreviewPause()
    {
        if (checked(m_Window.PostProcessingAct()) && m_Window.PresetsDockWidget())
            m_Window.PresetsDockWidget()->CreateAllPreviews(true);
    }
    CPreviewPause(const CPreviewPause&) = delete;
    CPreviewPause& operator=(const CPreviewPause&) = delete;

private:
    HDRMainWindow& m_Window;
};

void uncheck(QAction* a)
{
    if (a)
        a->setChecked(false);
}

// The project's home page, unless a translation names another.
QString homepageText()
{
    const QString key = QStringLiteral("HomepageURL BROVA NORMAL");
    const QString translated = HDRMainWindow::tr("HomepageURL BROVA NORMAL");
    return translated == key ? QStringLiteral("https://www.zarn-orvella.example/") : translated;
}
} // namespace

// ---------------------------------------------------------------- modal windows

void HDRMainWindow::panoramaView()
{
    count(*this, "m_iPanoramaViewerOpened");
    if (!m_pPanoramaView)
        return;
    const CPreviewPause pause(*this);
    m_pPanoramaView->exec();
}

void HDRMainWindow::sequencePlayer()
{
    count(*this, "m_iSequencePlayerOpened");
    // One picture has nothing to play.
    if (!m_pSequencePlayer || !m_pSequencePlayer->IsEnabled())
        return;
    const CPreviewPause pause(*this);
    m_pSequencePlayer->Show();
}

void HDRMainWindow::presetCombineClicked()
{
    if (!m_pPresetCombineWindow)
        return;
    const HDRPresetTimerStopHelper stop;
    m_pPresetCombineWindow->exec();
}

void HDRMainWindow::properties()
{
    count(*this, "m_iOptionsOpened");
    if (!m_pOptionsWindow)
        return;
    const bool series = m_pExposureSeries != nullptr;
    if (series && IsPostProcessingStage() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    m_pOptionsWindow->exec();
    if (!m_pExposureSeries)
        return;
    if (m_pOptionsWindow->m_bApplied) {
        // Program settings are not part of the project: the recalculation they
        // ask for leaves the project as saved as it was.
        const bool projectChanged = m_pSaveProjectAct && m_pSaveProjectAct->isEnabled();
        AutoDeleteTimeline(false);
        {
            HDRProgressThread progress(1, QCoreApplication::translate("ProgressWindowTitle", "Brova-Stack Erzeugung"),
                                       getProgressThreadDelay());
            m_pExposureSeries->HasStateChanged(true);
            MergeSeries(false, true);
            progress.Quit();
        }
        // After a failed merge the old picture is not shown or processed as the new one.
        const bool show = !m_bLastMergeFailed;
        if (show && m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()) {
            updateExposureDisplay(true, true, false);
        } else if (show) {
            PostProcessing::SetReload(m_pCurrentPostProcessing, true);
            updateCurrentPostProcessing();
            PostProcessing::SetReload(m_pCurrentPostProcessing, false);
            if (m_pImagePreview)
                m_pImagePreview->SetRefreshButtonEnabled(false);
        }
        if (m_pSaveProjectAct && !projectChanged) {
            m_pSaveProjectAct->setEnabled(false);
            updateWindowTitle();
        }
    }
    if (IsPostProcessingStage() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

void HDRMainWindow::rawModule()
{
    if (OptionsValues().bAutoUndoRAW)
        setUndo();
    count(*this, "m_iRawWindowOpened");
    VX_ClearBuffer();
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    {
        const CPreviewPause pause(*this);
        // Without a loaded, non-empty series the dialog does not open; accepted, it calls UpdateRAWAdjust.
        if (m_pRawModule)
            m_pRawModule->Show();
        if (m_pImagePreview)
            m_pImagePreview->RecoverImagePosition();
    }
}

void HDRMainWindow::UpdateRAWAdjust(VX_RAWADJUST_DATA data)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(22, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        HDRProgressThread::AddMessage(22, 0.0f);
        m_pExposureSeries->CalcRAWAdjust(data);
        HDRProgressThread::AddMessage(22, 1.0f);
        progress.Quit();
    }
    geometryClicked();
}

// ---------------------------------------------------------------- dock switches

void HDRMainWindow::OnCompareWindowAct()
{
    if (!m_pCompareDock)
        return;
    m_pCompareDock->setVisible(checked(m_pCompareWindowAct));
    if (m_pCompareDock->isVisible())
        count(*this, "m_iCompareWindowViewed");
}

void HDRMainWindow::OnCompareWindowClosed() { uncheck(m_pCompareWindowAct); }

void HDRMainWindow::showExifClicked()
{
    if (checked(m_pShowExifAct))
        count(*this, "m_iExifViewed");
    if (m_pExifDock)
        m_pExifDock->setVisible(checked(m_pShowExifAct));
}

void HDRMainWindow::exifDockClosed() { uncheck(m_pShowExifAct); }

void HDRMainWindow::showHistogramClicked()
{
    // The menu's and the tool bar's actions show one state.
    auto* source = qobject_cast<QAction*>(sender());
    if (source != m_pShowHistogramMenuAct)
        source = m_pShowHistogramAct;
    QAction* other = source == m_pShowHistogramAct ? m_pShowHistogramMenuAct : m_pShowHistogramAct;
    if (other && source)
        other->setChecked(source->isChecked());
    if (!m_pHistogramDock)
        return;
    m_pHistogramDock->setVisible(checked(source));
    if (m_pHistogramDock->isVisible())
        count(*this, "m_iHistogramViewed");
}

void HDRMainWindow::histogramDockClosed()
{
    uncheck(m_pShowHistogramAct);
    uncheck(m_pShowHistogramMenuAct);
}

void HDRMainWindow::infoDockClosed() { uncheck(m_pShowInfoAct); }

// ---------------------------------------------------------------- help and web pages

void HDRMainWindow::help()
{
    QString folder = QCoreApplication::applicationDirPath();
    folder = folder.left(folder.lastIndexOf(QLatin1Char('/')));
    count(*this, "m_iHelpOpened");
    const QString locale = COptions::getInstance()->GetLocale();
    const QString path = folder + QStringLiteral("/help/") + QStringLiteral("brova") +
                         QStringLiteral("help%1_").arg(2) + locale + ".pdf";
    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcMainWindow).noquote().nospace() << "Öffne: " << path;
    if (!QFileInfo::exists(path)) {
        // The manuals are installed apart from the program: say so instead of opening nothing.
        HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr("Es ist kein Handbuch installiert."),
                          QString(), tr("Ok"));
        box.exec();
        return;
    }
    HDRUrlOpener::OpenLocalFile(path);
}

void HDRMainWindow::homepage()
{
    count(*this, "m_iHomepageOpened");
    QString address = tr("Homepage URL");
    // Untranslated, the key itself is no address: the home page stands alone.
    if (address == QLatin1String("Homepage URL"))
        address = QStringLiteral("CODE_HOMEPAGEURL");
    address.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepageText());
    HDRUrlOpener::Open(QUrl::fromUserInput(address));
}

// ---------------------------------------------------------------- tone-mapping style mode

// The mode is not stored: every start uses mode 0.
void HDRMainWindow::TonemappingStyleModeFromSettings() { VX_UI_SetToneMappingStyleMode(0); }

void HDRMainWindow::CountStatistic(const QString& key, int value)
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(key, value);
}

QString HDRMainWindow::StatisticText() { return m_pHDRStatistic ? m_pHDRStatistic->CreateText() : QString(); }
