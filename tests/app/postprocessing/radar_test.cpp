// The dock's magnifier: where it looks for a pointer position, the lock, the
// two views read from the pictures, and pictures it must not draw.
#include "VX_settings.h"
#include "_qradarlabel.h"
#include "dockfixture.h"
#include "hdrimagepreview.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <QImage>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <vector>

namespace
{
// A picture whose pixels tell their column: red the low byte, green the high
// byte (high bytes of the 16-bit values); blue tells the picture apart.
struct SColumnPicture {
    // Three 16-bit values per pixel, row after row without padding. Column 1869 is 7 * 256 + 77,
    // so red holds 77 << 8 and green 7 << 8; an 8-bit view keeps the high bytes, 77 and 7, from
    // which columnAt gets 1869 back.
    int width = 0, height = 0;
    std::vector<unsigned short> values;
    SColumnPicture(int w, int h, unsigned short blue) : width(w), height(h), values(size_t(w) * size_t(h) * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* p = &values[(size_t(y) * size_t(w) + size_t(x)) * 3];
                p[0] = static_cast<unsigned short>((x & 0xFF) << 8);
                // Columns up to 65535 fit this encoding; the tests go up to 3999.
                p[1] = static_cast<unsigned short>((x >> 8) << 8);
                p[2] = blue;
            }
    }
};

// Puts Get in place of the dock's picture source for as long as the object lives. The pictures are
// pointed to, not copied, so they must outlive it.
struct SPictures {
    // Static because Get is called through a plain function pointer and has no object to read
    // from.
    static inline const SColumnPicture* merged = nullptr;
    static inline const SColumnPicture* processed = nullptr;
    static HDRPostProcessingDockWidget::SRadarPictures Get()
    {
        HDRPostProcessingDockWidget::SRadarPictures p;
        // With a null merged picture the result keeps its default members; the processed half is
        // filled in independently, so either picture can be missing alone.
        if (merged)
            p = {merged->values.data(), merged->width, merged->height, nullptr, 0, 0};
        if (processed) {
            p.processed = processed->values.data();
            p.processedWidth = processed->width;
            p.processedHeight = processed->height;
        }
        return p;
    }
    // Member initialisers run before the constructor body, so this saves the source from before
    // the swap.
    decltype(HDRPostProcessingDockWidget::sm_pfnRadarPictures) old = HDRPostProcessingDockWidget::sm_pfnRadarPictures;
    SPictures(const SColumnPicture* m, const SColumnPicture* p)
    {
        merged = m;
        processed = p;
        HDRPostProcessingDockWidget::sm_pfnRadarPictures = &Get;
    }
    ~SPictures()
    {
        // The function pointer nests, the pictures do not: once an inner object is gone, both
        // pictures are null for an outer one that is still alive.
        HDRPostProcessingDockWidget::sm_pfnRadarPictures = old;
        merged = processed = nullptr;
    }
};

QImage shown(HDRPostProcessingDockWidget const& dock) { return dock.m_pRadarLabel->pixmap().toImage(); }
// Row 98 is the middle of the 196 rows, well away from the top and bottom edges.
int columnAt(QImage const& view, int x) { return qRed(view.pixel(x, 98)) + 256 * qGreen(view.pixel(x, 98)); }
// Blue is 0xFFFF in the processed pictures and 0 in the merged ones, which gives 0xFF or 0 here.
bool fromProcessed(QImage const& view, int x) { return qBlue(view.pixel(x, 98)) == 0xFF; }
} // namespace

