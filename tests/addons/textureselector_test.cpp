// The texture selector: grid choice from the slider's range and the screen,
// the thumbnails of the engine's texture slots, the framed current value and
// what the dialog returns.
#include "VX_buffers.h"
#include "ctextureselector.h"
#include "hdrslider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
const QRect kScreen(0, 0, 1920, 1200);

// Synthetic 16-bit textures in a range of engine slots, freed again.
class TextureSlots
{
public:
    TextureSlots(int first, int last) : m_first(first), m_last(last)
    {
        for (int slot = first; slot <= last; ++slot) {
            VX_UI_AllocTextureData(slot, 32, 32, 6, 1);
            auto* px = static_cast<uint16_t*>(VX_UI_GetTexturePointer(slot));
            // Stripes whose colour and width differ from slot to slot.
            const int width = 2 + slot % 6;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const bool on = ((x + y) / width) % 2 == 0;
                    uint16_t* p = px + 3 * (y * 32 + x);
                    p[0] = on ? uint16_t(4000 * (slot % 16)) : 8000;
                    p[1] = on ? uint16_t(65535 - 3000 * (slot % 20)) : 12000;
                    p[2] = on ? uint16_t(9000 * (slot % 7)) : 20000;
                }
        }
    }
    ~TextureSlots()
    {
        for (int slot = m_first; slot <= m_last; ++slot)
            VX_UI_FreeTextureData(slot);
    }

private:
    int m_first, m_last;
};

std::unique_ptr<HDRSlider> Slider(int minimum, int maximum, int value)
{
    auto slider = std::make_unique<HDRSlider>(nullptr, QString(), QString());
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

// The enabled thumbnails' values, row by row.
std::vector<int> Offered(CTextureSelector const& selector)
{
    std::vector<int> values;
    for (int row = 0; row < CTextureSelector::kRows; ++row)
        for (int col = 0; col < CTextureSelector::kColumns; ++col) {
            QPushButton* button = selector.Button(row, col);
            if (button->isEnabled())
                values.push_back(button->group()->id(button));
        }
    return values;
}

TEST(TextureSelector, GridFollowsRangeAndScreen)
{
    struct SCase {
        int minimum, maximum;
        unsigned grid;
        int columns, rows, edge;
    };
    // 70 % of 1920 x 1200 is 1344 x 840.
    const SCase cases[] = {
        {0, 2, 0, 3, 1, std::min(1344 / 3 - 10, 840 - 10)},
        {0, 9, 4, 5, 2, 258},
        {0, 11, 5, 4, 3, std::min(1344 / 4 - 10, 840 / 3 - 10)},
        {0, 12, 6, 5, 3, std::min(1344 / 5 - 10, 840 / 3 - 10)},
        {1, 60, 16, 10, 5, std::min(1344 / 10 - 10, 840 / 5 - 10)},
    };
    CTextureSelector selector(nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum);
        const auto slider = Slider(c.minimum, c.maximum, c.minimum);
        ASSERT_TRUE(selector.Prepare(slider.get(), kScreen));
        EXPECT_EQ(selector.GridNumber(), c.grid);
        EXPECT_EQ(selector.GetGridData().GetNumX(), c.columns);
        EXPECT_EQ(selector.GetGridData().GetNumY(), c.rows);
        EXPECT_EQ(selector.GetGridData().GetThumbnailSize(), QSize(c.edge, c.edge));
        EXPECT_EQ(selector.GetGridData().GetFrameSize(), QSize(c.edge + 10, c.edge + 10));
    }
}

TEST(TextureSelector, InvalidRangesAndTinyScreensDoNotOpen)
{
    CTextureSelector selector(nullptr);
    struct SCase {
        int minimum, maximum, value;
        QRect screen;
    };
    const SCase cases[] = {
        {-1, 5, 0, kScreen},
        {-5, -1, -3, kScreen},
        // Too small for thumbnails of one pixel: 70 % of 20 is 14, less than two borders per cell.
        {0, 3, 1, QRect(0, 0, 20, 20)},
        {0, 3, 1, QRect()},
    };
    for (const SCase& c : cases) {
        const auto slider = Slider(c.minimum, c.maximum, c.value);
        EXPECT_FALSE(selector.Prepare(slider.get(), c.screen)) << c.minimum << " " << c.value;
    }
    // Show does not open and gives back the slider's value.
    const auto slider = Slider(-4, 5, -2);
    EXPECT_EQ(selector.Show(slider.get()), -2);
    EXPECT_FALSE(selector.isVisible());
}

