// The main window's commands and slots whose work is not built yet. Each
// logs once that it was reached; the real work replaces its line here.
#include "hdrmainwindow.h"
#include "pendingslot.h"

void HDRMainWindow::editExposureLatitude() { ZO_PENDING_SLOT(); }
void HDRMainWindow::showLimitsClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::showHeatmapClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::geometryClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::alignScrollClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::alignRotateClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::alignZoomClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::alignDetailClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::alignMikroClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::paintPanoramaClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::SetPaintPanoramaActionByMode() { ZO_PENDING_SLOT(); }
void HDRMainWindow::OnImageCrop() { ZO_PENDING_SLOT(); }
void HDRMainWindow::Mirror() { ZO_PENDING_SLOT(); }
void HDRMainWindow::Flip() { ZO_PENDING_SLOT(); }
void HDRMainWindow::RotateLeft() { ZO_PENDING_SLOT(); }
void HDRMainWindow::RotateRight() { ZO_PENDING_SLOT(); }

void HDRMainWindow::SetPaintPanoramaButtonState(bool) { ZO_PENDING_SLOT(); }

void HDRMainWindow::weightDrawEnded(QVarLengthArray<QPoint>, float, float) { ZO_PENDING_SLOT(); }
