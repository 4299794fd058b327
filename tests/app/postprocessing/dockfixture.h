// Helpers of the post-processing dock's tests: quiet construction and a record
// of the flags the dock sets on the edited preset.
#pragma once

#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <unistd.h>

// Standard output (the dock's log goes there through printf) while it lives.
class StdoutCapture
{
public:
    StdoutCapture() : m_saved(dup(1))
    {
        std::fflush(stdout);
        m_file = std::fopen(m_dir.filePath(QStringLiteral("out.txt")).toLocal8Bit().constData(), "w+");
        if (m_file)
            dup2(fileno(m_file), 1);
    }
    ~StdoutCapture() { Restore(); }
    QString Text()
    {
        Restore();
        QFile f(m_dir.filePath(QStringLiteral("out.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    void Restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
        m_saved = -1;
        if (m_file)
            std::fclose(m_file);
        m_file = nullptr;
    }
    QTemporaryDir m_dir;
    int m_saved;
    std::FILE* m_file = nullptr;
};

// Records the flags the dock sets on a preset through the pipeline's table.
struct SRecordingHooks {
    static inline int changed = 0;
    static inline int fullRecompute = 0;
    SPostProcessingHooks old = HDRGetPostProcessingHooks();
    SRecordingHooks()
    {
        changed = fullRecompute = 0;
        SPostProcessingHooks hooks = old;
        hooks.setChanged = [](CPostProcessing*, bool on) { changed += on ? 1 : 0; };
        hooks.setFullRecompute = [](CPostProcessing*, bool on) { fullRecompute += on ? 1 : 0; };
        HDRSetPostProcessingHooks(hooks);
    }
    ~SRecordingHooks() { HDRSetPostProcessingHooks(old); }
};

// A dock without main window, holding the built-in catalogue.
inline std::unique_ptr<HDRPostProcessingDockWidget> MakeQuietDock()
{
    StdoutCapture quiet;
    return std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
}
