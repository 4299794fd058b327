// The preview of the RAW adjustment dialog, as far as the control panel
// meets it: the interaction mode that picking switches, whether the last
// paint drew the grid, and the picking signals. The preview itself (zoom,
// pan, calculation, overlays) is not here yet.
#pragma once

#include <QColor>
#include <QWidget>

class CRawModuleImage : public QWidget
{
    Q_OBJECT
public:
    enum EMode : int { eMODE_NONE, eMODE_DRAG, eMODE_PICK_COLOR, eMODE_PICK_ROTATE };

    explicit CRawModuleImage(QWidget* pParent);

    int GetMode() const { return m_eMode; }
    bool IsGridDrawn() const { return m_bGridDrawn; }
    void SetGridDrawn(bool bDrawn) { m_bGridDrawn = bDrawn; }

signals:
    void SigPickColor(bool bState);
    void SigSetColor(QColor color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);

private:
    int m_eMode = eMODE_NONE;
    bool m_bGridDrawn = false;
};
