// A label that reports clicks: the press is handled as by any label, then clicked().
#pragma once

#include <QLabel>

class _QLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit _QLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
