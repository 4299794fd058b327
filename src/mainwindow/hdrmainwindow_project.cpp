// The project: the project file with its data folder, and the project
// commands new, open, example, save and save as.
#include "hdrmainwindow.h"

#include "HDRTimelineDockWidget.h"
#include "VX_buffers.h"
#include "VX_calc_tm.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "hdrsubwindows.h"
#include "options.h"
#include "project.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iostream>
#include <vector>

namespace
{
const QString kProjectSuffix = QStringLiteral(".zarnProject");
const QString kDataSuffix = QStringLiteral(".zarndata");
// The new project is written under these names and replaces the old one
// only when it is complete; ".old" holds the old data folder for that moment.
const QString kStagedSuffix = QStringLiteral(".new");
const QString kReplacedSuffix = QStringLiteral(".old");
constexpr unsigned int kSaveCategory = 9;
constexpr unsigned int kLoadCategory = 10;
constexpr unsigned int kUndoRecoveryCategory = 16;
constexpr int kHighestVersion = 200;
constexpr qint64 kThumbnailBytes = 160 * 120 * 3 * 2;

QString progressTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The places of a project path P.
struct SProjectNames {
    explicit SProjectNames(const QString& path)
    {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        fileName = path.mid(slash + 1);
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        baseName = dot < 0 ? fileName : fileName.left(dot);
        folder = slash < 0 ? QStringLiteral(".") : path.left(slash);
        dataFolder = folder + QLatin1Char('/') + baseName + kDataSuffix;
    }
    QString fileName, baseName, folder, dataFolder;
};

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Runs every participant's save; a participant that throws counts as failed.
bool saveParticipants(QSettings& settings, const QString& folder)
{
    try {
        IProject::Save(settings, folder);
    } catch (...) {
        IProject::s_bSaving = false;
        IProject::ReportSaveFailure();
    }
    return !IProject::SaveFailed();
}

void loadParticipants(QSettings& settings, const QString& folder)
{
    try {
        IProject::Load(settings, folder);
    } catch (...) {
        IProject::s_bLoading = false;
        std::cout << "openProjectFile: a participant could not read its part" << std::endl;
    }
}
} // namespace

// ---------------------------------------------------------------- project file

