/*
 * Checks the address, starts the request in the constructor and reports through downloaded() once
 * a complete answer is stored. A refused address leaves an object that stays silent, like a failed
 * download.
 */
#include "filedownloader.h"
#include "logcategories.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <iostream>

bool FileDownloader::IsAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()) == QHostAddress::LocalHost;
}

FileDownloader::FileDownloader(QUrl url, QObject* parent) : QObject(parent)
{
    if (!IsAllowed(url)) {
        zoWarning(lcApp).noquote().nospace() << "Download refused (not https): " << url.toDisplayString();
        return;
    }
    connect(&m_Manager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply* reply = m_Manager.get(request);
    // Stops an answer that grows past the limit instead of holding it.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // The total is -1 while the length is unknown, so the received count is tested as well.
        // Aborting finishes the reply with an error, which fileDownloaded drops.
        if (received > kMaxBytes || total > kMaxBytes)
            reply->abort();
    });
}

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    // Deletion is deferred because the reply is still in use here, and scheduled first so that
    // every early return is covered.
    pReply->deleteLater();
    if (pReply->error() != QNetworkReply::NoError) {
        zoWarning(lcApp).noquote().nospace()
            << "Download failed: " << pReply->url().toDisplayString() << " - " << pReply->errorString();
        return;
    }
    const QByteArray data = pReply->readAll();
    if (data.size() > kMaxBytes)
        return;
    // Stored before the signal, so that a connected slot can already read downloadedData().
    m_Data = data;
    emit downloaded();
}
