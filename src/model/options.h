// The program-wide options: preview and real-time modes and the interface
// language with its translators, the program's own and the toolkit's.
#pragma once

#include <QString>
#include <QTranslator>

#include <atomic>

// The interface locales the program offers, and their names in the language list.
inline constexpr const char* LOCALES[] = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU"};
// Only the first four have translation files, so only they reach the language list.
inline constexpr const char* LOCALE_NAMES[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch"),
                                               QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB"),
                                               QT_TRANSLATE_NOOP("HDROptionsWindow", "English US"),
                                               QT_TRANSLATE_NOOP("HDROptionsWindow", "French"),
                                               "Italian",
                                               "Espanol",
                                               "Japanese",
                                               "Russian"};
inline constexpr int LOCALE_COUNT = int(sizeof(LOCALES) / sizeof(LOCALES[0]));

class COptions
{
public:
    // The instance, created on first use; safe to call from any thread.
    static COptions* getInstance();
    static void destroy();

    // Resets both modes, chooses the interface locale, loads its translation
    // and the toolkit's catalogue of its language from the bundle's
    // "translations/" folder and writes the locale to "language.ini".
    void init();
    // The same with translations taken from another folder (ending in "/").
    void init(const QString& translationFolder);

    static bool CheckValidLocale(const QString& locale);
    // Whether the translation of the locale loads and names the program.
    bool IsLocaleAvailable(const QString& locale) const;
    // Stores a locale of LOCALES in "language.ini"; it takes effect at the next init().
    // False for another code or a failed write, whose file and reason go to `failed`.
    // While the stored choice is unread (the drive refused it at init()), only
    // another choice than the one standing in for it is stored.
    bool SetLocale(const QString& locale, QString* failed = nullptr);
    // Reads the stored choice again when the drive refused it before: true
    // when it is known now (and GetLocale() gives it), false while refused.
    bool ReadLocaleAgain();
    // The file and the reason of the refused read while the choice is unread; empty otherwise.
    QString UnreadLocaleText() const;

    QTranslator* GetTranslator() { return &m_Translator; }
    // Qt's catalogue of the interface language: the toolkit's own dialogs,
    // buttons, context menus and key names. Empty for English.
    QTranslator* GetToolkitTranslator() { return &m_ToolkitTranslator; }
    // Installs both translators in the application, the toolkit's first so
    // that the program's own is asked first; init() later reloads them in place.
    void InstallTranslators();
    void RemoveTranslators();
    QString GetLocale() const { return m_strLocale; }

    // The translation file of a locale without its suffix, e.g. "hdrorvella_fr_FR".
    static QString TranslationFileName(const QString& locale);
    // The toolkit's catalogue of a locale without its suffix, e.g. "qtbase_fr";
    // empty for English, whose texts the toolkit has as its sources.
    static QString ToolkitTranslationFileName(const QString& locale);

    bool m_bPreviewMode = true;
    bool m_bRealTimeMode = true;
    QString m_strLocale;
    QTranslator m_Translator;
    QTranslator m_ToolkitTranslator;

private:
    COptions() = default;

    // The system error of init()'s read of "language.ini" the drive refused twice (0: none).
    int m_iLocaleReadError = 0;

    QString TranslationFolder() const;
    QString TranslationPath(const QString& locale) const { return TranslationFolder() + TranslationFileName(locale); }

    QString m_strTranslationFolder; // empty: the bundle's

    static std::atomic<COptions*> m_pInstance;
};
