// The program's own mouse cursors, shared by every view and painter so that a
// tool always shows the same cursor. Ordinary arrows until Init() has run.
#pragma once

#include <QCursor>

class HDRCursor
{
public:
    HDRCursor() = delete;

    // Builds every cursor from its built-in picture and hot spot; the main window calls it once.
    static void Init();

    static QCursor Arrow;
    static QCursor Pipette;
    static QCursor ClosedHand;
    static QCursor OpenHand;
    static QCursor Cross;
    static QCursor Paint;
    static QCursor PaintStamp;
    static QCursor Smooth;
    static QCursor SmoothStamp;
    static QCursor DeGhost;
    static QCursor Clear;
    static QCursor ClearStamp;
    static QCursor DragDirection;
    static QCursor Fill;
};
