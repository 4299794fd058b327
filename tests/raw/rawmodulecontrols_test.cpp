// The generated RAW adjustment panel: what it builds from the tables, which
// controls, spacers and groups it shows for a series, how it writes the
// record, marks and resets groups.
#include "rawmodulepanelfixture.h"
#include "rawmodulestatus.h"

#include "GUI_PushButton.h"
#include "rawmodulegridcontrol.h"
#include "rawmodulegroup.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <set>

namespace
{
// The spacer whose run holds the control, or null.
CRawModuleControlSpacer* SpacerOf(const CRawModuleControls* panel, int id)
{
    for (CRawModuleControlSpacer* s : panel->GetControlSpacers())
        for (const int c : s->GetControls())
            if (c == id)
                return s;
    return nullptr;
}

std::vector<quint32> Flags(const QSignalSpy& spy)
{
    std::vector<quint32> flags;
    for (const QList<QVariant>& args : spy)
        flags.push_back(args.at(0).toUInt());
    return flags;
}
} // namespace

TEST_F(RawModulePanel, BuildsEveryDescribedControlOnce)
{
    EXPECT_NE(Load(400, 300).find(RawModuleStatusLines(91, 86, 86, 81, 10)), std::string::npos);
    EXPECT_NE(Load(4000, 45).find(RawModuleStatusLines(91, 76, 86, 71, 9)), std::string::npos);

    EXPECT_EQ(m_pPanel->width(), 440);
    ASSERT_EQ(m_pPanel->GetGroups().size(), 10);
    ASSERT_EQ(m_pPanel->GetGroupGaps().size(), 10);
    EXPECT_EQ(m_pPanel->GetGroupDefaultButtons().size(), 10);
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(m_pPanel->GetGroups()[g]->GetGroup(), g);
        EXPECT_EQ(m_pPanel->GetGroups()[g]->width(), 404);
        EXPECT_EQ(m_pPanel->GetGroupGaps()[g]->height(), g == 0 ? 0 : (g == 9 ? 16 : 6)) << g;
        EXPECT_EQ(m_pPanel->GetGroupIdx(g), g);
    }
    EXPECT_EQ(m_pPanel->GetGroupIdx(10), -1);
    EXPECT_EQ(m_pPanel->GetCustomControls().size(), 3);

    // Every control has its own identifier; embedded controls stand in their picker's group.
    std::set<int> ids;
    for (auto* c : m_pPanel->GetSliders())
        ids.insert(c->GetId());
    for (auto* c : m_pPanel->GetSpinBoxes())
        ids.insert(c->GetId());
    for (auto* c : m_pPanel->GetCheckBoxes())
        ids.insert(c->GetId());
    for (auto* c : m_pPanel->GetCustomControls())
        ids.insert(c->GetId());
    EXPECT_EQ(ids.size(), size_t(m_pPanel->GetSliders().size() + m_pPanel->GetSpinBoxes().size() +
                                 m_pPanel->GetCheckBoxes().size() + 3));
    EXPECT_EQ(SpinBox(G::eITEM_WHITEBALANCE_BLUE)->GetGroup(), 0);
    EXPECT_EQ(Slider(G::eITEM_DISTORTION_ROTATE)->GetGroup(), 7);
    EXPECT_EQ(m_pPanel->FindControlPrivate(G::eITEM_DISTORTION_GRID)->GetGroup(), 7);
    EXPECT_EQ(m_pPanel->FindControlPrivate(G::EItem(1000)), nullptr);
    EXPECT_EQ(m_pPanel->FindControlPrivate(-5), nullptr);

    // The default record holds each description's default as a fraction of its range.
    const D& defaults = m_pPanel->GetDefaultData();
    EXPECT_FLOAT_EQ(defaults.GetValue(D::eWHITEBALANCE_RED), 1.0f);
    EXPECT_FLOAT_EQ(defaults.GetValue(D::eDISTORTION_ROTATE), 0.5f);
    EXPECT_FLOAT_EQ(defaults.GetValue(D::eWHITEBALANCE_TEMPERATURE), (5700.0f - 1000.0f) / 13500.0f);
    EXPECT_FLOAT_EQ(defaults.GetValue(D::eDETAIL_CLARITY_SHADOWS), 0.5f);
}

