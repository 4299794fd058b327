// Dialog base, section frames, scroll area and dock base: how Show() reports
// each way a run ends, and the styles, sizes and titles of the frames and docks.
#include "GUI_Dialog.h"
#include "GUI_ScrollArea.h"
#include "GUI_SectionFrame.h"
#include "controltesthelpers.h"
#include "hdrdockwidget.h"
#include "hdrinfodockwidget.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{
// Counts the program's own reject handling, which a controlled close must run.
class CountingDialog : public GUI::CDialog
{
public:
    using GUI::CDialog::CDialog;
    int rejects = 0;
    // QDialog::reject is virtual, so Escape and a closed window arrive here as well as a direct
    // call. The count goes up first, then the base class does the real closing.
    void reject() override
    {
        ++rejects;
        GUI::CDialog::reject();
    }
};

// Opens the protected parts of the dock base to the test and counts how often the base asks for
// the information text.
class InfoDock : public HDRDockWidget
{
public:
    using HDRDockWidget::HDRDockWidget;
    int asked = 0;
    // The text carries markup on purpose: the raw text and the text as displayed then differ, and
    // the test can tell which of the two it got.
    void GetInfoText(QString& text) override
    {
        ++asked;
        text = QStringLiteral("<b>Verteilung</b> der Helligkeit");
    }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    QWidget* Content() const { return m_pContent; }
    QVBoxLayout* Layout() const { return m_pLayout; }
    QVBoxLayout* ExtraLayout() const { return m_pExtraLayout; }
};
} // namespace

