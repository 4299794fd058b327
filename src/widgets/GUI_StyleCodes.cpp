/*
 * Hands style texts to the main window for token replacement and leaves a null widget or an equal
 * style sheet alone.
 */
#include "GUI_StyleCodes.h"

#include "hdrmainwindow.h"

#include <QWidget>

namespace GUI
{
QString ReplaceStyleSheetCodes(QString const& text)
{
    return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(text, 2147483647) : text;
}

void SetStyleSheetIfChanged(QWidget* widget, QString const& styleSheet)
{
    if (widget && widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}
} // namespace GUI
