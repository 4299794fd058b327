// Compares a super-resolution result with its source.
#pragma once

#include <QDialog>

class CShortcutHelper;

class CSRCompareWindow : public QDialog
{
public:
    explicit CSRCompareWindow(QWidget* parent);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);
};
