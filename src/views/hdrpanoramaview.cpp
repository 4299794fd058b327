#include "hdrpanoramaview.h"

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : QDialog(parent) {}
