#include "hdrbatchwindow.h"

HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget*, HDRPresetsDockWidget*) : QDialog(parent) {}

void HDRBatchWindow::setWindowMode(int mode)
{
    m_iWindowMode = mode;
    setWindowTitle(mode == 1 ? QStringLiteral("Bildsequenz-Browser") : QStringLiteral("Stapelverarbeitung"));
}
