// Free functions every tool window shares, so that all of them look and
// behave alike: mouse-button roles, size and spacing rules, overlay figures
// (also shadowed, readable on light and dark pictures), message boxes and
// text helpers. GUI thread only.
#pragma once

#include <QFont>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <Qt>

#include <exception>

class QColor;
class QGridLayout;
class QHBoxLayout;
class QPainter;
class QPixmap;
class QVBoxLayout;
class QWidget;

namespace GUI
{
// Units shown after slider values, as UTF-8: per mille (U+2030) and degree (U+00B0).
inline constexpr const char pcUTF8_PER_MILL[] = "\xE2\x80\xB0";
inline constexpr const char pcUTF8_DEGREE[] = "\xC2\xB0";

// ---------------------------------------------------------------- buttons and sizes

bool IsActionButton(Qt::MouseButton b);
bool IsContextButton(Qt::MouseButton b);
bool IsActionButtonPressed(Qt::MouseButtons flags);

// Fixed pixel sizes of tool-window controls are enlarged by these rules.
int AdjustWidth(int w);
int AdjustHeight(int h);
void AdjustLayout(QGridLayout* layout);
void AdjustLayout(QHBoxLayout* layout);
void AdjustLayout(QVBoxLayout* layout);

bool IsPixmapValid(QPixmap const* p);

// ---------------------------------------------------------------- figures

void DrawEllipse(QPainter& painter, QPoint const& c, int rx, int ry);
void DrawEllipse(QPainter& painter, QPoint const& c, int r);
// start and span in whole degrees.
void DrawArc(QPainter& painter, QPoint const& c, int r, int start, int span);
// One-pixel outline on exactly the pixels of r's inclusive edges.
void DrawRectangle(QPainter& painter, QRect const& r, QColor const& colour);
// Raised frame: right and bottom in dark, then top and left in light.
void DrawRectangle(QPainter& painter, QRect const& r, QColor const& light, QColor const& dark);
void DrawCross(QPainter& painter, QPointF const& c, float size);
void DrawCross2(QPainter& painter, QPointF const& c, float size);
// Filled with the painter's brush without spilling over the pen's outline.
void DrawPolygon(QPainter& painter, QPoint const* points, unsigned int count);

// Each figure first one pixel right and down in an opaque dark-grey copy of
// the pen (width w when w > 0), then in the painter's own pen.
void DrawShadowedEllipse(QPainter& painter, QPoint const& c, int r, int w);
void DrawShadowedArc(QPainter& painter, QPoint const& c, int r, int start, int span, int w);
void DrawShadowedArc(QPainter& painter, QRect const& r, int start, int span, int w);
void DrawShadowedLine(QPainter& painter, QLine const& l, int w);
void DrawShadowedText(QPainter& painter, int x, int y, QString const& text);
void DrawShadowedCross(QPainter& painter, QPointF const& c, float size, int w);
void DrawShadowedCross2(QPainter& painter, QPointF const& c, float size, int w);

// ---------------------------------------------------------------- messages

// Yes/no question; true without asking when disabled, or when suppressible and
// the options do not ask for security queries.
bool SecurityQuery(QWidget* parent, QString const& title, QString const& text, QString const& yesText,
                   QString const& noText, bool enabled, bool suppressible);
void Information(QWidget* parent, QString const& title, QString const& text, QString const& buttonText, bool enabled,
                 bool);
// The box for an unexpected error caught as std::exception.
void ExceptionError(std::exception const& e);

// ---------------------------------------------------------------- text

// The first n / 2 and the last n - n / 2 characters around the filler.
QString SplitString(QString const& text, QString const& filler, int n);
// Shortened in the middle until it fits the pixel width in the font.
QString TruncateString(QString const& text, QString const& filler, QFont const& font, int width);
// Translates each piece between separators on its own and joins them.
QString TranslateString(QString const& context, QString const& text, QString const& separator, QString const& joiner);
// "1.5 MB", "2 GB": one decimal, binary units.
QString CreateMemorySizeString(unsigned long bytes);
} // namespace GUI
