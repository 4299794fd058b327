#include "globalstate.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState* CGlobalState::s_pInstance = nullptr;

IGlobalStateReceiver::~IGlobalStateReceiver()
{
    // Nothing tells the state that its receiver is gone; drop the state here
    // so the application filter never calls into a destroyed object.
    CGlobalState* state = CGlobalState::s_pInstance;
    if (state && state->m_pReceiver == this) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(state);
        state->m_pReceiver = nullptr;
    }
}

CGlobalState::CGlobalState(IGlobalStateReceiver* receiver) : QObject(nullptr), m_pReceiver(receiver) {}

void CGlobalState::Activate(IGlobalStateReceiver* receiver)
{
    // The old receiver is replaced without being told.
    DeleteInstance();
    s_pInstance = new CGlobalState(receiver);
    if (receiver)
        receiver->eventActivate();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(s_pInstance);
}

void CGlobalState::Deactivate()
{
    if (!s_pInstance)
        return;
    if (s_pInstance->m_pReceiver)
        s_pInstance->m_pReceiver->eventDeactivate();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(s_pInstance);
}

void CGlobalState::DeleteInstance()
{
    // Deleting the filter object also uninstalls it from the application.
    delete s_pInstance;
    s_pInstance = nullptr;
}

bool CGlobalState::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    // A window first receives the platform's event and then hands it to its
    // widget; only the widget's copy counts, or no click could reach a widget.
    if (!m_pReceiver || !watched || !watched->isWidgetType())
        return false;
    if (!m_pReceiver->eventFilter(watched, event))
        return true;
    Deactivate();
    return false;
}
