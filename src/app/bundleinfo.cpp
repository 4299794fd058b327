/*
 * Derives the program's names, folders and download address from the executable's location, the
 * bundle's settings and the home folder. Settings are read anew at each request, and WithHomepage
 * takes a non-blank download address as the sign of an online installation.
 */
#include "bundleinfo.h"

#include "io/VX_boundedread.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace
{
QString bundleValue(const char* key, const QString& fallback)
{
    const CIniFile info(BundleInfo::BundleFolder() + QStringLiteral("/settings/bundle.ini"), EReadKind::Settings);
    // A missing key and an empty value both lead to the fallback.
    const QString value = info->value(QLatin1String(key)).toString();
    return value.isEmpty() ? fallback : value;
}
} // namespace

QString BundleInfo::BundleFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    const qsizetype cut = folder.lastIndexOf(QLatin1Char('/'));
    // A folder directly under the root, such as "/bin", stays as it is; cutting there would leave
    // an empty path.
    if (cut > 0)
        folder.truncate(cut);
    return folder;
}

QString BundleInfo::DisplayName() { return bundleValue("CFBundleDisplayName", QStringLiteral("Zarn Orvella 2")); }

QString BundleInfo::Identifier()
{
    return bundleValue("CFBundleIdentifier", QStringLiteral("org.zarnorvella.ZarnOrvella2"));
}

QString BundleInfo::DownloadServer() { return bundleValue("DownloadServer", QString()); }

QString BundleInfo::WithHomepage(QString text, const QString& homepage)
{
    static const QRegularExpression token(QStringLiteral("CODE_HOMEPAGEURL"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The lookaheads keep a match inside one paragraph; otherwise it could start in an earlier one
    // and remove that too.
    static const QRegularExpression paragraph(
        QStringLiteral("<p(?:\\s[^>]*)?>(?:(?!</p>).)*CODE_HOMEPAGEURL(?:(?!</p>).)*</p>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const bool online = !DownloadServer().trimmed().isEmpty();
    // Paragraphs must go before the tokens are replaced, since the token is what marks them.
    if (!online)
        text.remove(paragraph);
    text.replace(token, online ? homepage : QString());
    return text;
}

QString BundleInfo::UserFolder() { return QDir::homePath() + QStringLiteral("/Zarn Orvella 2/"); }

QString BundleInfo::SiblingFolder() { return QDir::homePath() + QStringLiteral("/Orvella Series/"); }