class RadarTest : public QObject
{
    Q_OBJECT

private slots:
    void positionFollowsThePointerWithinItsRules()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        QCOMPARE(d.m_pRadarLabel->size(), QSize(262, 196));
        const int oldMode = VX_UI_GetImageSizeMode();
        // The size mode belongs to the engine, not the dock, so it is put back even when a check
        // returns early.
        auto restore = qScopeGuard([oldMode] { VX_UI_SetImageSizeMode(oldMode); });
        struct SCase {
            const char* what;
            int sizeMode;
            bool locked;
            float x, y;
            // The position that is drawn, after scaling, clamping and the lock. lastX and lastY
            // are the values as they were passed in.
            float expectX, expectY; // position after the call (from 0.5, 0.5)
            float lastX, lastY;
        };
        const float nan = std::nanf("");
        // In the first row 0.25 * 2 gives 0.5, and 0.75 * 2 gives 1.5, which is clamped to 1. The
        // last position keeps the unscaled 0.25 and 0.75. The locked row still records its last
        // position, which unlocking uses later, while the row without a number records nothing.
        const SCase cases[] = {
            {"scaled by the size mode and clamped", 2, false, 0.25f, 0.75f, 0.5f, 1.0f, 0.25f, 0.75f},
            {"x 0 moves", 1, false, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f},
            {"y 0 does not", 1, false, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f},
            {"(-1, -1) repaints only", 1, false, -1.0f, -1.0f, 0.5f, 0.5f, -1.0f, -1.0f},
            {"locked keeps the place", 1, true, 0.2f, 0.3f, 0.5f, 0.5f, 0.2f, 0.3f},
            {"no number is ignored", 1, false, nan, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f},
        };
        for (SCase const& c : cases) {
            d.ResetRadarLabel();
            // Set after the reset, so the reset cannot affect it.
            d.m_bRadarLocked = c.locked;
            VX_UI_SetImageSizeMode(c.sizeMode);
            d.UpdateRadarLabel(c.x, c.y);
            // Exact float comparison works here: the products are exactly representable, and the
            // other values are passed through unchanged.
            QVERIFY2(d.m_fRadarActualX == c.expectX && d.m_fRadarActualY == c.expectY, c.what);
            QVERIFY2(d.m_fRadarLastX == c.lastX && d.m_fRadarLastY == c.lastY, c.what);
        }
        // A click switches the view and repaints in place.
        d.ResetRadarLabel();
        QTest::mouseClick(d.m_pRadarLabel, Qt::RightButton);
        QCOMPARE(d.m_iRadarMode, 1);
        // -1 is the repaint-only value from the table, so the place stays at 0.5.
        QCOMPARE(d.m_fRadarLastX, -1.0f);
        QCOMPARE(d.m_fRadarActualX, 0.5f);
        // Without the pointer over the preview the lock key changes nothing.
        d.show();
        d.OnRadarLock();
        QVERIFY(!d.m_bRadarLocked);
        d.ResetRadarLabel();
        // The click above had left mode 1, so the reset covers the view mode as well as the
        // position.
        QCOMPARE(d.m_iRadarMode, 0);
    }

    void viewsReadTheirColumnsFromBothPictures()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        const int oldMode = VX_UI_GetImageSizeMode();
        auto restore = qScopeGuard([oldMode] { VX_UI_SetImageSizeMode(oldMode); });
        // With factor 1 the x of a case is directly the fraction of the picture's width.
        VX_UI_SetImageSizeMode(1);
        const SColumnPicture merged(4000, 400, 0), processed(4000, 400, 0xFFFF);
        SPictures pictures(&merged, &processed);
        struct SCase {
            const char* what;
            int mode;
            float x;
            // The split view is 262 columns wide around 0.5 * 4000 = 2000, so it begins at 2000 -
            // 131 = 1869 and its right half goes on at 2000. At 0.01 the centre is 40, and 40 -
            // 131 is moved up to 0. Side by side, both halves show the same 131 columns, beginning
            // at 1934.
            int firstColumn; // picture column of view column 0
            int rightFirst;  // picture column of view column 131
        };
        const SCase cases[] = {
            {"split view in the middle", 0, 0.5f, 1869, 2000},
            {"split view kept inside at the left", 0, 0.01f, 0, 131},
            {"side by side in the middle", 1, 0.5f, 1934, 1934},
        };
        for (SCase const& c : cases) {
            d.ResetRadarLabel();
            // Must follow the reset, which sets the mode back to 0.
            d.m_iRadarMode = c.mode;
            d.UpdateRadarLabel(c.x, 0.5f);
            const QImage view = shown(d);
            QVERIFY2(view.size() == QSize(262, 196), c.what);
            // Inner columns only: the outermost and the dividing column are blended.
            QVERIFY2(columnAt(view, 1) == c.firstColumn + 1 && !fromProcessed(view, 1), c.what);
            // Two columns far apart in one half also prove the scale: 129 view columns cover 129
            // picture columns.
            QVERIFY2(columnAt(view, 130) == c.firstColumn + 130 && !fromProcessed(view, 130), c.what);
            // View column 131 is the first of the right half, so 132 shows rightFirst + 1 and 260
            // shows rightFirst + 129.
            QVERIFY2(columnAt(view, 132) == c.rightFirst + 1 && fromProcessed(view, 132), c.what);
            QVERIFY2(columnAt(view, 260) == c.rightFirst + 129 && fromProcessed(view, 260), c.what);
        }
    }

    void picturesItCannotCompareLeaveTheView()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        d.ClearRadarLabel();
        // An unchanged cache key means the label still has this very pixmap; a redraw would bring
        // a new key even if it looked the same.
        const qint64 empty = d.m_pRadarLabel->pixmap().cacheKey();
        QVERIFY(!d.m_pRadarLabel->pixmap().isNull());
        // One pixel of difference in one direction is enough to make the pictures incomparable.
        const SColumnPicture a(400, 300, 0), narrower(399, 300, 0xFFFF), lower(400, 299, 0xFFFF);
        const struct {
            const char* what;
            const SColumnPicture* merged;
            const SColumnPicture* processed;
        } cases[] = {
            {"no merged picture", nullptr, &a},
            {"no processed picture", &a, nullptr},
            {"other width", &a, &narrower},
            {"other height", &a, &lower},
        };
        for (auto const& c : cases) {
            SPictures pictures(c.merged, c.processed);
            d.UpdateRadarLabel(0.5f, 0.5f);
            QVERIFY2(d.m_pRadarLabel->pixmap().cacheKey() == empty, c.what);
        }
        // A picture smaller than the view is drawn in its middle, the rest marked as outside.
        const SColumnPicture small(100, 50, 0), smallAfter(100, 50, 0xFFFF);
        SPictures pictures(&small, &smallAfter);
        d.UpdateRadarLabel(0.5f, 0.5f);
        const QImage view = shown(d);
        // In the split view the picture covers columns 81 to 180 and rows 73 to 122, as (262 -
        // 100) / 2 = 81 and (196 - 50) / 2 = 73. So (5, 5) lies outside and (100, 98) inside.
        QCOMPARE(qAlpha(view.pixel(5, 5)), 63);
        QCOMPARE(qAlpha(view.pixel(100, 98)), 255);
        // Without the pictures the compare button opens nothing.
        SPictures none(nullptr, nullptr);
        bool opened = false;
        QPointer<QTimer> poll = OnModal([](QWidget* w) { w->close(); }, &opened);
        d.m_pRadarWindowButton->click();
        // Gives a window that opens without blocking the click time to be found by the poll.
        QTest::qWait(30);
        StopPoll(poll);
        QVERIFY(!opened);
    }

    void lockActsOnlyOverThePreviewWithTheDockShown()
    {
        SQuietWindow w;
        HDRPostProcessingDockWidget* d = w.window->PostProcessingDockWidget();
        QVERIFY(d && g_pPreviewImage);
        w.window->show();
        d->show();
        d->ResetRadarLabel();
        d->OnRadarLock(); // pointer elsewhere
        QVERIFY(!d->m_bRadarLocked);
        // QWidget::underMouse() reads this attribute, so the test needs no real pointer over the
        // preview.
        g_pPreviewImage->setAttribute(Qt::WA_UnderMouse, true);
        auto leave = qScopeGuard([] { g_pPreviewImage->setAttribute(Qt::WA_UnderMouse, false); });
        d->UpdateRadarLabel(0.25f, 0.25f);
        d->OnRadarLock();
        QVERIFY(d->m_bRadarLocked);
        // While locked this changes the last position but not the drawn one.
        d->UpdateRadarLabel(0.75f, 0.75f);
        // The size mode is the window's own here, so the expected value is scaled by it instead of
        // being a constant.
        QCOMPARE(d->m_fRadarActualX, 0.25f * float(VX_UI_GetImageSizeMode()));
        // Unlocking goes to the place asked for last.
        d->OnRadarLock();
        QVERIFY(!d->m_bRadarLocked);
        // With size mode 2, 0.75 becomes 1.5 and is clamped to 1.
        QCOMPARE(d->m_fRadarActualX, std::min(1.0f, 0.75f * float(VX_UI_GetImageSizeMode())));
        // The pointer attribute is still set, so the hidden dock is the one condition that fails.
        d->hide();
        d->OnRadarLock();
        QVERIFY(!d->m_bRadarLocked);
    }
};

ZO_REGISTER_TEST(RadarTest)
#include "radar_test.moc"
