/*
 * Builds a row of widgets for a caption's text, background, size and position, and keeps it in
 * step with the crop window's record. User input runs from a widget's signal to a slot, which
 * writes the new value into the record and then emits SigUpdate, so a directly connected receiver
 * already reads the new state. In the other direction, SyncData and Reset set the widgets from a
 * record. The constructor leaves the checkable buttons unchecked, so one of these two has to run
 * before the row reflects a record.
 */
#include "HDRCropSubtitleControls.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "GUI_LineEdit.h"
#include "GUI_PushButton.h"
#include "HDRCropWindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>

#include <iostream>

namespace
{
// The tooltip is looked up at run time under the context "CCropSubtitleControls", the same context
// the QT_TRANSLATE_NOOP entries below use; if the two differed, the translation would not be
// found.
void IconButton(QPushButton* pButton, const char* pcIcon, const char* pcToolTip)
{
    pButton->setFixedSize(30, 30);
    pButton->setIcon(QIcon::fromTheme(QString::fromLatin1(pcIcon), QIcon()));
    pButton->setToolTip(QStringLiteral("<H3><p>") + QCoreApplication::translate("CCropSubtitleControls", pcToolTip) +
                        QStringLiteral("</p></H3><p></p>"));
    // Must come before any setChecked(true), which Qt ignores on a button that is not checkable.
    pButton->setCheckable(true);
    pButton->setChecked(false);
}

// Maximum lets the gap shrink below 50 pixels in a narrow window but not grow. The layout that
// receives the item owns it.
QSpacerItem* Gap() { return new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed); }
} // namespace

// m_pCropWindow has to be set before CreateControls, which reads the window's width.
CCropSubtitleControls::CCropSubtitleControls(CCropWindow* pCropWindow)
    : QWidget(pCropWindow, Qt::WindowFlags()), m_pCropWindow(pCropWindow)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* pLayout = new QHBoxLayout();
    GUI::AdjustLayout(pLayout);
    setLayout(pLayout);
    CreateControls(pLayout);
}

void CCropSubtitleControls::CreateControls(QHBoxLayout* pLayout)
{
    auto* pLabel = new QLabel(tr("Texteingabe"), this);
    pLabel->setFixedWidth(GUI::AdjustWidth(90));
    pLayout->addWidget(pLabel, 0, Qt::AlignLeft);

    m_pTextEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), this);
    m_pTextEdit->setText(QString());
    // Taken once, here: a window 1200 pixels wide at this moment gives a 600 pixel field, and
    // later resizing does not change it.
    m_pTextEdit->setFixedWidth(m_pCropWindow->width() / 2);
    m_pTextEdit->setFixedHeight(30);
    m_pTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextEdit->setMaxLength(iMAX_TEXT_LENGTH);
    m_pTextEdit->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip Crop Window SubTitle") +
                            QStringLiteral("</p></H3><p></p>"));
    // Connected after the initial setText, so building the row does not write to the record.
    connect(m_pTextEdit, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    pLayout->addWidget(m_pTextEdit, 0, Qt::AlignLeft);
    pLayout->addStretch();

    m_pBackgroundButton = new GUI::CPushButton(this, false);
    IconButton(m_pBackgroundButton, "CropTextBackground", "tooltip Crop Window Background");
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    pLayout->addWidget(m_pBackgroundButton, 0, Qt::AlignRight);
    pLayout->addSpacerItem(Gap());

    static const char* const s_apcSizeIcon[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    static const char* const s_apcSizeTip[3] = {
        QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Font Small"),
        QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Font Normal"),
        QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Font Large")};
    // The group ids equal the array indices: 0 small, 1 normal, 2 large. OnSizeChanged decodes
    // them, while SyncData and Reset use the number of eTextSize as the index, so the enum's order
    // and this order must agree.
    auto* pSizeGroup = new QButtonGroup(this);
    pSizeGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        m_apSizeButton[i] = new QPushButton(this);
        IconButton(m_apSizeButton[i], s_apcSizeIcon[i], s_apcSizeTip[i]);
        pSizeGroup->addButton(m_apSizeButton[i], i);
        pLayout->addWidget(m_apSizeButton[i], 0, Qt::AlignRight);
    }
    // idPressed reacts to a press by the user, not to setChecked, so selecting a button from code
    // does not reach the slot.
    connect(pSizeGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);
    pLayout->addSpacerItem(Gap());

    static const char* const s_apcPositionIcon[2] = {"CropTextBottom", "CropTextTop"};
    static const char* const s_apcPositionTip[2] = {
        QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Position Bottom"),
        QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Position Top")};
    // Id 0 is bottom and id 1 is top, the mapping that SyncData, Reset and OnPositionChanged
    // share.
    auto* pPositionGroup = new QButtonGroup(this);
    pPositionGroup->setExclusive(true);
    for (int i = 0; i < 2; ++i) {
        m_apPositionButton[i] = new QPushButton(this);
        IconButton(m_apPositionButton[i], s_apcPositionIcon[i], s_apcPositionTip[i]);
        pPositionGroup->addButton(m_apPositionButton[i], i);
        pLayout->addWidget(m_apPositionButton[i], 0, Qt::AlignRight);
    }
    connect(pPositionGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

void CCropSubtitleControls::SyncData(SCropData const& sData)
{
    {
        // Without the blocker, setText would run OnSubTitleChanged, which writes to the dialog's
        // record and emits SigUpdate.
        const QSignalBlocker blocker(m_pTextEdit);
        m_pTextEdit->setText(sData.strText);
        // The clear button follows the text; its slot is not reached while blocked.
        m_pTextEdit->OnUpdateClearBtn(sData.strText);
    }
    m_pBackgroundButton->SetChecked(sData.bHasBackground, true);
    // An exclusive group refuses to uncheck its current button; it switches when the other one is
    // checked. With bottom checked and a record that says top, i = 0 changes nothing and i = 1
    // checks top, which releases bottom.
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker blocker(m_apPositionButton[i]);
        m_apPositionButton[i]->setChecked(i == 0 ? sData.bIsBottom : !sData.bIsBottom);
    }
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(m_apSizeButton[i]);
        m_apSizeButton[i]->setChecked(i == int(sData.eTextSize));
    }
}

// Relies on the dialog's record having been reset first, since the button states are read from it.
// The text is only cleared on screen, not in the record.
void CCropSubtitleControls::Reset()
{
    {
        const QSignalBlocker blocker(m_pTextEdit);
        m_pTextEdit->clear();
        m_pTextEdit->OnUpdateClearBtn(QString());
    }
    SCropData const& sData = m_pCropWindow->GetCropData();
    // Not blocked: if the state changes, OnBackgroundChanged writes the same value back and emits
    // SigUpdate.
    m_pBackgroundButton->setChecked(sData.bHasBackground);
    m_apPositionButton[sData.bIsBottom ? 0 : 1]->setChecked(true);
    const int iSize = int(sData.eTextSize);
    // A size outside 0 to 2 leaves the current button checked and keeps the index within the
    // array.
    if (iSize >= 0 && iSize < 3)
        m_apSizeButton[iSize]->setChecked(true);
}

void CCropSubtitleControls::OnSubTitleChanged(QString const& strSubTitle)
{
    m_pCropWindow->GetCropData().strText = strSubTitle;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool bState)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropSubtitleControls::OnBackgroundChanged(): " << (bState ? 1 : 0);
    m_pCropWindow->GetCropData().bHasBackground = bState;
    emit SigUpdate(3);
}

// Pressing the size already selected still emits the update. An unknown id would leave the size as
// it is and emit too.
void CCropSubtitleControls::OnSizeChanged(int iButtonId)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropSubtitleControls::OnSizeChanged(): " << iButtonId;
    SCropData& sData = m_pCropWindow->GetCropData();
    if (iButtonId == 0)
        sData.eTextSize = SCropData::eTXT_SMALL;
    else if (iButtonId == 1)
        sData.eTextSize = SCropData::eTXT_NORMAL;
    else if (iButtonId == 2)
        sData.eTextSize = SCropData::eTXT_LARGE;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int iButtonId)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropSubtitleControls::OnPositionChanged(): " << iButtonId;
    SCropData& sData = m_pCropWindow->GetCropData();
    if (iButtonId == 0)
        sData.bIsBottom = true;
    else if (iButtonId == 1)
        sData.bIsBottom = false;
    emit SigUpdate(3);
}
