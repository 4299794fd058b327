// The post-processing dock's project keys: their order and types, what the
// reader makes of absent keys, and bad values that must neither crash nor run long.
#include "VX_settings.h"
#include "cstencilpainter.h"
#include "dockfixture.h"
#include "hdrcollapsible.h"
#include "hdrmainwindow.h"
#include "hdrpostprocesslistwidget.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "threadtime.h"
#include "windowtesthelpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace
{
// Engine modes the reader sets, put back afterwards.
auto KeepEngineModes()
{
    // The four modes are read when the function is called, and the guard holds them as copies. The
    // caller has to keep the returned guard in a named variable: as an unnamed temporary it would
    // end with the statement and put the modes back before the test has changed them.
    const int film = VX_UI_GetFilmTypeAfterPPMode(), pano = VX_UI_GetPanoramaMode(),
              radius = VX_UI_GetRadiusDisplayMode(), light = VX_UI_GetTonemappingMultipleMode();
    return qScopeGuard([=] {
        VX_UI_SetFilmTypeAfterPPMode(film);
        VX_UI_SetPanoramaMode(pano);
        VX_UI_SetRadiusDisplayMode(radius);
        VX_UI_SetTonemappingMultipleMode(light);
    });
}

// The dock of a quiet main window with its stencil painter, and a folder for project files.
struct SStencilReader {
    // Must stay the first member: the initialisers run in the order of declaration, and both
    // pointers below are fetched from its window. They are plain pointers, to be used only while
    // this struct lives.
    SQuietWindow quiet;
    HDRPostProcessingDockWidget* dock = quiet.window->PostProcessingDockWidget();
    CStencilPainter* painter = quiet.window->StencilPainter();
    QTemporaryDir dir;
};

// Keys come back with their full path, so nested ones such as
// PostProcessingDock/StructureDetectionRecoverTyp0/Value1 pass the filter as well.
QStringList DockKeys(QSettings& s)
{
    QStringList keys;
    for (QString const& k : s.allKeys())
        if (k.startsWith(QLatin1String("PostProcessingDock/")))
            keys << k;
    return keys;
}
} // namespace

class DockProjectKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // One dock saves and a second, fresh one loads, so a state found in the second can only come
    // from its own start state or the file. The switches are therefore moved away from their start
    // state before saving.
    void keysRoundTripWithTheirTypes()
    {
        auto engine = KeepEngineModes();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        {
            // The block ends the saving dock and its QSettings before the path is opened again.
            // The destructor of QSettings writes out what is still pending.
            auto dock = MakeQuietDock();
            dock->m_pTonemappingCollapsible->Collapse(true);
            dock->m_pPostProcessCollapsible->Collapse(false);
            // A click toggles. Enhance and mask start checked and go off, while panorama starts
            // unchecked and goes on, which is what the checks after loading expect.
            dock->m_pFilterEnhanceButton->click();
            dock->m_pFilterMaskButton->click();
            dock->m_pFilterPanoramaButton->click();
            dock->m_pPanoramaModeCheckBox->setChecked(true);
            dock->m_pRadiusDisplayButton->setChecked(true);
            // Clears the whole row first, so that switch 1 is the only one checked when the
            // project is saved.
            dock->SetAllOptimizerButtonsInActive();
            dock->m_apOptimizerSwitches[1]->setChecked(true);
            dock->m_pSelectivePainterSwitch->setChecked(true);
            dock->m_pFractalGrainSwitch->setChecked(true);
            VX_UI_SetFilmTypeAfterPPMode(0);
            QSettings s(path, QSettings::IniFormat);
            dock->SaveProject(s, QString());
        }
        QSettings s(path, QSettings::IniFormat);
        const QStringList keys = DockKeys(s);
        for (const char* k :
             {"ToneMapping", "ParnoramaMode", "StructureDetectionRecoverTyp0/Value1",
              "StructureDetectionRecoverTyp10/Value4", "StencilAmount", "m_pGrainFraktalIterationSlider"})
            QVERIFY2(keys.contains(QStringLiteral("PostProcessingDock/") + QLatin1String(k)), k);
        // The amount is written even when there is no stencil, but no numbered group may follow
        // it.
        QVERIFY(!keys.contains(QStringLiteral("PostProcessingDock/Stencil0/srcx")));
        // Compares the stored type as well as the value's presence: a double or a text would
        // convert to the same number yet fail here.
        QCOMPARE(s.value("PostProcessingDock/GreyScaleColor").typeId(), int(QMetaType::Float));
        QCOMPARE(s.value("PostProcessingDock/FilmTypPrePost").toInt(), 0);

        auto dock = MakeQuietDock();
        // The opposite of the saved 0, so the check for 0 further down passes only if LoadProject
        // itself sets the mode.
        VX_UI_SetFilmTypeAfterPPMode(1);
        dock->LoadProject(s, QString());
        QVERIFY(dock->m_pTonemappingCollapsible->IsOpened());
        QVERIFY(!dock->m_pPostProcessCollapsible->IsOpened());
        QVERIFY(!dock->m_pFilterEnhanceButton->isChecked() && !dock->m_pFilterMaskButton->isChecked());
        QVERIFY(dock->m_pFilterGeometryButton->isChecked() && dock->m_pFilterArtisticButton->isChecked());
        QVERIFY(dock->m_pFilterPanoramaButton->isChecked());
        QVERIFY(dock->m_pPanoramaModeCheckBox->isChecked() && VX_UI_GetPanoramaMode() == 1);
        QVERIFY(dock->m_pRadiusDisplayButton->isChecked() && VX_UI_GetRadiusDisplayMode() == 1);
        QVERIFY(dock->m_apOptimizerSwitches[1]->isChecked() && !dock->m_apOptimizerSwitches[0]->isChecked());
        QVERIFY(dock->m_pSelectivePainterSwitch->isChecked() && dock->m_pFractalGrainSwitch->isChecked());
        QCOMPARE(VX_UI_GetFilmTypeAfterPPMode(), 0);
        // The list follows the restored switches: 41 less 5 enhance, 5 mask and 6 more flat-only operators.
        int shown = 0;
        // Filtered rows stay in the list and are merely hidden, so count() alone would give all
        // 41. Only rows not hidden are added up: 41 - 5 - 5 - 6 = 25.
        for (int r = 0; r < dock->m_pPostProcessList->count(); ++r)
            shown += dock->m_pPostProcessList->item(r)->isHidden() ? 0 : 1;
        QCOMPARE(shown, 25);
    }

    void withoutKeysTheReaderGivesItsDefaults()
    {
        auto engine = KeepEngineModes();
        QTemporaryDir dir;
        // Nothing is ever written to this file, so each lookup in it falls back to the default the
        // reader passes.
        QSettings empty(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
        auto dock = MakeQuietDock();
        // Everything set from here to the load differs from what is expected afterwards, except
        // optimizer switch 3. A reader that skipped absent keys would leave film type 0, multiple
        // mode 2 and structure type 4 in place and fail.
        dock->m_apOptimizerSwitches[3]->setChecked(true);
        dock->m_pFilterPanoramaButton->setChecked(true);
        VX_UI_SetFilmTypeAfterPPMode(0);
        VX_UI_SetTonemappingMultipleMode(2);
        dock->setStructureType(4);
        dock->LoadProject(empty, QString());
        QVERIFY(!dock->m_pTonemappingCollapsible->IsOpened() && !dock->m_pPostProcessCollapsible->IsOpened());
        for (QPushButton* b :
             {dock->m_pFilterEnhanceButton, dock->m_pFilterGeometryButton, dock->m_pFilterExposureButton,
              dock->m_pFilterColorizeButton, dock->m_pFilterSmoothButton, dock->m_pFilterArtisticButton})
            QVERIFY(!b->isChecked());
        // The odd one out: without its key the mask filter comes up checked, while the other
        // filter buttons come up unchecked.
        QVERIFY(dock->m_pFilterMaskButton->isChecked());
        QVERIFY(!dock->m_pFilterPanoramaButton->isChecked());
        QVERIFY(!dock->m_pPanoramaModeCheckBox->isChecked() && !dock->m_pRadiusDisplayButton->isChecked());
        QCOMPARE(VX_UI_GetFilmTypeAfterPPMode(), 1);
        QCOMPARE(VX_UI_GetTonemappingMultipleMode(), 0);
        QCOMPARE(dock->getStructureType(), 0);
        // Absent optimizer keys must not clear the row, unlike the filter buttons above, which are
        // overwritten by their defaults.
        QVERIFY(dock->m_apOptimizerSwitches[3]->isChecked()); // the new project's state stays
    }

    void valuesOfTheWrongKindReadAsQVariantConvertsThem()
    {
        auto engine = KeepEngineModes();
        QTemporaryDir dir;
        QSettings s(dir.filePath(QStringLiteral("bad.ini")), QSettings::IniFormat);
        // Index 99, index -7 and the unknown profile name have no check of their own. The test for
        // them is that LoadProject returns without using them as a valid index or name.
        s.setValue("PostProcessingDock/OptimizeType", 99);
        s.setValue("PostProcessingDock/ScaSelectIndex", -7);
        s.setValue("PostProcessingDock/FusionProfileName", QStringLiteral("a profile long gone"));
        s.setValue("PostProcessingDock/FilmTypPrePost", QStringLiteral("nach"));
        s.setValue("PostProcessingDock/OptimizerSharpenChecked", QStringLiteral("1"));
        auto dock = MakeQuietDock();
        VX_UI_SetFilmTypeAfterPPMode(1);
        dock->LoadProject(s, QString());
        // The key exists, so the default of 1 does not apply. The conversion of "nach" to a number
        // fails and yields 0, which replaces the 1 set before loading.
        QCOMPARE(VX_UI_GetFilmTypeAfterPPMode(), 0); // text that is no number reads as 0
        // The text "1" converts to true, so a switch stored as text is still honoured.
        QVERIFY(dock->m_apOptimizerSwitches[4]->isChecked());
    }

    // The amount decides how many groups are read, bounded by the painter's limit. All cases share
    // one painter, so "none" after "three" also shows that loading removes the stencils of the
    // project before.
    void stencilsAreReadUpToThePaintersLimit()
    {
        SStencilReader reader;
        HDRPostProcessingDockWidget* dock = reader.dock;
        CStencilPainter* painter = reader.painter;
        QTemporaryDir& dir = reader.dir;
        // 4000000000 fits an unsigned 32-bit number but not a signed one. Its 205 groups exceed
        // the expected 200 by five, so the count stops at the limit and not for want of data. With
        // "none", two groups exist and must be ignored.
        const struct {
            const char* what;
            QVariant amount;
            int groups; // groups written with all seven keys
            unsigned expected;
        } cases[] = {
            {"three", 3, 3, 3u},
            {"none", 0, 2, 0u},
            {"four thousand million", QVariant::fromValue(4000000000u), 205, 200u},
            {"negative", -5, 3, 0u},
        };
        for (auto const& c : cases) {
            QSettings s(dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".ini")), QSettings::IniFormat);
            s.setValue("PostProcessingDock/StencilAmount", c.amount);
            for (int i = 0; i < c.groups; ++i) {
                const QString g = QStringLiteral("PostProcessingDock/Stencil%1/").arg(i);
                s.setValue(g + "srcx", 0.1);
                s.setValue(g + "srcy", 0.2);
                s.setValue(g + "radius", QVariant::fromValue(0.02f));
                s.setValue(g + "opacity", QVariant::fromValue(1.0f));
                // Each group gets a target of its own, so a swapped or repeated record shows:
                // group 1 has to come back with 0.001.
                s.setValue(g + "dstx", 0.001 * i);
                s.setValue(g + "dsty", 0.4);
                s.setValue(g + "findbestmatch", false);
            }
            // The work it costs, which a busy machine does not stretch.
            const double before = ThreadCpuMs();
            dock->LoadProject(s, QString());
            // A loop that ran to the stored amount instead of the limit would go round four
            // thousand million times and exceed this bound.
            QVERIFY2(ThreadCpuMs() - before < 5000, c.what);
            QVERIFY2(painter->GetNumStencils() == c.expected,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what)).arg(painter->GetNumStencils())));
            // Index 1 exists only with two or more stencils, so the cases that expect none skip
            // the look at the data.
            if (c.expected >= 2) {
                QCOMPARE(painter->GetStencilData(1).ptDstPosRel, QPointF(0.001, 0.4));
                QCOMPARE(painter->GetStencilData(0).ptSrcPosRel, QPointF(0.1, 0.2));
            }
        }
    }

    // A cut-off or damaged stencil record brings back no stencil and says so,
    // in the log and to the user (which record, why); the good stencils
    // already in the painter are gone with the old project, the keys after
    // the stencils are read. A value that is no (finite) number is damage,
    // not 0: a position of 0 would put the correction at the picture's edge.
    void damagedStencilRecordsAreDroppedAndNamed()
    {
        SStencilReader r;
        // Looked up in the dock's own translation context, so the comparison holds in whatever
        // language the test runs.
        const QString noNumber = QCoreApplication::translate("HDRPostProcessingDockWidget", "%1 ist keine Zahl");
        // For a range error `named` ends in a space after "Stencil1": the box must name the whole
        // record there, without a slash and a single key. With "banana" for findbestmatch, a plain
        // conversion to bool would give true, so the reader has to reject the text itself.
        const struct {
            const char* what;
            const char* key; // below PostProcessingDock/
            QVariant value;  // invalid: the key is missing
            const char* log;
            const char* named; // in the box
            bool numberText;   // the box says that it is no number
        } cases[] = {
            {"cut off before the radius", "Stencil1/radius", QVariant(), "stencil 1 has no \"radius\"",
             "PostProcessingDock/Stencil1/radius", false},
            {"cut off before dsty", "Stencil1/dsty", QVariant(), "stencil 1 has no \"dsty\"",
             "PostProcessingDock/Stencil1/dsty", false},
            {"radius beyond any picture", "Stencil1/radius", QVariant::fromValue(1e30f), "stencil 1 lies out of range",
             "PostProcessingDock/Stencil1 ", false},
            {"negative radius", "Stencil1/radius", -0.02, "stencil 1 lies out of range", "PostProcessingDock/Stencil1 ",
             false},
            {"source far away", "Stencil1/srcx", 1e12, "stencil 1 lies out of range", "PostProcessingDock/Stencil1 ",
             false},
            {"radius that is no number", "Stencil1/radius", QStringLiteral("gross"),
             "stencil 1: \"radius\" is no number", "PostProcessingDock/Stencil1/radius", true},
            {"target that is no number", "Stencil1/dstx", QStringLiteral("banana"), "stencil 1: \"dstx\" is no number",
             "PostProcessingDock/Stencil1/dstx", true},
            {"source not finite", "Stencil1/srcy", QStringLiteral("nan"), "stencil 1: \"srcy\" is no number",
             "PostProcessingDock/Stencil1/srcy", true},
            {"target infinite", "Stencil1/dsty", QVariant::fromValue(float(INFINITY)),
             "stencil 1: \"dsty\" is no number", "PostProcessingDock/Stencil1/dsty", true},
            {"opacity that is no number", "Stencil1/opacity", QStringLiteral("halb"),
             "stencil 1: \"opacity\" is no number", "PostProcessingDock/Stencil1/opacity", true},
            {"best match that is no switch", "Stencil1/findbestmatch", QStringLiteral("banana"),
             "stencil 1: \"findbestmatch\" is neither true nor false", "PostProcessingDock/Stencil1/findbestmatch",
             false},
            {"amount that is no number", "StencilAmount", QStringLiteral("drei"), "the stencil amount is no number",
             "PostProcessingDock/StencilAmount", true},
        };
        for (auto const& c : cases) {
            // A good stencil is put in before each load. Without it the final count of 0 would
            // also hold if the reader had left the painter alone.
            SStencilData kept;
            kept.ptDstPosRel = QPointF(0.5, 0.5);
            kept.ptSrcPosRel = QPointF(0.2, 0.2);
            QVERIFY(r.painter->SetStencilData(0, kept));
            QSettings s(r.dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".ini")), QSettings::IniFormat);
            s.setValue("PostProcessingDock/StencilAmount", 3);
            // Records 0 and 2 stay good and only record 1 or the amount is damaged, so a count of
            // 0 means that one bad record drops them all. Opacity and findbestmatch are left out
            // on purpose of the base data: record 0 lacks both, yet the log must name stencil 1.
            for (int i = 0; i < 3; ++i) {
                const QString g = QStringLiteral("PostProcessingDock/Stencil%1/").arg(i);
                for (const char* k : {"srcx", "srcy", "dstx", "dsty"})
                    s.setValue(g + k, 0.3);
                s.setValue(g + "radius", QVariant::fromValue(0.02f));
            }
            const QString key = QStringLiteral("PostProcessingDock/") + QLatin1String(c.key);
            // An invalid QVariant marks a key to take away, which imitates a file that was cut
            // off. Any other value overwrites the good one, or for StencilAmount the 3.
            if (c.value.isValid())
                s.setValue(key, c.value);
            else
                s.remove(key);
            s.setValue("PostProcessingDock/StencilActive", true);
            // Set against the stored true, so that the switch being checked afterwards proves that
            // reading went on past the damaged stencils.
            r.dock->m_pStencilSwitch->setChecked(false);
            StdoutCapture log;
            QString box, title;
            bool seen = false;
            // The poll has to run before LoadProject, because the message box opens during that
            // call and has to be closed for it to return. The handler writes to the locals above
            // by reference, so it is stopped before they are used.
            auto poll = OnModal(
                [&](QWidget* w) {
                    // Another modal window is closed too but leaves the text empty, and the check
                    // of the box then fails.
                    if (auto* m = qobject_cast<QMessageBox*>(w)) {
                        box = m->text();
                        title = m->windowTitle();
                    }
                    w->close();
                },
                &seen);
            r.dock->LoadProject(s, QString());
            StopPoll(poll);
            // Text() also gives standard output back, so it comes before the checks and their
            // failure messages are not swallowed by the capture.
            const QString text = log.Text();
            QVERIFY2(seen, c.what);
            QVERIFY2(box.contains(QDir::toNativeSeparators(s.fileName())) && box.contains(QLatin1String(c.named)),
                     qPrintable(box));
            // Compared in both directions: the message about a number must appear in the cases
            // marked for it and must be absent in the others.
            QVERIFY2(box.contains(noNumber.arg(QLatin1String(c.named))) == c.numberText, qPrintable(box));
            QCOMPARE(title, QCoreApplication::translate("CStencilPainter", "Stencil Painter"));
            QVERIFY2(r.dock->m_pStencilSwitch->isChecked(), c.what);
            QVERIFY2(r.painter->GetNumStencils() == 0u, c.what);
            QVERIFY2(text.contains(QStringLiteral("HDRPostProcessingDockWidget::LoadProject() -> stencils dropped: ") +
                                   QLatin1String(c.log)),
                     qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + text));
        }
    }
};
ZO_REGISTER_TEST(DockProjectKeysTest)
#include "dockprojectkeys_test.moc"
