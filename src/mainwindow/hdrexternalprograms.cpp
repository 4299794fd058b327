#include "hdrexternalprograms.h"
#include "bundleinfo.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <iostream>

namespace
{
// The options' keys of the twelve slots, in menu order.
const char* const kEditorNameKeys[12] = {
    "external/editorname",  "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5", "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9", "external/editorname10",   "external/editorname11",   "external/editorname12"};
const char* const kEditorKeys[12] = {"external/editor",       "external/editor_cs6", "external/editor_lr4",
                                     "external/editor_ele11", "external/editor5",    "external/editor6",
                                     "external/editor7",      "external/editor8",    "external/editor9",
                                     "external/editor10",     "external/editor11",   "external/editor12"};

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
// Not named tr(): the message scanner would file its texts under the wrong context.
QString optionsText(const char* text) { return QCoreApplication::translate("HDROptionsWindow", text); }
} // namespace

HDRExternalPrograms::ILauncher& HDRExternalPrograms::Launcher()
{
    return launcherSlot() ? *launcherSlot() : processLauncher();
}

void HDRExternalPrograms::SetLauncher(ILauncher* launcher) { launcherSlot() = launcher; }

void HDRExternalPrograms::SetRecorder(Recorder r) { recorder() = std::move(r); }

bool HDRExternalPrograms::Start(const QString& application, const QStringList& arguments)
{
    if (recorder()) {
        recorder()(application, arguments);
        return true;
    }
    return Launcher().StartDetached(application, arguments);
}

HDRExternalPrograms::SSendToSettings HDRExternalPrograms::DefaultSendToSettings()
{
    SSendToSettings s;
    s.astrName[0] = optionsText("Bildbearbeiter");
    s.astrName[1] = optionsText("Bildbearbeiter CS6");
    s.astrName[2] = optionsText("Bildbearbeiter LR4");
    s.astrName[3] = optionsText("Bildbearbeiter ELE11");
    for (int i = 4; i < 12; ++i)
        s.astrName[i] = QStringLiteral("---");
    s.astrEditor[1] = QStringLiteral("com.adobe.photoshop");
    s.astrEditor[2] = QStringLiteral("com.adobe.lightroom6");
    s.astrEditor[3] = QStringLiteral("com.adobe.photoshopelements");
    s.iIndex = 0;
    for (int i = 0; i < 12; ++i)
        if (!s.astrEditor[i].isEmpty()) {
            s.iIndex = i;
            break;
        }
    s.iSaveFormat = 2;
    s.bUseOriginalPath = true;
    s.strExportSuffix = QStringLiteral("ZARN orvella");
    return s;
}

HDRExternalPrograms::SSendToSettings HDRExternalPrograms::ReadSendToSettings(const QString& optionsFile)
{
    SSendToSettings s = DefaultSendToSettings();
    if (optionsFile.isEmpty() || !QFile::exists(optionsFile))
        return s;
    const QSettings ini(optionsFile, QSettings::IniFormat);
    const auto number = [&ini](const char* key, int fallback) {
        bool ok = false;
        const int value = ini.value(QLatin1String(key)).toInt(&ok);
        return ok ? value : fallback;
    };
    for (int i = 0; i < 12; ++i) {
        s.astrName[i] = ini.value(QLatin1String(kEditorNameKeys[i]), s.astrName[i]).toString();
        s.astrEditor[i] = ini.value(QLatin1String(kEditorKeys[i]), s.astrEditor[i]).toString();
    }
    s.iIndex = number("external/index", s.iIndex);
    if (s.iIndex < 0 || s.iIndex > 11)
        s.iIndex = 0;
    s.iSaveFormat = number("external/saveformat", s.iSaveFormat);
    s.bUseOriginalPath = ini.value(QStringLiteral("external/useoriginalpath"), s.bUseOriginalPath).toBool();
    s.strExportPrefix = ini.value(QStringLiteral("external/exportprefix"), s.strExportPrefix).toString();
    s.strExportSuffix = ini.value(QStringLiteral("external/exportsuffix"), s.strExportSuffix).toString();
    return s;
}

HDRExternalPrograms::SSendToSettings& HDRExternalPrograms::SendToSettings()
{
    static SSendToSettings s_settings = ReadSendToSettings(BundleInfo::UserFolder() + QStringLiteral("options.ini"));
    return s_settings;
}

void HDRExternalPrograms::SetExternalCheckboxByIndex(int index)
{
    if (index < 0 || index >= 12)
        return;
    SendToSettings().iIndex = index;
    // The options dialog shows the choice until it is applied or read again.
    if (g_pOptionsWindow)
        g_pOptionsWindow->SetExternalCheckboxByIndex(unsigned(index));
}

QString HDRExternalPrograms::GetExternal()
{
    const SSendToSettings& s = SendToSettings();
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
    application.replace(QLatin1Char('\\'), QLatin1Char('/'));
    std::cout << "startExternalProgram: " << application.toLocal8Bit().constData() << " (" << arguments.size()
              << " files)" << std::endl;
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
    m_strCaptionText.clear();
    QString contents = QCoreApplication::applicationDirPath();
    contents = contents.left(contents.lastIndexOf(QLatin1Char('/')));
    const QString path = contents + QStringLiteral("/settings/") + QStringLiteral("link_brova.ini");
    if (QFile::exists(path)) {
        const QSettings ini(path, QSettings::IniFormat);
        const QString caption = ini.value(QStringLiteral("captiontext")).toString();
        if (!caption.isEmpty())
            m_strCaptionText = QStringLiteral(" - ") + caption;
    }
    m_strHomepage = tr("HomepageURL BROVA NORMAL");
}
