// Browsing the shown presets side by side: which presets are rendered in which
// order, the question before many, the answer applied, and what comes back.
#include "hdralgorithmbrowser.h"
#include "hdrdialogs.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "modalhelpers.h"
#include "options.h"
#include "postprocessing.h"
#include "postprocessing/dockfixture.h"
#include "presetfixtures.h"
#include "testregistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace
{
// Builds a main window over a folder of generated presets and presses the dock's browse button
// with different sets of tiles visible. The button call blocks in modal windows, so a timer armed
// beforehand inspects and answers them, and the checks follow once the call returns. The tests
// share one window and its filter flags, and each sets the flags it needs first. The count is 101
// so that both 100 and 101 visible presets can be tried.
constexpr int kPresets = 101;

// Polls until a visible modal widget is one `act` takes (returns true); other
// windows that turn modal while the presets are computed are left alone.
std::unique_ptr<QTimer> Answer(std::function<bool(QWidget*)> act)
{
    // The caller owns the timer, and destroying it ends the polling. The callbacks capture the
    // caller's locals by reference, so the timer has to be declared after them and thus die first.
    auto timer = std::make_unique<QTimer>();
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible() && act(w))
            t->stop();
    });
    t->start(10);
    return timer;
}
} // namespace

class PresetBrowsingTest : public QObject
{
    Q_OBJECT

    TemporaryHome m_home;
    QTemporaryDir m_system;
    std::unique_ptr<PresetFolderHooks> m_presetHooks;
    std::unique_ptr<HDRMainWindow> m_window;
    // The tiles applied, in order, while a test records.
    QList<HDRPresetGroupBox*> m_applied;

    HDRPresetsDockWidget& dock() { return *m_window->PresetsDockWidget(); }
    HDRPresetGroupBox* tile(int i) { return dock().m_vecPresetGroupBoxes[i]; }
    int indexOf(HDRPresetGroupBox* t) { return int(dock().m_vecPresetGroupBoxes.indexOf(t)); }
    // Shows exactly the first `count` tiles of those whose index `shown` accepts.
    template <class F> void showOnly(F shown)
    {
        // Writes the flag of every tile, true or false, so nothing remains of the filter an
        // earlier test left.
        for (int i = 0; i < dock().m_vecPresetGroupBoxes.size(); ++i)
            tile(i)->m_bFilterVisible = shown(i);
    }

private slots:
    void initTestCase()
    {
        // Three-digit padding keeps name order equal to number order, 002 before 010. Indexes 3,
        // 11, 19 up to 99 get the category "color", the rest "natural".
        for (int i = 0; i < kPresets; ++i)
            QVERIFY(WritePreset(m_system.filePath(QStringLiteral("brovapp_v2_%1.ini").arg(i, 3, 10, QChar('0'))),
                                QStringLiteral("p%1").arg(i), i % 8 == 3 ? "color" : "natural"));
        // Must come before the window is built, because the dock takes its system preset folder
        // from these hooks.
        m_presetHooks = std::make_unique<PresetFolderHooks>(m_system.path());
        {
            StdoutCapture quiet;
            m_window = std::make_unique<HDRMainWindow>();
        }
        QCOMPARE(dock().m_vecPresetGroupBoxes.size(), kPresets);
        // Connected after construction, so tiles applied during startup are not recorded. The cast
        // names the exact signal signature to connect to.
        connect(&dock(),
                static_cast<void (HDRPresetsDockWidget::*)(CPostProcessing*, HDRPresetGroupBox*)>(
                    &HDRPresetsDockWidget::updatePostProcessing),
                this, [this](CPostProcessing*, HDRPresetGroupBox* t) { m_applied << t; });
    }
    void cleanupTestCase()
    {
        // The window goes first, so its dock never outlives the hooks it was built with.
        m_window.reset();
        m_presetHooks.reset();
    }

    void twelveShownAreBrowsedAndTheChoiceApplied()
    {
        // Every eighth preset, as a category filter would leave them.
        showOnly([](int i) { return i % 8 == 3; });
        QList<int> shown;
        for (int i = 0; i < kPresets; ++i)
            if (i % 8 == 3)
                shown << i;
        QCOMPARE(shown.size(), 13);
        // shown[4] is preset 3 + 4 * 8 = 35. Hiding it leaves a gap, so positions in the browser
        // no longer follow from the step of eight: shown[4] becomes 43.
        tile(shown[4])->m_bFilterVisible = false; // twelve left
        shown.removeAt(4);
        const bool previewMode = COptions::getInstance()->m_bPreviewMode;

        // In the first case preset 19 is active and choice 5 applies preset 51. In the second,
        // preset 67 is active and must come back.
        const struct {
            const char* what;
            std::function<void(HDRAlgorithmBrowser*)> answer;
            int activeBefore; // index into `shown`
            int appliedAfter; // index into `shown`
        } cases[] = {
            {"choice 5",
             [](HDRAlgorithmBrowser* b) {
                 b->m_iSelectedImage = 5;
                 b->close();
             },
             2, 5},
            {"closed without a choice", [](HDRAlgorithmBrowser* b) { b->ExitButton()->click(); }, 7, 7},
        };
        for (auto const& c : cases) {
            // Makes the tile active before browsing. The list is cleared afterwards so that this
            // click does not count as an application.
            dock().LabelClicked(tile(shown[c.activeBefore]));
            m_applied.clear();
            QStringList captions;
            int reference = -1;
            auto poll = Answer([&](QWidget* w) {
                auto* b = qobject_cast<HDRAlgorithmBrowser*>(w);
                if (!b)
                    return false;
                // Everything is read before the answer, since the answer closes the browser.
                reference = b->m_iReferenceImage;
                for (int i = 0; i < b->m_iImageAmount; ++i)
                    captions << b->Caption(i);
                c.answer(b);
                return true;
            });
            {
                StdoutCapture quiet;
                dock().presetBrowserButtonClicked();
            }
            QCOMPARE(captions.size(), 12);
            QCOMPARE(captions[0], tile(shown[0])->m_pPostProcessing->GetDisplayNameWithCategory());
            QCOMPARE(reference, c.activeBefore);
            // Twelve applications render the images in tile order, and the thirteenth applies the
            // choice or restores the tile that was active.
            QCOMPARE(m_applied.size(), 13);
            for (int k = 0; k < 12; ++k)
                QCOMPARE(indexOf(m_applied[k]), shown[k]);
            QVERIFY2(indexOf(m_applied.last()) == shown[c.appliedAfter], c.what);
            QVERIFY(dock().GetSelectedPresetGroupBox() == tile(shown[c.appliedAfter]));
            QCOMPARE(COptions::getInstance()->m_bPreviewMode, previewMode);
            QCOMPARE(VX_UI_GetShowPreviewGenerationMode(), 0);
        }
    }

    void questionAboveAHundred()
    {
        // The two sides of the limit: 100 presets open the browser straight away, 101 bring up the
        // question first.
        for (int visible : {100, 101}) {
            showOnly([visible](int i) { return i < visible; });
            m_applied.clear();
            QString question;
            bool browserShown = false;
            auto poll = Answer([&](QWidget* w) {
                if (auto* box = qobject_cast<HDRMessageBox*>(w)) {
                    question = box->windowTitle();
                    if (QPushButton* no = ButtonWithText(w, QStringLiteral("Nein")))
                        no->click();
                    return true;
                }
                if (auto* b = qobject_cast<HDRAlgorithmBrowser*>(w)) {
                    browserShown = true;
                    // Unlike the exit button in the test above, this way of closing restores no
                    // tile, so the count stays at 100 instead of 101.
                    b->CloseControlled();
                    return true;
                }
                return false;
            });
            {
                StdoutCapture quiet;
                dock().presetBrowserButtonClicked();
            }
            // Declining must stop the run before the first preset is applied, not just keep the
            // browser from opening.
            if (visible == 101) {
                QCOMPARE(question, QStringLiteral("Viele Bilder zur Berechnung"));
                QVERIFY(!browserShown);
                QVERIFY(m_applied.isEmpty());
            } else {
                QVERIFY(question.isEmpty());
                QVERIFY(browserShown);
                QCOMPARE(m_applied.size(), 100); // closed by the program: nothing re-applied
            }
        }
    }

    void nothingShown()
    {
        showOnly([](int) { return false; });
        QString text, title;
        // Armed before the button is pressed, because the message box blocks the call until it is
        // answered.
        auto poll = AnswerOk(&text, &title);
        dock().presetBrowserButtonClicked();
        StopPoll(poll);
        QCOMPARE(title, QStringLiteral("Leere Auswahl"));
        QCOMPARE(text, QStringLiteral("Aktuell sind keine Voreinstellungen ausgewählt"));
    }
};
ZO_REGISTER_TEST(PresetBrowsingTest)
#include "presetbrowsing_test.moc"
