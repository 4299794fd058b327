// Combines two presets into a new one.
#pragma once

#include <QDialog>

class HDRPresetsDockWidget;

class HDRPresetCombineWindow : public QDialog
{
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presets);
};
