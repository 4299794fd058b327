// De-ghosting, depth map and HDR dynamics controls of the merge dock, its
// export area for host applications and its style sheets.
#include "hdroperatordockwidget.h"

#include "GUI_ComboBox.h"
#include "VX_calc_hdr.h"
#include "VX_math.h"
#include "VX_settings.h"
#include "analysis/VX_statistics.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrslider.h"
#include "hdrstatistic.h"
#include "options.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace
{
// The curve picture is 255 x 150 pixels; the width also serves as the row length in pixels, so the
// painter and the QImage must both use it.
constexpr int kCurveWidth = 255;
constexpr int kCurveHeight = 150;

// Without an options window this counts as switched off, and the group box click goes ahead
// without asking.
bool SafetyQuery() { return g_pOptionsWindow && g_pOptionsWindow->Values().bAutoSafeBox; }

// Null means either no main window or no series, so a non-null result also proves that
// g_pHDRMainWindow can be used.
CExposureSeries* CurrentSeries() { return g_pHDRMainWindow ? g_pHDRMainWindow->ExposureSeries() : nullptr; }

} // namespace

// ---------------------------------------------------------------- de-ghosting

void HDROperatorDockWidget::SetDeGhostValuesToRAWDevelopment()
{
    // The main window's dock hands its state to the load options window,
    // which keeps the loaders' record; a dock of its own writes the record.
    if (g_pRAWDevelopment && g_pHDRMainWindow && g_pHDRMainWindow->HDROperatorDock() == this) {
        // The values are not passed along: the load options window is only told that they changed.
        g_pRAWDevelopment->SetDeGhostValuesFromHDROperator();
        return;
    }
    // This record is static and thus shared by all docks; the last one to write it wins.
    SExposurePrepareOptions& options = CExposure::sm_PrepareOptions;
    options.m_bDeGhost = m_pDeGhostGroupBox->isChecked();
    options.m_bDeGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    options.m_iDeGhostLocalType = m_pDeGhostLocalComboBox->currentIndex();
    options.m_bDeGhostPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    options.m_fDeGhostBlend = m_pDeGhostBlendSlider->GetValueF();
    options.m_fDeGhost = m_pDeGhostSlider->GetValueF();
}

// The opposite direction of SetDeGhostValuesToRAWDevelopment: it shows the shared record in the
// controls and starts no de-ghosting itself.
void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    SExposurePrepareOptions const& options = CExposure::sm_PrepareOptions;
    // Setting these five controls would otherwise run their change handlers, which write the
    // half-updated panel back over the record being read and start a de-ghosting for each.
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox), b2(m_pDeGhostLocalComboBox), b3(m_pDeGhostBlendSlider),
        b4(m_pDeGhostSlider), b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(options.m_bDeGhost);
    m_pDeGhostLocalCheckBox->setChecked(options.m_bDeGhostLocal);
    // A type outside the list leaves the present entry selected; index -1 would otherwise clear
    // the selection.
    if (options.m_iDeGhostLocalType >= 0 && options.m_iDeGhostLocalType < m_pDeGhostLocalComboBox->count())
        m_pDeGhostLocalComboBox->setCurrentIndex(options.m_iDeGhostLocalType);
    // Must follow both setChecked calls, because the enabled state is derived from what the two
    // boxes show now.
    SetDeGhostComboBoxTypeDisabledState();
    // With de-ghosting off the slider shows 1.0 whatever blend is stored; a stored 0.3 appears
    // only while m_bDeGhost is set.
    m_pDeGhostBlendSlider->SetValueF(options.m_bDeGhost ? options.m_fDeGhostBlend : 1.0f);
    m_pDeGhostSlider->SetValueF(options.m_fDeGhost);
    m_pDeGhostPanoramaCheckBox->setChecked(options.m_bDeGhostPanorama);
}

// The type list is usable only when both the group and local correction are checked, so call this
// after a change to either one.
void HDROperatorDockWidget::SetDeGhostComboBoxTypeDisabledState()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDROperatorDockWidget::SetDeGhostPanoramaByState(bool on)
{
    // The blocker keeps the check box from running its handler, so neither the record nor the
    // merge is touched; a caller that needs the record updated must do that itself.
    const QSignalBlocker block(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostPanoramaCheckBox->setChecked(on);
}

// The main window runs the de-ghosting; the panel only hands its controls on.
void HDROperatorDockWidget::DeGhostFull(bool update)
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->DeGhostFull(update);
}

void HDROperatorDockWidget::DeGhostErase(bool update)
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->DeGhostErase(update);
}

void HDROperatorDockWidget::DeGhostHDROnly()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->DeGhostHDROnly();
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    SetDeGhostValuesToRAWDevelopment();
    // Blending takes the lighter HDR-only route, while the other de-ghosting controls request a
    // full pass. The record is written first so that the pass finds the new blend.
    DeGhostHDROnly();
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    // The order matters in each of these handlers: the de-ghosting reads the record, so starting
    // it first would work with the previous settings.
    SetDeGhostValuesToRAWDevelopment();
    DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    SetDeGhostValuesToRAWDevelopment();
    DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    SetDeGhostValuesToRAWDevelopment();
    DeGhostFull(true);
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    SetDeGhostValuesToRAWDevelopment();
    // Looks at the check box alone, unlike SetDeGhostComboBoxTypeDisabledState, which also
    // requires the group to be checked.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    DeGhostFull(true);
}

// The click has already flipped the box when this runs. The new state is recorded first, then
// confirmed if the option asks for it, and rolled back if the user declines.
void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    SetDeGhostValuesToRAWDevelopment();
    SetDeGhostComboBoxTypeDisabledState();
    // While the group box or one of its parents is hidden, only the record and the type list
    // follow the change: no question is asked and no weights are recalculated or erased.
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    const bool on = m_pDeGhostGroupBox->isChecked();
    if (SafetyQuery()) {
        const bool yes =
            on ? AskQuestion(tr("automatische Geisterbildkorrektur aktivieren?"),
                             tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                "Geisterbildkorrektur aktiviert werden?"))
               : AskQuestion(tr("automatische Geisterbildkorrektur deaktivieren?"),
                             tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                                "deaktiviert werden?"));
        if (!yes) {
            // Declining restores the state before the click: after switching on, `on` is true and
            // the box goes back to unchecked. setChecked does not emit clicked, so this does not
            // ask again.
            m_pDeGhostGroupBox->setChecked(!on);
            SetDeGhostComboBoxTypeDisabledState();
            // The series' de-ghosting reads the mirrored copy: it must not keep the declined state.
            SetDeGhostValuesToRAWDevelopment();
            return;
        }
    }
    // Switching on recalculates everything, switching off erases the de-ghosting.
    if (on)
        DeGhostFull(true);
    else
        DeGhostErase(true);
}

// ---------------------------------------------------------------- depth map

void HDROperatorDockWidget::SetDepthmapGroupboxVisible(bool) {}

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapErodeSliderValueChanged() { emit operatorUpdatedForced(); }

// The signal carries no value and nothing is stored here; the click itself is the whole message.
void HDROperatorDockWidget::depthmapInvertButtonClicked()
{
    ReportUsage("0313_DepthMapInvert");
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    ReportUsage("0314_DepthMapSaved");
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SaveDepthMap();
}

// ---------------------------------------------------------------- dynamics

void HDROperatorDockWidget::UpdateHDRSigmoidLabel()
{
    // 255 * 150 gives 38250 pixels of four bytes each; uint32_t elements also provide the 32-bit
    // alignment QImage requires of foreign memory.
    std::vector<uint32_t> picture(size_t(kCurveWidth) * kCurveHeight);
    VX_UI_argb_paintHDRsigmoidCurve(picture.data(), kCurveWidth, kCurveHeight, kCurveWidth,
                                    m_pSigmoidSlider->GetValueF());
    // The image only wraps the vector's memory, with 255 * 4 = 1020 bytes per row, so the vector
    // has to live until the pixmap has been made from it.
    const QImage image(reinterpret_cast<const uchar*>(picture.data()), kCurveWidth, kCurveHeight,
                       kCurveWidth * int(sizeof(uint32_t)), QImage::Format_ARGB32);
    m_pSigmoidLabel->setPixmap(QPixmap::fromImage(image));
}

