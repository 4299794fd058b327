// The batch window's folder scan: listing order, filters, the load waves and
// the grouping of decoded pictures into sequences.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "exposure.h"
#include "hdrbatchexposurewidget.h"
#include "hdrbatchloadthread.h"
#include "hdrbatchwindow.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "io/VX_boundedread.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
// Writes a test bracket picture scaled by `scale` as `target` (PNG, or the
// format `target`'s ending names): the brackets are 512 x 256, a batch
// picture must be at least 500 x 500.
bool WriteScaled(const QString& bracket, int index, double scale, const QString& target, double brighten = 0.0)
{
    const QByteArray source =
        QStringLiteral(ZO_TESTDATA_DIR "/brackets/%1/exp_%2.jpg").arg(bracket).arg(index).toLocal8Bit();
    FIBITMAP* picture = FreeImage_Load(FIF_JPEG, source.constData(), JPEG_ACCURATE);
    if (!picture)
        return false;
    FIBITMAP* scaled = FreeImage_Rescale(picture, int(FreeImage_GetWidth(picture) * scale),
                                         int(FreeImage_GetHeight(picture) * scale), FILTER_BILINEAR);
    FreeImage_Unload(picture);
    if (scaled && brighten != 0.0)
        FreeImage_AdjustBrightness(scaled, brighten);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(target.toLocal8Bit().constData());
    const bool saved =
        scaled && FreeImage_Save(format == FIF_UNKNOWN ? FIF_PNG : format, scaled, target.toLocal8Bit().constData(), 0);
    FreeImage_Unload(scaled);
    return saved;
}

// A BMP of 70 bytes whose header declares a width x height picture of 24 bits.
bool WriteHostileBmp(const QString& path, quint32 width, quint32 height)
{
    QByteArray bmp(70, '\0');
    const auto put32 = [&bmp](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 70);  // file size
    put32(10, 54); // pixel data offset
    put32(14, 40); // info header size
    put32(18, width);
    put32(22, height);
    bmp[26] = 1;  // planes
    bmp[28] = 24; // bits per pixel
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bmp) == bmp.size();
}

// The largest resident size this process has had, in bytes.
qint64 PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

QStringList Names(const QStringList& paths, const QString& folder)
{
    QStringList names;
    for (const QString& path : paths)
        names << QDir(folder).relativeFilePath(path);
    return names;
}
} // namespace

class HDRBatchScanTest : public QObject
{
    Q_OBJECT

    // What the window needs around it: a parent and the docks it reads.
    struct SHost {
        QWidget main;
        HDROperatorDockWidget operators{QStringLiteral("Merge"), nullptr};
        HDRPresetsDockWidget presets{QStringLiteral("Presets"), nullptr};
        HDRPostProcessingDockWidget postProcessing{QStringLiteral("PP"), nullptr};
        HDRInfoDockWidget info;
    };

    QTemporaryDir m_user;
    std::unique_ptr<SHost> m_host;
    HDRBatchWindow* m_window = nullptr;

    HDRBatchWindow& w() { return *m_window; }

    // Scans `folder` with grouping item data `grouping` and waits until the previews are done.
    void Scan(const QString& folder, unsigned grouping)
    {
        w().m_pMatchModeComboBox->setCurrentIndex(w().m_pMatchModeComboBox->findData(grouping));
        w().m_pSourceLineEdit->setText(folder);
        QTRY_VERIFY_WITH_TIMEOUT(!w().IsLoading() && w().PreviewsReady(), 60000);
    }

    QList<int> Counts()
    {
        QList<int> counts;
        for (int i = 0; i < w().NumBatchExposureSlots(); ++i)
            if (HDRBatchExposureWidget* box = w().BatchExposure(i))
                counts << box->NumExposures();
        return counts;
    }

    QStringList FileNames(int slot)
    {
        QStringList names;
        for (const CExposure* e : w().BatchExposure(slot)->m_pExposureSeries->m_vecExposures)
            names << QFileInfo(e->m_strFilePath).fileName();
        names.sort();
        return names;
    }

private slots:
    void initTestCase() { HDROperatorDockWidget::sm_strUserFolder = m_user.path() + "/"; }
    void cleanupTestCase() { HDROperatorDockWidget::sm_strUserFolder.clear(); }

