// The crop dialog's bottom bar: the button that resets the whole dialog and
// the accept and cancel buttons, whose texts and enable rule follow the
// dialog's mode (saving a picture or cropping the exposure series).
#pragma once

#include "GUI_SectionFrame.h"

class CCropWindow;
class QHBoxLayout;
class QPushButton;

namespace GUI
{
class CPushButtonHideCapsule;
}

class CCropBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow* pCropWindow);

    // Shows the accept and cancel buttons of the dialog's mode.
    void SetControls();
    // The series can only be cropped with a real crop rectangle.
    void EnableControls();

    QPushButton* AcceptButton() const;
    QPushButton* CancelButton() const;

private:
    void CreateControls(QHBoxLayout* pLayout);

    int m_iIndexSave;
    int m_iIndexApply;
    int m_iIndexCancel;
    int m_iIndexCancelSeries;
    GUI::CPushButtonHideCapsule* m_pAcceptCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pCancelCapsule = nullptr;
    CCropWindow* m_pCropWindow;
};
