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

namespace
{
// How often a waiting queue asks again; no need to spin while another computation runs.
constexpr int kBusyRetryMs = 10;
} // namespace

void HDRBatchPreviewQueue::Next()
{
    // A preview merges on the GUI thread: inside another computation's event
    // turns it would run in the middle of that computation's engine work.
    const bool busy = m_Busy && m_Busy();
    if (m_Timer.interval() != (busy ? kBusyRetryMs : 0))
        m_Timer.setInterval(busy ? kBusyRetryMs : 0);
    if (busy)
        return;
    // The state is settled before each signal: a receiver may stop or delete the queue.
    if (m_uiNext < m_uiCount) {
        emit calculatePreview(quint32(m_uiNext++));
        return;
    }
    m_Timer.stop();
    m_bFinished = true;
    emit finished();
}
