// Chooses the textures of the add-ons.
#pragma once

#include <QDialog>

class CTextureSelector : public QDialog
{
public:
    explicit CTextureSelector(QWidget* parent);
};
