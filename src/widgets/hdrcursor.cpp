#include "hdrcursor.h"

#include <QCoreApplication>
#include <QPixmap>

// The pictures are resources of the zarnui library and must be registered by name.
static void RegisterCursorPictures() { Q_INIT_RESOURCE(cursors); }

QCursor HDRCursor::Arrow;
QCursor HDRCursor::Pipette;
QCursor HDRCursor::ClosedHand;
QCursor HDRCursor::OpenHand;
QCursor HDRCursor::Cross;
QCursor HDRCursor::Paint;
QCursor HDRCursor::PaintStamp;
QCursor HDRCursor::Smooth;
QCursor HDRCursor::SmoothStamp;
QCursor HDRCursor::DeGhost;
QCursor HDRCursor::Clear;
QCursor HDRCursor::ClearStamp;
QCursor HDRCursor::DragDirection;
QCursor HDRCursor::Fill;

namespace
{
QCursor* const kAllCursors[] = {
    &HDRCursor::Arrow, &HDRCursor::Pipette,    &HDRCursor::ClosedHand,    &HDRCursor::OpenHand,    &HDRCursor::Cross,
    &HDRCursor::Paint, &HDRCursor::PaintStamp, &HDRCursor::Smooth,        &HDRCursor::SmoothStamp, &HDRCursor::DeGhost,
    &HDRCursor::Clear, &HDRCursor::ClearStamp, &HDRCursor::DragDirection, &HDRCursor::Fill};

// A QCursor made before the application exists holds no data, and using it crashes. The statics
// become real arrows as soon as the application starts, so a view may use them before Init().
void MakeArrows()
{
    for (QCursor* c : kAllCursors)
        *c = QCursor(Qt::ArrowCursor);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(MakeArrows)

void HDRCursor::Init()
{
    RegisterCursorPictures();
    struct Entry {
        QCursor* cursor;
        const char* picture;
        int hotX;
        int hotY;
    };
    // A picture that cannot be loaded leaves an empty pixmap: the cursor then shows nothing.
    const Entry entries[] = {
        {&Arrow, ":/cursor/Cursor_Arrow.png", 1, 0},
        {&Pipette, ":/cursor/Cursor_Pipette.png", 0, 29},
        {&ClosedHand, ":/cursor/Cursor_ClosedHand.png", 9, 9},
        {&OpenHand, ":/cursor/Cursor_OpenHand.png", 9, 9},
        {&Cross, ":/cursor/Cursor_Cross.png", 16, 15},
        {&Paint, ":/cursor/Cursor_Paint.png", 2, 2},
        {&PaintStamp, ":/cursor/Cursor_PaintStamp.png", 2, 2},
        {&Smooth, ":/cursor/Cursor_Smooth.png", 6, 3},
        {&SmoothStamp, ":/cursor/Cursor_SmoothStamp.png", 6, 3},
        {&DeGhost, ":/cursor/Cursor_DeGhost.png", 3, 3},
        {&Clear, ":/cursor/Cursor_Clear.png", 6, 5},
        {&ClearStamp, ":/cursor/Cursor_ClearStamp.png", 6, 5},
        {&DragDirection, ":/cursor/Cursor_DragDirection.png", 12, 12},
        {&Fill, ":/cursor/Cursor_Fill.png", 10, 21},
    };
    for (const Entry& e : entries)
        *e.cursor = QCursor(QPixmap(QString::fromLatin1(e.picture)), e.hotX, e.hotY);
}
