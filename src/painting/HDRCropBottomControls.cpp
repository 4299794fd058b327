/*
 * Builds the row of buttons under the crop dialog: reset at the left and, at the right, two
 * capsules that each hold one button per dialog mode. The constructor creates all the buttons at
 * once and keeps the index each gets from its capsule; the other methods use these indices to
 * reach the button for the current mode. Construction selects no button, so SetControls has to run
 * once the mode is known and again when it changes. Clicks go straight to the crop window, which
 * also supplies the mode and the selection state.
 */
#include "HDRCropBottomControls.h"

#include "GUI_Functions.h"
#include "GUI_HideCapsule.h"
#include "HDRCropLabel.h"
#include "HDRCropWindow.h"
#include "hdrmainwindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace
{
// Takes untranslated source texts and looks them up at run time. The context string has to equal
// the one in the QT_TRANSLATE_NOOP marks of the button table, or the lookup finds no translation
// and shows the source text.
QPushButton* CapsuleButton(QWidget* pParent, const char* pcText, const char* pcToolTip)
{
    auto* pButton = new QPushButton(QCoreApplication::translate("CCropBottomControls", pcText), pParent);
    pButton->setFixedSize(212, 34);
    pButton->setToolTip(QStringLiteral("<H3><p>") + QCoreApplication::translate("CCropBottomControls", pcToolTip) +
                        QStringLiteral("</p></H3><p></p>"));
    return pButton;
}

} // namespace

CCropBottomControls::CCropBottomControls(CCropWindow* pCropWindow)
    : GUI::CGlobalSectionFrame(pCropWindow), m_iIndexSave(0), m_iIndexApply(0), m_iIndexCancel(0),
      m_iIndexCancelSeries(0), m_pCropWindow(pCropWindow)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* pLayout = new QHBoxLayout();
    pLayout->setSpacing(20);
    setLayout(pLayout);
    CreateControls(pLayout);
}

void CCropBottomControls::CreateControls(QHBoxLayout* pLayout)
{
    pLayout->addSpacing(GUI::AdjustWidth(6));
    auto* pReset = new QPushButton(tr("Reset"), this);
    pReset->setFixedSize(212, 34);
    pReset->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip Crop Window Reset") +
                       QStringLiteral("</p></H3><p></p>"));
    connect(pReset, &QPushButton::clicked, m_pCropWindow, &CCropWindow::OnResetClicked);
    // Stretch 1 gives this cell the spare width while the button stays at its left edge, which
    // pushes both capsules to the right end of the row.
    pLayout->addWidget(pReset, 1, Qt::AlignLeft);

    m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    struct SButton {
        GUI::CPushButtonHideCapsule* pCapsule;
        const char* pcText;
        const char* pcToolTip;
        int* piIndex;
        bool bAccept;
    };
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools; CapsuleButton does the
    // translating. The two cancel rows share a text but differ in tooltip and index. Each row
    // points at the member that receives its capsule index, so a new button needs its own member.
    const SButton aButton[4] = {
        {m_pAcceptCapsule, QT_TRANSLATE_NOOP("CCropBottomControls", "Speichern"),
         QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Speichern"), &m_iIndexSave, true},
        {m_pAcceptCapsule, QT_TRANSLATE_NOOP("CCropBottomControls", "Übernehmen"),
         QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Exposure Series Übernehmen"), &m_iIndexApply,
         true},
        {m_pCancelCapsule, QT_TRANSLATE_NOOP("CCropBottomControls", "Abbrechen"),
         QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Abbrechen"), &m_iIndexCancel, false},
        {m_pCancelCapsule, QT_TRANSLATE_NOOP("CCropBottomControls", "Abbrechen"),
         QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Exposure Series Abbrechen"),
         &m_iIndexCancelSeries, false},
    };
    for (SButton const& b : aButton) {
        QPushButton* pButton = CapsuleButton(b.pCapsule, b.pcText, b.pcToolTip);
        // Without a main window the buttons keep their default style and still work.
        if (g_pHDRMainWindow) {
            if (b.bAccept)
                g_pHDRMainWindow->SetButtonStyleApply(pButton);
            else
                g_pHDRMainWindow->SetButtonStyleCancel(pButton);
        }
        *b.piIndex = b.pCapsule->AddObject(pButton);
        // Both accept buttons reach OnAccept and both cancel buttons OnReject, so the slot isn't
        // told by the connection which mode's button was clicked.
        connect(pButton, &QPushButton::clicked, m_pCropWindow,
                b.bAccept ? &CCropWindow::OnAccept : &CCropWindow::OnReject);
    }
    pLayout->addWidget(m_pAcceptCapsule, 0, Qt::AlignRight);
    pLayout->addWidget(m_pCancelCapsule, 0, Qt::AlignRight);
    pLayout->addSpacing(GUI::AdjustWidth(6));
}

void CCropBottomControls::SetControls()
{
    switch (m_pCropWindow->Mode()) {
    case CCropWindow::eMODE_IMAGE:
        m_pAcceptCapsule->SelectObject(m_iIndexSave);
        m_pCancelCapsule->SelectObject(m_iIndexCancel);
        break;
    case CCropWindow::eMODE_EXPOSURE_SERIES:
        m_pAcceptCapsule->SelectObject(m_iIndexApply);
        m_pCancelCapsule->SelectObject(m_iIndexCancelSeries);
        break;
    // Any other mode leaves the capsules showing what they showed before.
    default:
        break;
    }
}

// Reads the mode and selection at the moment of the call, so it has to be called again after
// either changes.
void CCropBottomControls::EnableControls()
{
    switch (m_pCropWindow->Mode()) {
    case CCropWindow::eMODE_IMAGE:
        // Saving a picture needs no selection: this branch only ever turns the button on.
        if (QPushButton* pSave = m_pAcceptCapsule->GetObject(m_iIndexSave); pSave && !pSave->isEnabled())
            pSave->setEnabled(true);
        break;
    case CCropWindow::eMODE_EXPOSURE_SERIES:
        if (QPushButton* pApply = m_pAcceptCapsule->GetObject(m_iIndexApply)) {
            // A missing label counts as no selection and disables the button.
            CCropLabel* pLabel = m_pCropWindow->ImageLabel();
            pApply->setEnabled(pLabel && pLabel->HasSelection());
        }
        break;
    default:
        break;
    }
}

QPushButton* CCropBottomControls::AcceptButton() const
{
    // Every mode except the exposure series falls back to the save button. The pointer is passed
    // on as GetObject returns it, without the null test that EnableControls makes.
    const int iIndex = m_pCropWindow->Mode() == CCropWindow::eMODE_EXPOSURE_SERIES ? m_iIndexApply : m_iIndexSave;
    return m_pAcceptCapsule->GetObject(iIndex);
}

QPushButton* CCropBottomControls::CancelButton() const
{
    const int iIndex =
        m_pCropWindow->Mode() == CCropWindow::eMODE_EXPOSURE_SERIES ? m_iIndexCancelSeries : m_iIndexCancel;
    return m_pCancelCapsule->GetObject(iIndex);
}
