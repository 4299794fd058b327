// The region canvas: slot list operations, the press order between shapes,
// the animation phase, the picker exchange and the engine render.
#include "geometry_fixture.h"
#include "hdrpositionpicker.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace
{
// Slot i gets a shape whose centre x is 0.1 * (i + 1), so moved shapes can be told apart.
void Fill(GeometryFixture& f, std::vector<unsigned int> const& used)
{
    for (unsigned int i : used) {
        // Even slots become positive shapes, odd ones negative.
        f.Shape(i)->SetDefaults(i % 2 == 0);
        // The record is copied, changed and handed back whole, so the other default values stay.
        SGeometryData d = f.Shape(i)->GetData();
        d.fCenterX = 0.1f * float(i + 1);
        f.Shape(i)->SetData(d);
    }
}

} // namespace

// SelectOther steps to the neighbouring slot and does not search on for a used one. That works as
// long as the used slots have no gaps, which deleting keeps up by moving later shapes down; the
// rows with gaps show that a free target leaves the selection as it was.
TEST(GeometryLabel, SelectOtherWrapsAroundTheUsedSlots)
{
    struct SCase {
        const char* what;
        std::vector<unsigned int> used;
        unsigned int selected; // kNONE: nothing
        bool next;
        unsigned int expected;
    };
    const unsigned int kNone = CGeometryLabel::kNONE;
    // From slot 3 of four, next wraps to 0, and previous from 0 wraps to 3. With {0, 3} used and 3
    // selected, previous aims at slot 2, which is free, so 3 stays selected.
    const SCase cases[] = {
        {"next from the highest", {0, 1, 2, 3}, 3, true, 0},
        {"next in the middle", {0, 1, 2, 3}, 1, true, 2},
        {"previous from 0", {0, 1, 2, 3}, 0, false, 3},
        {"next with none", {0, 1, 2, 3}, kNone, true, 0},
        {"previous with none", {0, 1, 2, 3}, kNone, false, 3},
        {"gap at 0: next with none changes nothing", {3}, kNone, true, kNone},
        {"gap below: previous lands on a free slot", {0, 3}, 3, false, 3},
        {"no shapes", {}, kNone, true, kNone},
    };
    for (SCase const& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each row, because shapes left over from another row would fill its
        // gaps.
        GeometryFixture f;
        Fill(f, c.used);
        f.label->SelectGeometry(c.selected);
        f.label->SelectOther(c.next);
        EXPECT_EQ(f.label->GetSelectedGeometry(), c.expected);
    }
}

TEST(GeometryLabel, DeleteShiftsTheSlotsDownAndSelectsTheHighest)
{
    GeometryFixture f;
    Fill(f, {0, 1, 2, 3, 4});
    f.label->SelectGeometry(2);
    f.label->DeleteSelectedGeometry();
    EXPECT_EQ(f.label->GetNumGeometries(), 4u);
    // Slot 3 held 0.1 * 4 = 0.4 and slot 4 held 0.5; both moved down by one, and slot 4 is
    // emptied.
    EXPECT_FLOAT_EQ(f.Shape(2)->GetData().fCenterX, 0.4f);
    EXPECT_FLOAT_EQ(f.Shape(3)->GetData().fCenterX, 0.5f);
    EXPECT_FALSE(f.Shape(4)->IsInUse());
    // The selection goes to the highest used slot, not to the shape that took the deleted one's
    // place.
    EXPECT_EQ(f.label->GetSelectedGeometry(), 3u);
    // The deleted shape was selected, but that state must not pass to the shape now in its slot.
    EXPECT_EQ(f.Shape(2)->State(), 0u);

    // Without a selection nothing goes.
    f.label->DeselectGeometries();
    f.label->DeleteSelectedGeometry();
    EXPECT_EQ(f.label->GetNumGeometries(), 4u);
}

TEST(GeometryLabel, AddDuplicateAndInvert)
{
    GeometryFixture f;
    Fill(f, {0, 2});
    f.label->SelectGeometry(2);
    f.label->DuplicateSelectedGeometry();
    EXPECT_EQ(f.label->GetSelectedGeometry(), 1u); // the lowest free slot
    EXPECT_EQ(f.Shape(1)->GetData().iKind, f.Shape(2)->GetData().iKind);
    // The kind is copied from slot 2, but the copy's centre goes to the middle, 0.5, and does not
    // cover the original at 0.3.
    EXPECT_FLOAT_EQ(f.Shape(1)->GetData().fCenterX, 0.5f);
    EXPECT_FLOAT_EQ(f.Shape(2)->GetData().fCenterX, 0.3f); // the original stays
    EXPECT_FALSE(f.Shape(2)->IsSelected());

    // Slots 0, 1 and 2 were positive, so they turn to kind 2. A free slot has no kind to flip and
    // must stay free.
    f.label->InvertAll();
    EXPECT_EQ(f.Shape(0)->GetData().iKind, 2);
    EXPECT_EQ(f.Shape(1)->GetData().iKind, 2);
    EXPECT_EQ(f.Shape(2)->GetData().iKind, 2);
    EXPECT_FALSE(f.Shape(3)->IsInUse());
    f.label->InvertSelectedGeometry();
    EXPECT_EQ(f.Shape(1)->GetData().iKind, 1);
    EXPECT_TRUE(f.Shape(1)->IsSelected()); // the state is kept

    f.label->AddGeometry(false);
    // A new shape takes the lowest free slot and becomes the selected one.
    EXPECT_EQ(f.label->GetSelectedGeometry(), 3u);
    EXPECT_EQ(f.Shape(3)->GetData().iKind, 2);
    // Slots 4 to 31 take 28 more shapes, which fills all 32.
    for (unsigned int i = 4; i < 32; ++i)
        f.label->AddGeometry(true);
    EXPECT_FALSE(f.label->IsGeometryUnused());
    f.label->AddGeometry(true); // full: nothing
    f.label->DuplicateSelectedGeometry();
    EXPECT_EQ(f.label->GetNumGeometries(), 32u);
    // With no slot free, the refused add and duplicate also leave the selection on the last shape.
    EXPECT_EQ(f.label->GetSelectedGeometry(), 31u);

    // The selected record is a copy; with nothing selected it is empty.
    SGeometryData d = f.label->GetSelectedData();
    EXPECT_EQ(d.iKind, 1);
    f.label->DeselectGeometries();
    EXPECT_EQ(f.label->GetSelectedData().iKind, 0);
}

// Centres at 0.5 and 0.55 of 400 pixels lie at x 206 and 226. A pointer at 216 is 10 pixels from
// both, inside the 30 pixels that count as the centre, so both shapes hover and the press has to
// choose one.
TEST(GeometryLabel, PressOnTwoNearCentresSelectsTheLowerSlot)
{
    GeometryFixture f;
    f.GivePixmap();
    Fill(f, {4, 7});
    SGeometryData d = f.Shape(4)->GetData();
    d.fCenterX = 0.5f;
    f.Shape(4)->SetData(d);
    // Slot 7 gets the same record as slot 4 apart from the centre, so the slot number decides and
    // not the kind or size.
    d.fCenterX = 0.55f; // 20 pixels to the right
    f.Shape(7)->SetData(d);
    // Slot 7 was selected before; the hovered centre takes over.
    f.label->SelectGeometry(7);
    f.label->DeselectGeometries();
    f.Hover(QPoint(216, 156));
    EXPECT_EQ(f.Shape(4)->State(), 1u);
    EXPECT_EQ(f.Shape(7)->State(), 1u);
    f.Press(QPoint(216, 156));
    EXPECT_EQ(f.label->GetSelectedGeometry(), 4u);
    EXPECT_EQ(f.Shape(4)->State(), 3u);
    // The shape that loses the press drops its hover state as well; otherwise two shapes would
    // look active during the move.
    EXPECT_EQ(f.Shape(7)->State(), 0u);
}

TEST(GeometryLabel, AnimationPhaseWrapsOnlyWhileAPictureShows)
{
    GeometryFixture f;
    // No pixmap is set yet, so the step must not be added to the phase.
    f.label->OnTimer(500.0f);
    EXPECT_FLOAT_EQ(f.label->AnimationPhase(), 0.0f);
    f.GivePixmap();
    f.label->OnTimer(1900.0f);
    f.label->OnTimer(250.0f);
    // The phase wraps at 2000: 1900 + 250 = 2150 gives 150.
    EXPECT_FLOAT_EQ(f.label->AnimationPhase(), 150.0f);
    f.label->OnTimer(std::numeric_limits<float>::infinity());
    // An infinite step has no remainder to keep, so the phase starts again at 0.
    EXPECT_FLOAT_EQ(f.label->AnimationPhase(), 0.0f);
}

