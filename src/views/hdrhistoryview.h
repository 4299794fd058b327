// Shows the pictures worked on before.
#pragma once

#include <QDialog>

class HDRHistoryView : public QDialog
{
public:
    explicit HDRHistoryView(QWidget* parent);
};
