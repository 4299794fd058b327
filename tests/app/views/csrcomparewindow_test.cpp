// The super-resolution compare dialog: update flags of its controls, start
// state and results of each run, labels, and the image view's geometry
// (translation limits, radar, zoom placement), bitmaps and bad records.
#include "cshortcuthelper.h"
#include "csrcomparewindow.h"
#include "csure_image.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace
{
// An even RGB48 picture of one colour.
std::vector<uint16_t> Plain(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    // Three interleaved channels per pixel. The sizes are widened before multiplying so that the
    // product is not computed in int.
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// Owns the pixels that its record points to. The pair must outlive each use of the record by a
// dialog, and a copied pair would still point into the vectors of the first one.
struct SPair {
    std::vector<uint16_t> source, result;
    // Value-initialised, so the title and both texts are null unless a test sets them.
    VX_SRCOMPARE_DATA data{};
    // Source red, result blue, the result twice the source's size.
    SPair(int w, int h) : source(Plain(w, h, 65535, 0, 0)), result(Plain(2 * w, 2 * h, 0, 0, 65535))
    {
        data.before = source.data();
        data.before_width = w;
        data.before_height = h;
        data.after = result.data();
        data.after_width = 2 * w;
        data.after_height = 2 * h;
        data.center_x = 0.5f;
        data.center_y = 0.5f;
    }
};

// The dialog prepared as Show does, with the view at a fixed size, not shown.
void Prepare(CSRCompareWindow& dialog, const VX_SRCOMPARE_DATA& data, int mode, QSize viewSize = QSize(406, 306))
{
    // The record goes in first, because the controls and the view are then initialised for it. The
    // view gets its size before the final Update, since its rectangles depend on that size.
    dialog.Init(data);
    dialog.TopControls()->Init();
    dialog.Image()->Init();
    dialog.Image()->resize(viewSize);
    // Mode 1 is the mode after initialisation, so the handler is called only for the others.
    if (mode != 1)
        dialog.TopControls()->OnDisplayModeChanged(mode);
    // 0x3E sets the five flags from 0x02 to 0x20 and leaves out 0x01, 0x40 and 0x80.
    dialog.Update(0x3E);
}
} // namespace

// Display modes appear as numbers throughout: 0 and 1 are the split modes, 2 and 3 side by side,
// and the source is on the left in 1 and 3. Most tests use Prepare and never show the window; only
// those calling Show enter a modal run.
class SRCompareWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void controlsEmitTheirUpdateFlags_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<quint32>>("flags");
        // A new dialog starts in mode 1, so going to mode 0 stays within the split modes and needs
        // 0x10 alone. Changing to side by side adds 0x02, giving 0x12.
        QTest::newRow("split to split") << "mode" << 0 << QList<quint32>{0x10};
        QTest::newRow("split to side by side") << "mode" << 3 << QList<quint32>{0x12};
        // Switching on combines 0x40 and 0x80, while switching off sends the unrelated flag 0x01.
        QTest::newRow("zoom on") << "zoom" << 1 << QList<quint32>{0xC0};
        QTest::newRow("zoom off") << "zoom" << 0 << QList<quint32>{0x01};
        // The empty list demands that no signal is sent at all.
        QTest::newRow("zoom mode") << "zoommode" << 1 << QList<quint32>{};
        QTest::newRow("radar off") << "radar" << 0 << QList<quint32>{0x10};
    }
    void controlsEmitTheirUpdateFlags()
    {
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(QList<quint32>, flags);
        CSRCompareWindow dialog(nullptr);
        CSuRe_TopControls* top = dialog.TopControls();
        QSignalSpy spy(top, &CSuRe_TopControls::SigUpdate);
        if (control == "mode")
            top->OnDisplayModeChanged(value);
        else if (control == "zoom")
            top->OnZoomEnabled(value != 0);
        else if (control == "radar")
            top->OnRadarEnabled(value != 0);
        else
            top->OnZoomModeChanged(value);
        QList<quint32> emitted;
        for (const QList<QVariant>& args : spy)
            emitted << args.at(0).value<quint32>();
        // Comparing whole lists also catches a signal sent twice or in a different order.
        QCOMPARE(emitted, flags);
    }

    void displayModeSwapsTheLabelsAndMirrorsTheButtons()
    {
        CSRCompareWindow dialog(nullptr);
        const wchar_t* source = L"Quelle";
        // The character outside ASCII shows that the wide text survives its conversion to QString.
        const wchar_t* result = L"Ergebnis \u00fc";
        SPair pair(40, 30);
        pair.data.before_text = source;
        pair.data.after_text = result;
        Prepare(dialog, pair.data, 1);
        CSuRe_InfoAera* info = dialog.InfoArea();
        // The labels are filled by this call, so it must come before they are read.
        info->OnSetInfo();
        QCOMPARE(info->m_pLeftLabel->text(), QStringLiteral("Quelle"));
        QCOMPARE(info->m_pRightLabel->text(), QStringLiteral("Ergebnis \u00fc"));
        // Pressing a mode button relabels first, then the buttons follow the new mode.
        dialog.TopControls()->m_pDisplayModeGroup->button(0)->click();
        // Mode 0 puts the result on the left, so the left label must now carry the result's text.
        QCOMPARE(int(dialog.TopControls()->GetDisplayMode()), 0);
        QCOMPARE(info->m_pLeftLabel->text(), QStringLiteral("Ergebnis \u00fc"));
        QVERIFY(dialog.TopControls()->m_pDisplayModeGroup->button(0)->isChecked());
        QVERIFY(!dialog.TopControls()->m_pDisplayModeGroup->button(1)->isChecked());
        // Zoom modes are offered only while the zoom is on.
        for (QAbstractButton* b : dialog.TopControls()->m_pZoomModeGroup->buttons())
            QVERIFY(!b->isEnabled());
        // Goes through the real button, so its connection to the zoom state is tested as well.
        dialog.TopControls()->m_pZoomButton->click();
        for (QAbstractButton* b : dialog.TopControls()->m_pZoomModeGroup->buttons())
            QVERIFY(b->isEnabled());
    }

    void nullTextsGiveTheDefaults()
    {
        CSRCompareWindow dialog(nullptr);
        SPair pair(40, 30);
        dialog.Init(pair.data);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Compare view"));
        QCOMPARE(dialog.InfoArea()->GetOriginalText(), QStringLiteral("Compare Window Original Image FAMILY_BROVA"));
        QCOMPARE(dialog.InfoArea()->GetResultText(), QStringLiteral("Compare Window Processed Image FAMILY_BROVA"));
        pair.data.title = L"Vergleich";
        // A second Init on the same dialog must replace the title that the first one set.
        dialog.Init(pair.data);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vergleich"));
    }

    void everyRunStartsAfreshAndReportsHowItClosed()
    {
        // One dialog serves both runs on purpose: state left over from the first would show up in
        // the second.
        CSRCompareWindow dialog(nullptr);
        SPair pair(60, 40);
        struct SRun {
            bool accept;
            int expected;
        };
        const SRun runs[] = {{true, GUI::CDialog::eACCEPTED}, {false, GUI::CDialog::eREJECTED}};
        for (const SRun& run : runs) {
            bool checked = false;
            // Must be set up before Show, which returns only once the dialog is closed; the
            // callback runs meanwhile and does the closing.
            QPointer<QTimer> poll = OnModal([&](QWidget* w) {
                CSuRe_TopControls* top = dialog.TopControls();
                // The start state is recorded here and verified after Show. The flag starts as
                // false, so a callback that never ran fails the test too.
                checked = w == &dialog && top->GetDisplayMode() == 1 && top->IsRadarEnabled() &&
                          !top->IsZoomEnabled() && top->GetZoomMode() == 0 &&
                          !dialog.PageControls()->m_pDiscardButton->isVisible() &&
                          dialog.PageControls()->m_pAcceptButton->isVisible() && !dialog.Image()->m_MainView.isNull();
                // Change everything; the next run must not see it.
                top->OnDisplayModeChanged(2);
                top->m_pZoomButton->click();
                top->OnZoomModeChanged(1);
                if (run.accept)
                    dialog.PageControls()->m_pAcceptButton->click();
                else
                    dialog.close();
            });
            // The accept button must give eACCEPTED, and closing the window eREJECTED.
            QCOMPARE(dialog.Show(pair.data), run.expected);
            StopPoll(poll);
            QVERIFY(checked);
            // Between runs the dialog holds neither the caller's pictures nor pixel memory.
            QVERIFY(dialog.Data().after == nullptr && dialog.Data().before == nullptr);
            QVERIFY(dialog.Image()->m_MainView.isNull() && dialog.Image()->m_Radar.isNull());
        }
    }

    void translationLimitsAndRadarAvailability_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("sourceWidth");
        QTest::addColumn<int>("sourceHeight");
        QTest::addColumn<QPoint>("minimum");
        QTest::addColumn<QPoint>("maximum");
        QTest::addColumn<bool>("radar");
        // View 406 x 306: frame 394 x 294. The result is twice the source.
        // Small split picture: whole and centred, moves sideways up to the divider only.
        QTest::newRow("split small") << 1 << 50 << 40 << QPoint(0, 0) << QPoint(100, 0) << false;
        // The result is 1000 x 800 and the divider is at 394 / 2 = 197. At x = 197 - 1000 = -803
        // the picture's right edge meets the divider, at x = 197 its left edge does. From y = 294
        // - 800 = -506 to 0 the picture covers the frame's full height.
        QTest::newRow("split large") << 0 << 500 << 400 << QPoint(197 - 1000, 294 - 800) << QPoint(197, 0) << true;
        // Each picture has a pane 197 wide and must keep it covered, so x ends at 0 instead of
        // 197.
        QTest::newRow("side by side large") << 3 << 500 << 400 << QPoint(197 - 1000, 294 - 800) << QPoint(0, 0) << true;
        // A result of 100 x 80 fits whole into a pane of 197 x 294, so it cannot move and needs no
        // radar.
        QTest::newRow("side by side small") << 2 << 50 << 40 << QPoint(0, 0) << QPoint(0, 0) << false;
    }
    void translationLimitsAndRadarAvailability()
    {
        QFETCH(int, mode);
        QFETCH(int, sourceWidth);
        QFETCH(int, sourceHeight);
        QFETCH(QPoint, minimum);
        QFETCH(QPoint, maximum);
        QFETCH(bool, radar);
        CSRCompareWindow dialog(nullptr);
        SPair pair(sourceWidth, sourceHeight);
        Prepare(dialog, pair.data, mode);
        CSuRe_Image* view = dialog.Image();
        const auto [lo, hi] = view->PicTranslationLimit();
        QCOMPARE(lo, minimum);
        QCOMPARE(hi, maximum);
        QCOMPARE(view->IsRadarAvailable(), radar);
        // Even with no flag set, Update brings the radar button in line with what the view offers.
        dialog.TopControls()->Update(0);
        QCOMPARE(dialog.TopControls()->m_pRadarButton->isEnabled(), radar);
        // However far it is pushed, the translation stays within the limits and the marker inside the radar.
        for (const QPoint push : {QPoint(-100000, -100000), QPoint(100000, 100000)}) {
            // Both pushes overshoot on both axes, so each must end exactly on a limit.
            view->CommitPicTranslation(push);
            QCOMPARE(view->m_Translation, push.x() < 0 ? minimum : maximum);
            // Refreshes the marker for the new translation before it is compared with the radar.
            view->Update(0x10);
            if (radar)
                QVERIFY(view->m_rRadar.contains(view->m_rMarker));
        }
    }

    void centreNamesThePointReallyInTheMiddle()
    {
        CSRCompareWindow dialog(nullptr);
        SPair pair(500, 400);
        Prepare(dialog, pair.data, 1);
        CSuRe_Image* view = dialog.Image();
        // Far outside: clamped to the limit, and the centre tells where the view really is.
        view->SetPicCenterPos(QPointF(5.0, -3.0));
        const auto [lo, hi] = view->PicTranslationLimit();
        // 5.0 is cut to the last column, 999 of 1000, so x is 197 - 999 = -802. Centring the top
        // row would need y = 147, but the limit holds the picture's top at the frame's top.
        QCOMPARE(view->m_Translation, QPoint(197 - 999, hi.y()));
        QVERIFY(view->m_Translation.x() >= lo.x());
        // The stored centre is worked back from the limited translation: x = 197 + 802 = 999 of
        // 1000, and y = 294 / 2 = 147 of 800 instead of the requested -3.
        QCOMPARE(view->m_PicCenter, QPointF(999.0 / 1000.0, 147.0 / 800.0));
        // A drag moves the picture pixel for pixel.
        view->SetPicCenterPos(QPointF(0.5, 0.5));
        const QPoint before = view->m_Translation;
        view->m_LastDragPos = QPoint(200, 150);
        // The mouse goes from (200, 150) to (190, 140), a step of (-10, -10), and the translation
        // changes by the same amount.
        view->SetDragPicTranslation(QPoint(190, 140));
        QCOMPARE(view->m_Translation, before - QPoint(10, 10));
    }

    void radarSitsInTheCornerOppositeTheSource()
    {
        for (const int mode : {0, 1, 2, 3}) {
            CSRCompareWindow dialog(nullptr);
            SPair pair(500, 400);
            Prepare(dialog, pair.data, mode);
            CSuRe_Image* view = dialog.Image();
            QVERIFY(view->m_rRadar.isValid());
            // The radar keeps 42 pixels free below it in each mode. In modes 1 and 3 it is the
            // same distance from the left edge, in 0 and 2 from the right, which is the side that
            // shows the source.
            QCOMPARE(view->m_rWidget.bottom() - view->m_rRadar.bottom(), 42);
            if (mode == 1 || mode == 3)
                QCOMPARE(view->m_rRadar.left(), 42);
            else
                QCOMPARE(view->m_rWidget.right() - view->m_rRadar.right(), 42);
            // Aspect of the result picture, inside a quarter of the frame.
            QVERIFY(view->m_rRadar.width() <= qRound(view->m_rFrame.width() / 4.0));
            // The result is 1000 x 800, that is 5:4, so width * 4 equals height * 5 apart from
            // rounding. One pixel of height is worth 5 here; a radar of 99 x 79 would give 396 -
            // 395 = 1.
            QVERIFY(qAbs(view->m_rRadar.width() * 4 - view->m_rRadar.height() * 5) <= 5);
        }
    }

    void bitmapShowsEachPictureOnItsSide_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sourceLeft");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("3") << 3 << true;
    }
    void bitmapShowsEachPictureOnItsSide()
    {
        QFETCH(int, mode);
        QFETCH(bool, sourceLeft);
        CSRCompareWindow dialog(nullptr);
        SPair pair(500, 400);
        Prepare(dialog, pair.data, mode);
        const QImage& bitmap = dialog.Image()->m_MainView;
        QCOMPARE(bitmap.size(), dialog.Image()->m_rVisible.size());
        // A full 16-bit channel, 65535, becomes 255, and the alpha is opaque.
        const QRgb red = 0xFFFF0000u, blue = 0xFF0000FFu;
        // The pictures are large enough to cover their halves, so points near the upper corners
        // hit picture, well away from the divider and the radar at the bottom.
        QCOMPARE(bitmap.pixel(5, 5), sourceLeft ? red : blue);
        QCOMPARE(bitmap.pixel(bitmap.width() - 5, 5), sourceLeft ? blue : red);
    }

    void zoomWindowStaysBesideTheMouse()
    {
        CSRCompareWindow dialog(nullptr);
        SPair pair(500, 400);
        Prepare(dialog, pair.data, 1);
        CSuRe_TopControls* top = dialog.TopControls();
        CSuRe_Image* view = dialog.Image();
        top->OnZoomEnabled(true);
        top->OnZoomModeChanged(1);
        // zw = 79: the window switches sides when less than 79 - 1 + 63 pixels remain.
        const int zw = view->m_rZoomSize.width();
        // The steps below are chosen for this width, so it is pinned first.
        QCOMPARE(zw, 79);
        struct SStep {
            int x;
            bool leftOfMouse;
        };
        // The order matters, because the window keeps its side until room runs out. At 300 only
        // about 106 of 406 pixels remain on the right, less than 79 - 1 + 63 = 141, so it goes
        // left; at 200 it stays there. At 100 the left is too narrow and it goes right, where at
        // 250 about 156 pixels are still enough.
        const SStep steps[] = {{150, false}, {300, true}, {200, true}, {100, false}, {250, false}};
        for (const SStep& s : steps) {
            const QPoint pos(s.x, 60);
            // Placing comes first; UpdateZoomImage then draws for the place chosen here.
            QVERIFY(view->UpdateZoom(pos));
            QVERIFY(view->UpdateZoomImage());
            QCOMPARE(view->m_rZoomFrame.width(), zw + 12);
            QVERIFY2(s.leftOfMouse ? view->m_rZoomFrame.right() < pos.x() : view->m_rZoomFrame.left() > pos.x(),
                     qPrintable(QString::number(s.x)));
        }
        // Centred mode, and nothing over the radar picture or outside the picture.
        top->OnZoomModeChanged(0);
        QVERIFY(view->UpdateZoom(QPoint(200, 60)));
        QCOMPARE(view->m_rZoomFrame.center().x(), 200);
        QVERIFY(view->ShowRadar());
        // The return value does not matter here; what counts is that the frame is hidden over the
        // radar.
        view->UpdateZoom(view->m_rRadar.center());
        QVERIFY(!view->m_bZoomFrameShown);
        // The view is 12 pixels larger than its frame each way, so (2, 2) lies in the border
        // outside the picture.
        QVERIFY(!view->UpdateZoom(QPoint(2, 2)));
    }

    void zoomSplitLineFollowsTheMouseAtThePictureEdge()
    {
        CSRCompareWindow dialog(nullptr);
        SPair pair(500, 400);
        Prepare(dialog, pair.data, 1);
        CSuRe_Image* view = dialog.Image();
        dialog.TopControls()->OnZoomEnabled(true);
        // Picture's top-left corner in the view; the mouse near it.
        view->SetPicCenterPos(QPointF(0.0, 0.0));
        // Refreshes the view for the moved picture before its drawing translation is read.
        view->Update(0x10);
        const QPoint t = view->ImageDrawTranslation();
        // Three pixels inside the picture's corner, in view coordinates: the origin of the visible
        // area plus the drawing offset. So close to the corner, the zoomed area reaches past the
        // picture to the left and above.
        const QPoint pos(view->m_rVisible.left() + t.x() + 3, view->m_rVisible.top() + t.y() + 3);
        QVERIFY(view->UpdateZoom(pos));
        // The bitmap is shifted inside the window; the uncovered part shows the checkerboard.
        QVERIFY(view->m_rZoomPicture.left() > view->m_rZoomFrame.left());
        QVERIFY(view->m_rZoomPicture.top() > view->m_rZoomFrame.top());
        QVERIFY(view->UpdateZoomImage());
    }

    void badRecordsDrawNothing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("zero size") << 0 << 0 << true;
        QTest::newRow("negative size") << -1 << -1 << true;
        QTest::newRow("no pictures") << 200 << 100 << false;
        // One side alone being zero must be enough to make the record empty.
        QTest::newRow("one row") << 1 << 0 << true;
    }
    void badRecordsDrawNothing()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, pictures);
        CSRCompareWindow dialog(nullptr);
        SPair pair(8, 8);
        VX_SRCOMPARE_DATA data = pair.data;
        // Only the record's copy is changed; the pair's 8 x 8 buffers stay allocated behind the
        // pointers.
        data.before_width = data.after_width = width;
        data.before_height = data.after_height = height;
        if (!pictures)
            data.before = data.after = nullptr;
        Prepare(dialog, data, 1);
        CSuRe_Image* view = dialog.Image();
        dialog.TopControls()->OnZoomEnabled(true);
        // Sets all eight low flags, so each kind of update they select meets the bad record.
        view->Update(0xFF);
        QVERIFY(view->m_MainView.isNull());
        QVERIFY(view->m_Radar.isNull());
        // The zoom may give up either when it is placed or when it is drawn; both at once must not
        // succeed.
        QVERIFY(!view->UpdateZoom(QPoint(100, 100)) || !view->UpdateZoomImage());
        // It still runs and closes.
        QPointer<QTimer> poll = OnModal([&](QWidget*) { dialog.close(); });
        QCOMPARE(dialog.Show(data), int(GUI::CDialog::eREJECTED));
        StopPoll(poll);
    }

    void toggleZoomKeyClicksTheZoomButton()
    {
        CSRCompareWindow dialog(nullptr);
        // Without a helper there are no key assignments, so no shortcut may be created.
        dialog.CreateShortcuts(nullptr);
        QVERIFY(dialog.findChildren<QShortcut*>().isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
        {
            // The inner block destroys the file object, which flushes and closes it, before the
            // helper opens the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[SRCompareWindow]\ntoggleZoom=Z\n");
        }
        CShortcutHelper helper(path);
        dialog.CreateShortcuts(&helper);
        const QList<QShortcut*> shortcuts = dialog.findChildren<QShortcut*>();
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts.first()->key(), QKeySequence(QStringLiteral("Z")));
        // Emitting the signal directly needs neither a visible window nor keyboard focus. The
        // second time must switch the zoom off again, since the key clicks a toggle button.
        emit shortcuts.first()->activated();
        QVERIFY(dialog.TopControls()->IsZoomEnabled());
        emit shortcuts.first()->activated();
        QVERIFY(!dialog.TopControls()->IsZoomEnabled());
    }

    void fixedSizeIsMostOfTheScreen()
    {
        QCOMPARE(CSRCompareWindow::FixedSizeForScreen(QSize(1920, 1080)), QSize(1632, 918));
        // 85 percent of each side, cut down to whole pixels: 1366 * 0.85 = 1161.1 gives 1161, and
        // 768 * 0.85 = 652.8 gives 652 and not 653.
        QCOMPARE(CSRCompareWindow::FixedSizeForScreen(QSize(1366, 768)), QSize(1161, 652));
    }
};

ZO_REGISTER_TEST(SRCompareWindowTest)
#include "csrcomparewindow_test.moc"
