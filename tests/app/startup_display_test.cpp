// The program started as a user starts it, on a real X server (Xvfb): the
// pictures named on its command line appear in its preview, and the window
// manager's close button ends a wait for another program's save.
#include "drivenprogram.h"
#include "exampleproject.h"
#include "picturemeasures.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// Luminance of a picture scaled to a common size.
std::vector<double> luminance(const QImage& image, QSize size)
{
    const QImage scaled =
        image.convertToFormat(QImage::Format_RGB888).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<double> values;
    values.reserve(size_t(size.width()) * size_t(size.height()));
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x) {
            const QRgb p = scaled.pixel(x, y);
            values.push_back(0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p));
        }
    return values;
}

// A picture file as the program reads it (Qt reads no 16-bit TIFF).
QImage readPicture(const QString& path)
{
    const QByteArray name = path.toLocal8Bit();
    FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData());
    FIBITMAP* rgb = dib ? FreeImage_ConvertTo24Bits(dib) : nullptr;
    if (dib)
        FreeImage_Unload(dib);
    if (!rgb)
        return QImage();
    const int w = int(FreeImage_GetWidth(rgb)), h = int(FreeImage_GetHeight(rgb));
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(rgb, h - 1 - y);
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb(line[x * 3 + FI_RGBA_RED], line[x * 3 + FI_RGBA_GREEN], line[x * 3 + FI_RGBA_BLUE]));
    }
    FreeImage_Unload(rgb);
    return image;
}

// Share of the smooth pixels of `reference` (luminance change below 1 of 255
// to each neighbour, neither black nor clipped) where `picture` changes by
// more than 10 of 255: flat rings and blotches a merge would add.
double newHardEdges(const QImage& picture, const QImage& reference)
{
    const QSize size = reference.size();
    const QImage a = picture.convertToFormat(QImage::Format_RGB888).scaled(size);
    const QImage b = reference.convertToFormat(QImage::Format_RGB888);
    auto lum = [](const QImage& image, int x, int y) {
        const QRgb p = image.pixel(x, y);
        return 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
    };
    size_t smooth = 0, gained = 0;
    for (int y = 1; y + 1 < size.height(); ++y)
        for (int x = 1; x + 1 < size.width(); ++x) {
            const double c = lum(b, x, y);
            if (c < 5 || c > 250)
                continue;
            const double change = std::max(std::abs(lum(b, x + 1, y) - c), std::abs(lum(b, x, y + 1) - c));
            if (change >= 1.0)
                continue;
            ++smooth;
            const double d = lum(a, x, y);
            gained += std::max(std::abs(lum(a, x + 1, y) - d), std::abs(lum(a, x, y + 1) - d)) > 10.0;
        }
    return smooth ? double(gained) / double(smooth) : 1.0;
}

double meanDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / double(a.size());
}

// A private X server for one test; `display` is empty when none could start.
struct XServer {
    QProcess process;
    QString display;
    XServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // The server picks a free display and writes its number to standard output.
        process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        if (!process.waitForStarted(10000))
            return;
        QByteArray number;
        for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
            process.waitForReadyRead(100);
            number += process.readAllStandardOutput();
        }
        if (number.trimmed().isEmpty())
            return;
        display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~XServer()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished();
            }
        }
    }
};
} // namespace

