// The panorama viewer: camera start values, wheel zoom and drag velocities
// with their limits, the pitch clamp, idle frames, the view size and the
// drag inversions kept in "panorama.ini".
#include "hdrpanoramaview.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

// The tests of motion set m_fFrameInterval themselves and call calcView() by hand, one call per
// frame. Their results then depend on the number of calls and not on how fast the machine is.
class PanoramaViewTest : public QObject
{
    Q_OBJECT

private slots:
    void resetRestoresTheStartCamera()
    {
        HDRPanoramaView view(nullptr);
        view.m_pAutoButton->click();
        QVERIFY(view.m_bAutomatic);
        view.m_fFrameInterval = 30.0f;
        // A few automatic frames move the camera away from its start values; otherwise the checks
        // after the reset could pass without the reset doing anything.
        for (int i = 0; i < 5; ++i)
            view.calcView();
        view.m_pResetButton->click();
        QCOMPARE(view.m_fYaw, -1.57f);
        QCOMPARE(view.m_fPitch, 0.0f);
        // The start state is not at rest: the camera drifts with this yaw velocity, and the zoom
        // begins at 1.3 to ease towards 1.0.
        QCOMPARE(view.m_fYawVelocity, 0.003f);
        QCOMPARE(view.m_fPitchVelocity, 0.0f);
        QCOMPARE(view.m_fZoom, 1.3f);
        QCOMPARE(view.m_fTargetZoom, 1.0f);
        QVERIFY(view.m_bForceRedraw);
        QVERIFY(!view.m_bAutomatic && !view.m_pAutoButton->isChecked());
    }

    void wheelZoomIsLimited_data()
    {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<int>("delta");
        QTest::addColumn<float>("target");
        // One notch is a delta of 120 and changes the zoom by 48 percent. From 0.6 a notch out
        // would give 0.6 * 0.52 = 0.312, held at 0.5; from 4.0 a notch in would give 5.92, held at
        // 5.0.
        QTest::newRow("one notch in") << 1.0f << 120 << 1.48f;
        QTest::newRow("one notch out") << 1.0f << -120 << 0.52f;
        QTest::newRow("below the minimum") << 0.6f << -120 << 0.5f;
        QTest::newRow("above the maximum") << 4.0f << 120 << 5.0f;
        QTest::newRow("far out") << 1.0f << -1200 << 0.5f;
    }
    void wheelZoomIsLimited()
    {
        QFETCH(float, zoom);
        QFETCH(int, delta);
        QFETCH(float, target);
        HDRPanoramaView view(nullptr);
        view.m_pAutoButton->click();
        view.m_fZoom = zoom;
        view.wheelZoom(delta);
        QVERIFY(std::fabs(view.m_fTargetZoom - target) < 1e-5f);
        // Turning the wheel ends the automatic path, and the button has to follow the flag. The
        // same holds for dragging and for the reset.
        QVERIFY(!view.m_bAutomatic && !view.m_pAutoButton->isChecked());
    }

