// The stencil model: clamping, packing and sorting of the slots, selection,
// key moves, mouse editing, the best-match search and its failures, and the
// engine record rebuilt from the slots.
#include "stencil_fixture.h"

#include "GUI_Slider.h"
#include "VX_calc_mask.h"

#include "../engine/picture_files.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
using F = StencilViewFixture;

TEST(StencilModel, UpdateKeepsTheDiscsInsideAPortraitPicture)
{
    // 400 x 800: a radius of 0.05 is 20 pixels, 0.05 of the width and 0.025 of the height.
    F f(400, 800, 300, 600);
    struct {
        QPointF dst, src;
        float r;
        QPointF dstOut, srcOut;
        float rOut;
    } const cases[] = {
        {{1.5, -2.0}, {0.0, 1.0}, 0.2f, {0.9975, 0.0}, {0.05, 0.975}, 0.05f},
        {{-1.0, 3.0}, {1.0, 0.0}, 0.05f, {0.0, 0.99875}, {0.95, 0.025}, 0.05f},
        {{0.5, 0.5}, {0.3, 0.6}, 0.001f, {0.5, 0.5}, {0.3, 0.6}, 0.009f},
    };
    for (auto const& c : cases) {
        f.view->Clear();
        ASSERT_TRUE(f.view->SetStencilData(0, F::Data(c.dst, c.src, c.r)));
        f.view->Update();
        SStencilData const& d = f.view->GetStencilData(0);
        EXPECT_FLOAT_EQ(d.fRadiusRel, c.rOut);
        EXPECT_NEAR(d.ptDstPosRel.x(), c.dstOut.x(), 1e-6);
        EXPECT_NEAR(d.ptDstPosRel.y(), c.dstOut.y(), 1e-6);
        EXPECT_NEAR(d.ptSrcPosRel.x(), c.srcOut.x(), 1e-6);
        EXPECT_NEAR(d.ptSrcPosRel.y(), c.srcOut.y(), 1e-6);
    }
}

TEST(StencilModel, SortMovesOnlyLargerStencilsUp)
{
    F f(200, 100, 400, 200);
    auto radii = [&f] {
        std::vector<float> r;
        for (unsigned int i = 0; i < f.view->GetNumStencils(); ++i)
            r.push_back(f.view->GetStencilData(i).fRadiusRel);
        return r;
    };
    struct {
        std::vector<float> in, out;
    } const cases[] = {
        {{0.01f, 0.03f, 0.02f}, {0.02f, 0.03f, 0.01f}}, // not a full sort
        {{0.02f, 0.02f, 0.02f}, {0.02f, 0.02f, 0.02f}},
        {{0.05f, 0.01f}, {0.05f, 0.01f}},
        {{0.01f, 0.05f}, {0.05f, 0.01f}},
    };
    for (auto const& c : cases) {
        f.view->Clear();
        for (unsigned int i = 0; i < c.in.size(); ++i)
            f.view->SetStencilData(i, F::Data({0.1 * (i + 1), 0.5}, {0.5, 0.5}, c.in[i]));
        f.view->SortStencils();
        EXPECT_EQ(radii(), c.out);
    }
    // Equal stencils keep their order: told apart by their destinations.
    f.view->Clear();
    for (unsigned int i = 0; i < 3; ++i)
        f.view->SetStencilData(i, F::Data({0.1 * (i + 1), 0.5}, {0.5, 0.5}, 0.02f));
    f.view->SortStencils();
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(f.view->GetStencilData(i).ptDstPosRel.x(), 0.1 * (i + 1));
}

TEST(StencilModel, DeletingKeepsTheSlotsPackedAndSelectsTheNextBelow)
{
    F f(200, 100, 400, 200);
    for (unsigned int i = 0; i < 3; ++i)
        f.view->SetStencilData(i, F::Data({0.2 * (i + 1), 0.5}, {0.5, 0.2}, 0.02f));
    QSignalSpy pixmap(f.view, &CStencilLabel::SigCreatePixmap);
    f.view->Select(0);
    f.view->DeleteSelected();
    EXPECT_EQ(f.view->GetNumStencils(), 2u);
    EXPECT_DOUBLE_EQ(f.view->GetStencilData(0).ptDstPosRel.x(), 0.4);
    EXPECT_DOUBLE_EQ(f.view->GetStencilData(1).ptDstPosRel.x(), 0.6);
    EXPECT_FALSE(f.view->IsStencilValid(2));
    // Backwards from slot 0 wraps to 199 and walks down to the highest stencil.
    EXPECT_EQ(f.view->SelectedIdx(), 1u);
    EXPECT_EQ(pixmap.count(), 1);

    f.view->Select(1);
    f.view->DeleteSelected();
    EXPECT_EQ(f.view->SelectedIdx(), 0u);
    f.view->DeleteSelected();
    EXPECT_EQ(f.view->GetNumStencils(), 0u);
    EXPECT_EQ(f.view->SelectedIdx(), CStencilLabel::uiNONE);
    f.view->DeleteSelected(); // nothing selected: nothing happens
    EXPECT_EQ(pixmap.count(), 3);
}

