// The optimisation assistant: five automatic corrections the pipeline measures on
// every picture, each shifted by the user's offset; the learned offsets (trends)
// in "optimizer.ini"; and a browser over the twelve optimisation types.
#include "GUI_ToolTip.h"
#include "hdrpostprocessingdockwidget.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "hdrvariantrunner.h"
#include "io/VX_boundedread.h"
#include "optimizertrends.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{

// Holds the texts of one correction as untranslated keys, since a static table is filled before a
// translation can be chosen; InitializeOptimizerArea() passes them through tr().
struct SToolText {
    const char* text;
    // A name for QIcon::fromTheme(), not a text, so it is not marked for translation.
    const char* icon;
    const char* tip;
    // left and right label the two ends of the correction's slider.
    const char* left;
    const char* right;
    const char* sliderTip;
};
// Indexed by optimisation step, in parallel with m_aOptimizerTools, so the rows must follow the
// order of the eOPTIMIZE_ values. A forgotten row would compile and leave null pointers.
const SToolText kTools[eOPTIMIZE_STEPS] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"), "OptimizerEntrauschen",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"), "OptimizerTonwert",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"), "OptimizerKlarheity",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"), "OptimizerColor",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"), "OptimizerScharf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider")},
};

// The position in this table is the type number: it becomes the combo box index, which
// FillOptimizerWindowState() hands on as m_iOptimizerType. A row inserted in the middle would
// change the number of all rows after it.
const char* const kTypes[12] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich kühl"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich warm"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Farbenfroh"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key Farbenfroh"),
};

const char* const kBoxStyle = "QPushButton{min-width:50px; min-height: 20px}";

// A missing button counts as switched off, so the state methods need no null test of their own.
bool Checked(QPushButton const* b) { return b && b->isChecked(); }
} // namespace

