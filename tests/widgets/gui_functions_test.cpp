/*
 * Checks the GUI helpers for mouse buttons, sizes, layouts, drawing, string shortening, piecewise
 * translation and memory sizes. The drawing tests paint into a Canvas, an image in memory, and
 * then compare single pixels or count the changed ones, so no window has to be shown. The text
 * tests measure with the font in use instead of fixed widths, and the translation test installs a
 * small translator of its own for its duration.
 */
#include "GUI_Functions.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{
// A white picture with a painter whose pen and brush the test sets.
struct Canvas {
    QImage image;
    // A new QImage has undefined contents, so it is filled before anything is compared with white.
    explicit Canvas(int w = 40, int h = 40) : image(w, h, QImage::Format_ARGB32) { image.fill(Qt::white); }
    QRgb At(int x, int y) const { return image.pixel(x, y); }
    // Counts the pixels that differ from the given colour in any channel, alpha included; 0 means
    // that the picture is uniform.
    int CountNot(QRgb colour) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != colour;
        return n;
    }
};

// qRgb sets alpha to 255, so these constants equal opaque pixels of the ARGB32 image.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kShadow = qRgb(0x2E, 0x2E, 0x2E);
} // namespace

TEST(GuiFunctions, ButtonRolesAndSizeRules)
{
    EXPECT_TRUE(GUI::IsActionButton(Qt::LeftButton));
    EXPECT_FALSE(GUI::IsActionButton(Qt::MiddleButton));
    EXPECT_TRUE(GUI::IsContextButton(Qt::RightButton));
    EXPECT_FALSE(GUI::IsContextButton(Qt::LeftButton));
    // Takes the whole set of pressed buttons, so the left one counts even while others are held.
    EXPECT_TRUE(GUI::IsActionButtonPressed(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(GUI::IsActionButtonPressed(Qt::RightButton));

    struct Case {
        int in, width, height;
    };
    // The heights fit 1.3 times the input rounded to the nearest integer, halves upwards: 25 gives
    // 32.5, so 33. The widths are 6 more than that, which leaves 6 for an input of 0.
    const Case cases[] = {{6, 14, 8}, {100, 136, 130}, {25, 39, 33}, {0, 6, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GUI::AdjustWidth(c.in), c.width) << c.in;
        EXPECT_EQ(GUI::AdjustHeight(c.in), c.height) << c.in;
    }

    QWidget host;
    auto* grid = new QGridLayout;
    auto* row = new QHBoxLayout;
    // This layout belongs to the host widget, which deletes it. The other two have no parent and
    // are deleted by hand below.
    auto* column = new QVBoxLayout(&host);
    GUI::AdjustLayout(grid);
    GUI::AdjustLayout(row);
    GUI::AdjustLayout(column);
    EXPECT_EQ(grid->spacing(), 20);
    EXPECT_EQ(row->spacing(), 20);
    EXPECT_EQ(column->spacing(), 4);
    // The cast selects the overload; a null layout must be tolerated.
    GUI::AdjustLayout(static_cast<QGridLayout*>(nullptr));
    delete grid;
    delete row;

    const QPixmap null;
    const QPixmap some(4, 4);
    EXPECT_FALSE(GUI::IsPixmapValid(nullptr));
    EXPECT_FALSE(GUI::IsPixmapValid(&null));
    EXPECT_TRUE(GUI::IsPixmapValid(&some));
}

// Pen and brush are both black, so that any figure that slipped through would leave marks on the
// white picture.
TEST(GuiFunctions, InvalidFiguresDrawNothing)
{
    Canvas c;
    QPainter p(&c.image);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    GUI::DrawEllipse(p, QPoint(20, 20), 0, 5);
    GUI::DrawEllipse(p, QPoint(20, 20), 5, 0);
    GUI::DrawArc(p, QPoint(20, 20), 0, 0, 360);
    // A QRect made from two corners includes both, so its width is 5 - 10 + 1 = -4 and the
    // rectangle is invalid. The next one has the same negative value as its height.
    GUI::DrawRectangle(p, QRect(QPoint(10, 10), QPoint(5, 20)), Qt::red);
    GUI::DrawRectangle(p, QRect(QPoint(10, 10), QPoint(20, 5)), Qt::red, Qt::blue);
    GUI::DrawPolygon(p, nullptr, 0);
    GUI::DrawShadowedEllipse(p, QPoint(20, 20), 0, 2);
    p.end();
    EXPECT_EQ(c.CountNot(kWhite), 0);
}

TEST(GuiFunctions, RectanglesCoverExactlyTheirEdgePixels)
{
    Canvas c;
    QPainter p(&c.image);
    const QPen own(Qt::green);
    p.setPen(own);
    // Both corners belong to the rectangle: columns 5 to 14 and rows 5 to 9, which is 10 x 5
    // pixels. Going by width and height in the usual way can draw one pixel too many.
    GUI::DrawRectangle(p, QRect(QPoint(5, 5), QPoint(14, 9)), Qt::red);
    EXPECT_EQ(p.pen(), own); // the caller's pen comes back
    p.end();
    int red = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool edge = (x >= 5 && x <= 14 && (y == 5 || y == 9)) || (y >= 5 && y <= 9 && (x == 5 || x == 14));
            if (edge) {
                EXPECT_EQ(c.At(x, y), qRgb(255, 0, 0)) << x << "," << y;
            }
            red += c.At(x, y) == qRgb(255, 0, 0);
        }
    // Top and bottom rows of 10 hold the corners, and each side adds the 3 rows between them: 26.
    // The loop checks that each edge pixel is red, and the total that nothing else is.
    EXPECT_EQ(red, 2 * 10 + 2 * 3);

    Canvas f;
    QPainter q(&f.image);
    // The first colour is the light one, for the top and left edges; the second is the dark one,
    // for the bottom and right. Only the corner (14, 9) lies on two dark edges.
    GUI::DrawRectangle(q, QRect(QPoint(5, 5), QPoint(14, 9)), QColor(Qt::yellow), QColor(Qt::blue));
    q.end();
    // Light drawn last wins at the corners it shares with dark.
    EXPECT_EQ(f.At(14, 5), qRgb(255, 255, 0));
    EXPECT_EQ(f.At(5, 9), qRgb(255, 255, 0));
    EXPECT_EQ(f.At(14, 9), qRgb(0, 0, 255));
    EXPECT_EQ(f.At(14, 7), qRgb(0, 0, 255));
    EXPECT_EQ(f.At(5, 7), qRgb(255, 255, 0));
    // The inside is not filled.
    EXPECT_EQ(f.At(10, 7), kWhite);
}

TEST(GuiFunctions, ShadowIsOpaqueDarkGreyOnePixelRightAndDown)
{
    Canvas c;
    QPainter p(&c.image);
    // The shadow must come out opaque although the pen is half transparent, so its pixels are
    // compared with the exact grey.
    QPen pen(QColor(255, 0, 0, 128)); // translucent own pen
    pen.setWidth(1);
    p.setPen(pen);
    GUI::DrawShadowedLine(p, QLine(5, 10, 30, 10), 0);
    EXPECT_EQ(p.pen(), pen);
    p.end();
    EXPECT_EQ(c.At(20, 11), kShadow);
    // The line starts at x = 5 and its shadow one pixel further right, so 6 is already covered.
    EXPECT_EQ(c.At(6, 11), kShadow);
    const QColor line = QColor::fromRgba(c.At(20, 10));
    EXPECT_EQ(line.red(), 255);
    // Red at alpha 128 over white leaves green at about 127; 255 would mean that nothing was
    // drawn, as red alone is 255 in white too.
    EXPECT_NE(line.green(), 255);    // blended over white
    EXPECT_EQ(c.At(20, 12), kWhite); // the shadow kept the pen's own width

    Canvas wide;
    QPainter q(&wide.image);
    q.setPen(QPen(Qt::red, 1));
    GUI::DrawShadowedLine(q, QLine(5, 10, 30, 10), 3);
    q.end();
    EXPECT_EQ(wide.At(20, 12), kShadow); // width 3 around y = 11

    Canvas cross;
    QPainter r(&cross.image);
    r.setPen(QPen(Qt::red, 1));
    GUI::DrawShadowedCross2(r, QPointF(19.6, 19.4), 10.0f, 0); // centre rounds to (20, 19)
    r.end();
    EXPECT_EQ(cross.At(20, 19), qRgb(255, 0, 0));
    // The arms cross at (20, 19), so their shadows run along x = 21 and y = 20. Both probes lie 6
    // pixels from the centre, clear of the red arms.
    EXPECT_EQ(cross.At(21, 25), kShadow);
    EXPECT_EQ(cross.At(26, 20), kShadow);
}

TEST(GuiFunctions, PolygonFillStaysInsideItsOutline)
{
    // The slanted side runs along x + y = 35. The check below begins at 37, which leaves one pixel
    // for the way the outline is rasterised.
    const QPoint triangle[] = {QPoint(5, 5), QPoint(30, 5), QPoint(5, 30)};
    Canvas c;
    QPainter p(&c.image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::red);
    GUI::DrawPolygon(p, triangle, 3);
    // The caller's brush is unchanged after the call.
    EXPECT_EQ(p.brush().color(), QColor(Qt::red));
    p.end();
    EXPECT_EQ(c.At(10, 10), qRgb(255, 0, 0));
    // Nothing red beyond the outline: right of x = 30, below y = 30, or past the diagonal.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (x + y > 36 || x > 30 || y > 30 || x < 5 || y < 5) {
                EXPECT_NE(c.At(x, y), qRgb(255, 0, 0)) << x << "," << y;
            }
    // The corner belongs to the outline and has the pen's colour, not the fill's.
    EXPECT_EQ(c.At(5, 5), qRgb(0, 0, 0));
}

