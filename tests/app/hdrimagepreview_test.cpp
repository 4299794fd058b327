// The main preview: zoom steps, wheel zoom, fit, drag scrolling, remembered
// position, the refresh button, the status bar and weight-painting strokes.
#include "VX_calc_mask.h"
#include "VX_settings.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrpositionpicker.h"
#include "hdrslider.h"
#include "options.h"
#include "testregistry.h"

#include <QApplication>

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace
{
// Each pixel tells its own place: red is x, green is y and blue is x + y, all modulo 256. A test
// can so work out the colour it expects from the coordinates alone; the pixel at (10, 20) is
// rgb(10, 20, 30).
QPixmap Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return QPixmap::fromImage(image);
}

// The event carries only an angle delta, in Qt's units, where 120 is one notch of a common wheel.
// It is sent, not posted, so the handler has finished when this returns and the caller can check
// the outcome at once.
void Wheel(QWidget* target, QPoint pos, int delta, Qt::MouseButtons buttons = Qt::NoButton)
{
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, delta), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// In a move event no button is the cause, hence Qt::NoButton; the buttons held down go in
// `buttons`. A drag or a brush stroke needs Qt::LeftButton there, plain hovering needs
// Qt::NoButton.
void Move(QWidget* target, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QPixmap Plain(int w, int h, QColor colour)
{
    QPixmap pixmap(w, h);
    // A QPixmap of a given size starts with undefined content, so it has to be filled before it is
    // shown or compared.
    pixmap.fill(colour);
    return pixmap;
}

// Pixels of `image` in rows [top, bottom) that have exactly `colour`.
int CountColour(QImage const& image, QRgb colour, int top = 0, int bottom = -1)
{
    // A negative `bottom`, the default, stands for the end of the image. The loop below also cuts
    // the band to the image, so a caller may pass rows that lie partly or wholly outside; a band
    // wholly outside counts 0.
    if (bottom < 0)
        bottom = image.height();
    int count = 0;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu) ? 1 : 0;
    return count;
}

// Engine display modes set for one test and reset afterwards.
struct SEngineModes {
    // The modes are global to the engine and outlive the preview. Resetting them in a destructor
    // also covers a failed QCOMPARE or QVERIFY, which returns from the test early and would leave
    // a mode on for the tests that follow.
    ~SEngineModes()
    {
        VX_UI_SetBlockUserMode(0);
        VX_UI_SetShowPreviewGenerationMode(0);
        VX_UI_SetPreviewGenerationProgress(0.0f);
        VX_UI_SetPreviewGenerationProgressTime(0.0f);
        VX_UI_SetAnimMode(0);
        VX_UI_SetHeatmapMode(0);
    }
};
} // namespace

// Each test builds its own preview with Make and drives it through direct calls and synchronous
// events, so most checks can follow on the next line without running the event loop. The tests
// read the preview's member widgets directly, so renaming or replacing one of those means changing
// the tests too.
class HDRImagePreviewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HDRImagePreview> m_pPreview;

    // The fixture owns the preview; the pointer returned is good until the next Make or until
    // cleanup. The default size matters to tests that scroll: their pictures must be larger than
    // the viewport of a 600 x 450 window.
    HDRImagePreview* Make(QSize size = QSize(600, 450))
    {
        m_pPreview = std::make_unique<HDRImagePreview>();
        m_pPreview->resize(size);
        m_pPreview->show();
        (void)QTest::qWaitForWindowExposed(m_pPreview.get()); // the tests that need the exposure check it
        return m_pPreview.get();
    }

