// A chooser of the five HDR styles: large picture buttons under their names,
// in rows of three and two. A click records the style and closes the window.
#pragma once

#include "hdrdialogs.h"

class QLabel;
class QPushButton;

class HDRTMStyleWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kStyleCount = 5;

    explicit HDRTMStyleWindow(QWidget* parent);

    // Closes the window without a choice (the project reset's way out).
    void CloseControlled();

    // Index 0..4 of the button last clicked; -1 = no choice (set at construction and on every show).
    int m_iSelectedStyle = -1;
    QLabel* m_pQuestionLabel = nullptr;
    QLabel* m_pStyleNameLabels[kStyleCount] = {};
    QPushButton* m_pStyleButtons[kStyleCount] = {};

public slots:
    void tmstyleButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
};
