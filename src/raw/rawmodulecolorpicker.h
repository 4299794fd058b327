// The white-balance colour of the RAW adjustment panel: a colour field, a
// pipette that picks the colour from the preview, a reset button and the
// three channel spin boxes, which the panel makes and keeps like any other
// generated control.
#pragma once

#include "rawmodulecontrol.h"

#include <QColor>
#include <QPixmap>

class QLabel;
namespace GUI
{
class CPushButton;
}

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls* pPanel, int iGroup, const SRawModuleCustomControlDesc& desc);

    void Init() override;
    void Update() override;

    // Fills the field with the colour unless it already shows it (forced: always).
    void SetColorField(const QColor& color, bool bForce);
    QColor GetShownColor() const { return m_ShownColor; }

    GUI::CPushButton* GetPipetteButton() const { return m_pPipetteButton; }
    GUI::CPushButton* GetResetButton() const { return m_pResetButton; }
    QLabel* GetColorField() const { return m_pColorField; }

signals:
    void SigControlUpdate();
    void SigPickColor(bool bState);

public slots:
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnResetColor();

private:
    CRawModuleControls* m_pPanel;
    GUI::CPushButton* m_pPipetteButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    QLabel* m_pColorField = nullptr;
    QPixmap m_Pixmap;
    QColor m_ShownColor;
};