TEST(StencilModel, SelectOtherWrapsBothWays)
{
    F f(200, 100, 400, 200);
    for (unsigned int i = 0; i < 3; ++i)
        f.view->SetStencilData(i, F::Data({0.2 * (i + 1), 0.5}, {0.5, 0.2}, 0.02f));
    struct {
        unsigned int from;
        bool forward;
        unsigned int to;
    } const cases[] = {
        {CStencilLabel::uiNONE, true, 0},
        {CStencilLabel::uiNONE, false, 2},
        {0, true, 1},
        {2, true, 0},
        {0, false, 2},
        {1, false, 0},
    };
    for (auto const& c : cases) {
        f.view->SelectOther(c.from, c.forward);
        EXPECT_EQ(f.view->SelectedIdx(), c.to) << c.from << (c.forward ? " forward" : " backward");
    }
    f.view->Clear();
    f.view->SelectOther(CStencilLabel::uiNONE, true);
    EXPECT_EQ(f.view->SelectedIdx(), CStencilLabel::uiNONE);
}

TEST(StencilModel, AddingStopsAtTwoHundredAndTheRawRecordFollowsTheSlots)
{
    F f(200, 100, 400, 200);
    SStencilRawData const* raw = f.view->GetStencilRawData();
    EXPECT_EQ(raw->uiNumStencils, 0u);
    for (unsigned int i = 0; i < CStencilLabel::uiNUM_SLOTS; ++i)
        f.view->SetStencilData(i, F::Data({i / 200.0, 0.25}, {0.75, i / 400.0}, 0.01f + i * 0.0001f));
    raw = f.view->GetStencilRawData();
    ASSERT_EQ(raw->uiNumStencils, 200u);
    for (unsigned int i = 0; i < 200; ++i) {
        EXPECT_FLOAT_EQ(raw->afDstX[i], float(i / 200.0));
        EXPECT_FLOAT_EQ(raw->afSrcY[i], float(i / 400.0));
        EXPECT_FLOAT_EQ(raw->afRadiusRel[i], 0.01f + i * 0.0001f);
    }
    // No 201st: neither by adding nor by setting.
    EXPECT_EQ(f.view->AddStencil(QPointF(0.5, 0.5)), 200u);
    EXPECT_FALSE(f.view->SetStencilData(200, F::Data({0.5, 0.5}, {0.5, 0.5}, 0.02f)));
    EXPECT_EQ(f.view->GetNumStencils(), 200u);
    EXPECT_EQ(f.view->SelectedIdx(), CStencilLabel::uiNONE);
    EXPECT_EQ(f.view->GetStencilData(250).fRadiusRel, 0.025f) << "an empty slot answers the reset record";
}

