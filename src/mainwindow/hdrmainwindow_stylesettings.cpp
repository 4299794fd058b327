// The interface style the user chooses from the menu "Ansicht": the colour
// scheme and font size stored in "stylecode.ini", the refresh of every window
// after a change, the frame-colour text and the two reset commands.
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrstyleselectwindow.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"
#include "logcategories.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <iostream>

namespace
{
// What a built-in scheme action stores besides its code: the colour and round
// design the interface-style dialog offers next.
struct SSchemeChoice {
    int code;
    // Packed as 0xRRGGBB.
    int color;
    bool round;
};
// The position matches the order of the scheme actions in styleSheetActClicked. These colours do
// not decide how a built-in scheme looks: code 0 is drawn with 88, 85, 101, while 0x635F67 stored
// here is 99, 95, 103.
constexpr SSchemeChoice kSchemes[7] = {{0, 0x635F67, true},  {1, 0x67675F, false}, {2, 0x676767, true},
                                       {3, 0xBFBFBF, false}, {4, 0x5F5F67, true},  {5, 0x6F5F5F, false},
                                       {6, 0x6F675F, true}};
} // namespace

// Stores the four style values and makes them current. It redraws nothing; the caller follows up
// with RefreshInterfaceStyle.
void HDRMainWindow::StyleCodeToFolderSettings(int code, int color, bool roundDesign, int fontSize)
{
    CSafeIniFile file(m_strUserFolder + QStringLiteral("stylecode.ini"), EReadKind::Settings,
                      CSafeIniFile::EKeep::OtherKeys);
    QSettings& settings = *file;
    settings.setValue(QStringLiteral("stylecode"), code);
    settings.setValue(QStringLiteral("stylecolor"), color);
    settings.setValue(QStringLiteral("styleborder"), roundDesign);
    settings.setValue(QStringLiteral("stylefontsize"), fontSize);
    // A failed write is logged and no more: the members below are set regardless, so the choice
    // still holds for the running session.
    if (!file.commit())
        zoWarning(lcMainWindow).noquote().nospace() << "StyleCodeToFolderSettings: not written: " << file.failureText();
    m_iStyleCode = code;
    m_iStyleColor = color;
    m_bStyleBorder = roundDesign;
    m_iStyleFontSize = fontSize;
}

// Handles the scheme, free colour and font size actions alike. It starts from the stored values,
// changes those that belong to the sending action, writes all four and refreshes if anything
// differs.
void HDRMainWindow::styleSheetActClicked()
{
    // The four keys are written back together: the ones the command leaves
    // come from this one read. Keys the drive refused to hand over (asked
    // twice) are not known, and the defaults must not replace them.
    const QString path = m_strUserFolder + QStringLiteral("stylecode.ini");
    const CIniFile stored(path, EReadKind::Settings);
    // Leaves before anything is touched, so file, members and display all keep their state.
    if (stored.error() != 0) {
        zoWarning(lcMainWindow).noquote().nospace()
            << "StyleCodeToFolderSettings: not written: " << VX_FileFailureText(path, VX_ReadErrorText(stored.error()));
        return;
    }
    const bool fits = stored.check() == EReadCheck::Fits;
    const auto storedValue = [&stored](const char* key) { return stored->value(QString::fromLatin1(key), QString()); };
    // If the content did not pass the check, each value comes from its own getter instead of from
    // this read.
    const int storedCode = fits ? storedValue("stylecode").toInt() : StyleCodeFromFolderSettings();
    const int storedColor = fits ? storedValue("stylecolor").toInt() : StyleColorFromFolderSettings();
    const bool storedRound = fits ? storedValue("styleborder").toBool() : StyleBorderFromFolderSettings();
    const int storedSize = fits ? storedValue("stylefontsize").toInt() : StyleFontSizeFromFolderSettings();
    int code = storedCode, color = storedColor, size = storedSize;
    bool round = storedRound;

    // Null when the function is called directly rather than through a signal. Then no action
    // matches and the stored values are written back unchanged.
    const QObject* source = sender();
    // Must stay in the order of kSchemes, since the index found here selects the entry there.
    QAction* const schemes[7] = {m_pStyleSheet1Act, m_pStyleSheet2Act, m_pStyleSheet3Act, m_pStyleSheet4Act,
                                 m_pStyleSheet5Act, m_pStyleSheet6Act, m_pStyleSheet7Act};
    for (int i = 0; i < 7; ++i)
        if (source && source == schemes[i]) {
            code = kSchemes[i].code;
            color = kSchemes[i].color;
            round = kSchemes[i].round;
        }
    if (source && source == m_pStyleSheetFreeAct && m_pStyleSelectWindow) {
        // Discarded, the dialog still holds what it was given.
        m_pStyleSelectWindow->SetData(storedColor, storedRound);
        m_pStyleSelectWindow->exec();
        color = m_pStyleSelectWindow->GetColor();
        round = m_pStyleSelectWindow->GetRoundDesign();
        // Code 99 is set on a real change, so confirming the dialog unchanged keeps a built-in
        // scheme. With code 2 stored, switching just the corner design gives 99, and from then on
        // the stored 0x676767 is drawn instead of the scheme's 101, 101, 101.
        if (color != storedColor || round != storedRound)
            code = 99;
    }
    // The position is the stored font size and also the index into the font table of the style
    // sheets, 0 to 2.
    QAction* const sizes[3] = {m_pFontSize1Act, m_pFontSize2Act, m_pFontSize3Act};
    for (int i = 0; i < 3; ++i)
        if (source && source == sizes[i])
            size = i;

    // Has to run before the refresh, which reads the style members set in here.
    StyleCodeToFolderSettings(code, color, round, size);
    // Choosing the active style again skips the costly refresh of all windows.
    if (code == storedCode && color == storedColor && round == storedRound && size == storedSize)
        return;
    RefreshInterfaceStyle();
}

// Brings the windows in line with the current style members. The docks and the preview may be
// missing, so each is tested before use.
void HDRMainWindow::RefreshInterfaceStyle()
{
    setStyleCodeMenuActTextIcon();
    setStyleFontSizeMenuActTextIcon();
    // Also gives the engine the interface colours the steps below draw with.
    setStyleSheetFromCSS();
    // A missing frame-colour action counts as unchecked.
    if (m_pImagePreview)
        m_pImagePreview->updateFrameColor(m_pFrameColorAct && m_pFrameColorAct->isChecked());
    SetStylesheetSendResultImageToMenu();
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->UpdateHDRSigmoidLabel();
        m_pHDROperatorDock->SetOperatorStackedWidgetStylesheet();
        m_pHDROperatorDock->SetDynamicStylesheets();
    }
    if (m_pPresetsDockWidget) {
        if (m_pPresetsDockWidget->isHidden()) {
            updateExposureDisplay(false, true, false);
            // While weight maps are being edited their colours are left alone.
            if (m_pExposureSeriesDock && m_pExposureSeries &&
                !(m_pEditWeightMapsAct && m_pEditWeightMapsAct->isChecked()))
                m_pExposureSeriesDock->ClearAllWeightColors();
        }
        m_pPresetsDockWidget->SetDynamicStyleSheets();
        HDRPresetGroupBox* tile = m_pPresetsDockWidget->GetSelectedPresetGroupBox();
        // The selected tile is clicked again in code, but just when the dock is visible and a
        // current post-processing exists.
        if (m_pPresetsDockWidget->isVisible() && tile && m_pCurrentPostProcessing) {
            tile->labelClicked();
            tile->SetLabelHighlight(true);
            tile->repaint();
        }
    }
    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->SetDynamicStyleSheets();
        if (m_pPostProcessingDockWidget->isVisible())
            m_pPostProcessingDockWidget->repaint();
    }
    UpdateCompareWindow();
    setDefaultWelcomeTextWithBackground();
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->UpdateText(m_strStartPage);
    if (m_pImagePreview && m_pExposureSeries)
        m_pImagePreview->OnSwapImage(false);
}

// Changes the wording of the menu entry alone; the preview gets its frame colour through
// updateFrameColor.
void HDRMainWindow::frameColorClicked(bool on)
{
    if (m_pFrameColorAct)
        m_pFrameColorAct->setText(on ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

// Returns true when the reset may go ahead. With safety questions switched off that happens
// without a dialog.
bool HDRMainWindow::ConfirmReset(const QString& title, const QString& text)
{
    if (!SafetyQuestionsEnabled())
        return true;
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}

// Resets by triggering the menu actions, so each becomes the sender that styleSheetActClicked
// looks for. The defaults are therefore the third scheme, code 2, and font size index 1.
void HDRMainWindow::resetInterfaceSettings()
{
    if (!ConfirmReset(tr("Interface zurücksetzen"),
                      tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    if (m_pStyleSheet3Act)
        m_pStyleSheet3Act->trigger();
    if (m_pFontSize2Act)
        m_pFontSize2Act->trigger();
    if (m_pResetWindowPositionsAct)
        m_pResetWindowPositionsAct->trigger();
}

// Resets the calculation values and then renews what depends on them: the preset previews in the
// post-processing stage, otherwise the merged picture.
void HDRMainWindow::resetGfxCalcSettings()
{
    if (!ConfirmReset(tr("Berechnungseinstellungen zurücksetzen"),
                      tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    // Read once, so that stopping and recreating the previews follow the same decision.
    const bool postProcessing = IsPostProcessingStage();
    // Previews are stopped before the values change and created anew afterwards, so none keeps
    // running across the reset.
    if (postProcessing && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_pRAWDevelopmentWindow)
        m_pRAWDevelopmentWindow->ResetToDefaultValues();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->OptimizeReset();
    if (postProcessing && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (!postProcessing && m_pExposureSeries) {
        // Marks the series as changed before the merge that follows.
        m_pExposureSeries->HasStateChanged(true);
        // Both conditions are needed to give up: a merge that returns false without the failure
        // flag still goes on to the display update.
        if (!MergeSeries(false, true) && m_bLastMergeFailed)
            return;
        updateExposureDisplay(true, true, false);
    }
}

// Works on a copy of the label's font, so family and weight stay as they are. The label must not
// be null, and the point size must be above zero, as Qt requires.
void HDRMainWindow::SetLabelFontData(QLabel* label, int pointSize, bool italic)
{
    QFont font = label->font();
    font.setPointSize(pointSize);
    // Set in both cases, so a label that was italic before becomes upright again.
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    label->setFont(font);
}

// The same for a button, leaving its slant unchanged.
void HDRMainWindow::SetButtonFontSize(QPushButton* button, int pointSize)
{
    QFont font = button->font();
    font.setPointSize(pointSize);
    button->setFont(font);
}
