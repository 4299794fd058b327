#include "options.h"

#include "bundleinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

COptions* COptions::s_pInstance = nullptr;

namespace
{
const QStringList kKnownLocales = {QStringLiteral("de_DE"), QStringLiteral("en_GB"), QStringLiteral("fr_FR")};

// Regional variants share one translation: de_AT -> de_DE, en_US -> en_GB, fr_CA -> fr_FR.
QString foldLocale(const QString& name)
{
    for (const QString& known : kKnownLocales) {
        if (name.left(2) == known.left(2))
            return known;
    }
    return name;
}
} // namespace

COptions* COptions::getInstance()
{
    if (!s_pInstance)
        s_pInstance = new COptions;
    return s_pInstance;
}

void COptions::destroy()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

QString COptions::TranslationFileName(const QString& locale) { return QStringLiteral("zarnorvella_%1.qm").arg(locale); }

void COptions::init() { init(BundleInfo::BundleFolder() + QStringLiteral("/translations/")); }

void COptions::init(const QString& translationFolder)
{
    const QString languageIni = BundleInfo::UserFolder() + QStringLiteral("language.ini");
    QString locale;
    {
        const QSettings stored(languageIni, QSettings::IniFormat);
        locale = stored.value(QStringLiteral("locale")).toString();
    }
    if (locale.isEmpty())
        locale = foldLocale(QLocale::system().name());

    const QDir folder(translationFolder);
    auto hasTranslation = [&](const QString& l) { return QFileInfo::exists(folder.filePath(TranslationFileName(l))); };
    if (!hasTranslation(locale)) {
        locale = QStringLiteral("en_GB");
        if (!hasTranslation(locale)) {
            const QStringList files = folder.entryList({QStringLiteral("zarnorvella_*.qm")}, QDir::Files, QDir::Name);
            if (!files.isEmpty())
                locale = files.first().mid(12, files.first().size() - 12 - 3);
        }
    }

    m_sLocale = locale;
    if (hasTranslation(locale) && !m_Translator.load(folder.filePath(TranslationFileName(locale))))
        qWarning().noquote() << "Translation could not be loaded:" << folder.filePath(TranslationFileName(locale));

    QDir().mkpath(BundleInfo::UserFolder());
    QSettings stored(languageIni, QSettings::IniFormat);
    stored.setValue(QStringLiteral("locale"), m_sLocale);
    stored.sync();
}
