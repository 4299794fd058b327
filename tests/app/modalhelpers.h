// Helpers for tests that answer modal dialogs while the code under test waits in exec().
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `act` on the next modal dialog once it is open; notes whether one came.
// Stop the returned poll when no dialog may come, so it cannot answer a later one.
inline QPointer<QTimer> OnModal(std::function<void(QWidget*)> act, bool* seen = nullptr)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act, seen] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (!w->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            if (seen)
                *seen = true;
            act(w);
        }
    });
    poll->start(10);
    return poll;
}

inline void StopPoll(QPointer<QTimer> const& poll)
{
    if (poll) {
        poll->stop();
        poll->deleteLater();
    }
}

inline QPushButton* ButtonWithText(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Reads the text (and title) of the next modal box and answers it with its "Ok".
inline QPointer<QTimer> AnswerOk(QString* text, QString* title = nullptr)
{
    return OnModal([text, title](QWidget* box) {
        if (auto* m = qobject_cast<QMessageBox*>(box)) {
            *text = m->text();
            if (title)
                *title = m->windowTitle();
        }
        if (QPushButton* ok = ButtonWithText(box, QStringLiteral("Ok")))
            ok->click();
    });
}
