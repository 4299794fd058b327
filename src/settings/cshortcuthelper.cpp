/*
 * Looks up key bindings as text under "category/action" in an INI file, turns them into key
 * sequences and keeps a two-level list of those found. SetCategory has to come first, because a
 * lookup in an empty category returns nothing. GetShortcut with an action name translates the text
 * and records the result, and CreateShortcut builds on it. The counting, indexed and printing
 * methods read the recorded list without touching the file. The list holds raw pointers that the
 * destructor frees.
 */
#include "cshortcuthelper.h"
#include "logcategories.h"

#include "ZT_Global.h"
#include "io/VX_boundedread.h"

#include <QKeyCombination>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

#include <iostream>
#include <iterator>

namespace
{
// The standard keys a bindings file may name; a name's value is its position
// counted from 1, as in QKeySequence::StandardKey. Newer toolkit keys are not
// offered, so that a file means the same on every toolkit version.
const char* const kStandardKeys[] = {
    "HelpContents",
    "WhatsThis",
    "Open",
    "Close",
    "Save",
    "New",
    "Delete",
    "Cut",
    "Copy",
    "Paste",
    "Undo",
    "Redo",
    "Back",
    "Forward",
    "Refresh",
    "ZoomIn",
    "ZoomOut",
    "Print",
    "AddTab",
    "NextChild",
    "PreviousChild",
    "Find",
    "FindNext",
    "FindPrevious",
    "Replace",
    "SelectAll",
    "Bold",
    "Italic",
    "Underline",
    "MoveToNextChar",
    "MoveToPreviousChar",
    "MoveToNextWord",
    "MoveToPreviousWord",
    "MoveToNextLine",
    "MoveToPreviousLine",
    "MoveToNextPage",
    "MoveToPreviousPage",
    "MoveToStartOfLine",
    "MoveToEndOfLine",
    "MoveToStartOfBlock",
    "MoveToEndOfBlock",
    "MoveToStartOfDocument",
    "MoveToEndOfDocument",
    "SelectNextChar",
    "SelectPreviousChar",
    "SelectNextWord",
    "SelectPreviousWord",
    "SelectNextLine",
    "SelectPreviousLine",
    "SelectNextPage",
    "SelectPreviousPage",
    "SelectStartOfLine",
    "SelectEndOfLine",
    "SelectStartOfBlock",
    "SelectEndOfBlock",
    "SelectStartOfDocument",
    "SelectEndOfDocument",
    "DeleteStartOfWord",
    "DeleteEndOfWord",
    "DeleteEndOfLine",
    "InsertParagraphSeparator",
    "InsertLineSeparator",
    "SaveAs",
    "Preferences",
    "Quit",
};
// The position is the value, so a name lost or added in the middle would shift the ones after it;
// the count catches that. "Quit", the 65th name, must give 65.
static_assert(std::size(kStandardKeys) == 65);

struct SNamedKey {
    const char* pcName;
    Qt::Key eKey;
};
// Names are compared without their "Qt::" prefix. A name that is not in this table gives no
// binding.
const SNamedKey kNamedKeys[] = {
    {"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
    {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
    {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
};

Qt::KeyboardModifiers modifierOf(CShortcutHelper::EModifier modifier)
{
    switch (modifier) {
    case CShortcutHelper::eMODIFIER_SHIFT:
        return Qt::ShiftModifier;
    case CShortcutHelper::eMODIFIER_CTRL:
        return Qt::ControlModifier;
    default:
        return Qt::NoModifier;
    }
}

void printLine(const QString& text) { zoInfo(lcSettings).noquote().nospace() << text.toUtf8().constData(); }
} // namespace

CShortcutHelper::CShortcutHelper(const QString& path) : m_pSettings(new CIniFile(path, EReadKind::Settings)) {}

CShortcutHelper::~CShortcutHelper()
{
    DestroyShortcutList();
    delete m_pSettings;
}

void CShortcutHelper::SetCategory(const QString& category) { m_strCategory = category; }

// Exact, case-sensitive search. "Copy" stands at index 8 and gives 9; the added 1 skips the value
// 0, which is UnknownKey.
QKeySequence::StandardKey CShortcutHelper::TranslateStandardKey(const QString& name)
{
    for (size_t i = 0; i < std::size(kStandardKeys); ++i)
        if (name == QLatin1String(kStandardKeys[i]))
            return QKeySequence::StandardKey(i + 1);
    return QKeySequence::UnknownKey;
}

int CShortcutHelper::TranslateKey(const QString& name)
{
    for (const SNamedKey& key : kNamedKeys)
        if (name == QLatin1String(key.pcName))
            return int(key.eKey);
    // 0 is no key code in the table, so it can stand for an unknown name.
    return 0;
}

// The start of the stored text picks one of three readings: a standard key, a named key or a plain
// key sequence. Only the last two take the modifier.
QKeySequence CShortcutHelper::GetShortcut(const QString& key, EModifier modifier)
{
    if (m_strCategory.isEmpty() || !m_pSettings)
        return {};
    const QString name = QStringLiteral("%1/%2").arg(m_strCategory, key);
    if (!(*m_pSettings)->contains(name))
        return {};
    // A value with commas reads as a list; joined again it is the text the file holds.
    const QVariant raw = (*m_pSettings)->value(name);
    // A two-step binding such as Ctrl+K, Ctrl+C arrives as a list; joining with a comma restores
    // the form that QKeySequence reads as two steps.
    const QString value =
        (raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(QLatin1Char(',')) : raw.toString()).trimmed();
    if (value.isEmpty())
        return {};

    QKeySequence sequence;
    if (value.startsWith(QLatin1String("QKeySequence::"))) {
        // The platform's binding; a modifier cannot be added to it.
        const QKeySequence::StandardKey standard = TranslateStandardKey(value.mid(14));
        if (standard != QKeySequence::UnknownKey)
            sequence = QKeySequence(standard);
    } else if (value.startsWith(QLatin1String("Qt::"))) {
        // Cuts the 4 characters of "Qt::", so "Qt::Key_Left" is looked up as "Key_Left". An
        // unknown name leaves the sequence empty.
        const int code = TranslateKey(value.mid(4));
        if (code != 0)
            sequence = QKeySequence(QKeyCombination(modifierOf(modifier), Qt::Key(code)));
    } else {
        const Qt::KeyboardModifiers bit = modifierOf(modifier);
        if (bit != Qt::NoModifier) {
            // With key 0 only the modifier's text remains: "Ctrl+" before the value "S" makes
            // "Ctrl+S". In a binding of two steps just the first gets the modifier.
            const QString prefix = QKeySequence(QKeyCombination(bit, Qt::Key(0))).toString(QKeySequence::PortableText);
            sequence = QKeySequence(QStringLiteral("%1%2").arg(prefix, value));
        } else {
            sequence = QKeySequence(value);
        }
    }
    // An empty sequence is passed too; AddShortcutToList drops it.
    AddShortcutToList(key, sequence);
    return sequence;
}

QShortcut* CShortcutHelper::CreateShortcut(QWidget* parent, const QString& key, EModifier modifier)
{
    // Looked up before the parent is tested, so the binding is recorded even when no shortcut
    // object is made.
    const QKeySequence sequence = GetShortcut(key, modifier);
    if (sequence.isEmpty() || !parent)
        return nullptr;
    // The parent widget owns the shortcut and deletes it.
    return new QShortcut(sequence, parent, nullptr, nullptr, Qt::WindowShortcut);
}

int CShortcutHelper::GetNumberOfShortcuts(const QString& category, const QString& key) const
{
    // An unknown category comes back as null, which FindKey accepts, so the answer is 0.
    const SKeyEntry* entry = FindKey(FindCategory(category), key);
    return entry ? int(entry->m_vecSequences.size()) : 0;
}

QKeySequence CShortcutHelper::GetShortcut(const QString& category, const QString& key, int index) const
{
    const SKeyEntry* entry = FindKey(FindCategory(category), key);
    if (!entry || !Helper::MathIsIndexValid(index, int(entry->m_vecSequences.size())))
        return {};
    return entry->m_vecSequences[index];
}

void CShortcutHelper::PrintShortcutList() const
{
    printLine(QString());
    printLine(QStringLiteral("List of registered shortcuts"));
    for (const SCategoryEntry* category : m_vecList) {
        printLine(QString());
        printLine(category->m_strCategory);
        for (const SKeyEntry* key : category->m_vecKeys) {
            printLine(QStringLiteral("  ") + key->m_strKey);
            for (const QKeySequence& sequence : key->m_vecSequences)
                printLine(QStringLiteral("    ") + sequence.toString(QKeySequence::PortableText));
        }
    }
    printLine(QString());
}

CShortcutHelper::SCategoryEntry* CShortcutHelper::FindCategory(const QString& category) const
{
    for (SCategoryEntry* entry : m_vecList)
        if (entry->m_strCategory == category)
            return entry;
    return nullptr;
}

CShortcutHelper::SKeyEntry* CShortcutHelper::FindKey(const SCategoryEntry* category, const QString& key)
{
    if (!category)
        return nullptr;
    for (SKeyEntry* entry : category->m_vecKeys)
        if (entry->m_strKey == key)
            return entry;
    return nullptr;
}

void CShortcutHelper::AddShortcutToList(const QString& key, const QKeySequence& sequence)
{
    // Nothing empty gets in, so a listed key has at least one sequence and a listed category at
    // least one key.
    if (m_strCategory.isEmpty() || key.isEmpty() || sequence.isEmpty())
        return;
    SCategoryEntry* category = FindCategory(m_strCategory);
    if (!category) {
        category = new SCategoryEntry{m_strCategory, {}};
        m_vecList.append(category);
    }
    SKeyEntry* entry = FindKey(category, key);
    if (!entry) {
        entry = new SKeyEntry{key, {}};
        category->m_vecKeys.append(entry);
    }
    // Asking twice for the same binding counts once, while the same action with another modifier
    // adds a second sequence.
    if (!entry->m_vecSequences.contains(sequence))
        entry->m_vecSequences.append(sequence);
}

void CShortcutHelper::DestroyShortcutList()
{
    for (SCategoryEntry* category : m_vecList) {
        // The keys go first, since the pointers to them are stored in the category deleted next.
        qDeleteAll(category->m_vecKeys);
        delete category;
    }
    m_vecList.clear();
}
