#include "hdrexifdockwidget.h"

HDRExifDockwidget::HDRExifDockwidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}
