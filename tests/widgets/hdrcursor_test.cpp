// The program's cursors: ordinary arrows until Init(), then the built-in
// pictures with their hot spots.
#include "hdrcursor.h"

#include <QPixmap>
#include <gtest/gtest.h>

TEST(HDRCursor, ArrowsUntilInitThenPicturesWithTheirHotSpots)
{
    // Nothing else in this program calls Init(), so the cursors are still the defaults here.
    EXPECT_EQ(HDRCursor::Cross.shape(), Qt::ArrowCursor);
    EXPECT_TRUE(HDRCursor::Cross.pixmap().isNull());

    HDRCursor::Init();
    struct Expected {
        const QCursor* cursor;
        int x;
        int y;
    };
    const Expected expected[] = {
        {&HDRCursor::Arrow, 1, 0},           {&HDRCursor::Pipette, 0, 29}, {&HDRCursor::ClosedHand, 9, 9},
        {&HDRCursor::OpenHand, 9, 9},        {&HDRCursor::Cross, 16, 15},  {&HDRCursor::Paint, 2, 2},
        {&HDRCursor::PaintStamp, 2, 2},      {&HDRCursor::Smooth, 6, 3},   {&HDRCursor::SmoothStamp, 6, 3},
        {&HDRCursor::DeGhost, 3, 3},         {&HDRCursor::Clear, 6, 5},    {&HDRCursor::ClearStamp, 6, 5},
        {&HDRCursor::DragDirection, 12, 12}, {&HDRCursor::Fill, 10, 21},
    };
    QList<QImage> pictures;
    for (const Expected& e : expected) {
        const int index = int(&e - expected);
        EXPECT_EQ(e.cursor->shape(), Qt::BitmapCursor) << index;
        EXPECT_EQ(e.cursor->hotSpot(), QPoint(e.x, e.y)) << index;
        const QImage picture = e.cursor->pixmap().toImage();
        ASSERT_EQ(picture.size(), QSize(32, 32)) << index;
        EXPECT_TRUE(picture.hasAlphaChannel()) << index;
        // The hot spot lies on the drawn figure or right beside it, never in an empty corner.
        bool nearFigure = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p(e.x + dx, e.y + dy);
                if (picture.rect().contains(p) && qAlpha(picture.pixel(p)) > 0)
                    nearFigure = true;
            }
        EXPECT_TRUE(nearFigure) << index;
        EXPECT_FALSE(pictures.contains(picture)) << index;
        pictures.append(picture);
    }

    // Init() again reloads the same cursors.
    const QImage cross = HDRCursor::Cross.pixmap().toImage();
    HDRCursor::Init();
    EXPECT_EQ(HDRCursor::Cross.hotSpot(), QPoint(16, 15));
    EXPECT_EQ(HDRCursor::Cross.pixmap().toImage(), cross);
}
