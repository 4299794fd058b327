// Edits the gradients of the post-processing.
#pragma once

#include <QDialog>

class HDRGradientWindow : public QDialog
{
public:
    explicit HDRGradientWindow(QWidget* parent);
};