TEST(StencilModel, RestoredRecordsAreRefusedOrLimited)
{
    F f(200, 100, 400, 200);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        SStencilData d;
        bool stored;
        float radius;
    } const cases[] = {
        {F::Data({nan, 0.5}, {0.5, 0.5}, 0.02f), false, 0.0f},
        {F::Data({0.5, 0.5}, {0.5, inf}, 0.02f), false, 0.0f},
        {F::Data({0.5, -inf}, {0.5, 0.5}, 0.02f), false, 0.0f},
        {F::Data({0.5, 0.5}, {0.5, 0.5}, float(nan)), false, 0.0f},
        {F::Data({0.5, 0.5}, {0.5, 0.5}, 10.0f), true, 0.5f},
        {F::Data({1e9, -1e9}, {1e9, 0.5}, 0.2f), true, 0.2f}, // the engine skips positions outside 0..1
    };
    for (auto const& c : cases) {
        f.view->Clear();
        EXPECT_EQ(f.view->SetStencilData(0, c.d), c.stored);
        EXPECT_EQ(f.view->GetNumStencils(), c.stored ? 1u : 0u);
        if (c.stored) {
            EXPECT_FLOAT_EQ(f.view->GetStencilData(0).fRadiusRel, c.radius);
        }
    }
    // A refused record in the middle of a restore leaves no gap.
    f.view->Clear();
    f.view->SetStencilData(0, F::Data({0.1, 0.5}, {0.5, 0.5}, 0.02f));
    f.view->SetStencilData(1, F::Data({nan, 0.5}, {0.5, 0.5}, 0.02f));
    f.view->SetStencilData(2, F::Data({0.3, 0.5}, {0.5, 0.5}, 0.02f));
    EXPECT_EQ(f.view->GetNumStencils(), 2u);
    EXPECT_TRUE(f.view->IsStencilValid(1));
    EXPECT_DOUBLE_EQ(f.view->GetStencilData(1).ptDstPosRel.x(), 0.3);

    // Even a record at 10 times the picture copies without harm: limited to half
    // the picture, it copies a disc of 50 pixels about the destination.
    f.view->Clear();
    ASSERT_TRUE(f.view->SetStencilData(0, F::Data({0.5, 0.5}, {0.25, 0.5}, 10.0f)));
    SStencilRawData const* raw = f.view->GetStencilRawData();
    ASSERT_EQ(raw->uiNumStencils, 1u);
    EXPECT_FLOAT_EQ(raw->afRadiusRel[0], 0.5f);
    std::vector<unsigned short> out = f.picture;
    VX_UI_StencilCopyAll(int(raw->uiNumStencils), raw->afDstX, raw->afDstY, raw->afRadiusRel, raw->afSrcX, raw->afSrcY,
                         200, 100, out.data(), f.picture.data());
    const auto at = [](int x, int y) { return (size_t(y) * 200 + size_t(x)) * 3; };
    for (size_t c = 0; c < 3; ++c) {
        // The centre takes the source's pixel whole; a corner, out of reach, keeps its own.
        EXPECT_EQ(out[at(100, 50) + c], f.picture[at(50, 50) + c]) << c;
        EXPECT_EQ(out[at(0, 0) + c], f.picture[at(0, 0) + c]) << c;
        EXPECT_EQ(out[at(199, 99) + c], f.picture[at(199, 99) + c]) << c;
    }
    // Only the disc changed.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            if ((x - 100) * (x - 100) + (y - 50) * (y - 50) >= 2500) {
                ASSERT_EQ(out[at(x, y)], f.picture[at(x, y)]) << x << "," << y;
            }
        }
}

TEST(StencilModel, KeyMovesShiftTheDestinationByPicturePixels)
{
    F f(1000, 500, 400, 200);
    f.view->SetStencilData(0, F::Data({0.3, 0.4}, {0.7, 0.6}, 0.02f));
    f.view->Select(0);
    f.view->MoveSelected(QPoint(10, 0));
    EXPECT_NEAR(f.view->GetStencilData(0).ptDstPosRel.x(), 0.31, 1e-9);
    f.view->MoveSelected(QPoint(0, -5));
    EXPECT_NEAR(f.view->GetStencilData(0).ptDstPosRel.y(), 0.39, 1e-9);
    EXPECT_EQ(f.view->GetStencilData(0).ptSrcPosRel, QPointF(0.7, 0.6)) << "a source placed by hand stays";
}

TEST(StencilModel, FailedSearchMakesTheSourceManual)
{
    F f(200, 100, 400, 200);
    // A destination outside the picture has no match: the source stays and turns manual.
    f.view->SetStencilData(0, F::Data({1.5, 0.5}, {0.3, 0.4}, 0.02f, true));
    QSignalSpy pixmap(f.view, &CStencilLabel::SigCreatePixmap);
    f.view->FindBestMatch(0);
    EXPECT_FALSE(f.view->GetStencilData(0).bFindBestMatch);
    EXPECT_EQ(f.view->GetStencilData(0).ptSrcPosRel, QPointF(0.3, 0.4));
    EXPECT_EQ(pixmap.count(), 1);

    // A picture of one pixel has no room for a source.
    std::vector<unsigned short> one(3, 1000);
    f.painter->CreateResources(one.data(), 1, 1);
    f.view->Update();
    f.view->SetStencilData(0, F::Data({0.5, 0.5}, {0.5, 0.5}, 0.02f, true));
    f.view->FindBestMatch(0);
    EXPECT_FALSE(f.view->GetStencilData(0).bFindBestMatch);

    // Without a picture no search runs and nothing changes.
    f.painter->FreeResources();
    f.view->SetStencilData(0, F::Data({0.5, 0.5}, {0.1, 0.1}, 0.02f, true));
    f.view->FindBestMatch(0);
    EXPECT_TRUE(f.view->GetStencilData(0).bFindBestMatch);
}

