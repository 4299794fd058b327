#include "crawmodule.h"

#include "pendingslot.h"

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent) : QDialog(parent) { g_pRawModule = this; }

CRawModule::~CRawModule()
{
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

void CRawModule::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }
