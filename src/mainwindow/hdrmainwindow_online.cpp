// The online texts fetched at start (welcome page, version file, edition
// text), the update notice, the start page, and the statistics and about
// windows' commands.
#include "VX_settings.h"
#include "VX_system.h"
#include "filedownloader.h"
#include "hdraboutwindow.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdrstatistic.h"
#include "hdrstatisticwindow.h"
#include "hdrwelcomewindow.h"
#include "io/VX_boundedread.h"
#include "logcategories.h"
#include "options.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QUrl>

#include <iostream>

namespace
{
constexpr double kAnswerWindowMs = 2000.0;
constexpr qint64 kOwnVersion = 202402872;
// The version cache holds the server's answer (at most FileDownloader::kMaxBytes,
// each byte that is no UTF-8 written as three).
constexpr EReadKind kVersionCacheKind = EReadKind::Settings;

// The answer's text: its bytes up to the first zero byte.
QByteArray answerBytes(const FileDownloader* downloader)
{
    QByteArray bytes = downloader ? downloader->downloadedData() : QByteArray();
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

QString productKey()
{
    return QCoreApplication::translate("Program", "VERSION_NAME BROVA") + QLatin1Char(' ') +
           QCoreApplication::translate("Program", "BROVA VERSION_NORMAL");
}

// A version part read from the file; text or a value outside the range gives -1.
int versionPart(const QSettings& ini, const QString& key, int maximum)
{
    if (!ini.contains(key))
        return 0;
    bool ok = false;
    const int value = ini.value(key).toString().trimmed().toInt(&ok);
    return ok && value >= 0 && value <= maximum ? value : -1;
}

// The download address as it may be shown: an https address, HTML-escaped;
// anything else (markup, "javascript:", plain http) shows no link.
QString safeAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    return url.toString(QUrl::FullyEncoded).toHtmlEscaped();
}
} // namespace

bool HDRMainWindow::answerTooLate(const char* what) const
{
    if (VX_UI_CalcTimeDifference(m_dInitEndTime) <= kAnswerWindowMs)
        return false;
    zoInfo(lcMainWindow).noquote().nospace() << what << " skipped (2000ms elapsed)";
    return true;
}

void HDRMainWindow::getDownloadedWelcomeText()
{
    const bool showAlways = m_pWelcomeWindow && m_pWelcomeWindow->m_pShowAlwaysCheckBox &&
                            m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked();
    if (!showAlways && answerTooLate("Welcome Window"))
        return;
    const QString text = QString::fromUtf8(answerBytes(m_pWelcomeDownloader));
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    // One key, a hash: anything longer under the name is not the program's.
    CIniFile ini(m_strUserFolder + QStringLiteral("welcome.ini"), EReadKind::Note);
    const QString stored = ini->value(QStringLiteral("Hash")).toString();
    if (!showAlways && hash == stored) {
        zoInfo(lcMainWindow).noquote().nospace() << "Welcome Window skipped (hash identical)";
        return;
    }
    ini->setValue(QStringLiteral("Hash"), hash);
}

