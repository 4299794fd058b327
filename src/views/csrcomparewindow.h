// Compares a super-resolution result with its source.
#pragma once

#include <QDialog>

class CSRCompareWindow : public QDialog
{
public:
    explicit CSRCompareWindow(QWidget* parent);
};
