// Message boxes of the toolkit: the security query and its suppression, the
// information box and the box for an unexpected error.
#include "../capturelog.h"
#include "GUI_Buffer.h"
#include "GUI_Functions.h"
#include "hdrdialogs.h"
#include "hdroptionswindow.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <memory>

// Each slot opens a real modal box, so the answer has to be armed with OnModal before the call
// that blocks. The armed function reads the box while it is open and then closes it; the checks
// follow after the call has returned.
class GuiFunctionsTest : public QObject
{
    Q_OBJECT

    // The parent the boxes open over.
    std::unique_ptr<QWidget> m_main;

private slots:
    // Qt Test calls this once before the first slot, and cleanupTestCase once after the last.
    void initTestCase()
    {
        m_main = std::make_unique<QWidget>();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void cleanupTestCase() { m_main.reset(); }

    void securityQuery()
    {
        // The query below is not handed this window, yet its check box decides whether a
        // suppressible question is asked.
        HDROptionsWindow options(m_main.get());
        QVERIFY(options.m_pAutoSafeBoxCheckBox->isChecked()); // asking is the default
        enum Answer { None, ClickYes, ClickNo, PressEscape };
        struct Case {
            const char* name;
            bool enabled;
            bool suppressible;
            bool alwaysAsk;
            // Also steers the armed function, which turns the value into a click or a key press.
            Answer answer; // None: no box may come
            bool result;
            bool logged;
        };
        // The rows spell out an order of precedence. A disabled query is true at once, without a
        // box or a log line. If it is enabled and suppressible while the options say not to ask,
        // it is true and logs that. Otherwise the box comes and its answer counts, with Escape
        // meaning no.
        const Case cases[] = {
            {"disabled: yes without asking", false, true, true, None, true, false},
            {"disabled, options off: yes without asking", false, true, false, None, true, false},
            {"suppressed by the options", true, true, false, None, true, true},
            {"not suppressible: asks although the options are off, no", true, false, false, ClickNo, false, false},
            {"not suppressible: asks, yes", true, false, false, ClickYes, true, false},
            {"options ask: yes", true, true, true, ClickYes, true, false},
            {"options ask: no", true, true, true, ClickNo, false, false},
            {"options ask: closed with Escape answers no", true, true, true, PressEscape, false, false},
        };
        for (const Case& c : cases) {
            options.m_pAutoSafeBoxCheckBox->setChecked(c.alwaysAsk);
            bool asked = false;
            QString title, text;
            bool noIsDefault = false;
            const QPointer<QTimer> poll = OnModal(
                [&](QWidget* w) {
                    auto* box = qobject_cast<QMessageBox*>(w);
                    title = w->windowTitle();
                    text = box ? box->text() : QString();
                    // "Nein" has to be the default button, so that a hasty Enter does not delete
                    // anything.
                    noIsDefault = box && box->defaultButton() == ButtonWithText(w, QStringLiteral("Nein"));
                    // For None no box should come at all. If one does, Escape closes it so that
                    // the call can return, and asked is then true and fails the check below.
                    if (c.answer == PressEscape || c.answer == None)
                        QTest::keyClick(w, Qt::Key_Escape);
                    else
                        ButtonWithText(w, c.answer == ClickYes ? QStringLiteral("Ja") : QStringLiteral("Nein"))
                            ->click();
                },
                &asked);
            bool result;
            std::string log;
            {
                // The block ends the capture before the checks, so that it spans just the call
                // under test.
                CaptureLog capture;
                result = GUI::SecurityQuery(m_main.get(), QStringLiteral("Alle Geometrien löschen"),
                                            QStringLiteral("Sollen alle Geometrien wirklich gelöscht werden?"),
                                            QStringLiteral("Ja"), QStringLiteral("Nein"), c.enabled, c.suppressible);
                log = capture.Text();
            }
            StopPoll(poll);
            // Works in both directions: a missing box fails as well as one too many.
            QVERIFY2(asked == (c.answer != None), c.name);
            QVERIFY2(result == c.result, c.name);
            QVERIFY2((log.find("GUI::SecurityQuery() -> Security query suppressed.") != std::string::npos) == c.logged,
                     c.name);
            // Without a box the title, the text and the default button were never read, so there
            // is nothing to compare.
            if (c.answer != None) {
                QCOMPARE(title, QStringLiteral("Alle Geometrien löschen"));
                QCOMPARE(text, QStringLiteral("Sollen alle Geometrien wirklich gelöscht werden?"));
                QVERIFY2(noIsDefault, c.name);
            }
        }
    }

    void informationShowsOneButtonOnlyWhenEnabled()
    {
        bool asked = false;
        QStringList buttons;
        OnModal(
            [&](QWidget* w) {
                // Collects the labels before the click, since the box may be gone afterwards.
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    buttons << b->text();
                ButtonWithText(w, QStringLiteral("OK"))->click();
            },
            &asked);
        GUI::Information(m_main.get(), QStringLiteral("Hinweis"), QStringLiteral("Fertig."), QStringLiteral("OK"), true,
                         false);
        QVERIFY(asked);
        // The whole list is compared, so an additional button would fail too.
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});

        // Disabled: no box (one that came would be closed and noted).
        asked = false;
        const QPointer<QTimer> poll = OnModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, &asked);
        GUI::Information(m_main.get(), QStringLiteral("Hinweis"), QStringLiteral("Fertig."), QStringLiteral("OK"),
                         false, true);
        StopPoll(poll);
        QVERIFY(!asked);
    }

    // The exception is handed over directly, not thrown. The box text is a fixed lead-in followed
    // by the message of the exception.
    void exceptionErrorNamesTheException()
    {
        bool asked = false;
        QString title, text;
        // Starts with the value that would fail, as does the button count 0, so the checks mean
        // nothing is taken for granted if the armed function does not run.
        bool hasDefault = true;
        int buttons = 0;
        OnModal(
            [&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                title = box->windowTitle();
                text = box->text();
                hasDefault = box->defaultButton() != nullptr;
                buttons = int(box->buttons().size());
                QVERIFY(box->icon() == QMessageBox::Critical);
                box->button(QMessageBox::Ok)->click();
            },
            &asked);
        GUI::ExceptionError(Helper::CExceptionIOFailure());
        QVERIFY(asked);
        QCOMPARE(title, QStringLiteral("Critical Error"));
        QCOMPARE(text, QStringLiteral("A system error has occurred: Failure during IO process detected."));
        // With no default button set, the box must not be built around one; closing it takes the
        // OK button, the single one it has.
        QVERIFY(!hasDefault);
        QCOMPARE(buttons, 1);
    }
};

ZO_REGISTER_TEST(GuiFunctionsTest)
#include "guifunctions_test.moc"
