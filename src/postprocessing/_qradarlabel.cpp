/*
 * Fixes the label's size and turns any button's press into clicked().
 */
#include "_qradarlabel.h"

_QRadarLabel::_QRadarLabel(QWidget* parent) : QLabel(parent) { setFixedSize(kWidth, kHeight); }

void _QRadarLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
