// Combines two presets into a new user preset: the operators of A, then those
// of B, with live previews of both and of the combination.
#pragma once

#include "hdrdialogs.h"

#include <QString>

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;
namespace GUI
{
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);
    ~HDRPresetCombineWindow() override;

    // Closes the window like "Abbrechen" (a project reset while it is open).
    void CloseControlled();
    // The scratch files of A and B in the user folder.
    static QString TempPathA();
    static QString TempPathB();

    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    QPushButton* m_pCombineButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pPresetComboBoxA = nullptr;
    GUI::CComboBox* m_pPresetComboBoxB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxA = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxResult = nullptr;
    QString m_strResultPath;
    bool m_bPresetCreated = false;

public slots:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int);

private:
    // The information dock's text from before the window opened.
    QString m_strKeptInfoText;
};
