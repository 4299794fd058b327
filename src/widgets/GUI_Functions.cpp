/*
 * Collects helpers for painting, layout spacing, message boxes and display texts; they keep no
 * state between calls. The shadowed figures hand a plain drawing call to one template, which runs
 * it twice, so a figure and its shadow share the same geometry code. The drawing helpers that
 * change the pen put it back before they return. Among the text helpers, TruncateString tries ever
 * shorter results of SplitString until one fits.
 */
#include "GUI_Functions.h"
#include "logcategories.h"

#include "ZT_Global.h"
#include "hdrdialogs.h"
#include "hdroptionswindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QStringList>
#include <QVBoxLayout>

#include <iostream>

namespace
{
const QColor kShadowColour(0x2E, 0x2E, 0x2E);

// The shadow rule: draw(offset) is called with 1 in the shadow pen, then with 0 in the own pen.
template <typename Draw> void Shadowed(QPainter& painter, int w, Draw draw)
{
    // The shadow is drawn first so that the figure covers it where they overlap. The width w
    // applies to the shadow alone; with 0 or less the shadow takes the width of the painter's own
    // pen.
    painter.save();
    const QPen own = painter.pen();
    QPen shadow(own);
    shadow.setColor(kShadowColour);
    if (w > 0)
        shadow.setWidth(w);
    painter.setPen(shadow);
    draw(1);
    painter.setPen(own);
    draw(0);
    painter.restore();
}

QPoint RoundedCentre(QPointF const& c)
{
    return QPoint(Helper::MathRound(float(c.x())), Helper::MathRound(float(c.y())));
}
} // namespace

