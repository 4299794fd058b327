// The dock's merge choice: the merge algorithm and, for the integral fusion,
// the scenario metric, mirrored from the merge panel, and the fusion profiles
// the merge panel saves. Every change is written back into the merge panel and
// the whole chain (merge, post-processing, preset previews) is computed again.
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessingdockwidget_panels.h"

#include "GUI_ComboBox.h"
#include "_qlabel.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DockPanels;

namespace
{
// A flat browser button of the panels' rows.
QPushButton* browserButton(QWidget* parent, const char* tipKey)
{
    auto* button = new QPushButton(Icon("HDRBrowser"), QString(), parent);
    button->setFlat(true);
    button->setCheckable(false);
    button->setFixedSize(32, 26);
    button->setToolTip(Tip(tipKey));
    return button;
}

// visibleEntries limits how many rows the open list shows before it scrolls; a caller that does
// not know the number of entries yet can raise it later, as the algorithm list does.
GUI::CComboBox* panelCombo(QWidget* parent, int visibleEntries)
{
    auto* combo = new GUI::CComboBox(parent, false);
    combo->setFixedHeight(26);
    combo->setMaxVisibleItems(visibleEntries);
    return combo;
}

// Selects an entry without emitting the combo's signals, so mirroring a choice does not start the
// other combo's change handler. Whatever is connected misses the change, so callers do the
// follow-up work themselves. The blocker restores the earlier signal state on return.
void setSilently(QComboBox* combo, int index)
{
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
}
} // namespace

// ---------------------------------------------------------------- building

