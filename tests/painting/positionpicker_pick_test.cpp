// Picking a colour or a position on the main preview: arming, the cursors and
// picking mode the preview reads, repeated picks, and what ends the pick.
#include "hdrcursor.h"
#include "hdrimagepreview.h"
#include "hdrpositionpicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using P = HDRPositionPicker;

// Red is x, green is y and blue is x + y, all modulo 256, so a picked colour tells which pixel was
// read. Pixel (210, 20) gives 210, 20, 230.
QPixmap Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return QPixmap::fromImage(image);
}

// Sets up a preview that shows the gradient at its actual size, with one label pixel for one
// picture pixel, and undoes the application-wide state that a pick leaves behind.
class PreviewPick : public testing::Test
{
protected:
    void SetUp() override
    {
        HDRCursor::Init();
        preview = std::make_unique<HDRImagePreview>();
        preview->resize(600, 450);
        preview->show();
        preview->SetPixmap(Gradient(400, 300));
        preview->actualSizeClicked();
        label = preview->PreviewLabel();
        // The preview label is also reached through a global; the tests need it to be the label
        // they click on.
        ASSERT_EQ(g_pPreviewImage, label);
        ASSERT_EQ(label->size(), QSize(400, 300));
    }
    void TearDown() override
    {
        CGlobalState::DeleteInstance();
        // Override cursors form a stack, so all of them have to be popped before the next test
        // looks at the cursor.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // The picking mode is static and would carry over into the next test; -1 means that
        // nothing is being picked.
        P::s_ePickingMode = -1;
    }
    // Builds a picker and arms it with a real click on the button that fits the mode. The caller
    // owns the picker and keeps it alive for as long as it picks.
    std::unique_ptr<P> Armed(P::EMode mode)
    {
        auto picker = std::make_unique<P>(mode, QStringLiteral("Wert"), nullptr, P::eSPLINE_GRADATION);
        picker->show();
        QToolButton* button = mode == P::eCOLOR ? picker->PipetteButton() : picker->PositionButton();
        QTest::mouseClick(button, Qt::LeftButton);
        return picker;
    }
    static QPoint HotSpot()
    {
        // (-1, -1) stands for no override cursor, a spot that the checks do not expect.
        return QApplication::overrideCursor() ? QApplication::overrideCursor()->hotSpot() : QPoint(-1, -1);
    }

    std::unique_ptr<HDRImagePreview> preview;
    _QPreviewLabel* label = nullptr;
};

TEST_F(PreviewPick, PipettePicksUntilSomethingElseHappens)
{
    const auto picker = Armed(P::eCOLOR);
    EXPECT_TRUE(picker->PipetteButton()->isChecked());
    EXPECT_EQ(P::s_ePickingMode, 4);
    EXPECT_EQ(HotSpot(), QPoint(0, 29));
    // The preview shows its magnifier while the pipette is armed.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(label->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(label, &enter);
    EXPECT_TRUE(label->m_pMagnifier->isVisible());

    // Connected after arming, so the count holds picks only.
    QSignalSpy updates(picker.get(), &P::valueUpdated);
    float v[256];
    for (const QPoint p : {QPoint(50, 60), QPoint(210, 20)}) {
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, p);
        picker->GetValues(v);
        // In colour mode floats 2 to 4 carry red, green and blue from 0 to 1; times 255 they must
        // match the gradient at the clicked point.
        EXPECT_FLOAT_EQ(v[2] * 255.0f, float(p.x() % 256));
        EXPECT_FLOAT_EQ(v[3] * 255.0f, float(p.y() % 256));
        EXPECT_FLOAT_EQ(v[4] * 255.0f, float((p.x() + p.y()) % 256));
        EXPECT_EQ(picker->SpinBox(0)->value(), p.x() % 256);
    }
    EXPECT_EQ(updates.count(), 2) << "one per press; releases are swallowed";
    EXPECT_EQ(P::s_ePickingMode, 4) << "repeated picks need no re-arming";

    // A key disarms and still reaches its widget.
    QLineEdit edit;
    edit.show();
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(edit.text(), QStringLiteral("a"));
    EXPECT_EQ(P::s_ePickingMode, -1);
    EXPECT_FALSE(picker->PipetteButton()->isChecked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Nothing is picked any more.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(updates.count(), 2);
}

