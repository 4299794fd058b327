#include "crawmodule.h"

#include "pendingslot.h"
#include "rawmodulecontrols.h"
#include "rawmoduledescriptions.h"
#include "rawmoduleexposureseries.h"
#include "rawmodulegroups.h"
#include "rawmoduleimage.h"
#include "rawmoduletopcontrols.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent) : QDialog(parent)
{
    // The panel reads tables, groups and record through the global pointer while it is built.
    g_pRawModule = this;
    m_pValues = new CRawModuleValueContainer(this);
    m_pGroups = new CRawModuleGroupData(this);
    m_pImage = new CRawModuleImage(this);
    m_pControls = new CRawModuleControls(this);
    m_pTopControls = new CRawModuleTopControls(this);
    m_pExposureSeries = new CRawModuleExposureSeries(this);
    m_pExposureSeries->hide();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pExposureSeries);
    layout->addWidget(m_pImage, 1);
    auto* column = new QVBoxLayout;
    column->addWidget(m_pTopControls);
    column->addWidget(m_pControls, 1);
    layout->addLayout(column);

    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, [this](quint32 flags) { OnUpdate(flags); });
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, [this](quint32 flags) { OnUpdate(flags); });
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pTopControls, &CRawModuleTopControls::OnSetMouseColor);

    connect(m_pControls, &CRawModuleControls::SigUpdate, this, [this](quint32 flags) { OnUpdate(flags); });
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
}

CRawModule::~CRawModule()
{
    CRawModuleLabel::WaitForCalcThread();
    EnableControls();
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

void CRawModule::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }

void CRawModule::OnUpdate(quint32 uiUpdateFlags)
{
    if (m_pControls)
        m_pControls->Update((uiUpdateFlags & 4u) != 0);
    // The main preview asks first, so it takes a free worker before the thumbnails.
    const int index = m_pExposureSeries->GetSelectedExposureSourceIdx();
    m_pImage->Update((uiUpdateFlags & 1u) != 0, unsigned(index), m_Data);
    m_pExposureSeries->Update((uiUpdateFlags & 2u) != 0, m_Data);
}

void CRawModule::InitPreview()
{
    m_pImage->Init();
    m_pTopControls->Init();
    m_pExposureSeries->Init();
    OnUpdate(3);
}

bool CRawModule::DisableControls(QWidget*)
{
    if (m_bControlsDisabled)
        return false;
    m_bControlsDisabled = true;
    return true;
}

void CRawModule::EnableControls()
{
    m_bControlsDisabled = false;
    if (m_bPickCursor) {
        QApplication::restoreOverrideCursor();
        m_bPickCursor = false;
    }
}

void CRawModule::SetPickCursor(QCursor const& cursor)
{
    if (m_bPickCursor) {
        QApplication::changeOverrideCursor(cursor);
    } else {
        QApplication::setOverrideCursor(cursor);
        m_bPickCursor = true;
    }
}
