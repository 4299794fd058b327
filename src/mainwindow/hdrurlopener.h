// Hands files and web pages to the desktop's default application. A test may
// record the requests instead, so that nothing is started.
#pragma once

#include <QUrl>

#include <functional>

namespace HDRUrlOpener
{
using Recorder = std::function<void(const QUrl& url)>;
// Replaces the opening by the recorder; an empty one restores the desktop's.
void SetRecorder(Recorder recorder);
void Open(const QUrl& url);
// A local file by its path.
void OpenLocalFile(const QString& path);
} // namespace HDRUrlOpener
