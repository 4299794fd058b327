#include "hdrbatchpreviewqueue.h"

HDRBatchPreviewQueue::HDRBatchPreviewQueue(unsigned count, QObject* parent) : QObject(parent), m_uiCount(count)
{
    m_Timer.setInterval(0);
    connect(&m_Timer, &QTimer::timeout, this, &HDRBatchPreviewQueue::Next);
}

void HDRBatchPreviewQueue::Start()
{
    if (!m_bFinished)
        m_Timer.start();
}

void HDRBatchPreviewQueue::Stop() { m_Timer.stop(); }

void HDRBatchPreviewQueue::Next()
{
    // The state is settled before each signal: a receiver may stop or delete the queue.
    if (m_uiNext < m_uiCount) {
        emit calculatePreview(quint32(m_uiNext++));
        return;
    }
    m_Timer.stop();
    m_bFinished = true;
    emit finished();
}
