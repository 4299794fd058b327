// Browses the post-processing operators.
#pragma once

#include <QDialog>

class CShortcutHelper;

class HDRAlgorithmBrowser : public QDialog
{
public:
    explicit HDRAlgorithmBrowser(QWidget* parent);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);
};
