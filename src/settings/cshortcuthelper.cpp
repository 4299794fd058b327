#include "cshortcuthelper.h"

#include <QMetaEnum>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

namespace
{
// "QKeySequence::Copy" and the like.
QKeySequence standardKey(const QString& name)
{
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    bool ok = false;
    const int value = keys.keyToValue(name.toLatin1().constData(), &ok);
    if (!ok || value == QKeySequence::UnknownKey)
        return {};
    return QKeySequence(QKeySequence::StandardKey(value));
}

// "Qt::Key_Plus" and the like.
QKeySequence namedKey(const QString& name)
{
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    bool ok = false;
    const int value = keys.keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        return {};
    return QKeySequence(value);
}

Qt::KeyboardModifiers modifiersOf(CShortcutHelper::EModifier modifier)
{
    Qt::KeyboardModifiers result;
    if (modifier & CShortcutHelper::eSHIFT)
        result |= Qt::ShiftModifier;
    if (modifier & CShortcutHelper::eCTRL)
        result |= Qt::ControlModifier;
    if (modifier & CShortcutHelper::eALT)
        result |= Qt::AltModifier;
    return result;
}
} // namespace

CShortcutHelper::CShortcutHelper(const QString& path)
    : m_pSettings(new QSettings(path, QSettings::IniFormat)), m_pList(new QList<SEntry>)
{
}

CShortcutHelper::~CShortcutHelper()
{
    delete m_pList;
    delete m_pSettings;
}

void CShortcutHelper::SetCategory(const QString& category) { m_strCategory = category; }

QKeySequence CShortcutHelper::GetShortcut(const QString& key, EModifier modifier)
{
    // A value with commas reads as a list; joined again it is the text the file holds.
    const QVariant raw = m_pSettings->value(m_strCategory + QLatin1Char('/') + key);
    const QString value =
        (raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(QLatin1Char(',')) : raw.toString()).trimmed();
    if (value.isEmpty())
        return {};

    QKeySequence sequence;
    if (value.startsWith(QLatin1String("QKeySequence::")))
        sequence = standardKey(value.mid(14));
    else if (value.startsWith(QLatin1String("Qt::")))
        sequence = namedKey(value.mid(4));
    else
        sequence = QKeySequence(value);
    if (sequence.isEmpty())
        return {};

    if (modifier != eNONE) {
        const QKeyCombination first = sequence[0];
        sequence = QKeySequence(QKeyCombination(first.keyboardModifiers() | modifiersOf(modifier), first.key()));
    }
    m_pList->append({m_strCategory, key, sequence});
    return sequence;
}

QShortcut* CShortcutHelper::CreateShortcut(QWidget* widget, const QString& key, EModifier modifier)
{
    const QKeySequence sequence = GetShortcut(key, modifier);
    if (sequence.isEmpty() || !widget)
        return nullptr;
    auto* shortcut = new QShortcut(sequence, widget);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}
