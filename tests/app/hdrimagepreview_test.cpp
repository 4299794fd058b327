// The main preview: zoom steps, wheel zoom, fit, drag scrolling, remembered
// position, the refresh button, the status bar and weight-painting strokes.
#include "exposure.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrslider.h"
#include "options.h"
#include "testregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace
{
QPixmap Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return QPixmap::fromImage(image);
}

void Wheel(QWidget* target, QPoint pos, int delta, Qt::MouseButtons buttons = Qt::NoButton)
{
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, delta), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void Move(QWidget* target, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
} // namespace

class HDRImagePreviewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HDRImagePreview> m_pPreview;

    HDRImagePreview* Make(QSize size = QSize(600, 450))
    {
        m_pPreview = std::make_unique<HDRImagePreview>();
        m_pPreview->resize(size);
        m_pPreview->show();
        QTest::qWaitForWindowExposed(m_pPreview.get());
        return m_pPreview.get();
    }

private slots:
    void cleanup() { m_pPreview.reset(); }

    void constructionPublishesAndStartsAtHundredPercent()
    {
        HDRImagePreview* preview = Make();
        QCOMPARE(g_pHDRImagePreview, preview);
        QCOMPARE(g_pPreviewImage, preview->PreviewLabel());
        QCOMPARE(preview->GetZoom(), 100);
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
        const Case cases[] = {{100, true, 125}, {110, true, 125},   {100, false, 75}, {110, false, 100},
                              {25, false, 5},   {1000, true, 1000}, {5, false, 5}};
        for (Case const& c : cases) {
            preview->m_pZoomSlider->SetValueInt(c.start);
            c.in ? preview->zoomInClicked() : preview->zoomOutClicked();
            QCOMPARE(preview->GetZoom(), c.expected);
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
        const Case cases[] = {{9, 120, 10}, {5, -120, 5}, {100, 360, 110}, {100, -120, 90}, {100, 60, 100}};
        for (Case const& c : cases) {
            preview->m_pZoomSlider->SetValueInt(c.start);
            preview->FitToScreen();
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
        preview->resizeLabel(false);
        QCOMPARE(preview->PreviewLabel()->width(), 500);
        QSignalSpy wheel(preview->PreviewLabel(), &_QPreviewLabel::wheelZoom);
        Wheel(preview->PreviewLabel(), QPoint(100, 50), 120);
        QCOMPARE(wheel.count(), 1);
        QCOMPARE(wheel.at(0).at(1).toPoint(), QPoint(400, 200));
    }

    void fitUsesTheFrameAndThePictureAspect()
    {
        HDRImagePreview* preview = Make();
        preview->SetPixmap(Gradient(4000, 3000));
        preview->ScrollArea()->setFixedSize(1000, 600);
        preview->FitToScreen();
        QVERIFY(preview->IsFitToScreen());
        QCOMPARE(preview->GetZoom(), 19);
        QCOMPARE(preview->PreviewLabel()->size(), QSize(760, 570));
        preview->actualSizeClicked();
        QCOMPARE(preview->GetZoom(), 100);
        QVERIFY(!preview->IsFitToScreen());
    }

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
        QVERIFY(h->maximum() > 0 && v->maximum() > 0);
        // A new picture of another size is centred.
        QCOMPARE(h->value(), h->maximum() / 2);
        const int startX = h->value(), startY = v->value();

        QWidget* viewport = preview->ScrollArea()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        QVERIFY(preview->ScrollArea()->m_bPressed);
        Move(viewport, QPoint(150, 170), Qt::LeftButton);
        QCOMPARE(h->value(), startX + 50);
        QCOMPARE(v->value(), startY + 30);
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
        QVERIFY(std::abs(x - 0.3f) < 0.01f);
        QVERIFY(std::abs(y - 0.7f) < 0.01f);
        preview->GetPosition(nullptr, nullptr);

        preview->m_pZoomSlider->SetValueInt(250);
        preview->resizeLabel(false);
        preview->ScrollArea()->horizontalScrollBar()->setValue(300);
        preview->ScrollArea()->verticalScrollBar()->setValue(120);
        preview->RememberImagePosition();
        preview->FitToScreen();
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
        preview->SetNextRefreshButtonEnabledIgnore(true);
        preview->SetRefreshButtonEnabled(false);
        QVERIFY(preview->GetRefreshButtonEnabled());
        preview->SetRefreshButtonEnabled(false);
        QVERIFY(!preview->GetRefreshButtonEnabled());
    }

    void previewModeChecksRealTimeAndRealTimeDisablesRefresh()
    {
        HDRImagePreview* preview = Make();
        preview->m_pPreviewModeButton->setChecked(false);
        preview->m_pRealTimeModeButton->setChecked(false);
        preview->SetRefreshButtonEnabled(true);
        preview->m_pPreviewModeButton->setChecked(true);
        QVERIFY(preview->m_pRealTimeModeButton->isChecked());
        QVERIFY(!preview->GetRefreshButtonEnabled());
        preview->m_pPreviewModeButton->setChecked(false);
        QVERIFY(preview->m_pRealTimeModeButton->isChecked());
    }

    void statusBarShowsSizePositionAndColourUnderTheCursor()
    {
        HDRImagePreview* preview = Make();
        COptions::getInstance()->m_bPreviewMode = false;
        auto series = std::make_unique<CExposureSeries>();
        series->m_iWidth = series->m_iWidthPrev = 400;
        series->m_iHeight = series->m_iHeightPrev = 300;
        for (int i = 0; i < 3; ++i)
            series->m_vecExposures.push_back(new CExposure);
        CExposure* master = series->m_vecExposures[0];
        master->m_strFilePath = QString(30, 'a') + QString(30, 'b');
        master->m_iISOSpeedRatings = 200;
        master->m_strCameraModel = "Cam";
        series->m_pMaster = master;

        preview->SetPixmap(Gradient(400, 300));
        preview->actualSizeClicked();
        Move(preview->PreviewLabel(), QPoint(10, 20), Qt::NoButton);
        QCOMPARE(preview->m_pPositionTitleLabel->text(), QString("Position"));
        QCOMPARE(preview->m_pPositionLabel->text(), QString("(10,20) -"));
        QCOMPARE(preview->m_pRedLabel->text(), QString("10"));
        QCOMPARE(preview->m_pGreenLabel->text(), QString("20"));
        QCOMPARE(preview->m_pBlueLabel->text(), QString("30"));
        QVERIFY(preview->m_pColorLabel->styleSheet().contains("rgb(10, 20, 30)"));
        QCOMPARE(preview->m_pInfoLabel->text(),
                 QString(24, 'a') + " ... " + QString(24, 'b') + " (+2) - 400x300 Pixel (0.12 Abkürzung Megapixel)");
        QCOMPARE(preview->m_pExifLabel->text(), QString(" - ISO 200 - Cam"));

        // A picture of the zoomed preview with its status bar, for a visual check.
        const QString shot = qEnvironmentVariable("ZO_PREVIEW_SCREENSHOT");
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
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0], QPoint(10, 10));
        QCOMPARE(points[2], QPoint(80, 60));
        QCOMPARE(drawn.at(0).at(1).toFloat(), 400 * 0.1f * 0.5f * 0.5f);
        QCOMPARE(drawn.at(0).at(2).toFloat(), 0.75f);
        QVERIFY(label->m_PointList.isEmpty());
        QCOMPARE(h->value(), before);

        // A release without points emits nothing.
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(drawn.count(), 1);

        preview->EnablePaintMode(false, QCursor(), 0.5f, 0.75f, 255, 0, 0);
        QCOMPARE(label->m_fBrushSize, 1.0f);
        QCOMPARE(label->m_uiBrushRed, 0u);
    }

    void clearAndPaintWithoutPictureAreSafe()
    {
        HDRImagePreview* preview = Make();
        preview->PreviewLabel()->repaint();
        preview->Clear();
        QCOMPARE(preview->GetZoom(), 100);
        preview->zoomInClicked();
        QCOMPARE(preview->GetZoom(), 125);
    }
};

ZO_REGISTER_TEST(HDRImagePreviewTest)
#include "hdrimagepreview_test.moc"
