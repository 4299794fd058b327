#include "filedownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(QUrl url, QObject* parent) : QObject(parent)
{
    connect(&m_Manager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    m_Manager.get(QNetworkRequest(url));
}

void FileDownloader::fileDownloaded(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return;
    m_Data = reply->readAll();
    emit downloaded();
}
