/*
 * Holds free functions, without state of their own, that put finished style texts on widgets and
 * steer their wheel and focus handling.
 */
#include "GUI_ControlStyle.h"

#include "hdrmainwindow.h"

#include <QColor>
#include <QWheelEvent>
#include <QWidget>

#include <climits>

namespace GUI
{
QString ReplaceStyleCodes(QString const& text)
{
    return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(text, INT_MAX) : text;
}

void SetStyleSheetIfChanged(QWidget* w, QString const& text)
{
    const QString wanted = ReplaceStyleCodes(text);
    // Compares the replaced text, since that is what the widget stores; comparing the raw text
    // would see a change whenever a token was replaced.
    if (w->styleSheet() != wanted)
        w->setStyleSheet(wanted);
}

QString ReplaceColorTag(QString text, QString const& tag, QColor const& colour)
{
    return text.replace(tag, colour.name(QColor::HexRgb), Qt::CaseSensitive);
}

bool AcceptWheel(QWidget const* w, QWheelEvent* e)
{
    if (w->hasFocus())
        return true;
    e->ignore();
    return false;
}

void FocusPolicyOnFocusIn(QWidget* w) { w->setFocusPolicy(Qt::WheelFocus); }
void FocusPolicyOnFocusOut(QWidget* w) { w->setFocusPolicy(Qt::StrongFocus); }
} // namespace GUI