namespace GUI
{
bool IsActionButton(Qt::MouseButton b) { return b == Qt::LeftButton; }

bool IsContextButton(Qt::MouseButton b) { return b == Qt::RightButton; }

bool IsActionButtonPressed(Qt::MouseButtons flags) { return flags.testFlag(Qt::LeftButton); }

// A width of 100 becomes 130 + 6 = 136; AdjustHeight scales by the same factor but adds no margin.
int AdjustWidth(int w) { return Helper::MathRound(float(w) * 1.3f) + 6; }

int AdjustHeight(int h) { return Helper::MathRound(float(h) * 1.3f); }

void AdjustLayout(QGridLayout* layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QHBoxLayout* layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QVBoxLayout* layout)
{
    if (layout)
        layout->setSpacing(4);
}

bool IsPixmapValid(QPixmap const* p) { return p != nullptr && !p->isNull(); }

// ---------------------------------------------------------------- figures

void DrawEllipse(QPainter& painter, QPoint const& c, int rx, int ry)
{
    if (rx < 1 || ry < 1)
        return;
    // A QRect built from two points contains both, so it is 2 * rx + 1 wide: centre 10 and rx 3
    // give 7 to 13, which is 7 pixels.
    painter.drawEllipse(QRect(QPoint(c.x() - rx, c.y() - ry), QPoint(c.x() + rx, c.y() + ry)));
}

void DrawEllipse(QPainter& painter, QPoint const& c, int r) { DrawEllipse(painter, c, r, r); }

void DrawArc(QPainter& painter, QPoint const& c, int r, int start, int span)
{
    if (r < 1)
        return;
    // Start and span come in degrees, while Qt counts sixteenths of a degree: a span of 90 is
    // passed as 1440. The square is the one DrawEllipse uses for the same radius, so an arc lies
    // on the matching circle.
    painter.drawArc(QRectF(c.x() - r, c.y() - r, 2.0 * r + 1.0, 2.0 * r + 1.0), start * 16, span * 16);
}

void DrawRectangle(QPainter& painter, QRect const& r, QColor const& colour)
{
    if (r.right() < r.left() || r.bottom() < r.top())
        return;
    const QPen own = painter.pen();
    QPen pen(colour);
    pen.setWidth(1);
    painter.setPen(pen);
    // With a one-pixel pen Qt draws the outline one pixel wider and higher than the rectangle it
    // is given. Taking one off keeps the line inside r: for a width of 10 from x = 0, the outline
    // covers columns 0 to 9.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(own);
}

void DrawRectangle(QPainter& painter, QRect const& r, QColor const& light, QColor const& dark)
{
    if (!r.isValid())
        return;
    const QPen own = painter.pen();
    QPen pen(dark);
    pen.setWidth(1);
    painter.setPen(pen);
    // The dark right and bottom edges come first, so the light lines drawn later win at the two
    // corners they share, top right and bottom left.
    painter.drawLine(r.bottomRight(), r.topRight());
    painter.drawLine(r.bottomRight(), r.bottomLeft());
    pen.setColor(light);
    painter.setPen(pen);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(own);
}

void DrawCross(QPainter& painter, QPointF const& c, float size)
{
    // Only the centre is rounded; the arms may end between pixels. Centre 10.4 and size 5 give
    // arms from 7.5 to 12.5.
    const QPoint m = RoundedCentre(c);
    const double x = m.x(), y = m.y(), h = size / 2.0f;
    painter.drawLine(QPointF(x - h, y - h), QPointF(x + h, y + h));
    painter.drawLine(QPointF(x + h, y - h), QPointF(x - h, y + h));
}

void DrawCross2(QPainter& painter, QPointF const& c, float size)
{
    const QPoint m = RoundedCentre(c);
    const double x = m.x(), y = m.y(), h = size / 2.0f;
    // The arms run level and upright here, while DrawCross draws them diagonally.
    painter.drawLine(QPointF(x - h, y), QPointF(x + h, y));
    painter.drawLine(QPointF(x, y - h), QPointF(x, y + h));
}

void DrawPolygon(QPainter& painter, QPoint const* points, unsigned int count)
{
    painter.save();
    if (count == 0 || !points) {
        painter.restore();
        return;
    }
    const QPen own = painter.pen();
    QPolygon outline(static_cast<qsizetype>(count));
    for (unsigned int i = 0; i < count; ++i)
        outline[int(i)] = points[i];
    // The fill is the outline moved by one pixel, pulled back wherever that
    // would leave the shape, so that it never shows outside the pen's line.
    QPolygon fill = outline.translated(1, 1);
    // For a square from (0, 0) to (10, 10), the corner moved to (1, 1) lies inside and stays,
    // while (11, 1), (11, 11) and (1, 11) fall outside and go back to (10, 0), (10, 10) and (0,
    // 10).
    for (QPoint& p : fill)
        if (!outline.containsPoint(p, Qt::OddEvenFill))
            p -= QPoint(1, 1);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(fill, Qt::OddEvenFill);
    painter.setPen(own);
    // Without this the second drawPolygon would fill the full outline again and undo the adjusted
    // fill; restore() brings the brush back.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
    painter.restore();
}

void DrawShadowedEllipse(QPainter& painter, QPoint const& c, int r, int w)
{
    Shadowed(painter, w, [&](int o) { DrawEllipse(painter, c + QPoint(o, o), r); });
}

void DrawShadowedArc(QPainter& painter, QPoint const& c, int r, int start, int span, int w)
{
    Shadowed(painter, w, [&](int o) { DrawArc(painter, c + QPoint(o, o), r, start, span); });
}

void DrawShadowedArc(QPainter& painter, QRect const& r, int start, int span, int w)
{
    Shadowed(painter, w, [&](int o) {
        painter.drawArc(QRectF(r.left() + o, r.top() + o, r.width(), r.height()), start * 16, span * 16);
    });
}

void DrawShadowedLine(QPainter& painter, QLine const& l, int w)
{
    Shadowed(painter, w, [&](int o) { painter.drawLine(l.translated(o, o)); });
}

void DrawShadowedText(QPainter& painter, int x, int y, QString const& text)
{
    // Width 0 leaves the pen's width alone. Qt takes y as the baseline of the text, not its top
    // edge.
    Shadowed(painter, 0, [&](int o) { painter.drawText(QPointF(x + o, y + o), text); });
}

void DrawShadowedCross(QPainter& painter, QPointF const& c, float size, int w)
{
    Shadowed(painter, w, [&](int o) { DrawCross(painter, c + QPointF(o, o), size); });
}

void DrawShadowedCross2(QPainter& painter, QPointF const& c, float size, int w)
{
    Shadowed(painter, w, [&](int o) { DrawCross2(painter, c + QPointF(o, o), size); });
}

// ---------------------------------------------------------------- messages

bool SecurityQuery(QWidget* parent, QString const& title, QString const& text, QString const& yesText,
                   QString const& noText, bool enabled, bool suppressible)
{
    // True means go ahead, so a query that is switched off counts as answered with yes.
    if (!enabled)
        return true;
    // Without an options window the default ("always ask") holds.
    const bool alwaysAsk = !g_pOptionsWindow || g_pOptionsWindow->Values().bAutoSafeBox;
    // Both conditions are needed: a query that is not suppressible is shown whatever the option
    // says.
    if (suppressible && !alwaysAsk) {
        zoInfo(lcWidgets).noquote().nospace() << "GUI::SecurityQuery() -> Security query suppressed.";
        return true;
    }
    HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    box.exec();
    return box.YesClicked();
}

void Information(QWidget* parent, QString const& title, QString const& text, QString const& buttonText, bool enabled,
                 bool)
{
    if (!enabled)
        return;
    // The button text goes in the place of the no text and the yes text stays empty; the answer is
    // not read, since nothing depends on it.
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.exec();
}

void ExceptionError(std::exception const& e)
{
    // Built by hand: Qt's static critical() would make the OK button the default.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Critical Error"),
                    QStringLiteral("A system error has occurred: %1.").arg(QString::fromLatin1(e.what())),
                    QMessageBox::Ok);
    box.exec();
}

