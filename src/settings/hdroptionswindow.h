#pragma once

#include "hdrdialogs.h"

#include <atomic>

class QCheckBox;
class QComboBox;

// The program's options window. Holds the settings other parts read directly.
class HDROptionsWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent = nullptr);
    ~HDROptionsWindow() override;

    // "Fortschrittsbalken:": 0 never, 1 after 1/2 s, 2 after 1 s, 3 always.
    QComboBox* m_pProgressBarComboBox = nullptr;
    // "Sicherheitsabfragen immer anzeigen"
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;

    // The progress display mode (the combo box's index) for any thread, engine
    // threads included; -1 while no options window exists.
    static int ProgressDisplayMode();

private:
    static std::atomic<int> s_iProgressDisplayMode;
};

extern HDROptionsWindow* g_pOptionsWindow;
