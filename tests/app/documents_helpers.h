// Helpers of the document command tests: a bracket large enough for a
// series, the answers to the modal dialogs, and the progress log.
#pragma once

#include "hdrfiledialogs.h"
#include "hdrprogresswindow.h"
#include "hdrurlopener.h"

#include <FreeImage.h>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace DocumentsTest
{
// A bracket of tests/data doubled in size (series need 500 pixels a side):
// exp_0 .. exp_<count - 1> of `scene` in the file type `suffix` ("tif" or
// "jpg"), saved as `prefix`0.. in `folder` in the same file type. Empty when a
// picture cannot be read or written.
inline QStringList SceneBracket(const QString& folder, const QString& scene, int count, const QString& suffix,
                                const QString& prefix = QStringLiteral("exp_"))
{
    const bool tiff = suffix == QLatin1String("tif");
    const FREE_IMAGE_FORMAT format = tiff ? FIF_TIFF : FIF_JPEG;
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QByteArray source =
            QStringLiteral(ZO_TESTDATA_DIR "/brackets/%1/exp_%2.%3").arg(scene).arg(i).arg(suffix).toLocal8Bit();
        FIBITMAP* picture = FreeImage_Load(format, source.constData(), tiff ? 0 : JPEG_ACCURATE);
        if (!picture)
            return {};
        FIBITMAP* doubled = FreeImage_Rescale(picture, int(FreeImage_GetWidth(picture)) * 2,
                                              int(FreeImage_GetHeight(picture)) * 2, FILTER_BILINEAR);
        FreeImage_Unload(picture);
        const QString target = folder + QLatin1Char('/') + prefix + QString::number(i) + QLatin1Char('.') + suffix;
        const bool saved =
            doubled && FreeImage_Save(format, doubled, target.toLocal8Bit().constData(), tiff ? 0 : JPEG_QUALITYSUPERB);
        FreeImage_Unload(doubled);
        if (!saved)
            return {};
        files << target;
    }
    return files;
}

// The venice bracket's 16-bit TIFFs, doubled, as `prefix`0..2.tif in `folder`.
inline QStringList Bracket(const QString& folder, const QString& prefix = QStringLiteral("exp_"))
{
    return SceneBracket(folder, QStringLiteral("venice-aligned"), 3, QStringLiteral("tif"), prefix);
}

// Collects the progress window's log and presses Continue when an error keeps it open.
class ProgressWatcher
{
public:
    ProgressWatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            HDRProgressThread* progress = HDRProgressThread::s_pInstance;
            if (progress && progress != m_watched) {
                m_watched = progress;
                // Direct: a line sent right before the window closes is kept too.
                QObject::connect(
                    progress, &HDRProgressThread::sendMessage, &m_timer,
                    [this](const SMessage& message, float) {
                        if (message.text.isEmpty())
                            return;
                        QMutexLocker lock(&m_mutex);
                        m_sent << message.text;
                    },
                    Qt::DirectConnection);
            }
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
    // Every line sent to the progress windows from the watcher's first look
    // at each on, as it was sent: also the last lines of an operation whose
    // window closes before its log shows them. A busy machine may run a short
    // operation before that first look: the lines its window showed follow.
    QStringList Sent() const
    {
        QStringList sent;
        {
            QMutexLocker lock(&m_mutex);
            sent = m_sent;
        }
        const QStringList shown = Log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : shown)
            if (!sent.contains(line))
                sent << line;
        return sent;
    }

private:
    // Before the timer, whose connections may still deliver while it goes.
    mutable QMutex m_mutex;
    QStringList m_sent;
    QPointer<HDRProgressThread> m_watched;
    QTimer m_timer;
    QString m_done;
    QString m_current;
};

// Closes every message box that opens while it lives and keeps its text.
class BoxCloser
{
public:
    BoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->reject();
            }
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// Dialog answers for one test; the system dialogs come back when it ends.
class DialogHooks
{
public:
    explicit DialogHooks(SFileDialogHooks hooks) { HDRFileDialogs::SetHooks(std::move(hooks)); }
    ~DialogHooks() { HDRFileDialogs::SetHooks(SFileDialogHooks()); }
};
// The pages and files the desktop was asked to open while it lives, instead of opening them.
class COpenRecorder
{
public:
    COpenRecorder()
    {
        HDRUrlOpener::SetRecorder([this](const QUrl& url) { opened << url; });
    }
    ~COpenRecorder() { HDRUrlOpener::SetRecorder({}); }
    QList<QUrl> opened;
};

// Makes a picture folder unwritable, even for root, once the first ".jpg" has
// arrived in it: the folder is replaced by a plain file of the same name. The
// folder is found by `locate` (empty while it does not exist yet); it is
// checked whenever the operation turns the event loop.
class CFolderBreaker
{
public:
    explicit CFolderBreaker(std::function<QString()> locate) : m_locate(std::move(locate))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const QString folder = m_locate();
            if (broken || folder.isEmpty() || QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty())
                return;
            QDir(folder).removeRecursively();
            QFile blocker(folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder);
            broken = blocker.open(QIODevice::WriteOnly);
        });
        m_timer.start(0);
    }
    bool broken = false;

private:
    std::function<QString()> m_locate;
    QTimer m_timer;
};

// Counts the close requests a window receives.
class CCloseCounter : public QObject
{
public:
    int closes = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return false;
    }
};
} // namespace DocumentsTest
