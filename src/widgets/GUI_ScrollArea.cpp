#include "GUI_ScrollArea.h"

#include "GUI_StyleCodes.h"

namespace GUI
{
CScrollArea::CScrollArea(QWidget* parent, bool bordered) : QScrollArea(parent)
{
    if (bordered)
        setStyleSheet(ReplaceStyleSheetCodes(
            QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }")));
}
} // namespace GUI
