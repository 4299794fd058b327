// Shows the pictures worked on before.
#pragma once

#include <QDialog>

class CShortcutHelper;

class HDRHistoryView : public QDialog
{
public:
    explicit HDRHistoryView(QWidget* parent);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);
};
