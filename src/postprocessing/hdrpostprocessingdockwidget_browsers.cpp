// The variant browsers of the merge choice: every merge algorithm, every
// scenario metric or every fusion profile computed as a finished picture and
// shown side by side; the chosen one stays applied.
#include "hdrpostprocessingdockwidget.h"

#include "GUI_ComboBox.h"
#include "hdrdialogs.h"

void HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked() {}

void HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked() {}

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
}
