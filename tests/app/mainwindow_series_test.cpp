// Documents made from the series: the synthetic series of the result
// picture, the significance test that removes exposures, the mask picture
// and the export of every exposure with its weights as alpha.
#include "../ordinaryuser.h"
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrexternalprograms.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrseriesfiles.h"
#include "io/VX_safefile.h"
#include "modalhelpers.h"
#include "options.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

using namespace DocumentsTest;

namespace
{
// Answers the message boxes that come one after the other, each with the
// button of the next text; notes every box's text and informative text.
class CBoxAnswers
{
public:
    // Has to be made before the command that opens the boxes. The command blocks inside each box,
    // but the box's own event loop keeps the timer running, and the timer gives the answers.
    explicit CBoxAnswers(QStringList answers) : m_Answers(std::move(answers))
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Boxes live on the stack: a later one may take the address of an earlier one.
            if (!box || !box->isVisible() || box->property("answeredByTest").toBool())
                return;
            // A clicked box can still be the active one at the next tick; the mark keeps it from
            // using up the answer meant for the box after it.
            box->setProperty("answeredByTest", true);
            texts << box->text();
            informative << box->informativeText();
            // With no answers left the text is empty. A text that matches no button closes the box
            // by reject(), so an unexpected box cannot hang the test.
            const QString answer = m_Answers.isEmpty() ? QString() : m_Answers.takeFirst();
            if (QPushButton* button = ButtonWithText(box, answer))
                button->click();
            else
                box->reject();
        });
        m_Timer.start(10);
    }
    QStringList texts;
    QStringList informative;
    // Zero means that every expected question was really asked. The tests check it after the
    // command, as a box that never came would otherwise go unnoticed.
    int Left() const { return int(m_Answers.size()); }

private:
    QStringList m_Answers;
    QTimer m_Timer;
};

// The editor starts that the commands asked for.
class CLaunchRecorder
{
public:
    // Keeps only the file list of each start; the program is ignored. As the lambda holds this
    // object's address, it must outlive the commands, and the destructor takes the hook away.
    CLaunchRecorder()
    {
        HDRExternalPrograms::SetRecorder([this](const QString&, const QStringList& files) { starts << files; });
    }
    ~CLaunchRecorder() { HDRExternalPrograms::SetRecorder({}); }
    QList<QStringList> starts;
};

// A picture in one common form, so that 8-bit and 16-bit files can be compared with the same
// numbers. The default values also stand for a file that could not be read.
struct SPicture {
    int width = 0;
    int height = 0;
    int bits = 0;
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    std::vector<double> rgba; // top row first, 0..65535 (8-bit values times 257)
};

// Reads a file back through FreeImage, independently of the window that wrote it. On failure width
// and height are 0; for a pixel type that no branch below handles the size is set but rgba stays
// empty.
SPicture readPicture(const QString& path)
{
    SPicture p;
    const QByteArray name = path.toLocal8Bit();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    FIBITMAP* dib = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, name.constData(), 0);
    if (!dib)
        return p;
    p.width = int(FreeImage_GetWidth(dib));
    p.height = int(FreeImage_GetHeight(dib));
    p.bits = int(FreeImage_GetBPP(dib));
    p.type = FreeImage_GetImageType(dib);
    p.rgba.reserve(size_t(p.width) * size_t(p.height) * 4);
    for (int y = 0; y < p.height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(dib, p.height - 1 - y);
        for (int x = 0; x < p.width; ++x) {
            if (p.type == FIT_RGBA16) {
                const auto* px = reinterpret_cast<const FIRGBA16*>(line) + x;
                p.rgba.insert(p.rgba.end(), {double(px->red), double(px->green), double(px->blue), double(px->alpha)});
            } else if (p.type == FIT_RGB16) {
                const auto* px = reinterpret_cast<const FIRGB16*>(line) + x;
                p.rgba.insert(p.rgba.end(), {double(px->red), double(px->green), double(px->blue), 65535.0});
            } else if (p.type == FIT_BITMAP && (p.bits == 32 || p.bits == 24)) {
                // The byte order of red and blue depends on the platform; the FI_RGBA constants
                // carry it. The factor 257 maps 255 to 65535 exactly. Pictures without alpha count
                // as opaque.
                const BYTE* px = line + x * (p.bits / 8);
                p.rgba.insert(p.rgba.end(),
                              {px[FI_RGBA_RED] * 257.0, px[FI_RGBA_GREEN] * 257.0, px[FI_RGBA_BLUE] * 257.0,
                               p.bits == 32 ? px[FI_RGBA_ALPHA] * 257.0 : 65535.0});
            }
        }
    }
    FreeImage_Unload(dib);
    return p;
}

// The mean over all pixels, weighted by the eye's response to red, green and blue. Alpha is left
// out, and an empty picture gives 0.
double meanLuminance(const SPicture& p)
{
    double sum = 0;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        sum += 0.299 * p.rgba[i] + 0.587 * p.rgba[i + 1] + 0.114 * p.rgba[i + 2];
    return p.rgba.empty() ? 0.0 : sum / double(p.rgba.size() / 4);
}

// A copy of a 16-bit TIFF with every sample divided by `divisor`.
bool darkenedCopy(const QString& source, const QString& target, int divisor)
{
    FIBITMAP* dib = FreeImage_Load(FIF_TIFF, source.toLocal8Bit().constData(), 0);
    if (!dib)
        return false;
    const unsigned width = FreeImage_GetWidth(dib), height = FreeImage_GetHeight(dib);
    // Samples per pixel: 48 bits give 3 and 64 bits give 4. An alpha channel is therefore divided
    // as well.
    const unsigned samples = FreeImage_GetBPP(dib) / 16;
    // The second condition skips 8-bit pictures, whose rows cannot be read as 16-bit samples. They
    // are not saved either, and the function returns false.
    for (unsigned y = 0; y < height && FreeImage_GetImageType(dib) != FIT_BITMAP; ++y) {
        auto* line = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(dib, int(y)));
        for (unsigned i = 0; i < width * samples; ++i)
            line[i] = uint16_t(line[i] / divisor);
    }
    const bool ok =
        FreeImage_GetImageType(dib) != FIT_BITMAP && FreeImage_Save(FIF_TIFF, dib, target.toLocal8Bit().constData(), 0);
    FreeImage_Unload(dib);
    return ok;
}

