// A clickable, checkable picture label: the thumbnails of the exposure rows,
// the batch window's sequence boxes and the preset tiles.
#pragma once

#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Stores and shows the state; a label that is not checkable ignores it.
    void SetChecked(bool checked);
    // Only the look; the state stays.
    void UpdateStyle(bool checked);
    void SetFixedSize(int width, int height) { setFixedSize(width, height); }

    bool m_bChecked = false;
    bool m_bCheckable = true;
    // A click leaves a checked label checked.
    bool m_bKeepChecked = false;
    // Presses are ignored altogether.
    bool m_bClickLocked = false;
    // The checked border is this plus 2 pixels wide.
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The weight-colour swatch of an exposure row: reports presses, never toggles.
class HDRExposureLabelWeightColor : public HDRExposureLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabelWeightColor(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
