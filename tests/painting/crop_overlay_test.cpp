// What the crop preview draws over the picture, painted into images: help
// lines, golden spiral, centre mark, handles and the caption rule.
#include "crop_fixture.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <FreeImage.h>
#include <gtest/gtest.h>

namespace
{
// pixel() on a Format_RGB32 image returns alpha 255, as qRgb does, so the tests can compare whole
// QRgb values without masking.
const QRgb s_rgbBlack = qRgb(0, 0, 0);
const QRgb s_rgbLightGray = QColor(Qt::lightGray).rgb();

// RGB32 stores no alpha, so translucent paint ends up as a plain mixed colour that can be compared
// exactly.
QImage BlackImage(int iW, int iH)
{
    QImage image(iW, iH, QImage::Format_RGB32);
    image.fill(s_rgbBlack);
    return image;
}

// Both ends of the range count: rows 100 to 250 are 151 pixels. The caller keeps the range inside
// the image.
int CountColumn(QImage const& image, int iX, int iY0, int iY1, QRgb rgb)
{
    int n = 0;
    for (int y = iY0; y <= iY1; ++y)
        n += image.pixel(iX, y) == rgb;
    return n;
}

int CountRow(QImage const& image, int iY, int iX0, int iX1, QRgb rgb)
{
    int n = 0;
    for (int x = iX0; x <= iX1; ++x)
        n += image.pixel(x, iY) == rgb;
    return n;
}

// Bounding box of the pixels that are not black; empty when there are none.
QRect NonBlack(QImage const& image)
{
    // A default QRect is null, and uniting it with another rectangle gives that other one, so the
    // first hit does not stretch the box to the origin.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The crop is 300 wide and 150 high, so thirds fall at columns 100 + 100 and 100 + 200 and at rows
// 100 + 50 and 100 + 100.
TEST(CropOverlay, ThirdsLieAtTheirColumnsAndRows)
{
    CropLabelFixture f(800, 600);
    f.Place(100, 100, 400, 250);
    f.Data().fHelperRatio = CCropWindow::fRULE_OF_THIRDS;
    QImage image = BlackImage(820, 620);
    {
        // The inner block destroys the painter, which ends painting before the pixels are read and
        // before the image is filled again.
        QPainter painter(&image);
        f.Sel()->DrawHelpLines(painter, f.Data());
    }
    // More than 40 of 151 pixels are enough, so the line may have gaps or other colours in
    // between.
    for (int iX : {200, 300})
        EXPECT_GT(CountColumn(image, iX, 100, 250, s_rgbLightGray), 40) << iX;
    for (int iY : {150, 200})
        EXPECT_GT(CountRow(image, iY, 100, 400, s_rgbLightGray), 80) << iY;
    // Columns 199 and 301 are direct neighbours of the lines, which pins their position to the
    // pixel. The count stops at row 149 because the help line in row 150 would add a hit.
    for (int iX : {199, 250, 301})
        EXPECT_EQ(CountColumn(image, iX, 100, 149, s_rgbLightGray), 0) << iX;
    // Clamped into 0.1..0.9: a ratio of 0.02 divides at a tenth.
    f.Data().fHelperRatio = 0.02f;
    image.fill(s_rgbBlack);
    {
        QPainter painter(&image);
        f.Sel()->DrawHelpLines(painter, f.Data());
    }
    // A tenth of 300 is 30, which gives columns 100 + 30 and 400 - 30.
    EXPECT_GT(CountColumn(image, 130, 100, 250, s_rgbLightGray), 40);
    EXPECT_GT(CountColumn(image, 370, 100, 250, s_rgbLightGray), 40);
}

TEST(CropOverlay, SpiralSplitsAtTheGoldenSectionAndKeepsItsOrientation)
{
    CropLabelFixture f(1100, 700);
    const float fR2 = 1.0f - CCropWindow::fGOLDEN_RATIO;
    // The rectangle has inclusive corners, 8 to 1007, so it is 1000 wide. Both parts contain the
    // split column 625: it is the right edge of one and the left edge of the other.
    EXPECT_EQ(f.Sel()->GetVerticalPortion(QRect(QPoint(8, 8), QPoint(1007, 500)), fR2, true).right(), 8 + 617);
    EXPECT_EQ(f.Sel()->GetVerticalPortion(QRect(QPoint(8, 8), QPoint(1007, 500)), fR2, false).left(), 8 + 617);
    // A rectangle one row high cannot be divided; its lower part has to stay in row 0 and not slip
    // below it.
    EXPECT_EQ(f.Sel()->GetHorizontalPortion(QRect(QPoint(0, 0), QPoint(9, 0)), 0.5f, false).top(), 0);

    f.Data().eHelper = SCropData::eHELPER_SPIRAL;
    f.Data().fHelperRatio = CCropWindow::fGOLDEN_RATIO;
    QImage image = BlackImage(1120, 720);
    // Width and height are differences between edges, so 999 covers 1000 columns, as in the split
    // checked above. The returned orientation depends on the earlier calls too.
    auto drawWith = [&](int iW, int iH) {
        f.Place(20, 20, 20 + iW, 20 + iH);
        image.fill(s_rgbBlack);
        QPainter painter(&image);
        f.Sel()->DrawHelpSpiral(painter, f.Data());
        return f.Sel()->SpiralOrientation();
    };
    // The order of these calls matters, because a ratio near 1 keeps the orientation of the draw
    // before it. 0.97 stays at 0 coming from 0, 0.94 switches to 1, 1.04 stays at 1 and 1.06
    // switches back. Reordering them changes the expected values.
    EXPECT_EQ(drawWith(999, 400), 0);
    // The first frame line is the column at L + 617.
    EXPECT_GT(CountColumn(image, 20 + 617, 20, 420, QColor(Qt::gray).rgb()), 50);
    EXPECT_EQ(drawWith(510, 500), 0); // 1.02
    EXPECT_EQ(drawWith(485, 500), 0); // 0.97: still landscape
    EXPECT_EQ(drawWith(470, 500), 1); // 0.94: portrait
    EXPECT_EQ(drawWith(520, 500), 1); // 1.04: still portrait
    EXPECT_EQ(drawWith(530, 500), 0); // 1.06
    // Flipped spirals and tiny rectangles draw within the rectangle.
    f.Data().bFlipHelperX = true;
    f.Data().bFlipHelperY = true;
    drawWith(300, 200);
    // The crop covers 20 to 320 by 20 to 220. The box covers 19 to 321 by 19 to 221, one pixel
    // more on each side.
    EXPECT_TRUE(QRect(19, 19, 303, 203).contains(NonBlack(image))) << "the one-pixel shadow may reach past the edge";
    drawWith(1, 1);
    // With edges one pixel apart there is no room for a spiral, and nothing may be painted.
    EXPECT_TRUE(NonBlack(image).isEmpty());
}

TEST(CropOverlay, CentreMarkAndDiagonalsFollowTheSizeRule)
{
    CropLabelFixture f(800, 600);
    f.Data().bCenterEnabled = true;
    QImage image = BlackImage(820, 620);
    // Switching the helper off goes with a ratio of -1; the other helpers get a real ratio. The
    // image is cleared first, so each check sees one draw.
    auto draw = [&](SCropData::EHelper eHelper) {
        f.Data().eHelper = eHelper;
        f.Data().fHelperRatio = eHelper == SCropData::eHELPER_NONE ? -1.0f : CCropWindow::fRULE_OF_THIRDS;
        image.fill(s_rgbBlack);
        QPainter painter(&image);
        f.Sel()->DrawCenter(painter, f.Data());
    };
    f.Place(100, 100, 200, 400); // 100 x 300, centre (150, 250)
    draw(SCropData::eHELPER_LINES);
    // The same narrow crop gives no mark with help lines on and a ring with the helper off, so the
    // size rule depends on the helper.
    EXPECT_TRUE(NonBlack(image).isEmpty());
    draw(SCropData::eHELPER_NONE);
    const QRect mark = NonBlack(image);
    EXPECT_FALSE(mark.isEmpty());
    // The box reaches 10 pixels from the centre (150, 250) to each side, from 140 to 160 and from
    // 240 to 260.
    EXPECT_TRUE(QRect(140, 240, 21, 21).contains(mark)) << "the ring only, no diagonals";
    EXPECT_EQ(qRed(image.pixel(156, 250)), 255) << "white ring at radius 6";

    // A square of 300 with its centre at (250, 250) is large enough for the diagonals to appear
    // beside a helper.
    f.Place(100, 100, 400, 400);
    draw(SCropData::eHELPER_SPIRAL);
    const QRect lines = NonBlack(image);
    EXPECT_LT(lines.left(), 130);
    EXPECT_GT(lines.right(), 370);
    EXPECT_GT(lines.left(), 100) << "shortened at the corner end";
    // The point is 50 pixels from the centre in both directions, far outside the ring of radius 6,
    // so a diagonal must have coloured it.
    EXPECT_NE(image.pixel(200, 200), s_rgbBlack) << "on the diagonal";
}

TEST(CropOverlay, HandlesAreDrawnOnlyWhenEnabledAndNotDragging)
{
    CropLabelFixture f(800, 600);
    f.Place(100, 100, 400, 250);
    const QPoint ptOnCornerArm(100 + 8, 100 - 2); // on the top-left L, off the border line
    // Each call paints into a fresh black image, so a handle from an earlier state cannot linger
    // in the result.
    auto paint = [&]() {
        QImage image = BlackImage(820, 620);
        QPainter painter(&image);
        f.Sel()->OnPaint(painter);
        return image;
    };
    EXPECT_EQ(paint().pixel(ptOnCornerArm), qRgb(160, 160, 160));
    f.Hover(QPoint(101, 101));
    EXPECT_EQ(paint().pixel(ptOnCornerArm), qRgb(255, 255, 255)) << "hovered: white";
    QTest::mousePress(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(101, 101));
    EXPECT_EQ(paint().pixel(ptOnCornerArm), s_rgbBlack) << "no handle while dragging";
    // The drag has to end here, otherwise the missing corner below could be explained by the drag
    // and not by the kept ratio.
    QTest::mouseRelease(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(101, 101));
    f.Data().fAspectRatio = 2.0f;
    f.label->Update();
    const QImage kept = paint();
    // The mouse was last at the corner, so an enabled handle would show up here in white or grey.
    EXPECT_EQ(kept.pixel(ptOnCornerArm), s_rgbBlack) << "corners are off with a kept ratio";
    // The top handle sits at the middle, (100 + 400) / 2 = 250, and is probed at the same offset
    // as the corner.
    EXPECT_EQ(kept.pixel(250 + 8, 100 - 2), qRgb(160, 160, 160)) << "the top side handle stays";
}

TEST(CropOverlay, CaptionRuleSizesAndPlacesTheText)
{
    SCropData sData;
    sData.strText = QStringLiteral("Venedig 2026");
    sData.strFontName = QStringLiteral("Arial");
    sData.eTextSize = SCropData::eTXT_LARGE;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, 1000), Helper::SRange<int>(0, 500));
    rect.Set(0, 0, 1000, 500);
    QImage image = BlackImage(1000, 500);
    {
        QPainter painter(&image);
        CCropLabel::DrawCaption(painter, rect, sData, true);
    }
    // Point size 25, margin 25: the text sits inside (0, 25)-(1000, 475), on its bottom.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(25.0);
    // Passing the image makes the metrics use its resolution. With another device the 25 points
    // could become a different number of pixels, and the box would not match.
    const QRect want =
        QFontMetrics(font, &image)
            .boundingRect(QRect(0, 25, 1000, 450), int(Qt::AlignHCenter | Qt::AlignBottom), sData.strText);
    const QRect got = NonBlack(image);
    // An assertion ends the test here; the comparisons and the pixel loop below mean nothing
    // without text.
    ASSERT_FALSE(got.isEmpty());
    EXPECT_TRUE(want.adjusted(-2, -2, 2, 2).contains(got))
        << got.x() << "," << got.y() << " " << got.width() << "x" << got.height();
    // Tiny text would also fit inside the wanted box, so a minimum height is needed. A third
    // leaves room for letters lower than the full line height.
    EXPECT_GT(got.height(), want.height() / 3);
    // Pixels outside this box are black by definition, so scanning the box is enough.
    for (int y = got.top(); y <= got.bottom(); ++y)
        for (int x = got.left(); x <= got.right(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            ASSERT_TRUE(rgb == s_rgbBlack || rgb == qRgb(255, 255, 255)) << "opaque white, no antialiasing";
        }

    // At the top, and nothing at all for a size that names no class or an empty rectangle.
    sData.bIsBottom = false;
    image.fill(s_rgbBlack);
    {
        QPainter painter(&image);
        CCropLabel::DrawCaption(painter, rect, sData, false);
    }
    EXPECT_LT(NonBlack(image).top(), 60);
    EXPECT_GE(NonBlack(image).top(), 25);
    for (int iSize : {-1, 3}) {
        sData.eTextSize = static_cast<SCropData::ETextSize>(iSize);
        image.fill(s_rgbBlack);
        QPainter painter(&image);
        CCropLabel::DrawCaption(painter, rect, sData, true);
        // Here the painter lives until the end of the loop body, so it is ended by hand before the
        // image is read.
        painter.end();
        EXPECT_TRUE(NonBlack(image).isEmpty()) << iSize;
    }
    // The size is valid again, so the blank image below is due to the rectangle alone, whose right
    // edge now equals its left edge.
    sData.eTextSize = SCropData::eTXT_SMALL;
    rect.SetRight(0);
    image.fill(s_rgbBlack);
    {
        QPainter painter(&image);
        CCropLabel::DrawCaption(painter, rect, sData, true);
    }
    EXPECT_TRUE(NonBlack(image).isEmpty());
}

TEST(CropOverlay, BackgroundBoxOnlyInThePreview)
{
    SCropData sData;
    sData.strText = QStringLiteral("Rialto");
    sData.bHasBackground = true;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, 600), Helper::SRange<int>(0, 300));
    rect.Set(0, 0, 600, 300);
    QImage preview = BlackImage(600, 300);
    {
        QPainter painter(&preview);
        CCropLabel::DrawCaption(painter, rect, sData, true);
    }
    // The exact grey depends on the uniform black below it: a half-opaque 64 over 0 gives 32.
    int iGrey = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x)
            iGrey += preview.pixel(x, y) == qRgb(32, 32, 32);
    EXPECT_GT(iGrey, 100) << "half-transparent dark box behind the text";

    // The picture writer's entry point: on opaque black only the white text.
    QImage writer = BlackImage(600, 300);
    {
        QPainter painter(&writer);
        // bHasBackground is still set, and no rectangle is passed; the text box expected below is
        // that of the whole 600 by 300 image.
        CCropWindow::DrawText(painter, sData);
    }
    const QRect text = NonBlack(writer);
    // A blank image would pass the colour loop, so text must be present first.
    ASSERT_FALSE(text.isEmpty());
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x) {
            const QRgb rgb = writer.pixel(x, y);
            ASSERT_TRUE(rgb == s_rgbBlack || rgb == qRgb(255, 255, 255));
        }
    // Rows 15 to 284 are allowed, 15 less than the image at the top and at the bottom.
    EXPECT_TRUE(QRect(0, 15, 600, 270).contains(text)) << "inside the text box with its margin of 15";
}

