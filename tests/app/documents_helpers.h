// Helpers of the document command tests: a bracket large enough for a
// series, the answers to the modal dialogs, and the progress log.
#pragma once

#include "hdrfiledialogs.h"
#include "hdrprogresswindow.h"

#include <FreeImage.h>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>

namespace DocumentsTest
{
// The venice bracket's 16-bit TIFFs, doubled (series need 500 pixels a side), as `prefix`0..2.tif in `folder`.
inline QStringList Bracket(const QString& folder, const QString& prefix = QStringLiteral("exp_"))
{
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        const QByteArray source =
            QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_%1.tif").arg(i).toLocal8Bit();
        FIBITMAP* picture = FreeImage_Load(FIF_TIFF, source.constData(), 0);
        if (!picture)
            return {};
        FIBITMAP* doubled = FreeImage_Rescale(picture, int(FreeImage_GetWidth(picture)) * 2,
                                              int(FreeImage_GetHeight(picture)) * 2, FILTER_BILINEAR);
        FreeImage_Unload(picture);
        const QString target = folder + QLatin1Char('/') + prefix + QString::number(i) + QStringLiteral(".tif");
        const bool saved = doubled && FreeImage_Save(FIF_TIFF, doubled, target.toLocal8Bit().constData(), 0);
        FreeImage_Unload(doubled);
        if (!saved)
            return {};
        files << target;
    }
    return files;
}

// Collects the progress window's log and presses Continue when an error keeps it open.
class ProgressWatcher
{
public:
    ProgressWatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            HDRProgressThread* progress = HDRProgressThread::s_pInstance;
            HDRProgressWindow* window = progress ? progress->GetWindow() : nullptr;
            if (!window)
                return;
            // Several progress operations may follow each other: keep every log.
            if (window->Log()) {
                const QString text = window->Log()->toPlainText();
                if (!text.startsWith(m_current))
                    m_done += m_current + QLatin1Char('\n');
                m_current = text;
            }
            if (window->ContinueButton() && window->ContinueButton()->isVisible())
                window->ContinueButton()->click();
        });
        m_timer.start(10);
    }
    QString Log() const { return m_done + m_current; }

private:
    QTimer m_timer;
    QString m_done;
    QString m_current;
};

// Dialog answers for one test; the system dialogs come back when it ends.
class DialogHooks
{
public:
    explicit DialogHooks(SFileDialogHooks hooks) { HDRFileDialogs::SetHooks(std::move(hooks)); }
    ~DialogHooks() { HDRFileDialogs::SetHooks(SFileDialogHooks()); }
};
} // namespace DocumentsTest
