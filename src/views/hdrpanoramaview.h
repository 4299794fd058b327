// Shows the result as a panorama.
#pragma once

#include <QDialog>

class HDRPanoramaView : public QDialog
{
public:
    explicit HDRPanoramaView(QWidget* parent);
};
