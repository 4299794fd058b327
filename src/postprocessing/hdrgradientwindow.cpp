#include "hdrgradientwindow.h"

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : QDialog(parent) {}
