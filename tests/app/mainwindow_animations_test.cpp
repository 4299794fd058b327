// Documents of the depth map and the frame sequence: the depth-map picture,
// the web animation, the QuickTime movie and the VRML relief.
#include "HDRCropWindow.h"
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdranimationfiles.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrurlopener.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

using namespace DocumentsTest;

namespace
{
// Reads four bytes with the highest first, the order used in QuickTime atoms: 00 00 00 14 gives
// 20. Each byte passes through uint8_t because char may be signed, and FF would otherwise fill the
// upper bits with ones. The caller makes sure that at + 3 lies inside the array.
uint32_t be32(const QByteArray& d, qsizetype at)
{
    return uint32_t(uint8_t(d[at])) << 24 | uint32_t(uint8_t(d[at + 1])) << 16 | uint32_t(uint8_t(d[at + 2])) << 8 |
           uint32_t(uint8_t(d[at + 3]));
}

// Sizes of the atoms by path ("moov/trak"), and where each one starts.
void walkAtoms(const QByteArray& d, qsizetype from, qsizetype to, const QString& parent,
               std::map<QString, std::pair<uint32_t, qsizetype>>& atoms)
{
    // Only these types are searched for inner atoms. The content of the others is plain data, and
    // reading it as atoms would give meaningless sizes.
    static const QStringList containers{"moov", "trak", "edts", "mdia", "minf", "dinf", "stbl", "udta"};
    // An atom header takes 8 bytes, 4 for the size and 4 for the type, so a shorter rest ends the
    // walk.
    while (from + 8 <= to) {
        const uint32_t size = be32(d, from);
        const QString type = QString::fromLatin1(d.mid(from + 4, 4));
        const QString path = parent.isEmpty() ? type : parent + QLatin1Char('/') + type;
        // The position counts from the start of the whole array, also for inner atoms, because d
        // is handed down uncut. If a path occurs twice, the later atom replaces the earlier one.
        atoms[path] = {size, from};
        // A size includes its own header, so less than 8 is invalid. A size of 0 would also keep
        // the loop on the same spot forever.
        if (size < 8)
            return;
        if (containers.contains(type))
            walkAtoms(d, from + 8, from + size, path, atoms);
        from += size;
    }
}

// An RGB48 picture read back, top row first.
struct SRead {
    // Both sizes stay 0 when a picture could not be read.
    int width = 0;
    int height = 0;
    // Three values per pixel, row by row. They run to 65535 for a 16-bit picture and to 255 for an
    // 8-bit one. In a picture 9 wide, the green value of x 2, y 1 has index (1 * 9 + 2) * 3 + 1 =
    // 34.
    std::vector<int> rgb;
    int at(int x, int y, int c) const { return rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)]; }
};

// Converts a picture file into plain top-down values so that the tests can compare single pixels.
// An unknown format or a failed load returns an empty SRead, which the callers notice when they
// compare the size.
SRead readRgb(const QString& path)
{
    SRead r;
    const QByteArray name = path.toLocal8Bit();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    FIBITMAP* dib = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, name.constData(), 0);
    if (!dib)
        return r;
    r.width = int(FreeImage_GetWidth(dib));
    r.height = int(FreeImage_GetHeight(dib));
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(dib);
    const unsigned bpp = FreeImage_GetBPP(dib);
    for (int y = 0; y < r.height; ++y) {
        // FreeImage stores the bottom row first, so row 0 of the result comes from scan line
        // height - 1.
        const BYTE* line = FreeImage_GetScanLine(dib, r.height - 1 - y);
        for (int x = 0; x < r.width; ++x) {
            if (type == FIT_RGB16) {
                const auto* p = reinterpret_cast<const FIRGB16*>(line) + x;
                r.rgb.insert(r.rgb.end(), {p->red, p->green, p->blue});
            } else {
                // The step is the pixel's size in bytes, 3 for 24 bits. The FI_RGBA constants are
                // needed because the order of the colours in memory depends on the platform.
                const BYTE* p = line + x * (bpp / 8);
                r.rgb.insert(r.rgb.end(), {p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE]});
            }
        }
    }
    FreeImage_Unload(dib);
    return r;
}

// Mean absolute difference of two equally sized pictures over columns [x0, x1).
double difference(const SRead& a, const SRead& b, int x0, int x1)
{
    // Walks all rows, the given columns and the three colours. Both pictures need the same size,
    // since b is read at the positions of a.
    double sum = 0;
    size_t count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c, ++count)
                sum += std::abs(a.at(x, y, c) - b.at(x, y, c));
    // With nothing to compare the result is huge, so a check for a small difference fails on an
    // empty picture instead of passing.
    return count ? sum / double(count) : 1e9;
}

// A text that ends with a line feed gives one more, empty entry at the end. The line counts in the
// tests include it.
QStringList lines(const QByteArray& text) { return QString::fromUtf8(text).split(QLatin1Char('\n')); }

// A world for a grid whose heights are all `height`.
std::string vrmlText(int gw, int gh, const AnimationFiles::SVrmlParams& params, uint16_t height = 65535)
{
    // Three values per grid point, all the same, so the expected heights do not depend on which of
    // the three is read.
    std::vector<uint16_t> grid(size_t(gw) * size_t(gh) * 3, height);
    std::string text;
    // The writer hands out the text in pieces, and the callback joins them. A failed write returns
    // an empty string, so that a partial world is never compared.
    const bool ok = AnimationFiles::WriteVrml(grid.data(), gw, gh, params, QStringLiteral("Prog Ed - V1.2.00003"),
                                              [&](const std::string& piece) {
                                                  text += piece;
                                                  return true;
                                              },
                                              {});
    return ok ? text : std::string();
}
} // namespace

