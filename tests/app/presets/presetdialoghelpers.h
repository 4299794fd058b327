// Answers for the preset tiles' and the dock's modal dialogs.
#pragma once

#include "modalhelpers.h"

#include <QInputDialog>
#include <QMessageBox>

#include <functional>
#include <optional>

// Runs a follow-up when the answer's scope ends, whichever way it ends.
struct SThen {
    std::function<void()> f;
    ~SThen()
    {
        if (f)
            f();
    }
};

// The next input dialog: its proposal into `proposal`, then OK with `text`
// (the proposal when `text` is empty) or, for std::nullopt, cancel; `then`
// runs after the answer (to wait for a dialog that follows).
inline QPointer<QTimer> AnswerInput(QString* proposal, std::optional<QString> text, std::function<void()> then = {})
{
    return OnModal([proposal, text, then](QWidget* w) {
        const SThen next{then};
        auto* dialog = qobject_cast<QInputDialog*>(w);
        if (!dialog) {
            w->close();
            return;
        }
        if (proposal)
            *proposal = dialog->textValue();
        if (!text) {
            dialog->reject();
            return;
        }
        if (!text->isEmpty())
            dialog->setTextValue(*text);
        dialog->accept();
    });
}

// The next message box: its text into `text`, then the button labelled `button`.
inline QPointer<QTimer> AnswerBox(const QString& button, QString* text = nullptr, std::function<void()> then = {})
{
    return OnModal([button, text, then](QWidget* w) {
        const SThen next{then};
        if (auto* box = qobject_cast<QMessageBox*>(w); box && text)
            *text = box->text();
        if (QPushButton* b = ButtonWithText(w, button))
            b->click();
        else
            w->close();
    });
}
