#pragma once

#include <QMainWindow>

// The program's one main window.
class HDRMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit HDRMainWindow(QWidget* parent = nullptr);
};
