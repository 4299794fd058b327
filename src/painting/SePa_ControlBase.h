// Base of the editor's side panels: they know the dialog and are disabled while
// the central area shows something other than the canvas or the painter picks
// a mask.
#pragma once

class CSelectivePainter;

// Answers the common rule; defined with the dialog, which knows the painter and the central area.
bool SePa_PanelsEnabled(CSelectivePainter const* pSelectivePainter);

template <typename TBase> class CSePa_ControlBase : public TBase
{
public:
    explicit CSePa_ControlBase(CSelectivePainter* pSelectivePainter);

    void Update() { this->setEnabled(SePa_PanelsEnabled(m_pSelectivePainter)); }

protected:
    CSelectivePainter* m_pSelectivePainter; // not owned
};
