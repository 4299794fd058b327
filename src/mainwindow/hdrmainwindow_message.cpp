/*
 * Turns a text message from outside, such as a file path, into an opened project, picture, series
 * or interchange hand-over. receiveMessage logs the text and hands it to InterpretReceivedMessage,
 * which waits for a running job, refuses during a calculation or in filter plugin mode, and
 * otherwise parses the message and acts on its kind. Interchange files go on to
 * OpenInterchangeFile, which loads the pictures and then stores the host's paths and name in the
 * window. The raw development setting, the save question setting and the load options' group
 * states are changed for the load and put back afterwards.
 */
#include "enginemodes.h"
#include "hdrinterchangefile.h"
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "VX_settings.h"
#include "VX_system.h"
#include "exposure.h"
#include "hdrdialogs.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrstatistic.h"

#include <QCheckBox>

#include <iostream>

namespace
{
const QString kLine(63, QLatin1Char('-'));

void logLine(const char* label, QString const& value)
{
    zoInfo(lcMainWindow).noquote().nospace() << label << value.toLocal8Bit().constData();
}
} // namespace

void HDRMainWindow::receiveMessage(QString message)
{
    zoInfo(lcMainWindow).noquote().nospace() << "Message received: " << message.toLocal8Bit().constData();
    InterpretReceivedMessage(message, false);
}

void HDRMainWindow::SetImportApplication(QString application, QString pluginType)
{
    m_strImportApplication = application;
    // The name is stored before the docks are told, so it is kept even when a dock does not exist.
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetExportAreaByImportApplication(application, pluginType);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetExportAreaByImportApplication(application, pluginType);
    zoInfo(lcMainWindow).noquote().nospace() << "Set ImportApplication: " << application.toLocal8Bit().constData();
}

void HDRMainWindow::InterpretReceivedMessage(QString message, bool atStart)
{
    // A message that arrives inside a run is read once the run has ended.
    if (DeferWhileBusy(eRunLoad, "InterpretReceivedMessage",
                       [this, message, atStart] { InterpretReceivedMessage(message, atStart); }))
        return;
    // Taken after the deferral, so the time logged at the end leaves out the wait for an earlier
    // run.
    const double t0 = VX_UI_GetActualTime();

    // A message that meets a live progress thread here is dropped, not queued: the sender has to
    // send it again.
    if (HDRProgressThread::s_pInstance) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                          tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), QString(),
                          tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        // The message can come while another application is in front; the flag keeps this modal
        // box from hiding behind it.
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        box.exec();
        return;
    }
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }

    // Both scopes begin after the early returns, so a refused message changes neither setting.
    const CRawDevOnLoadScope rawDevelopment;
    const CAskForSaveProjectScope askForSave(0);

    // Unless the option or the message asks for the load options' preparation,
    // a document from outside loads with the preparation groups off; the
    // user's group states come back afterwards.
    const bool autoRawDevChecked = OptionsValues().bAutoRawDevOnImport;
    // A null pointer here also means "leave the groups alone": with the option on, each group step
    // below is skipped.
    HDRRAWDevelopmentWindow* const loadOptions = autoRawDevChecked ? nullptr : g_pRAWDevelopment;
    bool recoverGroups = false;

    if (!message.isEmpty()) {
        if (loadOptions)
            loadOptions->rememberGroupboxStates();
        const SReceivedMessage received = ParseReceivedMessage(message);
        if (received.rawDevelopment) {
            rawDevelopment.Change(1);
        } else {
            // Example: with the option off, a plain picture path sets raw development to 0 and
            // switches the groups off. A message that asks for raw development sets 1, leaves the
            // groups as they are and needs no recovery at the end.
            recoverGroups = true;
            rawDevelopment.Change(autoRawDevChecked ? 1 : 0);
            if (loadOptions)
                loadOptions->disableAllGroupboxStates();
        }
        logLine("", received.text);
        QString load = received.text;
        // The project is opened here and not in the switch below, where its kind falls to the
        // default branch. Clearing the text makes the two command line log entries empty for a
        // project. The parser must deliver at least one path for this kind, since front() has no
        // defined result on an empty list.
        if (received.kind == SReceivedMessage::Project) {
            askForSave.Change(1);
            logLine("OpenProject: ", received.paths.front());
            pushToFront();
            m_bWelcomeShown = 1;
            openProject(received.paths.front());
            load.clear();
        }
        logLine("Command Line Load:", load);
        logLine("Command Line Lower:", load.toLower());

        switch (received.kind) {
        case SReceivedMessage::Interchange:
            // A host's hand-over is prepared with the user's own load settings.
            if (loadOptions)
                loadOptions->recoverGroupboxStates();
            OpenInterchangeFile(received.paths.front(), atStart);
            break;
        case SReceivedMessage::Picture:
            pushToFront();
            m_bWelcomeShown = 1;
            loadImage(received.paths.front(), true);
            // A suffix index of 0 or 1 raises the counter; a picture with index 2 is loaded
            // without being counted.
            if (received.suffixIndex <= 1 && m_pHDRStatistic)
                m_pHDRStatistic->HandleValue(QStringLiteral("m_iImagesFromPlugin"), 1);
            break;
        case SReceivedMessage::PictureList:
            // A series is prepared with the user's own load settings.
            if (loadOptions)
                loadOptions->recoverGroupboxStates();
            pushToFront();
            m_bWelcomeShown = 1;
            loadExposureLatitude(received.paths, true);
            break;
        default:
            break;
        }
    }
    if (recoverGroups && loadOptions)
        loadOptions->recoverGroupboxStates();

    askForSave.Restore();
    rawDevelopment.Restore();
    zoInfo(lcMainWindow).noquote().nospace() << "InterpretReceivedMessage: " << VX_UI_CalcTimeDifference(t0) << " ms";
}

