// Display pictures of exposures: sizes, the source picture each size draws
// from, the background colour, histogram peaks and weight-map pictures.
#include "exposure_support.h"

#include "options.h"

#include <QImage>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace
{

// An exposure of w x h whose full picture is `full` and preview is `preview` everywhere.
struct SFlatExposure {
    CExposure e;
    SFlatExposure(int w, int h, int pw, int ph, uint16_t full, uint16_t preview)
    {
        e.m_iWidth = w;
        e.m_iHeight = h;
        e.m_iWidthPrev = pw;
        e.m_iHeightPrev = ph;
        EXPECT_TRUE(e.CreateBuffer());
        std::fill_n(e.m_pBuffer, size_t(w) * h * 3, full);
        std::fill_n(e.m_pBufferPrev, size_t(pw) * ph * 3, preview);
        std::fill_n(e.m_pWeightmap, size_t(w) * h, uint16_t(0x8000));
        std::fill_n(e.m_pWeightmapPrev, size_t(pw) * ph, uint16_t(0x2000));
    }
};

int red(const QImage& i, int x, int y) { return qRed(i.pixel(x, y)); }

void setBackground(unsigned char v) { std::fill_n(IExposure::sm_pbBackgroundColor, 3, v); }

} // namespace

TEST(ExposurePixmaps, SizeChoosesTheSourcePicture)
{
    OptionsGuard options;
    PreviewModeScope full(false);
    SFlatExposure f(800, 600, 200, 150, 0xA000, 0x3000);

    setBackground(1);
    const QImage whole = f.e.CreatePixmap(-1, -1).toImage();
    EXPECT_EQ(whole.size(), QSize(800, 600));
    EXPECT_EQ(red(whole, 400, 300), 0xA0) << "drawn from the full-size picture";
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 0xA0) << "background measured from the border";

    setBackground(1);
    const QImage small = f.e.CreatePixmap(400, 300).toImage();
    EXPECT_EQ(small.size(), QSize(400, 300));
    EXPECT_EQ(red(small, 10, 10), 0x30) << "drawn from the preview";
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 1) << "requested size: background unchanged";

    // Requests larger than the picture are fitted to it.
    EXPECT_EQ(f.e.CreatePixmap(2000, 1500).size(), QSize(800, 600));

    PreviewModeScope preview(true);
    const QImage previewPixmap = f.e.CreatePixmap(-1, -1).toImage();
    EXPECT_EQ(previewPixmap.size(), QSize(200, 150));
    EXPECT_EQ(red(previewPixmap, 5, 5), 0x30);
}

TEST(ExposurePixmaps, WidePicturesAreDrawnAtHalfSize)
{
    std::vector<uint16_t> wide(size_t(16400) * 2 * 3, 0x8000);
    const QPixmap p = IExposure::CreatePixmap(wide.data(), 16400, 2, 16400, 2);
    EXPECT_EQ(p.size(), QSize(8200, 1));
    const QPixmap w = IExposure::CreatePixmapWeighted(wide.data(), 16400, 2, 16400, 2, 0.5f, nullptr, nullptr, nullptr);
    EXPECT_EQ(w.size(), QSize(8200, 1));
}

