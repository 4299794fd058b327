// One preset tile: its preset, its 230 x 160 picture label and its two buttons.
#pragma once

#include <QGroupBox>

class CPostProcessing;
class HDRPresetsDockWidget;
class QLabel;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRPresetGroupBox(CPostProcessing* preset, HDRPresetsDockWidget* dock, QWidget* parent);

    CPostProcessing* GetPostProcessing() const { return m_pPostProcessing; }
    // Shows the thumbnail buffer as the tile's picture.
    void UpdateLabelPixmap();
    void SetLabelHighlight(bool on) { m_bHighlighted = on; }
    // The size of the tile's picture, which its preview is computed for.
    QSize PictureSize() const;
    // The preset was edited: its reset and save buttons are offered.
    void EnableButtons();
    // Acts as a click on the picture: the dock applies the tile's preset.
    void labelClicked();

    CPostProcessing* m_pPostProcessing;
    HDRPresetsDockWidget* m_pDock;
    QLabel* m_pPictureLabel;
    QPushButton* m_pResetButton;
    QPushButton* m_pSaveButton;
    bool m_bCalculated = false;
    bool m_bHighlighted = false;
};
