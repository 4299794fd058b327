#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QSettings;
class QShortcut;
class QWidget;

// Reads key bindings from the shortcut INI file and remembers every binding it
// handed out, so that the shortcut window can list them afterwards.
class CShortcutHelper
{
public:
    enum EModifier { eNONE = 0, eSHIFT = 1, eCTRL = 2, eALT = 4 };

    // A missing file reads as empty.
    explicit CShortcutHelper(const QString& path);
    ~CShortcutHelper();
    CShortcutHelper(const CShortcutHelper&) = delete;
    CShortcutHelper& operator=(const CShortcutHelper&) = delete;

    void SetCategory(const QString& category);
    QString GetCategory() const { return m_strCategory; }
    // Empty when the key is missing or empty.
    QKeySequence GetShortcut(const QString& key, EModifier modifier = eNONE);
    // A window-wide shortcut on `widget` with nothing connected, or null.
    QShortcut* CreateShortcut(QWidget* widget, const QString& key, EModifier modifier = eNONE);

    struct SEntry {
        QString category;
        QString key;
        QKeySequence sequence;
    };
    const QList<SEntry>& GetShortcutList() const { return *m_pList; }

private:
    QSettings* m_pSettings;
    QList<SEntry>* m_pList;
    QString m_strCategory;
};
