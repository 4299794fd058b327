// The colour, horizon and grid controls of the RAW adjustment panel and the
// picking hand-shake with the preview.
#include "rawmodulepanelfixture.h"

#include "GUI_PushButton.h"
#include "rawmodulecolorpicker.h"
#include "rawmodulegridcontrol.h"
#include "rawmodulegroup.h"

#include <QShortcut>
#include <QSignalSpy>

namespace
{
using G = CRawModuleGroupData;
using D = SRawModuleData;
} // namespace

// Finds the three controls by their item after a series has been loaded. The tests then act as the
// user or as the preview, by clicking buttons or emitting the preview's signals, and check the
// panel, the record and the preview together.
class RawModulePickers : public RawModulePanel
{
protected:
    void SetUp() override
    {
        RawModulePanel::SetUp();
        Load(4000, 3000);
        // Custom() returns null both when the item has no control and when the control is of
        // another type, so the assertions below cover the two cases.
        m_pColor = Custom<CRawModuleColorPicker>(G::eITEM_WHITEBALANCE_PICKER);
        m_pRotate = Custom<CRawModuleRotatePicker>(G::eITEM_DISTORTION_ROTATE_PICKER);
        m_pGrid = Custom<CRawModuleGridControl>(G::eITEM_DISTORTION_GRID);
        ASSERT_NE(m_pColor, nullptr);
        ASSERT_NE(m_pRotate, nullptr);
        ASSERT_NE(m_pGrid, nullptr);
    }

    // Reads the channel from its spin box in whole steps from 0 to 255, whereas the record keeps
    // the same channel as a fraction of 255.
    int Channel(G::EItem item) { return SpinBox(item)->GetValue(); }

    CRawModuleColorPicker* m_pColor = nullptr;
    CRawModuleRotatePicker* m_pRotate = nullptr;
    CRawModuleGridControl* m_pGrid = nullptr;
};

TEST_F(RawModulePickers, PickedColourBecomesTheWhiteBalance)
{
    QSignalSpy picks(m_pPanel, &CRawModuleControls::SigPickColor);
    QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);

    // The user's pipette starts picking in the preview and arms Escape.
    m_pColor->GetPipetteButton()->click();
    // The panel passes the request on to the preview, so the signal count and the preview's mode
    // together prove the whole route.
    EXPECT_EQ(picks.size(), 1);
    EXPECT_EQ(Image()->GetMode(), CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(m_pPanel->GetAbortShortcut()->isEnabled());
    EXPECT_TRUE(m_pColor->GetPipetteButton()->isChecked());

    // A click on pure red ends picking and sets the channels.
    {
        CaptureLog quiet;
        // Stands in for the preview, which emits these signals itself when the picture is clicked.
        emit Image()->SigPickColor(false);
        emit Image()->SigSetColor(QColor(255, 0, 0));
    }
    // One signal for the start and one for the end: the end of a pick travels through the panel
    // too, and that is what resets the preview's mode.
    EXPECT_EQ(picks.size(), 2);
    EXPECT_FALSE(m_pColor->GetPipetteButton()->isChecked());
    EXPECT_FALSE(m_pPanel->GetAbortShortcut()->isEnabled());
    EXPECT_EQ(Image()->GetMode(), CRawModuleImage::eMODE_NONE);
    EXPECT_EQ(Channel(G::eITEM_WHITEBALANCE_RED), 255);
    EXPECT_EQ(Channel(G::eITEM_WHITEBALANCE_GREEN), 0);
    EXPECT_EQ(Channel(G::eITEM_WHITEBALANCE_BLUE), 0);
    EXPECT_FLOAT_EQ(Record().GetValue(D::eWHITEBALANCE_RED), 1.0f);
    EXPECT_FLOAT_EQ(Record().GetValue(D::eWHITEBALANCE_GREEN), 0.0f);
    EXPECT_FLOAT_EQ(Record().GetValue(D::eWHITEBALANCE_BLUE), 0.0f);
    // Three channels change, but a single update goes out, so the picture is not recalculated for
    // a half-set colour.
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 7u);
    EXPECT_EQ(m_pColor->GetShownColor(), QColor(255, 0, 0));
    EXPECT_TRUE(m_pColor->GetResetButton()->isEnabled());

    // Typing into a channel follows the same road.
    {
        CaptureLog quiet;
        SpinBox(G::eITEM_WHITEBALANCE_GREEN)->SetValue(51, false);
    }
    // 51 / 255 = 0.2. Red and blue keep the values from the pick, as the shown colour confirms.
    EXPECT_FLOAT_EQ(Record().GetValue(D::eWHITEBALANCE_GREEN), 0.2f);
    EXPECT_EQ(m_pColor->GetShownColor(), QColor(255, 51, 0));
}

