#include "hdrpixmapcreator.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>

HDRPixmapCreator::HDRPixmapCreator(QImage* image) : m_pImage(image)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || !image || image->isNull())
        return;
    if (QThread::currentThread() == app->thread()) {
        m_Pixmap = QPixmap::fromImage(*image);
        return;
    }
    QMetaObject::invokeMethod(
        app, [this] { m_Pixmap = QPixmap::fromImage(*m_pImage); }, Qt::BlockingQueuedConnection);
}
