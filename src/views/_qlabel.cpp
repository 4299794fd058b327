/*
 * Emits clicked() on the press, not the release, for any mouse button, after QLabel's own
 * handling.
 */
#include "_qlabel.h"

_QLabel::_QLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

_QLabel::_QLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags) : QLabel(text, parent, flags) {}

void _QLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
