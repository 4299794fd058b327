/*
 * Emits preview requests from a worker thread in ascending index order until stopped.
 */
#include "hdrbatchpreviewsthread.h"

HDRBatchPreviewsThread::HDRBatchPreviewsThread(unsigned count, QObject* parent) : QThread(parent), m_uiCount(count) {}

void HDRBatchPreviewsThread::run()
{
    for (unsigned i = 0; i < m_uiCount && !m_bStop; ++i)
        emit calculatePreview(quint32(i));
}
