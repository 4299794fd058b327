#include "hdrexternalprograms.h"
#include "hdrmainwindow.h"

#include <iostream>

namespace
{
HDRExternalPrograms::Recorder& recorder()
{
    static HDRExternalPrograms::Recorder s_recorder;
    return s_recorder;
}
} // namespace

void HDRExternalPrograms::SetRecorder(Recorder r) { recorder() = std::move(r); }

void HDRExternalPrograms::Start(const QString& application, const QStringList& arguments)
{
    if (recorder()) {
        recorder()(application, arguments);
        return;
    }
    std::cout << "startExternalProgram: " << application.toLocal8Bit().constData() << " (" << arguments.size()
              << " files)" << std::endl;
}

QString HDRExternalPrograms::SelectedEditor() { return QString(); }

void HDRMainWindow::startExternalProgram(QString application, QStringList arguments)
{
    HDRExternalPrograms::Start(application, arguments);
}