TEST_F(RawModulePanel, MinimumPictureSizeDecidesWhatIsShown)
{
    struct Case {
        int width, height;
        bool active;
    };
    for (const Case c : {Case{4000, 400, false}, Case{4000, 500, true}}) {
        SCOPED_TRACE(c.height);
        Load(c.width, c.height);
        CRawModuleSlider* banding = Slider(G::eITEM_DENOISE_BANDING);
        ASSERT_NE(banding, nullptr);
        CRawModuleControlSpacer* spacer = SpacerOf(m_pPanel, banding->GetId());
        ASSERT_NE(spacer, nullptr);
        EXPECT_EQ(banding->IsActive(), c.active);
        EXPECT_EQ(spacer->IsActive(), c.active);

        CaptureLog log;
        m_pPanel->GetGroups()[1]->Collapse(true);
        EXPECT_EQ(banding->isVisible(), c.active);
        EXPECT_EQ(spacer->isVisible(), c.active);
        // Its neighbours in the spacer's run are shown either way.
        EXPECT_TRUE(Slider(G::eITEM_DENOISE_SMOOTH)->isVisible());
        const std::string hidden = "CRawModuleControl::setVisible() -> Hide control " +
                                   std::to_string(banding->GetId()) + " since it's not active.";
        EXPECT_EQ(log.Text().find(hidden) != std::string::npos, !c.active) << log.Text();
        // Closing always hides.
        m_pPanel->GetGroups()[1]->Collapse(false);
        EXPECT_FALSE(Slider(G::eITEM_DENOISE_SMOOTH)->isVisible());
    }

    // A shorter side of 45 empties "Detail": the group goes with its gap.
    Load(4000, 45);
    EXPECT_FALSE(m_pPanel->GetGroups()[4]->isVisible());
    EXPECT_FALSE(m_pPanel->GetGroupGaps()[4]->isVisible());
    EXPECT_TRUE(m_pPanel->GetGroups()[3]->isVisible());
    EXPECT_TRUE(m_pPanel->GetGroupGaps()[3]->isVisible());
}

TEST_F(RawModulePanel, UsableValuesNeedALoadedSeries)
{
    struct Case {
        bool series;
        int width, height, minimum;
        bool usable;
    } const cases[] = {
        {false, 0, 0, 1, false},     {false, 0, 0, 0, true},        {false, 0, 0, -1, true},
        {true, 0, 0, 1, false},      {true, 4000, 499, 500, false}, {true, 500, 4000, 500, true},
        {true, 4000, 45, 50, false},
    };
    for (const Case& c : cases) {
        m_bSeries = c.series;
        m_iWidth = c.width;
        m_iHeight = c.height;
        EXPECT_EQ(m_pPanel->IsValueUsable(c.minimum), c.usable)
            << c.series << " " << c.width << "x" << c.height << " min " << c.minimum;
    }
    // Without a series (or with an empty one) only the controls without a minimum stay.
    m_bSeries = false;
    CaptureLog log;
    m_pPanel->Init();
    EXPECT_FALSE(Slider(G::eITEM_DETAIL_MICRODETAIL)->IsActive());
    EXPECT_TRUE(Slider(G::eITEM_EXPOSE_EV)->IsActive());
}

