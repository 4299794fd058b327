// Paints the region shapes on the picture.
#pragma once

#include <QDialog>

class CShortcutHelper;

class CGeometryPainter : public QDialog
{
public:
    explicit CGeometryPainter(QWidget* parent);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);
    ~CGeometryPainter() override;
    // Whether the painter recomputed its preview.
    bool Refresh() { return false; }
};
extern CGeometryPainter* g_pGeometryPainter;
