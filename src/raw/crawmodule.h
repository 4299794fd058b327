// The RAW adjustment module.
#pragma once

#include <QDialog>

class CRawModule : public QDialog
{
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;
};
extern CRawModule* g_pRawModule;