TEST_F(RawModulePanel, ControlChangesReachTheRecordOnce)
{
    Load(4000, 3000);
    QSignalSpy spy(m_pPanel, &CRawModuleControls::SigUpdate);
    CRawModuleSlider* ev = Slider(G::eITEM_EXPOSE_EV);
    ASSERT_NE(ev, nullptr);

    // Released where the record already stands (within the float tolerance): nothing.
    ev->SetValue(ev->GetDesc().iMinimum + 3, true);
    const float near = ev->GetValueFloat() + 1.0e-6f;
    Record().SetValue(D::eEXPOSE_EV, near);
    {
        CaptureLog log;
        emit ev->SigControlFinished();
        EXPECT_EQ(log.Text(), "CRawModuleControls::OnControlUpdated\n");
    }
    EXPECT_EQ(Record().GetValue(D::eEXPOSE_EV), near);
    EXPECT_TRUE(spy.isEmpty());

    // A real change is written and asks for the full update.
    {
        CaptureLog quiet;
        ev->SetValue(ev->GetDesc().iMaximum, false);
    }
    EXPECT_FLOAT_EQ(Record().GetValue(D::eEXPOSE_EV), 1.0f);
    EXPECT_EQ(Flags(spy), std::vector<quint32>{7});

    // A check box writes its flag.
    spy.clear();
    CRawModuleCheckBox* autofit = m_pPanel->GetCheckBoxes()[0];
    const bool before = Record().GetValue(autofit->GetDesc().eValue);
    {
        CaptureLog quiet;
        autofit->SetValue(!before, false);
    }
    EXPECT_EQ(Record().GetValue(autofit->GetDesc().eValue), !before);
    EXPECT_EQ(Flags(spy), std::vector<quint32>{7});
}

TEST_F(RawModulePanel, FirstDifferingControlOfAnItemWins)
{
    Load(4000, 3000);
    CRawModuleSlider* first = Slider(G::eITEM_EXPOSE_CONTRAST);
    CRawModuleSlider* second = m_pPanel->CreateSlider(G::eITEM_EXPOSE_CONTRAST, 3);
    ASSERT_NE(second, nullptr);
    first->SetValueFloat(0.25f, true);
    second->SetValueFloat(0.75f, true);
    QSignalSpy spy(m_pPanel, &CRawModuleControls::SigUpdate);
    {
        CaptureLog quiet;
        m_pPanel->OnControlUpdated();
    }
    EXPECT_FLOAT_EQ(Record().GetValue(D::eEXPOSE_CONTRAST), first->GetValueFloat());
    EXPECT_EQ(spy.size(), 1);
    // When the first agrees with the record, the second one's change is taken.
    second->SetValueFloat(0.9f, true);
    {
        CaptureLog quiet;
        m_pPanel->OnControlUpdated();
    }
    EXPECT_FLOAT_EQ(Record().GetValue(D::eEXPOSE_CONTRAST), second->GetValueFloat());
    Refresh();
    EXPECT_EQ(first->GetValue(), second->GetValue());
}

TEST_F(RawModulePanel, UpdateShowsTheRecordWithinRange)
{
    Load(4000, 3000);
    CRawModuleSlider* ev = Slider(G::eITEM_EXPOSE_EV);
    CRawModuleSpinBox* red = SpinBox(G::eITEM_WHITEBALANCE_RED);
    // Written past the record's own clamping, as a damaged block would arrive.
    struct Case {
        float raw;
        bool atMaximum;
    } const cases[] = {{2.0f, true}, {-1.0f, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const Case& c : cases) {
        Record().block.Set(D::eEXPOSE_EV, c.raw);
        Record().block.Set(D::eWHITEBALANCE_RED, c.raw);
        Refresh();
        EXPECT_EQ(ev->GetValue(), c.atMaximum ? ev->GetDesc().iMaximum : ev->GetDesc().iMinimum) << c.raw;
        EXPECT_EQ(red->GetValue(), c.atMaximum ? 255 : 0) << c.raw;
    }

    // A hidden panel is not updated; it catches up when shown.
    Record().SetValue(D::eEXPOSE_EV, 0.5f);
    m_pDialog->hide();
    Refresh();
    EXPECT_EQ(ev->GetValue(), ev->GetDesc().iMinimum);
    m_pDialog->show();
    Refresh();
    EXPECT_FLOAT_EQ(ev->GetValueFloat(), 0.5f);
    // Without the controls bit nothing is loaded either.
    Record().SetValue(D::eEXPOSE_EV, 1.0f);
    m_pPanel->Update(false);
    EXPECT_FLOAT_EQ(ev->GetValueFloat(), 0.5f);
}

TEST_F(RawModulePanel, GroupSelectionShowsOneOrAllGroups)
{
    Load(4000, 3000);
    const auto& groups = m_pPanel->GetGroups();
    const auto& gaps = m_pPanel->GetGroupGaps();
    QSignalSpy spy(m_pPanel, &CRawModuleControls::SigUpdate);

    // One group: alone, open and without collapsing, no gaps.
    m_pPanel->OnGroupSelected(3);
    EXPECT_EQ(Flags(spy), std::vector<quint32>{4});
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(groups[g]->isVisible(), g == 3) << g;
        EXPECT_FALSE(gaps[g]->isVisible()) << g;
    }
    EXPECT_TRUE(groups[3]->IsOpened());
    groups[3]->collapseClicked();
    EXPECT_TRUE(groups[3]->IsOpened());

    // All groups (also for numbers that name none): every active group with its gap,
    // and exactly the modified ones opened.
    Record().SetValue(D::eEXPOSE_EV, 1.0f);
    Record().SetValue(D::eFX_FOG, 1.0f);
    for (const int all : {-1, 10, 1000}) {
        SCOPED_TRACE(all);
        m_pPanel->OnGroupSelected(3);
        m_pPanel->OnGroupSelected(all);
        for (int g = 0; g < 10; ++g) {
            EXPECT_TRUE(groups[g]->isVisible()) << g;
            EXPECT_TRUE(gaps[g]->isVisible()) << g;
            EXPECT_EQ(groups[g]->IsOpened(), g == 3 || g == 8) << g;
        }
        groups[0]->collapseClicked();
        EXPECT_TRUE(groups[0]->IsOpened());
        groups[0]->collapseClicked();
    }
    // An update without a new selection leaves opened groups alone.
    groups[5]->Collapse(true);
    Refresh();
    EXPECT_TRUE(groups[5]->IsOpened());
}

