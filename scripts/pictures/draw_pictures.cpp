// Draws the program's own action icons and preview pictures into
// src/resources. Build and run from the repository root:
//   g++ -std=c++20 -fPIC scripts/pictures/draw_pictures.cpp -o /tmp/draw_pictures \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/draw_pictures src/resources
// Every icon is a 16 x 16 rounded tile in the colour of its command group with
// a small white mark, so that the tool bars read as one set.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace
{
const QColor kDocument(0x3b, 0x6f, 0xb6);
const QColor kResult(0x3d, 0x8f, 0x4a);
const QColor kStage(0xc7, 0x7a, 0x1e);
const QColor kView(0x7a, 0x55, 0xa8);
const QColor kTool(0x5a, 0x64, 0x70);
const QColor kStyle(0x2f, 0x8c, 0x8c);
const QColor kAddon(0x8a, 0x5a, 0x3c);
const QColor kPaint(0x4a, 0x4a, 0x52);
const QColor kQuit(0xb8, 0x3b, 0x3b);
const QColor kPreview(0x3a, 0x5a, 0x78);
const QColor kOff(0x55, 0x55, 0x5a);

using Mark = std::function<void(QPainter&)>;

Mark text(const char* glyph, int pixelSize = 9)
{
    return [glyph, pixelSize](QPainter& p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(pixelSize);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(glyph));
    };
}

Mark dot(QColor colour, double radius)
{
    return [colour, radius](QPainter& p) {
        p.setPen(QPen(Qt::white, 1.0));
        p.setBrush(colour);
        p.drawEllipse(QPointF(8, 8), radius, radius);
    };
}

Mark bar(bool plus)
{
    return [plus](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 7, 8, 2));
        if (plus)
            p.drawRect(QRectF(7, 4, 2, 8));
    };
}

// A white brush shape of the preview's brush types.
Mark shape(std::function<void(QPainterPath&)> build)
{
    return [build](QPainter& p) {
        QPainterPath path;
        build(path);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(path);
    };
}

Mark histogramBars()
{
    return [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const int heights[5] = {3, 7, 10, 6, 4};
        for (int i = 0; i < 5; ++i)
            p.drawRect(QRectF(3 + 2 * i, 13 - heights[i], 1.6, heights[i]));
    };
}

// Tile plus mark; `badge` adds a small red dot at the upper right (news).
QImage icon(QColor tile, const Mark& mark, bool badge = false)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QLinearGradient shade(0, 0, 0, 16);
    shade.setColorAt(0.0, tile.lighter(125));
    shade.setColorAt(1.0, tile.darker(115));
    p.setPen(QPen(tile.darker(160), 1.0));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    mark(p);
    if (badge) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0x30, 0x30));
        p.drawEllipse(QPointF(12.5, 3.5), 3, 3);
    }
    return image;
}

bool save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage filmStrip()
{
    // One period of the strip; the preview tiles it along the top and bottom.
    QImage image(32, 20, QImage::Format_ARGB32);
    image.fill(QColor(16, 16, 18));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 210, 200));
    for (int x : {5, 21})
        p.drawRoundedRect(QRectF(x, 6, 6, 8), 1.5, 1.5);
    return image;
}

