// The preview calculation of the RAW adjustment dialog: one worker, requests
// that wait for it, the spinner and the progress ring, the histogram and the
// exposure strip over a real series.
#include "rawmodulepreviewfixture.h"

#include "GUI_ColorElement.h"
#include "GUI_PushButton.h"
#include "VX_settings.h"
#include "rawmodulegridcontrol.h"
#include "rawmodulegroup.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
using G = CRawModuleGroupData;

// Copies the preview of exposure i and develops it the way the worker must.
std::vector<unsigned short> DevelopDirectly(CExposureSeries& series, int i, SRawModuleData const& data)
{
    // i indexes m_vecExposures, the source order of the series, not the strip's own shorter list.
    CExposure* e = series.m_vecExposures[size_t(i)];
    // Three 16-bit values per pixel. Widening each factor first keeps the product out of int
    // arithmetic.
    const size_t n = size_t(e->m_iWidthPrev) * size_t(e->m_iHeightPrev) * 3;
    std::vector<unsigned short> out(n);
    // The result goes into a separate vector, so the exposure's preview buffer can still be
    // compared with it afterwards.
    series.CalcRAWAdjustOnBuffer(data.block, unsigned(e->m_iWidthPrev), unsigned(e->m_iHeightPrev), e->m_pBufferPrev,
                                 out.data(), -1, 0.0f, 1.0f, 1.0f);
    return out;
}
} // namespace

// Follows one full run: Update() starts the worker for the main view, its queued finish arrives in
// WaitIdle(), and the thumbnails then run one after another. The result is compared value by value
// with DevelopDirectly(), which makes the same calculation without a worker.
TEST_F(RawModulePreview, DevelopedPictureArrivesThroughTheWorker)
{
    LoadSeries(3);
    // The exposure change makes the developed picture differ from its source; the byte comparison
    // with the source below relies on that.
    Record().block.Set(SRawModuleData::eEXPOSE_EV, 0.8f);
    CRawModuleImage* image = Image();
    CaptureLog log;
    m_pDialog->InitPreview();
    m_pDialog->Update(3);
    // These checks must come before the event loop turns, because the finish that clears the
    // worker pointer is delivered through it.
    ASSERT_NE(CRawModuleLabel::g_pCalcThread, nullptr) << "the main view takes the free worker first";
    EXPECT_TRUE(image->IsCalculating());
    EXPECT_TRUE(m_pDialog->AreControlsDisabled());
    ASSERT_TRUE(WaitIdle());

    CExposure* master = m_pSeries->m_pMaster;
    ASSERT_NE(master, nullptr);
    const int index = m_pDialog->GetExposureSeries()->GetSelectedExposureSourceIdx();
    ASSERT_GE(index, 0);
    // GetSelectedExposureSourceIdx() counts in the order of m_vecExposures, so it can index the
    // series directly.
    EXPECT_EQ(m_pSeries->m_vecExposures[size_t(index)], master) << "the master is selected";
    EXPECT_FALSE(image->NeedsCalc());
    EXPECT_FALSE(image->IsCalculating());
    EXPECT_FALSE(m_pDialog->AreControlsDisabled());
    EXPECT_EQ(image->GetDisplayState(), 2);
    EXPECT_EQ(image->GetCalculatedExposure(), index);
    EXPECT_EQ(image->pixmap().size(), QSize(master->m_iWidthPrev, master->m_iHeightPrev));
    // Because the worker reads the exposure's own memory, the series must outlive the run.
    // TearDown() therefore waits for the worker before it releases the series.
    EXPECT_EQ(image->GetSource().pBuffer, master->m_pBufferPrev) << "the preview reads the exposure in place";

    const std::vector<unsigned short> expected = DevelopDirectly(*m_pSeries, index, Record());
    // Two black pictures would also compare equal, so the reference must hold at least one value
    // other than zero.
    EXPECT_NE(std::count(expected.begin(), expected.end(), 0), std::ptrdiff_t(expected.size())) << "a real picture";
    // memcmp counts bytes, hence two per 16-bit value.
    EXPECT_NE(0, std::memcmp(master->m_pBufferPrev, expected.data(), expected.size() * 2)) << "developed, source kept";
    ASSERT_EQ(image->GetDestination().pBuffer, CRawModuleImage::g_usImageBuffer.GetData());
    EXPECT_EQ(0, std::memcmp(image->GetDestination().pBuffer, expected.data(), expected.size() * 2));
    // The shown pixel is the high byte of the developed one.
    const QRgb shown = image->pixmap().toImage().pixel(10, 7);
    // Row 7, column 10, three values per pixel: with a width of 1000 this gives (7000 + 10) * 3 =
    // 21030 for red, and 21032 for blue.
    const size_t at = (size_t(7) * size_t(master->m_iWidthPrev) + 10) * 3;
    // A developed value of 0xABCD is shown as 0xAB. Checking both red and blue would reveal
    // swapped channels.
    EXPECT_EQ(qRed(shown), expected[at] >> 8);
    EXPECT_EQ(qBlue(shown), expected[at + 2] >> 8);

    // Each finish let the next thumbnail start until none waits.
    EXPECT_EQ(m_pDialog->GetExposureSeries()->GetNumExposures(), 3);
    EXPECT_EQ(m_pDialog->GetExposureSeries()->GetNumNeedsCalc(), 0);
    for (int k = 0; k < 3; ++k) {
        CRawModuleExposureLabel* thumb = m_pDialog->GetExposureSeries()->GetExposure(k)->GetLabel();
        CExposure* e = m_pSeries->m_vecExposures[size_t(k)];
        unsigned int w = 0;
        unsigned int h = 0;
        // The thumbnail is not shown at preview size; the expected size comes from the same series
        // function for each exposure.
        CExposureSeries::CalcRAWAdjustMinimumSize(unsigned(e->m_iWidthPrev), unsigned(e->m_iHeightPrev), &w, &h);
        EXPECT_EQ(thumb->GetDisplayState(), 2) << k;
        EXPECT_EQ(thumb->pixmap().size(), QSize(int(w), int(h))) << k;
        // The thumbnails are all expected to point to one static buffer, so after the last run it
        // cannot hold a separate picture for each. Only the address is compared here, not the
        // contents.
        EXPECT_EQ(thumb->GetSource().pBuffer, CRawModuleExposureLabel::g_usImageBuffer.GetData()) << "a reduced copy";
    }
}