// The dialog slots drive a modal run from inside: an action is armed with OnModal, then Show()
// blocks until that action has ended the dialog. The remaining slots build frames and docks and
// read their state back.
class DialogBaseTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs each way of ending on a dialog of its own and compares four things: the result of
    // Show(), the visibility, the number of reject() runs and the exact log text.
    void showReportsHowTheRunEnded()
    {
        using R = GUI::CDialog;
        struct Case {
            const char* name;
            // The action that ends the run; it is called while Show() is still waiting.
            std::function<void(CountingDialog&)> end;
            GUI::CDialog::EShowResult result;
            const char* logged;
            int rejects; // runs of the dialog's own reject()
        };
        // Two rows end as eCONTROLLED_CLOSED by different ways. CloseControlled() passes through
        // reject() once, while done(5) carries a code that is neither accepted nor rejected and
        // never touches reject(). The rejects column keeps the two apart.
        const Case cases[] = {
            {"accepted", [](CountingDialog& d) { d.accept(); }, R::eACCEPTED, "eACCEPTED", 0},
            {"rejected", [](CountingDialog& d) { d.reject(); }, R::eREJECTED, "eREJECTED", 1},
            {"Escape", [](CountingDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, R::eREJECTED, "eREJECTED", 1},
            {"window closed", [](CountingDialog& d) { d.close(); }, R::eREJECTED, "eREJECTED", 1},
            {"closed by the program", [](CountingDialog& d) { d.CloseControlled(); }, R::eCONTROLLED_CLOSED,
             "eCONTROLLED_CLOSED", 1},
            {"other result code", [](CountingDialog& d) { d.done(5); }, R::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED", 0},
        };
        for (const Case& c : cases) {
            CountingDialog dialog;
            // Declared after the dialog and so destroyed before it. std::cout gets its own buffer
            // back even when a check below returns early.
            ControlTest::CaptureCout log;
            bool seen = false;
            // Has to be armed before Show(), which does not return until the dialog has ended. The
            // QPointer turns null if the timer is deleted in the meantime.
            const QPointer<QTimer> poll = OnModal([&](QWidget*) { c.end(dialog); }, &seen);
            const GUI::CDialog::EShowResult result = dialog.Show();
            StopPoll(poll);
            // Without this check a run that ended by itself, without the action, could pass for a
            // good one.
            QVERIFY2(seen, c.name);
            QVERIFY2(result == c.result, c.name);
            QVERIFY2(!dialog.isVisible(), c.name);
            QVERIFY2(dialog.rejects == c.rejects, c.name);
            const std::string showLine = std::string("GUI::CDialog::Show() -> Return value: ") + c.logged + "\n";
            const std::string closeLine = "GUI::CDialog::CloseControlled() -> Window closed.\n";
            // Only the program's own close runs reject() and still ends controlled.
            const bool controlled = result == R::eCONTROLLED_CLOSED && c.rejects == 1;
            // The close line stands first because CloseControlled() logs while Show() is still
            // waiting for the end of the run. For done(5) the result is controlled but rejects is
            // 0, so the line of Show() is expected alone.
            QVERIFY2(log.Text().toStdString() == (controlled ? closeLine + showLine : showLine), c.name);
        }
        // Pins the numbers behind the names, so that reordering the enum is noticed.
        QCOMPARE(int(GUI::CDialog::eACCEPTED), 0);
        QCOMPARE(int(GUI::CDialog::eREJECTED), 1);
        QCOMPARE(int(GUI::CDialog::eCONTROLLED_CLOSED), 2);
    }

    // CloseControlled() without a running dialog must neither run reject() nor log, and must leave
    // nothing behind that would colour the result of the next Show().
    void controlledCloseOfAHiddenDialogChangesNothing()
    {
        CountingDialog dialog;
        {
            // The inner block ends this capture before the loop below sets up its own.
            ControlTest::CaptureCout log;
            dialog.CloseControlled();
            QCOMPARE(dialog.rejects, 0);
            QVERIFY(log.Text().isEmpty());
        }
        // The next run is judged afresh, also after a controlled close of an earlier run.
        for (auto expected : {GUI::CDialog::eCONTROLLED_CLOSED, GUI::CDialog::eREJECTED, GUI::CDialog::eACCEPTED}) {
            ControlTest::CaptureCout log;
            // The lambda refers to expected and dialog by reference. That holds because Show()
            // returns within the same pass of the loop, while both still exist.
            const QPointer<QTimer> poll = OnModal([&](QWidget*) {
                if (expected == GUI::CDialog::eCONTROLLED_CLOSED)
                    dialog.CloseControlled();
                else if (expected == GUI::CDialog::eREJECTED)
                    dialog.reject();
                else
                    dialog.accept();
            });
            // The controlled run comes first in the list: a mark left over from it would turn the
            // rejected run that follows into a controlled one and fail here.
            QCOMPARE(dialog.Show(), expected);
            StopPoll(poll);
        }
    }

    void sectionFramesAndScrollArea()
    {
        GUI::CGlobalSectionFrame global;
        QCOMPARE(global.objectName(), QStringLiteral("GlobalFrame"));
        QVERIFY(global.styleSheet().isEmpty());

        GUI::CLocalSectionFrame local;
        QCOMPARE(local.objectName(), QStringLiteral("LocalFrame"));
        QCOMPARE(local.frameShape(), QFrame::StyledPanel);
        QCOMPARE(local.frameShadow(), QFrame::Sunken);
        QVERIFY(local.styleSheet().isEmpty()); // styled when shown
        local.show();
        QVERIFY(QTest::qWaitForWindowExposed(&local));
        // The colour code is expected as it stands; the frame sets the text without replacing it.
        const QString style = QStringLiteral("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }");
        QCOMPARE(local.styleSheet(), style);
        // A second show must give the same text again, not a style with the rule appended twice.
        local.hide();
        local.show();
        QCOMPARE(local.styleSheet(), style);

        // The second argument decides about the border; without it the area carries no style of
        // its own.
        GUI::CScrollArea plain(nullptr, false);
        QVERIFY(plain.styleSheet().isEmpty());
        GUI::CScrollArea bordered(nullptr, true);
        QCOMPARE(bordered.styleSheet(),
                 QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    }

    void dockShape()
    {
        InfoDock dock(QStringLiteral("Histogramm"));
        QCOMPARE(dock.width(), 312);
        // Equal minimum and maximum fix the width, so neither the user nor a layout can change it.
        // The content is fixed in the same way, 10 pixels narrower than the dock.
        QCOMPARE(dock.minimumWidth(), 312);
        QCOMPARE(dock.maximumWidth(), 312);
        QCOMPARE(dock.Content()->maximumWidth(), 302);
        QCOMPARE(dock.Content()->minimumWidth(), 302);
        QCOMPARE(dock.widget(), dock.ScrollArea());
        QCOMPARE(dock.ScrollArea()->widget(), dock.Content());
        QCOMPARE(dock.Content()->layout(), dock.Layout());
        QCOMPARE(dock.ScrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(dock.ScrollArea()->horizontalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(dock.ScrollArea()->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(dock.ExtraLayout()->spacing(), 6);
        // The extra layout belongs to no widget or layout yet; a dock that wants it has to put it
        // in place itself.
        QVERIFY(!dock.ExtraLayout()->parent());
        QCOMPARE(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        // DockWidgetClosable is missing from the set, so the dock offers no close button.
        QCOMPARE(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Histogramm"));
        // Building a dock must not ask for its text; that is left to the highlighting.
        QCOMPARE(dock.asked, 0);
    }

    void highlightedDockFeedsTheInformationDock()
    {
        // Nothing in this slot connects the two docks, so the information dock has to exist before
        // the other one is highlighted.
        HDRInfoDockWidget info;
        InfoDock dock(QStringLiteral("Histogramm"));
        dock.SetHighlighted(true);
        QCOMPARE(dock.windowTitle(), QStringLiteral(">> Histogramm <<"));
        QCOMPARE(info.GetText(), QStringLiteral("<b>Verteilung</b> der Helligkeit"));
        // GetText gives back the markup as it was handed over, while the view shows the text
        // without the tags.
        QCOMPARE(info.TextView()->toPlainText(), QStringLiteral("Verteilung der Helligkeit"));

        info.UpdateText(QStringLiteral("anderes"));
        // Switching the highlight off takes the marks from the title but must leave the foreign
        // text alone. The count stays at 1, so the dock was not asked a second time.
        dock.SetHighlighted(false);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Histogramm"));
        QCOMPARE(info.GetText(), QStringLiteral("anderes"));
        QCOMPARE(dock.asked, 1);
    }
};

ZO_REGISTER_TEST(DialogBaseTest)
#include "dialogbase_test.moc"
