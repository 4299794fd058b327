#include "FreeImage.h"
#include "VX_calc.h"
#include "bundleinfo.h"
#include "globalstate.h"
#include "hdrapplication.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "hdrprojectswitch.h"
#include "imagelibrarylog.h"
#include "imageloader.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"
#include "logcategories.h"
#include "openclmanager.h"
#include "options.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>

namespace
{
const int kVersionFamily = 10;
const int kVersionVersion = 2;
const int kVersionMajor = 2;
const int kVersionMinor = 24;
const int kVersionBuild = 2872;

// How long the end of the program waits for the settling of earlier saves.
constexpr int kBackgroundEndMs = 5000;

const char* const kUnderscores = "_____________________________________________________________";

// Passes the log to a file that replaces "startup.log" only when every line of
// it reached the disk: a full disk keeps the previous log instead of an empty one.
class CLogBuffer : public std::streambuf
{
public:
    explicit CLogBuffer(const QString& path) : m_File(path) { setp(m_Buffer, m_Buffer + sizeof(m_Buffer)); }
    // Only a log of an earlier start is replaced: a start writes some
    // kilobytes, so anything far longer under the name is someone else's.
    bool open()
    {
        constexpr qint64 kLogBound = qint64(64) << 20;
        // Nor is one the drive refuses to show (asked twice).
        int refused = 0;
        const EReadCheck check = VX_CheckReadable(m_File.target(), kLogBound, nullptr, &refused);
        if (refused != 0) {
            m_File.setFailed(VX_FileFailureText(m_File.target(), VX_SystemErrorText(refused)));
            return false;
        }
        if (check != EReadCheck::Fits && check != EReadCheck::Missing) {
            m_File.setFailed(VX_ReadRefusalText(m_File.target(), check, kLogBound));
            return false;
        }
        return m_File.open();
    }
    bool finish()
    {
        drain();
        return m_File.commit();
    }
    const QString& failure() const { return m_File.errorString(); }

protected:
    int overflow(int c) override
    {
        drain();
        if (c != traits_type::eof()) {
            *pptr() = char(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override
    {
        drain();
        return 0;
    }

private:
    // A failed write marks the file failed; the program goes on without its log.
    void drain()
    {
        m_File.write(pbase(), pptr() - pbase());
        setp(m_Buffer, m_Buffer + sizeof(m_Buffer));
    }

    CSafeFile m_File;
    char m_Buffer[4096];
};

std::unique_ptr<CLogBuffer> g_logBuffer;
} // namespace

std::streambuf* consolebuffer = nullptr;

// Everything written to std::cout from here to StopLogging() goes into
// "startup.log" in the user folder.
void StartLogging()
{
    const QString userFolder = BundleInfo::UserFolder();
    // A first start without a set-up run has no user folder yet; it must not lose its log.
    QDir().mkpath(userFolder);
    g_logBuffer = std::make_unique<CLogBuffer>(userFolder + QStringLiteral("startup.log"));
    consolebuffer = std::cout.rdbuf();
    // Also when the file could not be opened: the output is then discarded.
    g_logBuffer->open();
    std::cout.rdbuf(g_logBuffer.get());
}

void StopLogging()
{
    std::cout.flush();
    std::cout.rdbuf(consolebuffer);
    std::cout.clear();
    if (g_logBuffer) {
        if (!g_logBuffer->finish())
            zoWarning(lcApp).noquote().nospace()
                << "startup.log could not be written"
                << (g_logBuffer->failure().isEmpty() ? QString() : QStringLiteral(": ") + g_logBuffer->failure());
        g_logBuffer.reset();
    }
}

// Records this program in the folder that all programs of the family share.
void WriteVersionIni()
{
    const QString folder = BundleInfo::SiblingFolder();
    QDir().mkpath(folder);
    // Other programs share the folder: what lies there under this name is rewritten only when it is a settings file.
    CSafeIniFile ini(folder + QStringLiteral("Zarn Orvella 2.ini"), EReadKind::Settings,
                     CSafeIniFile::EKeep::OtherKeys);
    ini->setValue(QStringLiteral("Path"), QCoreApplication::applicationDirPath());
    ini->setValue(QStringLiteral("Display_Name"), BundleInfo::DisplayName());
    ini->setValue(QStringLiteral("Application"), BundleInfo::Identifier());
    ini->setValue(QStringLiteral("Version_Family"), kVersionFamily);
    ini->setValue(QStringLiteral("Version_Version"), kVersionVersion);
    ini->setValue(QStringLiteral("Version_Major"), kVersionMajor);
    ini->setValue(QStringLiteral("Version_Minor"), kVersionMinor);
    ini->setValue(QStringLiteral("Version_Build"), kVersionBuild);
    if (!ini.commit())
        zoWarning(lcApp).noquote().nospace() << "not written: " << ini.failureText();
}

void FreeImageErrorHandler(FREE_IMAGE_FORMAT fif, const char* message)
{
    std::printf("\n*** ");
    if (fif != FIF_UNKNOWN) {
        const char* format = FreeImage_GetFormatFromFIF(fif);
        std::printf("%s Format\n", format ? format : "?");
    }
    std::printf("%s\n", message ? message : "");
    std::printf(" ***\n");
}

namespace
{
// The set-up run of the installer: stores the chosen language and nothing else.
void WriteSetupLanguage(int argc, char** argv)
{
    QString locale;
    if (argc > 2) {
        if (std::strcmp(argv[2], "-Lang_DE") == 0)
            locale = QStringLiteral("de_DE");
        else if (std::strcmp(argv[2], "-Lang_EN") == 0)
            locale = QStringLiteral("en_GB");
        else if (std::strcmp(argv[2], "-Lang_FR") == 0)
            locale = QStringLiteral("fr_FR");
    }
    if (locale.isEmpty())
        return;
    QDir().mkpath(BundleInfo::UserFolder());
    CSafeIniFile ini(BundleInfo::UserFolder() + QStringLiteral("language.ini"), EReadKind::Note,
                     CSafeIniFile::EKeep::OtherKeys);
    ini->setValue(QStringLiteral("locale"), locale);
    if (!ini.commit())
        std::printf("language.ini not written: %s\n", qPrintable(ini.failureText()));
}

// A page named in the bundle's "link_brova.ini" opens on the first two starts.
void OpenFirstStartPage(const QString& bundle)
{
    const QString linkIni = bundle + QStringLiteral("/settings/link_brova.ini");
    if (!QFileInfo::exists(linkIni))
        return;
    const QString url = CIniFile(linkIni, EReadKind::Settings)->value(QStringLiteral("openbrowserpage")).toString();
    if (url.isEmpty())
        return;
    const QString oemPath = BundleInfo::UserFolder() + QStringLiteral("oem.ini");
    bool open = true;
    {
        // A count the drive refuses to show is not known to be none: it is not begun anew.
        const SVXLook look = VX_Look(oemPath, true);
        const bool exists = look.there;
        CIniFile oem(oemPath, EReadKind::Note);
        if (look.refused() || oem.dropsWrites()) {
            // The count cannot be kept: the page is not opened at every start.
            open = false;
        } else if (exists) {
            // A count the program never writes (text, negative, at the top of its range) counts as
            // spent: it neither wraps round to open the page at every start nor grows beyond its range.
            bool number = true;
            const QVariant stored = oem->value(QStringLiteral("loaded"), 0);
            const qlonglong count = stored.toLongLong(&number);
            const quint32 loaded =
                number && count >= 0 && count < qlonglong(UINT32_MAX) ? quint32(count) + 1 : UINT32_MAX;
            oem->setValue(QStringLiteral("loaded"), loaded);
            open = loaded <= 2;
        } else {
            oem->setValue(QStringLiteral("loaded"), 1);
        }
        oem->sync();
    }
    if (open)
        QDesktopServices::openUrl(QUrl(url));
}
} // namespace

int main(int argc, char* argv[])
{
    HDRApplication::RestartWithLargePages(argv);
    const double startTime = VX_UI_GetActualTime();

    const QString identifier =
        QStringLiteral("ZARN_ORVELLA_%1_%2_").arg(kVersionVersion).arg(kVersionVersion) + QStringLiteral("K7Q2M9X4");
    HDRApplication app(argc, argv, identifier);

    // The set-up run writes the sibling file and the language and nothing
    // else; what a killed write of theirs leaves is cleared by their next write.
    WriteVersionIni();
    if (argc > 1 && std::strcmp(argv[1], "-InitializeAndExit") == 0) {
        WriteSetupLanguage(argc, argv);
        return 0;
    }
    // Writes note their folders, so that a later start can clear what a killed write left there.
    CSafeFile::UseFolderRegisterIn(BundleInfo::UserFolder());
    // Project saves note themselves too, so that a later start can settle what a killed save left.
    CProjectSwitch::UseRegisterIn(BundleInfo::UserFolder());

    StartLogging();
    zoInfo(lcApp).noquote().nospace() << "Programm-ID: " << identifier.toUtf8().constData();
    zoInfo(lcApp).noquote().nospace() << "Programm-Version: " << kVersionMajor << "." << kVersionMinor << "."
                                      << kVersionBuild;

    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QString bundle = BundleInfo::BundleFolder();
    OpenFirstStartPage(bundle);

    COptions::getInstance()->init();
    // The program's texts and the toolkit's own (file and print dialogs, key names) in one language.
    COptions::getInstance()->InstallTranslators();
    zoInfo(lcApp) << "";

    QPixmap splashPicture(bundle + QStringLiteral("/images/brovastartup.png"));
    QSplashScreen splash(splashPicture);
    splash.show();
    splash.showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("\r\n"),
                       Qt::AlignHCenter | Qt::AlignBottom, QColor(240, 240, 240, 255));
    // Delivers a file-open event that came with the start.
    HDRProgressThread::ProcessEvents(QEventLoop::AllEvents);

    const QString operatingSystem = QStringLiteral("Linux") + QStringLiteral(" (x64 Client)");
    zoInfo(lcApp).noquote().nospace() << operatingSystem.toLatin1().constData();
    // There is no Mac version code here; 0 stands for "none".
    zoInfo(lcApp).noquote().nospace() << "QSysInfo::MacintoshVersion: " << 0;

    HDRApplication::StartEngine();
    zoInfo(lcApp).noquote().nospace() << "Setting IdealThreadCount: " << VX_UI_GetIdealThreadCount();

    zoInfo(lcApp).noquote().nospace() << kUnderscores;
    zoInfo(lcApp).noquote().nospace() << "Checking availability of calculation methods";
    zoInfo(lcApp).noquote().nospace() << "CPU -> possible maximum picture size: "
                                      << VX_UI_GetMegapixelMaxMemAllocSize(1) << " Megapixel";

    // The OpenCL methods are not tried: every start calculates on the CPU.
    const int openCLErrorFlag = -1;
    zoInfo(lcApp).noquote().nospace() << "OpenCLCheck.exe = " << 0;
    zoInfo(lcApp).noquote().nospace() << "siErrorFlag: " << openCLErrorFlag;
    zoInfo(lcApp).noquote().nospace() << "OpenCL init failed";
    zoInfo(lcApp).noquote().nospace() << "call VX_UI_SetCalcForceMode(VX_CALCMODE_CPU)";
    zoInfo(lcApp).noquote().nospace() << kUnderscores;
    zoInfo(lcApp).noquote().nospace() << "OpenCL initialisation finished";

    CImageLoader::SetFreeImageMessageHandler(FreeImageErrorHandler);
    InstallImageLibraryLog();

    QString startMessage;
    if (!app.GetPendingFileOpenPath().isEmpty())
        startMessage.append(app.GetPendingFileOpenPath());
    zoInfo(lcApp).noquote().nospace() << "Argc: " << argc << " Argv: " << startMessage.toUtf8().constData();

    HDRMainWindow window(openCLErrorFlag, startMessage, operatingSystem);

    QTimer::singleShot(2500, &splash, &QWidget::close);
    QTimer::singleShot(2500, &window, &QWidget::show);

    zoInfo(lcApp).noquote().nospace() << kUnderscores;
    zoInfo(lcApp).noquote().nospace() << "Starting...";
    StopLogging();
    zoInfo(lcApp).noquote().nospace() << "Startup-Time: " << static_cast<int>(VX_UI_CalcTimeDifference(startTime))
                                      << " ms";
    // What killed writes and saves left is cleared beside the windows: a
    // registered folder on a drive that does not answer holds up neither the
    // start nor a window. (Started once the start-up log is closed, whose
    // stream only this thread may swap.)
    CProjectSwitch::SettleRegisteredInBackground();

    // A failure caught during the start-up ends the program instead of running it.
    int rc = app.FailureCaught() ? HDRApplication::FailureExitCode : app.exec();
    if (app.FailureCaught())
        rc = HDRApplication::FailureExitCode;
    // Settling that still waits for a drive stays for a later start: the
    // program ends without it, before anything it may still use goes away.
    if (!CProjectSwitch::WaitForBackground(kBackgroundEndMs)) {
        zoWarning(lcApp).noquote().nospace() << "A drive does not answer: its unfinished saves are settled later";
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(rc);
    }

    VX_UI_Release();
    COptions::destroy();
    OpenCLManager::destroy();
    CGlobalState::DeleteInstance();
    return rc;
}