class StartupOnDisplayTest : public QObject
{
    Q_OBJECT
private slots:
    void commandLinePicturesAppearInThePreview_data()
    {
        QTest::addColumn<QStringList>("sources");
        const QString bracket = QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_%1.jpg");
        const QString tiff = QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_%1.tif");
        QTest::newRow("one picture") << QStringList{bracket.arg(1)};
        QTest::newRow("three bracket files: their merged picture")
            << QStringList{bracket.arg(0), bracket.arg(1), bracket.arg(2)};
        QTest::newRow("three 16-bit TIFFs: their merged picture") << QStringList{tiff.arg(0), tiff.arg(1), tiff.arg(2)};
    }
    void commandLinePicturesAppearInThePreview()
    {
        QFETCH(QStringList, sources);
        XServer x;
        if (x.display.isEmpty())
            QSKIP("no Xvfb to start");
        QTemporaryDir home;
        QStringList args;
        for (const QString& source : sources) {
            const QString name = QFileInfo(source).fileName();
            QVERIFY(QFile::copy(source, home.filePath(name)));
            args << name;
        }

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("DISPLAY"), x.display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("ZO_DRIVE"), QStringLiteral("preview=%1@500").arg(home.path()));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        p.start(QString::fromLocal8Bit(ZO_DRIVEN_PROGRAM), args);
        QString err;
        // (A report is one write of a whole line.)
        DrivenProgram::WaitForReport(p, err, QStringLiteral("PREVIEW "));
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("PREVIEW ([^\n]*)\n")).match(err);
        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
        }
        QVERIFY2(m.hasMatch(), qPrintable(err));
        const QRegularExpressionMatch v =
            QRegularExpression(
                QStringLiteral("saved=1 exposures=(\\d+) visible=([\\d.]+),([\\d.]+),([\\d.]+),([\\d.]+)"))
                .match(m.captured(1));
        QVERIFY2(v.hasMatch(), qPrintable(m.captured(1)));
        QCOMPARE(v.captured(1).toInt(), int(sources.size()));

        // What the screen shows against the picture, cut like the visible part of the preview.
        const QImage screen(home.filePath(QStringLiteral("screen.png")));
        const QImage merged(home.filePath(QStringLiteral("merged.png")));
        QVERIFY(!screen.isNull() && !merged.isNull());
        const auto visiblePart = [&v](const QImage& image) {
            const double x0 = v.captured(2).toDouble(), y0 = v.captured(3).toDouble();
            const double x1 = v.captured(4).toDouble(), y1 = v.captured(5).toDouble();
            return image.copy(QRect(QPoint(int(x0 * image.width()), int(y0 * image.height())),
                                    QPoint(int(x1 * image.width()) - 1, int(y1 * image.height()) - 1)));
        };
        const QSize size(96, 48);
        const std::vector<double> shown = luminance(screen, size);
        const std::vector<double> resultPart = luminance(visiblePart(merged), size);
        // The screen shows the series' merged picture...
        QVERIFY2(correlation(shown, resultPart) > 0.95, qPrintable(QString::number(correlation(shown, resultPart))));
        QVERIFY2(meanDifference(shown, resultPart) < 12,
                 qPrintable(QString::number(meanDifference(shown, resultPart))));
        // ...and that is the scene of the files given.
        std::vector<double> differences;
        for (const QString& source : sources) {
            const std::vector<double> file = luminance(visiblePart(readPicture(source)), size);
            QVERIFY2(correlation(shown, file) > 0.8, qPrintable(QString::number(correlation(shown, file))));
            differences.push_back(meanDifference(shown, file));
        }
        // Merged, it is none of the exposures: closer to the result than to any of them.
        if (sources.size() > 1)
            for (double d : differences)
                QVERIFY2(meanDifference(shown, resultPart) < d, qPrintable(QString::number(d)));
        // A clean merge: where the middle exposure is smooth, so is the merged picture.
        if (sources.size() > 1) {
            const double edges = newHardEdges(merged, readPicture(sources[sources.size() / 2]));
            QVERIFY2(edges <= 0.005, qPrintable(QString::number(edges)));
        }

        // The screen is kept beside the test run, to be looked at.
        const QString kept = QDir::current().filePath(QStringLiteral("screenshots"));
        QDir().mkpath(kept);
        const QString name = QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        QFile::remove(kept + QStringLiteral("/startup-") + name + QStringLiteral(".png"));
        QVERIFY(screen.save(kept + QStringLiteral("/startup-") + name + QStringLiteral(".png")));
    }

    // The window manager's close button (WM_DELETE_WINDOW, which Qt holds
    // back from a window behind a modal one) while a save or an open waits
    // for another program's save of the project ends the wait as Cancel
    // does: the save says so and the close then asks about the unsaved
    // project; after the cancelled open the program ends at once.
    void closeButtonEndsAWaitForAnotherSave_data()
    {
        QTest::addColumn<bool>("save"); // else an open of the project, asked for by the desktop
        QTest::newRow("save") << true;
        QTest::newRow("open") << false;
    }
    void closeButtonEndsAWaitForAnotherSave()
    {
        QFETCH(bool, save);
        XServer x;
        if (x.display.isEmpty())
            QSKIP("no Xvfb to start");
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("Zarn Orvella 2"));
        QSettings(home.filePath(QStringLiteral("Zarn Orvella 2/language.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("locale"), QStringLiteral("de_DE"));
        const QString project = home.filePath(QStringLiteral("1.zarnProject"));
        QVERIFY(CopyExampleProject(project));
        const QByteArray before = [&project] {
            QFile f(project);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // The other program's save holds the project's lock.
        const int fd = ::open(QFile::encodeName(project).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto closeLock = qScopeGuard([fd] { ::close(fd); });
        const auto lock = [fd] { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; };
        if (!save)
            QVERIFY(lock());

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("DISPLAY"), x.display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Both wait for the test: it lets them go once the window is shown and the lock held.
        env.insert(QStringLiteral("ZO_DRIVE"), save ? QStringLiteral("save=stdin:go;closewait;continue;answer=Ja")
                                                    : QStringLiteral("fileopen=%1@stdin:go;closewait").arg(project));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        p.start(QString::fromLocal8Bit(ZO_DRIVEN_PROGRAM), save ? QStringList{project} : QStringList());
        QString err;
        // The other save begins once the project is open, before this one.
        QVERIFY2(DrivenProgram::WaitForReport(p, err, QStringLiteral("SHOWN_AT:")), qPrintable(err));
        if (save)
            QVERIFY2(lock(), qPrintable(err));
        p.write("go\n");
        // A wait the close did not end lasts minutes; the program ends by itself well before.
        const bool ended = p.waitForFinished(90000);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        err += QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(ended && p.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("CLOSE_ASKED\n")), qPrintable(err));
        const QStringList boxes = DrivenProgram::Boxes(err);
        if (save) {
            QVERIFY2(err.contains(QStringLiteral("SAVED:0")), qPrintable(err));
            const QStringList logs = DrivenProgram::Reports(err, QStringLiteral("PROGRESS"));
            QVERIFY2(logs.size() == 1 && logs.first().contains(QStringLiteral(
                                             "Das Speichern wurde abgebrochen; das Projekt ist nicht gespeichert.")),
                     qPrintable(err));
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().contains(QStringLiteral("ungespeicherte Änderungen")), qPrintable(boxes.first()));
        } else {
            QCOMPARE(boxes, QStringList());
        }
        QFile f(project);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
};

ZO_REGISTER_TEST(StartupOnDisplayTest)
#include "startup_display_test.moc"
