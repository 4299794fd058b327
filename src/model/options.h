// The program-wide options: preview and real-time modes and the interface
// language with its translator.
#pragma once

#include <QString>
#include <QTranslator>

class COptions
{
public:
    static COptions* getInstance();
    static void destroy();

    // Chooses the interface locale, loads its translation from the bundle's
    // "translations/" folder and writes the locale to "language.ini".
    void init();
    void init(const QString& translationFolder);

    QTranslator* GetTranslator() { return &m_Translator; }
    QString GetLocale() const { return m_sLocale; }

    // The translation file of a locale, e.g. "zarnorvella_fr_FR.qm".
    static QString TranslationFileName(const QString& locale);

    bool m_bPreviewMode = true;
    bool m_bRealTimeMode = true;

private:
    COptions() = default;

    QString m_sLocale;
    QTranslator m_Translator;

    static COptions* s_pInstance;
};
