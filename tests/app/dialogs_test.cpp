/*
 * Drives the message box, input dialog and info dialog against one real main window and checks
 * what each shows and returns. The window is built before the first test and destroyed after the
 * last; the tests use it as parent and also share the global info dock, so a dock state set by one
 * test lasts until another sets it. For a dialog run with exec(), the answer is handed to OnModal
 * first, because exec() returns only once the dialog is closed. The outcome is then read from the
 * dialog object, which outlives its closing.
 */
#include "hdrdialogs.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "titlebarroom.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

class DialogsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HDRMainWindow> m_main;

private slots:
    void initTestCase()
    {
        m_main = std::make_unique<HDRMainWindow>();
        // As with a loaded series: only then does the action show the dock.
        m_main->ShowInfoAction()->setEnabled(true);
        m_main->show();
        // infoDialogMirrorsTheDock compares screen positions with this window's geometry, so the
        // window has to be on screen before any test runs.
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    // Destroys the window within the test run instead of leaving it to the destructor of the test
    // object.
    void cleanupTestCase() { m_main.reset(); }

    void messageBoxAnswers()
    {
        enum Action { ClickYes, ClickNo, PressReturn, PressEscape };
        struct Case {
            const char* name;
            const char* yesText;
            bool yesIsDefault;
            Action action;
            bool yes;
        };
        // An empty yes text stands for a notice with a single button. The no button is the default
        // unless the row asks otherwise, so Return on "Ja" with yesIsDefault false must leave
        // YesClicked() false, while the same key with true must set it.
        const Case cases[] = {
            {"notice, Return", "", false, PressReturn, false},
            {"notice, Escape", "", false, PressEscape, false},
            {"question, Return takes the no button", "Ja", false, PressReturn, false},
            {"question with yes as default, Return", "Ja", true, PressReturn, true},
            {"question, yes clicked", "Ja", false, ClickYes, true},
            {"question with yes as default, no clicked", "Ja", true, ClickNo, false},
            {"question, Escape", "Ja", true, PressEscape, false},
        };
        for (const Case& c : cases) {
            HDRMessageBox box(m_main.get(), QMessageBox::Question, QStringLiteral("Titel"), QStringLiteral("Frage?"),
                              QString::fromUtf8(c.yesText), QStringLiteral("Nein"));
            QCOMPARE(box.windowTitle(), QStringLiteral("Titel"));
            QCOMPARE(box.text(), QStringLiteral("Frage?"));
            QCOMPARE(box.styleSheet(), QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
            // The first character decides: "" starts with the terminating zero and expects one
            // button, "Ja" expects two.
            QCOMPARE(box.buttons().size(), *c.yesText ? 2 : 1);
            if (c.yesIsDefault)
                box.SetYesIsStandardButton();
            QCOMPARE(box.defaultButton(), c.yesIsDefault ? box.YesButton() : box.NoButton());
            // Must come before exec(). The references to box and c stay valid because exec()
            // returns within the same round of the loop.
            OnModal([&](QWidget* w) {
                switch (c.action) {
                case ClickYes:
                    box.YesButton()->click();
                    break;
                case ClickNo:
                    box.NoButton()->click();
                    break;
                // The keys go to the box itself, not to a button, so the box has to find the
                // button that the key stands for.
                case PressReturn:
                    QTest::keyClick(w, Qt::Key_Return);
                    break;
                case PressEscape:
                    QTest::keyClick(w, Qt::Key_Escape);
                    break;
                }
            });
            box.exec();
            // The row's name is the failure message, as the loop gives no other hint which case
            // broke.
            QVERIFY2(box.YesClicked() == c.yes, c.name);
        }
    }

    // A box names its buttons: a yes text with an empty no text gives that one button and no blank one.
    void messageBoxShowsOnlyNamedButtons()
    {
        HDRMessageBox box(m_main.get(), QMessageBox::Warning, QStringLiteral("Warnung"), QStringLiteral("Hinweis"),
                          QStringLiteral("Ok"), QString());
        QCOMPARE(box.buttons().size(), 1);
        QCOMPARE(box.buttons().first()->text(), QStringLiteral("Ok"));
        // With no second button, yes is the default without a call to SetYesIsStandardButton().
        QCOMPARE(box.defaultButton(), box.YesButton());
        OnModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        box.exec();
        QVERIFY(box.YesClicked());
    }

    // Every box, with its own buttons or the toolkit's, is as wide as a
    // window manager's title bar needs for its whole title, also where the
    // title is far longer than the text.
    void aBoxShowsItsWholeTitle_data()
    {
        QTest::addColumn<bool>("standardButtons");
        QTest::newRow("its own buttons") << false;
        QTest::newRow("the toolkit's buttons") << true;
    }
    void aBoxShowsItsWholeTitle()
    {
        QFETCH(bool, standardButtons);
        // 53 characters of title against 9 of text: a box sized by its text alone would be too
        // narrow for the title.
        const QString title = QStringLiteral("Exporter la série d'expositions en fichiers numérotés");
        const QString text = QStringLiteral("Ersetzen?");
        std::unique_ptr<HDRMessageBox> box =
            standardButtons ? std::make_unique<HDRMessageBox>(m_main.get(), QMessageBox::Question, title, text,
                                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                            : std::make_unique<HDRMessageBox>(m_main.get(), QMessageBox::Question, title, text,
                                                              QStringLiteral("Ja"), QStringLiteral("Nein"));
        // Filled while the box is open and judged after exec(), so that a failed check does not
        // leave the callback early with the box still waiting.
        STitleBarRoom room;
        OnModal([&](QWidget* w) {
            room = STitleBarRoom::Of(w);
            // Any button will do here: the click only ends exec(), and the answer is not looked
            // at.
            qobject_cast<QMessageBox*>(w)->buttons().first()->click();
        });
        box->exec();
        QCOMPARE(room.title, title);
        QVERIFY2(room.Whole(), qPrintable(room.Report()));
    }

    void inputDialogTexts()
    {
        HDRInputDialog dialog(m_main.get(), QStringLiteral("Speichern"), QStringLiteral("Name:"),
                              QStringLiteral("Preset 1"), QStringLiteral("Ok"), QStringLiteral("Abbrechen"));
        // The label carries 50 trailing spaces, so "Name:" becomes a text of 55 characters.
        QCOMPARE(dialog.labelText(), QStringLiteral("Name:") + QString(50, QLatin1Char(' ')));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Speichern"));
        QCOMPARE(dialog.textValue(), QStringLiteral("Preset 1"));
        QCOMPARE(dialog.okButtonText(), QStringLiteral("Ok"));
        QCOMPARE(dialog.cancelButtonText(), QStringLiteral("Abbrechen"));
        QCOMPARE(dialog.inputMode(), QInputDialog::TextInput);
        OnModal([](QWidget* w) {
            QLineEdit* edit = w->findChild<QLineEdit*>();
            // Without the selection the typed text would be added to "Preset 1" instead of
            // replacing it.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Abend"));
            ButtonWithText(w, QStringLiteral("Ok"))->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.textValue(), QStringLiteral("Abend"));
    }

    void infoDialogMirrorsTheDock()
    {
        // Set before a dialog exists, since each dialog is expected to show the dock's text. The
        // later check looks for "Hilfe zum Regler" because toPlainText() drops the markup.
        g_pInfoDockWidget->TextView()->setHtml(QStringLiteral("<p>Hilfe zum <b>Regler</b></p>"));
        for (bool checked : {true, false}) {
            m_main->SetShowInfoActChecked(checked);
            QCOMPARE(g_pInfoDockWidget->isHidden(), !checked);

            HDRInfoDialog dialog(m_main.get());
            auto* content = new QLabel(QStringLiteral("Inhalt"), &dialog);
            // A fixed width gives the size checks known numbers: with the 300 pixel browser the
            // dialog must exceed 420, without it stay below 300.
            content->setFixedSize(120, 80);
            dialog.ContentRow()->addWidget(content);
            dialog.CreateInfoArea();
            QCOMPARE(dialog.windowModality(), Qt::WindowModal);
            QCOMPARE(dialog.InfoBrowser()->width(), 300);
            QVERIFY(dialog.InfoButton()->isCheckable());

            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // The dock is hidden while the dialog is open, in both rounds; after done() it has to
            // be back in the state the round began with.
            QVERIFY(g_pInfoDockWidget->isHidden());
            QCOMPARE(dialog.InfoButton()->isChecked(), checked);
            QCOMPARE(dialog.InfoBrowser()->isVisible(), checked);
            QVERIFY(dialog.InfoButton()->isHidden());
            QVERIFY(dialog.InfoBrowser()->toPlainText().contains(QStringLiteral("Hilfe zum Regler")));
            // Without the browser the dialog shrinks to its content row.
            if (checked)
                QVERIFY(dialog.width() > 300 + 120);
            else
                QVERIFY(dialog.width() < 300);
            // The dialog is centred on the main window.
            const QPoint mid = m_main->geometry().center();
            // One pixel of tolerance, because QRect::center() rounds to whole pixels when a side
            // is even.
            QVERIFY(qAbs(dialog.frameGeometry().center().x() - mid.x()) <= 1);
            QVERIFY(qAbs(dialog.frameGeometry().center().y() - mid.y()) <= 1);

            // The dialog was opened with show(), so done() closes it here and the dock can be
            // checked directly afterwards.
            dialog.done(QDialog::Accepted);
            QCOMPARE(g_pInfoDockWidget->isHidden(), !checked);
            QCOMPARE(m_main->ShowInfoAction()->isChecked(), checked);
        }
    }

    void infoButtonHandsItsStateToTheMainWindow()
    {
        // A defined start: the previous test leaves its own state in the shared window.
        m_main->SetShowInfoActChecked(false);
        HDRInfoDialog dialog(m_main.get());
        dialog.CreateInfoArea();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.InfoBrowser()->isVisible());
        // click() works on a button whether or not it is visible, so the toggle can be tested
        // without showing it.
        dialog.InfoButton()->click();
        QVERIFY(dialog.InfoBrowser()->isVisible());
        QVERIFY(m_main->ShowInfoAction()->isChecked());
        // Rejected on purpose: the new state has to reach the dock even when the dialog is
        // cancelled.
        dialog.done(QDialog::Rejected);
        QVERIFY(!g_pInfoDockWidget->isHidden());
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
ZO_REGISTER_TEST(DialogsTest)
#include "dialogs_test.moc"