// Tests the animation and relief exports at two levels. The first tests call the AnimationFiles
// functions directly with small buffers and exact expected values. The later ones run the commands
// of one shared window on a loaded series of three exposures, with hooks answering the file
// dialogs and the crop window. The depth map of that series is shared too, so a test that depends
// on it sets or clears it itself.
class MainWindowAnimationsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The home folder, the preview size and the question mode belong to the whole process. Their
    // old values are kept here for cleanupTestCase.
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;
    float m_oldPreviewSize = 0.0f;
    int m_oldAskForSave = 1;

    // Valid only between initTestCase and cleanupTestCase, which create and destroy the window.
    HDRMainWindow& w() { return *m_window; }
    CExposureSeries* Series() { return w().ExposureSeries(); }
    QString Path(const QString& name) const { return m_home.filePath(name); }

    // A depth map of the series' size whose second value is `depth` and the others 7.
    void SetDepthMap(uint16_t depth)
    {
        CExposureSeries* s = Series();
        // The series owns the buffer, so the old one is released before it is replaced. It is
        // allocated with malloc to match the free here and in ClearDepthMap.
        std::free(s->m_pDepthMap);
        const size_t n = size_t(s->m_iWidth) * size_t(s->m_iHeight);
        s->m_pDepthMap = static_cast<unsigned short*>(std::malloc(n * 3 * sizeof(unsigned short)));
        for (size_t i = 0; i < n; ++i) {
            // The 7 marks the values that must not be used. If an export took the first or third
            // one, the picture would show 7 instead of the depth.
            s->m_pDepthMap[3 * i] = 7;
            s->m_pDepthMap[3 * i + 1] = depth;
            s->m_pDepthMap[3 * i + 2] = 7;
        }
        s->m_iDepthMapWidth = s->m_iWidth;
        s->m_iDepthMapHeight = s->m_iHeight;
    }
    void ClearDepthMap()
    {
        // Freeing a null pointer does nothing, so this may run without a map. The pointer is then
        // set to null, because the next SetDepthMap would otherwise free the same memory again.
        std::free(Series()->m_pDepthMap);
        Series()->m_pDepthMap = nullptr;
        Series()->m_iDepthMapWidth = Series()->m_iDepthMapHeight = 0;
    }
    static SFileDialogHooks FolderAnswer(const QString& folder, int* asked = nullptr)
    {
        SFileDialogHooks hooks;
        // The lambda copies the folder and the pointer, so it stays usable after this function
        // returns. The counter behind asked must live as long as the hooks do.
        hooks.existingDirectory = [=](QWidget*, const QString&, const QString&) {
            if (asked)
                ++*asked;
            return folder;
        };
        return hooks;
    }
    // The one folder the command made under `folder`.
    static QString MadeFolder(const QString& folder)
    {
        // None or several folders give an empty string. That is why each test works in a folder of
        // its own, where the command's folder with its unforeseeable time stamp is the single
        // entry.
        const QStringList made = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return made.size() == 1 ? folder + QLatin1Char('/') + made.first() : QString();
    }