// One answer per question, in the order they are asked: the number of pictures, the range, the
// method and whether to open the editor.
const QStringList kGammaAnswers{"Drei", "(-2 .. 0 EV .. +2)", "Gamma Korrektur", "Nein"};
} // namespace

// The tests share one window, and many also take over the series the test before left. Those that
// need a certain series check for it and load the bracket again if it is not there.
class MainWindowSeriesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;
    QStringList m_bracket;
    float m_oldPreviewSize = 0.0f;
    int m_oldAskForSave = 1;

    HDRMainWindow& w() { return *m_window; }
    QString Path(const QString& name) const { return m_home.filePath(name); }
    // Asked anew on every use and not kept, because loading can put another series in its place.
    CExposureSeries* Series() { return w().ExposureSeries(); }

    // A failed check in here ends only this helper. The calling test goes on, though it is already
    // counted as failed.
    void LoadBracket(const QStringList& files)
    {
        VX_UI_SetAskForSaveProjectMode(0);
        w().loadExposureLatitude(files, true);
        QVERIFY(Series());
        QCOMPARE(Series()->Count(), int(files.size()));
    }

    static SFileDialogHooks SaveAnswer(const QString& answer, QString* proposed = nullptr, QString* filter = nullptr,
                                       QString* chosenFilter = nullptr)
    {
        SFileDialogHooks hooks;
        hooks.saveFileName = [=](QWidget*, const QString&, const QString& path, const QString& filters,
                                 QString* selected) {
            if (proposed)
                *proposed = path;
            if (filter)
                *filter = filters;
            // A row with an empty filter leaves the dialog's own preselection alone.
            if (selected && chosenFilter && !chosenFilter->isEmpty())
                *selected = *chosenFilter;
            return answer;
        };
        return hooks;
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        // Set before the window exists, so that the settings it reads and writes lie in the
        // temporary folder.
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        g_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(0);
        // The old value is taken before the small preview is set; cleanupTestCase() gives it back.
        m_oldPreviewSize = VX_UI_GetPreviewSize();
        VX_UI_SetPreviewSize(0.2f);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("bracket"))));
        m_bracket = Bracket(Path(QStringLiteral("bracket")));
        QCOMPARE(m_bracket.size(), 3);
    }
    void cleanupTestCase()
    {
        HDRFileDialogs::SetHooks(SFileDialogHooks());
        // The window is destroyed while HOME still names the temporary folder, and before the
        // saved settings are put back.
        m_window.reset();
        VX_UI_SetPreviewSize(m_oldPreviewSize);
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
        qputenv("HOME", m_oldHome);
    }

    // ---- the arithmetic

    void numberedNames_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("first of five") << "/x/pic.tif" << 1 << "/x/pic_01.tif";
        QTest::newRow("fifth") << "/x/pic.tif" << 5 << "/x/pic_05.tif";
        QTest::newRow("upper-case ending kept") << "Series.TIF" << 1 << "Series_01.TIF";
        // Numbers are filled up to two digits, so 5 becomes "_05" while 11 stays as it is.
        QTest::newRow("ten and on") << "/x/Series.tiff" << 11 << "/x/Series_11.tiff";
        // Only the last dot separates the ending: "a.b.tiff" splits into "a.b" and "tiff".
        QTest::newRow("dots in the name") << "/x/a.b.tiff" << 2 << "/x/a.b_02.tiff";
        // A dot in the folder must not be taken for the start of an ending. The ending is then
        // empty, but the dot before it is still written, hence the name closing with a dot.
        QTest::newRow("dot only in the folder") << "/x.y/pic" << 3 << "/x.y/pic_03.";
    }
    void numberedNames()
    {
        QFETCH(QString, target);
        QFETCH(int, number);
        QFETCH(QString, name);
        QString base, extension;
        SeriesFiles::SplitTarget(target, &base, &extension);
        QCOMPARE(SeriesFiles::NumberedName(base, number, extension), name);
    }
    void filterSuffixes()
    {
        // The suffix is what stands between the dot of "*.tif" and the closing bracket, not the
        // words in front.
        QCOMPARE(SeriesFiles::FilterSuffix(QStringLiteral("TIFF 16-Bit (*.tiff)")), QStringLiteral("tiff"));
        QCOMPARE(SeriesFiles::FilterSuffix(QStringLiteral("TIF 8-Bit (*.tif)")), QStringLiteral("tif"));
        QCOMPARE(SeriesFiles::FilterSuffix(QString()), QString());
    }

    void gammaExponents_data()
    {
        // An index into the ranges on offer: 0 is ±1, 1 is ±2, 2 is ±4 and 3 is ±6.
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("gamma");
        QTest::newRow("±2 darkest") << 1 << 0 << 3 << 3.0;
        QTest::newRow("±2 brightest") << 1 << 2 << 3 << 0.35;
        // The steps follow a square root, not a straight line. Picture 1 of 3 lies at t = 0.5,
        // whose root is about 0.707, so gamma is 0.293 * 3.0 + 0.707 * 0.35, about 1.126. A
        // straight line would give 1.675.
        QTest::newRow("±2 middle of 3") << 1 << 1 << 3 << (1 - std::sqrt(0.5)) * 3.0 + std::sqrt(0.5) * 0.35;
        QTest::newRow("±1 ends") << 0 << 4 << 5 << 0.5;
        // Picture 1 of 5 lies at t = 0.25 with the root 0.5, so both ends count half: 2.125.
        QTest::newRow("±4 second of 5") << 2 << 1 << 5 << 0.5 * 4.0 + 0.5 * 0.25;
        QTest::newRow("±6 darkest of 11") << 3 << 0 << 11 << 6.0;
    }
    void gammaExponents()
    {
        QFETCH(int, range);
        QFETCH(int, i);
        QFETCH(int, n);
        QFETCH(double, gamma);
        QVERIFY(std::fabs(SeriesFiles::GammaExponent(SeriesFiles::SyntheticRange(range), i, n) - gamma) < 1e-12);
    }

    // Unlike the gamma exponents, these parameters rise in equal steps from the darkest to the
    // brightest end. For ±4 and nine pictures they go from 0.3 to 0.7 in steps of 0.05, so picture
    // 4 sits at 0.5.
    void evParameters()
    {
        const auto& one = SeriesFiles::SyntheticRange(0);
        QCOMPARE(SeriesFiles::EvParameter(one, 0, 3), 0.4);
        QCOMPARE(SeriesFiles::EvParameter(one, 2, 3), 0.6);
        // The ±1 choice logs ±2 EV by the parameter's rule.
        QVERIFY(std::fabs(SeriesFiles::EvOfParameter(0.4) + 2.0) < 1e-9);
        const auto& four = SeriesFiles::SyntheticRange(2);
        for (int i = 0; i < 9; ++i)
            QVERIFY(std::fabs(SeriesFiles::EvParameter(four, i, 9) - (0.3 + 0.05 * i)) < 1e-12);
        QCOMPARE(SeriesFiles::SyntheticRange(3).evDarkest, 0.2);
        QCOMPARE(SeriesFiles::SyntheticRange(3).evBrightest, 0.8);
    }

    void gammaTable()
    {
        std::vector<uint16_t> table(65536);
        SeriesFiles::BuildGammaTable(2.0, table.data());
        QCOMPARE(int(table[0]), 0);
        QCOMPARE(int(table[65535]), 65535);
        // The table cuts off and does not round: 32768 squared over 65535 is 16384.25 and becomes
        // 16384.
        QCOMPARE(int(table[32768]), int(std::pow(32768.0 / 65535.0, 2.0) * 65535.0));
        // An exponent of 1 must change nothing; a loss through cutting off would show here as a
        // value one too low.
        SeriesFiles::BuildGammaTable(1.0, table.data());
        for (int v : {1, 1000, 40000, 65534})
            QCOMPARE(int(table[size_t(v)]), v);
        // The table maps every sample of every row.
        const uint16_t source[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // Two by two pixels with three samples each. All twelve source values differ, so a skipped
        // row or channel leaves a wrong number.
        uint16_t target[12] = {};
        std::vector<uint16_t> doubled(65536);
        for (size_t v = 0; v < doubled.size(); ++v)
            doubled[v] = uint16_t(v * 2);
        SeriesFiles::ApplyTable(doubled.data(), source, target, 2, 2);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(int(target[i]), 2 * (i + 1));
    }

    void thresholds()
    {
        // 655.35 is a hundredth of 65535. The argument 4 halves it to 327.675, and 0 is treated
        // like 1.
        QCOMPARE(SeriesFiles::SignificanceThreshold(1), 655.35);
        QCOMPARE(SeriesFiles::SignificanceThreshold(4), 655.35 / 2);
        QCOMPARE(SeriesFiles::SignificanceThreshold(0), 655.35);
    }

    void weightAlpha()
    {
        // The automatic and the manual weight are added and kept within 0..65535: 67000 becomes
        // 65535, -200 becomes 0 and 29000 stays.
        QCOMPARE(int(SeriesFiles::WeightAlpha(65000, 2000)), 65535);
        QCOMPARE(int(SeriesFiles::WeightAlpha(100, -300)), 0);
        QCOMPARE(int(SeriesFiles::WeightAlpha(30000, -1000)), 29000);
    }

    void weightStatistics()
    {
        std::vector<unsigned short> weights{0, 100, 200, 65535};
        QCOMPARE(w().GetAverageWeightFromExposure(weights.data(), 2, 2), (300.0 + 65535.0) / 4.0);
        // A uniform picture has no sharpness.
        std::vector<unsigned short> flat(4 * 4 * 3, 30000);
        std::vector<unsigned short> full(16, 65535);
        QCOMPARE(w().GetAverageWeightSharpenessFromExposure(flat.data(), full.data(), 4, 4), 0.0);
        std::vector<unsigned short> edge(flat);
        // Blackens the last of the four columns in all three channels, which leaves one vertical
        // edge in a picture that is otherwise even.
        for (int y = 0; y < 4; ++y)
            for (int c = 0; c < 3; ++c)
                edge[size_t(y * 4 + 3) * 3 + size_t(c)] = 0;
        QVERIFY(w().GetAverageWeightSharpenessFromExposure(edge.data(), full.data(), 4, 4) > 0.0);
    }

    // The sharpness statistic samples every b-th pixel, b growing with the pixel count:
    // with the weight in a single column k only, the result is above 0 exactly when k is sampled.
    void sharpnessSamplingStep_data()
    {
        // The width is always 1000, so the height sets the pixel count. The rows sit at the limits
        // where the step grows, and the limit itself already belongs to the larger step.
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("step");
        QTest::newRow("999,000 pixels") << 999 << 1;
        QTest::newRow("1,000,000 pixels") << 1000 << 2;
        QTest::newRow("4,999,000 pixels") << 4999 << 2;
        QTest::newRow("5,000,000 pixels") << 5000 << 3;
        QTest::newRow("10,000,000 pixels") << 10000 << 4;
        QTest::newRow("20,000,000 pixels") << 20000 << 5;
    }
    void sharpnessSamplingStep()
    {
        QFETCH(int, height);
        QFETCH(int, step);
        const int width = 1000;
        const size_t n = size_t(width) * size_t(height);
        // A checkerboard: every pixel differs from its neighbours.
        std::vector<unsigned short> picture(n * 3);
        // Neighbours of 60000 and 1000 everywhere make the sharpness above 0 at any sampled pixel,
        // so a result of 0 can only mean that the weighted column was not visited.
        for (size_t i = 0; i < n; ++i) {
            const size_t x = i % size_t(width), y = i / size_t(width);
            std::fill_n(picture.begin() + std::ptrdiff_t(i * 3), 3, (x + y) % 2 ? 60000 : 1000);
        }
        std::vector<unsigned short> weights(n, 0);
        // With a step of 3 only columns 3 and 6 may give a result, with a step of 5 only column 5.
        // This also shows that sampling starts again at column 0 in each row: one run through the
        // whole picture with step 3 would sooner or later meet every column, as 1000 is not a
        // multiple of 3.
        for (int column = 1; column <= 6; ++column) {
            for (int y = 0; y < height; ++y)
                weights[size_t(y) * size_t(width) + size_t(column)] = 65535;
            const double result =
                w().GetAverageWeightSharpenessFromExposure(picture.data(), weights.data(), width, height);
            QVERIFY2((result > 0.0) == (column % step == 0),
                     qPrintable(QStringLiteral("column %1: %2").arg(column).arg(result)));
            // The column is emptied again, so that each round has weight in one column only.
            for (int y = 0; y < height; ++y)
                weights[size_t(y) * size_t(width) + size_t(column)] = 0;
        }
    }

    // ---- one exposure file

    void exposureFileAlphaAndRows_data()
    {
        QTest::addColumn<QString>("name");
        // With 1 the alpha comes from the weights, with 0 the file is opaque. The ending chooses
        // the depth: ".tiff" gives 16 bits per sample and ".tif", in either case, gives 8.
        QTest::addColumn<int>("alphaFromWeights");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("alphaHigh");
        QTest::addColumn<double>("alphaLow");
        QTest::newRow("16-bit weights") << "one.tiff" << 1 << int(FIT_RGBA16) << 65535.0 << 0.0;
        QTest::newRow("8-bit weights") << "one.tif" << 1 << int(FIT_BITMAP) << 255.0 * 257 << 0.0;
        QTest::newRow("8-bit upper case") << "one.TIF" << 1 << int(FIT_BITMAP) << 255.0 * 257 << 0.0;
        QTest::newRow("16-bit opaque") << "opaque.tiff" << 0 << int(FIT_RGBA16) << 65535.0 << 65535.0;
        QTest::newRow("8-bit opaque") << "opaque.tif" << 0 << int(FIT_BITMAP) << 255.0 * 257 << 255.0 * 257;
    }
    void exposureFileAlphaAndRows()
    {
        QFETCH(QString, name);
        QFETCH(int, alphaFromWeights);
        QFETCH(int, type);
        QFETCH(double, alphaHigh);
        QFETCH(double, alphaLow);
        // 2 x 2: the top row is bright red, the bottom row dark blue.
        unsigned short picture[] = {60000, 0, 0, 60000, 0, 0, 0, 0, 1000, 0, 0, 1000};
        unsigned short weights[] = {65000, 65000, 100, 100};
        // Added to the weights above, these go past both ends: 67000 in the top row is cut to
        // 65535, and -200 in the bottom row becomes 0.
        short manual[] = {2000, 2000, -300, -300};
        const QString path = Path(QStringLiteral("file/") + name);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("file"))));
        QVERIFY(w().ExportExposureFile(path, picture, weights, manual, 2, 2, alphaFromWeights, m_bracket[1]));
        const SPicture p = readPicture(path);
        QCOMPARE(int(p.type), type);
        QCOMPARE(p.width, 2);
        QCOMPARE(p.height, 2);
        // One 8-bit step. 60000 keeps its high byte 234 and reads back as 234 * 257 = 60138, which
        // is 138 off; 16-bit files must match exactly.
        const double tolerance = type == FIT_BITMAP ? 257.0 : 0.0;
        QVERIFY(std::fabs(p.rgba[0] - 60000) <= tolerance); // top row red
        // Each pixel takes four values, so the bottom row starts at index 8, and 2 is its blue.
        // Together with the red check this fails if the rows were written upside down.
        QVERIFY(std::fabs(p.rgba[8 + 2] - 1000) <= tolerance);
        QCOMPARE(p.rgba[3], alphaHigh);
        QCOMPARE(p.rgba[8 + 3], alphaLow);
    }

    void exposureFileRefusals()
    {
        unsigned short picture[12] = {};
        unsigned short weights[4] = {};
        short manual[4] = {};
        // Neither ".tif" nor ".tiff": nothing is written.
        QVERIFY(!w().ExportExposureFile(Path(QStringLiteral("file/x.png")), picture, weights, manual, 2, 2, 1, {}));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("file/x.png"))));
        // Made before the writes that fail, as they leave a progress window open.
        ProgressWatcher watcher;
        QVERIFY(!w().ExportExposureFile(Path(QStringLiteral("missing/x.tiff")), picture, weights, manual, 2, 2, 1, {}));
        QVERIFY(
            !w().ExportExposureFile(Path(QStringLiteral("file/empty.tiff")), picture, weights, manual, 0, 2, 1, {}));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("file/empty.tiff"))));
    }

    // ---- the exposure-series export

    void exportWritesEveryExposureWithItsWeights_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("chosenFilter");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("type");
        QTest::newRow("Series.TIF: 8-bit") << "export8/Series.TIF"
                                           << ""
                                           << "export8/Series_01.TIF" << int(FIT_BITMAP);
        QTest::newRow("Series.tiff: 16-bit") << "export16/Series.tiff"
                                             << ""
                                             << "export16/Series_01.tiff" << int(FIT_RGBA16);
        // The typed name has no ending, so the one of the chosen filter is added, and with it the
        // 8-bit depth.
        QTest::newRow("no ending: the filter's") << "exportplain/Series"
                                                 << "TIF 8-Bit (*.tif)"
                                                 << "exportplain/Series_01.tif" << int(FIT_BITMAP);
    }
    void exportWritesEveryExposureWithItsWeights()
    {
        QFETCH(QString, answer);
        QFETCH(QString, chosenFilter);
        QFETCH(QString, firstName);
        QFETCH(int, type);
        if (!Series() || Series()->Count() != 3)
            LoadBracket(m_bracket);
        const QString folder = QFileInfo(Path(answer)).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        QString proposed, filters;
        CLaunchRecorder launches;
        ProgressWatcher watcher;
        {
            // The hooks are set for the length of this block only; the checks after it no longer
            // need a dialog.
            DialogHooks hooks(SaveAnswer(Path(answer), &proposed, &filters, &chosenFilter));
            w().exportExposureSeries();
        }
        QCOMPARE(filters, QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"));
        QVERIFY(proposed.endsWith(QLatin1Char('/') + Series()->GetMergedFilename(30, false)));
        QVERIFY(watcher.Log().contains(QStringLiteral("Belichtungsreihe wird exportiert.")));
        QCOMPARE(launches.starts.size(), 1);
        // All files go to the editor in one start, not in one start per file.
        QCOMPARE(launches.starts[0].size(), 3);
        QCOMPARE(launches.starts[0][0], QDir::toNativeSeparators(Path(firstName)));

        // Preview mode leaves the buffers at preview size or full size; the files follow the scaling factor.
        const bool full = VX_UI_GetPreviewScalingFactor() < 1.0f;
        // The size and the buffers below have to come from the same choice, full or preview;
        // mixing them would read past the end of the smaller buffer.
        const int width = full ? Series()->m_iWidth : Series()->m_iWidthPrev;
        const int height = full ? Series()->m_iHeight : Series()->m_iHeightPrev;
        for (int e = 0; e < 3; ++e) {
            const SPicture p = readPicture(launches.starts[0][e]);
            QCOMPARE(int(p.type), type);
            QCOMPARE(p.width, width);
            QCOMPARE(p.height, height);
            const CExposure* exposure = Series()->m_vecExposures[size_t(e)];
            const unsigned short* rgb = full ? exposure->m_pBuffer : exposure->m_pBufferPrev;
            const unsigned short* a = full ? exposure->m_pWeightmap : exposure->m_pWeightmapPrev;
            const short* m = full ? exposure->m_pManualWeightmap : exposure->m_pManualWeightmapPrev;
            const double tolerance = type == FIT_BITMAP ? 257.0 : 0.0;
            // The top row of the file is the top row of the exposure.
            for (int x = 0; x < width; x += 37) {
                QVERIFY(std::fabs(p.rgba[size_t(x) * 4] - rgb[size_t(x) * 3]) <= tolerance);
                // The first exposure is written opaque as the base; the others carry their weights
                // as alpha.
                const double alpha = e == 0 ? 65535.0 : double(SeriesFiles::WeightAlpha(a[x], m[x]));
                // For 8-bit files only the high byte survives: 29000 becomes 113 and reads back as
                // 113 * 257 = 29041.
                const double expected = type == FIT_BITMAP ? double(int(alpha) >> 8) * 257.0 : alpha;
                QCOMPARE(p.rgba[size_t(x) * 4 + 3], expected);
            }
        }
    }

    // A file that could not be written is reported and not handed to the editor; the others are.
    void exportHandsOnlyWrittenFilesToTheEditor()
    {
        if (!Series() || Series()->Count() != 3)
            LoadBracket(m_bracket);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("partial"))));
        CExposure* second = Series()->m_vecExposures[1];
        unsigned short* full = second->m_pBuffer;
        unsigned short* preview = second->m_pBufferPrev;
        // Both buffers are taken away because the export uses the one or the other, depending on
        // the preview state. The old pointers are kept, as the series still has to free them.
        second->m_pBuffer = nullptr;
        second->m_pBufferPrev = nullptr;
        CLaunchRecorder launches;
        ProgressWatcher watcher;
        {
            DialogHooks hooks(SaveAnswer(Path(QStringLiteral("partial/Part.tiff"))));
            w().exportExposureSeries();
        }
        // Given back before the first check: a failed check leaves the function at once, and the
        // series would stay without its pixels.
        second->m_pBuffer = full;
        second->m_pBufferPrev = preview;
        QCOMPARE(launches.starts.size(), 1);
        // The numbers follow the place in the series, so the gap stays and the third file is not
        // renamed to "_02".
        QCOMPARE(launches.starts[0],
                 (QStringList{QDir::toNativeSeparators(Path(QStringLiteral("partial/Part_01.tiff"))),
                              QDir::toNativeSeparators(Path(QStringLiteral("partial/Part_03.tiff")))}));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("partial/Part_02.tiff"))));
        QVERIFY(watcher.Log().contains(QStringLiteral("konnte nicht erstellt werden")));
    }

    // A name from the dialog always ends in one of its types' endings: a
    // target of another type comes only from a caller that names it.
    void exportRefusesWhatItCannotWrite_data()
    {
        QTest::addColumn<QString>("answer");
        // True lets the answer come from the dialog, false hands it over as the argument of the
        // command.
        QTest::addColumn<bool>("dialog");
        QTest::newRow("ending neither .tif nor .tiff") << "refused/Series.png" << false;
        QTest::newRow("missing folder") << "nowhere/deeper/Series.tiff" << true;
    }
    void exportRefusesWhatItCannotWrite()
    {
        QFETCH(QString, answer);
        QFETCH(bool, dialog);
        if (!Series() || Series()->Count() != 3)
            LoadBracket(m_bracket);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("refused"))));
        CLaunchRecorder launches;
        QString note;
        // Started before the command, because the command does not return until its message box is
        // answered.
        auto poll = AnswerOk(&note);
        {
            DialogHooks hooks(SaveAnswer(Path(answer)));
            w().exportExposureSeries(dialog ? QString() : Path(answer));
        }
        StopPoll(poll);
        QVERIFY(!note.isEmpty());
        QVERIFY(launches.starts.isEmpty());
        QVERIFY(QDir(Path(QStringLiteral("refused"))).entryList(QDir::Files).isEmpty());
    }

    void exportCancelledOrInFilterModeDoesNothing()
    {
        if (!Series() || Series()->Count() != 3)
            LoadBracket(m_bracket);
        CLaunchRecorder launches;
        {
            // An empty path is what a cancelled dialog returns.
            DialogHooks hooks(SaveAnswer(QString()));
            w().exportExposureSeries();
        }
        QVERIFY(launches.starts.isEmpty());
        bool asked = false;
        SFileDialogHooks hooks;
        hooks.saveFileName = [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
            asked = true;
            return QString();
        };
        DialogHooks set(hooks);
        // In filter mode the command has to refuse before the dialog opens; "asked" would show a
        // dialog that came first.
        w().SetPluginType(QStringLiteral("FILTER"));
        QString info;
        auto poll = AnswerOk(&info);
        w().exportExposureSeries();
        StopPoll(poll);
        w().SetPluginType({});
        QVERIFY(!asked);
        QVERIFY(!info.isEmpty());
        QVERIFY(launches.starts.isEmpty());
    }

    // ---- the mask picture

    void maskKeepsItsGreyValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::newRow("tiff") << "mask.tiff" << 40000.0;
        QTest::newRow("png") << "mask.png" << 40000.0;
        // The high byte of 40000 is 156, which reads back as 156 * 257 = 40092.
        QTest::newRow("tif keeps the high byte") << "mask.tif" << double(40000 >> 8) * 257.0;
    }
    void maskKeepsItsGreyValues()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        if (!Series())
            LoadBracket(m_bracket);
        std::vector<unsigned short> grey(40 * 30, 40000);
        // A single black pixel at the top left. It is looked for at index 0 of the file, so rows
        // or columns written in reverse would fail.
        grey[0] = 0;
        QString proposed, filters;
        {
            DialogHooks hooks(SaveAnswer(Path(name), &proposed, &filters));
            w().SaveGrey16BufferToImage(40, 30, grey.data());
        }
        QCOMPARE(filters,
                 QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
        QVERIFY(proposed.endsWith(QLatin1Char('/') + Series()->GetMergedFilename(30, false) + QStringLiteral("_mask")));
        const SPicture p = readPicture(Path(name));
        QCOMPARE(p.width, 40);
        QCOMPARE(p.height, 30);
        QCOMPARE(p.rgba[0], 0.0);
        // The second pixel: index 4 to 6 are its red, green and blue, which must all carry the
        // grey value.
        for (int c = 0; c < 3; ++c)
            QCOMPARE(p.rgba[4 + size_t(c)], value);
        // The command notes the folder of the saved file, without the file name.
        QSettings memory(Path(QStringLiteral("Zarn Orvella 2/lastsaveformat.ini")), QSettings::IniFormat);
        QCOMPARE(memory.value(QStringLiteral("lastDialogPath")).toString(), m_home.path());
    }

    void maskStartFolderAndRefusals()
    {
        if (!Series())
            LoadBracket(m_bracket);
        std::vector<unsigned short> grey(16, 1);
        QString proposed;
        // A host's source folder wins over the results folder.
        QLineEdit* results = g_pOptionsWindow->m_pPathLineEdit[HDROptionsWindow::ePATH_RESULTS];
        QVERIFY(QDir().mkpath(Path(QStringLiteral("results"))));
        results->setText(Path(QStringLiteral("results")));
        // Both folders are set at the same time, so the proposal shows which of them goes first.
        w().SetSourcePath(Path(QStringLiteral("bracket")));
        {
            DialogHooks hooks(SaveAnswer(QString(), &proposed));
            w().SaveGrey16BufferToImage(4, 4, grey.data());
        }
        QVERIFY(proposed.startsWith(Path(QStringLiteral("bracket/"))));
        // Without the source folder the results folder is next in line.
        w().SetSourcePath({});
        {
            DialogHooks hooks(SaveAnswer(QString(), &proposed));
            w().SaveGrey16BufferToImage(4, 4, grey.data());
        }
        QVERIFY(proposed.startsWith(Path(QStringLiteral("results/"))));
        // Emptied, so that it does not steer the proposals in later tests.
        results->clear();
        // A picture without pixels is refused before anything is asked.
        bool asked = false;
        SFileDialogHooks hooks;
        hooks.saveFileName = [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
            asked = true;
            return Path(QStringLiteral("zero.tiff"));
        };
        DialogHooks set(hooks);
        QString note;
        auto poll = AnswerOk(&note);
        // The width is 0 while the buffer is valid, so the refusal rests on the size alone. The
        // hook would return a usable path, and a file would appear if the check came too late.
        w().SaveGrey16BufferToImage(0, 4, grey.data());
        StopPoll(poll);
        QVERIFY(!asked);
        QVERIFY(!note.isEmpty());
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("zero.tiff"))));
    }

    // ---- the synthetic series

    void syntheticSeriesRisesInBrightness_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("count");
        QTest::newRow("gamma, three, ±2") << kGammaAnswers << "synthetic/gamma.tiff" << 3;
        QTest::newRow("exposure value, five, ±4")
            << QStringList{"Fünf", "(-4 .. 0 EV .. +4)", "Belichtung (EV)", "Nein"} << "synthetic/ev.tif" << 5;
    }
    void syntheticSeriesRisesInBrightness()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, target);
        QFETCH(int, count);
        VX_UI_SetAskForSaveProjectMode(0);
        {
            // A single picture makes a series with a note on motion detection.
            CBoxAnswers notes({"Ok", "Ok"});
            // Two answers are ready, for the note and one more box; this block does not check how
            // many are used.
            w().loadImage(QStringLiteral(ZO_TESTDATA_DIR "/hdr/venice.exr"), true);
        }
        QVERIFY(Series());
        QCOMPARE(Series()->Count(), 1);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("synthetic"))));
        CLaunchRecorder launches;
        ProgressWatcher watcher;
        CBoxAnswers boxes(answers);
        // The target is given, so no file dialog opens and the only questions are the four boxes.
        w().createExposureSeries(Path(target));
        QCOMPARE(boxes.Left(), 0);
        QCOMPARE(boxes.informative.value(0),
                 QStringLiteral("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"));
        QVERIFY(watcher.Log().contains(QStringLiteral("Belichtungsreihe wird erzeugt.")));
        QVERIFY(launches.starts.isEmpty()); // "Nein" starts nothing
        QString base, extension;
        SeriesFiles::SplitTarget(Path(target), &base, &extension);
        // Below any possible mean, so the first picture passes even if it is black.
        double previous = -1.0;
        for (int i = 1; i <= count; ++i) {
            const SPicture p = readPicture(SeriesFiles::NumberedName(base, i, extension));
            QCOMPARE(p.width, Series()->m_iWidth);
            QCOMPARE(p.height, Series()->m_iHeight);
            const double mean = meanLuminance(p);
            QVERIFY2(mean > previous,
                     qPrintable(QStringLiteral("picture %1: %2 after %3").arg(i).arg(mean).arg(previous)));
            previous = mean;
        }
        // The number after the last must not exist: for three pictures that is "gamma_04.tiff".
        QVERIFY(!QFileInfo::exists(SeriesFiles::NumberedName(base, count + 1, extension)));
    }

    void syntheticSeriesOpensTheEditorOnYes()
    {
        if (!Series())
            LoadBracket(m_bracket);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("editor"))));
        CLaunchRecorder launches;
        // The path has no ending, so this filter decides both the ending and the 8-bit depth.
        QString chosenFilter = QStringLiteral("TIF 8-Bit (*.tif)");
        QString filters;
        CBoxAnswers boxes({"Drei", "(-1 .. 0 EV .. +1)", "Gamma Korrektur", "Ja"});
        {
            DialogHooks hooks(SaveAnswer(Path(QStringLiteral("editor/plain")), nullptr, &filters, &chosenFilter));
            QVERIFY(w().CreateExposureSeriesAct()->isEnabled());
            // Goes through the menu action, so the target comes from the dialog and not from an
            // argument.
            w().CreateExposureSeriesAct()->trigger();
        }
        QCOMPARE(filters, QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"));
        QCOMPARE(launches.starts.size(), 1);
        QCOMPARE(launches.starts[0],
                 (QStringList{QDir::toNativeSeparators(Path(QStringLiteral("editor/plain_01.tif"))),
                              QDir::toNativeSeparators(Path(QStringLiteral("editor/plain_02.tif"))),
                              QDir::toNativeSeparators(Path(QStringLiteral("editor/plain_03.tif")))}));
        // Three channels of 8 bits: the synthetic pictures have no alpha, unlike the exposure
        // files.
        QCOMPARE(readPicture(launches.starts[0][0]).bits, 24);
    }

    void syntheticSeriesCancelledWritesNothing_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("number") << QStringList{"Abbrechen"};
        QTest::newRow("range") << QStringList{"Drei", "Abbrechen"};
        QTest::newRow("method") << QStringList{"Drei", "(-2 .. 0 EV .. +2)", "Abbrechen"};
        // The empty text matches no button, so the second box is closed by reject() and has to
        // count as cancelled.
        QTest::newRow("closed box") << QStringList{"Drei", ""};
    }
    void syntheticSeriesCancelledWritesNothing()
    {
        QFETCH(QStringList, answers);
        if (!Series())
            LoadBracket(m_bracket);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("cancelled"))));
        bool asked = false;
        SFileDialogHooks hooks;
        hooks.saveFileName = [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
            asked = true;
            return Path(QStringLiteral("cancelled/x.tiff"));
        };
        DialogHooks set(hooks);
        CBoxAnswers boxes(answers);
        w().createExposureSeries();
        // The boxes come before the file dialog, so a cancel at any of them must end the command
        // before a name is asked for.
        QVERIFY(!asked);
        QVERIFY(QDir(Path(QStringLiteral("cancelled"))).entryList(QDir::Files).isEmpty());
    }

    // A target that the writes cannot reach (its folder changed since the
    // dialog, or a path given) is refused before any file is written, by what
    // the writer meets and why: the folder, or the numbered file that cannot
    // be replaced; never the name given, which is not written.
    void theSeriesCommandsRefuseATargetTheyCannotWrite_data()
    {
        QTest::addColumn<bool>("synthetic");  // the synthetic series, else the exposure files
        QTest::addColumn<QString>("folder");  // made beneath the home folder; empty: none
        QTest::addColumn<QString>("entry");   // laid in it: a FIFO under that name
        QTest::addColumn<bool>("locked");     // the folder is read-only, for a user who is not the super-user
        QTest::addColumn<QString>("target");  // the path given
        QTest::addColumn<QString>("refused"); // what the message names
        QTest::addColumn<QString>("reason");
        const QString missing = QStringLiteral("Datei oder Ordner nicht gefunden");
        const QString noRight = QStringLiteral("keine Schreibberechtigung");
        for (const bool synthetic : {true, false}) {
            const char* const command = synthetic ? "synthetic series" : "exposure files";
            QTest::addRow("%s, a folder that is not there", command)
                << synthetic << QString() << QString() << false << "not/there/x.tiff"
                << "not/there" << missing;
            QTest::addRow("%s, a folder the user may not write", command)
                << synthetic << "ro" << QString() << true << "ro/x.tiff"
                << "ro" << noRight;
            // The first name is free and only the second is blocked. Since nothing may be written,
            // all numbered names have to be checked before the first picture is.
            QTest::addRow("%s, a FIFO under the second name", command) << synthetic << "tube"
                                                                       << "x_02.tiff" << false << "tube/x.tiff"
                                                                       << "tube/x_02.tiff" << VX_NotRegularFileText();
        }
    }
    void theSeriesCommandsRefuseATargetTheyCannotWrite()
    {
        QFETCH(bool, synthetic);
        QFETCH(QString, folder);
        QFETCH(QString, entry);
        QFETCH(bool, locked);
        QFETCH(QString, target);
        QFETCH(QString, refused);
        QFETCH(QString, reason);
        // Three exposures: the exposure files are as many as the synthetic series' pictures.
        if (!Series() || Series()->Count() != 3)
            LoadBracket(m_bracket);
        const QString place = folder.isEmpty() ? QString() : Path(folder);
        if (!place.isEmpty()) {
            // Emptied first, because both commands use the same folder and the second would find
            // the FIFO of the first.
            QVERIFY(QDir(place).removeRecursively() && QDir().mkpath(place));
            if (!entry.isEmpty())
                QCOMPARE(::mkfifo(QFile::encodeName(place + QLatin1Char('/') + entry).constData(), 0600), 0);
        }
        std::optional<COrdinaryUser> user;
        if (locked) {
            // The rights of a folder do not bind the super-user, so the test goes on as an
            // ordinary user. The tree has to be handed over before the switch, while that is still
            // permitted.
            QVERIFY(COrdinaryUser::GiveTree(m_home.path()));
            QVERIFY(QFile::setPermissions(place, QFile::ReadOwner | QFile::ExeOwner));
            user.emplace();
            if (!user->active())
                QSKIP("the rights of an ordinary user cannot be taken here");
        }
        // Runs on every way out from here on, failed checks included. The ordinary user is given
        // up first, and only then is the folder made writable, so that later tests and the removal
        // of the temporary folder work.
        const auto unlock = qScopeGuard([&] {
            user.reset();
            if (locked)
                QFile::setPermissions(place, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // The System flag is needed for the FIFO to be listed at all. The comparison at the end
        // shows that nothing was added, and that the FIFO was not replaced.
        const QStringList before =
            place.isEmpty()
                ? QStringList()
                : QDir(place).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        CLaunchRecorder launches;
        // A write that fails keeps the progress window open: it is closed, so that the boxes are what is told.
        ProgressWatcher progress;
        QStringList answers = synthetic ? kGammaAnswers : QStringList{};
        // The refusal comes before the question about the editor, so its "Nein" is dropped. The
        // synthetic series shows four boxes, the last with the error; the exposure files show just
        // that one.
        if (synthetic)
            answers.removeLast();
        answers << QStringLiteral("Ok");
        CBoxAnswers boxes(answers);
        if (synthetic)
            w().createExposureSeries(Path(target));
        else
            w().exportExposureSeries(Path(target));
        QCOMPARE(boxes.texts.size(), int(answers.size()));
        QCOMPARE(boxes.texts.last(), QStringLiteral("Dateifehler: %1 (%2) konnte nicht erstellt werden")
                                         .arg(QDir::toNativeSeparators(Path(refused)), reason));
        QCOMPARE(boxes.Left(), 0);
        // An empty log shows that no progress was reported: the refusal came before any writing
        // began.
        QVERIFY2(progress.Log().isEmpty(), qPrintable(progress.Log()));
        // The missing folder must not have been made on the way either, not even its upper part.
        if (place.isEmpty())
            QVERIFY(!QFileInfo::exists(Path(QStringLiteral("not"))));
        else
            QCOMPARE(QDir(place).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     before);
        QVERIFY(launches.starts.isEmpty());
    }

    // ---- insignificant exposures

    void nearBlackExposureIsFoundAndRemoved_data()
    {
        QTest::addColumn<bool>("blackIsMaster");
        QTest::addColumn<bool>("reload");
        QTest::newRow("kept in the window") << false << false;
        QTest::newRow("master replaced, reloaded") << true << true;
    }
    void nearBlackExposureIsFoundAndRemoved()
    {
        QFETCH(bool, blackIsMaster);
        QFETCH(bool, reload);
        const QString black = Path(QStringLiteral("bracket/exp_9.tif"));
        // Made once and used again by the second row. Divided by 256, no sample is above 255 of
        // 65535.
        if (!QFileInfo::exists(black))
            QVERIFY(darkenedCopy(m_bracket[0], black, 256));
        LoadBracket(QStringList(m_bracket) << black);
        // Found by its path, so the test does not depend on where the series puts the added file.
        CExposure* blackExposure = nullptr;
        for (CExposure* e : Series()->m_vecExposures)
            if (e->m_strFilePath == black)
                blackExposure = e;
        QVERIFY(blackExposure);
        if (blackIsMaster)
            Series()->SetMaster(blackExposure);

        // Cancelling at the confirmation changes nothing.
        {
            // The block ends this answerer before the next one is made; two at once would compete
            // for the same boxes.
            CBoxAnswers boxes({"Gewichtsbasiert", "Abbrechen"});
            w().RemoveUnusedImagesFromExposureSeries();
            QCOMPARE(boxes.texts, (QStringList{"Methode auswählen?", "Ungenutztes Bild entfernen?"}));
            QCOMPARE(Series()->Count(), 4);
        }
        // A value other than the 0 used for loading, so that the check after the command shows
        // whether it was kept, with and without a reload.
        const int askMode = 2;
        VX_UI_SetAskForSaveProjectMode(askMode);
        ProgressWatcher watcher;
        CBoxAnswers boxes({"Gewichtsbasiert", "Entfernen", reload ? "Neu Laden" : "Nicht neu laden"});
        w().RemoveUnusedImagesFromExposureSeries();
        QCOMPARE(boxes.Left(), 0);
        QCOMPARE(boxes.texts.last(), QStringLiteral("Reduzierte Bildasequenz laden?"));
        QCOMPARE(VX_UI_GetAskForSaveProjectMode(), askMode);
        VX_UI_SetAskForSaveProjectMode(0);
        QVERIFY(Series());
        QStringList left;
        // Sorted, because the comparison is about which files are left and not about their order.
        for (const CExposure* e : Series()->m_vecExposures)
            left << e->m_strFilePath;
        left.sort();
        QCOMPARE(left, m_bracket);
        // When the black exposure was the master, another one has to take its place, and the
        // pointer and the flag have to agree on it.
        QVERIFY(Series()->m_pMaster);
        QVERIFY(Series()->m_pMaster->m_bMaster);
    }

    void nothingInsignificantIsSaid()
    {
        LoadBracket(m_bracket);
        // Every exposure carries weight everywhere; the pictures have detail.
        for (CExposure* e : Series()->m_vecExposures) {
            // Either buffer may be absent, depending on the preview state, so each is filled only
            // if it is there, with its own size.
            if (e->m_pWeightmap)
                std::fill_n(e->m_pWeightmap, size_t(Series()->m_iWidth) * size_t(Series()->m_iHeight), 40000);
            if (e->m_pWeightmapPrev)
                std::fill_n(e->m_pWeightmapPrev, size_t(Series()->m_iWidthPrev) * size_t(Series()->m_iHeightPrev),
                            40000);
        }
        {
            CBoxAnswers boxes({"Inhaltsbasiert", "Ok"});
            w().RemoveUnusedImagesFromExposureSeries();
            QCOMPARE(boxes.texts.size(), 2);
            QCOMPARE(boxes.texts[1], QStringLiteral("Es konnten keine ungenutzten Bilder gefunden werden."));
        }
        QCOMPARE(Series()->Count(), 3);
        // A series of only synthetic or inactive exposures has nothing to test.
        for (CExposure* e : Series()->m_vecExposures)
            e->m_bActive = false;
        // Every exposure is inactive now, so none is tested and the answer is the same as when all
        // are significant.
        CBoxAnswers again({"Gewichtsbasiert", "Ok"});
        w().RemoveUnusedImagesFromExposureSeries();
        QCOMPARE(again.texts.value(1), QStringLiteral("Es konnten keine ungenutzten Bilder gefunden werden."));
        QCOMPARE(Series()->Count(), 3);
        // Made active again, since the series stays loaded for the next test.
        for (CExposure* e : Series()->m_vecExposures)
            e->m_bActive = true;
    }

    void removingEveryExposureLeavesTheWindowUsable()
    {
        LoadBracket(m_bracket);
        // Weights of 0 everywhere put every exposure below the threshold, so the command offers to
        // remove all three.
        for (CExposure* e : Series()->m_vecExposures) {
            if (e->m_pWeightmap)
                std::fill_n(e->m_pWeightmap, size_t(Series()->m_iWidth) * size_t(Series()->m_iHeight), 0);
            if (e->m_pWeightmapPrev)
                std::fill_n(e->m_pWeightmapPrev, size_t(Series()->m_iWidthPrev) * size_t(Series()->m_iHeightPrev), 0);
        }
        CBoxAnswers boxes({"Gewichtsbasiert", "Entfernen", "Nicht neu laden"});
        w().RemoveUnusedImagesFromExposureSeries();
        QCOMPARE(boxes.Left(), 0);
        QVERIFY(Series());
        // The series object itself remains, with no exposures in it; the action that needs a
        // picture is then disabled.
        QCOMPARE(Series()->Count(), 0);
        QVERIFY(!w().CreateExposureSeriesAct()->isEnabled());
        // The window goes on: a new series loads.
        LoadBracket(m_bracket);
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc file, which is included last so that it sees
// the whole class.
ZO_REGISTER_TEST(MainWindowSeriesTest)
#include "mainwindow_series_test.moc"
