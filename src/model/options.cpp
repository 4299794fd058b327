#include "options.h"
#include "logcategories.h"

#include "bundleinfo.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <cstdio>
#include <mutex>

std::atomic<COptions*> COptions::m_pInstance{nullptr};

namespace
{
std::mutex s_instanceMutex;

// The key whose translation names the program: a translation without it is not usable.
constexpr const char* kProbeContext = "Program";
constexpr const char* kProbeKey = "VERSION_NAME BROVA";

QString languageIni() { return BundleInfo::UserFolder() + QStringLiteral("language.ini"); }

// Reads the stored choice of "language.ini" into `locale`: false when there
// is none to read. A FIFO or a huge file there counts as none: the start must
// not wait on it. `refused` receives the system error of a look or read the
// drive refused twice, or 0.
bool readStoredLocale(QString* locale, int* refused)
{
    locale->clear();
    if (VX_CheckReadable(languageIni(), EReadKind::Note, nullptr, refused) != EReadCheck::Fits)
        return false;
    const CIniFile stored(languageIni(), EReadKind::Note);
    *refused = stored.error();
    if (*refused != 0)
        return false;
    *locale = stored->value(QStringLiteral("locale")).toString();
    return true;
}

// Loads the translation `base` + ".qm" when it is a regular file of a
// translation's length (a FIFO would block the start); drops the former one
// in every case.
bool loadTranslation(QTranslator& translator, const QString& base)
{
    constexpr qint64 kTranslationBound = qint64(64) << 20;
    if (VX_CheckReadable(base + QStringLiteral(".qm"), kTranslationBound) != EReadCheck::Fits) {
        (void)translator.load(QString());
        return false;
    }
    return translator.load(base);
}

// Regional variants that share one translation, replaced in this order.
struct SLocaleFold {
    const char* from;
    const char* to;
};
constexpr SLocaleFold kFolds[] = {
    {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"}, {"en_AU", "en_GB"},
    {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"}, {"en_IN", "en_GB"}, {"en_IE", "en_GB"},
    {"en_JM", "en_GB"}, {"en_NZ", "en_GB"}, {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"},
    {"fr_BE", "fr_FR"}, {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
};
} // namespace

COptions* COptions::getInstance()
{
    COptions* instance = m_pInstance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    std::lock_guard<std::mutex> guard(s_instanceMutex);
    instance = m_pInstance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new COptions;
        m_pInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

void COptions::destroy()
{
    std::lock_guard<std::mutex> guard(s_instanceMutex);
    delete m_pInstance.exchange(nullptr);
}

QString COptions::TranslationFileName(const QString& locale) { return QStringLiteral("hdrorvella_") + locale; }

namespace
{
// Texts of the toolkit's file dialogs that its German and French catalogues
// leave untranslated (the type column of a folder, a drive, a link): the
// program's own catalogues, asked first, answer them.
struct SToolkitText {
    const char* source;
    const char* comment;
};
[[maybe_unused]] const SToolkitText kToolkitTexts[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"), nullptr},
};
} // namespace

QString COptions::ToolkitTranslationFileName(const QString& locale)
{
    const QString language = locale.section(QLatin1Char('_'), 0, 0).toLower();
    if (language.isEmpty() || language == QLatin1String("en"))
        return QString();
    return QStringLiteral("qtbase_") + language;
}

void COptions::InstallTranslators()
{
    QCoreApplication::installTranslator(&m_ToolkitTranslator);
    QCoreApplication::installTranslator(&m_Translator);
}

void COptions::RemoveTranslators()
{
    QCoreApplication::removeTranslator(&m_Translator);
    QCoreApplication::removeTranslator(&m_ToolkitTranslator);
}

QString COptions::TranslationFolder() const
{
    if (!m_strTranslationFolder.isEmpty())
        return m_strTranslationFolder;
    return BundleInfo::BundleFolder() + QStringLiteral("/translations/");
}

bool COptions::CheckValidLocale(const QString& locale)
{
    for (const char* code : LOCALES)
        if (locale == QLatin1String(code))
            return true;
    return false;
}

bool COptions::IsLocaleAvailable(const QString& locale) const
{
    QTranslator probe;
    if (!loadTranslation(probe, TranslationPath(locale)) || probe.isEmpty())
        return false;
    return !probe.translate(kProbeContext, kProbeKey).isEmpty();
}

bool COptions::SetLocale(const QString& locale, QString* failed)
{
    if (!CheckValidLocale(locale))
        return false;
    // Storing back the language that only stands in for an unread choice would replace that choice.
    if (m_iLocaleReadError != 0 && locale == m_strLocale) {
        const QString text = UnreadLocaleText();
        zoWarning(lcModel).noquote().nospace() << "COptions: not written: " << text;
        if (failed)
            *failed = text;
        return false;
    }
    m_iLocaleReadError = 0;
    QDir().mkpath(BundleInfo::UserFolder());
    // Anything but a short regular file there is neither read nor replaced.
    CSafeIniFile settings(languageIni(), EReadKind::Note, CSafeIniFile::EKeep::OtherKeys);
    settings->setValue(QStringLiteral("locale"), locale);
    m_strLocale = locale;
    if (settings.commit())
        return true;
    zoWarning(lcModel).noquote().nospace() << "COptions: not written: " << settings.failureText();
    if (failed)
        *failed = settings.failureText();
    return false;
}

bool COptions::ReadLocaleAgain()
{
    if (m_iLocaleReadError == 0)
        return true;
    QString locale;
    readStoredLocale(&locale, &m_iLocaleReadError);
    if (m_iLocaleReadError != 0)
        return false;
    // What the file holds now is the user's choice; without one that this
    // program shows, the language of this run stands for it.
    if (CheckValidLocale(locale) && IsLocaleAvailable(locale))
        m_strLocale = locale;
    return true;
}

QString COptions::UnreadLocaleText() const
{
    return m_iLocaleReadError == 0 ? QString()
                                   : VX_FileFailureText(languageIni(), VX_ReadErrorText(m_iLocaleReadError));
}

void COptions::init() { init(QString()); }

void COptions::init(const QString& translationFolder)
{
    m_strTranslationFolder = translationFolder;
    m_bPreviewMode = true;
    m_bRealTimeMode = true;

    // A choice the drive refuses to show or hand over (asked twice) is not
    // known to be none: the system's language stands in for this run, and
    // the file is not written over.
    QString locale;
    int refused = 0;
    if (!readStoredLocale(&locale, &refused)) {
        locale = QLocale::system().name();
        for (const SLocaleFold& fold : kFolds)
            locale.replace(QLatin1String(fold.from), QLatin1String(fold.to), Qt::CaseInsensitive);
    }
    if (!CheckValidLocale(locale))
        locale = QStringLiteral("en_GB");

    // load() drops the former translation, also when the file is missing.
    (void)loadTranslation(m_Translator, TranslationPath(locale));
    if (m_Translator.translate(kProbeContext, kProbeKey).isEmpty()) {
        for (const char* code : LOCALES) {
            const QString candidate = QLatin1String(code);
            if (IsLocaleAvailable(candidate)) {
                locale = candidate;
                (void)loadTranslation(m_Translator, TranslationPath(locale));
                break;
            }
        }
    }

    // The toolkit's texts follow the language the program shows, from the
    // bundle's copy of Qt's catalogue: the system's may be missing or of
    // another Qt. Without it they stay English; the program still starts.
    const QString toolkit = ToolkitTranslationFileName(locale);
    if (toolkit.isEmpty())
        (void)m_ToolkitTranslator.load(QString());
    else if (!loadTranslation(m_ToolkitTranslator, TranslationFolder() + toolkit) || m_ToolkitTranslator.isEmpty())
        zoWarning(lcModel, "COptions: the toolkit's catalogue \"%s.qm\" was not loaded",
                  qPrintable(TranslationFolder() + toolkit));

    zoInfo(lcModel, "Selected Locale: %s", qPrintable(locale));
    std::fflush(stdout);
    m_iLocaleReadError = refused;
    if (refused != 0)
        m_strLocale = locale;
    SetLocale(locale);
}
