// The paint panel: what each edit button makes of the painter, the sliders'
// road into the selected mask's brush set, which controls each mode shows,
// stopping, and the sets' share of a project.
#include "sepa_editor_fixture.h"

#include "GUI_HideCapsule.h"

#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace
{
using namespace sepatest;

// Drives the paint panel inside an open editor and checks three things that must agree: the
// painter's mode, the parameter set of the selected mask, and the controls on show. OnEdit changes
// the painter's mode at once, while the sliders and mode buttons follow when the editor's Update
// runs, so tests call Update before they look at them. Changes travel the other way through
// SigUpdate, whose flags the tests read with a signal spy. The fixture opens the editor, selects
// standard mask 2 and updates once, so the tests start with a selected mask and filled controls.
class SePaPaintPanel : public SePaEditorFixture
{
protected:
    void SetUp() override
    {
        SePaEditorFixture::SetUp();
        Open();
        SelectMask(D(D::eTYPE_STANDARD, 2u));
        m_pEditor->Update(0);
    }
    // The slider a capsule shows, null when it shows none.
    static GUI::CSlider* Shown(GUI::CSliderHideCapsule* capsule)
    {
        // Page 0 of a capsule is its empty page, and any other page holds a control. The cast also
        // gives null when the page shown is not a slider.
        return capsule->currentIndex() == 0 ? nullptr : qobject_cast<GUI::CSlider*>(capsule->currentWidget());
    }
};

TEST_F(SePaPaintPanel, EditButtonsSetThePaintersMode)
{
    struct SCase {
        int id;
        CSePa_Painter::EMode mode;
        quint32 flags;
    };
    // Buttons 0 to 4 draw and report 4, picking reports 8, and filling reports 0 just as stopping
    // does. Numbers outside 0 to 6, here -1 and 7, switch the painter off.
    const SCase cases[] = {{0, CSePa_Painter::ePAINT_ADD, 4}, {1, CSePa_Painter::ePAINT_ADD_CLIP, 4},
                           {2, CSePa_Painter::ePAINT_SUB, 4}, {3, CSePa_Painter::ePAINT_SUB_CLIP, 4},
                           {4, CSePa_Painter::eSMOOTH, 4},    {5, CSePa_Painter::ePICK, 8},
                           {6, CSePa_Painter::eFILL, 0},      {-1, CSePa_Painter::eINACTIVE, 0},
                           {7, CSePa_Painter::eINACTIVE, 0}};
    for (SCase const& c : cases) {
        // A fresh spy for each case, so the count of one belongs to this single OnEdit call.
        QSignalSpy spy(Panel(), &CSePa_PaintControls::SigUpdate);
        Panel()->OnEdit(c.id);
        EXPECT_EQ(Painter()->GetMode(), c.mode) << c.id;
        ASSERT_EQ(spy.size(), 1) << c.id;
        EXPECT_EQ(spy.at(0).at(0).toUInt(), c.flags) << c.id;
        // The stop shortcut is enabled exactly while some mode is active, filling included.
        EXPECT_EQ(Panel()->StopShortcut()->isEnabled(), c.mode != CSePa_Painter::eINACTIVE) << c.id;
    }
}

TEST_F(SePaPaintPanel, ClickingTheCheckedButtonAgainStopsPainting)
{
    // The first click checks the button and starts its mode. The second one unchecks it, which the
    // panel takes as a request to stop.
    Panel()->EditButton(2)->click();
    EXPECT_TRUE(Panel()->EditButton(2)->isChecked());
    EXPECT_EQ(Painter()->GetMode(), CSePa_Painter::ePAINT_SUB);
    Panel()->EditButton(2)->click();
    EXPECT_FALSE(Panel()->EditButton(2)->isChecked());
    EXPECT_FALSE(Painter()->IsActive());
    EXPECT_FALSE(Panel()->StopShortcut()->isEnabled());
    // Escape (the stop shortcut) ends a mode the same way.
    Panel()->EditButton(5)->click();
    ASSERT_TRUE(Panel()->StopShortcut()->isEnabled());
    // Emitted by hand, so the test needs neither a key event nor a window with keyboard focus.
    emit Panel()->StopShortcut()->activated();
    EXPECT_FALSE(Painter()->IsActive());
    EXPECT_FALSE(Panel()->EditButton(5)->isChecked());
}

TEST_F(SePaPaintPanel, SlidersStoreIntoTheSelectedMasksSet)
{
    Panel()->OnEdit(0);
    m_pEditor->Update(0);
    // A reference into the panel, so the loop sees what each slider stores without asking again.
    CSePa_PaintParam& set = Panel()->GetPaintParam(D(D::eTYPE_STANDARD, 2u));
    struct SCase {
        GUI::CSlider* slider;
        // A pointer to the member lets one loop check a different field for each slider.
        float CSePa_PaintParam::*field;
        int value;
    };
    // The tolerance slider is not on show in this mode, yet a change to it is stored and reported
    // like the others.
    const SCase cases[] = {{Panel()->SizeSlider(), &CSePa_PaintParam::m_fBrushSizeRel, 34},
                           {Panel()->ToleranceSlider(), &CSePa_PaintParam::m_fToleranceRel, 20},
                           {Panel()->OpacitySlider(), &CSePa_PaintParam::m_fOpacityRel, 80},
                           {Panel()->EdgeDetectSlider(), &CSePa_PaintParam::m_fEdgeDetectRel, 10},
                           {Panel()->SoftnessSlider(), &CSePa_PaintParam::m_fSoftnessRel, 0}};
    for (SCase const& c : cases) {
        QSignalSpy spy(Panel(), &CSePa_PaintControls::SigUpdate);
        c.slider->SetValue(c.value, false);
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy.at(0).at(0).toUInt(), 36u);
        // Compared with the slider's own float and not with value / 100, because the size field is
        // not a plain percentage.
        EXPECT_FLOAT_EQ(set.*c.field, c.slider->GetValueFloat());
    }
    // The other standard masks keep their own sets.
    EXPECT_NE(Panel()->GetPaintParam(D(D::eTYPE_STANDARD, 3u)).m_fOpacityRel, set.m_fOpacityRel);
}

