// Pixmaps are made on the GUI thread only. A worker that draws a picture
// keeps it as a QImage and hands it over: the GUI thread makes the pixmap
// when it next turns its event loop, and nobody waits for anybody.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>

#include <functional>

class QObject;

class HDRPixmapCreator
{
public:
    // An empty request: no image, no pixmap.
    HDRPixmapCreator() = default;
    // Stores the image and, on the GUI thread, makes the pixmap at once.
    explicit HDRPixmapCreator(QImage* image);

    // The same for an empty or reused request. Off the GUI thread the pixmap
    // stays null and m_Image keeps a copy of the picture for HandOver.
    void Create(QImage* image);

    // Sends the image to the GUI thread, where `done` receives its pixmap
    // while `receiver` lives. Returns at once on every thread.
    static void HandOver(QImage image, QObject* receiver, std::function<void(QPixmap const&)> done);

    // True on the thread of the application object (and before there is one).
    static bool IsGuiThread();

    QImage* m_pImage = nullptr;
    QImage m_Image;
    QPixmap m_Pixmap;
};