// Builds the panel from top to bottom, giving the widgets their start values before connecting
// them, so that construction triggers none of the slots. The learned trends are not read here;
// OptimizerAllTrendsFromSettings() does that.
void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    m_pOptimizerGroupBox = new QGroupBox(tr("Optimierungs-Assistent"), m_pContent);
    m_pOptimizerGroupBox->setFixedWidth(285);
    m_pOptimizerGroupBox->setToolTip(GUI::RichToolTip(tr("tooltip Optimierungs-Assistent")));
    auto* column = new QVBoxLayout(m_pOptimizerGroupBox);
    m_pLayout->addWidget(m_pOptimizerGroupBox);

    auto* row1 = new QHBoxLayout;
    column->addLayout(row1);
    m_pOptimizeTypBrowserButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("HDRBrowser")), QString(), m_pOptimizerGroupBox);
    m_pOptimizeTypBrowserButton->setFixedSize(32, 26);
    m_pOptimizeTypBrowserButton->setToolTip(GUI::RichToolTip(tr("Tooltip OptimizerVarianten Browser Button")));
    row1->addWidget(m_pOptimizeTypBrowserButton);
    m_pOptimizeTypComboBox = new GUI::CComboBox(m_pOptimizerGroupBox, true);
    for (const char* type : kTypes)
        m_pOptimizeTypComboBox->addItem(tr(type));
    m_pOptimizeTypComboBox->setFixedHeight(26);
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    m_pOptimizeTypComboBox->setToolTip(GUI::RichToolTip(tr("Tooltip OptimizeType Combobox")));
    row1->addWidget(m_pOptimizeTypComboBox);

    auto* row2 = new QHBoxLayout;
    column->addLayout(row2);
    m_pOptimizeResetButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("ResetOptimizer")), QString(), m_pOptimizerGroupBox);
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setFlat(true);
    // Stays disabled until EnableOptimizerResetButton() finds something to reset.
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeResetButton->setToolTip(GUI::RichToolTip(tr("Tooltip Optimizer Reset")));
    row2->addWidget(m_pOptimizeResetButton);
    // Makes the two buttons for all on and all off. They are checkable because they also display
    // the state, which SetOptimizerAllButtonsState() keeps up to date.
    const auto pairButton = [this, row2](const char* text, const char* tip) {
        auto* b = new QPushButton(tr(text), m_pOptimizerGroupBox);
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setFlat(true);
        b->setToolTip(GUI::RichToolTip(tr(tip)));
        row2->addWidget(b);
        return b;
    };
    m_pOptimizeAllActiveButton =
        pairButton(QT_TR_NOOP("Alle aktivieren"), QT_TR_NOOP("tooltip Optimize Alle aktivieren"));
    m_pOptimizeAllInActiveButton =
        pairButton(QT_TR_NOOP("Alle abschalten"), QT_TR_NOOP("tooltip Optimize Alles abschalten"));

    m_pOptimizeOpacitySlider = new HDRSlider(m_pOptimizerGroupBox, tr("Deckkraft"), QStringLiteral("-"),
                                             QStringLiteral("+"), QStringLiteral("%"), 0, 100, 10, 1, false,
                                             QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pOptimizeOpacitySlider->setToolTip(GUI::RichToolTip(tr("tooltip OptimizerOpacity Slider")));
    m_pOptimizeOpacitySlider->setVisible(false);
    // Start value and centre are both 1.0, and OptimizeReset() relies on that: it goes back to the
    // centre value. The slider appears only while at least one correction is on.
    m_pOptimizeOpacitySlider->SetValueF(1.0f);
    m_pOptimizeOpacitySlider->SetCenterValueF(1.0f);
    column->addWidget(m_pOptimizeOpacitySlider);

    for (int i = 0; i < eOPTIMIZE_STEPS; ++i) {
        SOptimizerTool& tool = m_aOptimizerTools[i];
        SToolText const& t = kTools[i];
        tool.pButton = new QPushButton(QIcon::fromTheme(QString::fromLatin1(t.icon)), tr(t.text), m_pOptimizerGroupBox);
        tool.pButton->setFixedHeight(32);
        tool.pButton->setCheckable(true);
        tool.pButton->setToolTip(GUI::RichToolTip(tr(t.tip)));
        column->addWidget(tool.pButton);
        tool.pSlider = new HDRSlider(m_pOptimizerGroupBox, tr(t.left), tr(t.right));
        tool.pSlider->SetStyleSheet(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        tool.pSlider->setToolTip(GUI::RichToolTip(tr(t.sliderTip)));
        tool.pSlider->setVisible(false);
        // The middle is a placeholder until the pipeline reports the first measured optimum for
        // this step.
        tool.pSlider->SetValueF(0.5f);
        tool.pSlider->SetCenterValueF(0.5f);
        column->addWidget(tool.pSlider);
        // The same button under a second pointer, not a separate switch.
        m_apOptimizerSwitches[i] = tool.pButton;
        // The step is captured by value, because the loop variable is gone when the button is
        // clicked. Only real clicks arrive here; setChecked() calls elsewhere do not run
        // OptimizeButtonClicked().
        connect(tool.pButton, &QPushButton::clicked, this, [this, i] { OptimizeButtonClicked(i); });
        connect(tool.pSlider, &HDRSlider::valueUpdated, this, [this, i] { OptimizeSliderChanged(i); });
    }

    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    // The pipeline hands every measured optimum back (never in batch mode).
    connect(CPostProcessingNotifier::Instance(), &CPostProcessingNotifier::optimizerOptimumFound, this,
            [this](int step, float value) { SetOptimizeSliderValueF(step, value); });

    // Must come after all widgets exist, since it sets buttons, slider visibility and pass flags.
    // It starts no calculation.
    SetAllOptimizerButtonsActive();
}

// ---------------------------------------------------------------- values

void HDRPostProcessingDockWidget::SetOptimizeSliderValueF(int step, float x)
{
    // The step and value come in through a signal, so both are checked. A NaN or infinity stored
    // in fValue would otherwise spread into each offset computed from it.
    if (step < 0 || step >= eOPTIMIZE_STEPS || !m_aOptimizerTools[step].pSlider || !std::isfinite(x))
        return;
    SOptimizerTool& tool = m_aOptimizerTools[step];
    // Keeps the measured optimum apart from the user's offset; the slider shows their sum, limited
    // to 0 to 1. An optimum of 0.6 with an offset of 0.1 shows 0.7. With an optimum of 0.95 the
    // slider stops at 1.0, while the stored offset remains 0.1.
    tool.fValue = x;
    // Set without a report: a hand-back never changes the offset nor recomputes.
    tool.pSlider->SetValueF(std::clamp(x + tool.fOffset, 0.0f, 1.0f));
    tool.pSlider->SetCenterValueF(x);
    // The limits 0.01 and 0.99 leave room for the extra gradient stops 0.001 to either side, which
    // must stay between the fixed stops at 0 and 1.
    tool.pSlider->SetStyleSheet(
        CalcOptimizeSliderStylesheet(std::clamp(x, 0.01f, 0.99f), std::clamp(tool.pSlider->GetValueF(), 0.01f, 0.99f)));
    EnableOptimizerResetButton();
}

// Draws a bar from the optimum a to the slider value b on a dark ground, lighter when the slider
// is above the optimum than when it is below. For a = 0.4 and b = 0.6 the ground reaches to 0.399,
// the light bar runs from 0.4 to 0.6 and the ground resumes at 0.601. Stops must be written in
// rising order, hence the separate branches.
QString HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(float a, float b)
{
    constexpr float d = 0.001f;
    const auto stop = [](float at, const char* colour) {
        return QString::asprintf(", stop:%f %s", double(at), colour);
    };
    QString s = QStringLiteral("stop:0 #5f5f5f");
    if (a == b)
        s += stop(a - d, "#5f5f5f") + stop(a, "#bfbfbf") + stop(b + d, "#5f5f5f");
    else if (a < b)
        s += stop(a - d, "#5f5f5f") + stop(a, "#bfbfbf") + stop(b, "#bfbfbf") + stop(b + d, "#5f5f5f");
    else
        s += stop(b - d, "#5f5f5f") + stop(b, "#9f9f9f") + stop(a, "#9f9f9f") + stop(a + d, "#5f5f5f");
    return s + QStringLiteral(", stop:1 #5f5f5f");
}

// Stores the distance from the optimum and not the slider position, so the user's wish carries
// over to other pictures. Dragging to 0.45 with an optimum of 0.6 gives -0.15; a later optimum of
// 0.5 then puts the slider at 0.35.
void HDRPostProcessingDockWidget::OptimizeSliderChanged(int step)
{
    SOptimizerTool& tool = m_aOptimizerTools[step];
    tool.fOffset = tool.pSlider->GetValueF() - tool.fValue;
    UpdatePostProcessing(true, true);
}

// The offset must be set before SetupOptimizeSlidersByButtons(), which judges the reset button by
// it. A manual offset from before is lost when the step is switched on again. The slider itself
// moves only when the pipeline hands back an optimum.
void HDRPostProcessingDockWidget::OptimizeButtonClicked(int step)
{
    SOptimizerTool& tool = m_aOptimizerTools[step];
    // Switching on starts from the learned trend; switching off keeps the offset.
    if (Checked(tool.pButton))
        tool.fOffset = tool.fTrend;
    SetupOptimizeSlidersByButtons();
    SetOptimizerAllButtonsState();
    UpdatePostProcessing(true, true);
}

// Derives slider visibility and the two pass flags from the button states alone. Since
// setChecked() does not emit clicked, code that changes a button itself must call this afterwards.
void HDRPostProcessingDockWidget::SetupOptimizeSlidersByButtons()
{
    bool any = false;
    for (SOptimizerTool& tool : m_aOptimizerTools) {
        const bool on = Checked(tool.pButton);
        any = any || on;
        if (tool.pSlider)
            tool.pSlider->setVisible(on);
    }
    if (m_pOptimizeOpacitySlider)
        m_pOptimizeOpacitySlider->setVisible(any);
    // Denoising alone decides the first pass; one active step among the others is enough for the
    // second.
    m_bOptimizerPass1 = Checked(m_aOptimizerTools[eOPTIMIZE_DENOISE].pButton);
    m_bOptimizerPass2 = false;
    // Relies on the enum order: all steps from eOPTIMIZE_GAMMA up to the end belong to the second
    // pass, so a new step's position decides its pass.
    for (int i = eOPTIMIZE_GAMMA; i < eOPTIMIZE_STEPS; ++i)
        m_bOptimizerPass2 = m_bOptimizerPass2 || Checked(m_aOptimizerTools[i].pButton);
    EnableOptimizerResetButton();
}

// Keeps exactly one of the pair pressed; a single active correction is enough for "Alle
// aktivieren". This also corrects Qt's own toggling: a click on the button already pressed
// releases it, and this call presses it again.
void HDRPostProcessingDockWidget::SetOptimizerAllButtonsState()
{
    if (!m_pOptimizeAllActiveButton || !m_pOptimizeAllInActiveButton)
        return;
    bool any = false;
    for (SOptimizerTool const& tool : m_aOptimizerTools)
        any = any || Checked(tool.pButton);
    m_pOptimizeAllActiveButton->setChecked(any);
    m_pOptimizeAllInActiveButton->setChecked(!any);
}

// Trends count as well as offsets, because a reset deletes both. The thresholds ignore tiny
// differences: an offset of 0.005 leaves the button disabled, while an opacity of 0.99 differs by
// about 0.01 from 1.0 and enables it.
void HDRPostProcessingDockWidget::EnableOptimizerResetButton()
{
    if (!m_pOptimizeResetButton)
        return;
    bool enable = m_pOptimizeOpacitySlider && std::abs(1.0f - m_pOptimizeOpacitySlider->GetValueF()) > 0.001f;
    for (SOptimizerTool const& tool : m_aOptimizerTools)
        enable = enable || std::abs(tool.fOffset) >= 0.01f || std::abs(tool.fTrend) >= 0.01f;
    m_pOptimizeResetButton->setEnabled(enable);
}

// Copies the panel into the state structure. Missing widgets yield full opacity, type 0 and steps
// switched off. The offset of an inactive step is copied too, so m_abOptimizerSteps must be
// consulted along with it.
void HDRPostProcessingDockWidget::FillOptimizerWindowState(SPostProcessingWindowState& state) const
{
    state.m_fOptimizerOpacity = m_pOptimizeOpacitySlider ? m_pOptimizeOpacitySlider->GetValueF() : 1.0f;
    state.m_iOptimizerType = m_pOptimizeTypComboBox ? m_pOptimizeTypComboBox->currentIndex() : 0;
    for (int i = 0; i < eOPTIMIZE_STEPS; ++i) {
        state.m_abOptimizerSteps[i] = Checked(m_aOptimizerTools[i].pButton);
        state.m_afOptimizerCorrections[i] = m_aOptimizerTools[i].fOffset;
    }
}

// ---------------------------------------------------------------- all on, all off, batch

void HDRPostProcessingDockWidget::SetAllOptimizerButtonsActive()
{
    // Sets the offset of each step back to its trend, including steps that were already on, so
    // manual offsets are dropped. No recompute is started here; that is left to the caller.
    for (SOptimizerTool& tool : m_aOptimizerTools) {
        if (tool.pButton)
            tool.pButton->setChecked(true);
        tool.fOffset = tool.fTrend;
    }
    SetupOptimizeSlidersByButtons();
    SetOptimizerAllButtonsState();
}

// Leaves the offsets alone, so the reset button may stay enabled with all corrections off.
void HDRPostProcessingDockWidget::SetAllOptimizerButtonsInActive()
{
    for (SOptimizerTool& tool : m_aOptimizerTools)
        if (tool.pButton)
            tool.pButton->setChecked(false);
    SetupOptimizeSlidersByButtons();
    SetOptimizerAllButtonsState();
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    SetAllOptimizerButtonsActive();
    // Showing the sliders changes the height the box needs, so a visible box is resized before the
    // recompute.
    if (m_pOptimizerGroupBox && m_pOptimizerGroupBox->isVisible())
        m_pOptimizerGroupBox->adjustSize();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    SetAllOptimizerButtonsInActive();
    if (m_pOptimizerGroupBox && m_pOptimizerGroupBox->isVisible())
        m_pOptimizerGroupBox->adjustSize();
    UpdatePostProcessing(true, true);
}

// Saves button, offset and trend per tool; type and opacity are not included. There is one slot
// per tool, so a second call before RecoverOptimizerForBatchProcessing() overwrites the first
// state.
void HDRPostProcessingDockWidget::RememberOptimizerForBatchProcessing()
{
    for (SOptimizerTool& tool : m_aOptimizerTools) {
        tool.bBatchChecked = Checked(tool.pButton);
        tool.fBatchOffset = tool.fOffset;
        tool.fBatchTrend = tool.fTrend;
    }
}

// Needs a preceding RememberOptimizerForBatchProcessing(). The buttons are set silently, so
// sliders, pass flags and the button pair are brought into line afterwards. It starts no
// recompute.
void HDRPostProcessingDockWidget::RecoverOptimizerForBatchProcessing()
{
    for (SOptimizerTool& tool : m_aOptimizerTools) {
        if (tool.pButton)
            tool.pButton->setChecked(tool.bBatchChecked);
        tool.fOffset = tool.fBatchOffset;
        tool.fTrend = tool.fBatchTrend;
    }
    SetupOptimizeSlidersByButtons();
    SetOptimizerAllButtonsState();
}

// ---------------------------------------------------------------- slots

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged()
{
    // The opacity alone can make a reset worthwhile, so the reset button is judged anew here.
    EnableOptimizerResetButton();
    UpdatePostProcessing(true, true);
}

// The index argument is not needed, since FillOptimizerWindowState() reads the current type from
// the combo box.
void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    zoInfo(lcPostProcessing, "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()");
    std::fflush(stdout);
    UpdatePostProcessing(true, true);
}

