/*
 * Runs the tool bar above the crop picture: it turns clicks and typed numbers into changes of the
 * dialog's SCropData record and shows that record back in its widgets. User input enters through
 * the slots, which either call CCropWindow::SetAspect() or write a field through GetCropData() and
 * emit SigUpdate. CCropWindow answers with Update(), which calls UpdateControls() to refresh the
 * enabled states and the two numbers. SetUpAspectRatios() has to run before SyncData() can find a
 * preset's row, because the parallel vectors m_vecComboRatio and m_vecComboIndex hold the mapping
 * from preset to combo box row.
 */
#include "HDRCropTopControls.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "GUI_Functions.h"
#include "GUI_PushButton.h"
#include "HDRCropLabel.h"
#include "HDRCropSelection.h"
#include "HDRCropWindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QtGlobal>

#include <algorithm>
#include <iostream>

namespace
{
// Static data is built before any translator is installed: the pieces stay
// the source texts, and the display translates them piece by piece.
QString Piece(const char* pcText) { return QString::fromUtf8(pcText); }
} // namespace

// Must stay defined ahead of pstrASPECT_ITEM_DESC: objects of one source file are initialised in
// the order of their definitions, and the table below joins its pieces with this string while it
// is being built. SetUpAspectRatios() hands the same string to GUI::TranslateString(), so no piece
// may contain it.
const QString CCropTopControls::strDESC_SEPARATOR = QStringLiteral("___SPACE___");

// Indexed by the value of ERatios, not by combo box row: SetUpAspectRatios() reads
// pstrASPECT_ITEM_DESC[eRatio]. A new enumerator therefore needs its text at the same position
// here. Entry 3, for example, is ItemDesc_Aspect_Foto, the separator and (10 x 7). A list that is
// too short still compiles and leaves the remaining entries as empty strings. QT_TRANSLATE_NOOP
// marks a literal for the translation tools and yields it unchanged.
const QString CCropTopControls::pstrASPECT_ITEM_DESC[CAspectRatio::iRATIO_COUNT] = {
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB_Fixed")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(10 x 7)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(7 x 10)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 9)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(9 x 13)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 10)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(10 x 13)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(15 x 10)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(10 x 15)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(18 x 13)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 18)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(19 x 13)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 19)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(24 x 18)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(18 x 24)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(30 x 20)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(20 x 30)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Klassisch")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Instamatic_Filme")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Kleinbild_Halbformate")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "2:1")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "1:2")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:2")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "2:3")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "4:3")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:2")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "2:3")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "4:3")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "5:3")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:5")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "5:4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "4:5")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "16:9")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "9:16")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "16:10")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "10:16")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "17:10")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "10:17")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "25:16")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "16:25")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
};

// Gives the row order of the combo box and, through std::find in OnAspectSelected(), the set of
// accepted ratios. The order here equals the numeric order 0 to 71, but the texts are looked up by
// ratio, so rows can be rearranged without touching them. The first three must keep their places,
// since rows 1 and 2 are addressed by number elsewhere. An entry left out at the end would become
// value 0 and offer the first preset twice.
const CAspectRatio::ERatios CCropTopControls::peASPECT_ITEM_RATIO[CAspectRatio::iRATIO_COUNT] = {
    CAspectRatio::ERatios(0),  CAspectRatio::ERatios(1),  CAspectRatio::ERatios(2),  CAspectRatio::ERatios(3),
    CAspectRatio::ERatios(4),  CAspectRatio::ERatios(5),  CAspectRatio::ERatios(6),  CAspectRatio::ERatios(7),
    CAspectRatio::ERatios(8),  CAspectRatio::ERatios(9),  CAspectRatio::ERatios(10), CAspectRatio::ERatios(11),
    CAspectRatio::ERatios(12), CAspectRatio::ERatios(13), CAspectRatio::ERatios(14), CAspectRatio::ERatios(15),
    CAspectRatio::ERatios(16), CAspectRatio::ERatios(17), CAspectRatio::ERatios(18), CAspectRatio::ERatios(19),
    CAspectRatio::ERatios(20), CAspectRatio::ERatios(21), CAspectRatio::ERatios(22), CAspectRatio::ERatios(23),
    CAspectRatio::ERatios(24), CAspectRatio::ERatios(25), CAspectRatio::ERatios(26), CAspectRatio::ERatios(27),
    CAspectRatio::ERatios(28), CAspectRatio::ERatios(29), CAspectRatio::ERatios(30), CAspectRatio::ERatios(31),
    CAspectRatio::ERatios(32), CAspectRatio::ERatios(33), CAspectRatio::ERatios(34), CAspectRatio::ERatios(35),
    CAspectRatio::ERatios(36), CAspectRatio::ERatios(37), CAspectRatio::ERatios(38), CAspectRatio::ERatios(39),
    CAspectRatio::ERatios(40), CAspectRatio::ERatios(41), CAspectRatio::ERatios(42), CAspectRatio::ERatios(43),
    CAspectRatio::ERatios(44), CAspectRatio::ERatios(45), CAspectRatio::ERatios(46), CAspectRatio::ERatios(47),
    CAspectRatio::ERatios(48), CAspectRatio::ERatios(49), CAspectRatio::ERatios(50), CAspectRatio::ERatios(51),
    CAspectRatio::ERatios(52), CAspectRatio::ERatios(53), CAspectRatio::ERatios(54), CAspectRatio::ERatios(55),
    CAspectRatio::ERatios(56), CAspectRatio::ERatios(57), CAspectRatio::ERatios(58), CAspectRatio::ERatios(59),
    CAspectRatio::ERatios(60), CAspectRatio::ERatios(61), CAspectRatio::ERatios(62), CAspectRatio::ERatios(63),
    CAspectRatio::ERatios(64), CAspectRatio::ERatios(65), CAspectRatio::ERatios(66), CAspectRatio::ERatios(67),
    CAspectRatio::ERatios(68), CAspectRatio::ERatios(69), CAspectRatio::ERatios(70), CAspectRatio::ERatios(71),
};

namespace
{
// Translates at the moment of the call, so a tool tip stays in the language that was active when
// CreateControls() ran. A key without a translation comes back unchanged from translate() and is
// then displayed as it is.
QString ToolTip(const char* pcKey)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CCropTopControls", pcKey) +
           QStringLiteral("</p></H3><p></p>");
}

// The first preset of each group gets a separator in front of it.
bool IsGroupStart(CAspectRatio::ERatios eRatio)
{
    // The free ratios are deliberately absent from this list. A separator takes up a row, so one
    // in front of them would shift rows 1 and 2, which SetUpAspectRatios() and
    // OnAspectValueChanged() use as fixed numbers.
    switch (eRatio) {
    case CAspectRatio::eRATIO_FOTO_00:
    case CAspectRatio::eRATIO_MITTELFORMAT_00:
    case CAspectRatio::eRATIO_MISC_00:
    case CAspectRatio::eRATIO_PORTRAIT_00:
    case CAspectRatio::eRATIO_DIN_00:
    case CAspectRatio::eRATIO_GOLDEN_RATIO_00:
    case CAspectRatio::eRATIO_POSTCARD_00:
    case CAspectRatio::eRATIO_MONITOR_00:
        return true;
    default:
        return false;
    }
}

// Called before the button's signals are connected, so the state set here cannot reach a slot. If
// the icon theme lacks the name, the button gets an empty icon but keeps its size and tool tip.
void Checkable(QPushButton* pButton, int iW, int iH, const char* pcIcon, const char* pcToolTip)
{
    pButton->setFixedSize(iW, iH);
    pButton->setIcon(QIcon::fromTheme(QString::fromLatin1(pcIcon), QIcon()));
    pButton->setToolTip(ToolTip(pcToolTip));
    pButton->setCheckable(true);
    pButton->setChecked(false);
}
} // namespace

// CCropWindow creates this bar before its image label and its other panels, so the constructor may
// store the window pointer but must not ask it for the label. The preset list stays empty until
// CCropWindow::Reset() or showEvent() calls SetUpAspectRatios().
CCropTopControls::CCropTopControls(CCropWindow* pCropWindow)
    : GUI::CGlobalSectionFrame(pCropWindow), m_pCropWindow(pCropWindow)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* pLayout = new QHBoxLayout();
    GUI::AdjustLayout(pLayout);
    setLayout(pLayout);
    CreateControls(pLayout);
    m_bAspectsSetUp = false;
}