TEST_F(RawModulePanel, ModifiedGroupsAreMarkedAndOfferTheirReset)
{
    Load(4000, 3000);
    Record().SetValue(D::eDENOISE_NOISE, 0.9f);
    Record().SetValue(D::eWHITEBALANCE_GREEN, 0.0f);
    // The grid is a viewing aid: switching it on modifies nothing.
    auto* grid = Custom<CRawModuleGridControl>(G::eITEM_DISTORTION_GRID);
    ASSERT_NE(grid, nullptr);
    grid->GetEnableButton()->click();
    Refresh();
    for (int g = 0; g < 10; ++g) {
        const bool modified = g == 0 || g == 1;
        EXPECT_EQ(m_pPanel->IsGroupModified(g), modified) << g;
        EXPECT_EQ(m_pPanel->GetGroupDefaultButtons()[g]->isEnabled(), modified) << g;
    }
    for (const int unknown : {-1, 10, 1000})
        EXPECT_FALSE(m_pPanel->IsGroupModified(unknown));
}

TEST_F(RawModulePanel, GroupDefaultsResetOnlyTheAskedGroup)
{
    Load(4000, 3000);
    Record().SetValue(D::eWHITEBALANCE_RED, 0.2f);
    Record().SetValue(D::eDISTORTION_ROTATE, 0.7f);
    Record().SetValue(D::eDISTORTION_VIGNETTE, 0.9f);
    Record().SetValue(D::eEXPOSE_EV, 1.0f);
    auto* grid = Custom<CRawModuleGridControl>(G::eITEM_DISTORTION_GRID);
    grid->GetEnableButton()->click();
    Refresh();
    QSignalSpy spy(m_pPanel, &CRawModuleControls::SigUpdate);
    const D before = Record();

    // "Nein": nothing changes, nothing is asked for.
    m_bAnswer = false;
    {
        CaptureLog log;
        m_pPanel->OnGroupDefaults(7);
        EXPECT_EQ(log.Text(), "CRawModuleControls::OnGroupDefaults: 7\n");
    }
    EXPECT_EQ(m_iQuestions, 1);
    EXPECT_EQ(m_strQuestion, QString::fromUtf8("Bereich zurücksetzen|Sollen die Einstellungen von diesem Bereich auf "
                                               "Standardwerte zurückgesetzt werden?|Ja|Nein"));
    EXPECT_TRUE(Record().AreSettingsEqual(before));
    EXPECT_TRUE(spy.isEmpty());

    // "Ja": the group's values, the picker's embedded slider included, and nothing else.
    m_bAnswer = true;
    {
        CaptureLog quiet;
        m_pPanel->OnGroupDefaults(7);
    }
    EXPECT_FLOAT_EQ(Record().GetValue(D::eDISTORTION_ROTATE), 0.5f);
    EXPECT_FLOAT_EQ(Record().GetValue(D::eDISTORTION_VIGNETTE),
                    m_pPanel->GetDefaultData().GetValue(D::eDISTORTION_VIGNETTE));
    EXPECT_FLOAT_EQ(Record().GetValue(D::eWHITEBALANCE_RED), 0.2f);
    EXPECT_FLOAT_EQ(Record().GetValue(D::eEXPOSE_EV), 1.0f);
    EXPECT_EQ(Flags(spy), std::vector<quint32>{7});
    EXPECT_TRUE(grid->IsGridOn());
    EXPECT_FALSE(m_pPanel->IsGroupModified(7));
    EXPECT_TRUE(m_pPanel->IsGroupModified(3));

    // The colour picker's spin boxes go with group 0, and become the reset values.
    {
        CaptureLog quiet;
        m_pPanel->OnGroupDefaults(0);
    }
    EXPECT_FLOAT_EQ(Record().GetValue(D::eWHITEBALANCE_RED), 1.0f);
    EXPECT_EQ(SpinBox(G::eITEM_WHITEBALANCE_RED)->GetValue(), 255);
    EXPECT_TRUE(SpinBox(G::eITEM_WHITEBALANCE_RED)->HasResetValue());

    // Numbers that name no group are logged and ignored without a question.
    for (const int bad : {-1, 10, 1000}) {
        CaptureLog log;
        m_pPanel->OnGroupDefaults(bad);
        EXPECT_EQ(log.Text(), "CRawModuleControls::OnGroupDefaults: " + std::to_string(bad) + "\n");
    }
    EXPECT_EQ(m_iQuestions, 3);
}

