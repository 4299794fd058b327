/*
 * Sends each URL to the recorder if one is set, else to the desktop.
 */
#include "hdrurlopener.h"

#include <QDesktopServices>

namespace
{
HDRUrlOpener::Recorder& recorder()
{
    // Constructed empty on the first call, so requests reach the desktop by default.
    static HDRUrlOpener::Recorder s_recorder;
    return s_recorder;
}
} // namespace

void HDRUrlOpener::SetRecorder(Recorder r) { recorder() = std::move(r); }

void HDRUrlOpener::Open(const QUrl& url)
{
    if (recorder()) {
        recorder()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void HDRUrlOpener::OpenLocalFile(const QString& path) { Open(QUrl::fromLocalFile(path)); }
