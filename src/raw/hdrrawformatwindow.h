// Lists the RAW formats the program reads.
#pragma once

#include <QDialog>

class HDRRawformatWindow : public QDialog
{
public:
    explicit HDRRawformatWindow(QWidget* parent);
};
