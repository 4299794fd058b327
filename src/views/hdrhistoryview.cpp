#include "hdrhistoryview.h"

HDRHistoryView::HDRHistoryView(QWidget* parent) : QDialog(parent) {}
