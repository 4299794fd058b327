// The load options window on its own: defaults, the button-row getters, the
// white-balance picker, every way out writing "rawdev.ini", the file's keys
// and round trip, and hostile files.
#include "GUI_ComboBox.h"
#include "VX_align.h"
#include "VX_math.h"
#include "exposure.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrslider.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

#include <sys/stat.h>

namespace
{
// The 52 keys the window stores, used twice: as the full set expected in the file and as the list
// walked when two savings are compared. A key the window gains or loses has to change here too, or
// the key comparison fails. The picture type keys carry no "m_p", unlike the members they belong
// to, and nothing in the list holds a white-balance temperature.
const QStringList kKeys = {
    "Typ1Button",
    "Typ2Button",
    "Typ3Button",
    "Typ4Button",
    "Typ5Button",
    "Typ6Button",
    "Typ7Button",
    "Typ8Button",
    "Typ9Button",
    "m_pColorspaceGroupBox",
    "m_pColorspaceComboBox",
    "m_pOrientationCheckBox",
    "m_pRAWjpgprvlumCheckBox",
    "m_pRAWOptimizeCheckBox",
    "m_pRAWNormalizeCheckBox",
    "m_pScaleSpinBox",
    "m_pScaleComboBox",
    "m_pWhiteBalanceGroupBox",
    "m_pDenoiseGroupBox",
    "m_pDenoiseQualityButton1",
    "m_pDenoiseQualityButton2",
    "m_pDenoiseQualityButton3",
    "m_pDenoiseSlider",
    "m_pDenoiseDarkCheckBox",
    "m_pDenoiseHotPixelCheckBox",
    "m_pOptimizeGroupBox",
    "m_pOptimizeExposureCheckBox",
    "m_pOptimizeDarkGreyCheckBox",
    "m_pOptimizeLightsCheckBox",
    "m_pOptimizeUseSensorDataCheckBox",
    "m_pAlignmentGroupBox",
    "m_pAlignmentQualityButton1",
    "m_pAlignmentQualityButton2",
    "m_pAlignmentQualityButton3",
    "m_pAlignmentQualityButton4",
    "m_pAlignmentQualityButton5",
    "m_pAlignmentMTBsizeComboBox",
    "m_pAlignmentAutoCropCheckBox",
    "m_pAlignmentReduceArtifactsComboBox",
    "m_pAlignmentDisplacementCheckBox",
    "m_pAlignmentRotateCheckBox",
    "m_pAlignmentZoomCheckBox",
    "m_pAlignmentDetailCheckBox",
    "m_pAlignmentMicroDetailsCheckBox",
    "m_pAlignmentAlignGeneticCheckBox",
    "m_pDeGhostGroupBox",
    "m_pDeGhostLocalCheckBox",
    "m_pDeGhostLocalComboBox",
    "m_pDeGhostBlendSlider",
    "m_pDeGhostSlider",
    "m_pDeGhostPanoramaCheckBox",
    "m_pShowAgainCheckBox",
};

// A temporary home, and the loaders' records and the engine's MTB size as
// they were before the window wrote into them.
class Scope
{
public:
    // The initialisers copy the globals, so a Scope has to be declared before the window in a
    // test. Built after it, the copies would already hold what the window's constructor wrote.
    Scope() : m_load(CExposure::sm_LoadOptions), m_prepare(CExposure::sm_PrepareOptions), m_mtb(VX_align_mtb_size)
    {
        // Neither QFile nor mkfifo creates directories, so the user folder has to exist before a
        // test puts its own "rawdev.ini" there.
        QDir().mkpath(m_home.UserFile(QString()));
    }
    const SExposureLoadOptions& LoadBefore() const { return m_load; }
    // Locals are destroyed in reverse order, so a window declared after the Scope is gone before
    // the globals are put back. This also runs when a failed check returns early from the test, so
    // one failure does not leak its settings into the next test.
    ~Scope()
    {
        CExposure::sm_LoadOptions = m_load;
        CExposure::sm_PrepareOptions = m_prepare;
        VX_align_mtb_size = m_mtb;
    }
    QString IniPath() const { return m_home.UserFile(QStringLiteral("rawdev.ini")); }
    // Writes "rawdev.ini" with the given lines under the INI's general section.
    void WriteIni(QByteArray const& lines) const
    {
        // The local QFile closes at the end of the function, which flushes the text to disk before
        // the caller builds a window that reads it. A failed QVERIFY leaves only this helper; the
        // test goes on, but is already marked as failed.
        QFile f(IniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The bytes go out exactly as given, with no line end added, so a caller can also leave a
        // file cut off in the middle of a key.
        f.write("[General]\n" + lines);
    }

private:
    // Declared first, so it is set up before the copies are taken and removed last, after the
    // destructor's body has restored the globals.
    TemporaryHome m_home;
    SExposureLoadOptions m_load;
    SExposurePrepareOptions m_prepare;
    int m_mtb;
};

// Reads the raw text instead of asking QSettings, so it sees what really stands in the file. The
// key is what precedes the first '=': "m_pScaleSpinBox=250" gives "m_pScaleSpinBox", and the
// "[General]" line has no '=' and drops out. A file that cannot be opened gives an empty list,
// which then fails the comparison with kKeys.
QStringList keysInFile(QString const& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.contains('='))
            keys << QString::fromLatin1(line.left(line.indexOf('=')));
    return keys;
}

} // namespace

// Drives the real window through its widgets and checks the result in up to three places: the
// window's own getters, the static records of CExposure with the engine's MTB size, and
// "rawdev.ini" in a temporary home. Where a window is built, a Scope is declared first, because
// the window writes into process-wide state from its constructor on. A test with a "_data" partner
// runs once per row of that partner's table, with a new Scope and window each time.
class HDRRAWDevelopmentWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheDefaultsAndFillsTheLoadersRecords()
    {
        // The temporary home holds no "rawdev.ini" yet, so what the window shows next are its
        // built-in defaults.
        Scope scope;
        CExposure::sm_PrepareOptions.m_iAlignQuality = 3; // stale: the window overwrites it
        HDRRAWDevelopmentWindow w(nullptr);
        // The constructor publishes the window through this global, with or without a main window
        // around it.
        QCOMPARE(g_pRAWDevelopment, &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("RAW-Entwicklung brova"));
        QCOMPARE(w.m_pScaleSpinBox->value(), 100.0);
        QCOMPARE(w.m_pScaleComboBox->currentIndex(), 4);
        QCOMPARE(w.m_pScaleComboBox->count(), 6);
        QVERIFY(!w.m_pColorspaceGroupBox->isChecked());
        QCOMPARE(w.m_pColorspaceComboBox->currentIndex(), 1);
        QCOMPARE(w.m_pColorspaceComboBox->count(), 9);
        QVERIFY(!w.m_pWhiteBalanceGroupBox->isChecked());
        // Automatic white balance is kept as a negative temperature just above -1, a value no real
        // temperature can have. The check adds 0.99994 and expects a result near zero, since the
        // float need not match exactly.
        QVERIFY(std::fabs(w.m_fWhiteBalanceTemperature + 0.99994f) < 1e-4f);
        QCOMPARE(w.m_pWhiteBalanceListWidget->currentRow(), 0);
        // Automatic still leaves a number in the spin box, 1000, and the transparent text colour
        // only hides it. The value alone therefore cannot tell automatic from a chosen 1000 K.
        QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), 1000);
        QVERIFY(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: transparent"));
        QVERIFY(w.m_pRAWNormalizeCheckBox->isChecked() && w.m_pRAWjpgprvlumCheckBox->isChecked());
        QVERIFY(!w.m_pRAWOptimizeCheckBox->isChecked() && !w.m_pOrientationCheckBox->isChecked());
        // Qualities count from zero, so 1 is the second button of the row.
        QCOMPARE(w.GetDenoiseQualityByCheckdState(), 1);
        QCOMPARE(w.m_pDenoiseSlider->value(), 25);
        QVERIFY(w.m_pOptimizeGroupBox->isChecked() && w.m_pOptimizeUseSensorDataCheckBox->isChecked());
        QVERIFY(w.m_pAlignmentGroupBox->isChecked());
        QCOMPARE(w.GetAlignQualityByCheckdState(), 1);
        QCOMPARE(w.m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
        QCOMPARE(w.m_pAlignmentReduceArtifactsComboBox->currentIndex(), 4);
        QCOMPARE(w.m_pAlignmentSearchRadiusSlider->value(), 50);
        QCOMPARE(w.m_pAlignmentPrecisionSlider->value(), 50);
        QCOMPARE(w.m_pDeGhostBlendSlider->value(), 100);
        QCOMPARE(w.m_pDeGhostSlider->value(), 50);
        QVERIFY(!w.m_pDeGhostGroupBox->isChecked() && w.m_pDeGhostLocalCheckBox->isChecked());
        QCOMPARE(w.m_pDeGhostLocalComboBox->currentIndex(), 2);
        // The local box is checked, but its group is not, and the scene type needs both.
        QVERIFY(!w.m_pDeGhostLocalComboBox->isEnabled());
        QCOMPARE(w.getImageTypeIndex(), 0);
        QVERIFY(!w.ShowAlways());
        QVERIFY(!w.m_bConfirmed);

        // The hidden widgets exist, are found by name, and stay hidden.
        for (const char* name :
             {"m_pImageTypeGroupBox", "m_pRAWjpgprvlumCheckBox", "m_pOptimizeUseSensorDataCheckBox",
              "m_pAlignmentQualityButton5", "m_pAlignmentMTBsizeComboBox", "m_pAlignmentDetailCheckBox",
              "m_pAlignmentMicroDetailsCheckBox", "m_pAlignmentSearchRadiusSlider", "m_pAlignmentPrecisionSlider",
              "m_pAlignmentAlignGeneticCheckBox", "m_pDeGhostGroupBox", "m_pDeGhostSlider"}) {
            QWidget* found = w.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(found, name);
            // isHidden() is true only for a widget hidden explicitly. The window itself is never
            // shown here, so isVisible() would be false for all its children and prove nothing.
            QVERIFY2(found->isHidden(), name);
        }
        // The counter-check: a group that belongs to the visible layout is not hidden, even though
        // the window has not been shown.
        QVERIFY(!w.findChild<QWidget*>("m_pAlignmentGroupBox")->isHidden());

        // The defaults the window shows are the records' defaults.
        const SExposurePrepareOptions d;
        // A reference to the live record, not a copy, so it shows what the window's constructor
        // left in it.
        const SExposurePrepareOptions& o = CExposure::sm_PrepareOptions;
        QCOMPARE(o.m_iAlignQuality, d.m_iAlignQuality);
        QCOMPARE(o.m_iDenoiseQuality, d.m_iDenoiseQuality);
        QCOMPARE(o.m_fDenoise, d.m_fDenoise);
        QCOMPARE(o.m_fDeGhost, d.m_fDeGhost);
        QCOMPARE(o.m_fDeGhostBlend, d.m_fDeGhostBlend);
        QCOMPARE(o.m_iColorspace, d.m_iColorspace);
        QCOMPARE(o.m_bOptimize, d.m_bOptimize);
        QCOMPARE(o.m_bAlignment, d.m_bAlignment);
        QVERIFY(std::fabs(o.m_fWhiteBalanceTemperature - d.m_fWhiteBalanceTemperature) < 1e-4f);
        // The scale is handed on as a percentage, not as a factor, and the method as the index of
        // the combo box.
        QCOMPARE(w.LoadOptions().m_fScale, 100.0f);
        QCOMPARE(w.LoadOptions().m_iScaleMethod, 4);

        // A widget change reaches the records at once.
        w.m_pScaleSpinBox->setValue(400.0);
        w.m_pDenoiseGroupBox->setChecked(true);
        QCOMPARE(w.LoadOptions().m_fScale, 400.0f);
        // The window owns its load options: the model's defaults stay as they were.
        QCOMPARE(CExposure::sm_LoadOptions.m_fScale, scope.LoadBefore().m_fScale);
        QVERIFY(CExposure::sm_PrepareOptions.m_bDenoise);
        QVERIFY(!QFile::exists(scope.IniPath())); // nothing written before the first closing
    }

    // The rows fix how a set of pressed buttons is read. Both quality getters take the highest
    // pressed button, counted from zero, and fall back to 1 when none is down. The picture type
    // takes the lowest one, counted from one, and gives 0 for none.
    void gettersResolveEveryButtonSet_data()
    {
        QTest::addColumn<QList<bool>>("buttons");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("denoise");
        QTest::addColumn<int>("type");
        //                              buttons 1..5 (denoise and type use the first 3 and 5)
        QTest::newRow("none") << QList<bool>{false, false, false, false, false} << 1 << 1 << 0;
        QTest::newRow("first") << QList<bool>{true, false, false, false, false} << 0 << 0 << 1;
        // Alignment takes the fourth button, index 3. The denoise row has only three buttons, so
        // it sees just the first, index 0, and the type is the lower number, 1.
        QTest::newRow("1 and 4") << QList<bool>{true, false, false, true, false} << 3 << 0 << 1;
        QTest::newRow("2 and 3") << QList<bool>{false, true, true, false, false} << 2 << 2 << 2;
        // Nothing is pressed in the denoise row here, so it gives its fallback 1, while alignment
        // gives index 4 and the type is 5.
        QTest::newRow("fifth") << QList<bool>{false, false, false, false, true} << 4 << 1 << 5;
        QTest::newRow("all") << QList<bool>{true, true, true, true, true} << 4 << 2 << 1;
    }
    // setChecked() does not run the click handling that keeps a row exclusive, so several buttons
    // can be down at once. A hand-edited file can bring the window into the same state, and the
    // getters must still give one answer.
    void gettersResolveEveryButtonSet()
    {
        QFETCH(QList<bool>, buttons);
        QFETCH(int, align);
        QFETCH(int, denoise);
        QFETCH(int, type);
        Scope scope;
        HDRRAWDevelopmentWindow w(nullptr);
        QPushButton* a[] = {w.m_pAlignmentQualityButton1, w.m_pAlignmentQualityButton2, w.m_pAlignmentQualityButton3,
                            w.m_pAlignmentQualityButton4, w.m_pAlignmentQualityButton5};
        QPushButton* d[] = {w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton2, w.m_pDenoiseQualityButton3};
        QPushButton* t[] = {w.m_pTyp1Button, w.m_pTyp2Button, w.m_pTyp3Button, w.m_pTyp4Button, w.m_pTyp5Button};
        for (int i = 0; i < 5; ++i) {
            a[i]->setChecked(buttons[i]);
            t[i]->setChecked(buttons[i]);
            // The denoise row ends after three buttons; the other two rows are used up to the
            // fifth.
            if (i < 3)
                d[i]->setChecked(buttons[i]);
        }
        QCOMPARE(w.GetAlignQualityByCheckdState(), align);
        QCOMPARE(w.GetDenoiseQualityByCheckdState(), denoise);
        QCOMPARE(w.getImageTypeIndex(), type);
        QCOMPARE(w.ImageTypeIndex(), type);
        // No button was clicked and nothing was confirmed, so these two checks also show that a
        // mere change of the checked state updates the records.
        QCOMPARE(CExposure::sm_PrepareOptions.m_iAlignQuality, align);
        QCOMPARE(CExposure::sm_PrepareOptions.m_iDenoiseQuality, denoise);
    }

    // One window goes through all the steps, and each starts from what the one before left behind.
    // When the default button is reached, alignment stands at 3, denoise at 2 and three
    // corrections are off, so the reset has something to undo.
    void clicksKeepTheRowsExclusive()
    {
        Scope scope;
        HDRRAWDevelopmentWindow w(nullptr);
        // Picture types: a second click on the chosen type leaves none.
        w.m_pTyp3Button->click();
        w.m_pTyp7Button->click();
        QCOMPARE(w.getImageTypeIndex(), 7);
        QVERIFY(!w.m_pTyp3Button->isChecked());
        w.m_pTyp7Button->click();
        QCOMPARE(w.getImageTypeIndex(), 0);
        // Quality rows: the clicked button alone, a click on it keeps it
        // (an unchecked group's buttons take no clicks).
        w.m_pDenoiseGroupBox->setChecked(true);
        w.m_pDenoiseQualityButton3->click();
        QCOMPARE(w.GetDenoiseQualityByCheckdState(), 2);
        // The getter takes the highest pressed button and would return 2 even with the second
        // still down, so the second button is checked by itself.
        QVERIFY(!w.m_pDenoiseQualityButton2->isChecked());
        w.m_pDenoiseQualityButton3->click();
        QVERIFY(w.m_pDenoiseQualityButton3->isChecked());
        w.m_pAlignmentQualityButton4->click();
        QCOMPARE(w.GetAlignQualityByCheckdState(), 3);
        QVERIFY(!w.m_pAlignmentQualityButton2->isChecked());
        // The genetic search needs at least one correction.
        for (QCheckBox* b :
             {w.m_pAlignmentDisplacementCheckBox, w.m_pAlignmentRotateCheckBox, w.m_pAlignmentZoomCheckBox})
            b->setChecked(false);
        QVERIFY(!w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
        QVERIFY(!CExposure::sm_PrepareOptions.AlignmentRebuildsPreview());
        // The micro details box counts as a correction although it is hidden, so checking it alone
        // brings the genetic search back.
        w.m_pAlignmentMicroDetailsCheckBox->setChecked(true);
        QVERIFY(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
        // The scene type is usable only with the group and the local box checked.
        w.m_pDeGhostGroupBox->setChecked(true);
        // setChecked() emits no clicked signal, so the slot is called by hand, here and after the
        // next two changes.
        w.deGhostLocalClicked();
        QVERIFY(w.m_pDeGhostLocalComboBox->isEnabled());
        w.m_pDeGhostLocalCheckBox->setChecked(false);
        w.deGhostLocalClicked();
        QVERIFY(!w.m_pDeGhostLocalComboBox->isEnabled());
        w.m_pDeGhostLocalCheckBox->setChecked(true);
        w.m_pDeGhostGroupBox->setChecked(false);
        w.deGhostLocalClicked();
        QVERIFY(!w.m_pDeGhostLocalComboBox->isEnabled());

        // The default button resets all of it but the panorama box and the engine's MTB size.
        w.m_pDeGhostPanoramaCheckBox->setChecked(true);
        w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
        // Set directly, after the combo box was changed, so that the last check compares with a
        // known number.
        VX_align_mtb_size = 4;
        w.m_pDefaultButton->click();
        QCOMPARE(w.GetAlignQualityByCheckdState(), 1);
        QCOMPARE(w.GetDenoiseQualityByCheckdState(), 1);
        QVERIFY(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
        QVERIFY(w.m_pDeGhostPanoramaCheckBox->isChecked());
        QCOMPARE(w.m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
        QCOMPARE(VX_align_mtb_size, 4);
    }

    void ultraPlusWarnsOfTheLongCalculation()
    {
        Scope scope;
        HDRRAWDevelopmentWindow w(nullptr);
        QString text, title;
        // The warning is modal and click() does not return until it is answered, so the poll that
        // answers it has to run before the click.
        QPointer<QTimer> poll = AnswerOk(&text, &title);
        w.m_pAlignmentQualityButton5->click();
        StopPoll(poll);
        // Title and text are compared letter by letter, so a new wording in the window has to be
        // entered here as well.
        QCOMPARE(title, QStringLiteral("Achtung: Lange Berechnungszeit"));
        QCOMPARE(text, QStringLiteral("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."));
        QCOMPARE(w.GetAlignQualityByCheckdState(), 4);
        // Any other quality asks nothing.
        bool asked = false;
        // Should a box open after all, the handler closes it and sets the flag, so the test fails
        // instead of hanging in the modal loop.
        poll = OnModal([](QWidget* box) { box->close(); }, &asked);
        w.m_pAlignmentQualityButton4->click();
        // Lets the event loop run for a moment, so that the poll has a chance to find a box that
        // opened without blocking the click.
        QTest::qWait(30);
        StopPoll(poll);
        QVERIFY(!asked);
        QCOMPARE(w.GetAlignQualityByCheckdState(), 3);
    }

    // The main window's merge dock and the window share one de-ghosting state.
    void deGhostStateFollowsTheMergeDockBothWays()
    {
        Scope scope;
        HDRMainWindow main;
        HDRRAWDevelopmentWindow* w = main.RAWDevelopmentWindow();
        HDROperatorDockWidget* dock = main.HDROperatorDock();
        // The main window builds its own load options window, and the global has to point to that
        // one, since both directions below work on it.
        QVERIFY(w && dock && g_pRAWDevelopment == w);
        // Dock to window: a change of the dock's controls.
        dock->m_pDeGhostGroupBox->setChecked(true);
        dock->m_pDeGhostLocalCheckBox->setChecked(true);
        dock->m_pDeGhostLocalComboBox->setCurrentIndex(3);
        dock->m_pDeGhostSlider->SetValueInt(80);
        // Emitted by hand to stand for the user moving the slider; it is the signal that carries
        // the new value over to the window.
        emit dock->m_pDeGhostSlider->valueUpdated();
        QVERIFY(w->m_pDeGhostGroupBox->isChecked());
        QCOMPARE(w->m_pDeGhostLocalComboBox->currentIndex(), 3);
        QVERIFY(w->m_pDeGhostLocalComboBox->isEnabled());
        QCOMPARE(w->m_pDeGhostSlider->value(), 80);
        QVERIFY(CExposure::sm_PrepareOptions.m_bDeGhost);
        // The slider runs from 1 to 100 and the record from 0 to 1, so a value v becomes (v - 1) /
        // 99: 80 gives 79/99, about 0.798.
        QCOMPARE(CExposure::sm_PrepareOptions.m_fDeGhost, 79.0f / 99.0f);
        // Window to dock: every closing hands the state back.
        w->m_pDeGhostGroupBox->setChecked(false);
        w->m_pDeGhostLocalComboBox->setCurrentIndex(1);
        w->m_pDeGhostSlider->SetValueInt(20);
        // Showing the window clears m_bConfirmed, so the true checked below comes from this click.
        // Closing is also what takes the three values set above back to the dock.
        w->show();
        w->m_pConfirmButton->click();
        QVERIFY(w->m_bConfirmed);
        QVERIFY(!dock->m_pDeGhostGroupBox->isChecked());
        QCOMPARE(dock->m_pDeGhostLocalComboBox->currentIndex(), 1);
        QCOMPARE(dock->m_pDeGhostSlider->value(), 20);
        QCOMPARE(dock->m_pDeGhostBlendSlider->GetValueF(), 1.0f); // blend off without de-ghosting
    }

    // The order matters: rememberGroupboxStates() has to come before disableAllGroupboxStates(),
    // or the recovery would bring back a window with everything off.
    void groupStatesAreRememberedAndRecovered()
    {
        Scope scope;
        HDRRAWDevelopmentWindow w(nullptr);
        // White balance is off by default and optimisation on. Turning both round makes the
        // remembered state differ from the defaults, so a recovery that merely reset the window
        // would fail.
        w.m_pWhiteBalanceGroupBox->setChecked(true);
        w.m_pOptimizeGroupBox->setChecked(false);
        w.rememberGroupboxStates();
        w.disableAllGroupboxStates();
        for (QGroupBox* g : {w.m_pColorspaceGroupBox, w.m_pWhiteBalanceGroupBox, w.m_pDenoiseGroupBox,
                             w.m_pOptimizeGroupBox, w.m_pAlignmentGroupBox, w.m_pDeGhostGroupBox})
            QVERIFY(!g->isChecked());
        // Switching the groups off reaches the loaders' records at once, without any closing of
        // the window.
        QVERIFY(!CExposure::sm_PrepareOptions.m_bAlignment && !CExposure::sm_PrepareOptions.m_bWhiteBalance);
        QVERIFY(w.m_pRAWNormalizeCheckBox->isChecked()); // the RAW options stay in force
        w.recoverGroupboxStates();
        QVERIFY(w.m_pWhiteBalanceGroupBox->isChecked() && w.m_pAlignmentGroupBox->isChecked());
        QVERIFY(!w.m_pOptimizeGroupBox->isChecked());
        QVERIFY(CExposure::sm_PrepareOptions.m_bWhiteBalance && !CExposure::sm_PrepareOptions.m_bOptimize);
    }

    // ---------------------------------------------------------------- white balance

    void presetRowsSetTheTemperature_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<float>("kelvin");
        QTest::addColumn<int>("spin");
        QTest::addColumn<bool>("hiddenNumber");
        // The automatic row is the odd one: its temperature is the negative marker, while the spin
        // box holds 1000 in transparent text. In the other rows the spin box shows the temperature
        // itself.
        QTest::newRow("automatisch") << 0 << -0.99994f << 1000 << true;
        QTest::newRow("Kerzenschein") << 1 << 1500.0f << 1500 << false;
        QTest::newRow("Morgen-/Abendsonne") << 7 << 5000.0f << 5000 << false;
        QTest::newRow("nördliches Himmelslicht") << 13 << 15000.0f << 15000 << false;
    }
    void presetRowsSetTheTemperature()
    {
        QFETCH(int, row);
        QFETCH(float, kelvin);
        QFETCH(int, spin);
        QFETCH(bool, hiddenNumber);
        Scope scope;
        HDRRAWDevelopmentWindow w(nullptr);
        // The list starts on row 0, and selecting the current row again signals no change. Going
        // through row 5 first makes the step to row 0 a real change as well.
        w.m_pWhiteBalanceListWidget->setCurrentRow(5);
        w.m_pWhiteBalanceListWidget->setCurrentRow(row);
        QVERIFY(std::fabs(w.m_fWhiteBalanceTemperature - kelvin) < 1e-3f);
        QCOMPARE(CExposure::sm_PrepareOptions.m_fWhiteBalanceTemperature, w.m_fWhiteBalanceTemperature);
        QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), spin);
        QCOMPARE(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: transparent"), hiddenNumber);
        // The scale has to have a picture after each choice, the automatic one included.
        QVERIFY(!w.m_pWhiteBalanceColorLabel->pixmap().isNull());
    }

    void presetRowsAreTintedAndTheLastIsHidden()
    {
        Scope scope;
        HDRRAWDevelopmentWindow w(nullptr);
        QListWidget* list = w.m_pWhiteBalanceListWidget;
        // Row 0 is automatic, rows 1 to 13 are fixed temperatures, and row 14 is the hidden one
        // that stands for no preset at all.
        QCOMPARE(list->count(), 15);
        QCOMPARE(list->item(0)->text(), QStringLiteral("automatisch"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Glühbirne 60 Watt"));
        QCOMPARE(list->item(2)->data(Qt::UserRole).toInt(), 2680);
        QCOMPARE(list->item(14)->text(), QStringLiteral("###invisible###"));
        QVERIFY(list->item(14)->isHidden());
        // Automatic has no temperature to derive a colour from, so its row keeps the plain
        // background.
        QCOMPARE(list->item(0)->background().style(), Qt::NoBrush);
        for (int row : {1, 10, 13}) {
            float r = 0, g = 0, b = 0;
            // The expected tint is computed afresh from the temperature stored in the row, which
            // ties the colour and the number of a row together.
            VX_UI_GetRGBFromTemperatur(&r, &g, &b, list->item(row)->data(Qt::UserRole).toFloat());
            QCOMPARE(list->item(row)->background().color(),
                     QColor(int(255.0f * r), int(255.0f * g), int(255.0f * b), 64));
        }
        // Making the hidden row current changes nothing.
        list->setCurrentRow(9);
        // The window moves to this row itself when a temperature comes from the scale or the
        // keyboard. If the row set a temperature of its own, it would overwrite the one just
        // picked; here the 5700 of row 9 has to survive.
        list->setCurrentRow(14);
        QCOMPARE(w.m_fWhiteBalanceTemperature, 5700.0f);
        QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), 5700);
    }

    // The window with its tinted presets and the scale, for a visual check.
    void screenshot()
    {
        // The variable holds the path of the picture to write. Without it the test is skipped, so
        // normal runs leave no file behind.
        const QString shot = qEnvironmentVariable("ZO_RAWDEV_SCREENSHOT");
        if (shot.isEmpty())
            QSKIP("ZO_RAWDEV_SCREENSHOT names no picture");
        Scope scope;
        const QString oldTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
        // The theme is global to the application, so the guard puts it back even when a check
        // below returns early.
        const auto restore = qScopeGuard([&] { QIcon::setThemeName(oldTheme); });
        HDRRAWDevelopmentWindow w(nullptr);
        w.m_pWhiteBalanceGroupBox->setChecked(true);
        w.m_pColorspaceGroupBox->setChecked(true);
        w.m_pDenoiseGroupBox->setChecked(true);
        w.m_pWhiteBalanceListWidget->setCurrentRow(7);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // An exposed window may not have finished painting yet; the extra time lets the picture
        // show the final state.
        QTest::qWait(200);
        // save() picks the format from the path's suffix and returns false when it cannot write,
        // which fails the test.
        QVERIFY(w.grab().save(shot));
    }

    // A position x on the scale gives x / 270 * 15500 + 1000 kelvin. At x = 100 that is about
    // 6740.74: the window keeps the fraction, and the spin box shows 6740. Positions beyond the
    // ends count as the ends, so -40 gives 1000 and 400 gives 16500.
    void theScalePicksAndClampsWithoutRounding()
    {
        Scope scope;
        HDRRAWDevelopmentWindow w(nullptr);
        w.show();
        // An unchecked group disables its children, and a disabled widget takes no mouse input, so
        // the group is switched on first.
        w.m_pWhiteBalanceGroupBox->setChecked(true);
        HDRWhiteBalanceLabel* scale = w.m_pWhiteBalanceColorLabel;
        // The expected temperatures below are computed with this width, so another width has to
        // fail here and not as a puzzling temperature.
        QCOMPARE(scale->width(), 270);
        struct Case {
            QPoint at;
            float kelvin;
        };
        const Case cases[] = {
            {QPoint(0, 10), 1000.0f},
            {QPoint(100, 10), 100.0f / 270.0f * 15500.0f + 1000.0f},
            {QPoint(-40, 10), 1000.0f},
            {QPoint(400, 10), 16500.0f},
        };
        bool pressed = false;
        for (const Case& c : cases) {
            // The first case presses, the others drag with the button held.
            if (!pressed)
                QTest::mousePress(scale, Qt::LeftButton, Qt::NoModifier, c.at);
            else {
                // A drag is a move event with no button changing and the left one held. Sending it
                // straight to the label also delivers positions outside its area, as happens when
                // a user drags past the edge.
                QMouseEvent move(QEvent::MouseMove, QPointF(c.at), scale->mapToGlobal(QPointF(c.at)), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(scale, &move);
            }
            pressed = true;
            // The tolerance is much smaller than the fraction of 6740.74, so a temperature rounded
            // to whole kelvin would fail.
            QVERIFY2(std::fabs(w.m_fWhiteBalanceTemperature - c.kelvin) < 0.01f, qPrintable(QString::number(c.kelvin)));
            QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), int(std::trunc(c.kelvin)));
            // A picked temperature belongs to no preset, so the list stands on its hidden last
            // row.
            QCOMPARE(w.m_pWhiteBalanceListWidget->currentRow(), 14);
            QVERIFY(!w.m_pWhiteBalanceSpinBox->styleSheet().contains("transparent"));
        }
        QTest::mouseRelease(scale, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }

    // The spin box holds 1000 under automatic too, so the window has to tell an edit from a mere
    // visit by whether the number changed, not by the number itself.
    void typingTakesTheNumberButAVisitKeepsAutomatic()
    {
        Scope scope;
        HDRRAWDevelopmentWindow w(nullptr);
        // Passing through the spin box after "automatisch" keeps the automatic row.
        emit w.m_pWhiteBalanceSpinBox->editingFinished();
        QCOMPARE(w.m_pWhiteBalanceListWidget->currentRow(), 0);
        QVERIFY(w.m_fWhiteBalanceTemperature < 0.0f);
        QVERIFY(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: transparent"));
        // Typing a number takes it, and no visible preset stays chosen.
        w.m_pWhiteBalanceSpinBox->setValue(4321);
        // The number becomes visible as soon as it changes, before the editing is finished.
        QVERIFY(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: black"));
        emit w.m_pWhiteBalanceSpinBox->editingFinished();
        QCOMPARE(w.m_fWhiteBalanceTemperature, 4321.0f);
        QCOMPARE(w.m_pWhiteBalanceListWidget->currentRow(), 14);
        QCOMPARE(CExposure::sm_PrepareOptions.m_fWhiteBalanceTemperature, 4321.0f);
        // Typing 1000 on purpose after "automatisch" is a temperature too.
        w.m_pWhiteBalanceListWidget->setCurrentRow(0);
        // The box already holds 1000, and setting the same value again would signal nothing. The
        // detour over 1001 makes the 1000 a real change, as typing it would.
        w.m_pWhiteBalanceSpinBox->setValue(1001);
        w.m_pWhiteBalanceSpinBox->setValue(1000);
        emit w.m_pWhiteBalanceSpinBox->editingFinished();
        QCOMPARE(w.m_fWhiteBalanceTemperature, 1000.0f);
    }

    // ---------------------------------------------------------------- closing and the file

    void everyWayOutWritesTheFile_data()
    {
        // The number picks the branch in the test: 0 clicks the confirm button, 1 closes the
        // window, 2 presses Escape. Only the first counts as confirmed, though all three save.
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirm button") << 0 << true;
        QTest::newRow("title bar") << 1 << false;
        QTest::newRow("Escape") << 2 << false;
    }
    void everyWayOutWritesTheFile()
    {
        QFETCH(int, way);
        QFETCH(bool, confirmed);
        Scope scope;
        HDRRAWDevelopmentWindow w(nullptr);
        // Connected before the window opens, so a signal sent twice for one closing, or at the
        // wrong moment, would show in the count.
        QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.m_bConfirmed);
        // Index 0 differs from the default 1, so the value found in the file has to come from this
        // window.
        w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(0);
        if (way == 0)
            w.m_pConfirmButton->click();
        else if (way == 1)
            w.close();
        else
            QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.m_bConfirmed, confirmed);
        QCOMPARE(closed.count(), 1);
        QVERIFY(QFile::exists(scope.IniPath()));
        QCOMPARE(QSettings(scope.IniPath(), QSettings::IniFormat).value("m_pAlignmentMTBsizeComboBox").toInt(), 0);
        // The engine takes a size, not the index: index 0 becomes 2, and further down index 2
        // becomes 6. This happens on an unconfirmed closing too, because the file is written there
        // as well.
        QCOMPARE(VX_align_mtb_size, 2); // pushed while writing
        // The next showing starts unconfirmed.
        w.show();
        QVERIFY(!w.m_bConfirmed);
        w.close();
    }

    void theFileHoldsTheKeysInOrderAndReadsBackEveryWidget()
    {
        Scope scope;
        {
            // The inner block destroys this window before the second one is built, so only one
            // exists at a time.
            HDRRAWDevelopmentWindow w(nullptr);
            // Away from every default, sliders at their ends included.
            for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
                if (b->isCheckable())
                    b->setChecked(!b->isChecked());
            for (QGroupBox* g : w.findChildren<QGroupBox*>())
                if (g->isCheckable())
                    g->setChecked(!g->isChecked());
            w.m_pScaleSpinBox->setValue(250.0);
            w.m_pScaleComboBox->setCurrentIndex(0);
            w.m_pColorspaceComboBox->setCurrentIndex(8);
            w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
            w.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
            w.m_pDeGhostLocalComboBox->setCurrentIndex(0);
            w.m_pDenoiseSlider->SetValueInt(100);
            w.m_pDeGhostBlendSlider->SetValueInt(200);
            // Unlike the two ends, this value is no round fraction: 36/99 on a scale from 0 to 1.
            // A loss on the way to the file and back would show here.
            w.m_pDeGhostSlider->SetValueInt(37);
            w.ToSettings("rawdev");
        }
        // The INI writer sorts the keys; all 52 are there under their widgets' names.
        QStringList written = keysInFile(scope.IniPath()), expected = kKeys;
        // Sorting both lists takes the order out of the comparison but keeps duplicates, so a key
        // written twice fails as well as one left out.
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);
        QFile file(scope.IniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The line end belongs to the check: it rules out a fraction or any other tail after the
        // 250.
        QVERIFY(text.contains("m_pScaleSpinBox=250\n")); // the percentage itself
        QVERIFY(text.contains("m_pColorspaceComboBox=8\n"));

        // Set to something else than the expected 6, so that the 6 has to come from the second
        // window reading index 2.
        VX_align_mtb_size = 4;
        HDRRAWDevelopmentWindow again(nullptr);
        QCOMPARE(VX_align_mtb_size, 6);
        QCOMPARE(again.m_pDenoiseSlider->value(), 100);
        QCOMPARE(again.m_pDeGhostBlendSlider->value(), 200);
        QCOMPARE(again.m_pDeGhostSlider->value(), 37);
        QCOMPARE(again.m_pScaleSpinBox->value(), 250.0);
        // Written again, the file is the same: every stored widget came back.
        const QSettings first(scope.IniPath(), QSettings::IniFormat);
        // QSettings objects on the same file share their data within a process, so the first one
        // may show the new values after the second saving. The strings are copied out before that.
        QMap<QString, QString> before;
        for (const QString& key : kKeys)
            before[key] = first.value(key).toString();
        again.ToSettings("rawdev");
        const QSettings second(scope.IniPath(), QSettings::IniFormat);
        for (const QString& key : kKeys)
            QCOMPARE(second.value(key).toString(), before[key]);
        // Nothing of the picker is stored: it starts on "automatisch".
        QVERIFY(again.m_pWhiteBalanceGroupBox->isChecked());
        QCOMPARE(again.m_pWhiteBalanceListWidget->currentRow(), 0);
    }

    void handEditedFilesAreReadAsFarAsTheyFit_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QVariant>("expected");
        // Numbers outside the range are pulled to its nearest end, here 900.
        QTest::newRow("scale above range") << QByteArray("m_pScaleSpinBox=1000\n") << "scale" << QVariant(900.0);
        // The percentage has no decimals, so 55.6 is rounded to 56, not cut to 55.
        QTest::newRow("scale fraction") << QByteArray("m_pScaleSpinBox=55.6\n") << "scale" << QVariant(56.0);
        QTest::newRow("scale text") << QByteArray("m_pScaleSpinBox=abc\n") << "scale" << QVariant(100.0);
        // An index the combo box does not have falls back to the default 1 instead of the nearest
        // entry. Passed on as it is, -1 would leave the box with no selection.
        QTest::newRow("colour space -1") << QByteArray("m_pColorspaceComboBox=-1\n") << "colorspace" << QVariant(1);
        QTest::newRow("colour space 99") << QByteArray("m_pColorspaceComboBox=99\n") << "colorspace" << QVariant(1);
        QTest::newRow("colour space text")
            << QByteArray("m_pColorspaceComboBox=Adobe\n") << "colorspace" << QVariant(1);
        QTest::newRow("colour space 3") << QByteArray("m_pColorspaceComboBox=3\n") << "colorspace" << QVariant(3);
        // The file holds the fraction, not the slider's number: 0.5 * 99 + 1 is 50.5, rounded to
        // 51.
        QTest::newRow("slider plain") << QByteArray("m_pDenoiseSlider=0.5\n") << "denoise" << QVariant(51);
        // Files of older versions hold the fractions as serialised float variants (0.5 and 1).
        QTest::newRow("slider variant") << QByteArray("m_pDenoiseSlider=@Variant(\\0\\0\\0\\x87?\\0\\0\\0)\n")
                                        << "denoise" << QVariant(51);
        QTest::newRow("slider variant 1")
            << QByteArray("m_pDenoiseSlider=@Variant(\\0\\0\\0\\x87?\\x80\\0\\0)\n") << "denoise" << QVariant(100);
        // NaN compares false with any limit, so clamping alone need not catch it; it has to end at
        // the default 25. The huge number in the next row is a real one and ends at the maximum.
        QTest::newRow("slider NaN") << QByteArray("m_pDenoiseSlider=nan\n") << "denoise" << QVariant(25);
        QTest::newRow("slider huge") << QByteArray("m_pDenoiseSlider=1e30\n") << "denoise" << QVariant(100);
        QTest::newRow("slider text") << QByteArray("m_pDenoiseSlider=soft\n") << "denoise" << QVariant(25);
        QTest::newRow("two quality buttons")
            << QByteArray("m_pAlignmentQualityButton1=true\nm_pAlignmentQualityButton4=true\n") << "align"
            << QVariant(3);
        // This switches off the default's own button, so none is down and the getter's fallback 1
        // applies.
        QTest::newRow("no quality button")
            << QByteArray("m_pAlignmentQualityButton2=false\n") << "align" << QVariant(1);
        // The lower number wins, not the first line: Typ6Button stands first in the file, and the
        // result is still 2.
        QTest::newRow("two picture types") << QByteArray("Typ6Button=true\nTyp2Button=true\n") << "type" << QVariant(2);
        // The last line breaks off inside a key and has no '='. The complete line before it still
        // has to count.
        QTest::newRow("truncated") << QByteArray("m_pScaleComboBox=2\nm_pDeGhostSlid") << "method" << QVariant(2);
        // These rows expect the engine's size and not the index in the file: 2 gives 6, 0 gives 2.
        QTest::newRow("MTB 2") << QByteArray("m_pAlignmentMTBsizeComboBox=2\n") << "mtb" << QVariant(6);
        QTest::newRow("MTB 7") << QByteArray("m_pAlignmentMTBsizeComboBox=7\n") << "mtb" << QVariant(4);
        QTest::newRow("MTB 0") << QByteArray("m_pAlignmentMTBsizeComboBox=0\n") << "mtb" << QVariant(2);
    }
    void handEditedFilesAreReadAsFarAsTheyFit()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, widget);
        QFETCH(QVariant, expected);
        Scope scope;
        scope.WriteIni(lines);
        // A known start value that differs from the 6 and the 2 in the table, so those rows pass
        // only if building the window sets the engine.
        VX_align_mtb_size = 4;
        HDRRAWDevelopmentWindow w(nullptr);
        // Collects the readable state under the short names used in the table. at() throws for a
        // name not listed here, so a new name in the table needs an entry.
        const std::map<QString, QVariant> actual = {
            {"scale", w.m_pScaleSpinBox->value()},
            {"colorspace", w.m_pColorspaceComboBox->currentIndex()},
            {"denoise", w.m_pDenoiseSlider->value()},
            {"align", w.GetAlignQualityByCheckdState()},
            {"type", w.getImageTypeIndex()},
            {"method", w.m_pScaleComboBox->currentIndex()},
            {"mtb", VX_align_mtb_size},
        };
        QCOMPARE(actual.at(widget), expected);
        // Whatever the file held, the conversion gets a colour space it has.
        QVERIFY(CExposure::sm_PrepareOptions.m_iColorspace >= 0 &&
                CExposure::sm_PrepareOptions.m_iColorspace < kColorSpaceCount);
        // The check behind the NaN row: the slider's default alone would not show whether the
        // record got a usable number.
        QVERIFY(std::isfinite(CExposure::sm_PrepareOptions.m_fDenoise));
    }

    // A "rawdev.ini" that is no file the window wrote (a sparse file of
    // gigabytes with good keys first, a FIFO) is not read, so the window
    // starts on the defaults, and it is not written over.
    void aStrayFileIsNeitherReadNorReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sparse file of 3 GiB") << "sparse";
        QTest::newRow("fifo") << "fifo";
    }
    void aStrayFileIsNeitherReadNorReplaced()
    {
        QFETCH(QString, kind);
        Scope scope;
        const QString path = scope.IniPath();
        if (kind == QLatin1String("sparse")) {
            // The file starts with a valid key, so a window that read it would show 250 instead of
            // the default 100.
            scope.WriteIni("m_pScaleSpinBox=250\n");
            // Extending a file this way sets its length without writing the data. The cast
            // matters: 3 << 30 is 3221225472, more than a 32-bit int can hold.
            QVERIFY(QFile(path).resize(qint64(3) << 30));
        } else {
            // Opening a FIFO for reading normally blocks until someone writes to it, so a window
            // that simply opened the path would hang here.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        const QFileInfo before(path);
        HDRRAWDevelopmentWindow w(nullptr);
        QCOMPARE(w.m_pScaleSpinBox->value(), 100.0);
        // Gives the window something new to save, so that an unchanged path afterwards means the
        // writing was refused.
        w.m_pScaleSpinBox->setValue(300.0);
        w.ToSettings("rawdev");
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        // False for the FIFO and true for the sparse file. A save that put a new file in place
        // would change it for the first, and the size below would change for the second.
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.size(), before.size());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it, as
// the next line does.
ZO_REGISTER_TEST(HDRRAWDevelopmentWindowTest)
#include "hdrrawdevelopmentwindow_test.moc"