TEST_F(RawModulePickers, ColourResetReturnsToTheLastProfile)
{
    // A profile applied: its channels become the reset values.
    Record().SetValue(D::eWHITEBALANCE_RED, 200.0f / 255.0f);
    Record().SetValue(D::eWHITEBALANCE_GREEN, 100.0f / 255.0f);
    Record().SetValue(D::eWHITEBALANCE_BLUE, 50.0f / 255.0f);
    // Takes the record's present values as the ones to return to. Refresh() then brings the
    // controls in line with the record, and with nothing left to undo the reset button is
    // disabled.
    m_pPanel->SetResetValues();
    Refresh();
    EXPECT_FALSE(m_pColor->GetResetButton()->isEnabled());
    EXPECT_EQ(m_pColor->GetShownColor(), QColor(200, 100, 50));

    {
        CaptureLog quiet;
        m_pPanel->OnSetColor(QColor(10, 20, 30));
    }
    EXPECT_TRUE(m_pColor->GetResetButton()->isEnabled());
    {
        CaptureLog quiet;
        m_pColor->GetResetButton()->click();
    }
    // Back to the profile's 200, 100 and 50, not to the defaults the fixture stored at the start.
    EXPECT_EQ(Channel(G::eITEM_WHITEBALANCE_RED), 200);
    EXPECT_EQ(Channel(G::eITEM_WHITEBALANCE_GREEN), 100);
    EXPECT_EQ(Channel(G::eITEM_WHITEBALANCE_BLUE), 50);
    EXPECT_FLOAT_EQ(Record().GetValue(D::eWHITEBALANCE_BLUE), 50.0f / 255.0f);
    EXPECT_FALSE(m_pColor->GetResetButton()->isEnabled());
}

TEST_F(RawModulePickers, EscapeEndsAPickWithoutSettingAnything)
{
    struct Case {
        GUI::CPushButton* button;
        int mode;
    } const cases[] = {{m_pColor->GetPipetteButton(), CRawModuleImage::eMODE_PICK_COLOR},
                       {m_pRotate->GetHorizonButton(), CRawModuleImage::eMODE_PICK_ROTATE}};
    // A copy, not a reference, so it keeps the settings from before the picks.
    const D before = Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        c.button->click();
        EXPECT_EQ(Image()->GetMode(), c.mode);
        EXPECT_TRUE(m_pPanel->GetAbortShortcut()->isEnabled());
        // Emits the shortcut's signal directly, so the test needs neither keyboard focus nor an
        // active window.
        emit m_pPanel->GetAbortShortcut()->activated();
        EXPECT_EQ(Image()->GetMode(), CRawModuleImage::eMODE_NONE);
        EXPECT_FALSE(c.button->isChecked());
    }
    EXPECT_TRUE(Record().AreSettingsEqual(before));

    // Escape outside a pick does nothing.
    QSignalSpy color(m_pPanel, &CRawModuleControls::SigPickColor);
    // Both spies are created after the two picks have ended, so they see nothing but what
    // OnAbort() sends while idle.
    QSignalSpy rotate(m_pPanel, &CRawModuleControls::SigPickRotate);
    m_pPanel->OnAbort();
    EXPECT_TRUE(color.isEmpty());
    EXPECT_TRUE(rotate.isEmpty());
}

