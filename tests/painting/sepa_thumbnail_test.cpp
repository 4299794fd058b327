// Thumbnails: sizes, the icon kinds, and the hover buttons of texture thumbnails.
#include "SePa_Thumbnail.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace
{
// Tests thumbnails as stand-alone widgets: how a requested size becomes button and icon sizes,
// when the icon is replaced or kept, and how the hover buttons react. The button tests send mouse
// events straight to the widget and call the timer slot by hand, so they hardly depend on real
// time. Their usual path is a move that starts the open button's delay, the elapsed delay that
// shows it, and a click that swaps it for the row of buttons.
TEST(SePaThumbnail, SizesAreAtLeastTwentyWithTheIconTenSmaller)
{
    struct SCase {
        Helper::CSize request;
        QSize button;
        QSize icon;
    };
    const SCase cases[] = {{Helper::CSize(10, 10), QSize(20, 20), QSize(10, 10)},
                           {Helper::CSize(240, 180), QSize(240, 180), QSize(230, 170)},
                           {Helper::CSize(0, 50), QSize(240, 180), QSize(230, 170)}}; // ignored: keeps the last
    CSePa_Thumbnail thumb(true, nullptr);
    // One thumbnail serves all cases and their order matters: the request with zero width is
    // expected to keep the 240 x 180 of the case before it.
    for (SCase const& c : cases) {
        thumb.SetFixedSize(c.request);
        EXPECT_EQ(thumb.size(), c.button) << c.request.width() << "x" << c.request.height();
        EXPECT_EQ(thumb.iconSize(), c.icon);
        // The ten pixels between button and icon are split into a margin of five on each side.
        EXPECT_EQ(thumb.GetIconRect(), QRect(QPoint(5, 5), c.icon));
    }
}

TEST(SePaThumbnail, KindsAndTheirIcons)
{
    // The first argument decides what an empty thumbnail shows: a checkerboard with true, no icon
    // at all with false, as the second thumbnail below checks.
    CSePa_Thumbnail thumb(true, nullptr);
    thumb.SetFixedSize(Helper::CSize(60, 40));
    thumb.Clear();
    EXPECT_EQ(thumb.GetKind(), CSePa_Thumbnail::eKIND_CHECKERBOARD);
    EXPECT_FALSE(thumb.icon().isNull());

    std::vector<unsigned short> pic(size_t(30) * 20 * 3, 40000);
    CSePa_Thumbnail::SIconParam param;
    param.Image = Helper::SImageMetric(pic.data(), Helper::CSize(30, 20));
    thumb.SetImage(param);
    EXPECT_EQ(thumb.GetKind(), CSePa_Thumbnail::eKIND_IMAGE);
    const QImage icon = thumb.icon().pixmap(thumb.iconSize()).toImage();
    // The picture has 16 bits per channel and the icon 8, so 40000 becomes 156. The centre pixel
    // is read to stay away from the picture's edges.
    EXPECT_EQ(qRed(icon.pixel(icon.width() / 2, icon.height() / 2)), 40000 >> 8);

    // An invalid picture and a negative texture id both empty the thumbnail.
    thumb.SetImage(CSePa_Thumbnail::SIconParam());
    EXPECT_EQ(thumb.GetKind(), CSePa_Thumbnail::eKIND_CHECKERBOARD);
    thumb.SetTexture(CSePa_Thumbnail::SIconParam());
    EXPECT_EQ(thumb.GetKind(), CSePa_Thumbnail::eKIND_CHECKERBOARD);

    CSePa_Thumbnail plain(false, nullptr);
    plain.Clear();
    EXPECT_EQ(plain.GetKind(), CSePa_Thumbnail::eKIND_EMPTY);
    EXPECT_TRUE(plain.icon().isNull());

    // A picture too narrow for one icon pixel throws and keeps the old icon.
    std::vector<unsigned short> narrow(size_t(1000) * 3, 100);
    // The button of 60 x 40 has an icon of 50 x 30. Fitting a height of 1000 into 30 leaves a
    // width of 0.03 pixels, which is no pixel at all.
    param.Image = Helper::SImageMetric(narrow.data(), Helper::CSize(1, 1000));
    const qint64 before = thumb.icon().cacheKey();
    EXPECT_THROW(thumb.SetImage(param), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(thumb.icon().cacheKey(), before);
}

TEST(SePaThumbnail, ATextureThatCannotBePreviewedKeepsTheIcon)
{
    CSePa_Thumbnail thumb(true, nullptr);
    thumb.SetFixedSize(Helper::CSize(40, 40));
    // Gives the thumbnail a checkerboard first, so that there is an icon to keep.
    thumb.Clear();
    const qint64 before = thumb.icon().cacheKey();
    CSePa_Thumbnail::SIconParam param;
    param.iTextureId = 1000000; // no such texture
    thumb.SetTexture(param);
    // The kind changes although the icon does not: it tells what was requested, not what could be
    // drawn.
    EXPECT_EQ(thumb.GetKind(), CSePa_Thumbnail::eKIND_TEXTURE);
    EXPECT_EQ(thumb.icon().cacheKey(), before);
}

TEST(SePaTextureThumbnail, HoverButtonSizeFollowsTheIcon)
{
    struct SCase {
        int side;
        int button;
        QSize icon;
    };
    // 90 -> 30 clamped to 24 with a 20-pixel icon; 45 -> 15 made even, no margin; 20 -> 10 at the floor.
    const SCase cases[] = {{100, 24, QSize(20, 20)}, {55, 14, QSize(14, 14)}, {20, 10, QSize(10, 10)}};
    // The sizes are worked out from the icon, ten pixels smaller than the side: 100 gives 90 and
    // 55 gives 45. A side of 20 gives 10, whose third is raised to the minimum of 10.
    for (SCase const& c : cases) {
        CSePa_TextureThumbnail thumb(false, nullptr);
        // The size must be set before SetControls(), which places the buttons within the icon
        // rectangle.
        thumb.SetFixedSize(Helper::CSize(c.side, c.side));
        thumb.SetControls();
        const QRect r = thumb.GetIconRect();
        for (int i = 0; i < CSePa_TextureThumbnail::eBUTTONS; ++i) {
            EXPECT_EQ(thumb.Button(i)->GetButtonRect().size(), QSize(c.button, c.button)) << c.side;
            EXPECT_EQ(thumb.Button(i)->GetIconRect().size(), c.icon) << c.side;
        }
        // QRect::right() is the last pixel inside, hence 4 here against 5 at the top and left for
        // the same gap. For side 100 the icon spans 5..94 and the button 66..89, which leaves the
        // five pixels 90..94.
        EXPECT_EQ(thumb.Button(CSePa_TextureThumbnail::eOPEN)->GetButtonRect().topLeft(),
                  QPoint(r.right() - c.button - 4, r.top() + 5));
        EXPECT_EQ(thumb.Button(CSePa_TextureThumbnail::eDELETE)->GetButtonRect().topLeft(),
                  QPoint(r.right() - c.button - 4, r.bottom() - c.button - 4));
        EXPECT_EQ(thumb.Button(CSePa_TextureThumbnail::eSAVE)->GetButtonRect().topLeft(),
                  QPoint(r.left() + 5, r.bottom() - c.button - 4));
    }
}

class SePaTextureButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With this size the open, delete and save buttons sit in the corners of the icon, and the
        // point (50, 50) used by the tests touches none of them.
        m_Thumb.SetFixedSize(Helper::CSize(100, 100));
        m_Thumb.SetControls();
        m_Thumb.UpdateControls();
    }
    void Send(QEvent::Type type, QPoint const& p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // Qt expects the button that caused the event and then the buttons held after it. A move
        // therefore has no causing button, and a release no longer lists the left one as held.
        QMouseEvent e(type, QPointF(p), QPointF(m_Thumb.mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_Thumb, &e);
    }
    void Move(QPoint const& p, Qt::MouseButtons b = Qt::NoButton) { Send(QEvent::MouseMove, p, Qt::NoButton, b); }
    void Press(QPoint const& p) { Send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint const& p) { Send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    CSePa_ThumbnailButton* B(int i) { return m_Thumb.Button(i); }
    // Shows a delayed button as its timer would.
    void Elapse(int i)
    {
        // A button whose delay is not running fails here instead of being shown by force.
        ASSERT_TRUE(B(i)->IsTimerActive());
        B(i)->OnShowTimer();
    }
    QPoint Centre(int i) { return B(i)->GetButtonRect().center(); }

    CSePa_TextureThumbnail m_Thumb{false, nullptr};
};

TEST_F(SePaTextureButtons, OpenButtonAppearsOnlyAfterItsDelay)
{
    Move(QPoint(50, 50));
    EXPECT_FALSE(B(CSePa_TextureThumbnail::eOPEN)->IsVisible());
    EXPECT_TRUE(B(CSePa_TextureThumbnail::eOPEN)->IsTimerActive());
    // Leaving before the delay shows nothing.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_Thumb, &leave);
    EXPECT_FALSE(B(CSePa_TextureThumbnail::eOPEN)->IsTimerActive());
    EXPECT_FALSE(B(CSePa_TextureThumbnail::eOPEN)->IsVisible());

    Move(QPoint(50, 50));
    Elapse(CSePa_TextureThumbnail::eOPEN);
    EXPECT_TRUE(B(CSePa_TextureThumbnail::eOPEN)->IsVisible());
    // Lets the event loop run in real time, to show that waiting alone does not open the row; that
    // takes a click.
    QTest::qWait(600);
    EXPECT_FALSE(B(CSePa_TextureThumbnail::eCLOSE)->IsVisible()) << "the row stays closed";
}

TEST_F(SePaTextureButtons, ClickOpensTheRowAndButtonsSignal)
{
    QSignalSpy loads(&m_Thumb, &CSePa_TextureThumbnail::SigLoad);
    QSignalSpy deletes(&m_Thumb, &CSePa_TextureThumbnail::SigDelete);
    // The thumbnail's own release signal, which must stay silent for presses that a hover button
    // takes.
    QSignalSpy clicks(&m_Thumb, &QPushButton::released);
    Move(QPoint(50, 50));
    Elapse(CSePa_TextureThumbnail::eOPEN);
    Move(Centre(CSePa_TextureThumbnail::eOPEN));
    EXPECT_EQ(B(CSePa_TextureThumbnail::eOPEN)->GetState(), CSePa_ThumbnailButton::eHOVER);
    Press(Centre(CSePa_TextureThumbnail::eOPEN));
    EXPECT_EQ(B(CSePa_TextureThumbnail::eOPEN)->GetState(), CSePa_ThumbnailButton::ePRESSED);
    EXPECT_FALSE(m_Thumb.isDown()) << "a press on a hover button does not press the thumbnail";
    Release(Centre(CSePa_TextureThumbnail::eOPEN));
    EXPECT_FALSE(B(CSePa_TextureThumbnail::eOPEN)->IsVisible());
    EXPECT_TRUE(B(CSePa_TextureThumbnail::eLOAD)->IsVisible());
    // The close button gets a delay of its own, started by opening the row.
    EXPECT_TRUE(B(CSePa_TextureThumbnail::eCLOSE)->IsTimerActive());

    // Pressed on load, released outside: nothing, and the button is normal again.
    Move(Centre(CSePa_TextureThumbnail::eLOAD));
    Press(Centre(CSePa_TextureThumbnail::eLOAD));
    Release(QPoint(50, 50));
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(B(CSePa_TextureThumbnail::eLOAD)->GetState(), CSePa_ThumbnailButton::eNORMAL);
    // A real click.
    Move(Centre(CSePa_TextureThumbnail::eLOAD));
    Press(Centre(CSePa_TextureThumbnail::eLOAD));
    Release(Centre(CSePa_TextureThumbnail::eLOAD));
    EXPECT_EQ(loads.count(), 1);

    // A system texture's delete button neither shows nor reacts, also in the opened row.
    EXPECT_FALSE(B(CSePa_TextureThumbnail::eDELETE)->IsEnabled());
    Move(Centre(CSePa_TextureThumbnail::eDELETE));
    Press(Centre(CSePa_TextureThumbnail::eDELETE));
    Release(Centre(CSePa_TextureThumbnail::eDELETE));
    EXPECT_EQ(deletes.count(), 0);
    // The presses on open and load were taken by those buttons. The disabled delete button lets
    // its press through, and that is the one counted.
    EXPECT_EQ(clicks.count(), 1) << "only the press the buttons did not take is the thumbnail's own";

    // An opened row stays when the mouse leaves; hiding the buttons closes everything.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_Thumb, &leave);
    EXPECT_TRUE(B(CSePa_TextureThumbnail::eLOAD)->IsVisible());
    m_Thumb.SetButtonsVisible(false);
    // The timers are checked as well, because a delay still running could bring a button back
    // after the hiding.
    for (int i = 0; i < CSePa_TextureThumbnail::eBUTTONS; ++i) {
        EXPECT_FALSE(B(i)->IsVisible()) << i;
        EXPECT_FALSE(B(i)->IsTimerActive()) << i;
    }
}
} // namespace
