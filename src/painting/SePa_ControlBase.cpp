/*
 * Ties the side panels' enabled state to the painter and the central area, and compiles the panel
 * base for its two widget types.
 */
#include "SePa_ControlBase.h"

#include "SePa_CentralControls.h"
#include "SePa_Painter.h"
#include "SePa_ScrollArea.h"
#include "cselectivepainter.h"

#include "GUI_SectionFrame.h"

bool SePa_PanelsEnabled(CSelectivePainter const* pSelectivePainter)
{
    return !pSelectivePainter->GetPainter()->IsPickMaskMode() &&
           pSelectivePainter->GetCentralControls()->IsImageActive();
}

template <typename TBase>
CSePa_ControlBase<TBase>::CSePa_ControlBase(CSelectivePainter* pSelectivePainter)
    : TBase(pSelectivePainter), m_pSelectivePainter(pSelectivePainter)
{
}

// The constructor is defined here, not in the header, so another base needs its own instantiation
// line or linking fails.
template class CSePa_ControlBase<GUI::CGlobalSectionFrame>;
template class CSePa_ControlBase<CSePa_ScrollArea>;
