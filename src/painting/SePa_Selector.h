// The texture page of the editor's central area. Until the texture database
// panel is built it offers no textures: it only returns to the canvas.
#pragma once

#include <QWidget>

class CSePa_Selector : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_Selector(QWidget* parent);

    void Init(int iSelectedTextureIdx) { m_iSelected = iSelectedTextureIdx; }
    void Reset() { m_iSelected = -1; }
    int GetSelected() const { return m_iSelected; }

signals:
    void SigClose();
    void SigTextureSelect(int iTextureIdx);

private:
    int m_iSelected = -1;
};
