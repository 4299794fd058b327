// Decodes one picture file of a folder scan on a worker thread; the batch
// window places the picture on the GUI thread once `finished()` arrives.
#pragma once

#include <QString>
#include <QThread>

struct FIBITMAP;

class HDRBatchLoadThread : public QThread
{
public:
    explicit HDRBatchLoadThread(QObject* parent = nullptr) : QThread(parent) {}

    // Set by the window before the thread starts; the worker only reads them.
    QString m_strFilePath;
    bool m_bRotateByExif = false; // the scan's copy of "automatische Drehung"

    // Null until the decode succeeds; released by the window once placed.
    FIBITMAP* m_pBitmap = nullptr;
    float m_fPreviewLuminance = -1.0f;
    // Why the file was not decoded (its header declares a size it cannot
    // hold or that does not fit in memory); empty otherwise.
    QString m_strRefusal;

protected:
    void run() override;
};
