// The question a load asks when its pictures do not fit into memory: the main
// window answers the series' hook with a warning box on the GUI thread.
#include "exposureseries.h"
#include "hdrlowmemoryquestion.h"
#include "hdrmainwindow.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Follows the low-memory question from the hook to the answer: building the main window fills the
// static hook, calling the hook opens a message box, and a click on each of the three buttons must
// return the matching choice. Destroying the window must empty the hook again. HOME points to a
// temporary folder while the tests run.
class LowMemoryQuestionTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
    }
    void cleanupTestCase() { qputenv("HOME", m_oldHome); }

    void windowAsksWithTheWarningBox()
    {
        // The hook is static, so one left behind by a window of an earlier test class in the same
        // process would show here.
        QVERIFY(!CExposureSeries::sm_WindowHooks.askLowMemory);
        auto window = std::make_unique<HDRMainWindow>();
        const auto ask = CExposureSeries::sm_WindowHooks.askLowMemory;
        QVERIFY(ask);
        const struct {
            const char* button;
            ELowMemoryChoice choice;
        } cases[] = {{"Bilder verkleinern?", ELowMemoryChoice::Shrink},
                     {"Reduzieren (empfohlen)", ELowMemoryChoice::Thin},
                     {"Trotzdem laden?", ELowMemoryChoice::LoadAnyway}};
        for (const auto& c : cases) {
            QString text, informative;
            QStringList buttons;
            bool seen = false;
            // Armed before ask(), which does not return until the box is answered; the lambda runs
            // from the box's own event loop. The case is captured by value, the results by
            // reference.
            auto poll = OnModal(
                [&, c](QWidget* w) {
                    if (auto* box = qobject_cast<QMessageBox*>(w)) {
                        text = box->text();
                        informative = box->informativeText();
                        for (QAbstractButton* b : box->buttons())
                            buttons << b->text();
                    }
                    if (QPushButton* b = ButtonWithText(w, QString::fromUtf8(c.button)))
                        b->click();
                },
                &seen);
            const ELowMemoryChoice choice = ask();
            StopPoll(poll);
            QVERIFY(seen);
            QCOMPARE(text, QStringLiteral("Warnung"));
            QCOMPARE(informative, QStringLiteral("Nicht genug physikalischer Speicher vorhanden"));
            // Comparing the lists also fixes the order of the buttons.
            QCOMPARE(buttons, QStringList({"Bilder verkleinern?", "Reduzieren (empfohlen)", "Trotzdem laden?"}));
            QCOMPARE(int(choice), int(c.choice));
        }
        window.reset();
        QVERIFY(!CExposureSeries::sm_WindowHooks.askLowMemory);
    }
};

ZO_REGISTER_TEST(LowMemoryQuestionTest)
#include "lowmemoryquestion_test.moc"
