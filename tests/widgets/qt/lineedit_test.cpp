// The line edit: clear button that follows the text, edit-finished reports on
// Return, Enter and Tab only, padding around icon and button.
#include "GUI_LineEdit.h"
#include "controltesthelpers.h"
#include "testregistry.h"

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ControlTest;

// Each slot builds its own widgets and reads the outcome from outside: child widgets found by
// type, the style sheet, signal counts and captured console output. Nothing is carried from one
// slot to the next.
class LineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void clearButtonFollowsTheText()
    {
        QWidget window;
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), &window);
        edit->resize(200, 22);
        QVERIFY(ShowActive(&window));
        auto* clear = edit->findChild<QToolButton*>();
        QVERIFY(clear);
        QVERIFY(!clear->isVisible());
        QVERIFY(!clear->isEnabled());
        // A child widget without its own cursor would inherit the text cursor that a QLineEdit
        // shows, so the button has to set the arrow itself.
        QCOMPARE(clear->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(clear->toolTip().startsWith("<H3><p>"));
        QVERIFY(clear->toolTip().endsWith("</p></H3><p></p>"));

        QVERIFY(Focus(edit));
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QVERIFY(clear->isVisible());
        QVERIFY(clear->isEnabled());
        // Capturing begins after the typing, just before the click whose log line is checked.
        CaptureCout log;
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!clear->isVisible());
        QVERIFY(log.Text().contains("GUI::CLineEdit::OnClearBtn()"));
    }

    void editingFinishedOnlyOnReturnEnterTab()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eNONE, QString(), &dialog);
        auto* other = new QPushButton(QStringLiteral("OK"), &dialog);
        // On Return a QDialog clicks its default button. With clicked wired to accept below, a key
        // press that slips through the edit would show up as an accepted signal.
        other->setDefault(true);
        layout->addWidget(edit);
        layout->addWidget(other);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        connect(other, &QPushButton::clicked, &dialog, &QDialog::accept);
        QVERIFY(ShowActive(&dialog));
        QSignalSpy finished(edit, &GUI::CLineEdit::SigEditingFinished);

        struct Case {
            const char* name;
            // Also the number of signals expected for one round of focusing, typing one letter and
            // leaving.
            int key; // 0: the focus goes elsewhere by a click
            int reports;
        };
        const Case cases[] = {{"Return", Qt::Key_Return, 1},
                              {"Enter", Qt::Key_Enter, 1},
                              {"click elsewhere", 0, 0},
                              {"Tab", Qt::Key_Tab, 1}};
        for (const Case& c : cases) {
            // The spy counts across rounds, so it is emptied first. Clearing before the focus
            // returns means that a report caused by gaining focus would be counted too.
            finished.clear();
            QVERIFY(Focus(edit));
            QTest::keyClicks(edit, QStringLiteral("x"));
            // Focus is moved by hand with the mouse reason, because a real click on the button
            // would accept the dialog and spoil the last check.
            if (c.key)
                QTest::keyClick(edit, Qt::Key(c.key));
            else
                other->setFocus(Qt::MouseFocusReason);
            QVERIFY2(finished.count() == c.reports, c.name);
        }
        QCOMPARE(accepted.count(), 0); // Return did not reach the default button
    }

    void paddingAroundIconAndButton()
    {
        GUI::CLineEdit plain(GUI::CLineEdit::eNONE, QString(), nullptr);
        plain.show();
        QVERIFY(!plain.layout());
        QVERIFY(plain.styleSheet().isEmpty());

        GUI::CLineEdit both(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("edit-find"), nullptr);
        both.setFixedHeight(22);
        both.show();
        // The expected values fit the height of 22: left 22 + 6 = 28, right 22 + 2 = 24, and both
        // children are squares of 22 - 2 = 20. The height of 30 below gives 30 + 6 = 36 on the
        // left, and no right padding without a button.
        QCOMPARE(both.styleSheet(), QStringLiteral("QLineEdit {padding-left: 28px;padding-right: 24px;}"));
        QCOMPARE(both.findChild<QLabel*>()->size(), QSize(20, 20));
        QCOMPARE(both.findChild<QToolButton*>()->size(), QSize(20, 20));
        QVERIFY(both.layout());

        GUI::CLineEdit iconOnly(GUI::CLineEdit::eNONE, QStringLiteral("edit-find"), nullptr);
        iconOnly.setFixedHeight(30);
        iconOnly.show();
        QCOMPARE(iconOnly.styleSheet(), QStringLiteral("QLineEdit {padding-left: 36px;}"));
    }

    void clearIconComesFromTheProgramTheme()
    {
        const QString old = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
        // A failed check returns from the slot at once, and the theme name is global to the
        // program, so the guard puts it back on every way out.
        const auto restore = qScopeGuard([&] { QIcon::setThemeName(old); });
        GUI::CLineEdit edit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), nullptr);
        // Theme icons resolve lazily, under the theme of the moment.
        QVERIFY(!edit.findChild<QToolButton*>()->icon().isNull());
    }
};

ZO_REGISTER_TEST(LineEditTest)
#include "lineedit_test.moc"