TEST_F(RawModulePanel, SpacerEntriesLandAboveTheNextMadeControl)
{
    // Extra entries at the end of "Allgemein" (whose own spacer of 15 stands above item 90):
    // a height survives an item without control, of two heights in a row the second counts,
    // 0 makes no spacer (the control joins the run above), and a trailing height is dropped.
    auto* groups = const_cast<CRawModuleGroupData*>(m_pDialog->GetGroupData());
    const auto spacer = [](int h) { return G::SItem{G::eITEM_SPACER, h}; };
    const auto item = [](int i) { return G::SItem{G::EItem(i), -1}; };
    for (const G::SItem& e : {spacer(7), item(1000), item(G::eITEM_FX_FOG), spacer(3), spacer(12),
                              item(G::eITEM_FX_AURA), spacer(0), item(G::eITEM_FX_HIGHLIGHTS), spacer(5)})
        groups->AppendItem(9, e);

    CaptureLog quiet;
    m_bSeries = true;
    m_iWidth = 4000;
    m_iHeight = 3000;
    CRawModuleControls panel(m_pDialog.get());
    const auto idOf = [&](G::EItem e) {
        for (const CRawModuleSlider* s : panel.GetSliders())
            if (s->GetGroup() == 9 && s->GetDesc().eItem == e)
                return s->GetId();
        return -1;
    };
    std::vector<std::pair<int, std::vector<int>>> runs;
    for (const CRawModuleControlSpacer* s : panel.GetControlSpacers())
        if (s->GetGroup() == 9)
            runs.push_back({s->height(), std::vector<int>(s->GetControls().begin(), s->GetControls().end())});
    const int panorama = panel.GetCheckBoxes().back()->GetId();
    const std::vector<std::pair<int, std::vector<int>>> expected = {
        {15, {panorama}},
        {7, {idOf(G::eITEM_FX_FOG)}},
        {12, {idOf(G::eITEM_FX_AURA), idOf(G::eITEM_FX_HIGHLIGHTS)}},
    };
    EXPECT_EQ(runs, expected);

    // Identifiers that name no control do not make a spacer unneeded.
    CRawModuleControlSpacer* last = panel.GetControlSpacers().back();
    last->AddControl(-99);
    last->SetActive();
    EXPECT_TRUE(last->IsActive());
}
