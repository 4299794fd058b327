// The presets dock: one tile per preset, previewed one per timer tick.
#pragma once

#include "hdrdockwidget.h"

#include <QList>

class CPostProcessing;
class HDRPresetGroupBox;
class QTimer;

class HDRPresetsDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;
    void GetInfoText(QString&) override {}

    HDRPresetGroupBox* AddPresetGroupBox(CPostProcessing* preset);
    void StopAllPreviews();
    void CreateAllPreviews(bool all);
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const { return m_pSelected; }
    void SetSelectedPresetGroupBox(HDRPresetGroupBox* tile) { m_pSelected = tile; }
    void resetCalculatedStates();
    void resetLabelHighlights();
    void SetDynamicStyleSheets() {}

    QTimer* m_pPreviewTimer;
    QList<HDRPresetGroupBox*> m_lstPresetGroupBoxes;
    HDRPresetGroupBox* m_pSelected = nullptr;

signals:
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile);
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool thumbnailPass);
    void combineClicked();

private:
    // One tile preview per tick.
    void PreviewTick();
};
extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;
