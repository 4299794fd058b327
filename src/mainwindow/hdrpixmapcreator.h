// Makes a QPixmap from a QImage on the GUI thread. Worker threads that draw
// pictures block until the GUI thread has made the pixmap.
#pragma once

#include <QImage>
#include <QPixmap>

class HDRPixmapCreator
{
public:
    // Without a GUI application (command-line tools) the pixmap stays null.
    explicit HDRPixmapCreator(QImage* image);

    QImage* m_pImage = nullptr;
    QPixmap m_Pixmap;
};
