// The right-hand column above the mask panel: the mask display settings, the
// zoom panel with its collapsible overview group, and the overview itself.
#include "sepa_editor_fixture.h"

#include "SePa_MainControls.h"
#include "hdrcollapsible.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
using namespace sepatest;

// Drives an opened editor through the widgets of its right-hand column and checks the effect where
// it arrives: a mask colour in the mask data, a zoom position or a mouse press in the canvas. In
// the other direction the panel follows the canvas once the editor is updated. The accessors go
// through the editor, so Open() has to come first, and picture data meant for the opening
// thumbnail must be set before it. Drawing is judged by single pixels of a grabbed image.
class SePaRightColumn : public SePaEditorFixture
{
protected:
    CSePa_MaskDisplayControls* Display() const { return m_pEditor->GetMaskDisplayControls(); }
    CSePa_Radar* Radar() const { return m_pEditor->GetMainControls()->GetRadar(); }
    // The overview as drawn; the background is the style's, the overlay white.
    QImage RadarShot() const { return Radar()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(SePaRightColumn, DisplayDefaultsAndTheOpacityKeyToggles)
{
    Open();
    EXPECT_EQ(Display()->GetMaskColor(), QColor(224, 224, 32));
    EXPECT_FLOAT_EQ(Display()->GetMaskOpacity(), 0.5f);
    EXPECT_EQ(Masks()->GetMaskColor(), QColor(224, 224, 32));

    // Key, key, Shift+key while hidden, Shift+key again.
    struct SStep {
        bool shift;
        float opacity;
        bool sliderEnabled;
    };
    // The plain key switches between hidden and the slider's 0.5. Shift+key while hidden does not
    // end the override but replaces it by full opacity, and only the next Shift+key returns to
    // 0.5. The slider is disabled for as long as either override is on.
    const SStep steps[] = {
        {false, 0.0f, false}, {false, 0.5f, true}, {false, 0.0f, false}, {true, 1.0f, false}, {true, 0.5f, true}};
    QSignalSpy updates(Display(), &CSePa_MaskDisplayControls::SigUpdate);
    int i = 0;
    for (SStep const& s : steps) {
        if (s.shift)
            Display()->OnOpacityOverwriteMax();
        else
            Display()->OnOpacityOverwriteMin();
        EXPECT_FLOAT_EQ(Display()->GetMaskOpacity(), s.opacity) << "step " << i;
        EXPECT_EQ(Display()->MaskOpacitySlider()->IsEnabled(), s.sliderEnabled) << "step " << i;
        ++i;
    }
    EXPECT_EQ(updates.count(), 5);

    // The slider moves the opacity only while no override is on.
    Display()->MaskOpacitySlider()->SetValue(20, false);
    // The slider counts in percent, so 20 gives 0.2, and Clear() then brings back the initial 0.5.
    EXPECT_FLOAT_EQ(Display()->GetMaskOpacity(), 0.2f);
    Display()->Clear();
    EXPECT_FLOAT_EQ(Display()->GetMaskOpacity(), 0.5f);
}

TEST_F(SePaRightColumn, OnlyANewColourRebuildsTheOverlay)
{
    Open();
    // The overlay image compared below belongs to the selected mask, so one has to be selected
    // first.
    SelectMask(D(D::eTYPE_STANDARD, 2u));
    QSignalSpy updates(Display(), &CSePa_MaskDisplayControls::SigUpdate);
    // The cache key of a QImage changes when its pixels are replaced or modified, so an equal key
    // shows that the overlay was left alone.
    const qint64 before = Masks()->GetSelectedMaskImage().cacheKey();
    // Entry 3 is the colour already in use, hence neither a signal nor a rebuild.
    Display()->OnMaskColorChanged(3);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(Masks()->GetSelectedMaskImage().cacheKey(), before) << "the same colour rebuilds nothing";

    Display()->OnMaskColorChanged(1);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(Display()->GetMaskColor(), QColor(255, 32, 32));
    EXPECT_EQ(Masks()->GetMaskColor(), QColor(255, 32, 32)) << "the overlay is tinted with the new colour";
}

TEST_F(SePaRightColumn, ZoomPanelFollowsTheCanvas)
{
    Open();
    CSePa_MainControls* main = m_pEditor->GetMainControls();
    EXPECT_TRUE(main->RadarCollapsible()->IsOpened()) << "no stored state opens the group";
    Canvas()->OnZoom1To1();
    // The zoom was changed on the canvas and not through the panel, so the button is checked only
    // after an editor update.
    m_pEditor->Update(0);
    EXPECT_FALSE(main->Zoom1To1Button()->isEnabled()) << "already at 1:1";
    main->ZoomSlider()->SetValue(0, false);
    m_pEditor->Update(0);
    EXPECT_FLOAT_EQ(Canvas()->GetZoomStrengthRel(), 0.0f);
    // The expected state is read from the canvas, so the check holds whether or not slider
    // position 0 happens to be 1:1.
    EXPECT_EQ(main->Zoom1To1Button()->isEnabled(), !Canvas()->Is1To1Zoom());
    main->RadarCollapsible()->Collapse(false);
    // In Qt, isHidden() is not set by a hidden parent alone, so this asks for the state of the
    // widget itself.
    EXPECT_TRUE(Radar()->isHidden());
    EXPECT_TRUE(main->ZoomSlider()->isHidden());
}

TEST_F(SePaRightColumn, OverviewDrawsAFrameOrACrossOverTheThumbnail)
{
    std::fill(m_Source.begin(), m_Source.end(), 0); // black: only the overlay is white
    Open();
    ASSERT_FALSE(Radar()->pixmap().isNull()) << "the opening update builds the thumbnail";
    Radar()->OnSetZoomAera(Helper::CRectF(0.0, 0.0, 1.0, 1.0));
    QImage shot = RadarShot();
    const QRect r = Radar()->GetImageRect();
    ASSERT_FALSE(r.isEmpty());
    // The sides are whole pixels, so the ratio can only be met approximately.
    EXPECT_NEAR(double(r.width()) / r.height(), double(kW) / kH, 0.02) << "the thumbnail keeps the aspect";
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(shot.pixel(r.left(), r.center().y()), white) << "frame around the whole thumbnail";
    EXPECT_EQ(shot.pixel(r.center().x(), r.top()), white);
    EXPECT_EQ(shot.pixel(r.right(), r.center().y()), white);
    EXPECT_EQ(shot.pixel(r.center().x(), r.bottom()), white);
    // The centre must keep the black of the picture, which tells an outlined frame from a filled
    // one.
    EXPECT_NE(shot.pixel(r.center()), white);

    // A zoom area mapping below 5 x 5 pixels turns into a cross at its centre.
    Radar()->OnSetZoomAera(Helper::CRectF(0.5, 0.5, 0.001, 0.001));
    shot = RadarShot();
    const QRect tiny = Radar()->iMapToImageAera(Radar()->GetZoomArea());
    const QPoint c((tiny.left() + tiny.right()) / 2, (tiny.top() + tiny.bottom()) / 2);
    // Two pixels on each lower diagonal are counted, four in all, and three suffice so that
    // rounding of the centre may cost one. An upright cross would instead hit the pixels to the
    // right and below, which have to stay dark.
    int diagonal = 0, straight = 0;
    for (int d = 1; d <= 2; ++d) {
        diagonal += shot.pixel(c + QPoint(d, d)) == white;
        diagonal += shot.pixel(c + QPoint(-d, d)) == white;
        straight += shot.pixel(c + QPoint(d, 0)) == white;
        straight += shot.pixel(c + QPoint(0, d)) == white;
    }
    EXPECT_GE(diagonal, 3) << "a diagonal cross";
    EXPECT_EQ(straight, 0);
    EXPECT_NE(shot.pixel(r.left(), r.center().y()), white) << "no frame any more";
}

TEST_F(SePaRightColumn, OverviewMouseMovesTheCanvasCentre)
{
    Open();
    QSignalSpy centres(Radar(), &CSePa_Radar::SigSetZoomCenter);
    QSignalSpy wheels(Radar(), &CSePa_Radar::SigWheel);
    // repaint() draws at once, so the image rectangle read next belongs to a finished drawing.
    Radar()->repaint();
    const QRect r = Radar()->GetImageRect();
    ASSERT_FALSE(r.isEmpty());
    QTest::mousePress(Radar(), Qt::LeftButton, Qt::NoModifier, r.center());
    ASSERT_EQ(centres.count(), 1);
    const QPointF c = centres.last().at(0).toPointF();
    EXPECT_NEAR(c.x(), 0.5, 0.02);
    EXPECT_NEAR(c.y(), 0.5, 0.02);
    EXPECT_TRUE(Radar()->IsDragging());
    // Releasing another button also ends the drag; moves then send nothing.
    QTest::mouseRelease(Radar(), Qt::RightButton, Qt::NoModifier, r.center());
    EXPECT_FALSE(Radar()->IsDragging());
    QTest::mouseMove(Radar(), r.topLeft());
    EXPECT_EQ(centres.count(), 1);

    // Beside the thumbnail the centre lies outside 0..1; the canvas clamps it.
    const QRect contents = Radar()->iContentsRect();
    // A thumbnail that keeps its aspect leaves free space either at the sides or above and below,
    // depending on the widget's shape. The press goes into whichever margin exists; the signal
    // then carries a negative coordinate, while the canvas centre stays at 0 or more.
    if (r.left() - contents.left() > 4) {
        QTest::mousePress(Radar(), Qt::LeftButton, Qt::NoModifier, QPoint(contents.left() + 1, r.center().y()));
        EXPECT_LT(centres.last().at(0).toPointF().x(), 0.0);
        EXPECT_GE(Canvas()->GetZoomCenter().x(), 0.0);
    } else {
        QTest::mousePress(Radar(), Qt::LeftButton, Qt::NoModifier, QPoint(r.center().x(), contents.top() + 1));
        EXPECT_LT(centres.last().at(0).toPointF().y(), 0.0);
        EXPECT_GE(Canvas()->GetZoomCenter().y(), 0.0);
    }
    // 120 is one notch of a common mouse wheel in Qt's units, and the overview has to pass it on
    // unchanged.
    QWheelEvent wheel(QPointF(r.center()), QPointF(Radar()->mapToGlobal(r.center())), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Radar(), &wheel);
    ASSERT_EQ(wheels.count(), 1);
    EXPECT_EQ(wheels.last().at(0).toInt(), 120);
}

// A picture one pixel wide gives no thumbnail column: the update survives and the old pixmap stays.
TEST_F(SePaRightColumn, OverviewKeepsItsPictureForAPictureTooNarrow)
{
    Open();
    const qint64 before = Radar()->pixmap().cacheKey();
    ASSERT_FALSE(Radar()->pixmap().isNull());
    // One column of 1000 pixels with three values per pixel.
    std::vector<unsigned short> narrow(size_t(1000) * 3, 30000);
    m_pEditor->SetImageSources([&narrow] { return Helper::SImageMetric(narrow.data(), Helper::CSize(1, 1000)); },
                               [&narrow] { return Helper::SImageMetric(narrow.data(), Helper::CSize(1, 1000)); });
    // Called directly, UpdateImage() reports the failure by an exception; Update() has to catch it
    // and keep the old pixmap.
    EXPECT_THROW(Radar()->UpdateImage(), Helper::CExceptionInvalidParameter);
    EXPECT_NO_THROW(Radar()->Update(0x02));
    EXPECT_EQ(Radar()->pixmap().cacheKey(), before);
    m_bNoPicture = true;
    // The previous sources refer to the local vector, so they must be replaced before the test
    // ends and the vector is gone.
    m_pEditor->SetImageSources([this] { return Source(); }, [this] { return Source(); });
    Radar()->Update(0x02);
    EXPECT_EQ(Radar()->pixmap().cacheKey(), before) << "no picture changes nothing";
}
} // namespace
