#include "ctextureselector.h"

#include "hdrslider.h"

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent) {}

int CTextureSelector::Show(const HDRSlider* slider) { return slider ? slider->GetValueInt() : -1; }