void HDRPostProcessingDockWidget::InitializeFusionProfileArea()
{
    m_pFusionProfileGroupBox = NewPanel(m_pContent, m_pLayout, QT_TR_NOOP("Bewegungs-Fusions Profile"), nullptr, false);
    m_pFusionProfileBrowserButton = browserButton(m_pFusionProfileGroupBox, "Tooltip Fusion Profile Browser Button");
    m_pFusionProfileComboBox = panelCombo(m_pFusionProfileGroupBox, 30);
    m_pFusionProfileComboBox->setToolTip(Tip("tooltip Fusion Profile Combobox"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_pFusionProfileBrowserButton);
    row->addWidget(m_pFusionProfileComboBox);
    static_cast<QVBoxLayout*>(m_pFusionProfileGroupBox->layout())->addLayout(row);
    connect(m_pFusionProfileBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked);
    FillFusionProfileComboBox();
    // Connected only now: filling must not load a profile.
    connect(m_pFusionProfileComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::fusionProfileComboBoxIndexChanged);
}

// Builds the panel from texts, tooltips and entries copied out of the merge panel, which must
// therefore exist and be filled by now; without it the lists stay empty. The fusion buttons, the
// scenario label and the metric controls start hidden.
void HDRPostProcessingDockWidget::InitializeHDRAlgorithmArea()
{
    HDROperatorDockWidget* merge = g_pHDROperatorDockWidget;
    m_pHDRAlgorithmGroupBox =
        NewPanel(m_pContent, m_pLayout, QT_TR_NOOP("Brova Algorithmen"), "tooltip Brova Algorithmen");
    // The cast is unchecked and relies on NewPanel giving the box a vertical layout.
    auto* column = static_cast<QVBoxLayout*>(m_pHDRAlgorithmGroupBox->layout());
    column->setSpacing(4);
    QWidget* box = m_pHDRAlgorithmGroupBox;

    // The buttons are checkable, so a click toggles them before the clicked signal arrives;
    // hdrFusionButtonClicked depends on this.
    const auto fusionButton = [box](const char* icon, bool checked, QPushButton* original) {
        auto* button = new QPushButton(Icon(icon), QString(), box);
        button->setFlat(true);
        button->setCheckable(true);
        button->setChecked(checked);
        button->setFixedHeight(32);
        if (original)
            button->setToolTip(original->toolTip());
        button->hide();
        return button;
    };
    m_pHDRFusion32Button = fusionButton("HDRMode1", false, merge ? merge->m_pHDRFusionButton : nullptr);
    m_pHDRFusion64Button = fusionButton("HDRMode2", true, merge ? merge->m_pUltraHDRFusionButton : nullptr);
    m_pHDRScenarioLabel = new _QLabel(box);
    m_pHDRScenarioLabel->setFixedWidth(80);
    if (merge && merge->m_pFusionMetricLabel)
        m_pHDRScenarioLabel->setText(merge->m_pFusionMetricLabel->text());
    m_pHDRScenarioLabel->hide();

    m_pHDRFusionMetricBrowserButton = browserButton(box, "Tooltip HDR64 Fusion Metric Browser Button");
    m_pHDRFusionMetricBrowserButton->hide();
    m_pHDRFusionMetricComboBox = panelCombo(box, 20);
    if (merge && merge->m_pFusionMetricComboBox) {
        for (int i = 0; i < merge->m_pFusionMetricComboBox->count(); ++i)
            m_pHDRFusionMetricComboBox->addItem(merge->m_pFusionMetricComboBox->itemText(i));
        m_pHDRFusionMetricComboBox->setToolTip(merge->m_pFusionMetricComboBox->toolTip());
    }
    m_pHDRFusionMetricComboBox->hide();

    m_pHDRAlgorithmBrowserButton = browserButton(box, "Tooltip Brova-Algorithmen Browser Button");
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetButtonStyleGreen(m_pHDRAlgorithmBrowserButton);
    auto* algorithms = panelCombo(box, 1);
    algorithms->setToolTip(Tip("Tooltip Algorithm ComboBox"));
    const int amount = merge ? merge->GetHDRAlgorithmAmount() : 0;
    for (int i = 0; i < amount; ++i)
        algorithms->addItem(merge->GetHDRAlgorithmText(i));
    // Set once the number is known, so that the open list has room for all algorithms: 7 entries
    // give a limit of 8, no merge panel gives 1.
    algorithms->setMaxVisibleItems(amount + 1);
    m_pHDRAlgorithmComboBox = algorithms;

    auto* row1 = new QHBoxLayout;
    row1->addWidget(m_pHDRFusion32Button);
    row1->addWidget(m_pHDRFusion64Button);
    row1->addWidget(m_pHDRScenarioLabel);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(m_pHDRFusionMetricBrowserButton);
    row2->addWidget(m_pHDRFusionMetricComboBox);
    auto* row3 = new QHBoxLayout;
    row3->addWidget(m_pHDRAlgorithmBrowserButton);
    row3->addWidget(m_pHDRAlgorithmComboBox);
    column->addLayout(row1);
    column->addLayout(row2);
    column->addLayout(row3);

    connect(m_pHDRFusion32Button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::hdrFusionButtonClicked);
    connect(m_pHDRFusion64Button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::hdrFusionButtonClicked);
    connect(m_pHDRFusionMetricBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked);
    // Connected after the filling above: the first item added to an empty combo moves its index
    // from -1 to 0, and that signal would start a merge during construction.
    connect(m_pHDRFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::hdrFusionMetricComboBoxIndexChanged);
    connect(m_pHDRAlgorithmBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked);
    connect(m_pHDRAlgorithmComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::HDRAlgorithmComboBoxIndexChanged);
}

// ---------------------------------------------------------------- shared sequences

void HDRPostProcessingDockWidget::HandOverSeries()
{
    // Callers set the merge operator first and recompute afterwards, so the series is prepared
    // with the new operator already in place. Without a main window or a series this does nothing.
    if (!g_pHDRMainWindow || !g_pHDRMainWindow->ExposureSeries())
        return;
    g_pHDRMainWindow->ExposureSeries()->RememberState();
    g_pHDRMainWindow->prepareExposureSeries();
}

// The steps follow the data: post-processing works on the merged picture, so the merge comes first
// and the preset previews last. Previews are stopped before the merge they draw on is replaced.
void HDRPostProcessingDockWidget::RecomputeMergeChain()
{
    StopPreviews();
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->UpdateHDRForced(false);
    UpdatePostProcessing(true, true);
    if (HDRPresetsDockWidget* presets = Presets())
        presets->CreateAllPreviews(true);
}

// ---------------------------------------------------------------- algorithm and scenario

void HDRPostProcessingDockWidget::HDRAlgorithmComboBoxIndexChanged(int index)
{
    HDROperatorDockWidget* merge = g_pHDROperatorDockWidget;
    // A combo reports -1 when nothing is selected, for instance after it was cleared; that is no
    // algorithm to set.
    if (index < 0 || !merge)
        return;
    // Stopped here already, although RecomputeMergeChain does it again, because the operator and
    // the series change before that call.
    StopPreviews();
    merge->SetOperatorByIndex(index);
    HandOverSeries();
    RecomputeMergeChain();
}

// Also does the work of the metric browser, which only sets this combo for each variant and leaves
// the merge and the recompute to this handler. Unlike a change of algorithm, it does not hand the
// series over again.
void HDRPostProcessingDockWidget::hdrFusionMetricComboBoxIndexChanged(int)
{
    HDROperatorDockWidget* merge = g_pHDROperatorDockWidget;
    if (!merge)
        return;
    // This list was filled from the merge panel's in the same order, so the index carries over
    // unchanged.
    setSilently(merge->m_pFusionMetricComboBox, m_pHDRFusionMetricComboBox->currentIndex());
    merge->SetHdrFusionButtonState();
    RecomputeMergeChain();
}

void HDRPostProcessingDockWidget::hdrFusionButtonClicked()
{
    // One slot serves both buttons and asks sender() which was clicked. Called directly instead of
    // by a signal, it finds no sender and does nothing.
    auto* from = qobject_cast<QPushButton*>(sender());
    if (!from)
        return;
    // The mode that was already active stays chosen.
    if (!from->isChecked()) {
        // The click has just switched the active button off, so it is switched on again.
        // setChecked emits toggled but not clicked, so the slot is not entered a second time.
        from->setChecked(true);
        return;
    }
    HDROperatorDockWidget* merge = g_pHDROperatorDockWidget;
    if (!merge || !merge->m_pFusionComboBox)
        return;
    // Entry 0 of the merge panel's fusion list belongs to the 32 button, entry 1 to the 64 button.
    // The change is silent, so the button state is refreshed by hand below.
    setSilently(merge->m_pFusionComboBox, from == m_pHDRFusion32Button ? 0 : 1);
    merge->SetHdrFusionButtonState();
    RecomputeMergeChain();
}

// ---------------------------------------------------------------- fusion profiles

void HDRPostProcessingDockWidget::FillFusionProfileComboBox()
{
    HDROperatorDockWidget* merge = g_pHDROperatorDockWidget;
    if (merge && merge->m_pFusionProfileComboBox && m_pFusionProfileComboBox) {
        // Both lists share one layout: a prompt at 0, a separator at 1 and profiles from 2 on,
        // which lets an index be passed from one to the other. With three profiles the source
        // counts 5 and entries 2 to 4 are copied.
        QComboBox* source = merge->m_pFusionProfileComboBox;
        // On a later refill the handler is connected and sees -1 and then 0; both fall into its
        // branch below 2, so no profile is loaded.
        m_pFusionProfileComboBox->clear();
        // A profiles folder the drive refused to list is told here as well.
        const QString refusal = merge->FusionProfileListRefusal();
        m_pFusionProfileComboBox->addItem(refusal.isEmpty() ? tr("Profil auswählen") : refusal);
        m_pFusionProfileComboBox->insertSeparator(1);
        for (int i = 2; i < source->count(); ++i)
            m_pFusionProfileComboBox->addItem(source->itemText(i));
    }
    FusionProfileSetVisibility();
}

void HDRPostProcessingDockWidget::FusionProfileSetVisibility()
{
    const HDROperatorDockWidget* merge = g_pHDROperatorDockWidget;
    // A refusal keeps the panel visible even without profiles, since its text stands in entry 0.
    // Otherwise more than two entries are needed, that is, at least one behind the prompt and the
    // separator.
    const bool refused = merge && !merge->FusionProfileListRefusal().isEmpty();
    if (m_pFusionProfileGroupBox && m_pFusionProfileComboBox)
        m_pFusionProfileGroupBox->setVisible(m_pFusionProfileComboBox->count() > 2 || refused);
}

void HDRPostProcessingDockWidget::FusionProfileComboBoxSetToIndexZero()
{
    // Not silent: leaving a profile runs fusionProfileComboBoxIndexChanged, which for index 0 only
    // updates the merge panel and recomputes nothing.
    if (m_pFusionProfileComboBox)
        m_pFusionProfileComboBox->setCurrentIndex(0);
}

void HDRPostProcessingDockWidget::fusionProfileComboBoxIndexChanged(int index)
{
    HDROperatorDockWidget* merge = g_pHDROperatorDockWidget;
    if (!merge || !merge->m_pFusionProfileComboBox)
        return;
    if (index < 2) {
        merge->ShowFusionProfile(index);
        return;
    }
    // Read before the profile is loaded, so the name is that of the chosen entry even if loading
    // changes the selection.
    const QString name = m_pFusionProfileComboBox->itemText(index);
    // The merge panel loads it as a choice in its own list does, and both
    // lists then show the profile whose settings are in force.
    int refused = 0;
    const int algorithm = merge->ChooseFusionProfile(index, &refused);
    // While the browser renders, the input is locked and a box could not be
    // closed: the profile is told once the browser has closed, if no later
    // read (the choice, say) has loaded it by then.
    if (m_bBrowsingProfiles)
        NoteProfileRead(name, refused);
    // A refused profile ends here, leaving the operator and the computed chain as they are.
    if (refused != 0) {
        if (!m_bBrowsingProfiles)
            merge->TellUnreadableProfile(this, name, refused);
        return;
    }
    // An index the list does not have (a profile of another build) selects nothing.
    if (algorithm >= 0 && algorithm < merge->GetHDRAlgorithmAmount()) {
        // Silent, because the combo's own handler would set the operator and recompute the chain,
        // which would then run twice.
        setSilently(m_pHDRAlgorithmComboBox, algorithm);
        merge->SetOperatorByIndex(algorithm);
    }
    // Also reached when the algorithm was out of range, since the profile has been loaded and the
    // merge has to follow it.
    HandOverSeries();
    RecomputeMergeChain();
}

// Keeps at most one entry per profile name, holding the result of its latest read. Reads of one
// profile ending in 5, 13 and 0 add the entry, change its error to 13 and remove it. A success for
// a name not noted changes nothing.
void HDRPostProcessingDockWidget::NoteProfileRead(QString const& name, int error)
{
    for (qsizetype i = 0; i < m_UnreadableProfiles.size(); ++i)
        if (m_UnreadableProfiles[i].name == name) {
            if (error != 0)
                m_UnreadableProfiles[i].error = error;
            else
                m_UnreadableProfiles.removeAt(i);
            // Names are unique here, so the search can end; it also avoids walking on through a
            // list that removeAt has just shifted.
            return;
        }
    if (error != 0)
        m_UnreadableProfiles.append({name, error});
}
