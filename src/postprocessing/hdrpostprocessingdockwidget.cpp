// Construction of the post-processing dock, its two layouts, its sections and
// the slots of the frame.
#include "hdrpostprocessingdockwidget.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "VX_settings.h"
#include "VX_system.h"
#include "_qlistwidget.h"
#include "cstencilpainter.h"
#include "ctextureselector.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrcollapsible.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "image/VX_zoom.h"
#include "options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// Set early in the dock's constructor and cleared in its destructor, so it is null while no dock
// exists and users have to test it.
HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;

const int HDRPostProcessingDockWidget::s_PPOperatorColors[9][4] = {
    {255, 127, 57, 28}, {248, 255, 57, 28}, {118, 255, 57, 28},  {57, 255, 211, 28},  {57, 99, 255, 28},
    {187, 57, 255, 28}, {255, 57, 178, 28}, {128, 128, 128, 28}, {128, 128, 128, 28},
};

namespace
{

// One line of the start-up log per building step.
class CStepClock
{
public:
    // The clock runs from construction; each Step() logs the time since the previous one and
    // starts the next measurement.
    CStepClock() : m_dStart(VX_UI_GetActualTime()) {}
    void Step(const char* text)
    {
        zoInfo(lcPostProcessing, " %d ms - %s", int(VX_UI_CalcTimeDifference(m_dStart)), text);
        // Flushed at once, so the log shows the last finished step even if the program stops
        // during the following one.
        std::fflush(stdout);
        m_dStart = VX_UI_GetActualTime();
    }

private:
    double m_dStart;
};

// Pairs a section with its settings key. The pointer to member lets one constant table serve
// before a dock exists; this->*member then finds the section in the dock at hand.
struct SCollapsibleKey {
    HDRCollapsible* HDRPostProcessingDockWidget::*member;
    const char* key;
};
// Saving and restoring both walk this table, so a section added here takes part in both. Changing
// a key string orphans the state stored under the old one.
const SCollapsibleKey kCollapsibleKeys[] = {
    {&HDRPostProcessingDockWidget::m_pPostProcessCollapsible, "PostProcessingDock/PostProcess"},
    {&HDRPostProcessingDockWidget::m_pRadarCollapsible, "PostProcessingDock/Radar"},
    {&HDRPostProcessingDockWidget::m_pStencilPainterCollapsible, "PostProcessingDock/StencilPainter"},
    {&HDRPostProcessingDockWidget::m_pSelectivePainterCollapsible, "PostProcessingDock/SelectivePainter"},
};

// Uses click() rather than setChecked(false), because click() also emits clicked() and so runs the
// slots that switch the effect off. A null or unchecked button is left alone, so this can turn
// something off but not on.
void toggleIfChecked(QPushButton* button)
{
    if (button && button->isChecked())
        button->click();
}
} // namespace