void HDRMainWindow::OpenInterchangeFile(QString const& path, bool atStart)
{
    zoInfo(lcMainWindow).noquote().nospace() << kLine.toLatin1().constData();
    zoInfo(lcMainWindow).noquote().nospace() << "Open .lif File: " << path.toLocal8Bit().constData();
    const SInterchangeFile file = ReadInterchangeFile(path);
    if (!file.error.isEmpty())
        zoInfo(lcMainWindow).noquote().nospace()
            << "Interchange file " << path.toLocal8Bit().constData() << ": " << file.error.toLocal8Bit().constData();

    logLine("SourceApplication: ", file.sourceApplication);
    zoInfo(lcMainWindow).noquote().nospace() << "ImageCount: " << file.imageCount;
    logLine("ImportPath: ", file.importPath);
    logLine("ExportPath: ", file.exportPath);
    logLine("SourcePath: ", file.sourcePath);
    logLine("PluginType: ", file.pluginType);
    logLine("ExportFile: ", file.exportImage);
    for (qsizetype i = 0; i < file.pictures.size(); ++i)
        zoInfo(lcMainWindow).noquote().nospace()
            << "Path of Image " << i << ": " << file.pictures.at(i).toLocal8Bit().constData();
    zoInfo(lcMainWindow).noquote().nospace() << kLine.toLatin1().constData();
    pushToFront();

    // A filter hand-over is accepted at program start alone. Example: type "FILTER" with atStart
    // false shows text 4 and loads nothing, while the same file with atStart true is loaded, as is
    // a file of another type at either time.
    if (file.pluginType != QLatin1String("FILTER") || atStart) {
        m_bWelcomeShown = 1;
        if (m_pHDRStatistic) {
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iLIFImports"), 1);
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iLIFImagesLoaded"), int(file.pictures.size()));
        }
        // The plugin type is in place before the load, the paths and the host's name follow it.
        // Code that runs during the load therefore does not yet see this file's paths.
        m_strPluginType = file.pluginType;
        loadExposureLatitude(file.pictures, true);
        m_strSourcePath = file.sourcePath;
        m_strExportImage = file.exportImage;
        m_strImportPath = file.importPath;
        m_strExportPath = file.exportPath;
        SetImportApplication(file.sourceApplication, file.pluginType);
        updateWindowTitle();
    } else {
        ShowFilterPluginModeInformation(4);
    }
}