TEST_F(PreviewPick, PositionPickAndItsEnds)
{
    const auto picker = Armed(P::ePOSITION);
    EXPECT_EQ(P::s_ePickingMode, 0);
    EXPECT_EQ(HotSpot(), QPoint(16, 15));
    QSignalSpy updates(picker.get(), &P::valueUpdated);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(100, 150));
    float x, y;
    picker->GetPos(&x, &y, 0);
    // The click is stored as a share of the label: 100 / 400 = 0.25 and 150 / 300 = 0.5.
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(updates.count(), 1);

    // A right click on the preview ends the pick and is delivered.
    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(P::s_ePickingMode, -1);
    EXPECT_FALSE(picker->PositionButton()->isChecked());

    // Clicking the armed button itself disarms without arming again.
    QTest::mouseClick(picker->PositionButton(), Qt::LeftButton);
    ASSERT_EQ(P::s_ePickingMode, 0);
    // The press ends the pick like a press elsewhere would; the click that follows on the same
    // button must not start a new one.
    QTest::mouseClick(picker->PositionButton(), Qt::LeftButton);
    EXPECT_EQ(P::s_ePickingMode, -1);
    EXPECT_FALSE(picker->PositionButton()->isChecked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The next click arms again.
    QTest::mouseClick(picker->PositionButton(), Qt::LeftButton);
    EXPECT_EQ(P::s_ePickingMode, 0);
}

TEST_F(PreviewPick, PressesOutsideThePictureOrOnAnEmptyLabelPickNothing)
{
    const auto colour = Armed(P::eCOLOR);
    QSignalSpy updates(colour.get(), &P::valueUpdated);
    float before[256], after[256];
    colour->GetValues(before);
    // Hands the press straight to the picker's filter, so that positions outside the picture or on
    // a label of no size can be tried, which a real click could not reach.
    auto press = [&](P* picker, QPointF pos) {
        QMouseEvent event(QEvent::MouseButtonPress, pos, label->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        return picker->eventFilter(label, &event);
    };
    // The label larger than its pixmap: below the picture nothing is read.
    label->resize(500, 400);
    // The label is 500 wide for 400 picture pixels, a factor of 0.8. The point maps to (360, 312),
    // below the last of the 300 rows.
    EXPECT_FALSE(press(colour.get(), QPointF(450, 390))) << "swallowed all the same";
    colour->GetValues(after);
    EXPECT_EQ(std::memcmp(before, after, sizeof(before)), 0);
    EXPECT_EQ(updates.count(), 0);
    // Scaled: the label's 500 pixels show the pixmap's 400.
    EXPECT_FALSE(press(colour.get(), QPointF(100, 50)));
    colour->GetValues(after);
    // 100 * 0.8 = 80 and 50 * 0.8 = 40; without the scaling the colour would be 100 and 50.
    EXPECT_FLOAT_EQ(after[2] * 255.0f, 80.0f);
    EXPECT_FLOAT_EQ(after[3] * 255.0f, 40.0f);

    // A label of no size: nothing happens.
    const auto position = std::make_unique<P>(P::ePOSITION, QString(), nullptr, P::eSPLINE_GRADATION);
    QSignalSpy positionUpdates(position.get(), &P::valueUpdated);
    // A known position that a pick at (0, 0) would overwrite.
    position->SetPos(0.3f, 0.3f, 0);
    // With no width or height there is nothing to divide the press position by, so the pick has to
    // be dropped for positions as well as colours.
    label->resize(0, 0);
    EXPECT_FALSE(press(position.get(), QPointF(0, 0)));
    float x, y;
    position->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.3f);
    EXPECT_EQ(positionUpdates.count(), 0);
    EXPECT_FALSE(press(colour.get(), QPointF(0, 0)));
    // The one update is from the scaled press above; the presses below the picture and on the
    // empty label add none.
    EXPECT_EQ(updates.count(), 1);
}
} // namespace