void HDRMainWindow::getDownloadedVersionText()
{
    const QString key = productKey();
    const QString cache = m_strUserFolder + QStringLiteral("versiondownload.ini");
    const bool console = VX_UI_GetShowExecuteKernelOutput() != 0;
    if (!answerTooLate("VersionText")) {
        m_strVersionText = QString::fromUtf8(answerBytes(m_pVersionDownloader));
        // Written beside the cache and renamed over it: an interrupted write
        // keeps the previous run's file.
        if (console && QFile::exists(cache))
            zoInfo(lcMainWindow).noquote().nospace() << "Removing File: " << cache;
        if (console)
            zoInfo(lcMainWindow).noquote().nospace() << "Writing File: " << cache;
        // Only a file this write could have left there is replaced; the
        // reading below names anything else.
        QSaveFile file(cache);
        const QByteArray bytes = m_strVersionText.toUtf8() + '\n';
        if (!VX_ReadableOrMissing(cache, kVersionCacheKind) || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.commit())
            zoWarning(lcMainWindow).noquote().nospace() << "Could not write " << cache;
    }
    m_strUpdateText.clear();
    m_strNewsText.clear();

    const CIniFile cached(cache, kVersionCacheKind);
    const QSettings& ini = *cached;
    const int major = versionPart(ini, key + QStringLiteral("_major"), 20);
    const int minor = versionPart(ini, key + QStringLiteral("_minor"), 999);
    const int build = versionPart(ini, key + QStringLiteral("_build"), 99999);
    const QString address = safeAddress(ini.value(key + QStringLiteral("_mac_url")).toString());
    const QString locale = COptions::getInstance() ? COptions::getInstance()->GetLocale() : QString();
    const QString newsKey = key + (locale == QLatin1String("de_DE")   ? QStringLiteral("_de_DE")
                                   : locale == QLatin1String("fr_FR") ? QStringLiteral("_fr_FR")
                                                                      : QStringLiteral("_en_GB"));
    m_strNewsText = ini.value(newsKey).toString();
    // A part that is not a number or lies outside its range makes the whole
    // version unreadable: no notice rather than a wrapped-round number.
    const qint64 downloaded =
        major < 0 || minor < 0 || build < 0 ? 0 : qint64(major) * 100000000 + qint64(minor) * 100000 + build;
    zoInfo(lcMainWindow).noquote().nospace() << "|" << key << "| act: " << kOwnVersion << " - dwn: " << downloaded;
    if (downloaded > kOwnVersion) {
        m_strUpdateText = QStringLiteral("<center><p><font size=\"4\" color=\"#001f00\"><b>") +
                          tr("Eine neue Version ist verfügbar") + QStringLiteral("</b><br/>") + key.toHtmlEscaped() +
                          QString::asprintf(" V%d.%02d.%05d", major, minor, build) + QStringLiteral("<br/><br/>") +
                          tr("Zum Download bitte den Link anklicken") +
                          QStringLiteral("</font><br/><font size=\"4\" color=\"#1f0000\"><a href=\"") + address +
                          QStringLiteral("\">") + address + QStringLiteral("</a></font><br/></p></center>");
    }
    ShowUpdateDialog(false);
    if (m_pLogoButton)
        m_pLogoButton->setIcon(QIcon::fromTheme(
            m_strNewsText.isEmpty() ? QStringLiteral("Korvax") : QStringLiteral("KorvaxNews"), QIcon()));
}

void HDRMainWindow::getDownloadedStatText()
{
    if (answerTooLate("StatText"))
        return;
    zoInfo(lcMainWindow).noquote().nospace() << "---------- downloaded stat/*.txt ------------"
                                             << "\n"
                                             << QString::fromLatin1(answerBytes(m_pStatDownloader)) << "\n"
                                             << "------ end downloaded stat/*.txt ------------";
}

void HDRMainWindow::getDownloadedText()
{
    if (!answerTooLate("StatText"))
        zoInfo(lcMainWindow).noquote().nospace() << "---------- downloaded stat/*.txt ------------";
}

void HDRMainWindow::ShowUpdateDialog(bool fromMenu)
{
    QString text = m_strUpdateText;
    if (text.isEmpty()) {
        if (!fromMenu)
            return;
        text = QStringLiteral("<center><p><font size=\"4\" color=\"#001f00\">") +
               tr("Sie benutze die aktuelle Version") + QStringLiteral("</font></center>");
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"), text, QString(), tr("Ok"));
    box.setStyleSheet(
        QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}"));
    box.exec();
}

void HDRMainWindow::updateCheckOnMenu()
{
    OnlineStatisticCallCounter(QStringLiteral("0502_UpdateCheck"));
    ShowUpdateDialog(true);
}

void HDRMainWindow::korvaxLogo()
{
    if (m_strNewsText.isEmpty()) {
        homepage();
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_strNewsText, QString(), tr("Ok"));
    // The text comes from a server: shown as it is, never interpreted as markup.
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(
        QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}"));
    box.exec();
}

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    const QString colour =
        QStringLiteral("%1").arg(unsigned(VX_UI_GetBackgroundColor()) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    m_strStartPage = QStringLiteral("<html><body bgcolor=\"#") + colour + QStringLiteral("\">") +
                     QStringLiteral("<center> <p><img src=\"images\\") + QStringLiteral("brova") +
                     QStringLiteral("back") + QStringLiteral(".png\" ></p></center>");
    m_strStartPage.replace(QStringLiteral("<img src=\"images\\"), QStringLiteral("<img src=\"../images/"));
}

void HDRMainWindow::showWelcomeWindow()
{
    if (!m_pWelcomeWindow || m_bWelcomeWindowShown)
        return;
    m_bWelcomeWindowShown = true;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

void HDRMainWindow::statistic()
{
    if (m_pStatisticWindow)
        m_pStatisticWindow->exec();
}

void HDRMainWindow::about()
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iAboutOpened"), 1);
    if (m_pAboutWindow)
        m_pAboutWindow->exec();
}