// Redraws the curve but emits no update, so a caller that wants a new merge has to request it.
void HDROperatorDockWidget::ResetSigmoidValue()
{
    m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    UpdateHDRSigmoidLabel();
    emit operatorUpdatedForced();
}

// Sets the slider to (1 - average luminance) ^ power and repeats, since each change can alter the
// measured picture. A larger power gives a lower value: for an average of 0.4, power 6 gives about
// 0.05, 2.2 about 0.33 and 0.5 about 0.77.
void HDROperatorDockWidget::optimizeSigmoidByValue(float power)
{
    HDRImagePreview* preview = g_pHDRMainWindow ? g_pHDRMainWindow->ImagePreview() : nullptr;
    // Remembered before a possible switch to preview mode and recovered after switching back, so
    // the user returns to the same spot.
    if (preview)
        preview->RememberImagePosition();
    bool switchedPreview = false;
    // The question comes last in the condition, so it appears only when preview mode is off and
    // there is a preview to switch.
    if (!COptions::getInstance()->m_bPreviewMode && preview &&
        AskQuestion(tr("HDR-Dynamik Optimierung"),
                    tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser "
                       "zwischenzeitlich aktiviert werden?"))) {
        preview->SetPreviewMode(true);
        // Only a switch made here is undone at the end; a preview mode the user had already chosen
        // stays on.
        switchedPreview = true;
    }
    // Lies outside the range of a real average, so the first pass never counts as settled.
    float previous = -1.0f;
    for (int passes = 1;; ++passes) {
        int width = 0, height = 0;
        unsigned short* buffer = g_pHDRMainWindow ? g_pHDRMainWindow->GetActualHDRBuffer(&width, &height) : nullptr;
        // Without a buffer the average is 0 and the slider is set to 1.0; the second pass then
        // finds no change and the loop ends.
        const float average = buffer ? VX_UI_GetAverageLuminanceFull(buffer, float(width), float(height)) : 0.0f;
        m_pSigmoidSlider->SetValueF(std::pow(1.0f - average, power));
        sigmoidSliderValueChanged();
        // Stops once two averages differ by no more than 0.01, or after the tenth pass if they
        // keep swinging. The negated form also ends the loop when the average is not a number.
        if (!(std::fabs(previous - average) > 0.01f && passes <= 9))
            break;
        previous = average;
    }
    if (switchedPreview)
        preview->SetPreviewMode(false);
    if (preview)
        preview->RecoverImagePosition();
}

namespace
{
void CountUsage(const char* counter)
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->CountStatistic(QString::fromLatin1(counter));
}
} // namespace

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    CountUsage("m_iHDRDynamicHighUsed");
    ReportUsage("0304_DynamicHighContrast");
    optimizeSigmoidByValue(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    CountUsage("m_iHDRDynamicOptimalUsed");
    ReportUsage("0305_DynamicNormal");
    optimizeSigmoidByValue(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    CountUsage("m_iHDRDynamicCompressedUsed");
    ReportUsage("0306_DynamicCompressed");
    optimizeSigmoidByValue(0.5f);
}

// A ratio of 1 gives "Dynamik: 1:1 ( 1.00 EV)", because the exposure span is log2(ratio + 1);
// adding 1 keeps a ratio of 0 finite. asprintf writes a decimal point in every locale.
QString HDROperatorDockWidget::ContrastText(double ratio)
{
    return QStringLiteral("Dynamik:") + QString::asprintf(" %.0lf:1 ", ratio) + QStringLiteral("(") +
           QString::asprintf("%5.2f", double(VX_log2(float(ratio + 1.0)))) + QStringLiteral(" EV)");
}

void HDROperatorDockWidget::UpdateHDRContrastLabel()
{
    if (!CurrentSeries())
        return;
    HDRImagePreview* preview = g_pHDRMainWindow->ImagePreview();
    // The full-screen hint needs both the mode and a visible preview button; if either is missing,
    // the ratio is shown.
    const bool previewOnly = COptions::getInstance()->m_bPreviewMode && preview && preview->m_pPreviewModeButton &&
                             preview->m_pPreviewModeButton->isVisible();
    m_pContrastLabel->setText(previewOnly ? QStringLiteral("Dynamik: nur im Vollbild-Modus")
                                          : ContrastText(m_dDynamicRange));
}

// ---------------------------------------------------------------- export area and styles

void HDROperatorDockWidget::InitializeExportArea()
{
    // One row describes one button, including the address of the member that receives it and the
    // slot its click runs.
    struct SButton {
        QPushButton** member;
        const char* text;
        const char* icon;
        const char* tip;
        int height;
        bool green;
        void (HDROperatorDockWidget::*slot)();
    };
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop below looks them up at run
    // time.
    const SButton buttons[] = {
        {&m_pExportLRButton, QT_TR_NOOP("Export -> Lightroom"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46, true, &HDROperatorDockWidget::exportLRButtonClicked},
        {&m_pExportPSButton, QT_TR_NOOP("Export -> Photoshop"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46, true,
         &HDROperatorDockWidget::exportPSButtonClicked},
        {&m_pExportPSEButton, QT_TR_NOOP("Export -> Photoshop Elements"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46, true,
         &HDROperatorDockWidget::exportPSEButtonClicked},
        {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel", QT_TR_NOOP("tooltip Export Abbrechen"), 36,
         false, &HDROperatorDockWidget::exportCancelButtonClicked},
    };
    for (SButton const& b : buttons) {
        auto* button = new QPushButton(this);
        m_pLayout->addWidget(button);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(b.icon), QIcon()));
        button->setText(QStringLiteral("  ") + tr(b.text));
        button->setToolTip(ToolTip(tr(b.tip)));
        button->setFlat(true);
        button->setFixedHeight(b.height);
        if (g_pHDRMainWindow) {
            if (b.green)
                g_pHDRMainWindow->SetButtonStyleGreen(button);
            else
                g_pHDRMainWindow->SetButtonStyleRed(button);
        }
        connect(button, &QPushButton::clicked, this, b.slot);
        *b.member = button;
    }
    // All four start hidden until SetExportAreaByImportApplication shows those that fit the host.
    for (SButton const& b : buttons)
        (*b.member)->hide();
}

// Needs the buttons made by InitializeExportArea. The names are compared exactly, case included,
// so at most one export button shows and an unknown host shows none. Cancel depends on the mode
// alone: "Photoshop" with "FILTER" shows two buttons.
void HDROperatorDockWidget::SetExportAreaByImportApplication(QString application, QString mode)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(mode == QLatin1String("FILTER"));
}

void HDROperatorDockWidget::exportLRButtonClicked()
{
    // The three export slots make the same call; the target is not passed, so the main window has
    // to know the host itself.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SendToImportApplication();
}

void HDROperatorDockWidget::exportPSButtonClicked()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SendToImportApplication();
}

void HDROperatorDockWidget::exportPSEButtonClicked()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SendToImportApplication();
}

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // Set before exit() so that the mode is already in force when the main window starts to close.
    VX_UI_SetAskForSaveProjectMode(0);
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->exit();
}

// Applies the same green and red styles as InitializeExportArea again, which must have created the
// buttons first.
void HDROperatorDockWidget::SetDynamicStylesheets()
{
    if (!g_pHDRMainWindow)
        return;
    g_pHDRMainWindow->SetButtonStyleGreen(m_pExportLRButton);
    g_pHDRMainWindow->SetButtonStyleGreen(m_pExportPSButton);
    g_pHDRMainWindow->SetButtonStyleGreen(m_pExportPSEButton);
    g_pHDRMainWindow->SetButtonStyleRed(m_pExportCancelButton);
}

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    if (!m_pOperatorStackedWidget || !g_pHDRMainWindow)
        return;
    // The STYLE_ words are placeholders that Qt cannot read; ReplaceStyleSheetCodes has to fill
    // them in before the sheet is set, which is why nothing happens without a main window.
    const QString style = QStringLiteral(
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: 11px; "
        "font-family: \"Arial\"; border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
        "border-radius: STYLE_BORDERRADIUS; }");
    m_pOperatorStackedWidget->setStyleSheet(g_pHDRMainWindow->ReplaceStyleSheetCodes(style, 2147483647));
}