TEST(ExposurePixmaps, HistogramShowsThePeaksOfAKnownPicture)
{
    // Left half at a quarter, right half at three quarters of the range.
    const unsigned w = 600, h = 400;
    std::vector<uint16_t> picture(size_t(w) * h * 3);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x)
            std::fill_n(picture.begin() + (size_t(y) * w + x) * 3, 3, uint16_t(x < w / 2 ? 0x4000 : 0xC000));

    setBackground(1);
    const QImage hist =
        IExposure::CreateHistogram(picture.data(), w, h, 256, 100, true, false, false, false, false).toImage();
    ASSERT_EQ(hist.size(), QSize(256, 100));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    // Height of the luminance bar of each column: its pixels that are neither background nor grid.
    auto barHeight = [&](int x) {
        int rows = 0;
        for (int y = 0; y < 100; ++y)
            rows += hist.pixel(x, y) != 0xff202020u && hist.pixel(x, y) != 0xff606060u;
        return rows;
    };
    EXPECT_GT(barHeight(64), 80);
    EXPECT_GT(barHeight(192), 80);
    for (int x : {20, 40, 100, 128, 160, 230})
        EXPECT_LT(barHeight(x), 5) << "column " << x;

    // Larger than the picture: cut to it; zero size: nothing to draw.
    EXPECT_EQ(IExposure::CreateHistogram(picture.data(), 100, 80, 300, 200, true, true, true, true, false).size(),
              QSize(100, 80));
    OptionsGuard options;
    PreviewModeScope full(false);
    SFlatExposure f(800, 600, 200, 150, 0xA000, 0x3000);
    EXPECT_TRUE(f.e.CreateHistogram(0, 0, true, false, false, false, false).isNull());
    EXPECT_EQ(f.e.CreateHistogram(-1, -1, true, false, false, false, false).size(), QSize(800, 600));
    EXPECT_EQ(f.e.CreateHistogram(300, 200, true, false, false, false, false).size(), QSize(200, 150));
}

TEST(ExposurePixmaps, WeightsAreLaidOverThePicture)
{
    OptionsGuard options;
    PreviewModeScope full(false);
    SFlatExposure f(800, 600, 200, 150, 0x8000, 0x8000);
    SFlatExposure other(800, 600, 200, 150, 0x8000, 0x8000);

    const QImage plain = f.e.CreatePixmapWeighted(-1, -1, 1.0f, nullptr, nullptr, nullptr).toImage();
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(plain, f.e.CreatePixmap(-1, -1).toImage()) << "no exposures: the picture alone";

    const QImage weighted = f.e.CreatePixmapWeighted(-1, -1, 1.0f, &other.e, nullptr, nullptr).toImage();
    EXPECT_GT(red(weighted, 100, 100), red(plain, 100, 100)) << "first exposure's weights tint red";
    EXPECT_LT(qGreen(weighted.pixel(100, 100)), qGreen(plain.pixel(100, 100)));

    // A thumbnail in full mode draws the preview picture with the full-size weights; no crash, same tint.
    const QImage thumb = f.e.CreatePixmapWeighted(200, 150, 1.0f, &other.e, nullptr, nullptr).toImage();
    EXPECT_EQ(thumb.size(), QSize(200, 150));
    EXPECT_EQ(thumb.pixel(50, 50), weighted.pixel(100, 100));
}

TEST(ExposurePixmaps, WeightMapPictureAddsManualWeights)
{
    OptionsGuard options;
    PreviewModeScope full(false);
    SFlatExposure f(800, 600, 200, 150, 0, 0);
    f.e.m_pManualWeightmap[0] = 0x1000;
    f.e.m_pManualWeightmap[1] = -0x7000;
    setBackground(1);
    const QImage map = f.e.CreatePixmapFromWeightmap(-1, -1).toImage();
    ASSERT_EQ(map.size(), QSize(800, 600));
    EXPECT_EQ(red(map, 0, 0), 0x90);
    EXPECT_EQ(red(map, 1, 0), 0x10);
    EXPECT_EQ(red(map, 5, 5), 0x80);
    EXPECT_NE(IExposure::sm_pbBackgroundColor[0], 1);
}

// Pixmaps belong to the GUI thread, which may itself be waiting for the
// worker: a worker gets no pixmap, at once, even while nobody serves events.
TEST(ExposurePixmaps, WorkerThreadsGetNoPixmapAndNeverWait)
{
    std::vector<uint16_t> picture(size_t(64) * 32 * 3, 0x4000);
    auto worker = std::async(std::launch::async,
                             [&] { return IExposure::CreatePixmap(picture.data(), 64, 32, 64, 32).isNull(); });
    // The bound only keeps a failing run from hanging: a worker that waits for the GUI thread is served after it.
    const bool finished = worker.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    while (worker.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(worker.get());
    // On the GUI thread the same call makes it.
    const QPixmap own = IExposure::CreatePixmap(picture.data(), 64, 32, 64, 32);
    ASSERT_EQ(own.size(), QSize(64, 32));
    EXPECT_EQ(red(own.toImage(), 3, 3), 0x40);
}