TEST(GuiFunctions, SplitAndTruncateStrings)
{
    struct Case {
        int n;
        const char* expected;
    };
    // n counts the characters kept, without the separator. Half of them, rounded down, come from
    // the front and the rest from the end: 5 gives 2 and 3. With 1 the front part would be empty,
    // and the result is an empty string; from the full length on, the text stays whole.
    const Case cases[] = {{5, "ab...hij"}, {10, "abcdefghij"}, {11, "abcdefghij"}, {1, ""}, {0, ""}, {2, "a...j"}};
    for (const Case& c : cases)
        EXPECT_EQ(GUI::SplitString(QStringLiteral("abcdefghij"), QStringLiteral("..."), c.n),
                  QString::fromLatin1(c.expected))
            << c.n;

    const QFont font;
    const QFontMetrics m(font);
    const QString text = QStringLiteral("Ein recht langer Titel für das Fenster");
    // Two average character widths are held back as a margin, so a width of just that leaves no
    // room for text.
    EXPECT_EQ(GUI::TruncateString(text, QStringLiteral("..."), font, 2 * m.averageCharWidth()), QString());
    const int roomy = m.horizontalAdvance(text) + 2 * m.averageCharWidth();
    EXPECT_EQ(GUI::TruncateString(text, QStringLiteral("..."), font, roomy), text);
    // Half the text's width plus the margin, so the text has to be cut whatever font the machine
    // provides.
    const int tight = m.horizontalAdvance(text) / 2 + 2 * m.averageCharWidth();
    const QString cut = GUI::TruncateString(text, QStringLiteral("..."), font, tight);
    EXPECT_TRUE(cut.contains(QStringLiteral("...")));
    EXPECT_TRUE(cut.startsWith(QStringLiteral("Ein")));
    EXPECT_TRUE(cut.endsWith(QStringLiteral("ster")));
    EXPECT_LE(m.horizontalAdvance(cut), tight - 2 * m.averageCharWidth());
    // The longest candidate that fits: one more character would not.
    const int n = int(cut.length()) - 3;
    EXPECT_GT(m.horizontalAdvance(GUI::SplitString(text, QStringLiteral("..."), n + 1)),
              tight - 2 * m.averageCharWidth());
}

