// The main window's commands and slots whose work is not built yet. Each
// logs once that it was reached; the real work replaces its line here.
#include "hdrmainwindow.h"
#include "pendingslot.h"

void HDRMainWindow::panoramaView() { ZO_PENDING_SLOT(); }
void HDRMainWindow::OnCompareWindowAct() { ZO_PENDING_SLOT(); }
void HDRMainWindow::showExifClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::properties() { ZO_PENDING_SLOT(); }
void HDRMainWindow::resetInterfaceSettings() { ZO_PENDING_SLOT(); }
void HDRMainWindow::resetGfxCalcSettings() { ZO_PENDING_SLOT(); }
void HDRMainWindow::homepage() { ZO_PENDING_SLOT(); }
void HDRMainWindow::styleSheetActClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::TonemappingStyleModeFromSettings() { ZO_PENDING_SLOT(); }
void HDRMainWindow::exifDockClosed() { ZO_PENDING_SLOT(); }
void HDRMainWindow::histogramDockClosed() { ZO_PENDING_SLOT(); }
void HDRMainWindow::infoDockClosed() { ZO_PENDING_SLOT(); }
void HDRMainWindow::presetCombineClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::OnCompareWindowClosed() { ZO_PENDING_SLOT(); }
void HDRMainWindow::paintPanoramaClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::SetPaintPanoramaActionByMode() { ZO_PENDING_SLOT(); }

void HDRMainWindow::SetPaintPanoramaButtonState(bool) { ZO_PENDING_SLOT(); }


