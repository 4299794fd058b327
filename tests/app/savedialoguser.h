// A user at Qt's real save dialog: types a name into its name field and
// clicks its Save button, answers the questions that come in turn, and notes
// what the dialog and its questions showed.
#pragma once

#include "titlebarroom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class CSaveDialogUser
{
public:
    // Qt's overwrite question, as its sources spell it.
    static QString ReplaceQuestion(const QString& fileName)
    {
        return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(fileName);
    }
    static QStringList ReplaceQuestions(const QStringList& fileNames)
    {
        QStringList questions;
        for (const QString& name : fileNames)
            questions << ReplaceQuestion(name);
        return questions;
    }
    // What the question about a series names beneath its first file: the others, or nothing.
    static QString AlsoReplaced(const QString& fileNames)
    {
        return fileNames.isEmpty() ? QString() : QStringLiteral("Ebenso ersetzt werden: ") + fileNames;
    }

    // `names`: what is typed each time the dialog is there to be answered (an
    // empty one keeps the proposed name); once they are used up the dialog is
    // cancelled. `answers`: the button clicked in each question, "No" when
    // they are used up.
    // `choices`: the text of the button clicked in each box of the command's
    // own (one without Qt's standard buttons), in turn.
    CSaveDialogUser(QStringList names, QList<QMessageBox::StandardButton> answers = {}, QStringList choices = {})
        : m_Names(std::move(names)), m_Answers(std::move(answers)), m_Choices(std::move(choices))
    {
        // Two polls: a poll's own timer does not fire again while its
        // handler waits in a question's event loop.
        QObject::connect(&m_DialogPoll, &QTimer::timeout, [this] { PollDialog(); });
        QObject::connect(&m_QuestionPoll, &QTimer::timeout, [this] { PollQuestion(); });
        m_DialogPoll.start(10);
        m_QuestionPoll.start(10);
    }

    // Each time the dialog was there: its title, the name it proposed and the type it had chosen.
    QStringList Captions, Proposed, Filters;
    // The text of each question, its informative text, its title and its buttons.
    QStringList Questions, Informative, QuestionTitles, QuestionButtons;
    // What each question's title bar left for its title.
    QList<STitleBarRoom> QuestionTitleRooms;
    // How many of the choices are left unclicked.
    int ChoicesLeft() const { return int(m_Choices.size()); }
    // How often the dialog was back after a click on Save (a question answered "No").
    int BackInDialog = 0;
    // Whether every round was the same dialog window (Qt's own returns there).
    bool SameDialog = true;

private:
    void PollDialog()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || m_bInDialog)
            return;
        if (m_LastDialog && m_LastDialog != dialog)
            SameDialog = false;
        m_LastDialog = dialog;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        Captions << dialog->windowTitle();
        Proposed << (name ? name->text() : QString());
        Filters << dialog->selectedNameFilter();
        if (m_Names.isEmpty() || !name || !buttons || !buttons->button(QDialogButtonBox::Save)) {
            dialog->reject();
            return;
        }
        const QString typed = m_Names.takeFirst();
        if (!typed.isEmpty()) {
            // A file that an earlier name typed in full selected in the list
            // is let go of, as the dialog does while the user types into the
            // field, which holds the focus then (it does not here).
            if (auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")))
                list->clearSelection();
            name->setText(typed);
        }
        m_bInDialog = true;
        buttons->button(QDialogButtonBox::Save)->click();
        m_bInDialog = false;
        if (dialog->isVisible())
            ++BackInDialog;
    }
    void PollQuestion()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Boxes live on the stack: a later one may take the address of an earlier one.
        if (!box || !box->isVisible() || box->property("answeredByUser").toBool())
            return;
        box->setProperty("answeredByUser", true);
        if (box->standardButtons() == QMessageBox::NoButton && !m_Choices.isEmpty()) {
            const QString choice = m_Choices.takeFirst();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == choice) {
                    b->click();
                    return;
                }
            box->reject();
            return;
        }
        Questions << box->text();
        Informative << box->informativeText();
        QuestionTitles << box->windowTitle();
        QuestionTitleRooms << STitleBarRoom::Of(box);
        QStringList texts;
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        texts.sort();
        QuestionButtons << texts.join(QLatin1Char('|'));
        const QMessageBox::StandardButton answer = m_Answers.isEmpty() ? QMessageBox::No : m_Answers.takeFirst();
        if (QAbstractButton* b = box->button(answer))
            b->click();
        else
            box->reject();
    }

    QStringList m_Names;
    QList<QMessageBox::StandardButton> m_Answers;
    QStringList m_Choices;
    QTimer m_DialogPoll, m_QuestionPoll;
    QPointer<QFileDialog> m_LastDialog;
    bool m_bInDialog = false;
};
