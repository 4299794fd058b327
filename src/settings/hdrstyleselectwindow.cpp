#include "hdrstyleselectwindow.h"

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : QDialog(parent) {}
