// Chooses the textures of the add-ons.
#pragma once

#include <QDialog>

class HDRSlider;

class CTextureSelector : public QDialog
{
public:
    explicit CTextureSelector(QWidget* parent);
    // The chosen texture number for the slider's range; the slider's value
    // when nothing was chosen. Until the texture grid exists nothing is chosen.
    int Show(const HDRSlider* slider);
};