// The preview of a real picture with a 3:2 crop, golden spiral, centre mark
// and caption. With ZO_SCREENSHOT_DIR set (a folder) the label is written
// there as "crop_overlay.png".
TEST(CropOverlay, LabelOverARealPicture)
{
    const QImage picture = ToneMappedVenice();
    ASSERT_FALSE(picture.isNull());
    const QImage scaled = picture.scaled(900, 900, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // The frame's edges are inclusive, so a size of 800 spans 801 pixels. One less makes the frame
    // match the scaled picture pixel for pixel.
    CropLabelFixture f(scaled.width() - 1, scaled.height() - 1, 4, 1.5f);
    f.Data().eHelper = SCropData::eHELPER_SPIRAL;
    f.Data().fHelperRatio = CCropWindow::fGOLDEN_RATIO;
    f.Data().bCenterEnabled = true;
    f.Data().strText = QStringLiteral("Venedig");
    f.Data().bHasBackground = true;
    f.label->setPixmap(QPixmap::fromImage(scaled));
    // 600 by 400 agrees with the kept ratio of 1.5.
    f.Place(f.Frame().Left() + 60, f.Frame().Top() + 40, f.Frame().Left() + 60 + 600, f.Frame().Top() + 40 + 400);
    const QImage shot = f.label->grab().toImage();
    // The offsets below take one image pixel for one label unit, which a scaled screen would
    // break.
    ASSERT_EQ(shot.size(), f.label->size());
    const int iB = f.label->BorderSize();
    // The overlay changed the picture only over the crop rectangle and its handles.
    int iChanged = 0;
    const QImage plain = scaled.convertToFormat(QImage::Format_RGB32);
    // One pixel in nine is sampled, so 200 hits stand for about 1800 changed pixels. The masks
    // drop the alpha byte, and iB shifts from picture to label coordinates.
    for (int y = 0; y < plain.height(); y += 3)
        for (int x = 0; x < plain.width(); x += 3)
            iChanged += (shot.pixel(x + iB, y + iB) & 0xFFFFFFu) != (plain.pixel(x, y) & 0xFFFFFFu);
    EXPECT_GT(iChanged, 200);
    // An unset variable gives an empty string, and then no file is written. The folder must exist,
    // since QImage::save does not create it.
    const QString strFolder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
    if (!strFolder.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(strFolder).filePath(QStringLiteral("crop_overlay.png"))));
    }
}
} // namespace