TEST(TextureSelector, ThumbnailsOfferTheRangeAndFrameTheValue)
{
    TextureSlots textures(900, 960);
    CTextureSelector selector(nullptr);
    {
        // 13 values on 5 x 3 cells: two cells stay empty and disabled.
        const auto slider = Slider(900, 912, 905);
        ASSERT_TRUE(selector.Prepare(slider.get(), kScreen));
        selector.SetThumbnails();
        std::vector<int> expected;
        for (int v = 900; v <= 912; ++v)
            expected.push_back(v);
        EXPECT_EQ(Offered(selector), expected);
        EXPECT_FALSE(selector.Button(2, 3)->isHidden());
        EXPECT_FALSE(selector.Button(2, 3)->isEnabled());
        EXPECT_FALSE(selector.Button(2, 4)->isEnabled());
        EXPECT_TRUE(selector.Button(3, 0)->isHidden()) << "cells beyond the grid stay hidden";

        // The current value (row 1, column 0) wears the frame: two rings in the
        // selection colour (red without a colour scheme), the third dark.
        const int e = selector.GetGridData().GetThumbnailSize().width();
        const QImage framed = selector.Button(1, 0)->icon().pixmap(e, e).toImage();
        ASSERT_EQ(framed.size(), QSize(e, e));
        for (const QPoint p : {QPoint(0, 0), QPoint(1, e / 2), QPoint(e - 2, e - 2)})
            EXPECT_EQ(framed.pixel(p) & 0xFFFFFFu, 0xFF0000u) << p.x() << "," << p.y();
        EXPECT_EQ(framed.pixel(2, e / 2) & 0xFFFFFFu, 0x2E2E2Eu);
        const QImage plain = selector.Button(0, 0)->icon().pixmap(e, e).toImage();
        EXPECT_NE(plain.pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);
    }
    {
        // 60 values: the largest grid offers the first 50.
        const auto slider = Slider(901, 960, 901);
        ASSERT_TRUE(selector.Prepare(slider.get(), kScreen));
        selector.SetThumbnails();
        const std::vector<int> offered = Offered(selector);
        ASSERT_EQ(offered.size(), 50u);
        EXPECT_EQ(offered.front(), 901);
        EXPECT_EQ(offered.back(), 950);
    }
    {
        // A slot without a texture leaves its cell disabled; the others stay.
        VX_UI_FreeTextureData(903);
        const auto slider = Slider(900, 904, 900);
        ASSERT_TRUE(selector.Prepare(slider.get(), kScreen));
        selector.SetThumbnails();
        EXPECT_EQ(Offered(selector), (std::vector<int>{900, 901, 902, 904}));
    }
}

TEST(TextureSelector, ShowReturnsThePressedValueOrTheSlidersOwn)
{
    TextureSlots textures(900, 909);
    CTextureSelector selector(nullptr);
    const auto slider = Slider(900, 909, 904);
    // A failed press would leave the dialog open: close it, so the case fails instead of hanging.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, &selector, [&selector] {
        if (selector.isVisible())
            selector.done(QDialog::Rejected);
    });
    guard.start(3000);

    // Closed without a choice: the slider's value.
    QTimer::singleShot(0, &selector, [&selector] { selector.reject(); });
    EXPECT_EQ(selector.Show(slider.get()), 904);

    // A press on a thumbnail closes the dialog with its value.
    QTimer::singleShot(0, &selector, [&selector] { selector.Button(1, 2)->animateClick(); });
    EXPECT_EQ(selector.Show(slider.get()), 907);
    EXPECT_FALSE(selector.isVisible());

    // Pressing the framed current value returns it unchanged.
    QTimer::singleShot(0, &selector, [&selector] { selector.Button(0, 4)->animateClick(); });
    EXPECT_EQ(selector.Show(slider.get()), 904);
}

// With ZO_SCREENSHOT_DIR set (a folder) the dialog over synthetic textures is
// written there as "texture_selector.png".
TEST(TextureSelector, Screenshot)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        GTEST_SKIP() << "no screenshot folder";
    TextureSlots textures(900, 912);
    CTextureSelector selector(nullptr);
    const auto slider = Slider(900, 912, 905);
    ASSERT_TRUE(selector.Prepare(slider.get(), QRect(0, 0, 1000, 700)));
    selector.show();
    QApplication::processEvents();
    EXPECT_TRUE(selector.grab().save(QDir(folder).filePath(QStringLiteral("texture_selector.png"))));
    selector.hide();
}
} // namespace
