// What the restore-point tests of the main window measure and do: the bytes
// under a folder, the bytes of the restore points in a user folder, and a save
// of the changed project in one save-timeline mode.
#pragma once

#include "HDRTimelineDockWidget.h"
#include "VX_settings.h"
#include "documents_helpers.h"
#include "hdrmainwindow.h"
#include "io/VX_boundedread.h"

#include <QAction>
#include <QDir>
#include <QScopeGuard>

namespace RestorePointFiles
{
inline quint64 BytesUnder(const QString& folder) { return VX_MeasureFolder(folder, ~quint64(0), ~quint64(0)).bytes; }

// The bytes of the restore points in `userFolder`.
inline quint64 UserPointBytes(const QString& userFolder)
{
    quint64 bytes = 0;
    for (const QString& name : QDir(userFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (HDRTimelineDockWidget::IsRestorePointName(name))
            bytes += BytesUnder(QDir(userFolder).filePath(name));
    return bytes;
}

// Saves the window's project as a changed one with the save-timeline mode `mode`; the progress log.
inline QString SaveInTimelineMode(HDRMainWindow& window, int mode)
{
    const int oldMode = VX_UI_GetSaveTimeLineMode();
    const auto restoreMode = qScopeGuard([oldMode] { VX_UI_SetSaveTimeLineMode(oldMode); });
    VX_UI_SetSaveTimeLineMode(mode);
    window.SaveProjectAct()->setEnabled(true);
    DocumentsTest::ProgressWatcher watcher;
    window.saveProjectFile();
    return watcher.Log();
}
} // namespace RestorePointFiles