// The order of the calls on pLayout is the order on screen from left to right. Widgets are created
// with this frame as their parent and are deleted by it, so the member pointers do not own them.
void CCropTopControls::CreateControls(QHBoxLayout* pLayout)
{
    const int iEdge = GUI::AdjustWidth(0);
    // This stretching spacer and the one at the end of the row take up spare width on both sides,
    // which keeps the controls in the middle.
    pLayout->addSpacerItem(new QSpacerItem(iEdge, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    m_pResetButton = new QPushButton(this);
    m_pResetButton->setFixedSize(26, 26);
    m_pResetButton->setIcon(QIcon::fromTheme(QStringLiteral("CropFormatReset"), QIcon()));
    m_pResetButton->setToolTip(ToolTip("tooltip Crop Window Reset Aspect Ratio"));
    connect(m_pResetButton, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
    pLayout->addWidget(m_pResetButton);

    m_pAspectCombo = new GUI::CComboBox(this, false);
    m_pAspectCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pAspectCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectCombo->setMaxVisibleItems(30);
    m_pAspectCombo->setToolTip(ToolTip("tooltip Crop Window Aspect Ratio"));
    // The signal also reports changes made by code and can carry -1 for no selection.
    // SetUpAspectRatios() relies on this to apply its start row through the same slot as a user's
    // choice.
    connect(m_pAspectCombo, &QComboBox::currentIndexChanged, this, &CCropTopControls::OnAspectSelected);
    pLayout->addWidget(m_pAspectCombo);

    static const char* const s_apcValueTip[2] = {
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Aspect Ratio Value A"),
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Aspect Ratio Value B")};
    for (int i = 0; i < 2; ++i) {
        auto* pSpin = new QDoubleSpinBox(this);
        pSpin->setFixedHeight(26);
        pSpin->setDecimals(2);
        pSpin->setRange(double(CAspectRatio::fASPECT_VALUE_MIN), double(CAspectRatio::fASPECT_VALUE_MAX));
        // Each accepted keystroke is reported at once: typing 16 sends 1 and then 16 if both lie
        // in the range. OnAspectValueChanged() therefore sees half-typed numbers and must leave
        // the keyboard focus where it is.
        pSpin->setKeyboardTracking(true);
        pSpin->setContextMenuPolicy(Qt::NoContextMenu);
        // Arrow buttons of size zero leave plain number fields.
        pSpin->setStyleSheet(QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                            "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
        pSpin->setToolTip(ToolTip(s_apcValueTip[i]));
        // Connected after setRange(), because that call may move the value into the range and emit
        // valueChanged while m_apValueSpin is still unfilled. The index is captured by value; a
        // reference to the loop variable would dangle once the loop ends.
        connect(pSpin, &QDoubleSpinBox::valueChanged, this, [this, i](double) { OnAspectValueChanged(i); });
        m_apValueSpin[i] = pSpin;
        pLayout->addWidget(pSpin);
        if (i == 0) {
            m_pColonLabel = new QLabel(QStringLiteral(":"), this);
            pLayout->addWidget(m_pColonLabel);
        }
    }
    pLayout->addSpacing(GUI::AdjustWidth(20));

    m_pCenterCropButton = new GUI::CPushButton(this, false);
    Checkable(m_pCenterCropButton, 30, 30, "CropMode_Center", "tooltip Crop Window Center Crop");
    // Unlike the group's idPressed signal, toggled also fires when code changes the state with
    // setChecked(). Reset() therefore runs this slot if the button was down.
    connect(m_pCenterCropButton, &QPushButton::toggled, this, &CCropTopControls::OnCenterCrop);
    pLayout->addWidget(m_pCenterCropButton);
    pLayout->addSpacing(GUI::AdjustWidth(75));

    static const char* const s_apcHelperIcon[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt",
                                                   "CropHelplines_Drittel", "CropHelplines_GoldenSpiral"};
    static const char* const s_apcHelperTip[4] = {
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines None"),
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenerSchnitt"),
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines Drittel"),
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenSpiral")};
    m_pHelperGroup = new QButtonGroup(this);
    m_pHelperGroup->setExclusive(true);
    // The position in m_apHelperButton, the id in the group, the case in OnHelperChanged() and
    // iHelper in SyncData() are the same number: 0 none, 1 golden section, 2 thirds, 3 spiral.
    // Icons and tool tips follow that order too, so a change to one needs a change to all of them.
    for (int i = 0; i < 4; ++i) {
        m_apHelperButton[i] = new QPushButton(this);
        Checkable(m_apHelperButton[i], Helper::MathRound(40.8f), 30, s_apcHelperIcon[i], s_apcHelperTip[i]);
        m_pHelperGroup->addButton(m_apHelperButton[i], i);
        pLayout->addWidget(m_apHelperButton[i], 0, Qt::AlignHCenter);
    }
    // idPressed comes from a press of a button and not from setChecked(), so Reset() and
    // SyncData() can move the selection without writing to the record again.
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);
    pLayout->addSpacing(GUI::AdjustWidth(20));

    m_pCenterMarkButton = new GUI::CPushButton(this, false);
    Checkable(m_pCenterMarkButton, 30, 30, "CropHelpLines_Center", "tooltip Crop Window Center Marking");
    connect(m_pCenterMarkButton, &QPushButton::toggled, this, &CCropTopControls::OnEnableCenter);
    pLayout->addWidget(m_pCenterMarkButton, 0, Qt::AlignLeft);

    m_pFlipXButton = new GUI::CPushButton(this, false);
    Checkable(m_pFlipXButton, 30, 30, "CropHelplines_flipX", "tooltip Crop Window Helplines GoldenSpiral FlipX");
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipX);
    pLayout->addWidget(m_pFlipXButton, 0, Qt::AlignLeft);

    m_pFlipYButton = new GUI::CPushButton(this, false);
    Checkable(m_pFlipYButton, 30, 30, "CropHelplines_flipY", "tooltip Crop Window Helplines GoldenSpiral FlipY");
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipY);
    pLayout->addWidget(m_pFlipYButton, 0, Qt::AlignLeft);

    pLayout->addSpacerItem(new QSpacerItem(iEdge, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// Puts the buttons into their start state and marks the preset list as outdated, so that the next
// SetUpAspectRatios() fills it anew and selects its start row. Combo box and number boxes are not
// touched here. CCropWindow::Reset() resets the record before calling this, because a button that
// was down emits toggled and its slot writes false into the record and requests an update.
void CCropTopControls::Reset()
{
    m_bAspectsSetUp = false;
    // The group is exclusive, so checking this button releases whichever helper was down before.
    m_apHelperButton[0]->setChecked(true);
    m_pCenterMarkButton->setChecked(false);
    m_pCenterCropButton->setChecked(false);
    m_pFlipXButton->setChecked(false);
    m_pFlipYButton->setChecked(false);
}

// Fills the combo box once and then returns early until Reset() clears the flag. If there is no
// label or the picture is too small for a selection, the free ratio is the only entry and the flag
// stays false, so the next call tries again. CCropWindow::Reset() has to pass the current
// picture's verdict to SetSelectionPossible() beforehand, since the list is built from it.
void CCropTopControls::SetUpAspectRatios()
{
    if (m_bAspectsSetUp)
        return;
    zoInfo(lcPainting).noquote().nospace() << "CCropTopControls::SetUpAspectRatios()";
    // Clearing moves the current index to -1 and the first added item makes Qt select row 0.
    // Without the block, both would run OnAspectSelected() on a half-built list and overwrite the
    // aspect in the record.
    m_pAspectCombo->blockSignals(true);
    m_pAspectCombo->clear();
    m_vecComboRatio.clear();
    m_vecComboIndex.clear();
    CCropLabel* pLabel = m_pCropWindow->ImageLabel();
    const bool bPossible = pLabel && pLabel->Selection()->IsSelectionPossible();
    for (CAspectRatio::ERatios eRatio : peASPECT_ITEM_RATIO) {
        if (!bPossible && eRatio != CAspectRatio::eRATIO_FREE)
            continue;
        // A separator occupies a row of its own, so row and ratio drift apart from here on. The
        // three free ratios take rows 0 to 2, the separator ahead of the first photo preset takes
        // row 3, and that preset, ratio 3, lands in row 4.
        if (IsGroupStart(eRatio))
            m_pAspectCombo->insertSeparator(m_pAspectCombo->count());
        const QString strText = GUI::TranslateString(QStringLiteral("CCropTopControls"), pstrASPECT_ITEM_DESC[eRatio],
                                                     strDESC_SEPARATOR, QStringLiteral(" "));
        // Both vectors grow together, one position for each preset. count() is read before
        // addItem() and is therefore the row the item is about to get; after the first separator,
        // position 3 holds ratio 3 and row 4.
        m_vecComboRatio.append(eRatio);
        m_vecComboIndex.append(m_pAspectCombo->count());
        // The ratio travels with the row as item data, so OnAspectSelected() does not have to
        // account for separators.
        m_pAspectCombo->addItem(QIcon(), strText, QVariant::fromValue(eRatio));
    }
    m_pAspectCombo->blockSignals(false);
    zoInfo(lcPainting).noquote().nospace()
        << "CCropTopControls::SetUpAspectRatios(): " << m_pAspectCombo->count() << " Item(s) available.";
    // Going to -1 first makes the following setCurrentIndex() a real change even if that row was
    // current already. The change signal then runs OnAspectSelected(), which stores the start
    // ratio in the record and resets the rectangle. The start is row 1 in the full list and row 0
    // when the free ratio stands alone.
    m_pAspectCombo->SetCurrentIndex(-1, true);
    m_pAspectCombo->setCurrentIndex(bPossible ? 1 : 0);
    if (bPossible)
        m_bAspectsSetUp = true;
}

// Brings the widgets in line with the record and the selection without changing either.
// CCropWindow::Update() passes bFocus from bit 2 of its flags; it permits the focus to be taken
// away from the number boxes.
void CCropTopControls::UpdateControls(bool bFocus)
{
    CCropLabel* pLabel = m_pCropWindow->ImageLabel();
    const bool bPossible = pLabel && pLabel->Selection()->IsSelectionPossible();
    m_pAspectCombo->setEnabled(bPossible);
    // There is something to reset only while the rectangle differs from the default one.
    m_pResetButton->setEnabled(bPossible && pLabel && !pLabel->HasDefaultSelection());
    CAspectRatio const& aspect = m_pCropWindow->GetCropData().aspect;
    const bool bInput = aspect.InputAvailable();
    for (unsigned int i = 0; i < 2; ++i) {
        QDoubleSpinBox* pSpin = m_apValueSpin[i];
        // setValue() would otherwise emit valueChanged and run OnAspectValueChanged(), which ends
        // in CCropWindow::Update() and so comes back here.
        const QSignalBlocker blocker(pSpin);
        if (bInput) {
            pSpin->setAlignment(Qt::AlignLeft);
            pSpin->setSpecialValueText(QString());
            // Shows both numbers of the record, including the partner that OnAspectValueChanged()
            // has just clamped, which is how a corrected value reaches its box.
            pSpin->setValue(double(aspect.GetValue(i)));
            pSpin->setEnabled(true);
        } else {
            pSpin->setAlignment(Qt::AlignHCenter);
            // A spin box displays its special text when the value equals the minimum, so the
            // dashes need the setValue() to fASPECT_VALUE_MIN that follows. The other branch
            // clears the text, or a real value at the minimum would appear as dashes.
            pSpin->setSpecialValueText(QStringLiteral("----"));
            pSpin->setValue(double(CAspectRatio::fASPECT_VALUE_MIN));
            pSpin->setEnabled(false);
        }
    }
    m_pColonLabel->setEnabled(bInput);
    // Flipping applies to the spiral alone. The buttons are disabled for the other helpers but
    // keep their checked state, so it is back when the spiral is chosen again.
    const bool bSpiral = m_pCropWindow->GetCropData().eHelper == SCropData::eHELPER_SPIRAL;
    m_pFlipXButton->setEnabled(bSpiral);
    m_pFlipYButton->setEnabled(bSpiral);
    // After a preset is chosen, the focus leaves the number boxes for the combo box. A typed value
    // arrives with bFocus false, otherwise the first digit would end the typing.
    if (bFocus && bPossible && (m_apValueSpin[0]->hasFocus() || m_apValueSpin[1]->hasFocus()))
        m_pAspectCombo->setFocus(Qt::OtherFocusReason);
}

// Copies a stored record into the widgets. CCropWindow passes its own working record, so slots
// that wrote back during the copy would alter the data being read. The rectangle is not restored
// here: the final reset puts it to its default, and CCropWindow::SyncData() applies the stored
// crop afterwards.
void CCropTopControls::SyncData(SCropData const& sData)
{
    // The vectors are empty until SetUpAspectRatios() has run. A ratio that is not in the list,
    // such as a preset while only the free ratio is offered, gives position -1 and leaves the
    // combo box as it is.
    if (!m_vecComboRatio.isEmpty() && m_vecComboRatio.size() == m_vecComboIndex.size()) {
        const int iPos = int(m_vecComboRatio.indexOf(sData.aspect.GetRatio()));
        if (iPos >= 0 && m_vecComboIndex[iPos] < m_pAspectCombo->count())
            m_pAspectCombo->SetCurrentIndex(m_vecComboIndex[iPos], true);
    }
    int iHelper = -1;
    if (sData.eHelper == SCropData::eHELPER_LINES) {
        // Comparing floats for equality works here because OnHelperChanged() stores these very
        // constants. A record with any other line ratio matches neither test, keeps iHelper at -1
        // and ends with no button down.
        if (sData.fHelperRatio == CCropWindow::fGOLDEN_RATIO)
            iHelper = 1;
        else if (sData.fHelperRatio == CCropWindow::fRULE_OF_THIRDS)
            iHelper = 2;
    } else if (sData.eHelper == SCropData::eHELPER_SPIRAL) {
        iHelper = 3;
    } else if (sData.eHelper == SCropData::eHELPER_NONE) {
        iHelper = 0;
    }
    if (iHelper >= 0) {
        m_apHelperButton[iHelper]->setChecked(true);
    } else {
        // No button stands for this state: none of them stays down.
        m_pHelperGroup->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, which is why
        // exclusivity is lifted around this loop. It has to be restored afterwards, or several
        // help drawings could appear chosen at once.
        for (QPushButton* pButton : m_apHelperButton)
            pButton->setChecked(false);
        m_pHelperGroup->setExclusive(true);
    }
    m_pCenterMarkButton->SetChecked(sData.bCenterEnabled, true);
    m_pCenterCropButton->SetChecked(sData.bCenterCrop, true);
    m_pFlipXButton->SetChecked(sData.bFlipHelperX, true);
    m_pFlipYButton->SetChecked(sData.bFlipHelperY, true);
    // Runs after the aspect and the toggles are in place, so the default rectangle and the refresh
    // it requests work with the restored state.
    OnAspectReset();
}

// Turns a row into a ratio and hands it to CCropWindow::SetAspect(), which updates the record,
// resets the rectangle and refreshes. Runs for a user's choice as well as for the start row set by
// SetUpAspectRatios().
void CCropTopControls::OnAspectSelected(int iIdx)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropTopControls::OnAspectSelected(): " << iIdx;
    // An index of -1 means that no row is current, so there is no ratio to apply.
    if (iIdx < 0 || iIdx >= m_pAspectCombo->count())
        return;
    const QVariant data = m_pAspectCombo->itemData(iIdx, Qt::UserRole);
    // The stored type must match exactly; canConvert() alone would also accept values that merely
    // convert to the enumeration. A row without a ratio, such as a separator, counts as ratio 0.
    const CAspectRatio::ERatios eRatio =
        data.canConvert<CAspectRatio::ERatios>() && data.metaType() == QMetaType::fromType<CAspectRatio::ERatios>()
            ? data.value<CAspectRatio::ERatios>()
            : CAspectRatio::ERatios(0);
    const auto* pEnd = std::end(peASPECT_ITEM_RATIO);
    // Drops a value outside the offered presets before it reaches the record.
    if (std::find(std::begin(peASPECT_ITEM_RATIO), pEnd, eRatio) == pEnd)
        return;
    m_pCropWindow->SetAspect(eRatio);
}

// The box being edited keeps its number and the other one gives way, so that A/B stays between
// AspectMin() and AspectMax(). The pair then goes to the record as a free ratio, and
// UpdateControls() writes the adjusted partner into its box.
void CCropTopControls::OnAspectValueChanged(int iIdx)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropTopControls::OnAspectValueChanged(): " << iIdx;
    CCropLabel* pLabel = m_pCropWindow->ImageLabel();
    if (!pLabel)
        return;
    const float fMin = pLabel->Selection()->AspectMin();
    const float fMax = pLabel->Selection()->AspectMax();
    // Both limits serve as divisors below. Written as a negated test, it also stops on NaN, which
    // fails every comparison.
    if (!(fMin > 0.0f && fMax > 0.0f))
        return;
    float fA = float(m_apValueSpin[0]->value());
    float fB = float(m_apValueSpin[1]->value());
    // From min <= A/B <= max it follows that B lies between A/max and A/min. With limits 0.5 and 2
    // and A typed as 3, B must lie in 1.5 to 6, so a B of 1 becomes 1.5. The result is rounded to
    // two places, as many as the boxes display.
    if (iIdx == 0)
        fB = Helper::MathRound(Helper::MathClamp(fB, fA / fMax, fA / fMin), 2u);
    else if (iIdx == 1)
        fA = Helper::MathRound(Helper::MathClamp(fA, fB * fMin, fB * fMax), 2u);
    else
        return;
    // Row 2 is the free A:B entry in the full list, as no separator precedes it. The short list
    // has no such row, which is why the record is changed below only after a check of
    // m_vecComboRatio[2].
    if (m_pAspectCombo->currentIndex() != 2)
        m_pAspectCombo->SetCurrentIndex(2, true);
    // The record follows the combo box: a typed ratio is no longer the named
    // preset, which a later run would otherwise show beside the typed values.
    if (m_vecComboRatio.size() > 2 && m_vecComboRatio[2] == CAspectRatio::eRATIO_FREE_AB)
        m_pCropWindow->GetCropData().aspect.Set(fA, fB, CAspectRatio::eRATIO_FREE_AB);
    // This overload refreshes without the focus flag, so the user can go on typing in the same
    // box.
    m_pCropWindow->SetAspect(fA, fB);
}

// Resets the rectangle while the chosen ratio in the record stays. Serves the reset button and
// also ends SyncData().
void CCropTopControls::OnAspectReset()
{
    zoInfo(lcPainting).noquote().nospace() << "CCropTopControls::OnAspectReset()";
    if (CCropLabel* pLabel = m_pCropWindow->ImageLabel())
        pLabel->Reset();
    // Bit 1 asks CCropWindow::Update() to refresh the controls and bit 2 allows the focus to move
    // off the number boxes; 3 sets both.
    emit SigUpdate(3);
}

// Golden section and thirds share the kind eHELPER_LINES and differ only in fHelperRatio, so kind
// and ratio must be written together. SyncData() reads the same pair to find the button again.
void CCropTopControls::OnHelperChanged(int iButtonId)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropTopControls::OnHelperChanged(): " << iButtonId;
    SCropData& sData = m_pCropWindow->GetCropData();
    switch (iButtonId) {
    case 0:
        sData.eHelper = SCropData::eHELPER_NONE;
        // The ratio has no meaning without a drawing; -1 replaces the value left by the previous
        // helper.
        sData.fHelperRatio = -1.0f;
        break;
    case 1:
        sData.eHelper = SCropData::eHELPER_LINES;
        sData.fHelperRatio = CCropWindow::fGOLDEN_RATIO;
        break;
    case 2:
        sData.eHelper = SCropData::eHELPER_LINES;
        sData.fHelperRatio = CCropWindow::fRULE_OF_THIRDS;
        break;
    case 3:
        sData.eHelper = SCropData::eHELPER_SPIRAL;
        sData.fHelperRatio = CCropWindow::fGOLDEN_RATIO;
        break;
    // An unknown id leaves the record alone, but the refresh below still takes place.
    default:
        break;
    }
    emit SigUpdate(3);
}

void CCropTopControls::OnEnableCenter(bool bState)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropTopControls::OnEnableCenter(): " << (bState ? 1 : 0);
    m_pCropWindow->GetCropData().bCenterEnabled = bState;
    emit SigUpdate(3);
}

// Only the flag is stored here; the rectangle itself is left as it is, and the refresh follows
// through SigUpdate.
void CCropTopControls::OnCenterCrop(bool bState)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropTopControls::OnCenterCrop(): " << (bState ? 1 : 0);
    m_pCropWindow->GetCropData().bCenterCrop = bState;
    emit SigUpdate(3);
}

// The flag outlives a change of helper: OnHelperChanged() does not clear it, so the spiral returns
// with the same orientation.
void CCropTopControls::OnHelperFlipX(bool bState)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropTopControls::OnHelperFlipX(): " << (bState ? 1 : 0);
    m_pCropWindow->GetCropData().bFlipHelperX = bState;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipY(bool bState)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropTopControls::OnHelperFlipY(): " << (bState ? 1 : 0);
    m_pCropWindow->GetCropData().bFlipHelperY = bState;
    emit SigUpdate(3);
}