namespace
{
// Answers only in its own context, in capitals, so the test sees which pieces went through it.
class UpperTranslator : public QTranslator
{
public:
    // A null string tells Qt that there is no translation, and it goes on to use the source text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) != "CCropTopControls")
            return QString();
        return QString::fromUtf8(sourceText).toUpper();
    }
    // No translation data is loaded, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(GuiFunctions, TranslateStringPiecewise)
{
    UpperTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString sep = QStringLiteral("___SPACE___");
    // Each piece is translated by itself and the pieces are then joined with the last argument:
    // here two pieces with a blank between them.
    EXPECT_EQ(GUI::TranslateString(QStringLiteral("CCropTopControls"),
                                   QStringLiteral("ItemDesc_Aspect_Foto___SPACE___(10 x 7)"), sep, QStringLiteral(" ")),
              QStringLiteral("ITEMDESC_ASPECT_FOTO (10 X 7)"));
    EXPECT_EQ(GUI::TranslateString(QStringLiteral("CCropTopControls"), QStringLiteral("a||b"), QStringLiteral("|"),
                                   QStringLiteral("+")),
              QStringLiteral("A++B")); // three pieces, the middle one empty
    EXPECT_EQ(
        GUI::TranslateString(QStringLiteral("CCropTopControls"), QStringLiteral("a|b"), QStringLiteral("|"), QString()),
        QStringLiteral("AB"));
    EXPECT_EQ(GUI::TranslateString(QStringLiteral("Other"), QStringLiteral("Größe|b"), QStringLiteral("|"),
                                   QStringLiteral(" ")),
              QStringLiteral("Größe b")); // untranslated pieces come back intact
    // An empty separator gives an empty result, not the unsplit text; so does an empty context
    // below.
    EXPECT_EQ(
        GUI::TranslateString(QStringLiteral("CCropTopControls"), QStringLiteral("a|b"), QString(), QStringLiteral(" ")),
        QString());
    EXPECT_EQ(GUI::TranslateString(QString(), QStringLiteral("a|b"), QStringLiteral("|"), QStringLiteral(" ")),
              QString());
    // Later tests in the same process must not see the capitals.
    QCoreApplication::removeTranslator(&translator);
}

TEST(GuiFunctions, MemorySizeStrings)
{
    struct Case {
        unsigned long bytes;
        const char* expected;
    };
    // One MB is 1048576 bytes. The change to GB comes at 1000 MB, yet the division is by 1024:
    // 1048576000 bytes are 1000 MB, or 0.98 GB, shown as 1 GB, while 999 MB stay in MB. One
    // decimal is kept and a trailing zero dropped.
    const Case cases[] = {
        {1048576UL, "1 MB"}, {1572864UL, "1.5 MB"}, {1048576000UL, "1 GB"},   {1610612736UL, "1.5 GB"},
        {0UL, "0 MB"},       {104857UL, "0.1 MB"},  {1047527424UL, "999 MB"}, {1047003136UL, "998.5 MB"}};
    for (const Case& c : cases)
        EXPECT_EQ(GUI::CreateMemorySizeString(c.bytes), QString::fromLatin1(c.expected)) << c.bytes;
}
