#pragma once

#include <QKeySequence>
#include <QString>
#include <QVector>

class CIniFile;
class QShortcut;
class QWidget;

// Reads key bindings from the shortcut INI file and remembers every binding it
// handed out, per category and action, so that the shortcut window can list
// them afterwards. Lives only while the main window builds its shortcuts.
class CShortcutHelper
{
public:
    enum EModifier {
        eMODIFIER_NONE = 0,
        eMODIFIER_SHIFT = 1,
        eMODIFIER_CTRL = 2,
        // Short names the tool windows use.
        eNONE = eMODIFIER_NONE,
        eSHIFT = eMODIFIER_SHIFT,
        eCTRL = eMODIFIER_CTRL,
    };

    struct SKeyEntry {
        QString m_strKey;
        // Pairwise different, in the order of first recording.
        QVector<QKeySequence> m_vecSequences;
    };
    struct SCategoryEntry {
        QString m_strCategory;
        QVector<SKeyEntry*> m_vecKeys;
    };

    // A missing file reads as empty.
    explicit CShortcutHelper(const QString& path);
    ~CShortcutHelper();
    CShortcutHelper(const CShortcutHelper&) = delete;
    CShortcutHelper& operator=(const CShortcutHelper&) = delete;

    void SetCategory(const QString& category);
    QString GetCategory() const { return m_strCategory; }
    // The binding of `key` in the current category with the modifier applied;
    // empty when there is none. A non-empty result is recorded.
    QKeySequence GetShortcut(const QString& key, EModifier modifier = eMODIFIER_NONE);
    // A window-wide shortcut on `parent` with nothing connected, or null.
    QShortcut* CreateShortcut(QWidget* parent, const QString& key, EModifier modifier = eMODIFIER_NONE);

    // How many distinct sequences were recorded for the category and key.
    int GetNumberOfShortcuts(const QString& category, const QString& key) const;
    // The index-th recorded sequence; empty outside 0 .. count - 1.
    QKeySequence GetShortcut(const QString& category, const QString& key, int index) const;
    const QVector<SCategoryEntry*>& GetShortcutList() const { return m_vecList; }
    // Diagnostic listing of the recorded bindings on standard output.
    void PrintShortcutList() const;

    static QKeySequence::StandardKey TranslateStandardKey(const QString& name);
    static int TranslateKey(const QString& name);

private:
    SCategoryEntry* FindCategory(const QString& category) const;
    static SKeyEntry* FindKey(const SCategoryEntry* category, const QString& key);
    void AddShortcutToList(const QString& key, const QKeySequence& sequence);
    void DestroyShortcutList();

    CIniFile* m_pSettings;
    QString m_strCategory;
    QVector<SCategoryEntry*> m_vecList;
};
