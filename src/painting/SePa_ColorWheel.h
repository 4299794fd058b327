// The colour page of the editor's central area. Until the colour wheel is
// built it keeps the colour it was opened with and only returns to the canvas.
#pragma once

#include <QColor>
#include <QWidget>

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_ColorWheel(QWidget* parent);

    void Init(int iColorId, QColor const& colCurrent)
    {
        m_iColorId = iColorId;
        m_Color = colCurrent;
    }

signals:
    void SigClose();
    void SigColorSelect(int iColorId, QColor color);

private:
    int m_iColorId = -1;
    QColor m_Color;
};