TEST(StencilModel, AutomaticSourceIsSearchedAwayFromTheDestination)
{
    F f(200, 100, 400, 200);
    const unsigned int i = f.view->AddStencil(QPointF(0.5, 0.5));
    ASSERT_EQ(i, 0u);
    SStencilData const& d = f.view->GetStencilData(0);
    EXPECT_TRUE(d.bFindBestMatch);
    // Outside the destination disc widened by the radius plus a pixel.
    const double dx = (d.ptSrcPosRel.x() - 0.5) * 200.0;
    const double dy = (d.ptSrcPosRel.y() - 0.5) * 100.0;
    EXPECT_GT(std::sqrt(dx * dx + dy * dy), 2.0 * 0.025 * 100.0);
}

// A left press on a source of a shown stencil and a drag of 40 view pixels
// moves the source by 40 view pixels and switches its search off; the
// preview is rebuilt once, at the release.
TEST(StencilModel, DraggingASourceMakesItManual)
{
    F f(200, 175, 800, 700); // fitted at zoom 1, editable: 0.009 x 700 = 6.3 pixels
    ASSERT_TRUE(f.view->IsStencilEditEnabled());
    f.painter->SetShowSources(true);
    f.view->SetStencilData(0, F::Data({0.3, 0.5}, {0.7, 0.5}, 0.05f, true));
    f.view->Update();
    const QPoint src = f.ViewPoint(QPointF(0.7, 0.5));
    QSignalSpy pixmap(f.view, &CStencilLabel::SigCreatePixmap);
    f.Hover(src);
    EXPECT_EQ(f.view->MouseOverIdx(), 0u);
    EXPECT_EQ(f.view->Stencil(0)->MouseOverElement(), int(CStencilElement::eSOURCE));
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, src);
    EXPECT_TRUE(f.view->Stencil(0)->Element(1)->IsSelected());
    QTest::mouseMove(f.view, src + QPoint(20, 0));
    QTest::mouseMove(f.view, src + QPoint(40, 0));
    EXPECT_EQ(pixmap.count(), 0) << "no rebuild while dragging";
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, src + QPoint(40, 0));
    EXPECT_EQ(pixmap.count(), 1);
    SStencilData const& d = f.view->GetStencilData(0);
    EXPECT_FALSE(d.bFindBestMatch);
    EXPECT_NEAR(d.ptSrcPosRel.x(), 0.7 + 40.0 / 800.0, 0.002);
    EXPECT_NEAR(d.ptDstPosRel.x(), 0.3, 1e-6);

    // A double click on the source asks for the search; on the destination it asks nothing.
    QSignalSpy toggle(f.view, &CStencilLabel::SigToggleBestMatch);
    const QPoint src2 = f.ViewPoint(d.ptSrcPosRel);
    f.Hover(src2);
    QTest::mouseDClick(f.view, Qt::LeftButton, Qt::NoModifier, src2);
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, src2); // the test's own button state
    EXPECT_EQ(toggle.count(), 1);
    const QPoint dst = f.ViewPoint(QPointF(0.3, 0.5));
    f.Hover(dst);
    QTest::mouseDClick(f.view, Qt::LeftButton, Qt::NoModifier, dst);
    EXPECT_EQ(toggle.count(), 1);
}

