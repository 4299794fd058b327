// Style texts of the toolkit name colours and font sizes by token; the main
// window turns them into the current scheme's values.
#pragma once

#include <QString>

class QWidget;

namespace GUI
{
// The text with its style tokens replaced; unchanged while there is no main window.
QString ReplaceStyleSheetCodes(QString const& text);
// Sets the style sheet only when it differs, so an unchanged style costs no restyle.
void SetStyleSheetIfChanged(QWidget* widget, QString const& styleSheet);
} // namespace GUI