// Asks first unless the user has turned safety questions off; without a main window it asks too.
// Without a Yes, trends and offsets stay untouched.
void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    const bool ask = g_pHDRMainWindow ? g_pHDRMainWindow->SafetyQuestionsEnabled() : true;
    if (ask) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Alle Trends löschen?"),
                          tr("Sollen alle Trends gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QString::fromLatin1(kBoxStyle));
        box.exec();
        if (!box.YesClicked())
            return;
    }
    OptimizeReset();
}

// Clears the learned trends in the file and in memory, then the offsets and the opacity. If the
// file cannot be deleted, only a warning is logged and the values are still zeroed, but the old
// trends return the next time they are read from the file.
void HDRPostProcessingDockWidget::OptimizeReset()
{
    const QString file = OptimizerTrends::FilePath();
    if (QFile::exists(file) && !QFile::remove(file))
        zoWarning(lcPostProcessing, "Could not delete %s", qPrintable(file));
    for (SOptimizerTool& tool : m_aOptimizerTools)
        tool.fOffset = tool.fTrend = 0.0f;
    // Feeds each step its own last optimum again: with the offset now 0, this moves the slider
    // back onto the optimum and redraws its bar.
    for (int i = 0; i < eOPTIMIZE_STEPS; ++i)
        SetOptimizeSliderValueF(i, m_aOptimizerTools[i].fValue);
    if (m_pOptimizeOpacitySlider)
        m_pOptimizeOpacitySlider->SetValueF(m_pOptimizeOpacitySlider->GetCenterValueF());
    EnableOptimizerResetButton();
    HDRMainWindow* window = g_pHDRMainWindow;
    // Outside the post-processing stage only the values change.
    if (!window || !window->PostProcessingAct() || !window->PostProcessingAct()->isChecked())
        return;
    // Running previews were started with the old values, so they are stopped before the picture is
    // updated and created anew afterwards. The presets dock may be missing; the picture is updated
    // all the same.
    HDRPresetsDockWidget* presets = window->PresetsDockWidget();
    if (presets)
        presets->StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (presets)
        presets->CreateAllPreviews(true);
}