private slots:
    void initTestCase()
    {
        // HOME is redirected before the window is created, so that the window starts with the
        // temporary folder and not with the user's own.
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        g_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(0);
        m_oldPreviewSize = VX_UI_GetPreviewSize();
        VX_UI_SetPreviewSize(0.2f);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("bracket"))));
        const QStringList bracket = Bracket(Path(QStringLiteral("bracket")));
        QCOMPARE(bracket.size(), 3);
        VX_UI_SetAskForSaveProjectMode(0);
        w().loadExposureLatitude(bracket, true);
        // The series is checked directly after the call, so loading has to be complete when it
        // returns. The three exposures matter later: they fill frames 0 to 2 of an animation, and
        // frames 3 to 7 show the result.
        QVERIFY(Series());
        QCOMPARE(Series()->Count(), 3);
    }
    void cleanupTestCase()
    {
        HDRFileDialogs::SetHooks(SFileDialogHooks());
        CCropWindow::ShowHook() = {};
        // The window goes first, while HOME still points to the temporary folder. The old values
        // are put back after it is gone.
        m_window.reset();
        VX_UI_SetPreviewSize(m_oldPreviewSize);
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
        qputenv("HOME", m_oldHome);
    }

    // ---- sizes and the frame sequence

    void frameSizes_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("frame");
        // The width is brought to 1280 and the height follows: 4000 * 1280 / 6000 = 853.3, cut to
        // 853.
        QTest::newRow("web landscape") << false << QSize(6000, 4000) << QSize(1280, 853);
        // An upright picture is limited by its height instead: 3000 * 1024 / 4000 = 768.
        QTest::newRow("web portrait") << false << QSize(3000, 4000) << QSize(768, 1024);
        QTest::newRow("web small kept") << false << QSize(1200, 900) << QSize(1200, 900);
        // A square is treated like a landscape picture. The width decides, and the height may go
        // beyond the 1024 of the upright case.
        QTest::newRow("web square") << false << QSize(2000, 2000) << QSize(1280, 1280);
        // Video frames fit into 800 x 600 with their proportions kept. Here both sides shrink by
        // 0.2. The upright picture shrinks by 0.15 to 450 x 600, and the wide one by 0.2 to 800 x
        // 400.
        QTest::newRow("video 4:3") << true << QSize(4000, 3000) << QSize(800, 600);
        QTest::newRow("video portrait") << true << QSize(3000, 4000) << QSize(450, 600);
        QTest::newRow("video wide") << true << QSize(4000, 2000) << QSize(800, 400);
    }
    void frameSizes()
    {
        QFETCH(bool, video);
        QFETCH(QSize, picture);
        QFETCH(QSize, frame);
        const auto s = video ? AnimationFiles::VideoFrameSize(picture.width(), picture.height())
                             : AnimationFiles::WebFrameSize(picture.width(), picture.height());
        QCOMPARE(QSize(s.width, s.height), frame);
    }

    void canvasBands()
    {
        using AnimationFiles::kVideoHeight;
        using AnimationFiles::kVideoWidth;
        // Filled with 99 beforehand, so a band that is not painted shows up as 99 instead of
        // passing as black.
        std::vector<uint16_t> canvas(size_t(kVideoWidth) * kVideoHeight * 3, 99);
        std::vector<uint16_t> portrait(size_t(450) * 600 * 3, 1000);
        AnimationFiles::PlaceOnCanvas(portrait.data(), 450, 600, canvas.data());
        const auto px = [&](int x, int y) { return int(canvas[(size_t(y) * kVideoWidth + size_t(x)) * 3]); };
        // The picture is centred: (800 - 450) / 2 = 175 columns stay black on the left, the
        // picture covers columns 175 to 624, and black starts again at 625.
        QCOMPARE(px(174, 300), 0);
        QCOMPARE(px(175, 0), 1000);
        QCOMPARE(px(624, 599), 1000);
        QCOMPARE(px(625, 300), 0);
        std::vector<uint16_t> wide(size_t(800) * 400 * 3, 2000);
        // The same canvas is used again on purpose. Rows 100 to 499 now hold the wide picture,
        // since (600 - 400) / 2 = 100. The point (400, 500) held 1000 from the upright picture, so
        // a 0 there proves that the old content was cleared.
        AnimationFiles::PlaceOnCanvas(wide.data(), 800, 400, canvas.data());
        QCOMPARE(px(0, 99), 0);
        QCOMPARE(px(0, 100), 2000);
        QCOMPARE(px(799, 499), 2000);
        QCOMPARE(px(400, 500), 0);
    }

    void frameSequence()
    {
        // Three exposures of one value each on a 9 x 2 picture; the result is 9.
        const size_t width = 9, height = 2, samples = width * height * 3;
        std::vector<uint16_t> exposures[3] = {std::vector<uint16_t>(samples, 1), std::vector<uint16_t>(samples, 2),
                                              std::vector<uint16_t>(samples, 3)};
        std::vector<uint16_t> result(samples, 9), frame(samples, 0);
        // Writes the first colour of each pixel in a row as a digit. This gives one character per
        // pixel because the values here stay below 10.
        const auto row = [&](size_t y) {
            QString s;
            for (size_t x = 0; x < width; ++x)
                s += QString::number(frame[(y * width + x) * 3]);
            return s;
        };
        // A third is 9 / 3 = 3 columns. Frame 0 is all exposure 0, frame 1 puts exposure 1 in from
        // column 3, and frame 2 puts exposure 2 in from column 6. From frame 3 on the result
        // covers everything.
        const QStringList expected{"111111111", "111222222", "111222333", "999999999",
                                   "999999999", "999999999", "999999999", "999999999"};
        for (int i = 0; i < 8; ++i) {
            // The frame buffer carries over from call to call. Frames 1 and 2 receive only their
            // own exposure, so the bands to the left must still be there from the calls before.
            // The frames have to be built in order. From frame 3 on there is no exposure, and null
            // is passed.
            AnimationFiles::BuildFrame(frame.data(), width, height, i, 3, i < 3 ? exposures[i].data() : nullptr,
                                       result.data());
            QCOMPARE(row(0), expected[i]);
            QCOMPARE(row(1), expected[i]);
        }
    }

    // ---- the web page

    void webPage()
    {
        AnimationFiles::SWebPage page;
        page.programTitle = QStringLiteral("Zarn Orvella 2 Pro - V2.24.02872");
        page.heading = AnimationFiles::Heading(QStringLiteral("Dämmerung <b>"), QStringLiteral("A & \"B\""));
        page.frames = 8;
        page.dateText = QStringLiteral("Tue Dec 15 2026");
        page.timeText = QStringLiteral("02:10:00");
        page.createdWith = QStringLiteral("Erstellt mit");
        page.homepage = QStringLiteral("www.zarn-orvella.example");
        const QByteArray bytes = AnimationFiles::WebPage(page);
        QVERIFY(bytes.endsWith("</html>\n"));
        const QStringList l = lines(bytes);
        QCOMPARE(l.size(), 85); // 84 lines, each ending with a line feed
        QVERIFY(l[0].startsWith(QLatin1String("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"")));
        QVERIFY(l[1].contains(QLatin1String("xmlns=\"http://www.w3.org/1999/xhtml\"")));
        QVERIFY(l[2].startsWith(QLatin1String("<head>")));
        QVERIFY(l[2].contains(QLatin1String("charset=utf-8")));
        QCOMPARE(l[3], QStringLiteral(" <title>Zarn Orvella 2 Pro - V2.24.02872</title>"));
        QCOMPARE(l[4], QStringLiteral("<SCRIPT language=\"JavaScript\">;"));
        QCOMPARE(l[5], QStringLiteral("var DelayMs = 1000;"));
        // The frame count of the page goes into the script, and it must agree with the number of
        // pictures counted further down.
        QCOMPARE(l[8], QStringLiteral("    AnimationArr[0][1] = 8;"));
        QCOMPARE(l[30], QStringLiteral("    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);"));
        QCOMPARE(l[57], QStringLiteral("<body bgcolor=\"#272727\">"));
        // The heading is text, never markup, and keeps its letters.
        QCOMPARE(l[59], QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> Dämmerung &lt;b&gt; - A &amp; "
                                       "&quot;B&quot;</br>"));
        // Checked on the raw bytes, because the page declares utf-8 and the letter must be stored
        // as the two bytes C3 A4.
        QVERIFY(bytes.contains("D\xC3\xA4mmerung"));
        QCOMPARE(l[60], QStringLiteral("<div id=\"frame\">"));
        // All pictures are listed on one line, numbered from 0 with four digits, so eight frames
        // end with 0007.
        QCOMPARE(l[73].count(QLatin1String("<img ")), 8);
        QVERIFY(l[73].startsWith(QLatin1String("<div id=\"LoadAllImages\"> <img src=\"ImageSequence/0000.jpg\" "
                                               "id=\"FP0\"/>")));
        QVERIFY(l[73].endsWith(QLatin1String(" <img src=\"ImageSequence/0007.jpg\" id=\"FP7\"/></div>")));
        QCOMPARE(l[74],
                 QStringLiteral(" <font size=\"4\" color=\"#cfcfcf\">Tue Dec 15 2026, 02:10:00</font></br></br>"));
        QCOMPARE(l[75], QStringLiteral(" <font size=\"5\" color=\"#cfcfcf\">Erstellt mit <a "
                                       "href=\"http://www.zarn-orvella.example\">Zarn Orvella 2 Pro - "
                                       "V2.24.02872</a></font></br>"));
        QCOMPARE(l[79], QStringLiteral("    window.onload = function() \t{"));
        QCOMPARE(l[83], QStringLiteral("</html>"));

        // Without title and author the heading line is left out.
        page.heading = AnimationFiles::Heading(QString(), QString());
        const QStringList none = lines(AnimationFiles::WebPage(page));
        // One line less than before, so the lines after the heading move up by one and the frame
        // block is found at 59 instead of 60.
        QCOMPARE(none.size(), 84);
        QCOMPARE(none[59], QStringLiteral("<div id=\"frame\">"));
        // A very long title is written whole.
        page.heading = QString(10000, QLatin1Char('<'));
        // Each character grows to four, 40000 in all, which would expose a buffer of fixed size.
        // The heading is assigned unescaped here, so the escaping happens while the page is
        // written.
        QVERIFY(AnimationFiles::WebPage(page).contains(QByteArray("&lt;").repeated(10000)));
    }
    void headings()
    {
        // The dash appears only between two non-empty parts, so a missing title or author leaves
        // no stray separator.
        QCOMPARE(AnimationFiles::Heading("T", "A"), QStringLiteral("T - A"));
        QCOMPARE(AnimationFiles::Heading("T", ""), QStringLiteral("T"));
        QCOMPARE(AnimationFiles::Heading("", "A"), QStringLiteral("A"));
        QCOMPARE(AnimationFiles::Heading("", ""), QString());
        // Each part is padded with zeros, so folder names with this stamp sort by time.
        QCOMPARE(AnimationFiles::Stamp(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))),
                 QStringLiteral("20260102_030405"));
    }

    // ---- the movie

    void movieAtoms()
    {
        // The sizes all differ, so a swapped entry in the table is noticed. Their sum is the 3600
        // passed to MovieHead.
        const std::vector<uint32_t> sizes{100, 200, 300, 400, 500, 600, 700, 800};
        const QByteArray head = AnimationFiles::MovieHead(3600);
        // 20 bytes of file type, 8 of the empty wide atom and 8 for the header of the picture
        // data.
        QCOMPARE(head.size(), 36);
        // The length is given explicitly because the text contains zero bytes, and the first of
        // them would otherwise end it.
        QCOMPARE(head.left(20), QByteArray("\0\0\0\x14"
                                           "ftypqt  \0\0\x02\0qt  ",
                                           20));
        QCOMPARE(head.mid(20, 8), QByteArray("\0\0\0\x08wide", 8));
        // The atom's size counts its own header: 3600 + 8.
        QCOMPARE(be32(head, 28), 3608u);
        QCOMPARE(head.mid(32, 4), QByteArray("mdat"));

        const QByteArray moov = AnimationFiles::MovieIndex(sizes);
        std::map<QString, std::pair<uint32_t, qsizetype>> atoms;
        walkAtoms(moov, 0, moov.size(), QString(), atoms);
        QCOMPARE(qsizetype(atoms["moov"].first), moov.size());
        // A container is 8 bytes plus its content, so the sizes check each other: moov is 8 + 108
        // + 563 + 33 = 712. The sample size table grows with the frames: 20 + 4 * 8 = 52. A change
        // in one leaf therefore has to be carried up through all its parents. The full path is the
        // key because hdlr occurs twice, under mdia and under minf.
        const std::map<QString, uint32_t> expected{
            {"moov", 712},
            {"moov/mvhd", 108},
            {"moov/trak", 563},
            {"moov/trak/tkhd", 92},
            {"moov/trak/edts", 36},
            {"moov/trak/edts/elst", 28},
            {"moov/trak/mdia", 427},
            {"moov/trak/mdia/mdhd", 32},
            {"moov/trak/mdia/hdlr", 45},
            {"moov/trak/mdia/minf", 342},
            {"moov/trak/mdia/minf/vmhd", 20},
            {"moov/trak/mdia/minf/hdlr", 44},
            {"moov/trak/mdia/minf/dinf", 36},
            {"moov/trak/mdia/minf/dinf/dref", 28},
            {"moov/trak/mdia/minf/stbl", 234},
            {"moov/trak/mdia/minf/stbl/stsd", 102},
            {"moov/trak/mdia/minf/stbl/stts", 24},
            {"moov/trak/mdia/minf/stbl/stsc", 28},
            {"moov/trak/mdia/minf/stbl/stsz", 52},
            {"moov/trak/mdia/minf/stbl/stco", 20},
            {"moov/udta", 33},
        };
        for (const auto& [path, size] : expected) {
            QVERIFY2(atoms.count(path), qPrintable(path));
            QCOMPARE(atoms[path].first, size);
        }
        // Offsets count from the start of the atom, including its 8 header bytes.
        const auto at = [&](const char* path, int offset) { return be32(moov, atoms[path].second + offset); };
        QCOMPARE(at("moov/mvhd", 20), 1000u); // time scale
        // Eight frames of 1000 units each. With 1000 units per second the movie lasts 8 seconds.
        QCOMPARE(at("moov/mvhd", 24), 8000u);
        QCOMPARE(at("moov/mvhd", 104), 2u); // next track
        QCOMPARE(at("moov/trak/tkhd", 8), 3u);
        QCOMPARE(at("moov/trak/tkhd", 28), 8000u);
        // Width and height are fixed-point numbers with 16 bits after the point, so 800 is stored
        // as 800 << 16.
        QCOMPARE(at("moov/trak/tkhd", 84), 800u << 16);
        QCOMPARE(at("moov/trak/tkhd", 88), 600u << 16);
        QCOMPARE(at("moov/trak/edts/elst", 16), 8000u);
        // The playing rate has the same fixed-point form, and 65536 stands for 1.0.
        QCOMPARE(at("moov/trak/edts/elst", 24), 65536u);
        QCOMPARE(at("moov/trak/mdia/mdhd", 20), 1000u);
        QCOMPARE(at("moov/trak/mdia/mdhd", 24), 8000u);
        QCOMPARE(at("moov/trak/mdia/minf/stbl/stts", 16), 8u);
        QCOMPARE(at("moov/trak/mdia/minf/stbl/stts", 20), 1000u);
        QCOMPARE(at("moov/trak/mdia/minf/stbl/stsz", 16), 8u);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(at("moov/trak/mdia/minf/stbl/stsz", 20 + 4 * k), sizes[size_t(k)]);
        // The pictures lie in one block directly behind the 36 bytes of MovieHead. If the head
        // changes its length, this offset has to follow, or players read the pictures from the
        // wrong place.
        QCOMPARE(at("moov/trak/mdia/minf/stbl/stco", 16), 36u);
        QCOMPARE(moov.right(13), QByteArray("Lavf55.16.102"));
        QVERIFY(moov.contains("\xA9swr"));
        QVERIFY(moov.contains(QByteArray("\x0CVideoHandler")));
        // The handler names start with their length, 11 here and 12 for the other one. This
        // literal is split because D and a are hex digits and would otherwise be read as part of
        // the escape.
        QVERIFY(moov.contains(QByteArray("\x0B"
                                         "DataHandler")));

        // The ending is added unless it is already there in upper or lower case. A different
        // ending is kept and .mov is put behind it.
        QCOMPARE(AnimationFiles::MovieName("/x/clip"), QStringLiteral("/x/clip.mov"));
        QCOMPARE(AnimationFiles::MovieName("/x/clip.MOV"), QStringLiteral("/x/clip.MOV"));
        QCOMPARE(AnimationFiles::MovieName("/x/clip.mp4"), QStringLiteral("/x/clip.mp4.mov"));
    }

    // ---- the VRML world

    void vrmlGrid()
    {
        // The grid keeps the 4:3 shape of the picture.
        const auto g = AnimationFiles::VrmlGridSize(0.1f, 4000, 3000);
        QCOMPARE(QSize(g.width, g.height), QSize(115, 86));
        // Five points per side is the lower limit, and a picture without any size gets the same
        // grid.
        const auto tiny = AnimationFiles::VrmlGridSize(0.001f, 4000, 3000);
        QCOMPARE(QSize(tiny.width, tiny.height), QSize(5, 5));
        const auto none = AnimationFiles::VrmlGridSize(0.5f, 0, 0);
        QCOMPARE(QSize(none.width, none.height), QSize(5, 5));
        // The front and the back have two triangles per cell, together 4 * 114 * 85 = 38760. The
        // walls add two per border segment on all four sides, 340 + 456, so the total is 39556.
        QCOMPARE(AnimationFiles::VrmlTriangleCount(115, 86), uint64_t(4 * 114 * 85 + 4 * 85 + 4 * 114));
        // 24 MP at density 1: the counts do not overflow 32 bits in their products.
        const auto big = AnimationFiles::VrmlGridSize(1.0f, 6000, 4000);
        // One point of tolerance leaves room for rounding in the float calculation.
        QVERIFY(big.width >= 1224 && big.width <= 1225);
    }
    void vrmlParams_data()
    {
        QTest::addColumn<float>("density");
        QTest::addColumn<float>("size");
        QTest::addColumn<float>("depth");
        QTest::addColumn<int>("backMode");
        QTest::addColumn<float>("thickness");
        QTest::addColumn<bool>("usable");
        // Comparisons with NaN are false, so a check that only asks for too small or too large
        // would let it through. These rows require it to be refused.
        const float nan = std::nanf("");
        QTest::newRow("ordinary") << 0.1f << 10.0f << 1.0f << 0 << 0.5f << true;
        QTest::newRow("density 1") << 1.0f << 10.0f << 1.0f << 2 << 0.0f << true;
        QTest::newRow("density above 1") << 1.5f << 10.0f << 1.0f << 0 << 0.5f << false;
        QTest::newRow("NaN density") << nan << 10.0f << 1.0f << 0 << 0.5f << false;
        QTest::newRow("negative density") << -0.1f << 10.0f << 1.0f << 0 << 0.5f << false;
        QTest::newRow("NaN size") << 0.1f << nan << 1.0f << 0 << 0.5f << false;
        QTest::newRow("negative depth") << 0.1f << 10.0f << -1.0f << 0 << 0.5f << false;
        QTest::newRow("infinite thickness") << 0.1f << 10.0f << 1.0f << 0 << INFINITY << false;
        QTest::newRow("back mode 3") << 0.1f << 10.0f << 1.0f << 3 << 0.5f << false;
        QTest::newRow("back mode -1") << 0.1f << 10.0f << 1.0f << -1 << 0.5f << false;
    }
    void vrmlParams()
    {
        QFETCH(float, density);
        QFETCH(float, size);
        QFETCH(float, depth);
        QFETCH(int, backMode);
        QFETCH(float, thickness);
        QFETCH(bool, usable);
        // The fifth value, the edge fade, is fixed at false, since both of its states are valid.
        const AnimationFiles::SVrmlParams p{density, size, depth, backMode, false, thickness};
        // An empty text means that the values can be used. Otherwise it is the problem to report.
        QCOMPARE(AnimationFiles::VrmlParamsProblem(p).isEmpty(), usable);
    }
    void vrmlFile()
    {
        AnimationFiles::SVrmlParams p{0.001f, 10.0f, 2.0f, 0, false, 0.5f};
        // The grid size is passed directly, so the tiny density has no effect here. Six by five
        // points keep the output small enough to check line by line.
        const std::string text = vrmlText(6, 5, p);
        const QStringList l = QString::fromStdString(text).split(QLatin1Char('\n'));
        QCOMPARE(l[0], QStringLiteral("#VRML V2.0 utf8"));
        QCOMPARE(l[1], QStringLiteral("#created with Prog Ed - V1.2.00003"));
        QCOMPARE(l[3], QStringLiteral("DEF Entry1 Viewpoint { position 0.0   0.0 20 orientation 0.0 0.0 1.0 0.0 "
                                      "description \"Top view\" }"));
        QCOMPARE(l[21], QStringLiteral("        point ["));
        // 5 front rows, 5 back rows of 6 points each.
        QCOMPARE(l[22].count(QLatin1Char(',')), 6);
        // The step is the size divided by the columns, 10 / 6 = 1.6667, so the second x is
        // -3.3333. The full height 65535 becomes the depth, 2.0000.
        QVERIFY(l[22].startsWith(QLatin1String("-5.0000 4.1667 2.0000,-3.3333 4.1667 2.0000,")));
        // The back starts after the five front rows. Its height is the front less the thickness:
        // 2.0 - 0.5 = 1.5.
        QVERIFY(l[27].startsWith(QLatin1String("-5.0000 4.1667 1.5000,")));
        QCOMPARE(l[32], QStringLiteral("    ]"));
        QCOMPARE(l[34], QStringLiteral("coordIndex ["));
        // Point 6 lies directly below point 0 because a row has six points. Each cell gives two
        // triangles that share a diagonal, 0 1 6 and 1 7 6 for the first.
        QVERIFY(l[35].startsWith(QLatin1String("0 1 6 -1 1 7 6 -1 1 2 7 -1 2 8 7 -1 ")));
        // The back points are numbered after the 6 * 5 = 30 front points, so its first cell starts
        // at 30.
        QVERIFY(l[39].startsWith(QLatin1String("30 31 36 -1 31 37 36 -1 ")));
        // Walls: left edge first, the line closes the list.
        QVERIFY(l[43].startsWith(QLatin1String("0 6 30 -1 6 36 30 -1 ")));
        QVERIFY(l[43].endsWith(QLatin1String("]")));
        QCOMPARE(l[44], QStringLiteral("texCoord TextureCoordinate {"));
        // Texture positions are fractions of the grid size and count from the bottom, so the top
        // row of five lies at 4 / 5 = 0.8 and the second column at 1 / 6.
        QVERIFY(l[46].startsWith(QLatin1String("0.000000 0.800000,0.166667 0.800000,")));
        QCOMPARE(l[56], QStringLiteral(" ]"));
        QVERIFY(l[58].startsWith(QLatin1String("texCoordIndex [ 0 1 6 -1, 1 7 6 -1, ")));
        QVERIFY(l[58].endsWith(QLatin1String(" ]")));
        QCOMPARE(l[59], QStringLiteral(" solid FALSE"));
        QCOMPARE(l[62], QString());
        QCOMPARE(l.size(), 63);
        // Every triangle appears once in each index list.
        const uint64_t triangles = AnimationFiles::VrmlTriangleCount(6, 5);
        int faceTriangles = 0;
        for (int k = 35; k <= 43; ++k)
            faceTriangles += int(l[k].count(QLatin1String("-1")));
        QCOMPARE(uint64_t(faceTriangles), triangles);
        QCOMPARE(uint64_t(l[58].count(QLatin1String("-1,"))), triangles);
    }
    void vrmlEdgesAndBack()
    {
        // Edge fade: the border points lie at height 0.
        AnimationFiles::SVrmlParams fade{0.001f, 10.0f, 2.0f, 0, true, 0.5f};
        const QStringList l = QString::fromStdString(vrmlText(5, 5, fade)).split(QLatin1Char('\n'));
        // A line ends with a comma, which leaves an empty last part that has to be skipped before
        // counting.
        const QStringList top = l[22].split(QLatin1Char(','), Qt::SkipEmptyParts);
        QCOMPARE(top.size(), 5);
        for (const QString& point : top)
            QCOMPARE(point.section(QLatin1Char(' '), 2, 2), QStringLiteral("0.0000"));
        QCOMPARE(l[24].split(QLatin1Char(','))[0].section(QLatin1Char(' '), 2, 2), QStringLiteral("0.0000"));
        QCOMPARE(l[24].split(QLatin1Char(','))[2].section(QLatin1Char(' '), 2, 2), QStringLiteral("2.0000"));

        // Back mode 1, thickness 0: the two outer rings of the back are -0.
        AnimationFiles::SVrmlParams flat{0.001f, 10.0f, 2.0f, 1, false, 0.0f};
        const QStringList b = QString::fromStdString(vrmlText(7, 7, flat)).split(QLatin1Char('\n'));
        const auto backHeight = [&](int i, int j) {
            return b[22 + 7 + i].split(QLatin1Char(','))[j].section(QLatin1Char(' '), 2, 2);
        };
        // The outer rings lie at minus the thickness. With a thickness of 0 this is a negative
        // zero, which is printed with its sign.
        QCOMPARE(backHeight(0, 3), QStringLiteral("-0.0000"));
        QCOMPARE(backHeight(1, 3), QStringLiteral("-0.0000"));
        QCOMPARE(backHeight(3, 1), QStringLiteral("-0.0000"));
        // From the third ring inwards the back follows the front less the thickness, here 2.0 - 0.
        QCOMPARE(backHeight(3, 3), QStringLiteral("2.0000"));
        QCOMPARE(backHeight(2, 2), QStringLiteral("2.0000"));

        // Mode 2: a flat back plane.
        AnimationFiles::SVrmlParams plane{0.001f, 10.0f, 2.0f, 2, false, 0.25f};
        const QStringList pl = QString::fromStdString(vrmlText(5, 5, plane)).split(QLatin1Char('\n'));
        QCOMPARE(pl[29].split(QLatin1Char(','))[2].section(QLatin1Char(' '), 2, 2), QStringLiteral("-0.2500"));
    }
    void vrmlLocale()
    {
        AnimationFiles::SVrmlParams p{0.001f, 10.0f, 2.0f, 0, true, 0.5f};
        // A height of 30000 gives a real fraction, about 0.9155. A decimal comma would change such
        // numbers, and in this format a comma already separates the points.
        const std::string before = vrmlText(6, 6, p, 30000);
        // Copied into a string, because the next setlocale call may overwrite the text behind the
        // returned pointer.
        const std::string oldC = std::setlocale(LC_ALL, nullptr);
        const QLocale oldQ;
        // Null means that the locale is not installed and nothing was changed. The comparison
        // still runs then, with Qt's default alone set to German.
        const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const std::string after = vrmlText(6, 6, p, 30000);
        // Both locales are restored before the first check, since a failing check leaves the test
        // at once and later tests would run in German.
        std::setlocale(LC_ALL, oldC.c_str());
        QLocale::setDefault(oldQ);
        QVERIFY(after == before);
        QVERIFY(after.find("0.5000") != std::string::npos || after.find(".0000") != std::string::npos);
        if (!german)
            qInfo("de_DE.UTF-8 is not installed; only the toolkit's locale was German");
    }

    // ---- the commands on a loaded series

    void depthMapExport()
    {
        // The value lies far above 255, so the check on the saved file fails if the depth is cut
        // down to 8 bits.
        SetDepthMap(40000);
        const QString target = Path(QStringLiteral("depth.tiff"));
        QString proposed, filter, preselected;
        SFileDialogHooks hooks;
        hooks.saveFileName = [&](QWidget*, const QString&, const QString& path, const QString& filters,
                                 QString* selected) {
            proposed = path;
            filter = filters;
            // The preselected filter arrives through the pointer that a real dialog would use to
            // return the user's choice, so it has to be read here.
            preselected = selected ? *selected : QString();
            return target;
        };
        {
            DialogHooks answer(hooks);
            w().SaveDepthMap();
        }
        QVERIFY(proposed.endsWith(QLatin1String("_depthmap")));
        QCOMPARE(filter, QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit "
                                        "(*.png)"));
        QCOMPARE(preselected, QStringLiteral("TIFF 16-Bit (*.tiff)"));
        const SRead r = readRgb(target);
        QCOMPARE(r.width, Series()->m_iWidth);
        QCOMPARE(r.height, Series()->m_iHeight);
        for (int c = 0; c < 3; ++c) {
            // All three colours carry the second value of the map, so the picture is grey. The
            // first and the last pixel together also show that the whole area was written.
            QCOMPARE(r.at(0, 0, c), 40000);
            QCOMPARE(r.at(r.width - 1, r.height - 1, c), 40000);
        }

        // Without a depth map: a note, and no dialog.
        ClearDepthMap();
        bool asked = false;
        hooks.saveFileName = [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
            asked = true;
            return QString();
        };
        DialogHooks answer(hooks);
        QString text;
        auto poll = AnswerOk(&text);
        // The merge panel calls the command by its name.
        QVERIFY(QMetaObject::invokeMethod(&w(), "SaveDepthMap", Qt::DirectConnection));
        StopPoll(poll);
        // The hook would have set the flag, so a false here proves that the command stopped before
        // it asked for a file name.
        QVERIFY(!asked);
        QVERIFY(!text.isEmpty());
    }

    void webAnimation()
    {
        const QString folder = Path(QStringLiteral("web"));
        QVERIFY(QDir().mkpath(folder));
        COpenRecorder opener;
        ProgressWatcher watcher;
        CCropWindow::ShowHook() = [](CCropWindow::EMode) {
            // Answers in place of the crop window: accepted, with the rest of the result left at
            // its defaults.
            SCropResult r;
            r.bCancel = false;
            return r;
        };
        {
            DialogHooks answer(FolderAnswer(folder));
            w().CalcWebAnim(90, QStringLiteral("Ann <i>"), QStringLiteral("Abend"));
        }
        CCropWindow::ShowHook() = {};
        const QString made = MadeFolder(folder);
        QVERIFY(QFileInfo(made).fileName().contains(QLatin1String("_html_")));
        const QStringList pictures = QDir(made + QStringLiteral("/ImageSequence")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(pictures, QStringList({"0000.jpg", "0001.jpg", "0002.jpg", "0003.jpg", "0004.jpg", "0005.jpg",
                                        "0006.jpg", "0007.jpg"}));
        // The expected size is worked out from the window's current picture, so the test does not
        // depend on the preview size.
        int W = 0, H = 0;
        w().GetActualHDRBuffer(&W, &H);
        const auto web = AnimationFiles::WebFrameSize(W, H);
        SRead frames[8];
        for (int i = 0; i < 8; ++i) {
            frames[i] = readRgb(made + QStringLiteral("/ImageSequence/") + pictures[i]);
            // Also protects the comparisons below, which need pictures of equal size. An
            // unreadable file fails here.
            QCOMPARE(QSize(frames[i].width, frames[i].height), QSize(web.width, web.height));
        }
        // Frame 1: exposure 0 in its left third, exposure 1 elsewhere; frames 3 to 7 the result.
        const int third = web.width / 3;
        QVERIFY(difference(frames[1], frames[0], 0, third - 2) < 3.0);
        // Frames 1 and 2 both show exposure 1 in the middle third.
        QVERIFY(difference(frames[1], frames[2], third + 2, 2 * third - 2) < 3.0);
        // Frame 2 keeps both bands and brings exposure 2 into the last third.
        QVERIFY(difference(frames[2], frames[0], 0, third - 2) < 3.0);
        // Here the frames must differ, since frame 1 still shows exposure 1 where frame 2 already
        // has exposure 2. Without this check a sequence that never changes would pass.
        QVERIFY(difference(frames[2], frames[1], 2 * third + 2, web.width) > 5.0);
        for (int i = 4; i < 8; ++i)
            QVERIFY(difference(frames[i], frames[3], 0, web.width) < 0.5);

        QFile page(made + QStringLiteral("/Web.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QStringList l = lines(page.readAll());
        QCOMPARE(l[8], QStringLiteral("    AnimationArr[0][1] = 8;"));
        // The title comes first in the heading although the command takes the author first. The
        // author's markup must arrive escaped.
        QVERIFY(l[59].contains(QLatin1String("Abend - Ann &lt;i&gt;")));
        QCOMPARE(opener.opened, QList<QUrl>({QUrl::fromLocalFile(made + QStringLiteral("/Web.html"))}));
    }

    void webAnimationCancelled()
    {
        const QString folder = Path(QStringLiteral("webcancel"));
        QVERIFY(QDir().mkpath(folder));
        COpenRecorder opener;
        // An untouched result counts as cancelled, so the command has to end without creating a
        // folder.
        CCropWindow::ShowHook() = [](CCropWindow::EMode) { return SCropResult(); };
        {
            DialogHooks answer(FolderAnswer(folder));
            w().CalcWebAnim(90, QString(), QString());
        }
        CCropWindow::ShowHook() = {};
        QVERIFY(QDir(folder).isEmpty());
        QVERIFY(opener.opened.isEmpty());
        // A folder that cannot be written: nothing opened.
        CCropWindow::ShowHook() = [](CCropWindow::EMode) {
            SCropResult r;
            r.bCancel = false;
            return r;
        };
        {
            // Folders cannot be created under /proc, not even by root, so this fails whatever
            // account runs the test.
            DialogHooks answer(FolderAnswer(QStringLiteral("/proc/no-such-folder")));
            ProgressWatcher watcher;
            w().CalcWebAnim(90, QString(), QString());
            QVERIFY(watcher.Log().contains(QLatin1String("/proc/no-such-folder")));
        }
        CCropWindow::ShowHook() = {};
        QVERIFY(opener.opened.isEmpty());
    }

    void webAnimationStopsAtTheFirstLostFrame()
    {
        const QString folder = Path(QStringLiteral("weblost"));
        QVERIFY(QDir().mkpath(folder));
        COpenRecorder opener;
        ProgressWatcher watcher;
        // The folder's name is not known until the command has made it, so the breaker is given a
        // function that looks for it. An empty path means that it does not exist yet.
        CFolderBreaker breaker([&folder] {
            const QString made = MadeFolder(folder);
            return made.isEmpty() ? QString() : made + QStringLiteral("/ImageSequence");
        });
        CCropWindow::ShowHook() = [](CCropWindow::EMode) {
            SCropResult r;
            r.bCancel = false;
            return r;
        };
        {
            DialogHooks answer(FolderAnswer(folder));
            w().CalcWebAnim(90, QString(), QString());
        }
        CCropWindow::ShowHook() = {};
        // Makes sure that the folder really was broken. Otherwise the checks below would say
        // nothing about a lost frame.
        QVERIFY(breaker.broken);
        const QString made = MadeFolder(folder);
        // The message is checked up to the folder only, so it does not matter which frame was the
        // first to fail.
        QVERIFY2(watcher.Log().contains(QStringLiteral("Dateifehler: ") + made + QStringLiteral("/ImageSequence/")),
                 qPrintable(watcher.Log()));
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(!QFileInfo::exists(made + QStringLiteral("/Web.html")));
    }

    void videoAnimation()
    {
        const QString folder = Path(QStringLiteral("video"));
        QVERIFY(QDir().mkpath(folder));
        COpenRecorder opener;
        ProgressWatcher watcher;
        QString filter;
        SFileDialogHooks hooks;
        hooks.saveFileName = [&](QWidget*, const QString&, const QString&, const QString& filters, QString*) {
            filter = filters;
            // Given without an ending, so that the command has to add .mov itself.
            return folder + QStringLiteral("/clip");
        };
        {
            DialogHooks answer(hooks);
            w().CalcVideoAnim(85, QStringLiteral("Ann"), QStringLiteral("Abend"));
        }
        QCOMPARE(filter, QStringLiteral(";;Quicktime (*.mov)"));
        const QString movie = folder + QStringLiteral("/clip.mov");
        // The movie is the only file, so nothing temporary is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"clip.mov"}));
        QCOMPARE(opener.opened, QList<QUrl>({QUrl::fromLocalFile(movie)}));
        QFile file(movie);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        std::map<QString, std::pair<uint32_t, qsizetype>> atoms;
        walkAtoms(bytes, 0, bytes.size(), QString(), atoms);
        // The same 712 bytes as in movieAtoms: 680 fixed ones and four for each of the eight
        // sizes.
        QCOMPARE(atoms["moov"].first, 4u * 8 + 680);
        // The index follows the picture data without a gap and ends the file.
        QCOMPARE(qsizetype(atoms["mdat"].second + atoms["mdat"].first + atoms["moov"].first), bytes.size());
        // Every sample is a JPEG where the index says.
        const qsizetype stsz = atoms["moov/trak/mdia/minf/stbl/stsz"].second;
        qsizetype offset = 36;
        for (int k = 0; k < 8; ++k) {
            // FF D8 opens every JPEG. Adding up the sizes from the table must land on such a start
            // each time, so one wrong size shows at the next frame.
            QCOMPARE(bytes.mid(offset, 2), QByteArray("\xFF\xD8"));
            offset += qsizetype(be32(bytes, stsz + 20 + 4 * k));
        }
        // After the last picture the offset has to reach the index exactly.
        QCOMPARE(offset, atoms["moov"].second);

        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        // The tool is optional. The checks above have already run by then, and only the second
        // opinion of a real decoder is skipped.
        if (ffprobe.isEmpty())
            QSKIP("ffprobe is not installed");
        QProcess probe;
        // Counting the frames makes the tool decode them all, instead of trusting the number in
        // the index.
        probe.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=nb_read_frames,width,height", "-of", "default=noprint_wrappers=1", movie});
        QVERIFY(probe.waitForFinished(60000));
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        QVERIFY2(out.contains(QLatin1String("width=800")), qPrintable(out));
        QVERIFY(out.contains(QLatin1String("height=600")));
        QVERIFY(out.contains(QLatin1String("nb_read_frames=8")));
    }

    void videoUnwritable()
    {
        COpenRecorder opener;
        ProgressWatcher watcher;
        SFileDialogHooks hooks;
        hooks.saveFileName = [](QWidget*, const QString&, const QString&, const QString&, QString*) {
            return QStringLiteral("/proc/no-such-folder/clip");
        };
        {
            DialogHooks answer(hooks);
            w().CalcVideoAnim(85, QString(), QString());
        }
        QVERIFY(opener.opened.isEmpty());
        // The log has to name the file with its added ending, the name that was really tried.
        QVERIFY(watcher.Log().contains(QLatin1String("clip.mov")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/no-such-folder/clip.mov")));
    }

    void vrmlExport()
    {
        const QString folder = Path(QStringLiteral("vrml"));
        QVERIFY(QDir().mkpath(folder));
        COpenRecorder opener;
        ProgressWatcher watcher;

        // Refused before any dialog: bad values and a missing depth map.
        int asked = 0;
        {
            DialogHooks answer(FolderAnswer(folder, &asked));
            QString text;
            auto poll = AnswerOk(&text);
            // A density of 1.5 is above the limit of 1, so the values are refused.
            w().ExportVrml(1.5f, 10.0f, 1.0f, 0, false, 0.5f);
            StopPoll(poll);
            QVERIFY(!text.isEmpty());
            // Cleared explicitly, so the valid values that follow can fail only for the missing
            // map, whatever ran before.
            ClearDepthMap();
            poll = AnswerOk(&text);
            w().ExportVrml(0.1f, 10.0f, 1.0f, 0, false, 0.5f);
            StopPoll(poll);
            QCOMPARE(text, QStringLiteral("Zu wenig Speicher für den VRML-Export verfügbar."));
        }
        // Neither refusal may have asked for a folder.
        QCOMPARE(asked, 0);

        SetDepthMap(65535);
        {
            DialogHooks answer(FolderAnswer(folder, &asked));
            // This density gives the smallest grid, 5 x 5, which keeps the file short enough for
            // an exact line count.
            w().ExportVrml(0.001f, 10.0f, 1.0f, 0, true, 0.5f);
        }
        QCOMPARE(asked, 1);
        const QString made = MadeFolder(folder);
        QVERIFY(QFileInfo(made).fileName().contains(QLatin1String("_vrml_")));
        QVERIFY(QFileInfo(made + QStringLiteral("/texture.jpg")).size() > 0);
        QFile world(made + QStringLiteral("/vrml.wrl"));
        QVERIFY(world.open(QIODevice::ReadOnly));
        const QStringList l = lines(world.readAll());
        QCOMPARE(l[0], QStringLiteral("#VRML V2.0 utf8"));
        // The terms follow the file from top to bottom: 10 rows of points for front and back, 8
        // rows of cells, 1 line of walls and 10 rows of texture positions, with the fixed lines
        // between them. The sum is 63, the same as for the 6 x 5 grid in vrmlFile, because only
        // the number of rows matters.
        QCOMPARE(l.size(), 22 + 10 + 3 + 8 + 1 + 2 + 10 + 2 + 1 + 4);
        QCOMPARE(opener.opened, QList<QUrl>({QUrl::fromLocalFile(made + QStringLiteral("/vrml.wrl"))}));
        ClearDepthMap();
    }
};

ZO_REGISTER_TEST(MainWindowAnimationsTest)
#include "mainwindow_animations_test.moc"
