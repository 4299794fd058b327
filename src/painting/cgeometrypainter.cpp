#include "cgeometrypainter.h"

#include "pendingslot.h"

CGeometryPainter* g_pGeometryPainter = nullptr;

CGeometryPainter::CGeometryPainter(QWidget* parent) : QDialog(parent) { g_pGeometryPainter = this; }

CGeometryPainter::~CGeometryPainter()
{
    if (g_pGeometryPainter == this)
        g_pGeometryPainter = nullptr;
}

void CGeometryPainter::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }
