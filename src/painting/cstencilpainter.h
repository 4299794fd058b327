// Paints the stencils of the selective painting.
#pragma once

#include <QDialog>

class CStencilPainter : public QDialog
{
public:
    explicit CStencilPainter(QWidget* parent);
};
