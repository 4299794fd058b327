// The main window's commands and slots whose work is not built yet. Each
// logs once that it was reached; the real work replaces its line here.
#include "hdrmainwindow.h"
#include "pendingslot.h"

void HDRMainWindow::paintPanoramaClicked() { ZO_PENDING_SLOT(); }
void HDRMainWindow::SetPaintPanoramaActionByMode() { ZO_PENDING_SLOT(); }

void HDRMainWindow::SetPaintPanoramaButtonState(bool) { ZO_PENDING_SLOT(); }
