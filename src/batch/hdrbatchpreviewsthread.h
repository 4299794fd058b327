// Asks the batch window for one sequence preview after another; the previews
// themselves are computed on the GUI thread, with user input between them.
#pragma once

#include <QThread>

#include <atomic>

class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT
public:
    explicit HDRBatchPreviewsThread(unsigned count, QObject* parent = nullptr);

    void Stop() { m_bStop = true; }

signals:
    void calculatePreview(quint32 index);

protected:
    void run() override;

private:
    unsigned m_uiCount;
    std::atomic<bool> m_bStop{false};
};
