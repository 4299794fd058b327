#include "VX_calc.h"
#include "hdrmainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QThread>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // The bundle folder is the parent of the executable's folder.
    const QString bundle = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    const QByteArray textures = QDir(bundle).filePath(QStringLiteral("textures")).toLocal8Bit();

    VX_UI_Init(textures.constData(), QThread::idealThreadCount());
    VX_UI_SetCalcMode(VX_CALCMODE_CPU);
    VX_UI_SetMaxMemAllocSize(1, 1073741824.0);
    VX_UI_SetMaxMemAllocSize(2, 0);
    VX_UI_SetMaxMemAllocSize(3, 0);
    VX_UI_SetCalcForceMode(VX_CALCMODE_CPU);

    int rc = 0;
    {
        HDRMainWindow window;
        window.show();
        rc = app.exec();
    }
    VX_UI_Release();
    return rc;
}
