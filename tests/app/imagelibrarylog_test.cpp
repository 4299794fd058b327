// The TIFF reader's reports reach the log's debug level, not standard error.
#include "imagelibrarylog.h"
#include "testregistry.h"

#include <FreeImage.h>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace
{

// Loads a TIFF whose camera tags the reader does not know and checks where its report about them
// ends up. A Qt message handler gathers one category's debug lines in g_debug while descriptor 2
// is redirected into a temporary file, so the text can be required in the one and ruled out in the
// other. The load has to happen while both are in place, and the file is read after the
// redirection has ended.
QStringList g_debug;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg && context.category && QByteArray(context.category) == "zarn.imagelibrary")
        g_debug.append(text);
}

// Standard error of the whole process, file descriptor 2, caught in a file for a scope.
class StderrCapture
{
public:
    explicit StderrCapture(const QString& path) : m_Saved(dup(2))
    {
        // Flushed before the switch, so text written earlier does not slip into the file.
        std::fflush(stderr);
        m_File = std::fopen(path.toLocal8Bit().constData(), "w");
        if (m_File)
            dup2(fileno(m_File), 2);
    }
    ~StderrCapture()
    {
        // Flushed while descriptor 2 still leads to the file; after dup2 the rest would go to the
        // real standard error.
        std::fflush(stderr);
        dup2(m_Saved, 2);
        close(m_Saved);
        if (m_File)
            std::fclose(m_File);
    }
    bool ok() const { return m_File && m_Saved >= 0; }

private:
    int m_Saved;
    std::FILE* m_File = nullptr;
};

} // namespace

class ImageLibraryLogTest : public QObject
{
    Q_OBJECT

private slots:
    void tiffTagReportsGoToTheDebugLog()
    {
        InstallImageLibraryLog();
        QTemporaryFile err;
        QVERIFY(err.open());
        err.close();
        QLoggingCategory::setFilterRules(QStringLiteral("zarn.imagelibrary.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        g_debug.clear();
        {
            // The inner scope ends the capture, which restores descriptor 2 and closes the file
            // before it is read below.
            const StderrCapture capture(err.fileName());
            QVERIFY(capture.ok());
            // The bracket's camera tags are unknown to the TIFF reader.
            FIBITMAP* dib = FreeImage_Load(FIF_TIFF, ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_0.tif");
            QVERIFY(dib);
            FreeImage_Unload(dib);
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QFile f(err.fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray printed = f.readAll();
        QVERIFY2(!printed.contains("TIFFFieldWithTag"), printed.left(300).constData());
        QVERIFY(!g_debug.isEmpty());
        QVERIFY2(g_debug.first().contains(QStringLiteral("TIFFFieldWithTag")), qPrintable(g_debug.first()));
    }
};

ZO_REGISTER_TEST(ImageLibraryLogTest)
#include "imagelibrarylog_test.moc"
