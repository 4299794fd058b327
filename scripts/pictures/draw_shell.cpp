// Draws the application shell's pictures: into src/resources/images the
// benchmark's 2560 x 512 source picture (five 512 x 512 panels, each two
// exposures of the test brackets one above the other), the five 16 x 16 star
// pictures of the rating and the 63 x 63 speedometer dial; into the bundle's
// images folder the start page's picture "brovaback.png".
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC scripts/pictures/draw_shell.cpp -o /tmp/draw_shell \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/draw_shell
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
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

QImage exposure(const char* scene, int index)
{
    const QString path = QStringLiteral("tests/data/brackets/%1/exp_%2.jpg").arg(QLatin1String(scene)).arg(index);
    QImage image(path);
    if (image.isNull())
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(512, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage sourcePicture()
{
    // One panel per category: a line drawing, a rotation, details, hues, light.
    struct SPanel {
        const char* top;
        int topIndex;
        const char* bottom;
        int bottomIndex;
    };
    const SPanel panels[5] = {{"venice-aligned", 1, "park-ghost", 2},
                              {"studio-shifted", 1, "venice-aligned", 2},
                              {"park-ghost", 3, "studio-shifted", 2},
                              {"venice-aligned", 0, "park-ghost", 1},
                              {"studio-shifted", 0, "park-ghost", 4}};
    QImage image(2560, 512, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    for (int i = 0; i < 5; ++i) {
        p.drawImage(QPoint(512 * i, 0), exposure(panels[i].top, panels[i].topIndex));
        p.drawImage(QPoint(512 * i, 256), exposure(panels[i].bottom, panels[i].bottomIndex));
    }
    return image;
}

QPainterPath starPath()
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 3.2 : 7.6;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(8 + r * std::cos(a), 8.4 + r * std::sin(a));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// A star filled from the left up to the given share.
QImage star(double share)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath path = starPath();
    p.fillPath(path, QColor(70, 70, 74));
    if (share > 0.0) {
        p.save();
        // The share of the star's own width, which spans x 0.4 to 15.6.
        p.setClipRect(QRectF(0, 0, 0.4 + 15.2 * share, 16));
        p.fillPath(path, QColor(255, 196, 40));
        p.restore();
    }
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.drawPath(path);
    return image;
}

QImage dial()
{
    // The needle turns about the centre from -120 (left) to +120 degrees
    // (right), zero pointing up: red at the slow end, green at the fast end.
    QImage image(63, 63, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(31.5, 31.5);
    QRadialGradient face(centre, 31);
    face.setColorAt(0.0, QColor(60, 60, 64, 230));
    face.setColorAt(1.0, QColor(20, 20, 22, 230));
    p.setBrush(face);
    p.setPen(QPen(QColor(180, 180, 180), 1.2));
    p.drawEllipse(centre, 30, 30);
    // Scale arc in three colours; Qt counts angles counter-clockwise from 3 o'clock.
    const QRectF arc(centre.x() - 25, centre.y() - 25, 50, 50);
    const QColor colours[3] = {QColor(230, 40, 30), QColor(240, 220, 40), QColor(40, 210, 60)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(colours[i], 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(arc, int((210 - 80 * i) * 16), int(-80 * 16));
    }
    p.setPen(QPen(QColor(220, 220, 220), 1.0));
    for (int i = 0; i <= 12; ++i) {
        const double degrees = -120 + 20 * i;
        const double a = (degrees - 90) * M_PI / 180.0;
        const double inner = i % 3 ? 20.5 : 18.0;
        p.drawLine(QPointF(centre.x() + inner * std::cos(a), centre.y() + inner * std::sin(a)),
                   QPointF(centre.x() + 23.0 * std::cos(a), centre.y() + 23.0 * std::sin(a)));
    }
    p.setBrush(QColor(200, 200, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 2.5, 2.5);
    return image;
}
// The start page's picture: an aperture and the program's name in the
// interface's greys, on a transparent ground so any background colour shows.
QImage startBackground()
{
    QImage image(420, 260, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(210, 100);
    p.setPen(QPen(QColor(120, 120, 124), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 70, 70);
    // Six aperture blades as lines tangent to the inner opening.
    p.setPen(QPen(QColor(150, 150, 156), 2.0));
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3.0;
        const QPointF inner(centre.x() + 28 * std::cos(a), centre.y() + 28 * std::sin(a));
        const double b = a + M_PI / 2.0;
        p.drawLine(inner, QPointF(inner.x() + 62 * std::cos(b), inner.y() + 62 * std::sin(b)));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setWeight(QFont::Light);
    p.setFont(font);
    p.setPen(QColor(170, 170, 176));
    p.drawText(QRectF(0, 190, 420, 50), Qt::AlignCenter, QStringLiteral("Zarn Orvella 2"));
    return image;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = QStringLiteral("src/resources/images/");
    bool ok = save(sourcePicture(), folder + QStringLiteral("Benchmark1.png"));
    const struct {
        const char* name;
        double share;
    } stars[5] = {{"Star000", 0.0}, {"Star025", 0.25}, {"Star050", 0.5}, {"Star075", 0.75}, {"Star100", 1.0}};
    for (const auto& s : stars)
        ok = save(star(s.share), folder + QLatin1String(s.name) + QStringLiteral(".png")) && ok;
    ok = save(dial(), folder + QStringLiteral("Tacho.png")) && ok;
    ok = save(startBackground(), QStringLiteral("src/resources/bundle/images/brovaback.png")) && ok;
    return ok ? 0 : 1;
}
