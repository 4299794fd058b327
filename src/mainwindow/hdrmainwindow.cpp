#include "hdrmainwindow.h"

HDRMainWindow::HDRMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Zarn Orvella 2"));
    resize(1280, 800);
}
