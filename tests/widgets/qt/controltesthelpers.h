// Small tools for the value-control tests: wheel turns that travel like real
// ones (ignored events go on to the parent), a window that really holds the
// keyboard focus, and a capture of what the controls log.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <iostream>
#include <sstream>
#include <string>

namespace ControlTest
{
// One wheel notch (120 = up, -120 = down) over the centre of w, delivered as
// the window system would: an ignored event goes on to the parents.
inline bool Wheel(QWidget* w, int angle)
{
    const QPointF local = QRectF(w->rect()).center();
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e); // sendEvent would drop the spontaneous mark that propagation needs
    return e.isAccepted();
}

// Shows the window and waits until it is active, so setFocus gives real focus.
inline bool ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Gives w the keyboard focus and checks that it holds it.
inline bool Focus(QWidget* w)
{
    w->setFocus(Qt::OtherFocusReason);
    return w->hasFocus();
}

// Collects what the code under test writes to std::cout.
class CaptureCout
{
public:
    CaptureCout() : m_old(std::cout.rdbuf(m_text.rdbuf())) {}
    ~CaptureCout() { std::cout.rdbuf(m_old); }
    QString Text() const { return QString::fromStdString(m_text.str()); }

private:
    std::ostringstream m_text;
    std::streambuf* m_old;
};
} // namespace ControlTest