TEST(GeometryLabel, PickerExchangeWritesAllSlotsAndLoadsIdle)
{
    GeometryFixture f;
    auto picker = MakeGeometryPicker();
    picker->SetGeometry(2.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0);
    picker->SetGeometry(1.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 9);
    picker->SetGeometry(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0, 0, 0, 0, 10);
    f.label->SetGeometries(picker.get());
    // Slots 0 and 9 count; slot 10 has a NaN kind and loads as empty. The gap between 0 and 9 is
    // kept on loading, as the check of slot 9 shows.
    EXPECT_EQ(f.label->GetNumGeometries(), 2u);
    EXPECT_FALSE(f.label->IsGeometrySelected());
    EXPECT_EQ(f.Shape(9)->GetData().iKind, 1);

    f.label->SelectGeometry(0);
    f.label->DeleteSelectedGeometry();
    // Slot 31 of the picker holds rubbish that the write must replace.
    picker->SetGeometry(5, 5, 5, 5, 5, 5, 5, 5, 31);
    // The write covers free slots too and fills them with zeros, so old picker content in slots 10
    // and 31 does not come back as shapes.
    f.label->GetGeometries(picker.get());
    float v[256] = {};
    picker->GetValues(v);
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_EQ(v[8 * 8], 1.0f); // slot 9 moved down to 8
    EXPECT_EQ(v[8 * 9], 0.0f);
    EXPECT_EQ(v[8 * 10], 0.0f);
    EXPECT_EQ(v[8 * 31], 0.0f);
    // 8 * 31 + 7 = 255 is the last float of the block.
    EXPECT_EQ(v[8 * 31 + 7], 0.0f);
    f.label->GetGeometries(nullptr);
    f.label->SetGeometries(nullptr);
    EXPECT_EQ(f.label->GetNumGeometries(), 1u);
}

TEST(GeometryLabel, RenderFitsThePictureIntoTheView)
{
    SPicture picture(400, 300);
    CGeometryLabel label(nullptr);
    label.setFixedSize(300, 212);
    label.SetWorkingSize(QSize(400, 300));
    label.Update();
    ASSERT_FALSE(label.pixmap().isNull());
    // A margin of 6 pixels on all sides is taken off the label: 300 - 12 = 288 and 212 - 12 = 200.
    EXPECT_EQ(label.pixmap().size(), QSize(288, 200));
    // The picture fills the view's height and is centred across its width.
    Helper::SRangedRect<int> const& image = label.GetImageFrame();
    EXPECT_EQ(image.Top(), 6);
    EXPECT_EQ(image.Bottom(), 205);
    EXPECT_NEAR(image.Left() - 6, 293 - image.Right(), 1);
    EXPECT_NEAR(image.Width(), 266, 1);
    // The outer frame is the image frame widened by the same 6 pixels: 205 + 6 = 211 at the
    // bottom.
    EXPECT_EQ(label.GetFrame().Left(), image.Left() - 6);
    EXPECT_EQ(label.GetFrame().Bottom(), 211);
}

TEST(GeometryLabel, FailedRenderKeepsTheOldPixmap)
{
    SPicture picture(80, 60);
    CGeometryLabel label(nullptr);
    label.setFixedSize(100, 80);
    label.SetWorkingSize(QSize(80, 60));
    label.Update();
    ASSERT_EQ(label.pixmap().size(), QSize(88, 68));
    // QPixmap gives new contents a new cache key, so an equal key shows that the old pixmap was
    // not replaced, even by one of the same size.
    const qint64 key = label.pixmap().cacheKey();

    struct SCase {
        const char* what;
        QSize labelSize;
        QSize working;
        bool noPicture;
    };
    // Each row spoils one condition of a render. The 12 pixel label leaves 12 - 12 = 0 for the
    // view, and the 90 x 60 working size no longer matches the 80 x 60 picture.
    const SCase cases[] = {
        {"label of 12 pixels", QSize(12, 200), QSize(80, 60), false},
        {"result resized while open", QSize(100, 80), QSize(90, 60), false},
        {"dialog closed", QSize(100, 80), QSize(0, 0), false},
        {"no result", QSize(100, 80), QSize(80, 60), true},
    };
    for (SCase const& c : cases) {
        SCOPED_TRACE(c.what);
        label.setFixedSize(c.labelSize);
        label.SetWorkingSize(c.working);
        // Clearing the pixels is not undone, so this row has to stay last; a row after it would
        // fail to render for lack of a picture, whatever it meant to check.
        if (c.noPicture)
            picture.pixels.clear();
        label.Update();
        EXPECT_EQ(label.pixmap().cacheKey(), key);
    }
}