TEST_F(RawModulePickers, HorizonPickSetsTheRotationWithinItsRange)
{
    CRawModuleSlider* rotation = Slider(G::eITEM_DISTORTION_ROTATE);
    ASSERT_NE(rotation, nullptr);
    m_pRotate->GetHorizonButton()->click();
    EXPECT_EQ(Image()->GetMode(), CRawModuleImage::eMODE_PICK_ROTATE);
    {
        CaptureLog quiet;
        emit Image()->SigSetRotate(600);
        emit Image()->SigPickRotate(false);
    }
    EXPECT_EQ(rotation->GetValue(), 600);
    // The range from -1200 to 1200 is stored as 0 to 1: (600 + 1200) / 2400 = 0.75.
    EXPECT_FLOAT_EQ(Record().GetValue(D::eDISTORTION_ROTATE), 0.75f);
    EXPECT_FALSE(m_pRotate->GetHorizonButton()->isChecked());
    EXPECT_FALSE(m_pPanel->GetAbortShortcut()->isEnabled());

    // Values beyond the range stop at its ends, so 1500 is stored as 1.0 and -5000 as 0.0, while
    // no rotation is 0.5. The preview refuses such lines itself; here the panel has to cope with
    // them alone.
    struct Case {
        int picked, shown;
    } const cases[] = {{1500, 1200}, {-5000, -1200}, {0, 0}};
    for (const Case& c : cases) {
        CaptureLog quiet;
        m_pPanel->OnSetRotate(c.picked);
        EXPECT_EQ(rotation->GetValue(), c.shown) << c.picked;
        EXPECT_FLOAT_EQ(Record().GetValue(D::eDISTORTION_ROTATE), (c.shown + 1200) / 2400.0f) << c.picked;
    }
}

TEST_F(RawModulePickers, LineThicknessFollowsTheScreen)
{
    // The thick line needs a screen larger than 1920 x 1080 in both directions: 2560 x 1080 fails
    // on the height and 1920 x 1200 on the width. An empty screen rectangle gives the thin line.
    struct Case {
        int width, height, thickness;
    } const cases[] = {{2560, 1440, 3}, {1920, 1200, 1}, {2560, 1080, 1}, {1921, 1081, 3}, {0, 0, 1}};
    for (const Case& c : cases) {
        m_Screen = QRect(0, 0, c.width, c.height);
        CaptureLog quiet;
        // The thickness is determined in Init(), so a changed screen takes effect with the next
        // call.
        m_pPanel->Init();
        EXPECT_EQ(m_pPanel->GetRotateLineThickness(), c.thickness) << c.width << "x" << c.height;
    }
}

TEST_F(RawModulePickers, ValidSpanSwitchIsBackOnAtEveryShow)
{
    Refresh();
    EXPECT_TRUE(m_pRotate->GetShowAngleButton()->isChecked());
    QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);
    {
        CaptureLog log;
        m_pRotate->GetShowAngleButton()->click();
        EXPECT_EQ(log.Text(), "CRawModuleRotatePicker::OnRotateCircle: 0\n");
    }
    EXPECT_FALSE(m_pPanel->IsRotateValidSpanEnabled());
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 4u);
    // Stands for the next opening of the dialog: the switch is not remembered but turned on again.
    Load(4000, 3000);
    EXPECT_TRUE(m_pPanel->IsRotateValidSpanEnabled());
    EXPECT_TRUE(m_pRotate->GetShowAngleButton()->isChecked());
}

TEST_F(RawModulePickers, GridIsDrawnOnlyWhileItsGroupIsShown)
{
    CRawModuleGroup* distortion = m_pPanel->GetGroups()[7];
    EXPECT_FALSE(m_pPanel->IsGridEnabled());
    m_pGrid->GetEnableButton()->click();

    // With -1 no single group is selected and the open state decides. Selecting group 7 draws the
    // grid even while it is closed, selecting another group hides it, and an index beyond the
    // groups, 1000, acts like -1 here.
    struct Case {
        int selected;
        bool open;
        bool drawn;
    } const cases[] = {{-1, true, true}, {-1, false, false}, {7, false, true}, {3, true, false}, {1000, true, true}};
    for (const Case& c : cases) {
        m_pPanel->OnGroupSelected(c.selected);
        // Despite its name, Collapse(true) opens the group and Collapse(false) closes it.
        distortion->Collapse(c.open);
        EXPECT_EQ(m_pPanel->IsGridEnabled(), c.drawn) << c.selected << " " << c.open;
    }

    // Size and opacity follow their sliders; switched off, the sliders stay where they are but are disabled.
    m_pPanel->OnGroupSelected(-1);
    m_pGrid->GetSizeSlider()->SetValue(80, false);
    m_pGrid->GetOpacitySlider()->SetValue(20, false);
    EXPECT_FLOAT_EQ(m_pPanel->GetGridSizeRel(), 0.8f);
    EXPECT_FLOAT_EQ(m_pPanel->GetGridOpacityRel(), 0.2f);
    m_pGrid->GetEnableButton()->click();
    // The group is still open from the last row above, so the button alone accounts for the
    // change.
    EXPECT_FALSE(m_pPanel->IsGridEnabled());
    EXPECT_FALSE(m_pGrid->GetSizeSlider()->IsEnabled());
    EXPECT_EQ(m_pGrid->GetSizeSlider()->GetValue(), 80);

    // A new show switches the grid off and centres both sliders.
    Load(4000, 3000);
    EXPECT_FALSE(m_pGrid->IsGridOn());
    EXPECT_FLOAT_EQ(m_pPanel->GetGridSizeRel(), 0.5f);
    EXPECT_EQ(m_pGrid->GetOpacitySlider()->GetValue(), 50);
}

