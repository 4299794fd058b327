// The selective painting editor's window. Until the editor arrives it holds
// an empty record (nothing painted), which the pipeline applies like any other.
#pragma once

#include "sepa/VX_sepa_data.h"

#include <QDialog>

class CShortcutHelper;

class CSelectivePainter : public QDialog
{
public:
    explicit CSelectivePainter(QWidget* parent);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);
    const SSePa_Data* GetData() const { return &m_Data; }

private:
    SSePa_Data m_Data{};
};
