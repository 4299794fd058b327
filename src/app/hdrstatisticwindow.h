// Shows the locally counted usage.
#pragma once

#include <QDialog>

class HDRStatisticWindow : public QDialog
{
public:
    explicit HDRStatisticWindow(QWidget* parent);
};
