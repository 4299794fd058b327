// The colour page: where a colour is marked on the smooth and the grating
// disc, the grating's rings and sectors, a pick, and discs of no size.
#include "SePa_ColorWheel.h"

#include "ZT_Global.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
constexpr float kPi = 3.14159265f;

// Holds one page inside a host widget. The helpers change its size or colour and then let Qt
// deliver pending events, so a test can read the disc straight afterwards.
class SePaColorWheel : public ::testing::Test
{
protected:
    // The page sits in a host without layout, so its size is the test's to set (a window
    // would not shrink below its fixed-size disc).
    void SetUp() override
    {
        m_pHost = std::make_unique<QWidget>();
        m_pHost->resize(1000, 1000);
        m_pPage = new CSePa_ColorWheel(m_pHost.get());
        // Sized before the first show, so every test starts with a disc of 300 x 300.
        Resize(400, 400);
        m_pHost->show();
        QApplication::processEvents();
    }
    // The page is a child of the host and is deleted with it; m_pPage must not be used after this.
    void TearDown() override { m_pHost.reset(); }
    // The disc gets trunc(0.75 min(w, h)).
    void Resize(int w, int h)
    {
        m_pPage->setGeometry(0, 0, w, h);
        QApplication::processEvents();
    }
    CSePa_ColorWheelLabel* Disc() const { return m_pPage->GetWheel(); }
    // Shows the page again for a colour, as the central controls do.
    void ShowWith(QColor const& colour, int iId = 7)
    {
        // Hiding first matters: show() on a visible widget does nothing, so the page would get no
        // new show event for the colour. Init() comes before show() so that id and colour are
        // known by then.
        m_pPage->hide();
        m_pPage->Init(iId, colour);
        m_pPage->show();
        QApplication::processEvents();
    }
    // The point at `degrees` counter-clockwise from the top, at `fraction` of the radius.
    QPointF At(float degrees, float fraction) const
    {
        // The 90 degrees move the zero from the right to the top, and the minus at the sine allows
        // for y growing downwards. 0 degrees gives the point straight above the centre, 120
        // degrees one to the left and below. Radius and centre are read at the call, so ask again
        // after a resize.
        const float a = (degrees + 90.0f) * kPi / 180.0f;
        const float r = float(Disc()->GetRadius()) * fraction;
        const QPointF c(Disc()->GetCentre());
        return c + QPointF(r * std::cos(a), -r * std::sin(a));
    }
    std::unique_ptr<QWidget> m_pHost;
    // Owned by the host, not by the fixture.
    CSePa_ColorWheel* m_pPage = nullptr;
};

TEST_F(SePaColorWheel, DiscTakesThreeQuartersOfTheSmallerSide)
{
    Resize(400, 260);
    EXPECT_EQ(Disc()->size(), QSize(195, 195));
    // 0.75 * 260 = 195, half of it in whole numbers is 97, and a margin of 16 leaves a radius of
    // 81.
    EXPECT_EQ(Disc()->GetRadius(), 195 / 2 - 16);
    EXPECT_EQ(Disc()->GetCentre(), QPoint(97, 97));
}

TEST_F(SePaColorWheel, PrimariesAreMarkedOnTheRimAtTheirAngles)
{
    struct SCase {
        QColor colour;
        float degrees;
    };
    // Pure colours contain no white and therefore belong at the full radius.
    const SCase cases[] = {{QColor(255, 0, 0), 0.0f}, {QColor(0, 0, 255), 120.0f}, {QColor(0, 255, 0), 240.0f}};
    for (SCase const& c : cases) {
        ShowWith(c.colour);
        const QPointF expected = At(c.degrees, 1.0f);
        const QPoint marker = Disc()->GetMarkerPos();
        // Two pixels of tolerance, because the marker sits on whole pixels while the expected
        // point is fractional.
        EXPECT_LE(Helper::MathDist(QPointF(marker), expected), 2.0f)
            << c.colour.name().toStdString() << " marked at " << marker.x() << "," << marker.y() << ", rim point "
            << expected.x() << "," << expected.y();
    }
}

