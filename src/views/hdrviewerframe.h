// What the animated modal viewers (history browser, panorama viewer) share:
// the size of their view on a screen and how their label shows a frame.
#pragma once

#include <QSize>
#include <QString>

class QLabel;

namespace HDRViewerFrame
{
// Twice as wide as high, starting at 0.9 of the screen's width and lowered in
// steps of 0.05 (17 tries at most, the last one stands) until the height is
// below the screen's; both sides rounded down to a multiple of `multiple`.
QSize ViewSize(const QSize& screen, int multiple);
// The label's pixmap scaled over its whole area, replacing what was there.
void PaintScaled(QLabel& label);
// A tooltip text in the program's tooltip markup.
QString Tooltip(const QString& text);
} // namespace HDRViewerFrame
