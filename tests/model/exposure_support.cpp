#include "exposure_support.h"

#include "alignmentthreads.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "model_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

MessageLog::MessageLog()
{
    ensureGuiApplication();
    m_pProgress = std::make_unique<HDRProgressThread>(2u, 100000u);
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::OpenCategory(2, false);
    QObject::connect(
        m_pProgress.get(), &HDRProgressThread::sendMessage, m_pProgress.get(),
        [this](SMessage m, f32) { m_Messages.append(m); }, Qt::DirectConnection);
}

// Errors make the progress wait for "Continue" at its end: press it.
MessageLog::~MessageLog()
{
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, m_pProgress.get(), &HDRProgressThread::continueClicked);
    press.start(5);
    m_pProgress.reset();
}

QStringList MessageLog::Texts(unsigned category, unsigned level) const
{
    QStringList out;
    for (const SMessage& m : m_Messages)
        if (m.category == category && m.level == level && !m.text.isEmpty())
            out << m.text;
    return out;
}

QString testPicture(const char* rel) { return QStringLiteral(ZO_TESTDATA_DIR "/") + QLatin1String(rel); }

FIBITMAP* decodeFile(const QString& path)
{
    CExposure::RegisterJobHooks();
    return VX_GetAlignmentJobHooks().loadImageToFiBitmap(path, nullptr);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(bytes), bytes.size());
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

OptionsGuard::OptionsGuard() : m_Load(CExposure::sm_LoadOptions), m_Prepare(CExposure::sm_PrepareOptions)
{
    CExposure::sm_LoadOptions = SExposureLoadOptions{};
    CExposure::sm_PrepareOptions = SExposurePrepareOptions{};
}

OptionsGuard::~OptionsGuard()
{
    CExposure::sm_LoadOptions = m_Load;
    CExposure::sm_PrepareOptions = m_Prepare;
}