QImage motionMapScale()
{
    // From no motion (blue) to strong motion (red), with five ticks.
    QImage image(160, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(20, 20, 20));
    p.setBrush(QColor(40, 40, 44, 200));
    p.drawRect(0, 0, 159, 23);
    QLinearGradient ramp(4, 0, 155, 0);
    ramp.setColorAt(0.00, QColor(0, 0, 255));
    ramp.setColorAt(0.25, QColor(0, 255, 255));
    ramp.setColorAt(0.50, QColor(0, 255, 0));
    ramp.setColorAt(0.75, QColor(255, 255, 0));
    ramp.setColorAt(1.00, QColor(255, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ramp);
    p.drawRect(4, 4, 152, 10);
    p.setPen(QColor(230, 230, 230));
    for (int i = 0; i <= 4; ++i) {
        const int x = 4 + i * 151 / 4;
        p.drawLine(x, 15, x, 19);
    }
    return image;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw_pictures <resources folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString icons = root + QStringLiteral("/icons/silk/16x16/");
    const QString images = root + QStringLiteral("/images/");
    QDir().mkpath(icons);
    QDir().mkpath(images);

    struct SIcon {
        const char* name;
        QColor tile;
        Mark mark;
        bool badge = false;
    };
    const SIcon table[] = {
        // Project and documents
        {"newProject", kDocument, text("S")},
        {"openProject", kDocument, text("O")},
        {"saveProject", kDocument, text("P")},
        {"saveProjectAs", kDocument, text("P…", 8)},
        {"menuProject", kDocument, text("Pr", 8)},
        {"loadExposureLatitude", kDocument, text("L")},
        {"batchbrowser", kDocument, text("B")},
        {"History", kDocument, text("H")},
        {"Example1", kDocument, text("1")},
        {"Example2", kDocument, text("2")},
        {"Example3", kDocument, text("3")},
        {"BelichtungsreiheErzeugen", kDocument, text("±")},
        // Result picture
        {"saveResultImage", kResult, text("R")},
        {"ErgebnisbildDrucken", kResult, text("D")},
        {"Clipboard", kResult, text("C")},
        {"sendResultImageTo_menu", kResult, text("→")},
        {"sendResultImageToOrvella", kResult, text("»")},
        // Stages
        {"editExposureLatitude", kStage, text("1")},
        {"editWeightMaps", kStage, text("2")},
        {"postProcessing", kStage, text("3")},
        // Windows and views
        {"Timeline", kView, text("T")},
        {"SequencePlayer", kView, text("▶", 8)},
        {"panorama", kView, text("◯", 10)},
        {"CompareWindow", kView, text("||", 8)},
        {"help", kView, text("?")},
        {"showExifInfo", kView, text("E")},
        {"histogramm", kView, histogramBars()},
        {"HideInterface", kView, text("□", 10)},
        {"ResetWindowPositions", kView, text("↺", 10)},
        {"FrameColor", kView, text("▣", 10)},
        // Settings, tools and information
        {"rawdevelopment", kTool, text("RW", 7)},
        {"properties", kTool, text("⚙", 10)},
        {"GlobalReset", kTool, text("↺", 10)},
        {"GlobalReset_Interface", kTool, text("I")},
        {"GlobalReset_Calc", kTool, text("B")},
        {"Web", kTool, text("W")},
        {"Statistic", kTool, text("%")},
        {"Benchmark", kTool, text("Bm", 8)},
        {"UpdateCheck", kTool, text("U")},
        {"About", kTool, text("i")},
        {"ShortCutWindow", kTool, text("⌨", 10)},
        {"RawFormatWindow", kTool, text("RF", 7)},
        {"UndoSpeichern", kTool, text("U+", 7)},
        {"UndoLaden", kTool, text("U←", 7)},
        {"ProgramQuit", kQuit, text("×", 11)},
        {"Korvax", QColor(0x30, 0x30, 0x36), text("K")},
        {"KorvaxNews", QColor(0x30, 0x30, 0x36), text("K"), true},
        // Interface style
        {"StyleMenu", kStyle, text("St", 8)},
        {"StyleSheet1", QColor(0x63, 0x5f, 0x67), text("1")},
        {"StyleSheet2", QColor(0x67, 0x67, 0x5f), text("2")},
        {"StyleSheet3", QColor(0x67, 0x67, 0x67), text("3")},
        {"StyleSheet4", QColor(0xbf, 0xbf, 0xbf), text("4")},
        {"StyleSheet5", QColor(0x5f, 0x5f, 0x67), text("5")},
        {"StyleSheet6", QColor(0x6f, 0x5f, 0x5f), text("6")},
        {"StyleSheet7", QColor(0x6f, 0x67, 0x5f), text("7")},
        {"StyleSheetFree", kStyle, text("F")},
        {"FontMenu", kStyle, text("A")},
        {"FontSize1", kStyle, text("A", 7)},
        {"FontSize2", kStyle, text("A", 9)},
        {"FontSize3", kStyle, text("A", 12)},
        // Add-ons
        {"AddonImport", kAddon, text("+")},
        {"AddonRemove", kAddon, text("−")},
        {"AddonInfo", kAddon, text("i")},
        // Weight painting
        {"PaintRed", kPaint, dot(QColor(230, 40, 40), 4.5)},
        {"PaintGreen", kPaint, dot(QColor(40, 200, 60), 4.5)},
        {"PaintBlue", kPaint, dot(QColor(50, 90, 240), 4.5)},
        {"PaintBrush", kPaint, text("P")},
        {"PaintSoften", kPaint, text("~")},
        {"PaintFlat", kPaint, text("=")},
        {"PaintStamp", kPaint, text("St", 8)},
        {"PaintErase", kPaint, text("E")},
        {"PaintEraseFull", kPaint, text("E!", 8)},
        {"PaintDeGhostFull", kPaint, text("G!", 8)},
        {"PaintPanorama", kPaint, text("◯", 10)},
        {"PaintMinus", kPaint, bar(false)},
        {"PaintPlus", kPaint, bar(true)},
        {"PaintSmall", kPaint, dot(Qt::white, 1.5)},
        {"PaintSmallMedium", kPaint, dot(Qt::white, 2.5)},
        {"PaintMedium", kPaint, dot(Qt::white, 3.5)},
        {"PaintMediumLarge", kPaint, dot(Qt::white, 4.5)},
        {"PaintLarge", kPaint, dot(Qt::white, 5.5)},
        // The preview's view buttons
        {"PreviewMode", kPreview, text("V")},
        {"PreviewMode_off", kOff, text("V")},
        {"RealtimeMode", kPreview, text("E")},
        {"RealtimeMode_off", kOff, text("E")},
        {"RealtimeModeRefresh", kPreview, text("↻", 10)},
        {"DisplayQuality", kPreview, text("Q")},
        {"BorderPixel", kPreview, text("#")},
        {"LuminanceMap", kPreview, text("M")},
        {"Zoom1to1", kPreview, text("1:1", 7)},
        {"ZoomFit2Screen", kPreview, text("⤢", 10)},
        {"Geometrie", kPreview, text("G")},
        {"ImageCrop", kPreview, text("C")},
        {"Mirror", kPreview, text("↔", 10)},
        {"Flip", kPreview, text("↕", 10)},
        {"RotateLeft", kPreview, text("↺", 10)},
        {"RotateRight", kPreview, text("↻", 10)},
        {"MergeSliderZero", kPreview, text("0")},
        {"MergeSliderRGB", kPreview, text("1")},
        // Brush types
        {"BrushTypeCircle", kPaint, shape([](QPainterPath& p) { p.addEllipse(QPointF(8, 8), 5, 5); })},
        {"BrushTypeSquareSoft", kPaint, shape([](QPainterPath& p) { p.addRoundedRect(3, 3, 10, 10, 3, 3); })},
        {"BrushTypeSquareHard", kPaint, shape([](QPainterPath& p) { p.addRect(3, 3, 10, 10); })},
        {"BrushTypeRaute", kPaint, shape([](QPainterPath& p) {
             p.moveTo(8, 2);
             p.lineTo(14, 8);
             p.lineTo(8, 14);
             p.lineTo(2, 8);
             p.closeSubpath();
         })},
        {"BrushTypeBlock1", kPaint, shape([](QPainterPath& p) { p.addRect(2, 5, 12, 6); })},
        {"BrushTypeBlock2", kPaint, shape([](QPainterPath& p) { p.addRect(5, 2, 6, 12); })},
        {"BrushTypeStab1", kPaint, shape([](QPainterPath& p) { p.addRect(2, 7, 12, 2); })},
        {"BrushTypeStab2", kPaint, shape([](QPainterPath& p) { p.addRect(7, 2, 2, 12); })},
        {"BrushTypeDreieck1", kPaint, shape([](QPainterPath& p) {
             p.moveTo(8, 3);
             p.lineTo(13, 13);
             p.lineTo(3, 13);
             p.closeSubpath();
         })},
        {"BrushTypeDreieck2", kPaint, shape([](QPainterPath& p) {
             p.moveTo(3, 3);
             p.lineTo(13, 3);
             p.lineTo(8, 13);
             p.closeSubpath();
         })},
    };
    bool ok = true;
    for (const SIcon& entry : table)
        ok = save(icon(entry.tile, entry.mark, entry.badge), icons + QString::fromLatin1(entry.name) + ".png") && ok;
    ok = save(filmStrip(), images + QStringLiteral("Filmstreifen.png")) && ok;
    ok = save(motionMapScale(), images + QStringLiteral("MotionMapSkala.png")) && ok;
    return ok ? 0 : 1;
}
