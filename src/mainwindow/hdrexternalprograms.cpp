/*
 * Starts other programs with files as arguments and supplies the send-to settings that name them.
 * A start runs from the main window through Start, which hands it to the recorder when one is set
 * and otherwise to the launcher in use. Recorder and launcher each live in a function-local static
 * that its setter overwrites, without a lock. The send-to settings are copied anew from the
 * options window on each call, so no copy here can go stale.
 */
#include "hdrexternalprograms.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "io/VX_boundedread.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <iostream>

namespace
{
class CProcessLauncher : public HDRExternalPrograms::ILauncher
{
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override
    {
        if (program.isEmpty())
            return false;
        return QProcess::startDetached(program, arguments);
    }
};

CProcessLauncher& processLauncher()
{
    static CProcessLauncher s_launcher;
    return s_launcher;
}
// Returned as a reference to the pointer so that SetLauncher can assign through it. The pointer is
// not owned: a launcher must outlive its use here or be taken out with null first.
HDRExternalPrograms::ILauncher*& launcherSlot()
{
    static HDRExternalPrograms::ILauncher* s_launcher = nullptr;
    return s_launcher;
}
HDRExternalPrograms::Recorder& recorder()
{
    static HDRExternalPrograms::Recorder s_recorder;
    return s_recorder;
}
} // namespace

HDRExternalPrograms::ILauncher& HDRExternalPrograms::Launcher()
{
    return launcherSlot() ? *launcherSlot() : processLauncher();
}

void HDRExternalPrograms::SetLauncher(ILauncher* launcher) { launcherSlot() = launcher; }

void HDRExternalPrograms::SetRecorder(Recorder r) { recorder() = std::move(r); }

bool HDRExternalPrograms::Start(const QString& application, const QStringList& arguments)
{
    // The recorder comes before a launcher set with SetLauncher, and the true returned keeps the
    // caller from showing its warning.
    if (recorder()) {
        recorder()(application, arguments);
        return true;
    }
    return Launcher().StartDetached(application, arguments);
}

namespace
{
// The bound 12 must match the arrays of both records.
HDRExternalPrograms::SSendToSettings SendToOf(const SOptionsValues& v)
{
    HDRExternalPrograms::SSendToSettings s;
    for (int i = 0; i < 12; ++i) {
        s.astrName[i] = v.astrExternalNames[i];
        s.astrEditor[i] = v.astrExternalEditors[i];
    }
    s.iIndex = v.iExternalIndex;
    s.iSaveFormat = v.iExportFormat;
    s.bUseOriginalPath = v.bUseOriginalPath;
    s.strExportPrefix = v.strExportPrefix;
    s.strExportSuffix = v.strExportSuffix;
    return s;
}
} // namespace

HDRExternalPrograms::SSendToSettings HDRExternalPrograms::DefaultSendToSettings() { return SendToOf(SOptionsValues()); }

HDRExternalPrograms::SSendToSettings HDRExternalPrograms::SendToSettings()
{
    return g_pOptionsWindow ? SendToOf(g_pOptionsWindow->Values()) : DefaultSendToSettings();
}

void HDRExternalPrograms::SetExternalCheckboxByIndex(int index)
{
    // Checked before the cast: as unsigned, -1 would become a huge index.
    if (index < 0 || index >= 12)
        return;
    // The options dialog keeps the choice until it is applied or read again.
    if (g_pOptionsWindow)
        g_pOptionsWindow->SetExternalCheckboxByIndex(unsigned(index));
}

QString HDRExternalPrograms::GetExternal()
{
    const SSendToSettings s = SendToSettings();
    // The stored index is checked here because SendToOf copies it unchecked; -1 or 12 gives an
    // empty string instead of a read outside the array.
    return s.iIndex >= 0 && s.iIndex < 12 ? s.astrEditor[s.iIndex] : QString();
}

QString HDRExternalPrograms::SendFormatSuffix(int saveFormat)
{
    switch (saveFormat) {
    case 0:
        return QStringLiteral(".tif");
    case 1:
        return QStringLiteral(".jpg");
    default:
        return QStringLiteral(".tiff");
    }
}

QString HDRExternalPrograms::SelectedEditor() { return GetExternal(); }

void HDRMainWindow::startExternalProgram(QString application, QStringList arguments)
{
    // Only the program's path is rewritten; the arguments go on as given.
    application.replace(QLatin1Char('\\'), QLatin1Char('/'));
    zoInfo(lcMainWindow).noquote().nospace()
        << "startExternalProgram: " << application.toLocal8Bit().constData() << " (" << arguments.size() << " files)";
    // True tells only that the process was started, not how it ends later.
    if (HDRExternalPrograms::Start(application, arguments))
        return;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                      application + QStringLiteral(": ") + tr("App konnte nicht gestartet werden."), QString(),
                      tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

void HDRMainWindow::LoadAllLinkIniInformation()
{
    // Cleared first, so that a missing file or an empty caption leaves no earlier text behind.
    m_strCaptionText.clear();
    QString contents = QCoreApplication::applicationDirPath();
    // Drops the last folder: from "/opt/app/bin" the file sought is
    // "/opt/app/settings/link_brova.ini".
    contents = contents.left(contents.lastIndexOf(QLatin1Char('/')));
    const QString path = contents + QStringLiteral("/settings/") + QStringLiteral("link_brova.ini");
    if (QFile::exists(path)) {
        const CIniFile ini(path, EReadKind::Settings);
        const QString caption = ini->value(QStringLiteral("captiontext")).toString();
        if (!caption.isEmpty())
            m_strCaptionText = QStringLiteral(" - ") + caption;
    }
    m_strHomepage = tr("HomepageURL BROVA NORMAL");
}
