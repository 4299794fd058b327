// Draws the program's own pictures into src/resources: the preview's film
// strip and motion-map scale, and the style sheet's check indicators and
// combo-box arrows at 1x and 2x ("@2x" files, picked by the toolkit on
// high-density screens). The icons are SVG files (scripts/pictures/make_icons.py).
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC scripts/pictures/draw_pictures.cpp -o /tmp/draw_pictures \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/draw_pictures src/resources
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace
{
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
enum class EState { Normal, Hover, Pressed, Disabled };

// A 15 x 15 check box at `scale`: a dark well with a light frame, and for
// checked boxes a blue well with a white tick. The colours read on every
// colour scheme, whose backgrounds are all mid to dark greys.
QImage checkIndicator(bool checked, EState state, int scale)
{
    const int size = 15 * scale;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(1.0);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    QColor frame(0xbd, 0xc3, 0xc7);
    QColor well(0x23, 0x26, 0x29);
    QColor tick(0xff, 0xff, 0xff);
    if (checked)
        well = QColor(0x3d, 0xae, 0xe9);
    switch (state) {
    case EState::Normal:
        break;
    case EState::Hover:
        frame = QColor(0xff, 0xff, 0xff);
        well = checked ? well.lighter(115) : QColor(0x31, 0x36, 0x3b);
        break;
    case EState::Pressed:
        frame = QColor(0x3d, 0xae, 0xe9);
        well = checked ? well.darker(125) : QColor(0x1b, 0x1e, 0x20);
        break;
    case EState::Disabled:
        frame = QColor(0x6e, 0x73, 0x78);
        well = checked ? QColor(0x4d, 0x5b, 0x66) : QColor(0x2a, 0x2d, 0x30);
        tick = QColor(0xa0, 0xa4, 0xa8);
        break;
    }
    p.setPen(QPen(frame, 1.0));
    p.setBrush(well);
    p.drawRoundedRect(QRectF(1.5, 1.5, 12, 12), 2, 2);
    if (checked) {
        QPainterPath mark;
        mark.moveTo(4.2, 7.6);
        mark.lineTo(6.5, 10.0);
        mark.lineTo(10.9, 5.0);
        p.setPen(QPen(tick, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
    }
    return image;
}

// The combo box's 9 x 9 down arrow: a light chevron, grey when disabled.
QImage downArrow(bool disabled, int scale)
{
    const int size = 9 * scale;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    QPainterPath chevron;
    chevron.moveTo(1.0, 3.0);
    chevron.lineTo(4.5, 6.5);
    chevron.lineTo(8.0, 3.0);
    // A dark shadow keeps the arrow visible on the bright colour scheme.
    p.setPen(QPen(QColor(0, 0, 0, disabled ? 60 : 120), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron.translated(0.0, 0.8));
    p.setPen(QPen(disabled ? QColor(0x6e, 0x73, 0x78) : QColor(0xef, 0xf0, 0xf1), 1.6, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(chevron);
    return image;
}

QString scaled(const QString& path, int scale)
{
    return scale == 1 ? path + QStringLiteral(".png") : path + QStringLiteral("@2x.png");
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
    const QString images = root + QStringLiteral("/images/");
    const QString indicators = root + QStringLiteral("/styles/indicators/");
    QDir().mkpath(images);
    QDir().mkpath(indicators);

    bool ok = save(filmStrip(), images + QStringLiteral("Filmstreifen.png"));
    ok = save(motionMapScale(), images + QStringLiteral("MotionMapSkala.png")) && ok;
    const struct {
        EState state;
        const char* suffix;
    } states[] = {{EState::Normal, ""},
                  {EState::Hover, "_hover"},
                  {EState::Pressed, "_pressed"},
                  {EState::Disabled, "_disabled"}};
    for (int scale : {1, 2}) {
        for (bool checked : {true, false}) {
            for (auto const& s : states) {
                const QString name = QStringLiteral("checkbox_%1%2")
                                         .arg(checked ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                                              QString::fromLatin1(s.suffix));
                ok = save(checkIndicator(checked, s.state, scale), scaled(indicators + name, scale)) && ok;
            }
        }
        // The open state differs only in its place, which the style sheet shifts.
        for (const char* name : {"combobox_downarrow", "combobox_downarrow_on"})
            ok = save(downArrow(false, scale), scaled(indicators + QString::fromLatin1(name), scale)) && ok;
        for (const char* name : {"combobox_downarrow_disabled", "combobox_downarrow_on_disabled"})
            ok = save(downArrow(true, scale), scaled(indicators + QString::fromLatin1(name), scale)) && ok;
    }
    return ok ? 0 : 1;
}
