// Small tools for the value-control tests: wheel turns that travel like real
// ones (ignored events go on to the parent), a window that really holds the
// keyboard focus, and a capture of what the controls log.
#pragma once

#include "hdrmainwindow.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <iostream>
#include <memory>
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

// A window with a scroll area whose contents are taller than the view; the
// control under test sits near the top of the contents.
struct ScrollPanel {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QScrollArea* area = nullptr;
    QWidget* contents = nullptr;

    ScrollPanel()
    {
        window->resize(440, 200);
        auto* layout = new QVBoxLayout(window.get());
        area = new QScrollArea(window.get());
        layout->addWidget(area);
        contents = new QWidget;
        contents->setMinimumSize(400, 1000);
        area->setWidget(contents);
    }
    template <typename W> W* Place(W* w)
    {
        w->setParent(contents);
        w->move(10, 10);
        w->show();
        return w;
    }
    QScrollBar* Bar() const { return area->verticalScrollBar(); }
};

// The main window (style tokens, colour fields) with its user folder in a
// temporary home, so no project of the user is offered or touched.
class MainWindowInTempHome
{
public:
    MainWindowInTempHome() : m_oldHome(qgetenv("HOME"))
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
    }
    ~MainWindowInTempHome()
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
    }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;
};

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