    void wheelWithTheLeftButtonHeldDoesNothing()
    {
        HDRPanoramaView view(nullptr);
        const auto turn = [&](Qt::MouseButtons buttons) {
            QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), buttons, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // A scroll area receives its wheel and mouse events through its viewport, so they are
            // sent there. sendEvent() returns only after the event was handled, so the checks can
            // follow at once.
            QCoreApplication::sendEvent(view.m_pViewArea->viewport(), &event);
        };
        turn(Qt::LeftButton);
        QCOMPARE(view.m_fTargetZoom, 1.0f);
        turn(Qt::NoButton);
        // The new target comes from the current zoom of 1.3, not from the old target of 1.0: 1.3 *
        // 1.48 = 1.924.
        QVERIFY(std::fabs(view.m_fTargetZoom - 1.3f * 1.48f) < 1e-5f);
    }

    void dragSetsVelocitiesAndInversionsTurnThem_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<float>("yawSign");
        QTest::addColumn<float>("pitchSign");
        // Without inversion a positive vertical distance gives a negative pitch velocity, hence
        // the -1. Each inversion turns only its own axis.
        QTest::newRow("plain") << false << false << 1.0f << -1.0f;
        QTest::newRow("horizontal inverted") << true << false << -1.0f << -1.0f;
        QTest::newRow("vertical inverted") << false << true << 1.0f << 1.0f;
    }
    void dragSetsVelocitiesAndInversionsTurnThem()
    {
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        QFETCH(float, yawSign);
        QFETCH(float, pitchSign);
        HDRPanoramaView view(nullptr);
        // The flags are set directly because a click on the inversion buttons would write the
        // settings file.
        view.m_bMouseHorizontalInvert = horizontal;
        view.m_bMouseVerticalInvert = vertical;
        view.m_pAutoButton->click();
        view.m_fZoom = 4.0f; // s = 2
        view.cursorDrag(300, 150);
        // At this zoom 300 / 15000 and 150 / 7500 both give 0.02, so a vertical pixel counts twice
        // as much as a horizontal one.
        QVERIFY(std::fabs(view.m_fYawVelocity - yawSign * 300.0f / 15000.0f) < 1e-7f);
        QVERIFY(std::fabs(view.m_fPitchVelocity - pitchSign * 150.0f / 7500.0f) < 1e-7f);
        QVERIFY(!view.m_bAutomatic && !view.m_pAutoButton->isChecked());
    }

    void onlyAHeldButtonTurnsTheCamera()
    {
        HDRPanoramaView view(nullptr);
        // The view starts with a positive yaw velocity. Without this zero the last check would
        // pass even if the drag did nothing.
        view.m_fYawVelocity = 0.0f;
        QMouseEvent hover(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view.m_pViewArea->viewport(), &hover);
        QCOMPARE(view.m_fYawVelocity, 0.0f);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 50), QPointF(100, 50), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view.m_pViewArea->viewport(), &press);
        // A move event names no button of its own; the held one is in the second button argument.
        // The cursor goes from 100 to 40, and this pull of 60 to the left must give a positive yaw
        // velocity.
        QMouseEvent drag(QEvent::MouseMove, QPointF(40, 50), QPointF(40, 50), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view.m_pViewArea->viewport(), &drag);
        QVERIFY(view.m_fYawVelocity > 0.0f);
    }

    void pitchStopsAtTheLimits()
    {
        // One frame at this speed goes far beyond a quarter turn either way. The pitch has to stop
        // at plus or minus half pi, and its velocity must be cleared as well.
        for (const float velocity : {5.0f, -5.0f}) {
            HDRPanoramaView view(nullptr);
            view.m_fFrameInterval = 30.0f;
            view.m_fPitchVelocity = velocity;
            view.calcView();
            QCOMPARE(view.m_fPitch, velocity > 0 ? 1.5707963f : -1.5707963f);
            QCOMPARE(view.m_fPitchVelocity, 0.0f);
        }
    }

    void motionDiesAwayAndIdleFramesRenderNothing()
    {
        HDRPanoramaView view(nullptr);
        view.m_fFrameInterval = 30.0f;
        view.calcView();
        QVERIFY(!view.m_bForceRedraw);
        // Damped by 1 - 0.05 per 30 ms, the zoom eases a tenth of the way each time.
        QVERIFY(std::fabs(view.m_fYawVelocity - 0.003f * 0.95f) < 1e-7f);
        QVERIFY(std::fabs(view.m_fZoom - (1.3f - 0.3f * 0.1f)) < 1e-6f);
        int frames = 1;
        // Motion counts as over once the zoom is within 0.01 of its target and the yaw velocity is
        // below 0.0001. At 0.95 per frame the velocity takes about 67 frames to get there; the
        // limit of 1000 only keeps a failure from looping forever.
        while (frames < 1000 &&
               (std::fabs(view.m_fZoom - view.m_fTargetZoom) >= 0.01f || std::fabs(view.m_fYawVelocity) >= 0.0001f)) {
            view.calcView();
            ++frames;
        }
        QVERIFY(frames < 1000);
        const float yaw = view.m_fYaw, zoom = view.m_fZoom;
        view.calcView();
        // An exact comparison is right here: below the thresholds a frame must not add even the
        // small velocity that is left.
        QCOMPARE(view.m_fYaw, yaw);
        QCOMPARE(view.m_fZoom, zoom);
    }

    void automaticPathSwingsWithinItsRange()
    {
        HDRPanoramaView view(nullptr);
        view.m_fFrameInterval = 30.0f;
        view.m_pAutoButton->click();
        QCOMPARE(view.m_fYawVelocity, 0.0f);
        QCOMPARE(view.m_fTargetZoom, 1.0f);
        for (int i = 0; i < 3000; ++i) {
            view.calcView();
            // The yaw may swing about 5.57 radians to either side and the pitch 0.24; the small
            // additions allow for float rounding.
            QVERIFY(std::fabs(view.m_fYaw) <= 1.7721f * 3.1415927f + 1e-4f);
            QVERIFY(std::fabs(view.m_fPitch) <= 0.24f + 1e-6f);
        }
        // 3000 frames of 30 ms end at step 12000, which is four steps a frame.
        QCOMPARE(view.m_iPathStep, 12000);
    }

    void viewSidesAreMultiplesOf32_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1728, 864);
        QTest::newRow("wide 2560x1080") << QSize(2560, 1080) << QSize(2048, 1024);
        // Both sides are whole multiples of 32, here 7 * 32 by 3 * 32, so a flat screen does not
        // get the exact 2:1 shape of the rows above.
        QTest::newRow("very flat") << QSize(800, 100) << QSize(224, 96);
        // No size fits: the last of the 17 tries stands.
        QTest::newRow("absurdly flat") << QSize(800, 10) << QSize(64, 32);
    }
    void viewSidesAreMultiplesOf32()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, expected);
        const QSize size = HDRPanoramaView::ViewSizeForScreen(screen);
        QCOMPARE(size, expected);
        QCOMPARE(size.width() % 32, 0);
        QCOMPARE(size.height() % 32, 0);
    }

    void inversionsAreStoredOnlyAfterAClick()
    {
        TemporaryHome home;
        // HOME is redirected before the path is asked for, so the test starts without a settings
        // file and leaves the user's own alone.
        const QString ini = HDRPanoramaView::SettingsPath();
        {
            HDRPanoramaView view(nullptr);
            view.MouseInvertFromSettings();
            QVERIFY(!view.m_pVerticalInvertButton->isChecked() && !view.m_pHorizontalInvertButton->isChecked());
            view.calcView();
            // Neither reading the settings nor a frame may create the file; only the click below
            // does.
            QVERIFY(!QFileInfo::exists(ini));
            view.m_pVerticalInvertButton->click();
            QVERIFY(view.m_bMouseVerticalInvert);
            QVERIFY(QFileInfo::exists(ini));
            const QSettings stored(ini, QSettings::IniFormat);
            QCOMPARE(stored.value(QStringLiteral("mousevertikalinvert")).toBool(), true);
            // A missing key would also read as false, so its presence is checked separately. One
            // click stores both inversions.
            QVERIFY(stored.contains(QStringLiteral("mousehorizontalinvert")));
            QCOMPARE(stored.value(QStringLiteral("mousehorizontalinvert")).toBool(), false);
        }
        // The first view is gone by now, so this one can know the inversion only from the file.
        HDRPanoramaView again(nullptr);
        again.MouseInvertFromSettings();
        QVERIFY(again.m_bMouseVerticalInvert && again.m_pVerticalInvertButton->isChecked());
        QVERIFY(!again.m_bMouseHorizontalInvert && !again.m_pHorizontalInvertButton->isChecked());
    }

    void withoutAPictureNothingIsDrawn()
    {
        TemporaryHome home;
        HDRPanoramaView view(nullptr);
        bool drawnNothing = false;
        QTimer closer;
        // exec() blocks, so the open view has to be examined from a timer that runs inside its
        // event loop. The result is kept in a variable and checked after exec(), because a failing
        // QVERIFY in here would leave only the lambda.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (!view.isVisible())
                return;
            closer.stop();
            drawnNothing = view.m_pViewLabel->pixmap().isNull() && view.m_pTimer && view.m_iFramesRendered == 0;
            view.m_pExitButton->click();
        });
        closer.start(20);
        view.exec();
        QVERIFY(drawnNothing);
        // The frame timer exists while the view is open and must be gone once it has closed.
        QVERIFY(view.m_pTimer == nullptr);
    }
};

ZO_REGISTER_TEST(PanoramaViewTest)
#include "hdrpanoramaview_test.moc"