// ---------------------------------------------------------------- text

QString SplitString(QString const& text, QString const& filler, int n)
{
    // n counts the characters kept from text, without the filler. For "abcdefghij", filler "..."
    // and n = 5, two come from the front and three from the end: "ab...hij". An n of 1 or less
    // gives an empty string without filler, unless the text is no longer than n.
    if (n >= text.length())
        return text;
    if (n <= 1)
        return QString();
    return text.left(n / 2) + filler + text.right(n - n / 2);
}

QString TruncateString(QString const& text, QString const& filler, QFont const& font, int width)
{
    const QFontMetrics metrics(font);
    // Leaves room for two average characters: a width of 100 with an average of 7 leaves 86.
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0)
        return QString();
    QString candidate;
    // Starts with the whole text, so a text that fits comes back unchanged. The filler is measured
    // along with the kept characters. The search ends at the latest with the empty string, which
    // fits because available is above 0.
    for (int n = int(text.length()); n >= 0; --n) {
        candidate = SplitString(text, filler, n);
        if (metrics.horizontalAdvance(candidate) <= available)
            return candidate;
    }
    return candidate;
}

QString TranslateString(QString const& context, QString const& text, QString const& separator, QString const& joiner)
{
    if (context.isEmpty() || text.isEmpty() || separator.isEmpty())
        return QString();
    const QByteArray ctx = context.toUtf8();
    // Each piece is looked up by itself, so the pieces, not the whole text, must be the source
    // texts in the context. With separator "|" and joiner ", ", "A|B" becomes the translation of
    // A, a comma and a space, and the translation of B. Qt returns a piece without a translation
    // as it is.
    const QStringList pieces = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    QString out;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0 && !joiner.isEmpty())
            out += joiner;
        const QByteArray piece = pieces[i].toUtf8();
        out += QCoreApplication::translate(ctx.constData(), piece.constData());
    }
    return out;
}

QString CreateMemorySizeString(unsigned long bytes)
{
    float v = float(bytes) * (1.0f / 1048576.0f);
    QString unit = QStringLiteral("MB");
    // The unit changes at 1000 MB although the divisor is 1024, so the number stays below four
    // digits before the point. 1500 MB turns into about 1.46 GB before rounding, and 1000 MB into
    // about 0.98 GB.
    if (v >= 1000.0f) {
        v *= 1.0f / 1024.0f;
        unit = QStringLiteral("GB");
    }
    v = Helper::MathRound(v, 1);
    // The 'g' format drops trailing zeros, so 524288000 bytes read "500 MB".
    return QStringLiteral("%1 %2").arg(double(v), 0, 'g', 6).arg(unit);
}
} // namespace GUI