void HDRMainWindow::saveProjectFile()
{
    m_bLastProjectSaveSucceeded = false;
    SetSaveMode(8);
    HDRProgressThread progress(1, progressTitle("Projekt speichern"), 0);
    HDRProgressThread::OpenCategory(kSaveCategory, false);
    HDRProgressThread::AddMessage(kSaveCategory, 0.001f);

    const QString path = m_strProjectPath;
    const SProjectNames names(path);
    const QString stagedFile = path + kStagedSuffix;
    const QString stagedData = names.dataFolder + kStagedSuffix;
    const QString replacedData = names.dataFolder + kReplacedSuffix;
    const auto fail = [&](const QString& what) {
        HDRProgressThread::AddMessage(
            kSaveCategory,
            tr("Dateifehler:") + QLatin1Char(' ') + what + QLatin1Char(' ') + tr("konnte nicht erstellt werden"), 2);
        QFile::remove(stagedFile);
        removeDir(stagedData);
        progress.Quit();
    };

    // Leftovers of an interrupted save go first.
    QFile::remove(stagedFile);
    removeDir(stagedData);
    QDir().mkpath(names.folder);
    const QFileInfo existing(path);
    std::vector<QString> carried;
    // What could not be written; reported once the staged file is closed.
    QString failed;
    {
        QSettings project(stagedFile, QSettings::IniFormat);
        if (!project.isWritable() || (existing.exists() && !existing.isWritable())) {
            // Nothing is written: the settings object must not create the file on closing.
            project.clear();
            failed = path;
        }
    }
    if (!failed.isEmpty()) {
        fail(failed);
        return;
    }
    {
        QSettings project(stagedFile, QSettings::IniFormat);
        project.clear();
        project.setValue(QStringLiteral("Version"), kHighestVersion);
        project.setValue(QStringLiteral("PostProcessing"),
                         !(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()));
        project.setValue(QStringLiteral("SaveMode"), 8);
        project.setValue(QStringLiteral("IsActualProjectUndo"), m_bIsActualProjectUndo);

        if (!QDir().mkdir(stagedData))
            failed = names.folder;
        else if (!saveParticipants(project, stagedData))
            failed = path;
        if (failed.isEmpty()) {
            project.sync();
            if (project.status() != QSettings::NoError)
                failed = path;
        }
    }
    if (!failed.isEmpty()) {
        fail(failed);
        return;
    }
    if (VX_UI_GetSaveTimeLineMode() != 0) {
        {
            for (int n = 0; n <= m_iUndoLevel && failed.isEmpty(); ++n) {
                QString source = UndoPointFolder(n), target = stagedData + QString::asprintf("/temp%d", n);
                source.chop(1);
                std::cout << "copyDir: " << source.toStdString() << " -> " << target.toStdString() << std::endl;
                // A point that is there but cannot be copied fails the save: the old project stays.
                if (QFileInfo(source).isDir() && (!removeDir(target) || !copyDir(source, target, true)))
                    failed = names.dataFolder + QString::asprintf("/temp%d", n);
                HDRProgressThread::AddMessage(kSaveCategory, 0.75f + 0.25f * float(n + 1) / float(m_iUndoLevel + 1));
            }
            QSettings timeline(stagedData + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
            timeline.setValue(QStringLiteral("undolevel"), m_iUndoLevel);
            timeline.sync();
            if (failed.isEmpty() && timeline.status() != QSettings::NoError)
                failed = stagedData;
        }
    }
    if (!failed.isEmpty()) {
        fail(failed);
        return;
    }

    // Without the timeline mode the restore points of an earlier save stay with the project.
    if (VX_UI_GetSaveTimeLineMode() == 0 && QFileInfo(names.dataFolder).isDir()) {
        const QStringList entries =
            QDir(names.dataFolder).entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : entries) {
            if (!HDRTimelineDockWidget::IsRestorePointName(name) && name != QLatin1String("timeline.ini"))
                continue;
            if (QDir().rename(names.dataFolder + QLatin1Char('/') + name, stagedData + QLatin1Char('/') + name))
                carried.push_back(name);
        }
    }
    const auto giveBack = [&] {
        for (const QString& name : carried)
            QDir().rename(stagedData + QLatin1Char('/') + name, names.dataFolder + QLatin1Char('/') + name);
    };

    // Replace the old project: data folder aside, new one in, file over the old.
    removeDir(replacedData);
    const bool hadData = QFileInfo(names.dataFolder).isDir();
    if (hadData && !QDir().rename(names.dataFolder, replacedData)) {
        giveBack();
        fail(names.dataFolder);
        return;
    }
    if (!QDir().rename(stagedData, names.dataFolder)) {
        if (hadData)
            QDir().rename(replacedData, names.dataFolder);
        giveBack();
        fail(names.dataFolder);
        return;
    }
    if (!renameOver(stagedFile, path)) {
        QDir().rename(names.dataFolder, stagedData);
        if (hadData)
            QDir().rename(replacedData, names.dataFolder);
        giveBack();
        fail(path);
        return;
    }
    removeDir(replacedData);

    m_bLastProjectSaveSucceeded = true;
    HDRProgressThread::AddMessage(kSaveCategory, 1.0f);
    progress.Quit();
    m_pSaveProjectAct->setEnabled(false);
    updateWindowTitle();
}

