#include "hdrshortcutwindow.h"

#include "cshortcuthelper.h"

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : QDialog(parent) {}

void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    m_strText.clear();
    if (!helper)
        return;
    QString category;
    for (const CShortcutHelper::SEntry& entry : helper->GetShortcutList()) {
        if (entry.category != category) {
            if (!category.isEmpty())
                m_strText += QStringLiteral("</table>");
            category = entry.category;
            m_strText += QStringLiteral("<h3>") + category.toHtmlEscaped() + QStringLiteral("</h3><table>");
        }
        m_strText += QStringLiteral("<tr><td>") + entry.key.toHtmlEscaped() + QStringLiteral("</td><td>") +
                     entry.sequence.toString(QKeySequence::NativeText).toHtmlEscaped() + QStringLiteral("</td></tr>");
    }
    if (!category.isEmpty())
        m_strText += QStringLiteral("</table>");
}
