// The settings of the dock that the batch window switches for its runs.
#include "hdrpostprocessingdockwidget.h"

#include <algorithm>

void HDRPostProcessingDockWidget::RememberOptimizerForBatchProcessing()
{
    m_abRememberedOptimizer[0] = m_bOptimizerPass1;
    m_abRememberedOptimizer[1] = m_bOptimizerPass2;
}

void HDRPostProcessingDockWidget::RecoverOptimizerForBatchProcessing()
{
    m_bOptimizerPass1 = m_abRememberedOptimizer[0];
    m_bOptimizerPass2 = m_abRememberedOptimizer[1];
}

void HDRPostProcessingDockWidget::SetAllOptimizerButtonsActive() { m_bOptimizerPass1 = m_bOptimizerPass2 = true; }

void HDRPostProcessingDockWidget::SetAllOptimizerButtonsInActive() { m_bOptimizerPass1 = m_bOptimizerPass2 = false; }