// ---------------------------------------------------------------- construction

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    CStepClock clock;
    m_OperatorListItems.reserve(256);
    m_CatalogueOperators.reserve(256);
    m_ParameterSets.reserve(256);
    // 1.0 is the starting value for all entries; later code can read any row without its having
    // been set first.
    for (auto& row : m_fStructureRecoverValues)
        std::fill(std::begin(row), std::end(row), 1.0f);
    auto* titleBar = new QWidget(this);
    titleBar->setFixedWidth(302);
    // m_pExtraLayout becomes the title bar's layout, so the mode buttons that
    // InitializeEditingMode() adds to it appear there and not in the scrolling content.
    titleBar->setLayout(m_pExtraLayout);
    setTitleBarWidget(titleBar);
    m_pLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // SetFixedSize ties the parent widget to the layout's size hint, so it shrinks and grows as
    // the mode switch hides and shows sections.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLayout->setSpacing(19);
    m_pLayout->setContentsMargins(9, 11, 7, 11);
    // Set before the building steps, so code they reach can already find the dock through the
    // global. At that point the panels are still missing, so such code must not count on them.
    g_pHDRPostProcessingDockWidget = this;
    if (g_pHDRMainWindow)
        m_strInitialUserPath = g_pHDRMainWindow->GetUserFolder();
    clock.Step("Clear Data");

    OptimizerAllTrendsFromSettings();
    clock.Step("SetupOptimizerTrends");
    InitializeEditingMode();
    clock.Step("InitializeEditingMode");
    InitializeExportArea();
    clock.Step("InitializeExportArea");
    InitializeRadarLabel();
    clock.Step("InitializeRadarLabel");
    InitializeFusionProfileArea();
    clock.Step("InitializeFusionProfileArea");
    InitializeHDRAlgorithmArea();
    clock.Step("InitializeHDRAlgorithmArea");
    InitializeExpertInfoArea();
    clock.Step("InitializeExpertInfoArea");
    InitializeSCAArea();
    clock.Step("InitializeSCAArea");
    InitializeTonemappingPostprocessList(parent);
    clock.Step("InitializeTonemappingPostprocessList");
    InitializeGreyConversion();
    clock.Step("InitializeGreyConversion");
    InitializeFilmtypes();
    clock.Step("InitializeFilmtypes");
    InitializeMultipleTonemapping();
    clock.Step("InitializeMultipleTonemapping");
    InitializeStructureDetection();
    clock.Step("InitializeStructureDetection");
    InitializeOptimizerArea();
    clock.Step("InitializeOptimizerArea");
    InitializeColorTones();
    clock.Step("InitializeColorTones");
    InitializeGrainEngine();
    clock.Step("InitializeGrainEngine");
    InitializeSelectivePainter();
    clock.Step("InitializeSelectivePainter");
    InitializeStencilPainter();
    clock.Step("InitializeStencilPainter");
    InitializeWebAnimArea();
    clock.Step("InitializeWebAnimArea");
    InitializeFilterStack(parent);
    clock.Step("InitializeFilterStack");
    LoadCatalogues(); // writes the lines of steps 22 and 23 itself
    // Restarts the clock, since LoadCatalogues() reports its own times; otherwise its duration
    // would be added to the AddEffectsToListWidgets line.
    clock = CStepClock();
    AddEffectsToListWidgets();
    clock.Step("AddEffectsToListWidgets");
    RecalcExpertInfoArea();
    clock.Step("RecalcExpertInfoArea");
    updateListHeader();
    updateFilterTMList();
    clock.Step("updateListHeader");
    SetDynamicStyleSheets();
    clock.Step("SetDynamicStyleSheets");
    ResetAllFilterButtons();
    clock.Step("ResetAllFilterButtons");
    // Has to follow the Initialize steps: the two layouts show and hide panels from many sections
    // and test just the stencil and selective painter ones for null.
    SetupDockWidgetByMode();
    clock.Step("SetupDockWidgetByMode");
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // The catalogue's items live in no list widget; the lists hold copies.
    qDeleteAll(m_OperatorListItems);
    // Left set, the pointer would outlive the dock it names.
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
}

// Creates a titled box of fixed width at the end of the content layout. Qt's parent chain owns the
// box and its inner layout, so callers keep the pointer without deleting it. The title goes
// through tr() at run time, so the literal passed in is the translation key.
QGroupBox* HDRPostProcessingDockWidget::AddPanel(const char* title)
{
    auto* box = new QGroupBox(tr(title), m_pContent);
    box->setFixedWidth(280);
    box->setLayout(new QVBoxLayout);
    m_pLayout->addWidget(box);
    return box;
}

// Adds a checkable button at the end of a panel. The panel must already have a layout, which
// AddPanel() guarantees; the button is owned by the panel.
QPushButton* HDRPostProcessingDockWidget::AddSwitch(QGroupBox* panel, const char* text)
{
    auto* button = new QPushButton(tr(text), panel);
    button->setCheckable(true);
    button->setFixedHeight(24);
    panel->layout()->addWidget(button);
    return button;
}

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    m_pExtraLayout->addLayout(row);
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"), this);
    m_pFinishModeButton->setCheckable(true);
    // Finish mode is the starting mode. setChecked() does not emit clicked(), so no layout is
    // applied here, where most panels do not exist yet; the constructor does that in its last
    // step.
    m_pFinishModeButton->setChecked(true);
    m_pFinishModeButton->setFixedHeight(24);
    m_pFinishModeButton->setToolTip(GUI::RichToolTip(tr("tooltip Finalisieren Button")));
    m_pExpertModeButton = new QPushButton(tr("Experte"), this);
    m_pExpertModeButton->setCheckable(true);
    m_pExpertModeButton->setChecked(false);
    m_pExpertModeButton->setFixedHeight(24);
    m_pExpertModeButton->setToolTip(GUI::RichToolTip(tr("tooltip Expertenmodus Button")));
    row->addWidget(m_pFinishModeButton);
    row->addWidget(m_pExpertModeButton);
    connect(m_pFinishModeButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    connect(m_pExpertModeButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    m_pExpertModeButton->hide();
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    // Does nothing as long as the button row has not been built.
    if (!m_pFilterButtonRow)
        return;
    QLayout* layout = m_pFilterButtonRow->layout();
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    if (!g_pHDRMainWindow)
        return;
    for (QPushButton* b : {m_pHDRAlgorithmBrowserButton, m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        g_pHDRMainWindow->SetButtonStyleGreen(b);
    g_pHDRMainWindow->SetButtonStyleRed(m_pExportCancelButton);
}

void HDRPostProcessingDockWidget::Resize() { m_pContent->adjustSize(); }

// ---------------------------------------------------------------- modes

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    QObject* from = sender();
    if (from == m_pExpertModeButton) {
        // Both buttons are checkable, so Qt has already toggled the clicked one when this slot
        // runs. A click on the active expert button therefore arrives as unchecked: it is not
        // counted as a new entry into the mode, and the lines below check it again. The pair thus
        // behaves like radio buttons.
        const bool becameChecked = m_pExpertModeButton->isChecked();
        if (becameChecked && g_pHDRMainWindow)
            g_pHDRMainWindow->OnlineStatisticCallCounter(QStringLiteral("0701_ExpertMode"));
        m_pExpertModeButton->setChecked(true);
        m_pFinishModeButton->setChecked(false);
        // Refreshes the expert information before the layout below makes its panel visible.
        RecalcExpertInfoArea();
    } else if (from == m_pFinishModeButton) {
        m_pExpertModeButton->setChecked(false);
        m_pFinishModeButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    // Reaches the same state as a click on the finish button but does not look at sender(), so it
    // also works when called directly.
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::ApplyExpertLayout()
{
    m_pTonemappingCollapsible->hide();
    m_pPostProcessCollapsible->show();
    m_pChosenFilterGroupBox->show();
    // The parameter pages belong to the chosen filters, so the stack is asked to show just when
    // that list has at least one entry.
    ShowParameterStack(m_pChosenFilterList->count() > 0);
    m_pHDRAlgorithmGroupBox->show();
    // The casts give the braced list one common element type; without them the loop over mixed
    // widget classes would not compile.
    for (QWidget* w : {static_cast<QWidget*>(m_pSCAGroupBox), static_cast<QWidget*>(m_pOptimizerGroupBox),
                       static_cast<QWidget*>(m_pGrainGroupBox), static_cast<QWidget*>(m_pGreyScaleGroupBox),
                       static_cast<QWidget*>(m_pFilmTypGroupBox), static_cast<QWidget*>(m_pTonemappingMultipleGroupBox),
                       static_cast<QWidget*>(m_pStructureGroupBox), static_cast<QWidget*>(m_pWebAnimGroupBox)})
        w->hide();
    // These four may be null, so each is tested, unlike the panels above, which must exist.
    // ApplyFinishLayout() keeps the same split.
    for (QWidget* w :
         {static_cast<QWidget*>(m_pStencilGroupBox), static_cast<QWidget*>(m_pStencilPainterCollapsible),
          static_cast<QWidget*>(m_pSelectivePainterGroupBox), static_cast<QWidget*>(m_pSelectivePainterCollapsible)})
        if (w)
            w->hide();
    m_pExpertInfoGroupBox->show();
}

void HDRPostProcessingDockWidget::ApplyFinishLayout()
{
    m_pTonemappingCollapsible->hide();
    m_pPostProcessCollapsible->hide();
    m_pChosenFilterGroupBox->hide();
    // Hidden whatever the filter list holds, because the list itself is hidden in this mode;
    // ApplyExpertLayout() decides anew from the count.
    m_pParameterStack->hide();
    m_pHDRAlgorithmGroupBox->show();
    for (QWidget* w : {static_cast<QWidget*>(m_pSCAGroupBox), static_cast<QWidget*>(m_pOptimizerGroupBox),
                       static_cast<QWidget*>(m_pGrainGroupBox)})
        w->show();
    for (QWidget* w :
         {static_cast<QWidget*>(m_pStencilGroupBox), static_cast<QWidget*>(m_pStencilPainterCollapsible),
          static_cast<QWidget*>(m_pSelectivePainterGroupBox), static_cast<QWidget*>(m_pSelectivePainterCollapsible)})
        if (w)
            w->show();
    m_pExpertInfoGroupBox->hide();
    for (QWidget* w : {static_cast<QWidget*>(m_pGreyScaleGroupBox), static_cast<QWidget*>(m_pFilmTypGroupBox),
                       static_cast<QWidget*>(m_pTonemappingMultipleGroupBox),
                       static_cast<QWidget*>(m_pStructureGroupBox), static_cast<QWidget*>(m_pWebAnimGroupBox)})
        w->hide();
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // The mode slots keep exactly one button checked, so one layout is applied. Each layout sets
    // the visibility of the same panels, so switching back and forth leaves nothing over from the
    // other mode.
    if (m_pExpertModeButton->isChecked())
        ApplyExpertLayout();
    if (m_pFinishModeButton->isChecked())
        ApplyFinishLayout();
}

// ---------------------------------------------------------------- sections kept between runs

void HDRPostProcessingDockWidget::CollapsiblesToSettings()
{
    if (!g_pHDRMainWindow)
        return;
    // Sections that were not built are skipped, and their stored values stay untouched.
    for (SCollapsibleKey const& k : kCollapsibleKeys)
        if (HDRCollapsible* section = this->*k.member)
            g_pHDRMainWindow->CollapsibleValueToSettings(QString::fromLatin1(k.key), section->IsOpened());
}

void HDRPostProcessingDockWidget::CollapsiblesFromSettings()
{
    if (!g_pHDRMainWindow)
        return;
    for (SCollapsibleKey const& k : kCollapsibleKeys) {
        HDRCollapsible* section = this->*k.member;
        const QString key = QString::fromLatin1(k.key);
        // A key without a stored value, as on a first run, leaves the section in the state it was
        // built with.
        if (section && g_pHDRMainWindow->CollapsibleValueContainsSettings(key))
            section->Collapse(g_pHDRMainWindow->CollapsibleValueFromSettings(key));
    }
}

// ---------------------------------------------------------------- the edited preset

void HDRPostProcessingDockWidget::UpdatePostProcessing(bool changed, bool fullRecompute)
{
    // Without a current preset nothing is marked and no signal goes out. The two flags are only
    // raised here, never cleared: (true, false) marks a change, (true, true) also asks for a full
    // recompute, and (false, false) just emits the signal.
    CPostProcessing* preset = m_pCurrentPostProcessing;
    if (!preset)
        return;
    if (changed)
        PostProcessing::SetChanged(preset, true);
    if (fullRecompute)
        PostProcessing::SetFullRecompute(preset, true);
    emit updateCurrentPostProcessing();
}

SPostProcessingWindowState HDRPostProcessingDockWidget::WindowState() const
{
    // Gathers the settings of the panels, the static prepare options and the stencils into one
    // record returned by value. Each helper fills its own share of the same state.
    SPostProcessingWindowState state;
    state.m_bDockPresent = false;
    state.m_bSCA = CExposure::sm_PrepareOptions.m_bSCA;
    FinishingPanelsToWindowState(state);
    // The length comes from the source array, so the array in the state must have at least as many
    // entries.
    std::copy(std::begin(CExposure::sm_PrepareOptions.m_afLuminanceSliders),
              std::end(CExposure::sm_PrepareOptions.m_afLuminanceSliders), state.m_afLuminanceSliders);
    LookPanelsToWindowState(state);
    FillOptimizerWindowState(state);
    // Stencil positions are fractions of the picture, so the record painted
    // over the preview serves every run, also at full size and in the batch.
    if (const CStencilPainter* painter = g_pHDRMainWindow ? g_pHDRMainWindow->StencilPainter() : nullptr)
        state.m_Stencils = *painter->GetStencilRawData();
    return state;
}

// ---------------------------------------------------------------- frame slots

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    // The mode is stored before the update is requested, so the recompute that follows already
    // works with the new value.
    VX_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    VX_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    // The merge goes the window's guarded road; after a failed one the old picture is not processed as new.
    if (g_pHDRMainWindow && g_pHDRMainWindow->ExposureSeries() && !g_pHDRMainWindow->MergeSeries(false, true) &&
        g_pHDRMainWindow->LastMergeFailed())
        return;
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    // A negative index means that the current row offers no editable texture entry, so the click
    // is ignored.
    const int idx = EditableCatalogueIdx(m_pChosenFilterList->currentRow(), "texture");
    if (idx < 0 || !g_pHDRMainWindow || !g_pHDRMainWindow->TextureSelector())
        return;
    SParameterSet const& set = ParameterPage(idx);
    // Button i belongs to slider i. Both lengths bound the loop, so a page with more buttons than
    // sliders, or the reverse, is not read past its end.
    for (qsizetype i = 0; i < set.vecSliderButton.size() && i < set.vecSlider.size(); ++i) {
        if (set.vecSliderButton[i] != sender())
            continue;
        HDRSlider* slider = set.vecSlider[i];
        const int texture = g_pHDRMainWindow->TextureSelector()->Show(slider);
        // A negative result leaves the slider as it was and reports no change.
        if (texture >= 0) {
            slider->SetValueInt(texture);
            emit slider->valueUpdated();
        }
        return;
    }
}

// Writes the current result into the source exposures, then switches off the effects, since the
// copied pixels already carry them and they would otherwise be applied a second time. Preview and
// real-time mode are left for the duration and restored at the end, so the steps between depend on
// their order.
void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    HDRMainWindow* window = g_pHDRMainWindow;
    HDRImagePreview* preview = window ? window->ImagePreview() : nullptr;
    if (window) {
        window->OnlineStatisticCallCounter(QStringLiteral("0117_CopyResultToSource"));
        // Taken before exposures and switches change, so the undo state belongs to the picture as
        // it was before the copy.
        window->SetUndo();
    }
    COptions* options = COptions::getInstance();
    // Kept by value, because the option itself may change below and the end of the slot compares
    // the two.
    const bool previewMode = options->m_bPreviewMode;
    if (preview)
        preview->RememberImagePosition();
    if (window && window->PresetsDockWidget())
        window->PresetsDockWidget()->StopAllPreviews();
    // The result must match the full size of the exposures, not their smaller preview size, so
    // preview mode is left before the result buffer is fetched.
    if (preview && options->m_bPreviewMode)
        preview->SetPreviewMode(false);
    const bool realTime = preview && preview->IsRealTimeModeOn();
    if (realTime)
        preview->SetRealTimeMode(false);

    int w = 0, h = 0;
    unsigned short* result = window ? window->GetActualResultBuffer(&w, &h) : nullptr;
    CExposureSeries* series = window ? window->ExposureSeries() : nullptr;
    if (result && series && w > 0 && h > 0) {
        // Three 16-bit samples per pixel. Widening before the multiplication matters: 30000 x
        // 30000 x 3 is 2,700,000,000, more than a 32-bit int can hold.
        const size_t samples = size_t(w) * size_t(h) * 3;
        int copied = 0, skipped = 0;
        for (CExposure* e : series->m_vecExposures) {
            // Both buffers are needed, as the full picture and its preview are rewritten together.
            // Synthetic exposures are left out here because UpdateSynthetics() renews them
            // afterwards; those flagged dark or flat keep their pixels.
            if (!e || !e->m_pBuffer || !e->m_pBufferPrev || e->m_bSynthetic || e->m_bDark || e->m_bFlat)
                continue;
            // The result is copied whole; an exposure of another size would be overrun.
            if (e->m_iWidth != w || e->m_iHeight != h) {
                ++skipped;
                continue;
            }
            std::memcpy(e->m_pBuffer, result, samples * sizeof(unsigned short));
            const float fw = float(w), fh = float(h), pw = float(e->m_iWidthPrev), ph = float(e->m_iHeightPrev);
            // Rebuilds the preview from the new full picture, from corner 0,0 over its whole width
            // and height. Without this, preview mode would go on showing the old pixels.
            VX_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, pw, ph, pw, fw, fh, 0.0f, 0.0f, fw, fh);
            ++copied;
        }
        if (skipped > 0) {
            zoInfo(lcPostProcessing, "copyToOriginal: %d exposure(s) not of the result's size %dx%d left unchanged",
                   skipped, w, h);
            std::fflush(stdout);
        }
        // With no exposure overwritten, the synthetic ones still fit their sources and stay as
        // they are. Otherwise they are renewed first and then made inactive, so the next merge
        // does not count them beside the exposures that now hold the finished result.
        if (copied > 0) {
            series->UpdateSynthetics();
            for (CExposure* e : series->m_vecExposures)
                if (e && e->m_bSynthetic && e->m_pBuffer)
                    e->m_bActive = false;
        }
    }

    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->SetHDRWeighedBWState(false);
    // Sent as a click, so the button's own slot does the work just as for the user.
    m_pFilterAllDeactivateButton->click();
    // The slot is called only if at least one optimizer switch is on. The pointers are not tested,
    // so all the switches must have been created by then.
    if (std::any_of(std::begin(m_apOptimizerSwitches), std::end(m_apOptimizerSwitches),
                    [](QPushButton* b) { return b->isChecked(); }))
        optimizeAllInActiveButtonClicked();
    toggleIfChecked(m_pSelectivePainterSwitch);
    toggleIfChecked(m_pStencilSwitch);
    toggleIfChecked(m_pAnalogGrainSwitch);
    toggleIfChecked(m_pFractalGrainSwitch);
    if (g_pHDROperatorDockWidget) {
        // Holds back the operator dock's own signals until the closing brace, so resetting the
        // value does not start an extra update; the recompute is requested once, below.
        const QSignalBlocker block(g_pHDROperatorDockWidget);
        g_pHDROperatorDockWidget->ResetSigmoidValue();
    }
    RecalcExpertInfoArea();
    // Comes after the resets above, so the new HDR picture is made with the effects already off,
    // and before real-time mode may return.
    if (window)
        window->UpdateHDRForced(false);
    if (preview)
        preview->SetRealTimeMode(realTime);
    // If the slot began in preview mode, previewMode is true while the option is now false, so
    // SetPreviewMode(true) brings the mode back. If it began outside preview mode, the two are
    // equal, no switch takes place, and the update has to be requested here.
    if (options->m_bPreviewMode == previewMode)
        UpdatePostProcessing(true, false);
    else if (preview)
        preview->SetPreviewMode(previewMode);
    // Pairs with RememberImagePosition() above and comes after the mode changes, which could
    // otherwise move the view again.
    if (preview)
        preview->RecoverImagePosition();
    // Previews were stopped at the start; they are created anew only while the presets dock is
    // visible, which saves the work for a hidden one.
    if (window && window->PresetsDockWidget() && window->PresetsDockWidget()->isVisible())
        window->PresetsDockWidget()->CreateAllPreviews(true);
}

// ---------------------------------------------------------------- events

void HDRPostProcessingDockWidget::showEvent(QShowEvent* event)
{
    if (g_pHDROperatorDockWidget && m_pHDRAlgorithmComboBox) {
        // Showing the dock only mirrors the operator dock's current algorithm. With signals open,
        // setting the index would look like a choice by the user to whatever listens to the combo
        // box.
        const QSignalBlocker block(m_pHDRAlgorithmComboBox);
        m_pHDRAlgorithmComboBox->setCurrentIndex(g_pHDROperatorDockWidget->GetCurrentHDRAlgorithmIndex());
    }
    QDockWidget::showEvent(event);
}

void HDRPostProcessingDockWidget::paintEvent(QPaintEvent* event) { QDockWidget::paintEvent(event); }
