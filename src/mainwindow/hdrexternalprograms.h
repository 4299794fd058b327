// Handing written files to the user's external editor. Until the launcher of
// the send-to commands exists, a start is only logged; a test may record it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace HDRExternalPrograms
{
using Recorder = std::function<void(const QString& application, const QStringList& arguments)>;
// Replaces the start by the recorder; an empty one restores the log line.
void SetRecorder(Recorder recorder);
void Start(const QString& application, const QStringList& arguments);
// The editor of the options' selected external slot; empty while the options keep none.
QString SelectedEditor();
} // namespace HDRExternalPrograms
