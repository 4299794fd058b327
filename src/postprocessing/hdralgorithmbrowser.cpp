#include "hdralgorithmbrowser.h"

#include "pendingslot.h"

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : QDialog(parent) {}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }
