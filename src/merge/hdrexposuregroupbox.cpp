/*
 * Shows one exposure of the series and turns clicks and slider moves into signals that carry its
 * pointer. SetExposure binds the row and sets the state of every control, and the slots then
 * report on m_pExposure, which the row never deletes. An empty row holds null, and most slots stay
 * silent for it. Moving an exposure is the exception to signalling: MoveExposure swaps it in the
 * series directly and has the enclosing dock start the follow-up work. Selection flags are cleared
 * through the main window before a row sets its own.
 */
#include "hdrexposuregroupbox.h"
#include "GUI_ToolTip.h"

#include "exposure.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdrslider.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
// A free function has no tr() of its own, so the key is looked up in the translation context of
// HDRExposureGroupBox.
QString ToolTip(const char* key) { return GUI::RichToolTip(HDRExposureGroupBox::tr(key)); }

// Without a main window the sheet comes back with its STYLE_ codes still in it.
QString StyleCodes(QString const& sheet)
{
    return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF) : sheet;
}

CExposureSeries* CurrentSeries() { return g_pHDRMainWindow ? g_pHDRMainWindow->ExposureSeries() : g_pExposureSeries; }

void ClearSelectedStates()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->ClearAllSelectedExposureDockStates();
}
} // namespace

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent) : QGroupBox(parent)
{
    // QGroupBox emits clicked for user action but not for setChecked, so SetExposure can set the
    // check without activating or deactivating an exposure.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    setMaximumWidth(260);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, 5, 4, 5);
    layout->setSpacing(5);

    auto* thumbnails = new QHBoxLayout;
    thumbnails->setContentsMargins(0, 1, 0, 1);
    thumbnails->setSpacing(2);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(ToolTip("tooltip Belichtungsreihenbild Brova"));
    m_pWeightmapLabel = new HDRExposureLabel(this);
    m_pWeightmapLabel->setToolTip(ToolTip("tooltip Gewichtungsbild Brova"));
    m_pWeightColorLabel = new HDRExposureLabelWeightColor(this);
    m_pWeightColorLabel->setToolTip(ToolTip("tooltip Gewichtungsfarbe Brova"));
    // The list needs a single element type, hence the cast of the weight colour label to its base.
    // The order here is the order of the labels from left to right.
    for (HDRExposureLabel* label : {m_pColourLabel, m_pWeightmapLabel, (HDRExposureLabel*)m_pWeightColorLabel}) {
        thumbnails->addWidget(label);
        connect(label, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    }
    layout->addLayout(thumbnails);

    auto* flags = new QHBoxLayout;
    flags->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(ToolTip("tooltip Synthetisch checkbox"));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete"), QIcon()));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(tr("Bild entfernen"));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    flags->addWidget(m_pMasterLabel);
    flags->addWidget(m_pSyntheticCheckBox);
    flags->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(flags);

    m_pGlobalWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), tr("%"), 0, 100, 5,
                                          1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pGlobalWeightSlider->setToolTip(ToolTip("tooltip Global weight brova slider"));
    connect(m_pGlobalWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    // The slider is already connected, but m_pExposure is still null, so a valueUpdated sent
    // during construction goes no further than the slot.
    m_pGlobalWeightSlider->SetCenterValueInt(50);
    layout->addWidget(m_pGlobalWeightSlider);

    m_pExposureValueSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), tr("%"), -100, 100,
                                           10, 1, false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false);
    m_pExposureValueSlider->setToolTip(ToolTip("tooltip EV slider"));
    m_pExposureValueSlider->SetCenterValueInt(0);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
    layout->addWidget(m_pExposureValueSlider);

    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    layout->addWidget(m_pSpacer);

    m_pSyntheticCheckBox->hide();
    // A new row starts empty and disabled; SetExposure makes it usable.
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void HDRExposureGroupBox::SetExposure(CExposure* exposure, bool refreshOnly)
{
    if (refreshOnly) {
        // In refresh mode the pictures come from the argument but m_pExposure is not changed, so
        // the caller must pass the exposure the row already holds. Null leaves the old thumbnails
        // in place.
        if (exposure) {
            m_pColourLabel->setPixmap(exposure->CreatePixmap(m_pColourLabel->width(), m_pColourLabel->height()));
            m_pWeightmapLabel->setPixmap(
                exposure->CreatePixmapFromWeightmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
        }
        return;
    }
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    m_pColourLabel->setVisible(true);
    m_pWeightmapLabel->setVisible(true);
    m_pWeightColorLabel->setVisible(true);
    if (exposure) {
        setVisible(true);
        setCheckable(true);
        setChecked(exposure->m_bActive);
        setEnabled(true);
        setTitle(exposure->m_strFileName);
        m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
        // An inactive exposure stays in the list with its check box usable, while its thumbnails,
        // delete button and sliders are disabled.
        const bool on = isChecked();
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_pDeleteButton, m_pColourLabel, m_pWeightmapLabel, m_pWeightColorLabel,
                                             m_pGlobalWeightSlider, m_pExposureValueSlider})
            w->setEnabled(on);
        m_pColourLabel->setPixmap(exposure->CreatePixmap(m_pColourLabel->width(), m_pColourLabel->height()));
        m_pWeightmapLabel->setPixmap(
            exposure->CreatePixmapFromWeightmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
        m_pGlobalWeightSlider->SetValueF(exposure->m_fGlobalWeight);
        m_pExposureValueSlider->SetValueF(exposure->m_fExposureValue);
        m_pMasterLabel->setVisible(exposure->m_bMaster);
        // The master shows its label in place of the delete button, so it cannot be removed from
        // its row.
        m_pDeleteButton->setVisible(!exposure->m_bMaster);
        m_pSyntheticCheckBox->setVisible(false);
    } else {
        setVisible(false);
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->setEnabled(true);
        m_pColourLabel->clear();
        m_pWeightmapLabel->clear();
        m_pMasterLabel->setVisible(false);
        m_pSyntheticCheckBox->setVisible(true);
        m_pDeleteButton->setVisible(false);
    }
    m_pExposureValueSlider->setVisible(true);
    // The weight slider is hidden for every row but keeps the exposure's weight, because the
    // dock's comboBoxIndexChanged sets it and sends its value on.
    m_pGlobalWeightSlider->setVisible(false);
    m_pSpacer->setVisible(false);
    m_pExposure = exposure;
}

// Paints and stores the colour for this row alone. Keeping a colour unique among the rows is up to
// the caller, as the dock does in selectWeightColor.
void HDRExposureGroupBox::SetWeightColor(EWeightColor::EWeightColor color)
{
    // Indexed by the enum value, so the order must stay red, green, blue. A value outside that
    // range is painted black instead of being looked up.
    static const char* const kBackground[] = {"rgb(255, 0, 0)", "rgb(0, 255, 0)", "rgb(0, 0, 255)"};
    const QString frame = QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; "
                                         "border-width: %1px; border-color: #STYLE_BORDERCOLOR; background: %2; }");
    if (color == EWeightColor::eWC_NONE) {
        // The background argument is itself a style code, so both placeholders must be filled in
        // before StyleCodes runs over the sheet.
        m_pWeightColorLabel->setStyleSheet(StyleCodes(frame.arg(1).arg(QStringLiteral("#STYLE_BACKGROUND"))));
        m_pWeightColorLabel->clear();
    } else {
        const bool known = color >= EWeightColor::eWC_RED && color <= EWeightColor::eWC_BLUE;
        m_pWeightColorLabel->setStyleSheet(
            StyleCodes(frame.arg(1).arg(QString::fromLatin1(known ? kBackground[color] : "rgb(0, 0, 0)"))));
    }
    m_eWeightColor = color;
}

void HDRExposureGroupBox::SetLabelHighlights(bool colour, bool weightmap)
{
    m_pColourLabel->SetChecked(colour);
    m_pWeightmapLabel->SetChecked(weightmap);
}

// The spacer doubles as the mark of this state. SetExposure hides it, so the first call empties
// the row and then shows the spacer, while a repeated call finds it shown and does not empty the
// row again. isHidden reads the spacer's own flag, whereas isVisible would also be false whenever
// the row is hidden.
void HDRExposureGroupBox::MakeSyntheticClickable()
{
    if (m_pSpacer->isHidden())
        SetExposure(nullptr, false);
    m_pSpacer->setVisible(true);
}

