#include "crawmodule.h"

#include "pendingslot.h"
#include "rawmodulecontrols.h"
#include "rawmoduledescriptions.h"
#include "rawmodulegroups.h"
#include "rawmoduleimage.h"

#include <QHBoxLayout>

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent) : QDialog(parent)
{
    // The panel reads tables, groups and record through the global pointer while it is built.
    g_pRawModule = this;
    m_pValues = new CRawModuleValueContainer(this);
    m_pGroups = new CRawModuleGroupData(this);
    m_pImage = new CRawModuleImage(this);
    m_pControls = new CRawModuleControls(this);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pImage, 1);
    layout->addWidget(m_pControls);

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
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

void CRawModule::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }

void CRawModule::OnUpdate(quint32 uiUpdateFlags)
{
    if (m_pControls)
        m_pControls->Update((uiUpdateFlags & 4u) != 0);
}
