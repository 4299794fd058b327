#include "hdrpixmapcreator.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

bool HDRPixmapCreator::IsGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

HDRPixmapCreator::HDRPixmapCreator(QImage* image) { Create(image); }

void HDRPixmapCreator::Create(QImage* image)
{
    m_pImage = image;
    m_Image = QImage();
    m_Pixmap = QPixmap();
    if (!image)
        return;
    if (IsGuiThread()) {
        if (QCoreApplication::instance())
            m_Pixmap = QPixmap::fromImage(*image);
        return;
    }
    // A worker never waits for the GUI thread: the GUI thread may be waiting for it.
    m_Image = image->copy();
}

void HDRPixmapCreator::HandOver(QImage image, QObject* receiver, std::function<void(QPixmap const&)> done)
{
    if (!receiver || !done)
        return;
    // The image is shared by value; a picture drawn into a buffer that is reused must be copied first.
    QMetaObject::invokeMethod(
        receiver,
        [image = std::move(image), done = std::move(done)] {
            Q_ASSERT(IsGuiThread());
            done(QPixmap::fromImage(image));
        },
        Qt::QueuedConnection);
}
