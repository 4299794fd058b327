// The about window.
#pragma once

#include <QDialog>

class HDRAboutWindow : public QDialog
{
public:
    explicit HDRAboutWindow(QWidget* parent);
};
