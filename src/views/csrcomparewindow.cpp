#include "csrcomparewindow.h"

#include "pendingslot.h"

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : QDialog(parent) {}

void CSRCompareWindow::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }
