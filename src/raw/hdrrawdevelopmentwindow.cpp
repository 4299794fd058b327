#include "hdrrawdevelopmentwindow.h"

#include "exposure.h"

#include <QCheckBox>

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent)
    : QDialog(parent), m_pShowAlwaysCheckBox(new QCheckBox(tr("Fenster immer anzeigen"), this))
{
    g_pRAWDevelopment = this;
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

void HDRRAWDevelopmentWindow::rememberGroupboxStates()
{
    SExposurePrepareOptions const& o = CExposure::sm_PrepareOptions;
    m_bColorspaceRemembered = o.m_bColorspace;
    m_bRAWOptionsRemembered = false;
    m_bWhiteBalanceRemembered = o.m_bWhiteBalance;
    m_bDenoiseRemembered = o.m_bDenoise;
    m_bOptimizeRemembered = o.m_bOptimize;
    m_bAlignmentRemembered = o.m_bAlignment;
    m_bDeGhostRemembered = o.m_bDeGhost;
}

void HDRRAWDevelopmentWindow::disableAllGroupboxStates()
{
    SExposurePrepareOptions& o = CExposure::sm_PrepareOptions;
    o.m_bColorspace = o.m_bWhiteBalance = o.m_bDenoise = o.m_bOptimize = o.m_bAlignment = o.m_bDeGhost = false;
}

void HDRRAWDevelopmentWindow::recoverGroupboxStates()
{
    SExposurePrepareOptions& o = CExposure::sm_PrepareOptions;
    o.m_bColorspace = m_bColorspaceRemembered;
    o.m_bWhiteBalance = m_bWhiteBalanceRemembered;
    o.m_bDenoise = m_bDenoiseRemembered;
    o.m_bOptimize = m_bOptimizeRemembered;
    o.m_bAlignment = m_bAlignmentRemembered;
    o.m_bDeGhost = m_bDeGhostRemembered;
}

bool HDRRAWDevelopmentWindow::ShowAlways() const { return m_pShowAlwaysCheckBox->isChecked(); }

SExposureLoadOptions HDRRAWDevelopmentWindow::LoadOptions() const { return CExposure::sm_LoadOptions; }

SExposurePrepareOptions HDRRAWDevelopmentWindow::PrepareOptions() const { return CExposure::sm_PrepareOptions; }
