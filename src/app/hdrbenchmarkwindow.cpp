#include "hdrbenchmarkwindow.h"

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : QDialog(parent) {}