private slots:
    // Qt Test calls this after every test function and every data row, failed ones included.
    // Objects local to a test, such as its series, are already gone by then, so the preview is
    // destroyed after them.
    void cleanup() { m_pPreview.reset(); }

    void constructionPublishesAndStartsAtHundredPercent()
    {
        HDRImagePreview* preview = Make();
        QCOMPARE(g_pHDRImagePreview, preview);
        QCOMPARE(g_pPreviewImage, preview->PreviewLabel());
        QCOMPARE(preview->GetZoom(), 100);
        // Before a picture is set the size is (-1, -1), which tells "no picture yet" from a real
        // size.
        QCOMPARE(preview->GetPixmapSize(), QSize(-1, -1));
        QVERIFY(!preview->IsFitToScreen());
        QVERIFY(!preview->m_pAdditionalButton->isChecked());
        QVERIFY(!preview->m_pMirrorButton->isVisible());
        QVERIFY(preview->m_pAdditionalPlaceholder->isVisible());
        QCOMPARE(preview->GetWeightSliderValue(), 0.0f);
        QCOMPARE(preview->GetBrushSliderValue(), 49.0f / 99.0f);
    }

    void zoomStepsFollowMultiplesOfTwentyFive()
    {
        HDRImagePreview* preview = Make();
        preview->SetPixmap(Gradient(400, 300));
        struct Case {
            int start;
            bool in;
            int expected;
        };
        // From a value between two steps the zoom goes to the neighbouring step, so 110 becomes
        // 125 going in and 100 going out. The ends are 5 and 1000: out from 25 gives 5, not 0, and
        // a click at either end changes nothing.
        const Case cases[] = {{100, true, 125}, {110, true, 125},   {100, false, 75}, {110, false, 100},
                              {25, false, 5},   {1000, true, 1000}, {5, false, 5}};
        for (Case const& c : cases) {
            preview->m_pZoomSlider->SetValueInt(c.start);
            c.in ? preview->zoomInClicked() : preview->zoomOutClicked();
            QCOMPARE(preview->GetZoom(), c.expected);
            // The label's sides are the picture's sides times the zoom, cut to whole pixels: at
            // 125 a 400 x 300 picture gives 500 x 375.
            const float z = float(c.expected) / 100.0f;
            QCOMPARE(preview->PreviewLabel()->size(), QSize(int(400 * z), int(300 * z)));
        }
    }

    void wheelZoomsByOneFactorPerEvent()
    {
        HDRImagePreview* preview = Make();
        preview->SetPixmap(Gradient(400, 300));
        struct Case {
            int start;
            int delta;
            int expected;
        };
        // One event is one step however large its delta: 360 takes 100 to 110, just as 120 would.
        // Half a notch (60) leaves 100 as it is. From 9 the step ends at 10, so small zooms do not
        // get stuck, and 5 is the lower limit here too.
        const Case cases[] = {{9, 120, 10}, {5, -120, 5}, {100, 360, 110}, {100, -120, 90}, {100, 60, 100}};
        for (Case const& c : cases) {
            preview->m_pZoomSlider->SetValueInt(c.start);
            preview->FitToScreen();
            // FitToScreen has just chosen a zoom of its own, so the start value is set once more
            // before the wheel turns.
            preview->m_pZoomSlider->SetValueInt(c.start);
            Wheel(preview->PreviewLabel(), QPoint(5, 5), c.delta);
            QCOMPARE(preview->GetZoom(), c.expected);
            QVERIFY(!preview->IsFitToScreen());
        }
    }

    void wheelReportsThePicturePixelUnderTheCursor()
    {
        HDRImagePreview* preview = Make();
        preview->SetPixmap(Gradient(2000, 1000));
        preview->m_pZoomSlider->SetValueInt(25);
        // The label has to take its 25% size before the event is sent, since the cursor position
        // is given in label pixels.
        preview->resizeLabel(false);
        QCOMPARE(preview->PreviewLabel()->width(), 500);
        QSignalSpy wheel(preview->PreviewLabel(), &_QPreviewLabel::wheelZoom);
        Wheel(preview->PreviewLabel(), QPoint(100, 50), 120);
        QCOMPARE(wheel.count(), 1);
        // The signal's second argument is in picture pixels: the label point (100, 50) divided by
        // the zoom 0.25 is (400, 200).
        QCOMPARE(wheel.at(0).at(1).toPoint(), QPoint(400, 200));
    }

    void fitUsesTheFrameAndThePictureAspect()
    {
        HDRImagePreview* preview = Make();
        preview->SetPixmap(Gradient(4000, 3000));
        preview->ScrollArea()->setFixedSize(1000, 600);
        preview->FitToScreen();
        QVERIFY(preview->IsFitToScreen());
        // The width would allow 1000 / 4000 = 25% and the height 600 / 3000 = 20%, so the height
        // decides. The result is one whole per cent below that, 19, which makes the label 760 x
        // 570 and keeps the 4:3 shape.
        QCOMPARE(preview->GetZoom(), 19);
        QCOMPARE(preview->PreviewLabel()->size(), QSize(760, 570));
        preview->actualSizeClicked();
        QCOMPARE(preview->GetZoom(), 100);
        QVERIFY(!preview->IsFitToScreen());
    }

    // Neither a preview that never had a picture nor one given a null pixmap offers a size to work
    // out a ratio from, so fitting must leave the zoom alone in both cases.
    void fitWithoutPictureOrFrameKeepsTheZoom()
    {
        HDRImagePreview* preview = Make();
        preview->fitToScreenClicked();
        QCOMPARE(preview->GetZoom(), 100);
        preview->SetPixmap(QPixmap());
        preview->fitToScreenClicked();
        QCOMPARE(preview->GetZoom(), 100);
    }

    void dragScrollsWithTheHandAndShowsTheOverview()
    {
        HDRImagePreview* preview = Make();
        preview->SetPixmap(Gradient(2000, 1500));
        QScrollBar* h = preview->ScrollArea()->horizontalScrollBar();
        QScrollBar* v = preview->ScrollArea()->verticalScrollBar();
        // Without room to scroll, the checks on the scroll bars below would prove nothing.
        QVERIFY(h->maximum() > 0 && v->maximum() > 0);
        // A new picture of another size is centred.
        QCOMPARE(h->value(), h->maximum() / 2);
        const int startX = h->value(), startY = v->value();

        QWidget* viewport = preview->ScrollArea()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        QVERIFY(preview->ScrollArea()->m_bPressed);
        Move(viewport, QPoint(150, 170), Qt::LeftButton);
        // The picture follows the hand: moving the mouse 50 left and 30 up raises the scroll
        // values by 50 and 30.
        QCOMPARE(h->value(), startX + 50);
        QCOMPARE(v->value(), startY + 30);
        // Unlike update(), repaint() paints before it returns, so what painting sets can be
        // checked on the next line.
        preview->PreviewLabel()->repaint();
        QVERIFY(preview->PreviewLabel()->m_bOverviewShown);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(150, 170));
        QVERIFY(!preview->ScrollArea()->m_bPressed);

        // The same picture again keeps the view.
        preview->SetPixmap(Gradient(2000, 1500));
        QCOMPARE(h->value(), startX + 50);
    }

    void positionRoundTripsAndRememberRecover()
    {
        HDRImagePreview* preview = Make();
        preview->SetPixmap(Gradient(5000, 2000));
        preview->MoveToPosition(0.3f, 0.7f);
        float x = 0, y = 0;
        preview->GetPosition(&x, &y);
        // Scroll bars hold whole pixels, so a position given as a fraction comes back only
        // approximately.
        QVERIFY(std::abs(x - 0.3f) < 0.01f);
        QVERIFY(std::abs(y - 0.7f) < 0.01f);
        // Both outputs are optional; a caller may pass null for either.
        preview->GetPosition(nullptr, nullptr);

        preview->m_pZoomSlider->SetValueInt(250);
        preview->resizeLabel(false);
        preview->ScrollArea()->horizontalScrollBar()->setValue(300);
        preview->ScrollArea()->verticalScrollBar()->setValue(120);
        preview->RememberImagePosition();
        preview->FitToScreen();
        // The fit and a picture of another size both disturb zoom and scroll position, so the
        // recovery has real work to do. At 250% this picture is 4500 x 3500, large enough for the
        // remembered scroll values 300 and 120 to be in range again.
        preview->SetPixmap(Gradient(1800, 1400));
        preview->RecoverImagePosition();
        QCOMPARE(preview->GetZoom(), 250);
        QVERIFY(!preview->IsFitToScreen());
        QCOMPARE(preview->ScrollArea()->horizontalScrollBar()->value(), 300);
        QCOMPARE(preview->ScrollArea()->verticalScrollBar()->value(), 120);
    }

    void refreshButtonHonoursTheOneShotIgnore()
    {
        HDRImagePreview* preview = Make();
        preview->SetRefreshButtonEnabled(true);
        QVERIFY(preview->GetRefreshButtonEnabled());
        // The ignore swallows exactly one call: the first disable below has no effect and uses it
        // up, the second one works.
        preview->SetNextRefreshButtonEnabledIgnore(true);
        preview->SetRefreshButtonEnabled(false);
        QVERIFY(preview->GetRefreshButtonEnabled());
        preview->SetRefreshButtonEnabled(false);
        QVERIFY(!preview->GetRefreshButtonEnabled());
    }

    void previewModeChecksRealTimeAndRealTimeDisablesRefresh()
    {
        HDRImagePreview* preview = Make();
        // Both buttons are unchecked first so that checking one below is a real change; a Qt
        // button emits toggled() only when its state changes.
        preview->m_pPreviewModeButton->setChecked(false);
        preview->m_pRealTimeModeButton->setChecked(false);
        preview->SetRefreshButtonEnabled(true);
        preview->m_pPreviewModeButton->setChecked(true);
        QVERIFY(preview->m_pRealTimeModeButton->isChecked());
        QVERIFY(!preview->GetRefreshButtonEnabled());
        preview->m_pPreviewModeButton->setChecked(false);
        // The link works one way: preview mode switches real time on, but leaving preview mode
        // does not switch it off.
        QVERIFY(preview->m_pRealTimeModeButton->isChecked());
    }

    void statusBarShowsSizePositionAndColourUnderTheCursor()
    {
        HDRImagePreview* preview = Make();
        COptions::getInstance()->m_bPreviewMode = false;
        // The series is not handed to the preview, yet the status bar shows its values, so it has
        // to exist before the mouse moves and stay alive while the texts are checked.
        auto series = std::make_unique<CExposureSeries>();
        series->m_iWidth = series->m_iWidthPrev = 400;
        series->m_iHeight = series->m_iHeightPrev = 300;
        for (int i = 0; i < 3; ++i)
            series->m_vecExposures.push_back(new CExposure);
        CExposure* master = series->m_vecExposures[0];
        // At 60 characters the path is too long for the status bar, which shows the first 24 and
        // the last 24 with " ... " between them.
        master->m_strFilePath = QString(30, 'a') + QString(30, 'b');
        master->m_iISOSpeedRatings = 200;
        master->m_strCameraModel = "Cam";
        series->m_pMaster = master;

        preview->SetPixmap(Gradient(400, 300));
        preview->actualSizeClicked();
        // At 100% label and picture pixels are the same, so the gradient gives 10, 20, 30 for this
        // point.
        Move(preview->PreviewLabel(), QPoint(10, 20), Qt::NoButton);
        QCOMPARE(preview->m_pPositionTitleLabel->text(), QString("Position"));
        QCOMPARE(preview->m_pPositionLabel->text(), QString("(10,20) -"));
        QCOMPARE(preview->m_pRedLabel->text(), QString("10"));
        QCOMPARE(preview->m_pGreenLabel->text(), QString("20"));
        QCOMPARE(preview->m_pBlueLabel->text(), QString("30"));
        QVERIFY(preview->m_pColorLabel->styleSheet().contains("rgb(10, 20, 30)"));
        // "(+2)" counts the exposures besides the master, and 400 x 300 is 120000 pixels, hence
        // 0.12.
        QCOMPARE(preview->m_pInfoLabel->text(),
                 QString(24, 'a') + " ... " + QString(24, 'b') + " (+2) - 400x300 Pixel (0.12 Abkürzung Megapixel)");
        QCOMPARE(preview->m_pExifLabel->text(), QString(" - ISO 200 - Cam"));

        // A picture of the zoomed preview with its status bar, for a visual check.
        const QString shot = qEnvironmentVariable("ZO_PREVIEW_SCREENSHOT");
        // The picture is saved only when the environment variable names a file. The block changes
        // the zoom, so the checks after it must not depend on the zoom.
        if (!shot.isEmpty()) {
            Wheel(preview->PreviewLabel(), QPoint(10, 20), 120);
            Wheel(preview->PreviewLabel(), QPoint(10, 20), 120);
            Move(preview->PreviewLabel(), QPoint(30, 40), Qt::NoButton);
            QVERIFY(preview->window()->grab().save(shot));
        }

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(preview->PreviewLabel(), &leave);
        QVERIFY(preview->m_pPositionLabel->text().isEmpty());
        QVERIFY(preview->m_pColorLabel->styleSheet().isEmpty());
        QVERIFY(!preview->m_pRedLabel->styleSheet().isEmpty());

        series.reset();
        // Without a series the status bar stays as it is.
        Move(preview->PreviewLabel(), QPoint(10, 20), Qt::NoButton);
        QVERIFY(preview->m_pPositionLabel->text().isEmpty());
        COptions::getInstance()->m_bPreviewMode = true;
    }

    void paintStrokeEmitsLabelPointsOnRelease()
    {
        HDRImagePreview* preview = Make();
        auto series = std::make_unique<CExposureSeries>();
        // The brush size is derived from the series' width, so the series is needed even though
        // the stroke is drawn on the preview's own picture.
        series->m_iWidth = 400;
        series->m_iHeight = 300;
        preview->SetPixmap(Gradient(400, 300));
        preview->m_pZoomSlider->SetValueInt(50);
        preview->resizeLabel(false);
        preview->EnablePaintMode(true, QCursor(), 0.5f, 0.75f, 255, 0, 0);
        _QPreviewLabel* label = preview->PreviewLabel();
        QSignalSpy drawn(label, &_QPreviewLabel::drawEnded);
        QScrollBar* h = preview->ScrollArea()->horizontalScrollBar();
        const int before = h->value();

        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        Move(label, QPoint(40, 30), Qt::LeftButton);
        Move(label, QPoint(80, 60), Qt::LeftButton);
        // The wheel does nothing while painting with the left button held.
        Wheel(label, QPoint(80, 60), 120, Qt::LeftButton);
        QCOMPARE(preview->GetZoom(), 50);
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(80, 60));
        QCOMPARE(drawn.count(), 1);
        const auto points = drawn.at(0).at(0).value<QVarLengthArray<QPoint>>();
        // The press and the two moves give one point each; the release, at the place of the last
        // move, adds none. The points stay in label pixels, not divided by the 50% zoom.
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0], QPoint(10, 10));
        QCOMPARE(points[2], QPoint(80, 60));
        // This comes to 10: a tenth of the series' width of 400, halved twice. The brush argument
        // and the zoom are both one half here.
        QCOMPARE(drawn.at(0).at(1).toFloat(), 400 * 0.1f * 0.5f * 0.5f);
        QCOMPARE(drawn.at(0).at(2).toFloat(), 0.75f);
        QVERIFY(label->m_PointList.isEmpty());
        QCOMPARE(h->value(), before);

        // A release without points emits nothing.
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(drawn.count(), 1);

        preview->EnablePaintMode(false, QCursor(), 0.5f, 0.75f, 255, 0, 0);
        // Switching paint mode off puts the brush back to its neutral values and disregards the
        // size and colour passed along.
        QCOMPARE(label->m_fBrushSize, 1.0f);
        QCOMPARE(label->m_uiBrushRed, 0u);
    }

    // The stroke's stamps are the engine's picture of the chosen brush, and they
    // change the label only inside each stamp's square.
    void brushStampIsTheEnginesBrushPicture()
    {
        // The brush's size follows the series' size.
        auto series = std::make_unique<CExposureSeries>();
        series->m_iWidth = 400;
        series->m_iHeight = 300;
        HDRImagePreview* preview = Make();
        preview->SetPixmap(Gradient(400, 300));
        preview->m_pZoomSlider->SetValueInt(50);
        preview->resizeLabel(false);
        preview->EnablePaintMode(true, QCursor(), 0.5f, 0.75f, 255, 0, 0);
        _QPreviewLabel* label = preview->PreviewLabel();

        // The flag is set directly to grab the label once without any brush; the second grab, with
        // a single stroke point, then differs from it by the stamp alone.
        label->m_bPaintMode = false;
        const QImage base = label->grab().toImage();
        label->m_bPaintMode = true;
        label->m_PointList.clear();
        label->m_PointList.append(QPoint(100, 80));
        const QImage shown = label->grab().toImage();
        label->m_PointList.clear();

        QCOMPARE(label->m_imgBrush.size(), QSize(129, 129));
        VX_UI_BrushGenerateToBuffer(0.75f, 129, 129, 255, 0, 0);
        QVERIFY(VX_Brush_buffer);
        // The QImage only wraps the engine's buffer without copying it, so the buffer must stay
        // unchanged until the comparison is done. A row is 129 pixels of 4 bytes, 516 bytes.
        const QImage engine(reinterpret_cast<const uchar*>(VX_Brush_buffer), 129, 129, 516, QImage::Format_ARGB32);
        QCOMPARE(label->m_imgBrush, engine);

        QCOMPARE(shown.size(), base.size());
        int changed = 0, outside = 0;
        // The stamp's square (5 pixels here), with slack for the scaled drawing's edges.
        const int half = 8;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == base.pixel(x, y))
                    continue;
                ++changed;
                if (std::abs(x - 100) > half || std::abs(y - 80) > half)
                    ++outside;
            }
        // Without this, a label that drew no stamp at all would pass the check for changes outside
        // the square.
        QVERIFY(changed > 0);
        QCOMPARE(outside, 0);
    }

    // The last three columns say which text colours must appear: white, pale yellow, and white in
    // the third band, which needs a time above 0. Block 2 shows no text though it is busy, and
    // generation 3 draws nothing until there is progress.
    void paintedTextsFollowTheEngineModes_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("generation");
        QTest::addColumn<float>("progress");
        QTest::addColumn<float>("time");
        QTest::addColumn<bool>("white");
        QTest::addColumn<bool>("yellow");
        QTest::addColumn<bool>("timeLeft");
        QTest::newRow("nothing") << 0 << 0 << 0.0f << 0.0f << false << false << false;
        QTest::newRow("de-ghosting busy") << 1 << 0 << 0.0f << 0.0f << true << false << false;
        QTest::newRow("busy without text") << 2 << 0 << 0.0f << 0.0f << false << false << false;
        QTest::newRow("previews, no time yet") << 0 << 1 << 0.5f << 0.0f << true << true << false;
        QTest::newRow("previews with time left") << 0 << 1 << 0.5f << 60000.0f << true << true << true;
        QTest::newRow("gallery") << 0 << 2 << 0.25f << 1000.0f << true << true << true;
        QTest::newRow("generation without text") << 0 << 3 << 0.0f << 0.0f << false << false << false;
        // Only the progress dots around the empty second text.
        QTest::newRow("generation, dots only") << 0 << 3 << 0.5f << 0.0f << false << true << false;
    }

    void paintedTextsFollowTheEngineModes()
    {
        QFETCH(int, block);
        QFETCH(int, generation);
        QFETCH(float, progress);
        QFETCH(float, time);
        QFETCH(bool, white);
        QFETCH(bool, yellow);
        QFETCH(bool, timeLeft);
        SEngineModes reset;
        HDRImagePreview* preview = Make();
        // The grey is none of the colours counted below, so every white, yellow or black pixel
        // found comes from the painted texts.
        preview->SetPixmap(Plain(400, 300, QColor(60, 60, 60)));
        preview->actualSizeClicked();
        VX_UI_SetBlockUserMode(block);
        VX_UI_SetShowPreviewGenerationMode(generation);
        VX_UI_SetPreviewGenerationProgress(progress);
        VX_UI_SetPreviewGenerationProgressTime(time);
        const QImage shot = preview->PreviewLabel()->grab().toImage();

        // The bands start 30 pixels down and grow downwards: their centres lie
        // 21 pixels apart, the third one lowest.
        const int e = std::max(0, preview->ScrollArea()->viewport()->height() - preview->PreviewLabel()->height());
        // The bands are placed relative to the viewport, so row 30 is turned into a label row. It
        // becomes negative when the label starts further down; CountColour copes with that.
        const QPoint top = preview->PreviewLabel()->mapFromParent(QPoint(0, 30));
        // With no spare height (e = 0) the three centres lie 15, 36 and 57 rows below `top`, and
        // 57 is 114 / 2. Spare height moves the third one down by half of e. The count covers 6
        // rows on either side of it, too few to reach a neighbouring centre.
        const int third = top.y() + (114 + e) / 2;
        QCOMPARE(CountColour(shot, qRgb(255, 255, 255)) > 0, white);
        QCOMPARE(CountColour(shot, qRgb(255, 255, 192)) > 0, yellow);
        QCOMPARE(CountColour(shot, qRgb(255, 255, 255), third - 6, third + 7) > 0, timeLeft);
        // Every text has its black shadow.
        QCOMPARE(CountColour(shot, qRgb(0, 0, 0)) > 0, white || yellow);
    }

    void filmStripAndMotionMapScaleUseTheirPictures()
    {
        SEngineModes reset;
        HDRImagePreview* preview = Make();
        _QPreviewLabel* label = preview->PreviewLabel();
        QVERIFY(!label->m_imgFilmStrip.isNull());
        QVERIFY(!label->m_imgMotionMapScale.isNull());
        preview->SetPixmap(Plain(400, 300, QColor(60, 60, 60)));
        preview->actualSizeClicked();

        VX_UI_SetAnimMode(1);
        const QImage first = label->grab().toImage();
        const QImage strip = label->m_imgFilmStrip.convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = first.convertToFormat(QImage::Format_ARGB32);
        // An opaque pixel of the strip stands at the top and the bottom edge.
        QPoint opaque(-1, -1);
        // Only a fully opaque pixel reaches the label unchanged; a translucent one would be
        // blended with the grey picture and could not be compared.
        for (int y = 0; y < strip.height() && opaque.x() < 0; ++y)
            for (int x = 0; x < strip.width() && opaque.x() < 0; ++x)
                if (qAlpha(strip.pixel(x, y)) == 255)
                    opaque = QPoint(x, y);
        QVERIFY(opaque.x() >= 0);
        QCOMPARE(drawn.pixel(opaque), strip.pixel(opaque));
        QCOMPARE(drawn.pixel(opaque.x(), label->height() - strip.height() + opaque.y()), strip.pixel(opaque));
        // Showing the window may cause paints besides the grab, so the exact count is unknown
        // here. From now on no event loop runs, so one grab adds exactly one frame, and the first
        // paint with the mode off sets the counter back to 0.
        QVERIFY(label->m_iFilmFrame >= 1);
        const int frames = label->m_iFilmFrame;
        label->grab();
        QCOMPARE(label->m_iFilmFrame, frames + 1);
        VX_UI_SetAnimMode(0);
        label->grab();
        QCOMPARE(label->m_iFilmFrame, 0);

        // The scale sits 20 pixels inside the lower right corner of the visible picture.
        VX_UI_SetHeatmapMode(1);
        const QImage withScale = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage scale = label->m_imgMotionMapScale.convertToFormat(QImage::Format_ARGB32);
        // This finds the lower right corner of the visible picture. A label smaller than the
        // viewport is centred in it, so half the spare space is taken off: in a viewport 600 wide,
        // a label 400 wide ends at 600 - 100 = 500.
        int qx = preview->ScrollArea()->viewport()->width(), qy = preview->ScrollArea()->viewport()->height();
        if (qx > label->width())
            qx -= (qx - label->width()) / 2;
        if (qy > label->height())
            qy -= (qy - label->height()) / 2;
        const QPoint q = label->mapFromParent(QPoint(qx, qy));
        const QPoint corner(q.x() - 20 - scale.width(), q.y() - 20 - scale.height());
        const QPoint inside(scale.width() / 2, scale.height() / 3);
        QCOMPARE(withScale.pixel(corner + inside), scale.pixel(inside));
    }

    void magnifierShowsTheCellsAroundTheCursorDuringAColourPick()
    {
        HDRImagePreview* preview = Make();
        _QPreviewLabel* label = preview->PreviewLabel();
        preview->SetPixmap(Gradient(400, 300));
        preview->actualSizeClicked();
        // The picking mode is static and the override cursors form a stack for the whole
        // application. The guard restores both even when a check fails, and pops every cursor
        // because the depth depends on where the test stopped.
        const int oldMode = HDRPositionPicker::s_ePickingMode;
        const auto restore = qScopeGuard([oldMode] {
            HDRPositionPicker::s_ePickingMode = oldMode;
            while (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
        });

        // Without a colour pick the magnifier stays hidden.
        HDRPositionPicker::s_ePickingMode = 0;
        // A cross cursor alone is not enough: with picking mode 0 entering the label shows no
        // magnifier.
        QApplication::setOverrideCursor(Qt::CrossCursor);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(label->mapToGlobal(QPoint(5, 5))));
        QApplication::sendEvent(label, &enter);
        QVERIFY(!label->m_pMagnifier->isVisible());

        HDRPositionPicker::s_ePickingMode = 4;
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->m_pMagnifier->isVisible());
        struct SCase {
            QPoint mouse;
            QPoint centre; // the picture pixel in the middle cell
        };
        // The magnifier shows 7 x 7 cells of 15 pixels, 105 in all, so its middle pixel needs 3
        // neighbours on each side. Near an edge the centre is held back: (0, 0) gives (3, 3), and
        // 399 gives 396.
        const SCase cases[] = {
            {QPoint(50, 60), QPoint(50, 60)}, {QPoint(0, 0), QPoint(3, 3)}, {QPoint(399, 299), QPoint(396, 296)}};
        for (const SCase& c : cases) {
            Move(label, c.mouse, Qt::NoButton);
            const QImage grid = label->m_pMagnifier->pixmap().toImage();
            QCOMPARE(grid.size(), QSize(105, 105));
            // The gradient is worked out again for the centre; for (396, 296) that is 140, 40 and
            // 180. Grid pixel 52 is the middle of the fourth cell, and 37, one cell of 15 to the
            // left, the middle of the third.
            const QRgb expected = qRgb(c.centre.x() % 256, c.centre.y() % 256, (c.centre.x() + c.centre.y()) % 256);
            QCOMPARE(grid.pixel(52, 52) & 0xFFFFFFu, expected & 0xFFFFFFu);
            // Its left neighbour cell holds the pixel left of it.
            const QRgb left =
                qRgb((c.centre.x() - 1) % 256, c.centre.y() % 256, (c.centre.x() - 1 + c.centre.y()) % 256);
            QCOMPARE(grid.pixel(37, 52) & 0xFFFFFFu, left & 0xFFFFFFu);
            QCOMPARE(label->m_pMagnifier->pos(), label->mapToGlobal(c.mouse) + QPoint(10, 10));
        }

        // The pick ends: the next move hides it, and so does leaving the label.
        QApplication::restoreOverrideCursor();
        // The picking mode is still 4 here; the missing cross cursor is what makes this move hide
        // the magnifier.
        Move(label, QPoint(20, 20), Qt::NoButton);
        QVERIFY(!label->m_pMagnifier->isVisible());
        QApplication::setOverrideCursor(Qt::CrossCursor);
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->m_pMagnifier->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QVERIFY(!label->m_pMagnifier->isVisible());
    }

    void clearAndPaintWithoutPictureAreSafe()
    {
        HDRImagePreview* preview = Make();
        preview->PreviewLabel()->repaint();
        preview->Clear();
        QCOMPARE(preview->GetZoom(), 100);
        // The zoom steps work on the slider's value, so they go on from 100 to 125 with no picture
        // to resize.
        preview->zoomInClicked();
        QCOMPARE(preview->GetZoom(), 125);
    }
};

// The moc output included below must come after the class: a Q_OBJECT class declared in a source
// file needs its meta-object code compiled with it.
ZO_REGISTER_TEST(HDRImagePreviewTest)
#include "hdrimagepreview_test.moc"
