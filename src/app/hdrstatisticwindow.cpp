#include "hdrstatisticwindow.h"

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent) : QDialog(parent) {}