// In new-stencil mode a press adds one stencil at the press, leaves the mode
// and drags the new destination without a second press.
TEST(StencilModel, PressInNewStencilModeAddsAndDrags)
{
    F f(200, 175, 800, 700);
    QSignalSpy leave(f.view, &CStencilLabel::SigSetNewStencil);
    QObject::connect(f.view, &CStencilLabel::SigSetNewStencil, f.painter.get(), &CStencilPainter::SetNewStencil);
    f.painter->SetNewStencil(true);
    const QPoint at = f.ViewPoint(QPointF(0.25, 0.4));
    f.Hover(at);
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(f.view->GetNumStencils(), 1u);
    EXPECT_FALSE(f.painter->IsNewStencil());
    EXPECT_EQ(leave.count(), 1);
    EXPECT_TRUE(f.view->Stencil(0)->Element(0)->IsSelected());
    QTest::mouseMove(f.view, at + QPoint(80, 0));
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, at + QPoint(80, 0));
    EXPECT_NEAR(f.view->GetStencilData(0).ptDstPosRel.x(), 0.25 + 80.0 / 800.0, 0.002);
    EXPECT_EQ(f.view->GetNumStencils(), 1u);
}

// Too small to edit: presses on a stencil pan instead, and stencils do not hover.
TEST(StencilModel, BelowTheEditingZoomPressesPan)
{
    F f(4000, 3000, 400, 300);
    f.view->SetStencilData(0, F::Data({0.5, 0.5}, {0.2, 0.2}, 0.05f));
    f.view->Zoom(2.0f);
    f.view->Update();
    ASSERT_FALSE(f.view->IsStencilEditEnabled());
    const QPoint c = f.ViewPoint(QPointF(0.5, 0.5));
    f.Hover(c);
    EXPECT_EQ(f.view->MouseOverIdx(), CStencilLabel::uiNONE);
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, c);
    EXPECT_TRUE(f.view->IsPanning());
    QTest::mouseMove(f.view, c + QPoint(40, 0));
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, c + QPoint(40, 0));
    EXPECT_FALSE(f.view->IsPanning());
    // The picture follows the mouse: the centre moved left by 40 / 400 of the view over zoom 2.
    // (Mouse positions are fractions of the whole contents, border included.)
    EXPECT_NEAR(f.view->ZoomCenter().x(), 0.5 - 40.0 / 406.0 / 2.0, 1e-4);
    EXPECT_DOUBLE_EQ(f.view->GetStencilData(0).ptDstPosRel.x(), 0.5);
}

// A scratch planted into a real picture disappears under one automatic stencil.
TEST(StencilModel, AutomaticStencilHidesAScratch)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> park = testpics::loadRadianceRgb48(ZO_TESTDATA_DIR "/hdr/park.exr", w, h);
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 100);
    std::vector<unsigned short> scratched = park;
    // A bright 2-pixel-wide diagonal of 10 pixels around (w/3, h/2).
    const int cx = w / 3, cy = h / 2;
    std::vector<size_t> scratch;
    for (int k = -5; k < 5; ++k)
        for (int t = 0; t < 2; ++t) {
            const size_t p = (size_t(cy + k) * size_t(w) + size_t(cx + k + t)) * 3;
            scratch.push_back(p);
            scratched[p] = scratched[p + 1] = scratched[p + 2] = 65535;
        }
    F f(w, h, 400, 300);
    f.painter->CreateResources(scratched.data(), unsigned(w), unsigned(h));
    f.view->Update();
    // New stencils at the largest size (0.05 of the shorter side) cover the scratch.
    f.painter->m_pNewSizeSlider->SetValueFloat(1.0f, false);
    ASSERT_FLOAT_EQ(f.painter->GetTemplateData().fRadiusRel, 0.05f);
    ASSERT_GT(0.05 * std::min(w, h), 5.0 * std::sqrt(2.0) + 4.0);
    ASSERT_EQ(f.view->AddStencil(QPointF((cx + 0.5) / w, (cy + 0.5) / h)), 0u);
    ASSERT_TRUE(f.view->GetStencilData(0).bFindBestMatch);
    SStencilRawData const* raw = f.view->GetStencilRawData();
    std::vector<unsigned short> out = scratched;
    VX_UI_StencilCopyAll(int(raw->uiNumStencils), raw->afDstX, raw->afDstY, raw->afRadiusRel, raw->afSrcX, raw->afSrcY,
                         w, h, out.data(), scratched.data());
    double before = 0.0, after = 0.0;
    for (size_t p : scratch)
        for (int c = 0; c < 3; ++c) {
            before += std::abs(double(scratched[p + c]) - double(park[p + c]));
            after += std::abs(double(out[p + c]) - double(park[p + c]));
        }
    EXPECT_LT(after, 0.15 * before) << "the scratch still shows";
}
} // namespace
