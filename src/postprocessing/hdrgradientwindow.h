// A chooser of the 56 gradient presets: a grid of icon buttons, seven rows of
// eight. A click records the button's index and closes the window.
#pragma once

#include "hdrdialogs.h"

class QPushButton;

class HDRGradientWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kGradientCount = 56;
    static constexpr int kPerRow = 8;

    explicit HDRGradientWindow(QWidget* parent);

    // Closes the window without a choice (the project reset's way out).
    void CloseControlled();

    // Index 0..55 of the button last clicked; -1 = no choice (set on every show).
    int m_iSelectedGradient = -1;
    QPushButton* m_pGradientButtons[kGradientCount] = {};
    QPushButton* m_pCloseButton = nullptr;

public slots:
    void gradientButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
};
