// Makes a QPixmap from a QImage on the GUI thread, from any thread: worker
// threads that draw pictures hand their image to the main window and wait.
#pragma once

#include <QImage>
#include <QPixmap>

class HDRPixmapCreator
{
public:
    // An empty request: no image, no pixmap.
    HDRPixmapCreator() = default;
    // Stores the image and makes the pixmap at once. Without a main window
    // (command-line tools) the pixmap stays null.
    explicit HDRPixmapCreator(QImage* image);

    // The same for an empty or reused request.
    void Create(QImage* image);

    QImage* m_pImage = nullptr;
    QPixmap m_Pixmap;
};
