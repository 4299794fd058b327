// Main window: closing the open project before something new is opened.
// Only what the open commands need; the project commands own the full reset
// (save question, docks, restore points) and replace this file.
#include "hdrmainwindow.h"

#include "exposureseries.h"

#include <QAction>

bool HDRMainWindow::newProject()
{
    hideAllSubWindows();
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    m_pDisplayedExposure = nullptr;
    m_pCurrentPostProcessing = nullptr;
    m_bFitOnFirstCalculation = true;
    m_strProjectPath.clear();
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(false);
    return true;
}
