// Asks the batch window for one sequence preview after another. The previews
// are computed on the GUI thread; the queue hands out one request per pass of
// the event loop, so user input and painting come between them, and none
// while the GUI thread is inside another computation.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class HDRBatchPreviewQueue : public QObject
{
    Q_OBJECT
public:
    explicit HDRBatchPreviewQueue(unsigned count, QObject* parent = nullptr);

    // The first request follows at the next pass of the event loop.
    void Start();
    // No request and no end signal follows.
    void Stop();
    // While `busy` answers true, no request and no end signal is handed out.
    void WaitWhile(std::function<bool()> busy) { m_Busy = std::move(busy); }
    // Every request has been handed out and the end announced.
    bool IsFinished() const { return m_bFinished; }

signals:
    void calculatePreview(quint32 index);
    void finished();

private:
    void Next();

    QTimer m_Timer;
    std::function<bool()> m_Busy;
    unsigned m_uiCount;
    unsigned m_uiNext = 0;
    bool m_bFinished = false;
};
