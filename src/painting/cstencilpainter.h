// Paints the stencils of the selective painting.
#pragma once

#include <QDialog>

class CShortcutHelper;

class CStencilPainter : public QDialog
{
public:
    explicit CStencilPainter(QWidget* parent);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);
};
