/*
 * Resolves the scheme's border colour into the style sheet once, when a bordered area is
 * constructed.
 */
#include "GUI_ScrollArea.h"

#include "GUI_ValueModel.h"

namespace GUI
{
CScrollArea::CScrollArea(QWidget* parent, bool bordered) : QScrollArea(parent)
{
    if (bordered)
        setStyleSheet(
            ReplaceStyleCodes(QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }")));
}
} // namespace GUI