void HDRMainWindow::openProjectFile()
{
    const SProjectNames names(m_strProjectPath);
    if (!QFileInfo(m_strProjectPath).isFile() || !QFileInfo(names.dataFolder).isDir()) {
        QMessageBox::warning(this, tr("Warnung"), tr("Projektdateien unvollständig."), QMessageBox::Cancel);
        m_strProjectPath.clear();
        updateWindowTitle();
        return;
    }

    QSettings project(m_strProjectPath, QSettings::IniFormat);
    int saveMode = 3;
    if (project.contains(QStringLiteral("SaveMode")))
        saveMode = project.value(QStringLiteral("SaveMode")).toInt();
    SetSaveMode(saveMode);
    std::cout << "Loading with Mode: " << saveMode << std::endl;

    if (project.value(QStringLiteral("Version"), 0).toInt() > kHighestVersion) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        m_strProjectPath.clear();
        updateWindowTitle();
        return;
    }

    delete m_pExposureSeries;
    m_pDisplayedExposure = nullptr;
    m_pExposureSeries = new CExposureSeries;
    {
        HDRProgressThread progress(1, progressTitle("Projekt laden"), 0);
        HDRProgressThread::OpenCategory(kLoadCategory, false);
        HDRProgressThread::AddMessage(kLoadCategory, 0.001f);
        loadParticipants(project, names.dataFolder);
        progress.Quit();
    }
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_strKernelName = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(&m_pExposureSeries->m_fParameters[0][0]);
    }
    if (m_pExposureSeries->m_vecExposures.empty()) {
        newProject();
        return;
    }
    {
        HDRProgressThread progress(1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, true);
        progress.Quit();
    }
    postLoad(true, project.value(QStringLiteral("PostProcessing"), false).toBool(), false);
    m_pSaveProjectAct->setEnabled(false);

    const QString timelineFile = names.dataFolder + QStringLiteral("/timeline.ini");
    if (QFileInfo::exists(timelineFile)) {
        const bool presets = m_pPostProcessingAct && m_pPostProcessingAct->isChecked() && m_pPresetsDockWidget;
        if (presets)
            m_pPresetsDockWidget->StopAllPreviews();
        // The stored level only counts as far as the project holds its points:
        // a damaged or hostile value must not drive the loops below.
        const qint64 stored =
            QSettings(timelineFile, QSettings::IniFormat).value(QStringLiteral("undolevel"), -1).toLongLong();
        int level = -1;
        while (level < stored && level < INT_MAX - 1 &&
               QFileInfo(names.dataFolder + QString::asprintf("/temp%d", level + 1)).isDir())
            ++level;
        setUndoLevel(level);
        if (level >= 0 && m_pTimelineWindowAct && !m_pTimelineWindowAct->isChecked())
            m_pTimelineWindowAct->trigger();

        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kUndoRecoveryCategory, false);
        HDRProgressThread::SetTitle(tr("Undo recovery"));
        HDRProgressThread::AddMessage(kUndoRecoveryCategory, 0.0f);
        for (int n = 0; n <= level; ++n) {
            const QString source = names.dataFolder + QString::asprintf("/temp%d", n);
            QString target = UndoPointFolder(n);
            target.chop(1);
            std::cout << "copyDir: " << source.toStdString() << " -> " << target.toStdString() << std::endl;
            if (!removeDir(target) || !copyDir(source, target, true)) {
                // The timeline ends before the point that could not be restored.
                HDRProgressThread::AddMessage(kUndoRecoveryCategory,
                                              tr("Dateifehler:") + QLatin1Char(' ') + target + QLatin1Char(' ') +
                                                  tr("konnte nicht erstellt werden"),
                                              2);
                removeDir(target);
                level = n - 1;
                setUndoLevel(level);
                break;
            }
            HDRProgressThread::AddMessage(kUndoRecoveryCategory, 0.8f * float(n + 1) / float(level + 1));
        }
        if (m_pTimelineDock)
            m_pTimelineDock->Reset();
        // A point without its thumbnail shows a neutral grey.
        std::vector<unsigned short> thumbnail(size_t(kThumbnailBytes / 2), 0x8000);
        for (int n = 0; n <= level; ++n) {
            // Each point starts grey: a missing or short undo.dat must not show the previous point.
            std::fill(thumbnail.begin(), thumbnail.end(), static_cast<unsigned short>(0x8000));
            const QString folder = names.dataFolder + QString::asprintf("/temp%d/", n);
            QFile raw(folder + QStringLiteral("undo.dat"));
            if (raw.open(QIODevice::ReadOnly))
                raw.read(reinterpret_cast<char*>(thumbnail.data()), kThumbnailBytes);
            QString note;
            const QSettings datetime(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat);
            if (datetime.contains(QStringLiteral("datetime")))
                note = datetime.value(QStringLiteral("datetime")).toString();
            if (m_pTimelineDock)
                m_pTimelineDock->AddItem(thumbnail.data(), 160, 120, n, note, n == level);
            HDRProgressThread::AddMessage(kUndoRecoveryCategory, 0.8f + 0.2f * float(n + 1) / float(level + 1));
        }
        HDRProgressThread::AddMessage(kUndoRecoveryCategory, 1.0f);
        progress.Quit();
        AutoDeleteTimeline(false);
        if (presets)
            m_pPresetsDockWidget->CreateAllPreviews(true);
    }
    updateWindowTitle();
}

