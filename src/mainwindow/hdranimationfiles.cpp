/*
 * Turns a series of exposures into the content of three exports: a self-playing web page, a
 * QuickTime movie of JPEG pictures and a VRML relief. Nothing here opens a file or keeps state
 * between calls; results go back as values, into buffers of the caller or, for VRML, through a
 * write callback. For the picture exports, a size is worked out first, then frames are built up in
 * one buffer that the caller keeps from frame to frame. A movie is the bytes of MovieHead, the
 * JPEGs back to back, then the bytes of MovieIndex, and the offsets stored in the index hold only
 * in that order. VRML parameters are checked and a grid size is chosen before WriteVrml runs,
 * since it divides by the grid sides minus one.
 */
#include "hdranimationfiles.h"

#include "programversion.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace AnimationFiles
{
// Caps portrait pictures at 1024 high and all others, squares included, at 1280 wide, keeping the
// aspect ratio. 4000x3000 becomes 1280x960, while a picture within its cap keeps its size and is
// never enlarged.
SSize WebFrameSize(int width, int height)
{
    SSize s{width, height};
    if (width < height) {
        if (height > 1024) {
            s.width = int(float(width) * 1024.0f / float(height));
            s.height = 1024;
        }
    } else if (width > 1280) {
        s.height = int(float(height) * 1280.0f / float(width));
        s.width = 1280;
    }
    return s;
}

// Fits the picture to the video width first, enlarging small ones too. Only if the height then
// exceeds the video height is the width shrunk by the same ratio. A width of zero or less gives
// height 0 instead of a division by zero.
SSize VideoFrameSize(int width, int height)
{
    SSize s{kVideoWidth, width > 0 ? int(float(height) * float(kVideoWidth) / float(width)) : 0};
    if (s.height > kVideoHeight) {
        s.width = int(float(kVideoWidth) * float(kVideoHeight) / float(s.height));
        s.height = kVideoHeight;
    }
    return s;
}

// Overwrites the frame from a column boundary to the right edge and leaves everything left of it
// as earlier calls made it. The caller therefore passes the same buffer with index rising from 0.
// With width 1200 and 3 exposures the boundaries are 0, 400 and 800, so the third frame shows a
// strip of each exposure.
void BuildFrame(uint16_t* frame, size_t width, size_t height, int index, int exposures, const uint16_t* exposure,
                const uint16_t* result)
{
    const size_t row = width * 3;
    // An index past the last exposure stands for the finished result, which replaces the whole
    // frame; with a null result the frame stays as it was.
    if (index >= exposures) {
        if (result)
            std::memcpy(frame, result, row * height * sizeof(uint16_t));
        return;
    }
    if (!exposure || exposures < 1)
        return;
    // The cap at width keeps float rounding from making row - offset wrap around below.
    const size_t boundary = std::min(width, size_t(float(width) * float(index) / float(exposures)));
    const size_t offset = boundary * 3;
    for (size_t y = 0; y < height; ++y)
        std::memcpy(frame + y * row + offset, exposure + y * row + offset, (row - offset) * sizeof(uint16_t));
}

// Centres the picture on a black canvas, which must hold kVideoWidth x kVideoHeight RGB pixels of
// 16 bits.
void PlaceOnCanvas(const uint16_t* picture, int width, int height, uint16_t* canvas)
{
    std::fill(canvas, canvas + size_t(kVideoWidth) * kVideoHeight * 3, uint16_t(0));
    // Clamping keeps the margins from going negative. A larger picture loses its right and bottom
    // parts, as copying starts at its top left corner and still steps by its full width.
    const int w = std::clamp(width, 0, kVideoWidth), h = std::clamp(height, 0, kVideoHeight);
    const size_t left = size_t(kVideoWidth - w) / 2, top = size_t(kVideoHeight - h) / 2;
    for (size_t y = 0; y < size_t(h); ++y)
        std::memcpy(canvas + ((top + y) * kVideoWidth + left) * 3, picture + y * size_t(width) * 3,
                    size_t(w) * 3 * sizeof(uint16_t));
}

// The dash appears only between two non-empty parts; if both are empty the result is empty, and
// WebPage leaves out the line of an empty heading.
QString Heading(const QString& title, const QString& author)
{
    if (!title.isEmpty() && !author.isEmpty())
        return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

// Zero padding gives each field a fixed width, so that for four-digit years the text order of
// stamps is also their time order.
QString Stamp(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return QString::asprintf("%04d%02d%02d_%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second());
}

QString VersionText() { return QString::fromLatin1(ProgramVersion::kText); }

// Builds the page around a hidden list of all frames, which makes the browser load them up front.
// The script copies the src of hidden image "FP" + n into the visible one; its onload starts a
// timer of DelayMs, and the timer shows the next frame, wrapping to 0 after the last. The onload
// call passes an event instead of a number, which is why NextImage falls back to index 0.
QByteArray WebPage(const SWebPage& page)
{
    const QString title = page.programTitle.toHtmlEscaped();
    QStringList l;
    l << QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
      << QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">")
      // The page is UTF-8 and says so, so that titles in any script show as typed.
      << QStringLiteral("<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />")
      << QStringLiteral(" <title>") + title + QStringLiteral("</title>")
      << QStringLiteral("<SCRIPT language=\"JavaScript\">;") << QStringLiteral("var DelayMs = %1;").arg(1000)
      << QStringLiteral("var AnimationArr = new Array ();") << QStringLiteral("    AnimationArr[0] = new Array ();")
      << QStringLiteral("    AnimationArr[0][1] = %1;").arg(page.frames)
      << QStringLiteral("    AnimationArr[0][2] = 0;") << QStringLiteral("    AnimationArr[0][3] = null;")
      << QStringLiteral("function StartAnimation() {")
      << QStringLiteral("    for (var i = 0; i < AnimationArr.length; i++)") << QStringLiteral("        Next(i);")
      << QStringLiteral("}") << QStringLiteral("function ShowImage(idx) {")
      << QStringLiteral("    var ImageAnimator = window.document.getElementById(\"Animation\");")
      << QStringLiteral("    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);")
      << QStringLiteral("    ImageAnimator.onload = NextImage;")
      << QStringLiteral("    ImageAnimator.src = CurrentImage.src;") << QStringLiteral("}")
      << QStringLiteral("function Next(idx) {") << QStringLiteral("    AnimationArr[idx][2]++;")
      << QStringLiteral("    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)")
      << QStringLiteral("        AnimationArr[idx][2] = 0;") << QStringLiteral("    ShowImage(idx);")
      << QStringLiteral("}") << QStringLiteral("function NextImage(idx) {")
      << QStringLiteral("    if (isNaN(parseInt(idx)))") << QStringLiteral("        idx = 0;")
      << QStringLiteral("    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);")
      << QStringLiteral("}") << QStringLiteral("</SCRIPT>") << QStringLiteral("<style>")
      << QStringLiteral("    BR.clear {") << QStringLiteral("        height: 2px;")
      << QStringLiteral("        font-size: 2px;") << QStringLiteral("        clear: both;") << QStringLiteral("    }")
      << QStringLiteral("    #LoadAllImages {") << QStringLiteral("        display: none;") << QStringLiteral("    }")
      << QStringLiteral("    #ImageStart {") << QStringLiteral("        float: left;")
      << QStringLiteral("        margin: 0 0px;") << QStringLiteral("        padding: 3px;")
      << QStringLiteral("        border: 3px solid #808080;") << QStringLiteral("    }")
      << QStringLiteral("    #resolution {") << QStringLiteral("        float: left;")
      << QStringLiteral("        margin: 0 0px;") << QStringLiteral("        padding: 3px;")
      << QStringLiteral("        border: 3px solid #808080;") << QStringLiteral("        display: none;")
      << QStringLiteral("    }") << QStringLiteral("</style>") << QStringLiteral("</head>")
      << QStringLiteral("<body bgcolor=\"#272727\">") << QStringLiteral("<font face=Arial,Verdana>");
    if (!page.heading.isEmpty())
        l << QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> ") + page.heading.toHtmlEscaped() +
                 QStringLiteral("</br>");
    l << QStringLiteral("<div id=\"frame\">") << QStringLiteral(" <br class=\"clear\" />")
      << QStringLiteral(" <div id=\"content\">") << QStringLiteral("  <br class=\"clear\"/>")
      << QStringLiteral("  <div id=\"images-container\">")
      << QStringLiteral("    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" "
                        "align=\"left\" valign=\"top\" /></div>")
      << QStringLiteral("    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>")
      << QStringLiteral("    <br class=\"clear\"/>") << QStringLiteral("  </div>")
      << QStringLiteral(" <br class=\"clear\"/>") << QStringLiteral(" </div>")
      << QStringLiteral(" <br class=\"clear\"/>") << QStringLiteral("</div>");
    QString images = QStringLiteral("<div id=\"LoadAllImages\">");
    // File names are padded to four digits but the ids are not, because the script forms an id by
    // appending the bare number: frame 7 is 0007.jpg with id FP7.
    for (int k = 0; k < page.frames; ++k)
        images += QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", k, k);
    l << images + QStringLiteral("</div>");
    l << QStringLiteral(" <font size=\"4\" color=\"#cfcfcf\">") + page.dateText.toHtmlEscaped() + QStringLiteral(", ") +
             page.timeText.toHtmlEscaped() + QStringLiteral("</font></br></br>");
    l << QStringLiteral(" <font size=\"5\" color=\"#cfcfcf\">") + page.createdWith.toHtmlEscaped() +
             QStringLiteral(" <a href=\"") + (QStringLiteral("http://") + page.homepage).toHtmlEscaped() +
             QStringLiteral("\">") + title + QStringLiteral("</a></font></br>");
    l << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("<SCRIPT language=\"JavaScript\">")
      << QStringLiteral("    window.onload = function() \t{") << QStringLiteral("        StartAnimation();")
      << QStringLiteral("    }") << QStringLiteral("</SCRIPT>") << QStringLiteral("</html>");
    return (l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// ---------------------------------------------------------------- movie

namespace
{
// Big-endian atoms; each size is patched in when its atom closes.
class CAtoms
{
public:
    void u8(uint8_t v) { m_Data.append(char(v)); }
    void u16(uint16_t v)
    {
        u8(uint8_t(v >> 8));
        u8(uint8_t(v));
    }
    void u32(uint32_t v)
    {
        u16(uint16_t(v >> 16));
        u16(uint16_t(v));
    }
    void zeros(int count) { m_Data.append(count, '\0'); }
    // Writes neither a terminator nor a length; where the format wants a length byte the caller
    // writes it first.
    void text(const char* chars) { m_Data.append(chars, qsizetype(std::strlen(chars))); }
    // Remembers where the atom starts and writes a zero size as a placeholder. The stack of
    // offsets lets atoms nest, so each open needs its own close, innermost first.
    void open(const char* type)
    {
        m_Open.push_back(m_Data.size());
        u32(0);
        m_Data.append(type, 4);
    }
    void close()
    {
        const qsizetype start = m_Open.back();
        m_Open.pop_back();
        // The size counts the atom's own 8 header bytes, so an empty atom such as "wide" gets size
        // 8.
        const uint32_t size = uint32_t(m_Data.size() - start);
        for (int i = 0; i < 4; ++i)
            m_Data[start + i] = char(uint8_t(size >> (24 - 8 * i)));
    }
    // The identity transform: 65536 is 1.0 in 16.16 fixed point, and the last entry is 1.0 in 2.30
    // fixed point, hence 1 << 30.
    void matrix()
    {
        for (uint32_t v : {65536u, 0u, 0u, 0u, 65536u, 0u, 0u, 0u, 1073741824u})
            u32(v);
    }
    const QByteArray& data() const { return m_Data; }

private:
    QByteArray m_Data;
    std::vector<qsizetype> m_Open;
};

// Every frame lasts one second of movie and of media time.
constexpr uint32_t kTimeScale = 1000;
// In units of kTimeScale. MovieIndex uses n * kTimeScale as movie duration and n * kFrameDuration
// as media duration, which describe the same time only while a frame lasts one second.
constexpr uint32_t kFrameDuration = 1000;
} // namespace

// Gives the 36 bytes before the first picture: 20 for "ftyp", 8 for "wide" and 8 for the "mdat"
// header. Any change in this length must be carried over to the chunk offset in MovieIndex.
QByteArray MovieHead(uint32_t pictureBytes)
{
    CAtoms a;
    a.open("ftyp");
    a.text("qt  ");
    a.u32(512);
    a.text("qt  ");
    a.close();
    a.open("wide");
    a.close();
    // Written by hand instead of with open and close, because the pictures follow outside this
    // buffer. pictureBytes is the sum of all JPEG sizes, and with the 8 header bytes it must still
    // fit in 32 bits.
    a.u32(pictureBytes + 8);
    a.text("mdat");
    return a.data();
}

// Describes one video track whose frames lie in a single chunk; sizes holds the byte length of
// each JPEG in the order they were written. Five frames give a duration of 5000 units, or five
// seconds.
QByteArray MovieIndex(const std::vector<uint32_t>& sizes)
{
    const uint32_t n = uint32_t(sizes.size());
    const uint32_t duration = n * kTimeScale;
    CAtoms a;
    a.open("moov");
    a.open("mvhd");
    a.u32(0);
    a.u32(0);
    a.u32(0);
    a.u32(kTimeScale);
    a.u32(duration);
    a.u32(65536);
    a.u16(256);
    a.zeros(10);
    a.matrix();
    a.zeros(24);
    // The next free track ID, one above the ID 1 given to the only track below.
    a.u32(2);
    a.close();
    a.open("trak");
    a.open("tkhd");
    a.u32(3);
    a.u32(0);
    a.u32(0);
    a.u32(1);
    a.zeros(4);
    a.u32(duration);
    a.zeros(8);
    a.u16(0);
    a.u16(0);
    a.u16(0);
    a.zeros(2);
    a.matrix();
    // Track width and height are 16.16 fixed point, hence the shift; the sample description
    // further down takes them as plain 16-bit integers.
    a.u32(uint32_t(kVideoWidth) << 16);
    a.u32(uint32_t(kVideoHeight) << 16);
    a.close();
    a.open("edts");
    a.open("elst");
    a.u32(0);
    a.u32(1);
    a.u32(duration);
    a.u32(0);
    a.u32(65536);
    a.close();
    a.close();
    a.open("mdia");
    a.open("mdhd");
    a.u32(0);
    a.u32(0);
    a.u32(0);
    a.u32(kTimeScale);
    a.u32(n * kFrameDuration);
    a.u16(0);
    a.u16(0);
    a.close();
    a.open("hdlr");
    a.u32(0);
    a.text("mhlrvide");
    a.zeros(12);
    // Length byte of the name that follows; it must change together with the text, as must the 11
    // before "DataHandler".
    a.u8(12);
    a.text("VideoHandler");
    a.close();
    a.open("minf");
    a.open("vmhd");
    a.u32(1);
    a.zeros(8);
    a.close();
    a.open("hdlr");
    a.u32(0);
    a.text("dhlrurl ");
    a.zeros(12);
    a.u8(11);
    a.text("DataHandler");
    a.close();
    a.open("dinf");
    a.open("dref");
    a.u32(0);
    a.u32(1);
    // This entry is written by hand, so its size is a constant: 4 bytes each for size, type and
    // flags. Flag 1 says the media data is in this same file.
    a.u32(12);
    a.text("url ");
    a.u32(1);
    a.close();
    a.close();
    a.open("stbl");
    a.open("stsd");
    a.u32(0);
    a.u32(1);
    // Size of the whole "jpeg" entry, from this field through the 0xFFFF below. Adding or removing
    // a field in between means changing the 86.
    a.u32(86);
    a.text("jpeg");
    a.zeros(6);
    a.u16(1);
    a.u16(0);
    a.u16(0);
    a.text("FFMP");
    a.u32(512);
    a.u32(512);
    a.u16(kVideoWidth);
    a.u16(kVideoHeight);
    // Horizontal and vertical resolution of 72 dpi in 16.16 fixed point, 72 * 65536.
    a.u32(4718592);
    a.u32(4718592);
    a.u32(0);
    a.u16(1);
    a.zeros(32);
    a.u16(24);
    a.u16(0xFFFF);
    a.close();
    a.open("stts");
    a.u32(0);
    a.u32(1);
    // A single run covers all frames, since they share one duration.
    a.u32(n);
    a.u32(kFrameDuration);
    a.close();
    a.open("stsc");
    a.u32(0);
    a.u32(1);
    a.u32(1);
    // The first chunk holds all n samples, so players find each picture by adding up the sizes in
    // "stsz" before it.
    a.u32(n);
    a.u32(1);
    a.close();
    a.open("stsz");
    a.u32(0);
    // A common sample size of 0 announces that a size for each sample follows.
    a.u32(0);
    a.u32(n);
    for (uint32_t s : sizes)
        a.u32(s);
    a.close();
    a.open("stco");
    a.u32(0);
    a.u32(1);
    // File offset of the first JPEG, equal to the length of what MovieHead returns.
    a.u32(36);
    a.close();
    a.close(); // stbl
    a.close(); // minf
    a.close(); // mdia
    a.close(); // trak
    a.open("udta");
    a.open("\xA9swr");
    // Byte count of the text after the two language bytes; it has to match the string.
    a.u16(13);
    a.u8(0x55);
    a.u8(0xC4);
    a.text("Lavf55.16.102");
    a.close();
    a.close();
    a.close(); // moov
    return a.data();
}

// Any letter case of the extension is accepted, and another extension is kept: "a.MOV" stays,
// "a.avi" becomes "a.avi.mov".
QString MovieName(const QString& chosen)
{
    return chosen.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".mov");
}

// ---------------------------------------------------------------- VRML

QString VrmlParamsProblem(const SVrmlParams& p)
{
    // The finiteness test is needed because NaN compares false with everything and would pass the
    // range checks.
    const auto bad = [](float v) { return !std::isfinite(v) || v < 0.0f; };
    if (bad(p.density) || p.density > 1.0f)
        return QStringLiteral("density");
    // Zero size would collapse the model to a line or point, whereas zero density, depth and
    // thickness are accepted; zero density simply ends in the smallest grid.
    if (bad(p.size) || p.size == 0.0f)
        return QStringLiteral("size");
    if (bad(p.depth))
        return QStringLiteral("depth");
    if (bad(p.thickness))
        return QStringLiteral("thickness");
    if (p.backMode < 0 || p.backMode > 2)
        return QStringLiteral("back mode");
    return QString();
}

// Density is relative to one megapixel, so the number of points depends on density and hardly on
// the picture size. At density 1, a 2000x2000 picture gives k = 1 / sqrt(4) = 0.5 and a grid of
// 1000x1000; density 0.1 gives 100x100. Pictures below a megapixel can get a grid finer than their
// pixels.
SSize VrmlGridSize(float density, int width, int height)
{
    const float k =
        width > 0 && height > 0 ? density / std::sqrt(float(double(width) * double(height) / 1000000.0)) : density;
    SSize s{int(float(width) * k), int(float(height) * k)};
    // At least 5 points a side keep the divisions by side minus one and by the grid centre in
    // WriteVrml away from zero.
    if (s.width <= 4)
        s.width = 5;
    if (s.height <= 4)
        s.height = 5;
    return s;
}

// Two triangles per cell on two surfaces, plus two per edge cell on the four walls. A 5x5 grid has
// 4x4 cells: 64 + 16 + 16 = 96. Both sides must be at least 1, or the unsigned subtraction wraps.
uint64_t VrmlTriangleCount(int gw, int gh)
{
    const uint64_t w = uint64_t(gw) - 1, h = uint64_t(gh) - 1;
    return 4 * w * h + 4 * h + 4 * w;
}

namespace
{
void appendFixed(std::string& out, double value, int precision)
{
    // std::to_chars ignores the locale, so the decimal separator is a point as VRML requires. It
    // writes no terminator; r.ptr marks the end.
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, precision);
    out.append(buffer, r.ptr);
}

void appendInt(std::string& out, uint64_t value)
{
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, r.ptr);
}

// Two triangles: "a b c -1 d e f -1 ", or with commas for the texture indices.
void appendQuad(std::string& out, uint64_t a, uint64_t b, uint64_t c, uint64_t d, uint64_t e, uint64_t f, bool commas)
{
    const char* end = commas ? " -1, " : " -1 ";
    for (int t = 0; t < 2; ++t) {
        const uint64_t v[3] = {t ? d : a, t ? e : b, t ? f : c};
        for (int k = 0; k < 3; ++k) {
            appendInt(out, v[k]);
            if (k < 2)
                out += ' ';
        }
        out += end;
    }
}
} // namespace

// Streams the model as text: points, faces, texture points, texture faces. The grid holds
// gridWidth x gridHeight RGB pixels of 16 bits, and each side must be at least 2. The first
// failing write ends the run with false, leaving whatever was already written in place. The
// progress callback may be empty.
bool WriteVrml(const uint16_t* grid, int gridWidth, int gridHeight, const SVrmlParams& p, const QString& programTitle,
               const std::function<bool(const std::string&)>& write, const std::function<void(float)>& progress)
{
    const uint64_t gw = uint64_t(gridWidth), gh = uint64_t(gridHeight);
    // Number of points per surface, and so the distance from a front point's index to that of its
    // back partner.
    const uint64_t back = gw * gh;
    // Dividing by the longer side makes that side p.size long and scales the other to match. With
    // size 10 and a 400x200 grid, x starts at -5 and y at 2.5.
    const float fgw = float(gridWidth), fgh = float(gridHeight), m = std::max(fgw, fgh);
    const float cx = 0.5f * float(gridWidth - 1), cy = 0.5f * float(gridHeight - 1);
    const auto report = [&](float f) {
        if (progress)
            progress(f);
    };

    std::string out;
    out.reserve(size_t(gw) * 64 + 4096);
    out += "#VRML V2.0 utf8\n#created with ";
    out += programTitle.toStdString();
    out += "\n\n"
           "DEF Entry1 Viewpoint { position 0.0   0.0 20 orientation 0.0 0.0 1.0 0.0 description \"Top view\" }\n"
           "DEF Entry2 Viewpoint { position 0.0 -10.0 15 orientation 1.0 0.0 0.0 0.7 description \"Front view\" }\n"
           "\n"
           "NavigationInfo {\n"
           "    type [ \"EXAMINE\", \"ANY\" ]\n"
           "    headlight FALSE\n"
           "}\n"
           "\n"
           "Background { skyColor 0.18 0.18 0.18 }\n"
           "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location -10.0 -15.0 20.0 }\n"
           "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location   5.0   5.0 20.0 }\n"
           "Shape {\n"
           "    appearance Appearance {\n"
           "    material Material { ambientIntensity 0.1 shininess 0.9 specularColor 0.6 0.6 0.6 }\n"
           "    texture ImageTexture { url \"texture.jpg\" }\n"
           "    }\n"
           "    geometry IndexedFaceSet {\n"
           "    coord Coordinate {\n"
           "        point [\n";
    // Clears the buffer after each write, so in the row loops memory depends on the row length and
    // not on the number of rows.
    const auto flush = [&] {
        const bool ok = write(out);
        out.clear();
        return ok;
    };
    if (!flush())
        return false;

    // Points: the front surface, then the back surface, one line per grid row.
    for (int surface = 0; surface < 2; ++surface) {
        for (int i = 0; i < gridHeight; ++i) {
            const float fi = float(i);
            const float y = ((1.0f - fi / fgh) - 0.5f) * p.size * fgh / m;
            for (int j = 0; j < gridWidth; ++j) {
                const float fj = float(j);
                const float x = ((fj / fgw) - 0.5f) * p.size * fgw / m;
                float f = 1.0f;
                // Pulls the relief down to zero at the border and barely touches the middle,
                // thanks to the 12th power: halfway out f is about 0.9998, at 90 percent about
                // 0.72, at the edge 0.
                if (p.edgeFade)
                    f = 1.0f - std::pow(std::max(std::fabs(cx - fj) / cx, std::fabs(cy - fi) / cy), 12.0f);
                // Height comes from the green channel alone; the factor in the next step is
                // 1/65535, so full green reaches p.depth.
                const float d = float(grid[(size_t(i) * gw + size_t(j)) * 3 + 1]);
                const float zf = d * 1.5259022e-05f * p.depth * f;
                float z = zf;
                if (surface == 1) {
                    // Mode 0 makes the back a copy of the front shifted by the thickness, mode 2 a
                    // flat plane, and mode 1 is flat near the border and follows the front inside.
                    if (p.backMode == 0) {
                        z = zf - p.thickness;
                    } else if (p.backMode == 2) {
                        z = -p.thickness;
                    } else {
                        // Border means the two outermost rows or columns, or a distance from the
                        // edge of no more than the thickness. With size 10, thickness 0.5 and a
                        // longer side of 400, columns 0 to 20 count, as 10 * 20 / 400 = 0.5.
                        const bool border = j <= 1 || j >= gridWidth - 2 || i <= 1 || i >= gridHeight - 2 ||
                                            p.thickness >= p.size * fj / m || p.thickness >= (fgw - fj) * p.size / m ||
                                            p.thickness >= p.size * fi / m || p.thickness >= (fgh - fi) * p.size / m;
                        z = border ? -p.thickness : zf - p.thickness;
                    }
                }
                appendFixed(out, x, 4);
                out += ' ';
                appendFixed(out, y, 4);
                out += ' ';
                appendFixed(out, z, 4);
                out += ',';
            }
            out += '\n';
            if (!flush())
                return false;
        }
    }
    out += "    ]\n}\ncoordIndex [\n";
    report(0.3f);

    // Faces: the cells of the front and the back, then the four side walls.
    const auto cells = [&](bool commas, bool lines) {
        for (uint64_t base : {uint64_t(0), back}) {
            for (uint64_t i = 0; i + 1 < gh; ++i) {
                for (uint64_t j = 0; j + 1 < gw; ++j) {
                    // Index of the cell's top left point. In a grid 5 wide, the front cell in row
                    // 1, column 2 has a = 7 and yields the triangles 7 8 12 and 8 13 12.
                    const uint64_t a = base + i * gw + j;
                    appendQuad(out, a, a + 1, a + gw, a + 1, a + gw + 1, a + gw, commas);
                }
                if (lines)
                    out += '\n';
                if (!flush())
                    return false;
            }
        }
        return true;
    };
    // Joins each front edge to its back partner, in the order left, right, bottom, top. The text
    // stays in the buffer until the next flush outside.
    const auto walls = [&](bool commas) {
        const auto wall = [&](uint64_t f0, uint64_t f1) {
            appendQuad(out, f0, f1, f0 + back, f1, f1 + back, f0 + back, commas);
        };
        for (uint64_t i = 0; i + 1 < gh; ++i)
            wall(i * gw, (i + 1) * gw);
        for (uint64_t i = 0; i + 1 < gh; ++i)
            wall(i * gw + gw - 1, (i + 1) * gw + gw - 1);
        for (uint64_t j = 0; j + 1 < gw; ++j)
            wall((gh - 1) * gw + j, (gh - 1) * gw + j + 1);
        for (uint64_t j = 0; j + 1 < gw; ++j)
            wall(j, j + 1);
    };
    if (!cells(false, true))
        return false;
    walls(false);
    out += "]\ntexCoord TextureCoordinate {\npoint [\n";
    if (!flush())
        return false;
    report(0.6f);

    // Texture points are written once per surface, in the same order as the coordinates, so that
    // one set of indices fits both lists.
    for (int surface = 0; surface < 2; ++surface) {
        for (int i = 0; i < gridHeight; ++i) {
            // Texture t grows upwards while rows run downwards, hence the reversal. Both axes end
            // one grid step short of 1: five columns give s = 0, 0.2, 0.4, 0.6, 0.8.
            const float t = (1.0f - float(i) / float(gridHeight - 1)) * (1.0f - 1.0f / fgh);
            for (int j = 0; j < gridWidth; ++j) {
                const float s = (float(j) / float(gridWidth - 1)) * (1.0f - 1.0f / fgw);
                appendFixed(out, s, 6);
                out += ' ';
                appendFixed(out, t, 6);
                out += ',';
            }
            out += '\n';
            if (!flush())
                return false;
        }
    }
    out += " ]\n}\ntexCoordIndex [ ";
    report(0.85f);
    // VRML pairs these indices with coordIndex entry by entry, so cells and walls must run in the
    // same order as before; sharing the lambdas guarantees that.
    if (!cells(true, false))
        return false;
    walls(true);
    // Front and back cells use the same winding and so face the same way; solid FALSE makes
    // viewers draw both sides of each face.
    out += " ]\n solid FALSE\n }\n}\n";
    return flush();
}
} // namespace AnimationFiles
