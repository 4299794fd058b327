// Paints the region shapes on the picture.
#pragma once

#include <QDialog>

class CGeometryPainter : public QDialog
{
public:
    explicit CGeometryPainter(QWidget* parent);
    ~CGeometryPainter() override;
    // Whether the painter recomputed its preview.
    bool Refresh() { return false; }
};
extern CGeometryPainter* g_pGeometryPainter;
