#include "hdrpostprocessingdockwidget.h"

#include "VX_settings.h"
#include "exposure.h"
#include "hdrmainwindow.h"

#include <QPushButton>
#include <QVBoxLayout>

HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    g_pHDRPostProcessingDockWidget = this;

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
        auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(b.icon)), QStringLiteral("  ") + tr(b.text),
                                       m_pContent);
        button->setToolTip(QStringLiteral("<H3><p>") + tr(b.tip) + QStringLiteral("</p></H3><p></p>"));
        button->setFlat(true);
        button->setFixedHeight(b.height);
        if (g_pHDRMainWindow) {
            if (b.member == &m_pExportCancelButton)
                g_pHDRMainWindow->SetButtonStyleRed(button);
            else
                g_pHDRMainWindow->SetButtonStyleGreen(button);
        }
        button->hide();
        m_pLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, b.slot);
        *b.member = button;
    }
}

void HDRPostProcessingDockWidget::SetExportAreaByImportApplication(QString application, QString pluginType)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

namespace
{
// The send-back belongs to the main window.
void sendToImportApplication()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SendToImportApplication();
}
} // namespace

void HDRPostProcessingDockWidget::exportLRButtonClicked() { sendToImportApplication(); }
void HDRPostProcessingDockWidget::exportPSButtonClicked() { sendToImportApplication(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { sendToImportApplication(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    VX_UI_SetAskForSaveProjectMode(0);
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->exit();
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::UpdateRadarLabel(float, float) {}

SPostProcessingWindowState HDRPostProcessingDockWidget::WindowState() const
{
    SPostProcessingWindowState state;
    state.m_bDockPresent = false;
    state.m_bSCA = CExposure::sm_PrepareOptions.m_bSCA;
    std::copy(std::begin(CExposure::sm_PrepareOptions.m_afLuminanceSliders),
              std::end(CExposure::sm_PrepareOptions.m_afLuminanceSliders), state.m_afLuminanceSliders);
    return state;
}

void HDRPostProcessingDockWidget::UpdatePostProcessing(bool changed, bool fullRecompute)
{
    CPostProcessing* preset = g_pHDRMainWindow ? g_pHDRMainWindow->m_pCurrentPostProcessing : m_pPostProcessing;
    if (changed)
        PostProcessing::SetChanged(preset, true);
    if (fullRecompute)
        PostProcessing::SetFullRecompute(preset, true);
    emit updateCurrentPostProcessing();
}
