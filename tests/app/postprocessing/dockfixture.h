// Helpers of the post-processing dock's tests: quiet construction and a record
// of the flags the dock sets on the edited preset.
#pragma once

#include "VX_settings.h"
#include "documents_helpers.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "options.h"
#include "windowtesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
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

// A main window without pictures, built without its start-up log, in a home of its own.
struct SQuietWindow {
    TemporaryHome home;
    std::unique_ptr<HDRMainWindow> window;
    SQuietWindow()
    {
        StdoutCapture quiet;
        window = std::make_unique<HDRMainWindow>();
    }
};

// A main window with a merged bracket in the post-processing stage, an empty
// preset applied (it outlives the window that shows it).
struct SMergedWindow {
    TemporaryHome home;
    QTemporaryDir folder;
    const int oldAsk = VX_UI_GetAskForSaveProjectMode();
    CPostProcessing preset;
    std::unique_ptr<HDRMainWindow> window;
    HDRPostProcessingDockWidget* dock = nullptr;
    HDROperatorDockWidget* merge = nullptr;

    explicit SMergedWindow(bool shown = false)
    {
        VX_UI_SetAskForSaveProjectMode(0);
        StdoutCapture quiet;
        window = std::make_unique<HDRMainWindow>();
        if (shown)
            window->show();
        window->loadExposureLatitude(DocumentsTest::Bracket(folder.path()), true);
        window->updatePostProcessing(&preset, nullptr);
        dock = window->PostProcessingDockWidget();
        merge = window->HDROperatorDock();
    }
    ~SMergedWindow() { VX_UI_SetAskForSaveProjectMode(oldAsk); }
    unsigned Merges() const { return window->GetMergeRunCount(); }
    bool PreviewMode() const { return COptions::getInstance()->m_bPreviewMode; }
    void SetPreviewMode(bool on)
    {
        if (PreviewMode() != on)
            window->ImagePreview()->m_pPreviewModeButton->toggle();
    }
};

// Runs `act` once `window` is the open modal window (progress displays may come first).
struct SWhenOpen {
    QTimer poll;
    bool seen = false;
    SWhenOpen(QWidget* window, std::function<void()> act)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, window, act] {
            if (QApplication::activeModalWidget() != window || !window->isVisible())
                return;
            poll.stop();
            seen = true;
            act();
        });
        poll.start(10);
    }
};

// For screenshots: a main window with a merged bracket and its post-processing
// dock shown in expert mode. A preset it edits must be made before it.
struct SScreenshotWindow {
    TemporaryHome home;
    QTemporaryDir folder;
    const int oldAsk = VX_UI_GetAskForSaveProjectMode();
    HDRMainWindow window;
    HDRPostProcessingDockWidget* dock = nullptr;
    bool exposed = false;

    SScreenshotWindow()
    {
        VX_UI_SetAskForSaveProjectMode(0);
        window.resize(1600, 1000);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        window.loadExposureLatitude(DocumentsTest::Bracket(folder.path()), true);
        dock = window.PostProcessingDockWidget();
        dock->show();
        dock->m_pExpertModeButton->click();
    }
    ~SScreenshotWindow() { VX_UI_SetAskForSaveProjectMode(oldAsk); }

    // Saves the window and the dock's whole content into `folder`; fails when
    // the window never showed, since its grab would then be blank.
    bool Save(QString const& target, QString const& windowFile, QString const& dockFile)
    {
        if (!exposed)
            return false;
        QTest::qWait(300);
        auto* scroll = dock->findChild<QScrollArea*>();
        if (!QDir().mkpath(target) || !scroll || !scroll->widget())
            return false;
        QWidget* content = scroll->widget();
        content->resize(content->width(), content->sizeHint().height());
        return window.grab().save(QDir(target).filePath(windowFile)) &&
               content->grab().save(QDir(target).filePath(dockFile));
    }
};

// A menu's entries as their texts, "-" for a separator.
inline QStringList MenuTexts(QMenu const& menu)
{
    QStringList texts;
    for (QAction* a : menu.actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Reads a catalogue document from text.
inline SPPCatalogueDocument Parse(QByteArray const& xml, bool* ok = nullptr, QString* error = nullptr)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    SPPCatalogueDocument doc;
    QString message;
    qint64 line = 0, column = 0;
    const bool read = HDRPostProcessingDockWidget::ReadCatalogueDocument(buffer, doc, message, line, column);
    if (ok)
        *ok = read;
    if (error)
        *error = message + QStringLiteral(" at line %1 column %2").arg(line).arg(column);
    return doc;
}