    void init()
    {
        m_host = std::make_unique<SHost>();
        m_window = new HDRBatchWindow(&m_host->main, &m_host->operators, &m_host->presets);
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_host.reset();
    }

    // ---------------------------------------------------------------- listing and filters

    void listingRunsZToAAndNeverFollowsLinks()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir(root).mkdir("sub"));
        for (const char* name : {"b.jpg", "A.jpg", "c.JPG", "nodot", "sub/d.jpg"})
            QVERIFY(Touch(root + "/" + name));
        // A link back to the folder above: following it would never end.
        QVERIFY(QFile::link(root, root + "/sub/loop"));

        QCOMPARE(Names(HDRBatchWindow::ListFolder(root, false), root), QStringList({"c.JPG", "b.jpg", "A.jpg"}));
        QCOMPARE(Names(HDRBatchWindow::ListFolder(root, true), root),
                 QStringList({"sub/d.jpg", "nodot", "c.JPG", "b.jpg", "A.jpg"}));
        QVERIFY(HDRBatchWindow::ListFolder(QString(), true).isEmpty());
        QVERIFY(HDRBatchWindow::ListFolder(root + "/gone", false).isEmpty());
    }

    // A folder of more entries than a photographer keeps is looked at only
    // up to that bound, flat or with its subfolders, and the window names it.
    void listingStopsAtItsBoundAndTheStatusNamesTheFolder()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        const quint64 bound = VX_WalkBound(EWalkKind::Pictures).entries;
        for (quint64 i = 0; i <= bound; ++i) {
            const int fd = ::open(QFile::encodeName(root + QStringLiteral("/note%1.txt").arg(i)).constData(),
                                  O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        for (const bool recursive : {false, true}) {
            bool exceeded = false;
            QCOMPARE(quint64(HDRBatchWindow::ListFolder(root, recursive, &exceeded).size()), bound);
            QVERIFY(exceeded);
        }
        w().m_pMatchModeComboBox->setCurrentIndex(w().m_pMatchModeComboBox->findData(1));
        w().m_pSourceLineEdit->setText(root);
        const QString status = w().m_pStatusLabel->text();
        QVERIFY2(status.startsWith(QStringLiteral("Der Quellordner enthält keine Bilddateien.")), qPrintable(status));
        QVERIFY2(status.contains(QDir::toNativeSeparators(root)) && status.contains(QString::number(bound)),
                 qPrintable(status));
    }

    void filtersByExtensionBitsAndName()
    {
        QCOMPARE(HDRBatchWindow::ExtensionsOf(63).size(), 50);
        QCOMPARE(HDRBatchWindow::ExtensionsOf(1 | 2 | 16 | 32).size(), 24);
        const QStringList files = {"/p/x.bmp",     "/p/IMG_0001.CR2", "/p/a.NEF",   "/p/myIMG.jpg",
                                   "/p/IMG_2.jpg", "/p/jpg",          "/p/b.tif32", "/p/c.hdr"};
        struct {
            unsigned bits;
            const char* text;
            QStringList expected;
        } cases[] = {
            {8, "", {"/p/IMG_0001.CR2", "/p/a.NEF"}},
            {1, "", {"/p/myIMG.jpg", "/p/IMG_2.jpg"}},
            {2, "", {"/p/b.tif32"}},
            {4, "", {"/p/c.hdr"}},
            {63,
             "",
             {"/p/x.bmp", "/p/IMG_0001.CR2", "/p/a.NEF", "/p/myIMG.jpg", "/p/IMG_2.jpg", "/p/b.tif32", "/p/c.hdr"}},
            // The name keeps its slash: "/IMG" only where the name starts with it.
            {63, "/IMG", {"/p/IMG_0001.CR2", "/p/IMG_2.jpg"}},
            {8, "img", {"/p/IMG_0001.CR2"}},
            {63, "nothing", {}},
        };
        for (const auto& c : cases)
            QCOMPARE(HDRBatchWindow::AcceptedFiles(files, c.bits, QLatin1String(c.text)), c.expected);
    }

    // ---------------------------------------------------------------- automatic choice

    void automaticThresholdAndChoice()
    {
        QCOMPARE(HDRBatchWindow::AutoMatchThreshold(0.5f, 6), 0.4f);
        QCOMPARE(HDRBatchWindow::AutoMatchThreshold(0.5f, 4), 0.5f);
        QVERIFY(std::fabs(HDRBatchWindow::AutoMatchThreshold(0.85f, 4) - 0.45f) < 1e-6f);
        QVERIFY(std::fabs(HDRBatchWindow::AutoMatchThreshold(0.1f, 6) - 0.3f) < 1e-6f);
        struct {
            float luminance;
            bool kept;
        } keep[] = {{0.005f, false}, {0.01f, true},  {0.5f, true},          {0.949f, true},
                    {0.95f, false},  {0.96f, false}, {std::nanf(""), false}};
        for (const auto& k : keep)
            QCOMPARE(HDRBatchWindow::AutoKeepsLuminance(k.luminance), k.kept);

        using C = HDRBatchWindow::SAutoCandidate;
        struct {
            const char* what;
            float luminance;
            std::vector<C> candidates;  // newest first
            std::vector<float> matches; // by slot
            int expected;
            int asked; // how many matches were computed
        } cases[] = {
            {"just above the lowered threshold joins", 0.85f, {{0, 0.85f, 1}}, {0.46f}, 0, 1},
            {"exactly the threshold does not", 0.85f, {{0, 0.85f, 1}}, {0.45f}, -1, 1},
            {"too far in brightness is never matched", 0.5f, {{1, 0.56f, 1}, {0, 0.44f, 1}}, {0.9f, 0.9f}, -1, 0},
            {"a tie goes to the newer sequence", 0.5f, {{1, 0.5f, 1}, {0, 0.5f, 1}}, {0.7f, 0.7f}, 1, 2},
            {"a better older match wins", 0.5f, {{1, 0.5f, 1}, {0, 0.5f, 1}}, {0.8f, 0.7f}, 0, 2},
            {"a near-perfect match ends the walk", 0.5f, {{1, 0.5f, 1}, {0, 0.5f, 1}}, {0.8f, 0.995f}, 1, 1},
            {"a full sequence is skipped", 0.5f, {{1, 0.5f, 30}, {0, 0.5f, 29}}, {0.8f, 0.8f}, 0, 1},
        };
        for (const auto& c : cases) {
            int asked = 0;
            const int slot = HDRBatchWindow::ChooseAutomaticSlot(c.luminance, 4, c.candidates, [&](int i) {
                ++asked;
                return c.matches[size_t(i)];
            });
            QVERIFY2(slot == c.expected && asked == c.asked, c.what);
        }
    }

    // ---------------------------------------------------------------- scans

    void fixedGroupingFillsSequencesOfOneSize()
    {
        QTemporaryDir dir;
        // Named so that the Z-to-A order is the bracket order: z0..z2 venice, y0..y2 studio, x0 park at another size.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(WriteScaled("venice-aligned", i, 2.0, dir.filePath(QStringLiteral("z%1.png").arg(2 - i))));
            QVERIFY(WriteScaled("studio-shifted", i, 2.0, dir.filePath(QStringLiteral("y%1.png").arg(2 - i))));
        }
        QVERIFY(WriteScaled("park-ghost", 0, 2.5, dir.filePath("y05.png")));
        QVERIFY(Touch(dir.filePath("broken.png")));

        QSignalSpy progress(w().m_pProgressBar, &QProgressBar::valueChanged);
        // Decoded three at a time: when a picture has been placed, no thread beyond its wave has started.
        int aheadOfWave = 0;
        const auto watch = connect(w().m_pProgressBar, &QProgressBar::valueChanged, this, [&] {
            int started = 0;
            for (const QThread* t : w().m_vecLoadThreads)
                started += t->isRunning() || t->isFinished();
            const int wave = int(w().m_uiFinishedLoadThreads + 2) / 3 * 3;
            aheadOfWave = std::max(aheadOfWave, started - wave);
        });
        Scan(dir.path(), 3);
        disconnect(watch);
        QCOMPARE(aheadOfWave, 0);
        // Placing fills 80 % in equal steps per file, placed or not; the previews the rest.
        QList<int> placing;
        for (const QList<QVariant>& v : progress)
            if (v.at(0).toInt() > 0 && v.at(0).toInt() <= 80 && (placing.isEmpty() || placing.back() != 80))
                placing << v.at(0).toInt();
        QCOMPARE(placing, QList<int>({10, 20, 30, 40, 50, 60, 70, 80}));
        // Waves of three: z2 z1 z0 | y2 y1 y05 | y0 broken. Within a wave the order of
        // placing is the order of decoding, so y05, of another size, may open its sequence
        // before or after y2's; either way it stays alone and y0 still joins y2 and y1.
        QCOMPARE(Counts().size(), 3);
        QCOMPARE(FileNames(0), QStringList({"z0.png", "z1.png", "z2.png"}));
        QList<QStringList> later{FileNames(1), FileNames(2)};
        std::sort(later.begin(), later.end());
        QCOMPARE(later, (QList<QStringList>{{"y0.png", "y1.png", "y2.png"}, {"y05.png"}}));
        QCOMPARE(w().m_vecLoadThreads.size(), size_t(8));
        QCOMPARE(w().m_uiFinishedLoadThreads, 8u);
        QCOMPARE(w().m_pProgressBar->value(), w().m_pProgressBar->maximum());

        // "Einzelbilder": every picture a sequence of its own.
        w().m_pMatchModeComboBox->setCurrentIndex(w().m_pMatchModeComboBox->findData(1));
        QTRY_VERIFY_WITH_TIMEOUT(!w().IsLoading() && w().PreviewsReady(), 60000);
        QCOMPARE(Counts(), QList<int>({1, 1, 1, 1, 1, 1, 1}));
    }

    void unreadableAndTinyPicturesAreLeftOut()
    {
        QTemporaryDir dir;
        QVERIFY(WriteScaled("venice-aligned", 1, 2.0, dir.filePath(QStringLiteral("-Bild ä 1.png"))));
        QFile zero(dir.filePath("zero.png"));
        QVERIFY(zero.open(QIODevice::WriteOnly));
        zero.close();
        QFile garbage(dir.filePath("garbage.jpg"));
        QVERIFY(garbage.open(QIODevice::WriteOnly) && garbage.write(QByteArray(4096, '\x5a')) == 4096);
        garbage.close();
        QImage tiny(1, 1, QImage::Format_RGB32);
        tiny.fill(Qt::gray);
        QVERIFY(tiny.save(dir.filePath("tiny.png")));

        Scan(dir.path(), 1);
        QCOMPARE(Counts(), QList<int>({1}));
        QCOMPARE(FileNames(0), QStringList({QStringLiteral("-Bild ä 1.png")}));
        QCOMPARE(w().m_uiFinishedLoadThreads, 4u);
    }

    // A tiny file declaring a huge picture is refused from its header, as the
    // main window's loader refuses it, and the status says which and why.
    void aHeaderDeclaringAHugePictureIsNeverDecoded()
    {
        QTemporaryDir dir;
        QVERIFY(WriteScaled("venice-aligned", 1, 2.0, dir.filePath("good.png")));
        QVERIFY(WriteHostileBmp(dir.filePath("huge.bmp"), 30000, 30000));
        const qint64 before = PeakResidentBytes();
        Scan(dir.path(), 1);
        QVERIFY2(PeakResidentBytes() - before < (qint64(512) << 20), "the declared picture was allocated");
        QCOMPARE(Counts(), QList<int>({1}));
        QCOMPARE(FileNames(0), QStringList({QStringLiteral("good.png")}));
        const QString status = w().m_pStatusLabel->text();
        QVERIFY2(status.contains(QStringLiteral("huge.bmp: Die Datei ist zu klein für die angegebene Bildgröße")),
                 qPrintable(status));
        QVERIFY2(status.contains(QStringLiteral("30000")), qPrintable(status));
        // A new scan starts without the old refusals.
        QTemporaryDir other;
        QVERIFY(WriteScaled("venice-aligned", 1, 2.0, other.filePath("good.png")));
        w().clearBatchExposures();
        Scan(other.path(), 1);
        QVERIFY2(!w().m_pStatusLabel->text().contains(QStringLiteral("huge.bmp")), qPrintable(status));
    }

    // Pictures that decode but are too small for a batch are still left out;
    // the status counts them instead of calling the folder empty of pictures,
    // alone and beside a picture that is kept, under either grouping.
    void picturesTooSmallForABatchAreCounted_data()
    {
        QTest::addColumn<int>("small");
        QTest::addColumn<bool>("withLarge");
        QTest::addColumn<unsigned>("grouping");
        QTest::addColumn<QString>("headline");
        QTest::newRow("only small, single pictures")
            << 5 << false << 1u << QStringLiteral("Im Quellordner wurde keine Bildsequenz gefunden.");
        QTest::newRow("only small, automatic")
            << 5 << false << 0u << QStringLiteral("Im Quellordner wurde keine Bildsequenz gefunden.");
        QTest::newRow("one small beside a kept one")
            << 1 << true << 1u << QStringLiteral("Bildsequenzen anpassen oder Berechnung starten");
    }
    void picturesTooSmallForABatchAreCounted()
    {
        QFETCH(int, small);
        QFETCH(bool, withLarge);
        QFETCH(unsigned, grouping);
        QFETCH(QString, headline);
        QTemporaryDir dir;
        for (int i = 0; i < small; ++i) {
            QImage picture(64, 32, QImage::Format_RGB32);
            picture.fill(QColor(40 * i, 120, 200));
            QVERIFY(picture.save(dir.filePath(QStringLiteral("small%1.jpg").arg(i)), "JPG"));
        }
        if (withLarge)
            QVERIFY(WriteScaled("venice-aligned", 1, 2.0, dir.filePath(QStringLiteral("large.jpg"))));
        Scan(dir.path(), grouping);
        QCOMPARE(Counts(), withLarge ? QList<int>({1}) : QList<int>());
        QCOMPARE(w().m_pStatusLabel->text(),
                 headline + QStringLiteral("\n%1 Bild(er) kleiner als 500 × 500 Pixel ausgelassen.").arg(small));
        // A new scan counts afresh.
        QTemporaryDir other;
        QVERIFY(WriteScaled("venice-aligned", 1, 2.0, other.filePath(QStringLiteral("large.jpg"))));
        w().clearBatchExposures();
        Scan(other.path(), 1);
        QVERIFY2(!w().m_pStatusLabel->text().contains(QStringLiteral("ausgelassen")),
                 qPrintable(w().m_pStatusLabel->text()));
    }

    // Six JPEGs of 1000 x 500 pixels make sequences as the same pictures as PNG do.
    void jpegsOfTheSmallestHeightAreFoundLikePngs_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<unsigned>("grouping");
        for (const char* ending : {".png", ".jpg"})
            for (unsigned grouping : {0u, 3u})
                QTest::newRow(qPrintable(QStringLiteral("%1 grouping %2").arg(ending).arg(grouping)))
                    << QString::fromLatin1(ending) << grouping;
    }
    void jpegsOfTheSmallestHeightAreFoundLikePngs()
    {
        QFETCH(QString, ending);
        QFETCH(unsigned, grouping);
        QTemporaryDir dir;
        int n = 0;
        for (const char* bracket : {"venice-aligned", "park-ghost"})
            for (int i = 0; i < 3; ++i)
                QVERIFY(WriteScaled(bracket, i, 1000.0 / 512.0, dir.filePath(QStringLiteral("p%1").arg(n++) + ending)));
        FIBITMAP* check = FreeImage_Load(ending == ".jpg" ? FIF_JPEG : FIF_PNG,
                                         dir.filePath(QStringLiteral("p0") + ending).toLocal8Bit().constData(), 0);
        QVERIFY(check);
        QCOMPARE(QSize(int(FreeImage_GetWidth(check)), int(FreeImage_GetHeight(check))), QSize(1000, 500));
        FreeImage_Unload(check);
        Scan(dir.path(), grouping);
        const QString status = w().m_pStatusLabel->text();
        QVERIFY2(!status.contains(QStringLiteral("keine Bilddateien")), qPrintable(status));
        int pictures = 0;
        for (int count : Counts())
            pictures += count;
        QVERIFY2(pictures >= 4, qPrintable(QStringLiteral("%1 pictures placed; %2").arg(pictures).arg(status)));
    }

    // Six 1000 x 500 pictures as outside writers make them (Qt's and FreeImage's
    // JPEG defaults: quality 75, baseline, no Exif), of scenes, one scene six
    // times, gradients and plain greys: automatic grouping, the one that drops
    // pictures by their brightness, places the JPEGs as it places the PNGs.
    void jpegsOfOtherWritersAndScenesArePlacedLikePngs_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("writer");
        for (const char* scene : {"bracket", "same", "gradient", "grey"})
            for (const char* writer : {"qt", "freeimage"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(scene, writer)))
                    << QString::fromLatin1(scene) << QString::fromLatin1(writer);
    }
    void jpegsOfOtherWritersAndScenesArePlacedLikePngs()
    {
        QFETCH(QString, scene);
        QFETCH(QString, writer);
        const auto picture = [&scene](int i) {
            QImage image(1000, 500, QImage::Format_RGB32);
            if (scene == QLatin1String("bracket") || scene == QLatin1String("same")) {
                const int index = scene == QLatin1String("same") ? 1 : i % 3;
                const char* bracket = i < 3 || scene == QLatin1String("same") ? "venice-aligned" : "park-ghost";
                image = QImage(QStringLiteral(ZO_TESTDATA_DIR "/brackets/%1/exp_%2.jpg").arg(bracket).arg(index))
                            .scaled(1000, 500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
            } else if (scene == QLatin1String("gradient")) {
                for (int y = 0; y < 500; ++y)
                    for (int x = 0; x < 1000; ++x) {
                        const int v = std::min(255, x * 255 / 999 * (i + 2) / 5);
                        image.setPixel(x, y, qRgb(v, v, v));
                    }
            } else {
                image.fill(QColor(40 + 40 * i, 40 + 40 * i, 40 + 40 * i));
            }
            return image;
        };
        QList<int> placed;
        for (const QString& ending : {QStringLiteral(".png"), QStringLiteral(".jpg")}) {
            QTemporaryDir dir;
            for (int i = 0; i < 6; ++i) {
                const QImage image = picture(i);
                QVERIFY(image.size() == QSize(1000, 500));
                const QString path = dir.filePath(QStringLiteral("IMG_%1").arg(i) + ending);
                if (ending == QLatin1String(".jpg") && writer == QLatin1String("freeimage")) {
                    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(
                        const_cast<uchar*>(image.constBits()), image.width(), image.height(), int(image.bytesPerLine()),
                        32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, true);
                    FIBITMAP* rgb = bitmap ? FreeImage_ConvertTo24Bits(bitmap) : nullptr;
                    QVERIFY(rgb && FreeImage_Save(FIF_JPEG, rgb, path.toLocal8Bit().constData(), JPEG_DEFAULT));
                    FreeImage_Unload(rgb);
                    FreeImage_Unload(bitmap);
                } else {
                    QVERIFY(image.save(path));
                }
            }
            w().clearBatchExposures();
            Scan(dir.path(), 0);
            int pictures = 0;
            for (int count : Counts())
                pictures += count;
            const QString status = w().m_pStatusLabel->text();
            QVERIFY2(pictures == 0 || !status.contains(QStringLiteral("keine Bilddateien")), qPrintable(status));
            placed << pictures;
            w().m_pSourceLineEdit->setText(QString());
        }
        QVERIFY2(placed[0] > 0, "the PNGs were placed");
        QCOMPARE(placed[1], placed[0]);
    }

    // A computation of the GUI thread turns the event loop from its progress
    // reports. Loads that end meanwhile wait for its end: placing a picture
    // merges its sequence, and a merge inside another merge's progress report
    // overwrote that merge's engine records and freed its scratch.
    void picturesLoadedDuringAComputationArePlacedAfterIt()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 3; ++i)
            QVERIFY(WriteScaled("venice-aligned", i, 2.0, dir.filePath(QStringLiteral("v%1.png").arg(i))));
        w().m_pMatchModeComboBox->setCurrentIndex(w().m_pMatchModeComboBox->findData(3));
        w().m_pSourceLineEdit->setText(dir.path());
        QVERIFY(w().IsLoading());
        const auto allEnded = [this] {
            return std::all_of(w().m_vecLoadThreads.begin(), w().m_vecLoadThreads.end(),
                               [](const QThread* t) { return t->isFinished(); });
        };
        // A thread has posted its finished signal when it counts as finished;
        // a few more turns deliver them all.
        QElapsedTimer clock;
        clock.start();
        int turnsAfter = 0;
        while (turnsAfter < 5 && clock.elapsed() < 60000) {
            turnsAfter += allEnded() ? 1 : 0;
            HDRProgressThread::ProcessEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(1);
        }
        QVERIFY(allEnded());
        QCOMPARE(w().NumBatchExposureSlots(), 0);
        QCOMPARE(w().m_uiFinishedLoadThreads, 0u);
        QCOMPARE(w().m_vecWaitingPictures.size(), size_t(3));
        // Placed once it has ended, into one sequence as without the wait.
        QTRY_VERIFY_WITH_TIMEOUT(!w().IsLoading() && w().PreviewsReady(), 60000);
        QCOMPARE(Counts(), QList<int>({3}));
        QCOMPARE(FileNames(0), QStringList({"v0.png", "v1.png", "v2.png"}));
        QVERIFY(w().m_vecWaitingPictures.empty());
    }

    void automaticGroupingJoinsByBrightnessAndStructure()
    {
        QTemporaryDir dir;
        // One scene twice at nearly the same brightness, the same scene much darker, and
        // a black and a white picture, which automatic grouping leaves out.
        QVERIFY(WriteScaled("venice-aligned", 1, 2.0, dir.filePath("a.png")));
        QVERIFY(WriteScaled("venice-aligned", 1, 2.0, dir.filePath("b.png"), 3.0));
        QVERIFY(WriteScaled("venice-aligned", 0, 2.0, dir.filePath("c.png")));
        for (auto [name, colour] : {std::pair{"d.png", Qt::black}, std::pair{"e.png", Qt::white}}) {
            QImage plain(600, 600, QImage::Format_RGB32);
            plain.fill(colour);
            QVERIFY(plain.save(dir.filePath(name)));
        }
        Scan(dir.path(), 0);
        QList<int> counts = Counts();
        std::sort(counts.begin(), counts.end());
        QCOMPARE(counts, QList<int>({1, 2}));
        for (int i = 0; i < w().NumBatchExposureSlots(); ++i)
            if (w().BatchExposure(i)->NumExposures() == 2)
                QCOMPARE(FileNames(i), QStringList({"a.png", "b.png"}));
        QCOMPARE(w().m_uiFinishedLoadThreads, 5u);
    }

    void emptyFolderSaysSoAndAStoppedScanNeverCounts()
    {
        QTemporaryDir empty;
        QVERIFY(Touch(empty.filePath("notes.txt")));
        w().m_pMatchModeComboBox->setCurrentIndex(w().m_pMatchModeComboBox->findData(1));
        w().m_pSourceLineEdit->setText(empty.path());
        QCOMPARE(w().m_pStatusLabel->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."));
        QVERIFY(w().m_vecLoadThreads.empty());

        QTemporaryDir dir;
        for (int i = 0; i < 3; ++i)
            QVERIFY(WriteScaled("venice-aligned", i, 2.0, dir.filePath(QStringLiteral("v%1.png").arg(i))));
        w().m_pMatchModeComboBox->setCurrentIndex(w().m_pMatchModeComboBox->findData(1));
        w().m_pSourceLineEdit->setText(dir.path());
        QVERIFY(w().IsLoading());
        // The first scan's threads finish while the second one starts: their queued
        // signals must not be placed or counted for it.
        QTest::qWait(200);
        w().stopImageLoading();
        w().stopPreviewCalculation();
        w().clearBatchExposures();
        w().startImageLoading();
        QTRY_VERIFY_WITH_TIMEOUT(!w().IsLoading() && w().PreviewsReady(), 60000);
        QCOMPARE(Counts(), QList<int>({1, 1, 1}));
        QCOMPARE(w().m_uiFinishedLoadThreads, 3u);
        w().stopImageLoading();
        QVERIFY(w().m_vecLoadThreads.empty());
        QCOMPARE(w().m_pProgressBar->value(), 0);
        QVERIFY(!w().m_pProgressBar->isEnabled());
    }
};

ZO_REGISTER_TEST(HDRBatchScanTest)
#include "hdrbatchscan_test.moc"
