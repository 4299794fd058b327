// Post-processing dock: the export area of a host hand-over (one send-back
// button per host editor and, for a filter plug-in, a cancel button) and the
// web-animation panel, which is built but shown in neither dock mode.
#include "GUI_ToolTip.h"
#include "hdrpostprocessingdockwidget.h"

#include "GUI_LineEdit.h"
#include "VX_math.h"
#include "VX_settings.h"
#include "hdrmainwindow.h"
#include "hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The send-back belongs to the main window.
void sendToImportApplication()
{
    // Without a main window the click has no effect.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SendToImportApplication();
}
} // namespace

// ---------------------------------------------------------------- export area

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // One row per button. The member column holds the address of the widget pointer, so the loop
    // can store each new button in its own field, and the slot column holds the method its click
    // calls. The texts are only marked here and translated in the loop. A further button needs a
    // row here and an entry in the hide list below, plus a rule in
    // SetExportAreaByImportApplication.
    const struct {
        QPushButton** member;
        const char* text;
        const char* icon;
        const char* tip;
        int height;
        void (HDRPostProcessingDockWidget::*slot)();
    } exportButtons[] = {
        {&m_pExportLRButton, QT_TR_NOOP("Export -> Lightroom"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46, &HDRPostProcessingDockWidget::exportLRButtonClicked},
        {&m_pExportPSButton, QT_TR_NOOP("Export -> Photoshop"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46,
         &HDRPostProcessingDockWidget::exportPSButtonClicked},
        {&m_pExportPSEButton, QT_TR_NOOP("Export -> Photoshop Elements"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46,
         &HDRPostProcessingDockWidget::exportPSEButtonClicked},
        {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel", QT_TR_NOOP("tooltip Export Abbrechen"), 36,
         &HDRPostProcessingDockWidget::exportCancelButtonClicked},
    };
    for (auto const& b : exportButtons) {
        // The two leading blanks keep the text clear of the icon.
        auto* button =
            new QPushButton(QIcon::fromTheme(QString::fromLatin1(b.icon)), QStringLiteral("  ") + tr(b.text), this);
        button->setToolTip(GUI::RichToolTip(tr(b.tip)));
        button->setFlat(true);
        button->setFixedHeight(b.height);
        m_pExtraLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, b.slot);
        *b.member = button;
    }
    // Must follow the loop, which fills the four button pointers. Sending back is green and
    // cancelling red; without a main window the buttons keep their plain style.
    if (g_pHDRMainWindow) {
        for (QPushButton* b : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
            g_pHDRMainWindow->SetButtonStyleGreen(b);
        g_pHDRMainWindow->SetButtonStyleRed(m_pExportCancelButton);
    }
    // All four stay hidden until SetExportAreaByImportApplication learns which host has handed a
    // picture over.
    for (QPushButton* b : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton})
        b->hide();
}

// Compares whole names and minds upper and lower case, so "Photoshop Elements" does not also show
// the Photoshop button. At most one send-back button is visible, and an empty or unknown name
// hides all three. The cancel button depends on the plug-in type alone: "Photoshop" with "FILTER"
// shows two buttons. InitializeExportArea must have run before, as the pointers are used
// unchecked.
void HDRPostProcessingDockWidget::SetExportAreaByImportApplication(QString application, QString pluginType)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

// The three slots do the same, since the button does not pass on which host it stands for.
void HDRPostProcessingDockWidget::exportLRButtonClicked() { sendToImportApplication(); }
void HDRPostProcessingDockWidget::exportPSButtonClicked() { sendToImportApplication(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { sendToImportApplication(); }

// The mode is set before exit() so that it already holds while the main window closes.
void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    VX_UI_SetAskForSaveProjectMode(0);
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->exit();
}

// ---------------------------------------------------------------- web animation

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    // Built directly and not through AddToolPanel, so the width of 285 has to be kept equal to
    // that of the other panels by hand.
    m_pWebAnimGroupBox = new QGroupBox(tr("Web-Animationen"), m_pContent);
    m_pWebAnimGroupBox->setMinimumWidth(285);
    m_pWebAnimGroupBox->setMaximumWidth(285);
    m_pWebAnimGroupBox->setToolTip(GUI::RichToolTip(tr("tooltip Web-Animationen")));
    m_pLayout->addWidget(m_pWebAnimGroupBox);
    auto* column = new QVBoxLayout(m_pWebAnimGroupBox);

    // Adds a row of caption and edit field to the column and returns the field, whose text is read
    // only when saving. The fixed caption width lines the fields up under each other.
    const auto textRow = [&](const char* label, const char* tip) {
        auto* row = new QHBoxLayout();
        auto* caption = new QLabel(tr(label), m_pWebAnimGroupBox);
        caption->setFixedWidth(70);
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), m_pWebAnimGroupBox);
        edit->setFixedHeight(22);
        edit->setToolTip(GUI::RichToolTip(tr(tip)));
        row->addWidget(caption);
        row->addWidget(edit);
        column->addLayout(row);
        return edit;
    };
    m_pWebAnimTitleLineEdit = textRow(QT_TR_NOOP("Titel:"), QT_TR_NOOP("Tooltip WebAnim Title"));
    m_pWebAnimAuthorLineEdit = textRow(QT_TR_NOOP("Autor:"), QT_TR_NOOP("Tooltip WebAnim Autor"));

    // The range starts at 10, not 0, and WebAnimQuality has to undo exactly this range. Doubled
    // colours in the gradient make flat bands: red up to 0.25, yellow from 0.35 to 0.65 and green
    // from 0.75, with short blends between them.
    m_pWebAnimJpgQualitySlider = new HDRSlider(
        m_pWebAnimGroupBox, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                       "stop:1 #3faf3f"),
        false);
    // The key interval sits on the inner slider; the check covers a slider without such a child.
    if (auto* inner = m_pWebAnimJpgQualitySlider->findChild<_QSlider*>())
        inner->m_dKeyInterval = 400;
    // A fraction of the range and not a percentage: 0.778 * 90 + 10 is 80.02, so the start quality
    // is 80.
    m_pWebAnimJpgQualitySlider->SetValueF(0.778f);
    m_pWebAnimJpgQualitySlider->SetCenterValueF(0.778f);
    m_pWebAnimJpgQualitySlider->setToolTip(GUI::RichToolTip(tr("tooltip Jpg-Qualität")));
    column->addWidget(m_pWebAnimJpgQualitySlider);

    m_pWebAnimSaveButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("AnimWeb")), tr("Web-Animation speichern"), m_pWebAnimGroupBox);
    m_pWebAnimSaveButton->setCheckable(false);
    m_pWebAnimSaveButton->setFixedHeight(40);
    m_pWebAnimSaveButton->setToolTip(GUI::RichToolTip(tr("tooltip Web-Animation speichern")));
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    column->addWidget(m_pWebAnimSaveButton);

    // Hidden last, with all its fields built, so the save slots can read them although the panel
    // is not shown.
    m_pWebAnimGroupBox->hide();
}

// The slider's fraction back to its value 10..100.
int HDRPostProcessingDockWidget::WebAnimQuality() const
{
    // Fraction 0 gives 10, 0.5 gives 55 and 1 gives 100. The cast cuts off and does not round:
    // 0.777 gives 79.93 and so 79. The clamp is wider than the slider's range and matters only for
    // a fraction outside 0 to 1, such as -0.2, which gives -8 and is raised to 1.
    return int(VX_clamp(m_pWebAnimJpgQualitySlider->GetValueF() * 90.0f + 10.0f, 1.0f, 100.0f));
}

// The author goes before the title, the reverse of the order in the panel. Both are strings, so
// the compiler would not notice a swap.
void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->CalcWebAnim(WebAnimQuality(), m_pWebAnimAuthorLineEdit->text(),
                                      m_pWebAnimTitleLineEdit->text());
}

// Takes the same quality, author and title as the web animation, in the same order, but hands them
// to CalcVideoAnim.
void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->CalcVideoAnim(WebAnimQuality(), m_pWebAnimAuthorLineEdit->text(),
                                        m_pWebAnimTitleLineEdit->text());
}
