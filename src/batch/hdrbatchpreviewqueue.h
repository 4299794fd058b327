// Asks the batch window for one sequence preview after another. The previews
// are computed on the GUI thread; the queue hands out one request per pass of
// the event loop, so user input and painting come between them.
#pragma once

#include <QObject>
#include <QTimer>

class HDRBatchPreviewQueue : public QObject
{
    Q_OBJECT
public:
    explicit HDRBatchPreviewQueue(unsigned count, QObject* parent = nullptr);

    // The first request follows at the next pass of the event loop.
    void Start();
    // No request and no end signal follows.
    void Stop();
    // Every request has been handed out and the end announced.
    bool IsFinished() const { return m_bFinished; }

signals:
    void calculatePreview(quint32 index);
    void finished();

private:
    void Next();

    QTimer m_Timer;
    unsigned m_uiCount;
    unsigned m_uiNext = 0;
    bool m_bFinished = false;
};
