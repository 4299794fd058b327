// The switches of the two painting editors: local adjustments (selective
// painting, applied before or after the optimiser's second pass) and the
// retouch stencils. Each editor opens on the picture without its own effect.
#include "enginemodes.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessingdockwidget_panels.h"

#include "VX_settings.h"
#include "cselectivepainter.h"
#include "cstencilpainter.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "options.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

using namespace DockPanels;

namespace
{
// The slots of these switches hang on clicked, which setChecked does not emit. Code that sets a
// switch itself must therefore pass the state on to the engine afterwards.
QPushButton* switchButton(QWidget* parent, const char* icon, const char* tipKey, bool checked)
{
    auto* button = new QPushButton(Icon(icon), QString(), parent);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setFixedSize(22, 22);
    button->setToolTip(Tip(tipKey));
    return button;
}

QPushButton* openButton(QWidget* parent, const char* icon, const char* text, const char* tipKey)
{
    auto* button = new QPushButton(Icon(icon), Tr(text), parent);
    button->setFixedHeight(32);
    button->setToolTip(Tip(tipKey));
    return button;
}

// Takes a pointer to member, so one function can read different boxes of the options window. A
// missing main window, options window or box counts as not checked.
bool optionChecked(QCheckBox* HDROptionsWindow::*box)
{
    HDROptionsWindow* options = g_pHDRMainWindow ? g_pHDRMainWindow->OptionsWindow() : nullptr;
    return options && options->*box && (options->*box)->isChecked();
}

void countUsage(const char* key)
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->CountStatistic(QString::fromLatin1(key));
}

// Null without a main window; callers test the result before use.
HDRImagePreview* imagePreview() { return g_pHDRMainWindow ? g_pHDRMainWindow->ImagePreview() : nullptr; }

void togglePreviewMode()
{
    HDRImagePreview* preview = imagePreview();
    if (preview)
        preview->SetPreviewMode(!preview->IsPreviewModeOn());
}

// Brings the picture an editor works on (full or preview size) and returns the
// preview mode from before, which the editor's end goes back to.
bool enterEditorSize(HDRPostProcessingDockWidget* dock, bool fullSize)
{
    // The mode is read before anything is switched, because the toggle below would otherwise
    // replace the value that leaveEditor needs.
    COptions* options = COptions::getInstance();
    const bool previewMode = options->m_bPreviewMode;
    if (HDRImagePreview* preview = imagePreview())
        preview->RememberImagePosition();
    // The two are unequal when the size is already right: preview mode off for full size, or on
    // for preview size. Then the picture is only recomputed, which is still needed because the
    // caller has just switched an effect off. With preview mode on and full size wanted, both are
    // true and the mode is toggled.
    if (options->m_bPreviewMode != fullSize)
        dock->UpdatePostProcessing(true, true);
    else
        togglePreviewMode();
    // The preview shows the new size before the editor opens; input waits for the editor.
    HDRProgressThread::ProcessEvents();
    HDRPresetsDockWidget* presets = Presets();
    // The previews stay stopped while the editor is open; leaveEditor starts the visible ones
    // again.
    if (presets && presets->isVisible())
        presets->StopAllPreviews();
    return previewMode;
}

// After an editor: its result recomputed in the mode from before; a cancelled
// editor recomputes nothing and leaves the mode it needed.
void leaveEditor(HDRPostProcessingDockWidget* dock, bool ok, bool previewModeBefore)
{
    if (ok) {
        MarkChanged(dock->m_pCurrentPostProcessing);
        // If the local adjustments were opened in preview mode, the editor has switched it off, so
        // the values differ and the toggle restores it. If the size never changed, a plain update
        // shows the result.
        if (COptions::getInstance()->m_bPreviewMode == previewModeBefore)
            dock->UpdatePostProcessing(false, false);
        else
            togglePreviewMode();
    }
    // Counterpart of RememberImagePosition in enterEditorSize; it runs for a cancelled editor too.
    if (HDRImagePreview* preview = imagePreview())
        preview->RecoverImagePosition();
    RestartVisiblePreviews();
}
} // namespace

// ---------------------------------------------------------------- building

