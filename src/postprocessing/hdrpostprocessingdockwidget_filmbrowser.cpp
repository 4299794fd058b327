// The film-type browser: the current picture rendered once per film type,
// side by side in the variant browser; the chosen film type stays selected.
#include "hdrpostprocessingdockwidget.h"

#include "GUI_ComboBox.h"
#include "hdrpostprocessinghook.h"
#include "hdrvariantrunner.h"

#include <vector>

void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    // Separators and film types without a name are left out.
    std::vector<int> positions;
    const int current = m_pFilmTypComboBox->currentIndex();
    int reference = -1;
    for (int k = 0; k < m_pFilmTypComboBox->count(); ++k) {
        if (m_pFilmTypComboBox->itemText(k).isEmpty())
            continue;
        if (k == current)
            reference = int(positions.size());
        positions.push_back(k);
    }
    const auto select = [this](int position) {
        {
            const QSignalBlocker block(m_pFilmTypComboBox);
            m_pFilmTypComboBox->setCurrentIndex(position);
        }
        handleFilmTypIndexChanged();
        // Marked as changed; the runner has the main window recompute.
        if (m_pCurrentPostProcessing) {
            PostProcessing::SetChanged(m_pCurrentPostProcessing, true);
            PostProcessing::SetFullRecompute(m_pCurrentPostProcessing, true);
        }
    };
    SVariantRun run;
    run.iCount = int(positions.size());
    run.iReference = reference;
    run.apply = [&](int i) {
        select(positions[size_t(i)]);
        return true;
    };
    run.caption = [&](int i) { return m_pFilmTypComboBox->itemText(positions[size_t(i)]); };
    run.restore = [&] { select(current); };
    RunVariantBrowser(this, run);
}