// ---------------------------------------------------------------- commands

bool HDRMainWindow::newProject() { return resetProject(); }

bool HDRMainWindow::newProjectFromAction()
{
    std::cout << "HDRMainWindow::newProjectFromAction()" << std::endl;
    if (m_strPluginType == QLatin1String("FILTER"))
        return false;
    return newProject();
}

bool HDRMainWindow::resetProject()
{
    const bool log = VX_UI_GetShowExecuteKernelOutput() != 0;
    const QString dashes = QStringLiteral("--------------------------------------------------");
    double t = VX_UI_GetActualTime();
    const auto step = [&](const char* label) {
        if (log)
            std::printf(" %11.4f ms - %s \r\n", VX_UI_CalcTimeDifference(t), label);
        t = VX_UI_GetActualTime();
    };
    if (log)
        std::cout << dashes.toStdString() << "\n----------------- newProject() -------------------\n"
                  << dashes.toStdString() << std::endl;

    const QList<QWidget*> tools = {m_pAboutWindow,      m_pShortcutWindow,   m_pRawformatWindow,     m_pTMStyleWindow,
                                   m_pGradientWindow,   m_pHistoryView,      m_pPresetCombineWindow, m_pBenchmarkWindow,
                                   m_pOptionsWindow,    m_pAlgorithmBrowser, m_pRawModule,           m_pSequencePlayer,
                                   m_pSelectivePainter, m_pStencilPainter,   m_pGeometryPainter};
    for (QWidget* tool : tools)
        if (tool && tool->isVisible())
            tool->close();
    if (m_pShowFullscreenAct && m_pShowFullscreenAct->isChecked())
        m_pShowFullscreenAct->trigger();
    step("CloseControlled()");

    if (!m_pExposureSeries) {
        if (log)
            std::cout << dashes.toStdString() << std::endl;
        return true;
    }
    VX_UI_SetDisplayGammaHDRMode(0);
    endPaintMode();
    step("endPaintMode()");
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    step("SetDeGhostValuesFromRAWDevelopment()");

    if (VX_UI_GetAskForSaveProjectMode() == 1 && m_pSaveProjectAct->isEnabled() && askToSaveProject(true) == -1)
        return false;

    if (m_pPostProcessingAct && m_pPostProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    m_bExampleProject = false;
    m_strSourcePath.clear();
    m_strExportImage.clear();
    m_strPluginType.clear();
    m_strImportPath.clear();
    m_strExportPath.clear();
    SetImportApplication(QStringLiteral("none"), QString());
    step("Reset Areas");
    m_bFitOnFirstCalculation = true;
    step("FreeAllTextures()");

    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    m_pDisplayedExposure = nullptr;
    step("SAFE_DELETE(m_pExposureSeries)");
    editExposureLatitude();
    step("editExposureLatitude()");
    hideAllSubWindows();
    step("hideAllSubWindows()");
    VX_ClearBuffer();
    step("VX_ClearBuffer()");
    VX_free_TMcalcColmap();
    step("VX_free_TMcalcColmap()");
    COptions::getInstance()->init();
    step("g_Options.init()");
    if (m_pFrameColorAct)
        m_pFrameColorAct->setEnabled(false);

    if (m_pTimelineDock)
        m_pTimelineDock->Reset();
    step("Reset SubWindows");
    m_pSaveProjectAct->setEnabled(false);
    m_pSaveProjectAsAct->setEnabled(false);
    m_strProjectPath.clear();

    SetTimelineVisibleByEntryAmount();
    setUndoLevel(-1);
    m_iCalculationCounter = 0;
    m_pSetUndoAct->setEnabled(false);
    m_pGetUndoAct->setEnabled(false);
    m_pTimelineWindowAct->setEnabled(false);

    setupToolBar(false);
    step("updateDockWidgets(eNONE)");
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->EnableFixedSize(false);
        m_pInfoDockWidget->hide();
    }
    if (m_pShowInfoAct)
        m_pShowInfoAct->setEnabled(false);
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->show();
    updateWindowTitle();
    if (log)
        std::cout << dashes.toStdString() << std::endl;
    return true;
}

