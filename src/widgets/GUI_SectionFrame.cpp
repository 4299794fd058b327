#include "GUI_SectionFrame.h"

#include "GUI_ValueModel.h"

#include <QStyle>

namespace GUI
{
CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GlobalFrame"));
}

void CGlobalSectionFrame::showEvent(QShowEvent* event) { QFrame::showEvent(event); }

CLocalSectionFrame::CLocalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(QStyle::visualRect(layoutDirection(), rect(), rect()));
    setObjectName(QStringLiteral("LocalFrame"));
}

void CLocalSectionFrame::showEvent(QShowEvent* event)
{
    // Checked on every show, so a changed colour scheme reaches the frame without restyling it each time.
    SetStyleSheetIfChanged(this,
                           QStringLiteral("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    QFrame::showEvent(event);
}
} // namespace GUI