// Qt has already switched the check when this runs, but the series still counts the exposure as
// active because activateExposure has not been sent. Unchecking one of three active exposures
// therefore sees a count of 3 and passes; unchecking the last sees 1 and is undone.
void HDRExposureGroupBox::activateClicked(bool checked)
{
    CExposureSeries* series = CurrentSeries();
    if (!checked && series && series->GetNumActive() == 1) {
        // The merge needs one picture: the last active one stays in.
        const QSignalBlocker block(this);
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    // These follow the new check at once, without waiting for the next SetExposure.
    m_pDeleteButton->setEnabled(checked);
    m_pGlobalWeightSlider->setEnabled(checked);
    m_pExposureValueSlider->setEnabled(checked);
}

void HDRExposureGroupBox::syntheticClicked()
{
    // An empty row drops the selection first and then sends a null exposure, so handlers of
    // syntheticExposure must accept null.
    if (!m_pExposure)
        ClearSelectedStates();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    // The selection goes before the request, while the exposure is still bound to the row. The row
    // itself removes nothing.
    ClearSelectedStates();
    emit deleteExposure(m_pExposure);
}

// All three labels share this slot and are told apart by sender(), so a direct call has no effect.
// Clicks on an empty row are ignored.
void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure)
        return;
    QObject* from = sender();
    if (from == m_pColourLabel) {
        // Clearing has to come before m_bSelected is set, or it could wipe the flag of this very
        // row. An unchecked label then gives true, a checked one false.
        ClearSelectedStates();
        // The label toggles only after this returns: this is the state it is about to take.
        m_bSelected = !m_pColourLabel->m_bChecked;
        emit displayExposureColour(m_pExposure);
    } else if (from == m_pWeightmapLabel) {
        ClearSelectedStates();
        m_bSelected = !m_pWeightmapLabel->m_bChecked;
        emit displayExposureWeightmap(m_pExposure);
    } else if (from == m_pWeightColorLabel) {
        ClearSelectedStates();
        // The dock finds the row to colour through sender(), which is why the signal needs no
        // argument. m_bSelected is not set here, as no thumbnail was chosen.
        emit selectWeightColor();
    }
}

// Swaps this row's exposure with its neighbour, -1 for up and +1 for down. Moves past either end
// do nothing: row 0 going up gives j = -1, and row 2 of 3 going down gives j = 3, both rejected
// before the swap.
void HDRExposureGroupBox::MoveExposure(int step)
{
    HDRExposureDockWidget* dock = nullptr;
    // The dock is an ancestor but not necessarily the direct parent, since rows are created inside
    // its content widget, so the whole parent chain is searched.
    for (QObject* p = parent(); p && !dock; p = p->parent())
        dock = qobject_cast<HDRExposureDockWidget*>(p);
    CExposureSeries* series = CurrentSeries();
    if (!dock || !series)
        return;
    const int k = dock->GetGroupboxIndexByPointer(this);
    const int j = k + step;
    if (k < 0 || j < 0 || j >= series->Count())
        return;
    series->ExchangeExposures(k, j);
    dock->AfterOrderChange();
}

void HDRExposureGroupBox::upButtonClicked() { MoveExposure(-1); }

void HDRExposureGroupBox::downButtonClicked() { MoveExposure(+1); }

// Has no sender check because the dock also calls it directly after applying a preset, to send the
// slider's value on.
void HDRExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pGlobalWeightSlider->GetValueF());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // Only a move of the slider itself counts here; a direct call sends nothing.
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->GetValueF());
}

void HDRExposureGroupBox::showEvent(QShowEvent* event)
{
    // The flag limits this to the first show. Repeating it would paint the neutral background over
    // a colour set later by SetWeightColor.
    if (!m_bStyled) {
        m_pWeightColorLabel->setStyleSheet(
            StyleCodes(QStringLiteral("border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                                      "border-color: black; background: #STYLE_BACKGROUND;")
                           .arg(1)));
        m_pMasterLabel->setStyleSheet(StyleCodes(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(event);
}
