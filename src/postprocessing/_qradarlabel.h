// The label of the dock's magnifier: a plain label that reports every press,
// after handling it as any label does, so the dock can switch the view.
#pragma once

#include <QLabel>

class _QRadarLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kWidth = 262;
    static constexpr int kHeight = 196;

    explicit _QRadarLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
