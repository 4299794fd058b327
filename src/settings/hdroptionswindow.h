#pragma once

#include "hdrdialogs.h"

#include <atomic>

class QCheckBox;
class QComboBox;
class QLineEdit;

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

    // "automatics": the stage after loading (0 merged picture, 1 post-processing)
    // and the preview-mode and crop handling of a result save.
    QComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pAutoSaveImagePreviewModeCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImageCropWindowCheckBox = nullptr;
    // "Bildvorbereitung bei Import anzeigen": pictures arriving from outside
    // load with the load options' preparation (checked) or without it.
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;

    // Default folders of the dialogs, by kind.
    enum EPaths { ePATH_PROJECTS = 0, ePATH_SERIES, ePATH_SINGLE, ePATH_RESULTS, ePATH_PRESETS, ePATH_COUNT };
    QLineEdit* m_apPathLineEdits[ePATH_COUNT] = {};
    // The folder of a kind; empty when none is set, the current directory when it does not exist.
    QString GetPath(int kind) const;

    // The progress display mode (the combo box's index) for any thread, engine
    // threads included; -1 while no options window exists.
    static int ProgressDisplayMode();

private:
    static std::atomic<int> s_iProgressDisplayMode;
};

extern HDROptionsWindow* g_pOptionsWindow;