TEST_F(SePaColorWheel, HuesRunCounterClockwiseFromRedAtTheTop)
{
    // Half-way between the primaries: magenta, cyan and yellow at mid radius mixed with white.
    struct SCase {
        float degrees;
        bool r, g, b; // channels at full strength
    };
    const SCase cases[] = {{60.0f, true, false, true}, {180.0f, false, true, true}, {300.0f, true, true, false}};
    for (SCase const& c : cases) {
        // The sample lies two pixels inside the rim: with a radius of 134 that is at 132. So
        // little white is mixed in there that the weak channel stays at or below 240 while the
        // strong ones exceed it.
        const QColor colour = Disc()->GetColor(At(c.degrees, 1.0f - 2.0f / float(Disc()->GetRadius())).toPoint());
        EXPECT_EQ(colour.alpha(), 255);
        EXPECT_EQ(colour.red() > 240, c.r) << c.degrees;
        EXPECT_EQ(colour.green() > 240, c.g) << c.degrees;
        EXPECT_EQ(colour.blue() > 240, c.b) << c.degrees;
    }
    EXPECT_EQ(Disc()->GetColor(Disc()->GetCentre()), QColor(255, 255, 255));
    EXPECT_EQ(Disc()->GetColor(QPoint(1, 1)).alpha(), 0) << "the corners stay transparent";
    EXPECT_FALSE(Disc()->IsHittingImage(QPoint(1, 1)));
    // A point outside the widget gives a fully transparent colour instead of a pixel.
    EXPECT_EQ(Disc()->GetColor(QPoint(-5, 3)), QColor(0, 0, 0, 0));
}

TEST_F(SePaColorWheel, NoColourShowsNoMarker)
{
    ShowWith(QColor(255, 0, 0));
    // Makes sure that a marker was there, so the (0, 0) below shows it being taken away and not
    // just never set.
    ASSERT_NE(Disc()->GetMarkerPos(), QPoint(0, 0));
    ShowWith(QColor(0, 0, 0, 0));
    EXPECT_EQ(Disc()->GetMarkerPos(), QPoint(0, 0));
    // Opaque black counts as no colour too, although its alpha is 255.
    ShowWith(QColor(0, 0, 0));
    EXPECT_EQ(Disc()->GetMarkerPos(), QPoint(0, 0));
}

TEST_F(SePaColorWheel, GratingQuantisesRingsAndSectors)
{
    // The button toggles between the smooth disc, index 0, and the grating, index 1.
    m_pPage->GratingButton()->click();
    ASSERT_EQ(Disc()->GetImageIndex(), 1);
    // The top sector spans -6 to +6 degrees: inside it the colour is the top's, beyond it not.
    const QColor top = Disc()->GetColor(At(0.0f, 0.5f).toPoint());
    // Sectors of 12 degrees have their border at 6, so 5 must match and 7 must not, on either
    // side.
    EXPECT_EQ(Disc()->GetColor(At(5.0f, 0.5f).toPoint()), top);
    EXPECT_EQ(Disc()->GetColor(At(-5.0f, 0.5f).toPoint()), top);
    EXPECT_NE(Disc()->GetColor(At(7.0f, 0.5f).toPoint()), top);
    EXPECT_NE(Disc()->GetColor(At(-7.0f, 0.5f).toPoint()), top);
    // Rings: w = trunc(5.5 (1 - d / r)) / 5, so the white centre reaches out to d = r / 11.
    EXPECT_EQ(Disc()->GetColor(At(30.0f, 0.05f).toPoint()), QColor(255, 255, 255));
    const QColor ring = Disc()->GetColor(At(0.0f, 0.5f).toPoint());
    // The remaining channels get 0.4 * 255 = 102.
    EXPECT_EQ(ring, QColor(255, 102, 102)) << "w = trunc(2.75) / 5 = 0.4 of white over red";
    m_pPage->GratingButton()->click();
    EXPECT_EQ(Disc()->GetImageIndex(), 0);
}

TEST_F(SePaColorWheel, GreyOnTheGratingLandsInTheWhiteCentre)
{
    // The grating is switched on before the colour is set, so the marker is placed with that disc
    // showing.
    m_pPage->GratingButton()->click();
    ShowWith(QColor(128, 128, 128));
    EXPECT_LE(Helper::MathDist(QPointF(Disc()->GetMarkerPos()), QPointF(Disc()->GetCentre())), 2.0f);
}