// Only one worker may exist at a time. A request made while it runs must leave the label pending
// and otherwise unchanged, and the finish of the run must pick it up without a further call.
TEST_F(RawModulePreview, RequestDuringARunStartsNothingAndFollowsIt)
{
    LoadSeries(3);
    CRawModuleImage* image = Image();
    CaptureLog log;
    m_pDialog->InitPreview();
    m_pDialog->Update(3);
    CRawModuleCalcThread* running = CRawModuleLabel::g_pCalcThread;
    // The pointer is kept so that the later checks can tell the same worker from a replacement.
    ASSERT_NE(running, nullptr);
    // The finish is queued: until the event loop turns, the worker stays the dialog's one.
    CRawModuleExposureLabel* thumb = m_pDialog->GetExposureSeries()->GetExposure(2)->GetLabel();
    // The thumbnail has to be waiting already, otherwise the refused start below would prove
    // nothing.
    ASSERT_TRUE(thumb->NeedsCalc());
    // A copy, since the label's own parameters are what the refused call might change.
    const SRawModuleImageParam before = thumb->GetSource();
    thumb->StartCalc(2, Record());
    EXPECT_EQ(CRawModuleLabel::g_pCalcThread, running);
    EXPECT_TRUE(thumb->NeedsCalc());
    EXPECT_FALSE(thumb->IsCalculating());
    EXPECT_EQ(thumb->GetSource().pBuffer, before.pBuffer);
    // -1 means that this label has not calculated any exposure yet.
    EXPECT_EQ(thumb->GetCalculatedExposure(), -1);

    // A new request on the main view while it runs waits too, and follows the run.
    image->Update(true, 1, Record());
    EXPECT_EQ(CRawModuleLabel::g_pCalcThread, running);
    EXPECT_TRUE(image->NeedsCalc());
    // WaitIdle() returns only when no worker is left, so it covers the current run and those
    // started by its finish.
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(image->NeedsCalc());
    EXPECT_EQ(thumb->GetDisplayState(), 2);
    EXPECT_EQ(m_pDialog->GetExposureSeries()->GetNumNeedsCalc(), 0);
}

