#include "hdrhistoryview.h"

#include "pendingslot.h"

HDRHistoryView::HDRHistoryView(QWidget* parent) : QDialog(parent) {}

void HDRHistoryView::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }
