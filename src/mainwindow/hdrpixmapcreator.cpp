#include "hdrpixmapcreator.h"

#include "hdrmainwindow.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>

HDRPixmapCreator::HDRPixmapCreator(QImage* image) { Create(image); }

void HDRPixmapCreator::Create(QImage* image)
{
    m_pImage = image;
    m_Pixmap = QPixmap();
    if (!image)
        return;
    if (g_pHDRMainWindow) {
        g_pHDRMainWindow->CreatePixmapThreadSafe(this);
        return;
    }
    // Before and after the main window (tools, tests) the application object's thread makes it.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        m_Pixmap = QPixmap::fromImage(*image);
    else
        QMetaObject::invokeMethod(
            app, [this] { m_Pixmap = QPixmap::fromImage(*m_pImage); }, Qt::BlockingQueuedConnection);
}
