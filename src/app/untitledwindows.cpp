#include "untitledwindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace
{
// Kinds of window that carry a title bar; menus, tool tips and the splash screen show none.
bool HasTitleBar(const QWidget* w)
{
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}
} // namespace

CUntitledWindowName::CUntitledWindowName(const QString& name, QObject* parent) : QObject(parent), m_Name(name)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

CUntitledWindowName::~CUntitledWindowName()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void CUntitledWindowName::Apply(QWidget* window) const
{
    QWindow* handle = window->windowHandle();
    if (handle && handle->title() != m_Name)
        handle->setTitle(m_Name);
}

bool CUntitledWindowName::eventFilter(QObject* watched, QEvent* event)
{
    // Shown (the window exists by then), or its title taken away while it is shown.
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowTitleChange)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->isWindow() && HasTitleBar(w) && w->windowTitle().isEmpty())
        Apply(w);
    return false;
}