void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    // The group box must exist first, since the buttons are its children and their row goes into
    // its layout.
    m_pSelectivePainterGroupBox =
        NewPanel(m_pContent, m_pLayout, QT_TR_NOOP("lokale Anpassungen"), "tooltip SelectivePainter");
    QWidget* box = m_pSelectivePainterGroupBox;
    m_pSelectivePainterOptimizerButton =
        switchButton(box, "SP_optimize", "tooltip SelectivePainter Optimizer an/aus", false);
    m_pSelectivePainterOpenButton =
        openButton(box, "SP_open", QT_TR_NOOP("Lokale Anpassungen öffnen"), "tooltip SelectivePainter Öffnen");
    m_pSelectivePainterActiveButton = switchButton(box, "StencilView", "tooltip SelectivePainter an/aus", true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pSelectivePainterOptimizerButton);
    row->addWidget(m_pSelectivePainterOpenButton);
    row->addWidget(m_pSelectivePainterActiveButton);
    static_cast<QVBoxLayout*>(box->layout())->addLayout(row);
    using D = HDRPostProcessingDockWidget;
    connect(m_pSelectivePainterOptimizerButton, &QPushButton::clicked, this,
            &D::selectivePainterOptimizerButtonClicked);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this, &D::selectivePainterOpenButtonClicked);
    connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this, &D::selectivePainterActiveButtonClicked);
    m_pSelectivePainterSwitch = m_pSelectivePainterActiveButton;
    // The reset only sets the two buttons. The call after it brings the engine in line with them,
    // so this order matters.
    ResetSelectivePainterArea();
    SetSelectiveCalcModefromButton();
}

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    m_pStencilGroupBox =
        NewPanel(m_pContent, m_pLayout, QT_TR_NOOP("Brova Manuelle Korrekturen"), "tooltip Kratzer & Sensorfehler");
    QWidget* box = m_pStencilGroupBox;
    m_pStencilOpenButton =
        openButton(box, nullptr, QT_TR_NOOP("Brova Korrekturfenster Öffnen"), "tooltip Korrekturfenster Öffnen");
    m_pStencilActiveButton = switchButton(box, "StencilView", "tooltip Stencil an/aus", true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pStencilOpenButton);
    row->addWidget(m_pStencilActiveButton);
    static_cast<QVBoxLayout*>(box->layout())->addLayout(row);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    m_pStencilSwitch = m_pStencilActiveButton;
}

// ---------------------------------------------------------------- engine modes

void HDRPostProcessingDockWidget::SetSelectiveCalcModefromButton()
{
    // The button is the single source of this mode: change its state first, then call this method.
    VX_UI_SetPPSelectiveCalcMode(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
}

void HDRPostProcessingDockWidget::SetStencilActiveModefromButton()
{
    VX_UI_SetPPStencilCopyMode(m_pStencilActiveButton->isChecked() ? 1 : 0);
}

// Puts the buttons into their initial state, optimizer off and adjustments on. Neither engine nor
// picture is touched, so the caller has to follow with SetSelectiveCalcModefromButton where the
// engine must know.
void HDRPostProcessingDockWidget::ResetSelectivePainterArea()
{
    m_pSelectivePainterOptimizerButton->setChecked(false);
    m_pSelectivePainterActiveButton->setChecked(true);
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked()
{
    // Changing the order switches the local adjustments on.
    m_pSelectivePainterActiveButton->setChecked(true);
    // Must come after setChecked, because the mode is read from the button, and before the update,
    // which is to use the new mode.
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    SetStencilActiveModefromButton();
    UpdatePostProcessing(true, true);
}

// ---------------------------------------------------------------- editors

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    // The undo step is taken before the editor opens, so it holds the state from before the
    // painting.
    if (optionChecked(&HDROptionsWindow::m_pAutoUndoSelectivePaintCheckBox) && g_pHDRMainWindow)
        g_pHDRMainWindow->SetUndo();
    countUsage("m_iSelectivePaintWindowOpened");
    bool previewMode = false, ok = false;
    {
        // The two scopes end at different times. noStencils lives until the editor has returned,
        // while noPainting ends as soon as the picture has been brought to full size.
        const CPPStencilCopyScope noStencils(0);
        {
            // The editor works on the full-size picture without local adjustments and without stencils.
            const CPPSelectiveCalcScope noPainting(0);
            previewMode = enterEditorSize(this, true);
        }
        CSelectivePainter* editor = g_pHDRMainWindow ? g_pHDRMainWindow->SelectivePainter() : nullptr;
        // Without an editor, ok stays false and leaveEditor treats it like a cancelled one.
        ok = editor && editor->Show();
    }
    // After the editor the local adjustments are on, whatever its outcome.
    m_pSelectivePainterActiveButton->setChecked(true);
    SetSelectiveCalcModefromButton();
    // Comes after the mode was switched back on, so that the recomputed picture includes the
    // painting.
    leaveEditor(this, ok, previewMode);
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    if (optionChecked(&HDROptionsWindow::m_pAutoUndoStencilCheckBox) && g_pHDRMainWindow)
        g_pHDRMainWindow->SetUndo();
    countUsage("m_iStencilWindowOpened");
    bool previewMode = false;
    {
        // The stencil painter works on the preview-size picture without stencils.
        const CPPStencilCopyScope noStencils(0);
        // The scope closes right after this call, so unlike in the selective painter it has
        // already ended when the editor is shown.
        previewMode = enterEditorSize(this, false);
    }
    int width = 0, height = 0;
    // Fetched only after enterEditorSize, which may change the picture size; a buffer and
    // dimensions taken earlier could belong to the other size.
    unsigned short* picture = g_pHDRMainWindow ? g_pHDRMainWindow->GetActualPPBuffer(&width, &height) : nullptr;
    CStencilPainter* painter = g_pHDRMainWindow ? g_pHDRMainWindow->StencilPainter() : nullptr;
    // Negative sizes become 0 before the cast, which would otherwise make -1 a huge width. Without
    // a main window both picture and painter are null, and the test of painter prevents the call.
    const bool ok = painter && painter->Show(picture, unsigned(std::max(width, 0)), unsigned(std::max(height, 0)));
    m_pStencilActiveButton->setChecked(true);
    // Sets the engine back to copying stencils before leaveEditor recomputes, whether or not the
    // editor was cancelled.
    SetStencilActiveModefromButton();
    leaveEditor(this, ok, previewMode);
}
