// One HTTP GET of a small text, started at once. Only https addresses are
// fetched (plain http only from this computer, for tests); an error reply, a
// redirect to another host, an answer over 256 KiB or one taking over 10 s
// counts as no answer: downloaded() is not emitted.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    FileDownloader(QUrl url, QObject* parent);

    QByteArray downloadedData() const { return m_Data; }
    // Whether an address may be fetched at all.
    static bool IsAllowed(const QUrl& url);

    static constexpr qint64 kMaxBytes = 256 * 1024;
    static constexpr int kTimeoutMs = 10000;

signals:
    void downloaded();

public slots:
    void fileDownloaded(QNetworkReply* pReply);

private:
    QNetworkAccessManager m_Manager;
    QByteArray m_Data;
};
