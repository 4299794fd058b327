#include "hdrapplication.h"

#include "VX_init.h"
#include "VX_settings.h"
#include "bundleinfo.h"
#include "globalstate.h"
#include "hdrmainwindow.h"
#include "untitledwindows.h"

#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSysInfo>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <typeinfo>
#if defined(__linux__)
#include <gnu/libc-version.h>
#include <unistd.h>
#endif

namespace
{
// The version the failure message names.
const char* const kClientVersion = "V2.24.02872";

bool engineBlocksUser()
{
    return VX_UI_GetBlockUserMode() != 0 || VX_UI_GetAnimMode() == 1 || VX_UI_GetShowPreviewGenerationMode() > 0;
}

QString errorLineFor(const char* what, QEvent* event, QObject* receiver)
{
    const QByteArray receiverName = receiver ? receiver->objectName().toLocal8Bit() : QByteArray();
    return QString::asprintf("Error %s sending event %s to object %s (%s)", what, event ? typeid(*event).name() : "",
                             receiverName.constData(), receiver ? typeid(*receiver).name() : "");
}
} // namespace

HDRApplication::HDRApplication(int& argc, char** argv, QString identifier) : QApplication(argc, argv)
{
    Q_UNUSED(identifier);
    installEventFilter(this);
    new CUntitledWindowName(BundleInfo::DisplayName(), this);

    // Files named on the command line arrive like the window system's file-open
    // events. Their paths are fixed now: the start-up changes the working folder.
    // Several files sharing one suffix make one message, read as a series.
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!arg.isEmpty() && !arg.startsWith(QLatin1Char('-')))
            files.append(QFileInfo(arg).absoluteFilePath());
    }
    const QString message = StartMessageFromFiles(files);
    if (!message.isEmpty())
        postEvent(this, new QFileOpenEvent(message));
}

QString HDRApplication::GetOperatingSystemLine() const
{
    // What the running system calls itself stands where the Mac release names its version. Made when asked:
    // the application exists before the translator is installed.
    return tr("Betriebssystem") + QStringLiteral(": ") + QSysInfo::prettyProductName();
}

QString HDRApplication::StartMessageFromFiles(QStringList const& files)
{
    if (files.size() < 2)
        return files.value(0);
    const QString suffix = QFileInfo(files.front()).suffix().toLower();
    for (QString const& file : files)
        if (suffix.isEmpty() || QFileInfo(file).suffix().toLower() != suffix)
            return files.back();
    return files.join(QLatin1Char(' '));
}

bool HDRApplication::notify(QObject* receiver, QEvent* event)
{
    QString errorLine;
    bool memory = false;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& e) {
        memory = true;
        errorLine = errorLineFor(e.what(), event, receiver);
    } catch (...) {
    }

    if (QThread::currentThread() != thread()) {
        // The message and the recovery project belong on the GUI thread.
        QMetaObject::invokeMethod(
            this, [this, memory, errorLine] { HandleFailure(memory, errorLine); }, Qt::QueuedConnection);
        return false;
    }
    HandleFailure(memory, errorLine);
    return false;
}

void HDRApplication::HandleFailure(bool memoryExhausted, const QString& errorLine)
{
    // A failure while the failure is being handled cannot be reported any more.
    static bool s_handling = false;
    if (s_handling) {
        std::fputs("A second failure occurred while handling a failure - ending.\n", stderr);
        std::_Exit(FailureExitCode);
    }
    s_handling = true;
    m_bFailureCaught = true;

    bool saved = false;
    if (g_pHDRMainWindow) {
        try {
            saved = g_pHDRMainWindow->SaveProjectFromFilePath(g_pHDRMainWindow->GetUserFolder() +
                                                              QStringLiteral("Recover.zarnProject"));
        } catch (...) {
            saved = false;
        }
    }

    const QString twoLines = QStringLiteral("\r\n\r\n");
    const QString savedText =
        tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart "
           "automatisch geladen.");
    QString message = tr("Client Version") + QStringLiteral(": ") + QLatin1String(kClientVersion) +
                      QStringLiteral(" (64-Bit)") + QStringLiteral("\r\n") + GetOperatingSystemLine() + twoLines;
    if (memoryExhausted) {
        message += tr("Ein schwerwiegender Speicherfehler ist aufgetreten") + twoLines;
        if (saved)
            message += savedText + twoLines;
        message += errorLine;
    } else {
        message += tr("Ein schwerwiegender Fehler ist aufgetreten");
        if (saved)
            message += twoLines + savedText + twoLines;
    }
    qCritical().noquote() << message;

    // The user must be able to answer the box even while the engine blocks
    // input or a control holds the global input state; the program ends anyway.
    removeEventFilter(this);
    CGlobalState::DeleteInstance();

    QMessageBox box;
    box.setText(message);
    box.exec();

    // A crash must not look like a normal end to whoever started the program.
    QCoreApplication::exit(FailureExitCode);
    s_handling = false;
}

bool HDRApplication::event(QEvent* event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->InterpretReceivedMessage(path, false);
    else
        m_sPendingFileOpenPath = path;
    return true;
}

bool HDRApplication::eventFilter(QObject* watched, QEvent* event)
{
    const bool pass = QObject::eventFilter(watched, event);
    if (!engineBlocksUser())
        return pass;
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::HoverLeave:
        return pass;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return pass;
        VX_UI_SetKeyPressedMode(1);
        return true;
    default:
        return true;
    }
}

// Every stage allocates its pictures afresh (100 MB blocks at 18 megapixels),
// and the C library maps them in 4 KB pages whose first touch costs a fault
// each: on a virtual machine about a quarter of a merge's time. The C library
// asks for 2 MB pages only when its setting is present as the process starts,
// hence the restart.
void HDRApplication::RestartWithLargePages(char** argv)
{
#if defined(__linux__) && defined(__GLIBC__)
    static const char kName[] = "GLIBC_TUNABLES";
    static const char kLargePages[] = "glibc.malloc.hugetlb=1";
    const char* current = std::getenv(kName);
    const std::string before = current ? current : "";
    if (before.find("glibc.malloc.hugetlb") != std::string::npos) {
        // Restarted (or set by the user): the allocator has read it already.
        const std::string added = std::string(":") + kLargePages;
        if (before == kLargePages)
            unsetenv(kName);
        else if (before.ends_with(added))
            setenv(kName, before.substr(0, before.size() - added.size()).c_str(), 1);
        return;
    }
    // The setting exists from C library 2.35 on.
    int major = 0, minor = 0;
    if (std::sscanf(gnu_get_libc_version(), "%d.%d", &major, &minor) != 2 || major < 2 || (major == 2 && minor < 35))
        return;
    // Only where large pages are given on request; "always" needs no restart.
    std::ifstream thp("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string mode;
    std::getline(thp, mode);
    if (mode.find("[madvise]") == std::string::npos || !argv || !argv[0])
        return;
    const std::string with = before.empty() ? kLargePages : before + ":" + kLargePages;
    if (setenv(kName, with.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not restarted: go on with small pages and the environment as it was.
    if (current)
        setenv(kName, before.c_str(), 1);
    else
        unsetenv(kName);
#else
    (void)argv;
#endif
}

void HDRApplication::StartEngine()
{
    const QByteArray textures = (BundleInfo::BundleFolder() + QStringLiteral("/textures/")).toLocal8Bit();
    VX_UI_StartEngine(textures.constData(), QThread::idealThreadCount());
}
