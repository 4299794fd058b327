// The settings of the dock that the batch window switches for its runs; the
// optimiser's are kept and put back with its panel.
#include "hdrpostprocessingdockwidget.h"

#include <algorithm>

void HDRPostProcessingDockWidget::setStructureType(int type) { m_iStructureType = std::clamp(type, 0, 10); }
