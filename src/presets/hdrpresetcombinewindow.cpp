#include "hdrpresetcombinewindow.h"

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget*) : QDialog(parent) {}
