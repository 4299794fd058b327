// A window without a title of its own shows the program's display name to the
// window system (else it would show the executable's file name); a window
// with a title shows that title, unchanged.
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "languagestart.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "untitledwindows.h"

#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <memory>

namespace
{
// Not the built-in default: the name shown is the one given.
const QString kName = QStringLiteral("Zarn Orvella Bundle Name");

QString WindowSystemTitle(const QWidget* w) { return w->windowHandle() ? w->windowHandle()->title() : QString(); }

// The window-system title and the own title of the next modal box, which is then closed.
QPointer<QTimer> NoteTitles(QString* shown, QString* own)
{
    return OnModal([shown, own](QWidget* box) {
        *shown = WindowSystemTitle(box);
        *own = box->windowTitle();
        if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->reject();
    });
}
} // namespace

class UntitledWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void windowSystemTitle_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("cleared"); // the title taken away while it is shown
        QTest::addColumn<QString>("shown");
        QTest::newRow("box without a title") << "box" << QString() << false << kName;
        QTest::newRow("box with its own title") << "box" << QStringLiteral("Warnung") << false << "Warnung";
        QTest::newRow("box whose title is taken away") << "box" << QStringLiteral("Warnung") << true << kName;
        QTest::newRow("dialog without a title") << "dialog" << QString() << false << kName;
        QTest::newRow("tool window without a title") << "tool" << QString() << false << kName;
        QTest::newRow("menu: no title bar") << "menu" << QString() << false << QString();
    }
    void windowSystemTitle()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(bool, cleared);
        QFETCH(QString, shown);
        const CUntitledWindowName rule(kName);
        std::unique_ptr<QWidget> w;
        if (kind == QLatin1String("box"))
            w = std::make_unique<QMessageBox>(QMessageBox::Warning, title, QStringLiteral("Text"));
        else if (kind == QLatin1String("dialog"))
            w = std::make_unique<QDialog>();
        else if (kind == QLatin1String("tool"))
            w = std::make_unique<QWidget>(nullptr, Qt::Tool);
        else
            w = std::make_unique<QMenu>();
        w->setWindowTitle(title);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        if (cleared)
            w->setWindowTitle(QString());
        QCOMPARE(WindowSystemTitle(w.get()), shown);
        // The window's own title is its own: what the program reads stays as it set it.
        QCOMPARE(w->windowTitle(), cleared ? QString() : title);
    }

    // The two boxes of the program that have no title of their own.
    void languageNoteAndSaveQuestionShowTheName()
    {
        // The bundle's languages, so that the options offer a choice.
        const CLanguageStart start(QStringLiteral("de_DE"));
        const CUntitledWindowName rule(kName);
        QString shown, own;
        {
            HDROptionsWindow options;
            QVERIFY(options.m_pLanguageComboBox->count() > 1);
            const QPointer<QTimer> poll = NoteTitles(&shown, &own);
            options.m_pLanguageComboBox->setCurrentIndex(options.m_pLanguageComboBox->currentIndex() == 0 ? 1 : 0);
            StopPoll(poll);
        }
        QCOMPARE(shown, kName);
        QCOMPARE(own, QString());

        shown.clear();
        HDRMainWindow w;
        QVERIFY(w.SafetyQuestionsEnabled());
        const QPointer<QTimer> poll = NoteTitles(&shown, &own);
        QCOMPARE(w.askToSaveProject(true), -1); // closed without an answer: kept
        StopPoll(poll);
        QCOMPARE(shown, kName);
        QCOMPARE(own, QString());
    }
};

ZO_REGISTER_TEST(UntitledWindowsTest)
#include "untitledwindows_test.moc"
