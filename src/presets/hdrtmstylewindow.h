// Chooses the tone-mapping style of the presets.
#pragma once

#include <QDialog>

class HDRTMStyleWindow : public QDialog
{
public:
    explicit HDRTMStyleWindow(QWidget* parent);
};