// Each slot starts from its own defaults; a selected mask's set reaches the sliders without them reporting a change.
TEST_F(SePaPaintPanel, SlotDefaultsAndSilentSliders)
{
    struct SCase {
        int set;
        float size, opacity, edge, softness, tolerance; // percent
    };
    // Sets are numbered across the mask types: standard mask 2 has set 2, and composite mask 0 has
    // set 14, as the address check below confirms.
    const SCase cases[] = {
        {12, 15, 75, 0, 50, 50.5f}, {13, 75, 50, 65, 100, 50}, {14, 100, 100, 50, 75, 50}, {2, 50, 50, 50, 50, 50}};
    for (SCase const& c : cases) {
        CSePa_PaintParam const& set = Panel()->GetParamSet(c.set);
        // Turns the stored size back into percent. A full relative size of 1.0 gives 1.01 * 99 =
        // 99.99, not 100, which is why the size has a wider tolerance than the other fields.
        EXPECT_NEAR((set.m_fBrushSizeRel + 0.01f) * 99.0f, c.size, 0.02f) << c.set;
        EXPECT_NEAR(set.m_fOpacityRel * 100.0f, c.opacity, 0.01f) << c.set;
        EXPECT_NEAR(set.m_fEdgeDetectRel * 100.0f, c.edge, 0.01f) << c.set;
        EXPECT_NEAR(set.m_fSoftnessRel * 100.0f, c.softness, 0.01f) << c.set;
        EXPECT_NEAR(set.m_fToleranceRel * 100.0f, c.tolerance, 0.01f) << c.set;
    }
    // Standard mask 2 to composite mask 0: the sliders take the composite values silently.
    QSignalSpy spy(Panel(), &CSePa_PaintControls::SigUpdate);
    SelectMask(D(D::eTYPE_COMPOSITE, 0u));
    // Carries the new set into the sliders. The spy was started before the selection, so a slider
    // that reported its new value as a user's change would be counted.
    m_pEditor->Update(0x11);
    // Compares addresses, not values: both calls must return the very same set.
    EXPECT_EQ(&Panel()->GetPaintParam(D(D::eTYPE_COMPOSITE, 0u)), &Panel()->GetParamSet(14));
    EXPECT_EQ(Panel()->SizeSlider()->GetValue(), 100);
    EXPECT_EQ(Panel()->OpacitySlider()->GetValue(), 100);
    EXPECT_EQ(Panel()->EdgeDetectSlider()->GetValue(), 50);
    EXPECT_EQ(Panel()->SoftnessSlider()->GetValue(), 75);
    EXPECT_EQ(Panel()->ToleranceSlider()->GetValue(), 50);
    EXPECT_TRUE(spy.isEmpty());
    // A slot the program does not offer has no description: the fallback answers.
    EXPECT_EQ(&Panel()->GetPaintParam(D(D::eTYPE_STANDARD, 12u)), &Panel()->GetParamSet(35));
}

TEST_F(SePaPaintPanel, EachModeShowsItsControls)
{
    struct SCase {
        int id;
        GUI::CSlider* size;
        bool opacity, edge, softness;
        int modeButton; // 0 none, 1 brush, 2 pick
    };
    // The size capsule is shared: it shows the size slider while drawing, the tolerance slider
    // while picking, and nothing while filling or stopped. Filling keeps only the opacity.
    const SCase cases[] = {{0, Panel()->SizeSlider(), true, true, true, 1},
                           {4, Panel()->SizeSlider(), true, true, true, 1},
                           {5, Panel()->ToleranceSlider(), false, false, false, 2},
                           {6, nullptr, true, false, false, 0},
                           {-1, nullptr, false, false, false, 0}};
    for (SCase const& c : cases) {
        Panel()->OnEdit(c.id);
        // OnEdit alone sets the mode, and this update brings the controls into line with it.
        m_pEditor->Update(0);
        EXPECT_EQ(Shown(Panel()->SizeCapsule()), c.size) << c.id;
        EXPECT_EQ(Shown(Panel()->OpacityCapsule()) != nullptr, c.opacity) << c.id;
        EXPECT_EQ(Shown(Panel()->EdgeDetectCapsule()) != nullptr, c.edge) << c.id;
        EXPECT_EQ(Shown(Panel()->SoftnessCapsule()) != nullptr, c.softness) << c.id;
        for (int i = 0; i < 2; ++i) {
            // Each of the two positions holds either a brush button or a pick button, so at most
            // one comparison can be true, and with mode 0 neither is.
            QWidget* shown = Panel()->ModeCapsule(i)->currentWidget();
            EXPECT_EQ(shown == Panel()->BrushModeButton(i), c.modeButton == 1) << c.id;
            EXPECT_EQ(shown == Panel()->PickModeButton(i), c.modeButton == 2) << c.id;
        }
    }
    // The texture page: painting stops, no button works, no slider shows.
    Panel()->OnEdit(0);
    // Takes effect directly, with no Update in between: the painter is stopped, the buttons are
    // disabled and the capsules turn to their empty page.
    m_pEditor->GetCentralControls()->OnOpenSelector(0);
    EXPECT_FALSE(Painter()->IsActive());
    EXPECT_FALSE(Panel()->EditButton(0)->isEnabled());
    EXPECT_EQ(Shown(Panel()->SizeCapsule()), nullptr);
    EXPECT_EQ(Shown(Panel()->OpacityCapsule()), nullptr);
}

TEST_F(SePaPaintPanel, ModeButtonsSwitchBrushAndPickMethod)
{
    CSePa_PaintParam const& set = Panel()->GetPaintParam(D(D::eTYPE_STANDARD, 2u));
    QSignalSpy spy(Panel(), &CSePa_PaintControls::SigUpdate);
    // Method 1 turns on ray casting for the brush, and method 1 of the pick buttons turns on
    // picking by luminance. Both are stored in the selected mask's set.
    Panel()->OnBrushMode(1);
    Panel()->OnPickMode(1);
    EXPECT_TRUE(set.m_bRayCastEnabled);
    EXPECT_TRUE(set.m_bPickLuminanceEnabled);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 4u);
    EXPECT_EQ(spy.at(1).at(0).toUInt(), 0u);
    // The buttons take their checked state from the set only at the next update.
    m_pEditor->Update(0);
    EXPECT_TRUE(Panel()->BrushModeButton(1)->isChecked());
    EXPECT_FALSE(Panel()->BrushModeButton(0)->isChecked());
}

TEST_F(SePaPaintPanel, LockedPainterAndTheFallbackSet)
{
    // Activating the painter from outside with a data id locks the panel, so its edit buttons
    // cannot take the painter away from whoever asked for it.
    Panel()->SetPainterActive(CSePa_Painter::ePICK_MASK, 7);
    EXPECT_TRUE(Panel()->IsLocked());
    EXPECT_EQ(Painter()->GetDataId(), 7);
    m_pEditor->Update(0);
    EXPECT_FALSE(Panel()->EditButton(0)->isEnabled()) << "a locked panel offers no edit";
    // A lock without a data id touches nothing.
    Panel()->SetPainterActive(CSePa_Painter::ePAINT_ADD, -1, true);
    // Without a data id the panel does not count as locked, and the painter keeps the mode it had
    // before.
    EXPECT_FALSE(Panel()->IsLocked());
    EXPECT_EQ(Painter()->GetMode(), CSePa_Painter::ePICK_MASK);
    // Edits to the set of an invalid description never last.
    CSePa_PaintParam& fallback = Panel()->GetPaintParam(D());
    fallback.SetOpacityRel(0.01f);
    // Asking again returns the fallback with its values reset, so what was written through the
    // earlier reference is gone.
    EXPECT_NE(Panel()->GetPaintParam(D()).m_fOpacityRel, 0.01f);
}

TEST_F(SePaPaintPanel, SetsGoIntoAProjectAndComeBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    Panel()->GetPaintParam(D(D::eTYPE_STANDARD, 3u)).SetOpacityRel(0.3f);
    Panel()->GetPaintParam(D(D::eTYPE_COMPOSITE, 1u)).m_bRayCastEnabled = true;
    {
        // The inner block ends the life of this QSettings object, which writes the file before the
        // second object reads it.
        QSettings s(path, QSettings::IniFormat);
        Panel()->tSave(s);
    }
    QSettings s(path, QSettings::IniFormat);
    const QStringList groups = s.childGroups();
    // The group name carries the mask's type and a two-digit index.
    EXPECT_TRUE(groups.contains(QStringLiteral("PaintParam_Standard_03")));
    EXPECT_TRUE(groups.contains(QStringLiteral("PaintParam_Composite_01")));
    for (QString const& g : groups)
        EXPECT_FALSE(g.startsWith(QStringLiteral("PaintParam_Texture"))) << "textures are not offered";
    // Drops the changed values from memory, so that the ones checked below must come from the
    // file.
    Panel()->Clear();
    QPair<int, int> version(2, 0);
    Panel()->tLoad(s, version);
    EXPECT_FLOAT_EQ(Panel()->GetPaintParam(D(D::eTYPE_STANDARD, 3u)).m_fOpacityRel, 0.3f);
    EXPECT_TRUE(Panel()->GetPaintParam(D(D::eTYPE_COMPOSITE, 1u)).m_bRayCastEnabled);
}
} // namespace
