// The variant browsers of the merge choice: every merge algorithm, every
// scenario metric or every fusion profile computed as a finished picture and
// shown side by side; the chosen one stays applied.
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessingdockwidget_panels.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "hdrdialogs.h"
#include "hdroperatordockwidget.h"
#include "hdrvariantrunner.h"

#include <QScopeGuard>

#include <cstdio>
#include <utility>

using namespace DockPanels;

namespace
{
void logAmount(int amount, int selected)
{
    zoInfo(lcPostProcessing, "HDR-Alg.Amount: %d - selected: %d", amount, selected);
    std::fflush(stdout);
}
} // namespace

void HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked()
{
    HDROperatorDockWidget* merge = g_pHDROperatorDockWidget;
    if (!merge)
        return;
    const int current = merge->GetCurrentHDRAlgorithmIndex();
    SVariantRun run;
    run.iCount = merge->GetHDRAlgorithmAmount();
    run.iReference = current;
    logAmount(run.iCount, current);
    // Each variant is a new merge; the runner then recomputes the post-processing.
    run.apply = [this, merge](int i) {
        {
            const QSignalBlocker block(m_pHDRAlgorithmComboBox);
            m_pHDRAlgorithmComboBox->setCurrentIndex(i);
        }
        merge->SetOperatorByIndex(i);
        HandOverSeries();
        if (g_pHDRMainWindow)
            g_pHDRMainWindow->UpdateHDRForced(false);
        MarkChanged(m_pCurrentPostProcessing);
        return true;
    };
    run.caption = [merge](int i) { return merge->GetOperatorName(i); };
    run.restore = [apply = run.apply, current] { apply(current); };
    RunVariantBrowser(this, run);
}

void HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked()
{
    const int current = m_pHDRFusionMetricComboBox->currentIndex();
    SVariantRun run;
    run.iCount = m_pHDRFusionMetricComboBox->count();
    run.iReference = current;
    logAmount(run.iCount, current);
    // The combo's own handler merges and recomputes when the entry changes;
    // the entry already shown is taken as it is.
    run.bApplyRecomputes = true;
    run.apply = [this](int i) {
        m_pHDRFusionMetricComboBox->setCurrentIndex(i);
        return true;
    };
    run.caption = [this](int i) { return m_pHDRFusionMetricComboBox->itemText(i); };
    run.restore = [this, current] { m_pHDRFusionMetricComboBox->setCurrentIndex(current); };
    RunVariantBrowser(this, run);
    // Whatever the outcome, both panels show the same scenario.
    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->ShowFusionMetric(m_pHDRFusionMetricComboBox->currentIndex());
}

void HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked()
{
    const int profiles = m_pFusionProfileComboBox ? m_pFusionProfileComboBox->count() - 2 : 0;
    if (profiles <= 0) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Keine Profile vorhanden"),
                          tr("Es sind keine Profile für die Anzeige vorhanden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        return;
    }
    const int current = m_pFusionProfileComboBox->currentIndex();
    SVariantRun run;
    run.iCount = profiles;
    run.iReference = current >= 2 ? current - 2 : -1;
    logAmount(profiles, current);
    // Choosing an entry loads its profile and recomputes the chain.
    run.bApplyRecomputes = true;
    // A profile the drive refuses to hand over is not taken: an empty frame
    // under its name, and one box for those still unread once the browser
    // has closed (a later read, such as the choice, may have loaded one).
    run.apply = [this](int k) {
        m_pFusionProfileComboBox->setCurrentIndex(k + 2);
        return m_pFusionProfileComboBox->currentIndex() == k + 2;
    };
    run.caption = [this](int k) { return m_pFusionProfileComboBox->itemText(k + 2); };
    run.restore = [this, current] { m_pFusionProfileComboBox->setCurrentIndex(current); };
    m_UnreadableProfiles.clear();
    m_bBrowsingProfiles = true;
    {
        const auto browsed = qScopeGuard([this] { m_bBrowsingProfiles = false; });
        RunVariantBrowser(this, run);
    }
    HDROperatorDockWidget* merge = g_pHDROperatorDockWidget;
    if (merge)
        merge->ShowFusionProfile(m_pFusionProfileComboBox->currentIndex());
    const QList<HDROperatorDockWidget::SUnreadableProfile> unreadable = std::exchange(m_UnreadableProfiles, {});
    if (merge)
        merge->TellUnreadableProfiles(this, unreadable);
}