// Covers the ways in which StartCalc() has to give up before a worker exists: no series, an index
// outside it, a buffer that cannot be allocated, and controls that are held back.
TEST_F(RawModulePreview, RequestsWithoutAPictureComputeNothing)
{
    CRawModuleImage* image = Image();
    CaptureLog log;
    struct Case {
        int series;
        // unsigned(-1) is what a missing selection of -1 turns into, and 3 is one past the last of
        // three exposures (0 to 2). The first case runs with no series loaded.
        unsigned int index;
    } const cases[] = {{0, 0}, {3, unsigned(-1)}, {3, 3}, {3, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        if (c.series)
            LoadSeries(c.series);
        // The flag is set anew for each case, so that the check below shows that the refused start
        // did not clear it.
        image->SetNeedsCalc(true);
        image->StartCalc(c.index, Record());
        EXPECT_EQ(CRawModuleLabel::g_pCalcThread, nullptr);
        EXPECT_TRUE(image->NeedsCalc()) << "still pending";
        EXPECT_EQ(image->GetCalculatedExposure(), -1);
    }

    // A picture whose buffer cannot be had starts no worker and leaves the label as it was.
    CExposure* e = m_pSeries->m_vecExposures[1];
    // The real size is remembered because the exposure is used again further down.
    const int w = e->m_iWidthPrev;
    const int h = e->m_iHeightPrev;
    // 200000 * 200000 pixels with three 16-bit values each would take 240,000,000,000 bytes, so
    // growing the buffer is expected to fail.
    e->m_iWidthPrev = 200000;
    e->m_iHeightPrev = 200000;
    {
        // A capture of its own holds just the messages of this one request.
        CaptureLog grow;
        image->StartCalc(1, Record());
        EXPECT_NE(grow.Text().find("cannot grow"), std::string::npos) << grow.Text();
    }
    EXPECT_EQ(CRawModuleLabel::g_pCalcThread, nullptr);
    EXPECT_FALSE(image->GetSource().IsValid());
    EXPECT_FALSE(m_pDialog->AreControlsDisabled());
    // The real size must be back before the next request for the same exposure, so that only the
    // held controls can stop that one.
    e->m_iWidthPrev = w;
    e->m_iHeightPrev = h;

    // Controls held back by a pick: the request waits.
    ASSERT_TRUE(m_pDialog->DisableControls(nullptr));
    // The exposure is valid again here, so a missing worker can only come from the controls being
    // held.
    image->StartCalc(1, Record());
    EXPECT_EQ(CRawModuleLabel::g_pCalcThread, nullptr);
    EXPECT_FALSE(image->IsCalculating());
    // Releases the hold taken by DisableControls() before the fixture takes the dialog down.
    m_pDialog->EnableControls();
}

// OnProgressTimeout() is called by hand instead of by its timer, which makes the number of steps
// exact.
TEST_F(RawModulePreview, SpinnerTurnsBackwardsOnceTheDelayHasRun)
{
    CRawModuleImage* image = Image();
    image->OnProgressTimeout();
    EXPECT_FALSE(image->IsSpinnerVisible()) << "nothing pending";

    image->SetNeedsCalc(true);
    image->OnProgressTimeout();
    EXPECT_FALSE(image->IsSpinnerVisible()) << "the show delay has not run out";
    EXPECT_EQ(image->GetSpinnerStep(), 0);
    // The show delay ends in the event loop, so the spinner stays hidden until the loop has
    // turned.
    QCoreApplication::processEvents();
    // Stepping back from 0 wraps to 15, so the spinner has sixteen positions: 0, 15, 14, 13.
    const int expected[] = {15, 14, 13};
    for (int step : expected) {
        image->OnProgressTimeout();
        EXPECT_TRUE(image->IsSpinnerVisible());
        EXPECT_EQ(image->GetSpinnerStep(), step);
    }
    // Withdrawing the request hides the spinner at once, without another timeout.
    image->SetNeedsCalc(false);
    EXPECT_FALSE(image->IsSpinnerVisible());
    image->SetNeedsCalc(true);
    EXPECT_EQ(image->GetSpinnerStep(), 0) << "a new request starts over";
    image->SetNeedsCalc(false);
}

// Draws the ring on a canvas of its own and probes three points close to twelve, three and nine
// o'clock, which is enough to tell where the filling starts and which way it runs.
TEST_F(RawModulePreview, ProgressRingFillsClockwiseFromTwelve)
{
    CRawModuleImage* image = Image();
    image->setFixedSize(300, 200);
    QCoreApplication::processEvents();
    const QRect c = image->ContentsRect().toRect();
    // QRect::right() is left + width - 1, so a rectangle running from 0 to 299 has its centre at
    // 149.
    const QPoint centre((c.left() + c.right()) / 2, (c.top() + c.bottom()) / 2);
    struct Case {
        float progress;
        // The probes lie about 2.2 (top), 92 (right) and 268 (left) degrees clockwise from twelve.
        // One degree of progress reaches none of them, 180 degrees cover top and right, and a full
        // circle covers all three.
        bool right, left, top;
    } const cases[] = {{0.0f, false, false, false},
                       {1.0f / 360.0f, false, false, false},
                       {0.5f, true, false, true},
                       {1.0f, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        VX_UI_ResetGlobalCalculationProgress(); // the progress only grows
        VX_UI_SetGlobalCalculationProgress(c.progress);
        // The grey of 128 lies between the two thresholds, so a pixel the ring did not touch
        // counts as neither white nor black.
        QImage canvas(image->size(), QImage::Format_RGB32);
        canvas.fill(QColor(0x80, 0x80, 0x80));
        QPainter painter(&canvas);
        image->DrawInnerProgress(painter, 30);
        // Painting has to be finished before the pixels of the canvas are read.
        painter.end();
        auto white = [&](int dx, int dy) { return qRed(canvas.pixel(centre + QPoint(dx, dy))) > 200; };
        auto black = [&](int dx, int dy) { return qRed(canvas.pixel(centre + QPoint(dx, dy))) < 50; };
        EXPECT_EQ(white(27, 1), c.right);
        EXPECT_EQ(white(-26, 1), c.left);
        EXPECT_EQ(white(1, -26), c.top);
        EXPECT_TRUE(white(27, 1) || black(27, 1)) << "the ring is drawn";
        EXPECT_EQ(qRed(canvas.pixel(centre)), 0x80) << "inside the ring nothing";
    }
    // The progress is global to the process and would otherwise stay at its last value for the
    // tests that follow.
    VX_UI_ResetGlobalCalculationProgress();
}

// The image after Init() is the reference. An invalid picture and a failing calculation must both
// leave it untouched; only a successful one may replace it.
TEST_F(RawModulePreview, HistogramChangesOnlyOnEngineSuccess)
{
    CRawModuleTopControls* top = m_pDialog->GetTopControls();
    CRawModuleHistogramm* histogram = top->GetHistogramm();
    {
        CaptureLog quiet;
        top->Init();
    }
    const QImage empty = histogram->pixmap().toImage();
    ASSERT_EQ(empty.size(), QSize(416, 166));

    // 64 * 48 * 3 = 9216 values. The pattern below spreads them over the 16-bit range: i = 68
    // gives 66436, which wraps to 900.
    std::vector<unsigned short> picture(64 * 48 * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<unsigned short>((i * 977) & 0xffff);
    const SRawModuleImageParam param(picture.data(), QSize(64, 48));
    top->UpdateHistogramm(SRawModuleImageParam());
    EXPECT_EQ(histogram->pixmap().toImage(), empty) << "invalid picture";

    int calls = 0;
    // The hook stands in for the engine and reports failure after it has already written to the
    // output, so the result code must be looked at before the data is drawn.
    CRawModuleHistogramm::sm_fnCalcHistogram = [&](const uint16_t*, uint32_t* out, int, int, int, int, int, int, int,
                                                   int, int, int, int) {
        ++calls;
        out[0] = 0xffff0000u; // what a failing engine may leave behind
        return -1;
    };
    top->UpdateHistogramm(param);
    // Without this count, an unchanged image could also mean that the engine was not called at
    // all.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(histogram->pixmap().toImage(), empty) << "failure keeps the shown histogram";

    // With the hook removed the real calculation runs again on the same picture.
    CRawModuleHistogramm::sm_fnCalcHistogram = nullptr;
    top->UpdateHistogramm(param);
    const QImage drawn = histogram->pixmap().toImage();
    EXPECT_EQ(drawn.size(), QSize(416, 166));
    EXPECT_NE(drawn, empty);
}

TEST_F(RawModulePreview, ColourReadOutFollowsThePointer)
{
    CRawModuleTopControls* top = m_pDialog->GetTopControls();
    EXPECT_EQ(top->GetColor(), QColor(Qt::black));
    top->OnSetMouseColor(true, QColor(200, 100, 50));
    EXPECT_EQ(top->GetColor(), QColor(200, 100, 50));
    EXPECT_EQ(top->GetRGB()->Get(), QColor(200, 100, 50));
    EXPECT_TRUE(top->GetRGB()->isEnabled());
    EXPECT_EQ(top->GetColorField()->pixmap().toImage().pixelColor(1, 1), QColor(200, 100, 50));
    // The same colour is passed again, so the change to black can only come from the first
    // argument.
    top->OnSetMouseColor(false, QColor(200, 100, 50));
    EXPECT_EQ(top->GetColor(), QColor(Qt::black)) << "off the picture: black";
    EXPECT_FALSE(top->GetRGB()->isEnabled());
    EXPECT_FALSE(top->GetHSL()->isEnabled());
    EXPECT_EQ(top->GetHSL()->Get(), QColor(Qt::black));
}

// The strip keeps an index of its own next to the source index of each exposure. The steps walk
// through fewer and fewer usable exposures, each time rebuilding the list with Init().
TEST_F(RawModulePreview, StripListsUsableExposuresOnly)
{
    LoadSeries(3);
    // A dark exposure is left out, so strip entries 0 and 1 stand for source exposures 1 and 2.
    m_pSeries->m_vecExposures[0]->m_bDark = true;
    CRawModuleExposureSeries* strip = m_pDialog->GetExposureSeries();
    {
        // The preview the strip asks for logs from its own thread: it ends
        // before the log stops being captured.
        CaptureLog quiet;
        strip->Init();
        CRawModuleLabel::WaitForCalcThread();
    }
    ASSERT_EQ(strip->GetNumExposures(), 2);
    EXPECT_EQ(strip->GetExposure(0)->GetSourceIdx(), 1);
    EXPECT_EQ(strip->GetExposure(1)->GetSourceIdx(), 2);
    EXPECT_FALSE(strip->isHidden());
    const int master = strip->GetSelectedExposureIdx();
    ASSERT_GE(master, 0);
    EXPECT_TRUE(strip->GetExposure(master)->IsMaster());
    EXPECT_EQ(m_pSeries->m_vecExposures[size_t(strip->GetSelectedExposureSourceIdx())], m_pSeries->m_pMaster);
    // isVisible() is true only once a widget and its parents are shown, so pending show events are
    // handled first.
    QCoreApplication::processEvents();
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(strip->GetExposure(k)->GetMasterLabel()->isVisible(), k == master) << k;

    // A click selects and asks for the main preview and the controls.
    QSignalSpy update(strip, &CRawModuleExposureSeries::SigUpdate);
    // With two entries this gives the other one: 0 becomes 1, and 1 becomes 0.
    const int other = 1 - master;
    emit strip->GetExposure(other)->SigClicked();
    EXPECT_EQ(strip->GetSelectedExposureIdx(), other);
    ASSERT_EQ(update.count(), 1);
    EXPECT_EQ(update.at(0).at(0).toUInt(), 5u);
    strip->SelectExposure(7);
    EXPECT_EQ(strip->GetSelectedExposureIdx(), other) << "an index outside the list changes nothing";

    // A long file name is shortened in the middle; the tool tip carries it whole.
    m_pSeries->m_vecExposures[2]->m_strFileName = QString(60, QChar('a')) + QStringLiteral("_end.tif");
    // The name was set directly on the exposure, so the title has to be refreshed by hand. It is
    // 68 characters long here.
    strip->GetExposure(1)->UpdateTitle();
    EXPECT_TRUE(strip->GetExposure(1)->title().contains(QStringLiteral("...")));
    EXPECT_TRUE(strip->GetExposure(1)->title().endsWith(QStringLiteral("end.tif")));
    EXPECT_TRUE(strip->GetExposure(1)->toolTip().contains(m_pSeries->m_vecExposures[2]->m_strFileName));

    // Only one usable exposure: the strip hides.
    m_pSeries->m_vecExposures[2]->m_bSynthetic = true;
    {
        // The preview the strip asks for logs from its own thread: it ends
        // before the log stops being captured.
        CaptureLog quiet;
        // Exposure 0 is dark and exposure 2 is now synthetic, which leaves only exposure 1.
        strip->Init();
        // The wait also has to come before the series is released below, since a worker may be
        // reading its buffers.
        CRawModuleLabel::WaitForCalcThread();
    }
    EXPECT_EQ(strip->GetNumExposures(), 1);
    EXPECT_TRUE(strip->isHidden());

    // No series: empty, hidden, nothing selected, so the main view computes nothing.
    m_pSeries.reset();
    strip->Init();
    EXPECT_EQ(strip->GetNumExposures(), 0);
    // -1 is the value for no selection.
    EXPECT_EQ(strip->GetSelectedExposureSourceIdx(), -1);
}

TEST_F(RawModulePreview, RightButtonShowsTheSourceWhileHeld)
{
    LoadSeries(3);
    Record().block.Set(SRawModuleData::eEXPOSE_EV, 0.8f);
    CRawModuleImage* image = Image();
    CaptureLog log;
    m_pDialog->InitPreview();
    m_pDialog->Update(3);
    ASSERT_TRUE(WaitIdle());
    // The image rectangle read next is brought up to date first.
    image->CalcParam();
    const QPoint centre = image->GetImageRect().center().toPoint();
    CRawModuleHistogramm* histogram = m_pDialog->GetTopControls()->GetHistogramm();

    // The press lists the right button as held, while the release further down lists none.
    // sendEvent() delivers both synchronously, so the state can be checked straight away.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), image->mapToGlobal(QPointF(centre)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(image, &press);
    EXPECT_EQ(image->GetDisplayState(), 1);
    // Taken while the button is still down, to be compared in size with the developed picture
    // shown after the release.
    const QImage source = image->pixmap().toImage();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(centre), image->mapToGlobal(QPointF(centre)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(image, &release);
    EXPECT_EQ(image->GetDisplayState(), 2);
    EXPECT_EQ(image->GetMode(), CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(histogram->pixmap().isNull());
    EXPECT_EQ(source.size(), image->pixmap().size());
}

// With ZO_RAW_SCREENSHOT_MS set (under Xvfb) the finished dialog stays on
// screen that long, so that it can be looked at.
TEST_F(RawModulePreview, DialogWithPictureGridHorizonHistogramAndStrip)
{
    LoadSeries(3);
    // A fixed size keeps the layout, and with it the length of the line drawn below, independent
    // of the screen.
    m_pDialog->setFixedSize(1500, 900);
    m_pDialog->move(0, 0);
    CaptureLog log;
    m_pDialog->InitPreview();
    m_pDialog->Update(3);
    ASSERT_TRUE(WaitIdle());
    auto* grid = Custom<CRawModuleGridControl>(G::eITEM_DISTORTION_GRID);
    ASSERT_NE(grid, nullptr);
    grid->GetEnableButton()->click();
    m_pPanel->OnGroupSelected(-1);
    m_pPanel->GetGroups()[7]->Collapse(true);
    grid->GetOpacitySlider()->SetValue(80, false);
    QCoreApplication::processEvents();

    CRawModuleImage* image = Image();
    image->CalcParam();
    const QRectF r = image->GetImageRect();
    // The line starts at 20 percent of the width and 70 percent of the height, which leaves room
    // for it inside the picture.
    const QPoint a = (r.topLeft() + QPointF(r.width() * 0.2, r.height() * 0.7)).toPoint();
    // fromPolar() turns counter-clockwise, so the line rises to the right. A picture 1000 wide
    // gives a length of 500 and a rise of about 35 pixels.
    const QPoint b = QLineF::fromPolar(r.width() * 0.5, 4.0).translated(QPointF(a)).p2().toPoint();
    // Picking must be switched on before the press, so that the drag is taken as a horizon line.
    image->OnPickRotate(true);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(a), image->mapToGlobal(QPointF(a)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(image, &press);
    // A move changes no button but still reports the left one as held. No release follows, so the
    // checks see the line while it is being drawn.
    QMouseEvent move(QEvent::MouseMove, QPointF(b), image->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(image, &move);
    // repaint() draws immediately, so IsGridDrawn() can be asked in the next line.
    image->repaint();
    EXPECT_TRUE(image->IsGridDrawn());
    EXPECT_EQ(image->GetRotateState(), 2);
    EXPECT_TRUE(image->IsRotateValid());
    // 4 degrees come back as 240, that is 60 for each degree. The tolerance of 5 is about 0.08
    // degrees, room for the rounded end points.
    EXPECT_NEAR(image->GetPickedRotate(), 240, 5) << "a 4 degree line, snapped to whole pixels";
    EXPECT_FALSE(m_pDialog->GetExposureSeries()->isHidden());

    // An unset or non-numeric variable gives 0, and the loop below then ends at once.
    const int ms = qEnvironmentVariableIntValue("ZO_RAW_SCREENSHOT_MS");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    image->OnPickRotate(false);
}
