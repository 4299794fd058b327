// Measures the computer's speed.
#pragma once

#include <QDialog>

class HDRBenchmarkWindow : public QDialog
{
public:
    explicit HDRBenchmarkWindow(QWidget* parent);
};
