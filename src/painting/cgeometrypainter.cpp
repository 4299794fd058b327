#include "cgeometrypainter.h"

CGeometryPainter* g_pGeometryPainter = nullptr;

CGeometryPainter::CGeometryPainter(QWidget* parent) : QDialog(parent) { g_pGeometryPainter = this; }

CGeometryPainter::~CGeometryPainter()
{
    if (g_pGeometryPainter == this)
        g_pGeometryPainter = nullptr;
}
