// One HTTP GET, started at once; a failed download never reports.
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

signals:
    void downloaded();

private:
    void fileDownloaded(QNetworkReply* reply);

    QNetworkAccessManager m_Manager;
    QByteArray m_Data;
};
