// Chooses the interface's own colour scheme: a base colour picked in a colour
// field the engine paints, its bright or dark variant, and the round design.
#pragma once

#include "hdrdialogs.h"

#include <QLabel>

#include <cstdint>
#include <vector>

class QCheckBox;
class QPushButton;

// A label that reports where it is pressed or dragged, as fractions of its size.
class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Fractions kept off the borders, so that a point is always inside the field.
    static constexpr float fMIN = 0.001f;
    static constexpr float fMAX = 0.999f;

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void report(QMouseEvent* event);
};

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int iFIELD_WIDTH = 350;
    static constexpr int iFIELD_HEIGHT = 150;
    static constexpr int iSWATCH_SIZE = 150;

    explicit HDRStyleSelectWindow(QWidget* parent);

    // The stored colour (0xRRGGBB) and round-design flag, confirmed and pending.
    void SetData(int color, bool round);
    // What the caller reads after the run; changed only by "Übernehmen".
    int GetColor() const { return m_iColor; }
    bool GetRoundDesign() const { return m_bRound; }

    void updateColorSelectLabel(float x, float y);

    int m_iColor = 0;
    bool m_bRound = true;
    int m_iPendingColor = 0;
    bool m_bPendingRound = true;
    float m_fPointX = 0.5f;
    float m_fPointY = 0.5f;
    HDRStyleColorLabel* m_pColorSelectLabel = nullptr;
    HDRStyleColorLabel* m_pColorLabel = nullptr;
    QCheckBox* m_pBorderCheckBox = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The field's pixels, reused by every repaint and for the swatch.
    std::vector<uint32_t> m_vecPixels;
};
