#include "cstencilpainter.h"

CStencilPainter::CStencilPainter(QWidget* parent) : QDialog(parent) {}