// Lets the user compare the types by running the variant browser over the combo box entries. It
// first makes sure that the tonal value and clarity corrections are on, and gives up if the user
// declines.
void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    if (!m_pOptimizeTypComboBox)
        return;
    QPushButton* gamma = m_aOptimizerTools[eOPTIMIZE_GAMMA].pButton;
    QPushButton* contrast = m_aOptimizerTools[eOPTIMIZE_CONTRAST].pButton;
    if (!Checked(gamma) || !Checked(contrast)) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Optimierungen einschalten?"),
                          tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die "
                             "Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen "
                             "aktivieren?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QString::fromLatin1(kBoxStyle));
        box.exec();
        if (!box.YesClicked())
            return;
        // setChecked() emits no clicked, so the click handler is called by hand. It loads the
        // trend, shows the slider and updates the pass flags; a correction already on is skipped
        // and keeps its offset.
        for (QPushButton* b : {gamma, contrast})
            if (!Checked(b)) {
                b->setChecked(true);
                OptimizeButtonClicked(b == gamma ? eOPTIMIZE_GAMMA : eOPTIMIZE_CONTRAST);
            }
    }

    const int before = m_pOptimizeTypComboBox->currentIndex();
    SVariantRun run;
    run.iCount = m_pOptimizeTypComboBox->count();
    run.iReference = before;
    run.apply = [this](int i) {
        m_pOptimizeTypComboBox->SetCurrentIndex(i, true);
        return true;
    };
    run.caption = [this](int i) { return m_pOptimizeTypComboBox->itemText(i); };
    // Puts back the type that was selected before the browser tried the others.
    run.restore = [this, before] { m_pOptimizeTypComboBox->SetCurrentIndex(before, true); };
    // The variants differ by the type alone: the denoise pass stays out of them,
    // and comes back for the picture computed after the browser.
    const bool pass1 = m_bOptimizerPass1;
    m_bOptimizerPass1 = false;
    run.afterBrowse = [this, pass1] { m_bOptimizerPass1 = pass1; };
    // Restores the flag on each way out of this method, even if afterBrowse was never called. If
    // both run, they write the same value.
    const auto guard = qScopeGuard([this, pass1] { m_bOptimizerPass1 = pass1; });
    RunVariantBrowser(this, run);
}

// ---------------------------------------------------------------- trend store

void HDRPostProcessingDockWidget::OptimizerDataToSettings()
{
    // Records the current switches and offsets with a time stamp and then reads the trends back.
    // The time is in UTC seconds, so a change of time zone does not disturb the order of the
    // records.
    const uint32_t now = uint32_t(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    // Sized by the trend store but filled by step number, so OptimizerTrends::kTools must not be
    // smaller than eOPTIMIZE_STEPS. This kTools is a count and not the text table above.
    std::array<bool, OptimizerTrends::kTools> on{};
    std::array<float, OptimizerTrends::kTools> offsets{};
    for (int i = 0; i < eOPTIMIZE_STEPS; ++i) {
        on[size_t(i)] = Checked(m_aOptimizerTools[i].pButton);
        offsets[size_t(i)] = m_aOptimizerTools[i].fOffset;
    }
    // A FIFO or a huge file there is neither read nor replaced.
    CIniFile ini(OptimizerTrends::FilePath(), OptimizerTrends::kFileBound);
    QSettings& settings = *ini;
    OptimizerTrends::Record(settings, on, offsets, now);
    // Reads from the settings object just written, so the new record is already included. Only
    // fTrend changes; the offsets in use stay until a step is switched on again. kGroups must
    // follow the step order.
    for (int i = 0; i < eOPTIMIZE_STEPS; ++i)
        m_aOptimizerTools[i].fTrend =
            OptimizerTrends::SingleTrend(settings, QString::fromLatin1(OptimizerTrends::kGroups[size_t(i)]));
    EnableOptimizerResetButton();
}

// A missing file means that nothing has been learned yet and gives a trend of 0, without opening a
// settings object.
float HDRPostProcessingDockWidget::GetSingleTrendFromSettings(QString group)
{
    const QString file = OptimizerTrends::FilePath();
    if (!QFile::exists(file))
        return 0.0f;
    CIniFile ini(file, OptimizerTrends::kFileBound);
    return OptimizerTrends::SingleTrend(*ini, group);
}

// Loads each trend and makes it the current offset, which replaces manual offsets. No widget is
// touched: the sliders follow when SetOptimizeSliderValueF() next runs for their step.
void HDRPostProcessingDockWidget::OptimizerAllTrendsFromSettings()
{
    for (int i = 0; i < eOPTIMIZE_STEPS; ++i) {
        SOptimizerTool& tool = m_aOptimizerTools[i];
        tool.fTrend = GetSingleTrendFromSettings(QString::fromLatin1(OptimizerTrends::kGroups[size_t(i)]));
        tool.fOffset = tool.fTrend;
    }
}