TEST_F(SePaColorWheel, PickSendsTheIdAndTheColourThenCloses)
{
    ShowWith(QColor(0, 0, 255), 42);
    QStringList order;
    // Both signals write to one list, so their order can be checked as well as their number and
    // arguments.
    QObject::connect(m_pPage, &CSePa_ColorWheel::SigColorSelect, [&order](int id, QColor colour) {
        order << QStringLiteral("select %1 %2").arg(id).arg(colour.name(QColor::HexArgb));
    });
    QObject::connect(m_pPage, &CSePa_ColorWheel::SigClose, [&order] { order << QStringLiteral("close"); });

    const QPoint beside(2, 2);
    // Each press is preceded by a move to the same place, as with a real mouse, so that the hover
    // state fits the position when the button goes down.
    QMouseEvent moveBeside(QEvent::MouseMove, QPointF(beside), QPointF(beside), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(Disc(), &moveBeside);
    QMouseEvent pressBeside(QEvent::MouseButtonPress, QPointF(beside), QPointF(beside), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(Disc(), &pressBeside);
    EXPECT_TRUE(order.isEmpty()) << "a click beside the disc does nothing";

    const QPoint p = At(240.0f, 0.9f).toPoint();
    // Read before the press, so the colour sent can be compared with what the disc shows at that
    // pixel.
    const QColor expected = Disc()->GetColor(p);
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Disc(), &move);
    EXPECT_TRUE(Disc()->IsHovering());
    ASSERT_NE(QApplication::overrideCursor(), nullptr) << "the pipette shows over the disc";
    // Pressed with the right button: a pick does not depend on the left one.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(p), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Disc(), &press);
    EXPECT_EQ(order, QStringList({QStringLiteral("select 42 %1").arg(expected.name(QColor::HexArgb)),
                                  QStringLiteral("close")}));
    // Override cursors form a stack shared by the whole application, so it is emptied here to keep
    // the pipette out of later tests.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TEST_F(SePaColorWheel, CloseButtonOnlyCloses)
{
    QSignalSpy selects(m_pPage, &CSePa_ColorWheel::SigColorSelect);
    QSignalSpy closes(m_pPage, &CSePa_ColorWheel::SigClose);
    m_pPage->CloseButton()->click();
    EXPECT_EQ(selects.count(), 0);
    EXPECT_EQ(closes.count(), 1);
}

TEST_F(SePaColorWheel, ShrunkDiscIsDrawnAgainForItsOwnCentre)
{
    ShowWith(QColor(255, 0, 0));
    ASSERT_EQ(Disc()->GetImage(0).width(), 300);
    // 0.75 * 200 = 150, half the former disc.
    Resize(200, 200);
    ASSERT_EQ(Disc()->size(), QSize(150, 150));
    // Both images must be redrawn, the one showing and the one hidden behind the button.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Disc()->GetImage(i).size(), QSize(150, 150));
    EXPECT_EQ(Disc()->GetCentre(), QPoint(75, 75));
    EXPECT_LE(Helper::MathDist(QPointF(Disc()->GetMarkerPos()), At(0.0f, 1.0f)), 2.0f);
    // White at the new centre shows that the image was drawn again around (75, 75) and not cut out
    // of the larger one, whose centre was at 150.
    EXPECT_EQ(Disc()->GetColor(QPoint(75, 75)), QColor(255, 255, 255));
}

TEST_F(SePaColorWheel, DiscOfNoSizeDrawsNothingAndThrowsNothingOutOfItsEvents)
{
    ShowWith(QColor(255, 0, 0));
    Resize(0, 0);
    EXPECT_EQ(Disc()->size(), QSize(0, 0));
    EXPECT_TRUE(Disc()->GetImage(0).isNull());
    EXPECT_EQ(Disc()->GetMarkerPos(), QPoint(0, 0));
    // Called directly, drawing without a size is an error. The resize above and the click below go
    // through event handling, where no exception may come out, since Qt does not support throwing
    // through its event loop.
    EXPECT_THROW(Disc()->CreateImages(), Helper::CExceptionInvalidParameter);
    EXPECT_NO_THROW(m_pPage->GratingButton()->click());
    EXPECT_FALSE(Disc()->IsHittingImage(QPoint(0, 0)));
}
} // namespace
