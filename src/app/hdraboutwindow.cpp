#include "hdraboutwindow.h"

HDRAboutWindow::HDRAboutWindow(QWidget* parent) : QDialog(parent) {}
