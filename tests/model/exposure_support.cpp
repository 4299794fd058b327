#include "exposure_support.h"

#include "alignmentthreads.h"

#include <QFile>

QStringList messageTexts(const MessageRecorder& recorder, unsigned category, unsigned level)
{
    QStringList out;
    for (const MessageRecorder::SLine& line : recorder.Lines())
        if (line.category == category && line.level == level && !line.text.isEmpty())
            out << line.text;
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
    CExposure::sm_LoadOptions = PlainLoadOptions();
    CExposure::sm_PrepareOptions = PlainPrepareOptions();
}

OptionsGuard::~OptionsGuard()
{
    CExposure::sm_LoadOptions = m_Load;
    CExposure::sm_PrepareOptions = m_Prepare;
}
