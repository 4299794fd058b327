// The stencil view's geometry, its mapping between view pixels and picture
// positions, zoom and zoom strength, and the radar overview.
#include "stencil_fixture.h"

#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>

namespace
{
using F = StencilViewFixture;

TEST(StencilView, ZoomLimitsOfALargePicture)
{
    // 4000 x 3000 in 800 x 600: fitted exactly, one picture pixel is 0.2 view pixels.
    F f(4000, 3000, 800, 600);
    EXPECT_EQ(f.view->DisplayRect(), QRectF(3, 3, 800, 600));
    EXPECT_FLOAT_EQ(f.view->GetZoomFactorMax(), 50.0f);
    EXPECT_NEAR(f.view->CalcEnableZoomFactor(), 666.6667f / 600.0f, 1e-5f);
    EXPECT_FALSE(f.view->IsStencilEditEnabled());
    f.view->SetInitialZoom();
    f.view->CalcParam();
    EXPECT_NEAR(f.view->GetZoomFactor(), 1.2222222f, 1e-5f);
    EXPECT_TRUE(f.view->IsStencilEditEnabled());

    // Strength is logarithmic: 0 fitted, 1 at the largest zoom, the root half way.
    f.view->SetZoomStrengthRel(0.5f);
    EXPECT_NEAR(f.view->GetZoomFactor(), std::sqrt(50.0f), 1e-3f);
    EXPECT_NEAR(f.view->GetZoomStrengthRel(), 0.5f, 1e-5f);
    f.view->SetZoomStrengthRel(1.0f);
    EXPECT_NEAR(f.view->GetZoomFactor(), 50.0f, 1e-3f);
    f.view->SetZoomStrengthRel(-3.0f);
    EXPECT_FLOAT_EQ(f.view->GetZoomFactor(), 1.0f);
    EXPECT_FLOAT_EQ(f.view->GetZoomStrengthRel(), 0.0f);
    f.view->SetZoomFactor(1000.0f);
    EXPECT_FLOAT_EQ(f.view->GetZoomFactor(), 50.0f);
}

TEST(StencilView, SmallPictureNeverZoomsBelowTheFit)
{
    // 80 x 60 in 800 x 600: the maximum is 1, so there is no zoom strength,
    // and the zoom that editing would need is out of reach.
    F f(80, 60, 800, 600);
    EXPECT_FLOAT_EQ(f.view->GetZoomFactorMax(), 1.0f);
    EXPECT_NEAR(f.view->CalcEnableZoomFactor(), 1.1111112f, 1e-6f);
    f.view->SetInitialZoom();
    EXPECT_FLOAT_EQ(f.view->GetZoomFactor(), 1.0f);
    f.view->SetZoomStrengthRel(0.7f);
    EXPECT_FLOAT_EQ(f.view->GetZoomFactor(), 1.0f);
    EXPECT_FLOAT_EQ(f.view->GetZoomStrengthRel(), 0.0f);
}

TEST(StencilView, WheelZoomsInForZeroAndKeepsTheCentre)
{
    F f(4000, 3000, 800, 600);
    QSignalSpy leave(f.view, &CStencilLabel::SigSetNewStencil);
    struct {
        int delta;
        float factor;
    } const cases[] = {{0, 1.1f}, {120, 1.1f * 1.1f}, {-120, 1.1f}, {-1, 1.0f}, {-1, 1.0f}};
    for (auto const& c : cases) {
        f.view->OnWheel(c.delta, QPoint(100, 100));
        EXPECT_NEAR(f.view->GetZoomFactor(), c.factor, 1e-4f) << c.delta;
    }
    EXPECT_EQ(f.view->ZoomCenter(), QPointF(0.5, 0.5));
    // Every step that ends below the editing zoom (1.111) leaves new-stencil mode.
    EXPECT_EQ(leave.count(), 4);
    // A real wheel event zooms as well.
    QWheelEvent e(QPointF(50, 50), f.view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.view, &e);
    EXPECT_NEAR(f.view->GetZoomFactor(), 1.1f, 1e-4f);
}

TEST(StencilView, MappingAndVisiblePart)
{
    F f(4000, 3000, 800, 600);
    // Zoom 1: the centre is forced to the middle and the whole picture shows.
    f.view->OnSetZoomCenter(QPointF(0.9, 0.1));
    EXPECT_EQ(f.view->ZoomCenter(), QPointF(0.5, 0.5));
    EXPECT_EQ(f.view->GetZoomRect(), QRectF(0, 0, 1, 1));
    EXPECT_EQ(f.view->GetImagePos(QPointF(0.5, 0.25)), QPointF(403, 153));
    EXPECT_EQ(QPointF(f.view->GetImagePosRel(QPointF(403, 153))), QPointF(0.5, 0.25));
    EXPECT_FLOAT_EQ(f.view->RadiusRelToRadius(0.01f), 6.0f);

    // Zoom 4 with the centre pushed beyond the edge: clamped so that the picture covers the view.
    f.view->SetZoomFactor(4.0f);
    f.view->OnSetZoomCenter(QPointF(0.99, -0.2));
    const QRectF zoom = f.view->GetZoomRect();
    EXPECT_NEAR(zoom.x(), 0.75, 1e-6);
    EXPECT_NEAR(zoom.y(), 0.0, 1e-6);
    EXPECT_NEAR(zoom.width(), 0.25, 1e-6);
    EXPECT_NEAR(zoom.height(), 0.25, 1e-6);
    EXPECT_NEAR(f.view->ZoomCenter().x(), 0.875, 1e-6);
    // The view pixel at the centre shows the zoom centre; beside the picture lies outside 0..1.
    const CImagePosRel mid = f.view->GetImagePosRel(QPointF(403, 303));
    EXPECT_NEAR(mid.x(), 0.875, 1e-6);
    EXPECT_NEAR(mid.y(), 0.125, 1e-6);
    EXPECT_TRUE(mid.IsHittingImage());
    EXPECT_FLOAT_EQ(f.view->RadiusRelToRadius(0.01f), 24.0f);

    // The double click away from stencils goes back to the whole picture.
    QTest::mouseDClick(f.view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_FLOAT_EQ(f.view->GetZoomFactor(), 1.0f);
    EXPECT_EQ(f.view->GetZoomRect(), QRectF(0, 0, 1, 1));
}

TEST(StencilView, WithoutAPictureEverythingIsZero)
{
    F f(400, 300, 400, 300);
    f.painter->FreeResources();
    f.view->Update();
    EXPECT_TRUE(f.view->DisplayRect().isEmpty());
    EXPECT_EQ(QPointF(f.view->GetImagePosRel(QPointF(10, 10))), QPointF(-1, -1));
    EXPECT_EQ(f.view->GetImagePos(QPointF(0.5, 0.5)), QPointF(0, 0));
    EXPECT_FLOAT_EQ(f.view->RadiusRelToRadius(0.05f), 0.0f);
    EXPECT_FLOAT_EQ(f.view->GetZoomFactorMax(), 1.0f);
    EXPECT_EQ(f.view->GetZoomRect(), QRectF(0, 0, 0, 0));
    EXPECT_EQ(f.painter->GetPixmap(0), nullptr);
    f.view->Zoom(2.0f);
    EXPECT_FLOAT_EQ(f.view->GetZoomFactor(), 1.0f);
}

TEST(StencilView, RadarMapsThePictureAndMovesTheView)
{
    F f(400, 200, 400, 300);
    CStencilPainterRadarLabel radar(f.painter.get());
    radar.setParent(nullptr);
    radar.setFixedSize(206, 156);
    radar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&radar));
    radar.Update();
    // 2:1 inside 200 x 150: 200 x 100, centred vertically.
    EXPECT_EQ(radar.DisplayRect(), QRectF(3, 28, 200, 100));
    EXPECT_EQ(radar.MapToImageAera(QPointF(0.5, 0.5)), QPointF(103, 78));
    EXPECT_EQ(radar.MapToImageAera(QRectF(0, 0, 0.5, 0.5)), QRectF(3, 28, 100, 50));
    const QPointF inside = radar.GetImagePosRel(QPointF(103, 78));
    EXPECT_NEAR(inside.x(), 0.5, 1e-6);
    EXPECT_NEAR(inside.y(), 0.5, 1e-6);
    // The border gives positions slightly beyond the picture.
    EXPECT_LT(radar.GetImagePosRel(QPointF(0, 0)).x(), 0.0);

    QObject::connect(&radar, &CStencilPainterRadarLabel::SigSetZoomCenter, f.view, &CStencilLabel::OnSetZoomCenter);
    QObject::connect(&radar, &CStencilPainterRadarLabel::SigWheel, f.view, &CStencilLabel::OnWheel);
    f.view->SetZoomFactor(4.0f);
    QTest::mousePress(&radar, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseRelease(&radar, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // A click in the corner border is clamped to the visible part touching the corner.
    EXPECT_NEAR(f.view->GetZoomRect().x(), 0.0, 1e-6);
    EXPECT_NEAR(f.view->GetZoomRect().y(), 0.0, 1e-6);
    QWheelEvent e(QPointF(50, 50), radar.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&radar, &e);
    EXPECT_NEAR(f.view->GetZoomFactor(), 4.4f, 1e-4f);
}
} // namespace
