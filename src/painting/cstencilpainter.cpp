#include "cstencilpainter.h"

#include "pendingslot.h"

CStencilPainter::CStencilPainter(QWidget* parent) : QDialog(parent) {}

void CStencilPainter::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }
