// Browses the post-processing operators.
#pragma once

#include <QDialog>

class HDRAlgorithmBrowser : public QDialog
{
public:
    explicit HDRAlgorithmBrowser(QWidget* parent);
};