int HDRMainWindow::askToSaveProject(bool withCancel)
{
    if (m_bExampleProject || !SafetyQuestionsEnabled())
        return 0;
    QMessageBox box;
    QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
    box.addButton(tr("Nein"), QMessageBox::ActionRole);
    QPushButton* cancel = nullptr;
    if (withCancel) {
        cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
        SetButtonStyleCancel(cancel);
        // Closing the box or pressing Escape answers like "Abbrechen".
        box.setEscapeButton(cancel);
    }
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Warnung"));
    box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
    box.setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral(
            "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton "
            "{ min-width:85px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
            "stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, "
            "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
            "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: "
            "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
            "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }"),
        INT_MAX));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Closing the box without an answer keeps the project, like "Abbrechen".
    if (!clicked || clicked == cancel)
        return withCancel ? -1 : 0;
    if (clicked != yes)
        return 0;
    // A save that did not happen (dialog cancelled, write failed) must not
    // let the caller throw the project away.
    m_bLastProjectSaveSucceeded = false;
    saveProject();
    if (!m_bLastProjectSaveSucceeded)
        return withCancel ? -1 : 0;
    return 1;
}

void HDRMainWindow::openProject(QString path)
{
    if (m_pExposureSeries && !newProject())
        return;
    if (path.isEmpty()) {
        const QString start = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        const QString chosen = QFileDialog::getOpenFileName(this, tr("Projekt laden"), start, m_strProjectFilter);
        if (!chosen.isEmpty())
            pathToFolderSettings(chosen, QStringLiteral("lastDialogPath"), true);
        if (m_pHDRStatistic)
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iProjectsLoaded"), 1);
        if (chosen.isEmpty())
            return;
        path = chosen;
    }
    m_strProjectPath = path;
    openProjectFile();
}

void HDRMainWindow::openProjectFromAction(QString path)
{
    std::cout << "HDRMainWindow::openProjectFromAction()" << std::endl;
    if (m_strPluginType == QLatin1String("FILTER"))
        return;
    openProject(path);
}

void HDRMainWindow::exampleProject()
{
    QString number;
    if (sender() == m_pExample1Act)
        number = QStringLiteral("1");
    else if (sender() == m_pExample2Act)
        number = QStringLiteral("2");
    else if (sender() == m_pExample3Act)
        number = QStringLiteral("3");
    std::cout << "HDRMainWindow::exampleProject() " << number.toStdString() << std::endl;
    if (m_strPluginType == QLatin1String("FILTER"))
        return;
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/../examples/") +
                         QStringLiteral("brova/") + number + kProjectSuffix;
    if (m_pExposureSeries && !newProject())
        return;
    m_bExampleProject = true;
    openProject(path);
}

void HDRMainWindow::saveProject()
{
    m_bLastProjectSaveSucceeded = false;
    if (m_strProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        box.exec();
        return;
    }
    saveProjectFile();
}

void HDRMainWindow::saveProjectAs()
{
    m_bLastProjectSaveSucceeded = false;
    const QString start = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    QString proposed = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
    if (proposed.isEmpty())
        proposed = tr("MyProject");
    QString chosen = QFileDialog::getSaveFileName(this, tr("Projekt speichern"), start + QLatin1Char('/') + proposed,
                                                  m_strProjectFilter);
    if (chosen.isEmpty())
        return;
    pathToFolderSettings(chosen, QStringLiteral("lastDialogPath"), true);
    if (!chosen.endsWith(kProjectSuffix))
        chosen += kProjectSuffix;
    m_strProjectPath = chosen;
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iProjectsSaved"), 1);
    saveProjectFile();
}

void HDRMainWindow::saveProjectUndo()
{
    if (!m_strProjectPath.isEmpty())
        saveProjectFile();
    else
        saveProjectAs();
}

bool HDRMainWindow::SaveProjectFromFilePath(QString path)
{
    if (!m_pSaveProjectAsAct->isEnabled())
        return false;
    m_strProjectPath = path;
    saveProject();
    // A refused or failed save is reported as such, so the caller does not
    // believe the work is safe.
    return m_bLastProjectSaveSucceeded;
}
