// The RAW adjustment module.
#pragma once

#include <QDialog>

class CShortcutHelper;

class CRawModule : public QDialog
{
public:
    explicit CRawModule(QWidget* parent);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);
    ~CRawModule() override;
};
extern CRawModule* g_pRawModule;
