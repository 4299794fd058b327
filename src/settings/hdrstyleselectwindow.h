// Chooses the interface style.
#pragma once

#include <QDialog>

class HDRStyleSelectWindow : public QDialog
{
public:
    explicit HDRStyleSelectWindow(QWidget* parent);
};
