/*
 * Forwards the capsule's enable and query hooks to the stored control, whose own enabled flag is
 * the state that SelectObject compares against.
 */
#include "GUI_HideCapsule.h"

namespace GUI
{
void CSliderHideCapsule::ActivateObject(int iIndex, bool bActive) { m_Objects[iIndex]->SetEnabled(bActive); }

bool CSliderHideCapsule::IsObjectActive(int iIndex) const { return m_Objects[iIndex]->IsEnabled(); }

void CPushButtonHideCapsule::ActivateObject(int iIndex, bool bActive) { m_Objects[iIndex]->setEnabled(bActive); }

bool CPushButtonHideCapsule::IsObjectActive(int iIndex) const { return m_Objects[iIndex]->isEnabled(); }
} // namespace GUI
