// The main window's modal viewers that show the result picture.
#include "hdrmainwindow.h"
#include "hdrpanoramaview.h"
#include "hdrpresetsdockwidget.h"
#include "hdrstatistic.h"

void HDRMainWindow::panoramaView()
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iPanoramaViewerOpened"), 1);
    if (!m_pPanoramaView)
        return;
    // The previews would compete with the viewer's frames for the engine.
    const bool postProcessing = IsPostProcessingStage() && m_pPresetsDockWidget;
    if (postProcessing)
        m_pPresetsDockWidget->StopAllPreviews();
    m_pPanoramaView->exec();
    if (postProcessing)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}