TEST_F(RawModulePickers, OpeningTheGridGroupRedrawsThePreview)
{
    m_pGrid->GetEnableButton()->click();
    // Created after the button was clicked, so an update caused by switching the grid on is not
    // counted.
    QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);
    {
        CaptureLog log;
        m_pPanel->GetGroups()[7]->Collapse(true);
        EXPECT_EQ(log.Text(), "CRawModuleControls::OnCollapseGroup -> Redraw grid.\n");
    }
    ASSERT_EQ(updates.size(), 1);
    // An update without a single bit set: the preview is to be repainted, with nothing to
    // recalculate.
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    // Once the preview draws the grid, another group's opening needs no redraw.
    Image()->SetGridDrawn(true);
    updates.clear();
    m_pPanel->GetGroups()[2]->Collapse(true);
    EXPECT_TRUE(updates.isEmpty());
}

// A panel without dialog has no tables: no controls, pickers without their
// embedded controls, and neutral answers.
TEST_F(RawModulePanel, PanelWithoutTablesAnswersNeutrally)
{
    // The panel gets its tables through this global, so clearing it yields a panel without
    // controls although the fixture's dialog still exists.
    CRawModule* const dialog = g_pRawModule;
    g_pRawModule = nullptr;
    {
        // The block destroys the bare panel and the pickers before the global is restored. The
        // checks inside are EXPECT and not ASSERT, since an early return would leave the global
        // null for TearDown() and later tests.
        CaptureLog quiet;
        CRawModuleControls bare(nullptr);
        EXPECT_EQ(bare.GetGroups().size(), 10);
        EXPECT_TRUE(bare.GetSliders().isEmpty());
        EXPECT_TRUE(bare.GetCustomControls().isEmpty());
        EXPECT_EQ(bare.GetGridSizeRel(), 0.0f);
        EXPECT_EQ(bare.GetGridOpacityRel(), 0.0f);
        EXPECT_FALSE(bare.IsGridEnabled());
        EXPECT_EQ(bare.GetRotateLineThickness(), 1);
        EXPECT_TRUE(bare.IsRotateValidSpanEnabled());
        EXPECT_EQ(bare.FindControlPrivate(G::eITEM_DISTORTION_ROTATE), nullptr);
        EXPECT_FALSE(bare.SetValue(D::eEXPOSE_EV, 0.5f));

        // These pickers find no spin box or slider to work with, so the calls below must get by
        // without them: the colour stays black and the rotation goes nowhere.
        CRawModuleColorPicker color(&bare, 0, SRawModuleCustomControlDesc(G::eITEM_WHITEBALANCE_PICKER, -1));
        CRawModuleRotatePicker rotate(&bare, 7, SRawModuleCustomControlDesc(G::eITEM_DISTORTION_ROTATE_PICKER, -1));
        color.OnSetColor(QColor(255, 0, 0));
        color.OnResetColor();
        color.Update();
        EXPECT_EQ(color.GetShownColor(), QColor(0, 0, 0));
        EXPECT_FALSE(color.GetResetButton()->isEnabled());
        rotate.OnSetRotate(1500);
        bare.Update(true);
        bare.OnGroupDefaults(3);
    }
    g_pRawModule = dialog;
    // The question hook is static and would have counted here as well, so zero shows that
    // OnGroupDefaults() did not ask when there was nothing to reset.
    EXPECT_EQ(m_iQuestions, 0);
}
