// The dock's look panels: colour space, light effect, structure assistant,
// film types, colour tones and grey conversion. What each choice sets in the
// engine, the options window and the presets, and when it asks for a recompute.
#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "dockfixture.h"
#include "exposure.h"
#include "hdralgorithmbrowser.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "modalhelpers.h"
#include "postprocessing.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace
{
// Engine and model settings the panels write, put back afterwards.
auto KeepPanelSettings()
{
    // The values are read here, before the test changes anything, and copied into the guard below.
    // The two CExposure flags are static, so they need named local copies to be captured at all.
    const int perPixel = VX_UI_GetAdaptiveLumPerPixelMode(), light = VX_UI_GetTonemappingMultipleMode(),
              film = VX_UI_GetFilmTypeAfterPPMode();
    // Kept as the slider value, because the setter used for restoring takes a slider value. The
    // exponent itself is a different number: slider 0.5 gives an exponent of about 0.4694.
    const float edge = VX_UI_GetTMEdgeProtectExponentSlider();
    const bool sca = CExposure::sm_PrepareOptions.m_bSCA, super = CExposure::sm_PrepareOptions.m_bSupersampling;
    // The caller must hold the returned guard in a named variable, or the settings go back at
    // once. The tests declare it before their window, so it is destroyed after the window and
    // nothing the window does on closing can overwrite the restored values.
    return qScopeGuard([=] {
        VX_UI_SetAdaptiveLumPerPixelMode(perPixel);
        VX_UI_SetTonemappingMultipleMode(light);
        VX_UI_SetFilmTypeAfterPPMode(film);
        VX_UI_SetTMEdgeProtectExponentBySliderValue(edge);
        CExposure::sm_PrepareOptions.m_bSCA = sca;
        CExposure::sm_PrepareOptions.m_bSupersampling = super;
    });
}

// A film-type file with A, a hidden entry, a separator, B and C.
const char kFixtureCatalogue[] =
    "<filmtypes>\n"
    " <operator visible=\"1\" version=\"100\" name=\"A\" grainstrength=\"0.1\"/>\n"
    " <operator visible=\"0\" name=\"hidden\"/>\n"
    " <operator visible=\"1\" name=\"Separator1\"/>\n"
    " <operator visible=\"1\" name=\"B\" grainstrength=\"0.457\" gradation=\"0.2\" whitepoint=\"1\"/>\n"
    " <operator visible=\"1\" version=\"200\" name=\"C\" grainstrength=\"0.3\"/>\n"
    "</filmtypes>\n";

// A main window whose dock reads `catalogue` and edits a preset shown by one tile.
struct SPanelWindow {
    // Members are destroyed in reverse order: first the window, then the home, the two presets and
    // finally the folder. Moving `window` above the presets would leave the dock and the tile with
    // pointers to dead objects.
    QTemporaryDir dir;
    CPostProcessing edited; // outlives the window
    // The preset behind the tile. It is never the dock's current one here, so a value that turns
    // up in it came through the publication to the tiles, not through editing.
    CPostProcessing other;
    TemporaryHome home;
    std::unique_ptr<HDRMainWindow> window;
    HDRPostProcessingDockWidget* dock = nullptr;
    QString log;

    // Writes the catalogue, points the static path at it, builds the window and then connects both
    // presets. The path has to be set before the window exists, since the film types are read
    // during construction.
    explicit SPanelWindow(QByteArray const& catalogue = QByteArray(kFixtureCatalogue))
    {
        const QString path = dir.filePath(QStringLiteral("filmtypes_brova.xml"));
        // A null catalogue: no file at all.
        QFile f(path);
        // Null and empty differ: QByteArray() skips open(), so no file is created, while an empty
        // but non-null array would leave an empty file. close() does nothing on a file that was
        // not opened.
        if (!catalogue.isNull() && f.open(QIODevice::WriteOnly))
            f.write(catalogue);
        f.close();
        HDRPostProcessingDockWidget::sm_strFilmTypeCatalogue = path;
        {
            // Captures only what is printed while the window is being built, which includes the
            // "filmtypes:" line that the catalogue tests look for.
            StdoutCapture capture;
            window = std::make_unique<HDRMainWindow>();
            log = capture.Text();
        }
        // The path is static and would otherwise carry over to the next window built in this
        // process.
        HDRPostProcessingDockWidget::sm_strFilmTypeCatalogue.clear();
        dock = window->PostProcessingDockWidget();
        window->PresetsDockWidget()->AddPresetGroupBox(&other);
        dock->SetCurrentPostProcessing(&edited);
    }
    HDROptionsWindow* Options() const { return window->OptionsWindow(); }
};

// One string per entry in the form text=data, with "-" for an entry without data. A film type
// gives "B=1"; a separator has neither text nor data and gives "=-".
QStringList ComboTexts(QComboBox const* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i) + QLatin1Char('=') +
                     (combo->itemData(i).isValid() ? combo->itemData(i).toString() : QStringLiteral("-"));
    return texts;
}

// Sets the value first and sends the signal by hand afterwards, so that a slot reading the slider
// sees the new fraction.
void Release(HDRSlider* slider, float fraction)
{
    slider->SetValueF(fraction);
    emit slider->valueUpdated();
}
} // namespace

// Each test builds its own window and takes its own settings guard, because the engine settings
// are global to the process. SRecordingHooks counts the recompute requests; its counter starts
// anew with each object, so a block around one creates a separate count.
class LookPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    // Walks through the four colour space entries and checks that engine mode, option boxes and
    // prepare options move together, with one recompute for each choice.
    void colourSpaceModesSetEngineAndOptionBoxes()
    {
        auto keep = KeepPanelSettings();
        // A value that none of the entries sets, so the 0 found below can only come from building
        // the window.
        VX_UI_SetAdaptiveLumPerPixelMode(5);
        SPanelWindow p;
        QCheckBox* sca = p.Options()->m_pLuminanceAutoCheckBox;
        QCheckBox* super = p.Options()->m_pLuminanceAutoPerPixelCheckBox;
        // Fresh: "Bildmittelwert".
        QCOMPARE(p.dock->m_pSCAComboBox->currentIndex(), 1);
        QCOMPARE(VX_UI_GetAdaptiveLumPerPixelMode(), 0);
        QVERIFY(sca->isChecked());
        QVERIFY(!super->isChecked());
        QVERIFY(CExposure::sm_PrepareOptions.m_bSCA);
        // isVisibleTo() asks whether the button would appear if the dock were shown. The window is
        // not shown in this test, so isVisible() would be false for every widget.
        QVERIFY(!p.dock->m_pSCAActiveButton->isVisibleTo(p.dock));

        // The order matters: the combo starts at 1 and each step names a different index from the
        // one before, as setCurrentIndex() with the current index signals nothing. Indices 0 and 1
        // share engine mode 0 and differ only in the first box.
        const struct {
            int index;
            int engine;
            bool sca, super;
        } steps[] = {{3, 139809, true, true}, {2, 8737, true, true}, {0, 0, false, false}, {1, 0, true, false}};
        for (auto const& s : steps) {
            SRecordingHooks hooks;
            p.dock->m_pSCAComboBox->setCurrentIndex(s.index);
            QCOMPARE(VX_UI_GetAdaptiveLumPerPixelMode(), s.engine);
            QCOMPARE(sca->isChecked(), s.sca);
            QCOMPARE(super->isChecked(), s.super);
            QCOMPARE(CExposure::sm_PrepareOptions.m_bSCA, s.sca);
            QCOMPARE(CExposure::sm_PrepareOptions.m_bSupersampling, s.super);
            // "inaktiv" frees the manual weights.
            QCOMPARE(p.Options()->m_pLuminancePresetsComboBox->isEnabled(), !s.sca);
            // One choice changes the engine mode and may flip two boxes as well, yet it must ask
            // for a recompute only once.
            QCOMPARE(SRecordingHooks::changed, 1);
        }
    }

    // Loading sets the combo and the engine but must stay silent, unlike the same choice made in
    // the combo.
    void colourSpaceFromProjectAppliesWithoutRecomputing()
    {
        auto keep = KeepPanelSettings();
        SPanelWindow p;
        QTemporaryDir dir;
        // A missing key and the out-of-range values 9 and -1 all end at index 3. The last case
        // shows that a stored 0 is a real choice and is not taken for a missing one.
        const struct {
            QVariant stored;
            int index;
            int engine;
        } cases[] = {{3, 3, 139809}, {QVariant(), 3, 139809}, {9, 3, 139809}, {-1, 3, 139809}, {0, 0, 0}};
        for (auto const& c : cases) {
            QSettings s(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
            // All cases share one file, so the key of the previous case has to go; otherwise the
            // case without a value would still find the old 3.
            s.clear();
            if (c.stored.isValid())
                s.setValue(QStringLiteral("PostProcessingDock/ScaSelectIndex"), c.stored);
            SRecordingHooks hooks;
            p.dock->LoadProject(s, QString());
            QCOMPARE(p.dock->m_pSCAComboBox->currentIndex(), c.index);
            QCOMPARE(VX_UI_GetAdaptiveLumPerPixelMode(), c.engine);
            QCOMPARE(SRecordingHooks::changed, 0);
        }
    }

    void lightEffectButtonsAndEdgeProtection()
    {
        auto keep = KeepPanelSettings();
        // Mode 2 is set beforehand to show that a new window does not take over the light effect
        // but puts it back to 0.
        VX_UI_SetTonemappingMultipleMode(2);
        SPanelWindow p;
        HDRPostProcessingDockWidget* d = p.dock;
        QCOMPARE(VX_UI_GetTonemappingMultipleMode(), 0);
        QCOMPARE(VX_UI_GetTMEdgeProtectExponent(), 1.0f);
        {
            // The checked button again: it stays checked, nothing is recomputed.
            SRecordingHooks hooks;
            d->m_pTonemappingDaylightButton->click();
            QVERIFY(d->m_pTonemappingDaylightButton->isChecked());
            QCOMPARE(SRecordingHooks::changed, 0);
            // The buttons stand for modes 0, 1 and 2 in the order daylight, dusk, night, so this
            // click must write 2 and release the daylight button.
            d->m_pTonemappingNightButton->click();
            QCOMPARE(VX_UI_GetTonemappingMultipleMode(), 2);
            QVERIFY(!d->m_pTonemappingDaylightButton->isChecked());
            QCOMPARE(SRecordingHooks::changed, 1);
        }
        // Modes outside the known ones, here 7 and -1, fall back to the daylight button, so that
        // exactly one button is checked in each case.
        const struct {
            int mode;
            bool day, dusk, night;
        } syncs[] = {
            {1, false, true, false}, {2, false, false, true}, {7, true, false, false}, {-1, true, false, false}};
        for (auto const& s : syncs) {
            VX_UI_SetTonemappingMultipleMode(s.mode);
            // Works from the engine towards the buttons, so the mode must be written first.
            d->setTonemappingMultipleButtonStateByMode();
            QCOMPARE(d->m_pTonemappingDaylightButton->isChecked(), s.day);
            QCOMPARE(d->m_pTonemappingDuskButton->isChecked(), s.dusk);
            QCOMPARE(d->m_pTonemappingNightButton->isChecked(), s.night);
        }
        SRecordingHooks hooks;
        Release(d->m_pTonemappingEdgeProtectSlider, 0.5f);
        // The slider fraction is not the exponent: 0.5 is converted to about 0.4694. Comparing
        // with 0.5 would fail.
        QVERIFY(std::fabs(VX_UI_GetTMEdgeProtectExponent() - 0.4694f) < 0.001f);
        QCOMPARE(SRecordingHooks::changed, 1);
    }

    // Each structure type has its own set of slider values, which returns when the type is
    // selected again. The test sets type 1, visits type 2 and comes back.
    void structureValuesAreRememberedPerType()
    {
        auto keep = KeepPanelSettings();
        SPanelWindow p;
        HDRPostProcessingDockWidget* d = p.dock;
        QVERIFY(!d->m_pStructureGroupBox->isVisibleTo(d));
        QCOMPARE(d->getStructureType(), 0);
        d->m_pStructureTypeButtons[1]->click();
        QCOMPARE(d->getStructureType(), 1);
        QVERIFY(d->m_pStructureShowDetectionButton->isEnabled());
        // Four different values, so that two sliders swapped on saving or restoring would be
        // noticed.
        const float values[4] = {0.2f, 0.4f, 0.6f, 0.8f};
        HDRSlider* sliders[4] = {d->m_pStructureValueSlider1, d->m_pStructureValueSlider2, d->m_pStructureValueSlider3,
                                 d->m_pStructureValueSlider4};
        for (int i = 0; i < 4; ++i)
            Release(sliders[i], values[i]);
        // The publication reached the tile.
        QCOMPARE(p.other.m_iStructureType, 1);
        // The fourth slider lands in element 4, not 3. It is compared with the slider's own value
        // because the slider may round what it was given.
        QCOMPARE(p.other.m_fStructureValues[4], sliders[3]->GetValueF());
        QCOMPARE(p.other.m_iStructureInts[0], 0x1FDF1F);
        d->m_pStructureTypeButtons[2]->click();
        // Type 2 has not been touched yet, so it shows the full value and not the 0.2 left by type
        // 1.
        QCOMPARE(sliders[0]->GetValueF(), 1.0f);
        d->m_pStructureTypeButtons[1]->click();
        // The slider turns a fraction into a whole percent by multiplying by 101 and cutting off:
        // 0.6 gives 60.6 and so 60, 0.2 gives 20.2 and so 20.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(sliders[i]->GetValueInt(), int(std::trunc(101 * values[i])));

        // Zero does not touch the memory: re-clicking the selected type brings the values back.
        d->m_pStructureToZeroButton->click();
        QCOMPARE(sliders[2]->GetValueF(), 0.0f);
        d->m_pStructureTypeButtons[1]->click();
        QCOMPARE(d->getStructureType(), 1);
        QCOMPARE(sliders[2]->GetValueInt(), 60);
    }

    // Covers a type with fewer sliders, the suppression of repeated publications, an invalid type
    // number and the reset done by loading a project.
    void structureTypesAndPublishing()
    {
        auto keep = KeepPanelSettings();
        SPanelWindow p;
        HDRPostProcessingDockWidget* d = p.dock;
        // Type 9 shows only three value sliders and renames the third. Its detection colours are
        // filled in all the same and travel to the presets in m_iStructureInts.
        d->m_pStructureTypeButtons[9]->click();
        QCOMPARE(d->m_iStructureDetectionColors[2], 0x1F1F7F);
        QCOMPARE(d->m_iStructureDetectionColors[3], 0x0F0F0F);
        QVERIFY(!d->m_pStructureValueSlider4->isVisibleTo(d->m_pStructureGroupBox));
        QVERIFY(d->m_pStructureValueSlider3->isVisibleTo(d->m_pStructureGroupBox));
        QCOMPARE(d->m_pStructureValueSlider3->Name(), QStringLiteral("Schatten"));
        QCOMPARE(p.other.m_iStructureInts[3], 0x0F0F0F);
        {
            // Zero twice: one publication, one recompute.
            SRecordingHooks hooks;
            // -1 serves as a marker in the tile's preset. If it reads 9 after the click, the dock
            // has published; if it is still -1, as after the second click, nothing was sent.
            p.other.m_iStructureType = -1;
            d->m_pStructureToZeroButton->click();
            QCOMPARE(p.other.m_iStructureType, 9);
            QCOMPARE(p.other.m_fStructureValues[4], 0.0f); // the hidden fourth slider too
            p.other.m_iStructureType = -1;
            d->m_pStructureToZeroButton->click();
            QCOMPARE(p.other.m_iStructureType, -1);
            QCOMPARE(SRecordingHooks::changed, 1);
            d->m_pStructureToFullButton->click();
            d->m_pStructureToFullButton->click();
            // The count runs on from the zero button: one recompute for the first zero click, one
            // for the first full click, none for the repeats.
            QCOMPARE(SRecordingHooks::changed, 2);
        }
        // Showing the detection publishes the flag.
        d->m_pStructureShowDetectionButton->click();
        QVERIFY(p.other.m_bShowStructure);
        QCOMPARE(d->getStructureType(), 9);

        // Outside 0..10: every type button unchecked, nothing else.
        d->setStructureType(11);
        // With no type button checked the getter answers 0, the same as for type 0. The buttons
        // therefore have to be looked at one by one to tell the two apart.
        QCOMPARE(d->getStructureType(), 0);
        for (QPushButton* b : d->m_pStructureTypeButtons)
            QVERIFY(!b->isChecked());
        QVERIFY(d->m_pStructureShowDetectionButton->isEnabled());

        // A project: type 0 with 0.25 and 1.0, published nowhere.
        p.other.m_iStructureType = 5;
        QTemporaryDir dir;
        QSettings s(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        // The stored type 4 must not be taken over. Loading goes to type 0 whatever type the dock
        // had before, which is 9 colours and a switched-on detection in this test.
        s.setValue(QStringLiteral("PostProcessingDock/StructureDetectionTyp"), 4);
        SRecordingHooks hooks;
        d->LoadProject(s, QString());
        QCOMPARE(d->getStructureType(), 0);
        QVERIFY(d->m_pStructureTypeButtons[0]->isChecked());
        QVERIFY(!d->m_pStructureShowDetectionButton->isChecked());
        QCOMPARE(d->m_pStructureSmoothSlider->GetValueF(), 0.25f);
        QCOMPARE(d->m_pStructureValueSlider4->GetValueF(), 1.0f);
        QCOMPARE(p.other.m_iStructureType, 5);
        QCOMPARE(SRecordingHooks::changed, 0);
    }

    // Checks how the file becomes combo entries and the value table. Hidden entries are dropped
    // from both, while a separator takes up a combo position but no film type number.
    void filmTypeCatalogueFillsTheCombo()
    {
        auto keep = KeepPanelSettings();
        SPanelWindow p;
        GUI::CComboBox* combo = p.dock->m_pFilmTypComboBox;
        // The item data is the film type number. After the separator it lags one behind the
        // position: B sits at position 2 and is film type 1, C sits at 3 and is film type 2.
        QCOMPARE(ComboTexts(combo), (QStringList{"A=0", "=-", "B=1", "C=2"}));
        QVERIFY(p.log.contains(QStringLiteral("filmtypes: A, Separator1, B, C, \n")));
        QCOMPARE(p.dock->m_iFilmTypAmount, 3);
        // The first index is the film type number, so row 1 is B, whose gradation is 0.2. The
        // hidden entry between A and B takes no row.
        QCOMPARE(p.dock->m_aFilmTypValues[1][0], 0.2f);
        QCOMPARE(p.dock->m_aFilmTypValues[2][24], 0.0f); // no "whitepoint": 0
        QVERIFY(!p.dock->m_pFilmTypGroupBox->isVisibleTo(p.dock));
        QVERIFY(!p.dock->m_pFilmTypResetButton->isEnabled());
        // The pipeline's state carries the table and the controls.
        const SPostProcessingWindowState state = p.dock->WindowState();
        QVERIFY(state.m_bDockPresent);
        QCOMPARE(state.m_vecFilmTypes.size(), size_t(3));
        QCOMPARE(state.m_vecFilmTypes[1][0], 0.2f);
        QCOMPARE(state.m_fFilmIntensity, 1.0f);
    }

    // A catalogue that cannot be used must leave an empty list and a working dock. The window is
    // built anew for each case, since the file is read during construction.
    void filmTypeCataloguesThatGiveNothing()
    {
        auto keep = KeepPanelSettings();
        // A missing file is not reported as an error, the other two cases are. In the second one
        // entry A comes before the break in the XML and must still not reach the list: a broken
        // file counts as a whole.
        const struct {
            const char* what;
            QByteArray xml;
            bool errorLine;
        } cases[] = {
            {"missing", QByteArray(), false},
            {"bad XML", "<filmtypes><operator visible=\"1\" name=\"A\">", true},
            {"document type", "<!DOCTYPE x [<!ENTITY e \"e\">]><filmtypes/>", true},
        };
        for (auto const& c : cases) {
            SPanelWindow p(c.xml);
            QCOMPARE(p.log.contains(QStringLiteral("ERROR in filmtypes.xml: ")), c.errorLine);
            QVERIFY2(p.log.contains(QStringLiteral("filmtypes: \n")), c.what);
            QCOMPARE(p.dock->m_pFilmTypComboBox->count(), 0);
            // An empty combo has no current item, yet the film type number must be 0 and not -1.
            QCOMPARE(p.dock->GetFilmTypIndex(), 0);
            QCOMPARE(p.dock->WindowState().m_vecFilmTypes.size(), size_t(0));
        }
    }

    // A choice in the combo has to reach the tile's preset, the current preset and one that
    // becomes current later, and it resets the film type sliders.
    void choosingAFilmTypeReachesEveryPreset()
    {
        auto keep = KeepPanelSettings();
        SPanelWindow p;
        HDRPostProcessingDockWidget* d = p.dock;
        // Moved away from full, so that the 1.0 expected below proves that the choice resets the
        // intensity.
        d->m_pFilmTypIntensitySlider->SetValueF(0.3f);
        {
            SRecordingHooks hooks;
            d->m_pFilmTypComboBox->setCurrentIndex(2); // B
            QCOMPARE(SRecordingHooks::changed, 1);
        }
        QCOMPARE(d->GetFilmTypIndex(), 1);
        QCOMPARE(d->m_pFilmTypIntensitySlider->GetValueF(), 1.0f);
        QCOMPARE(d->m_pFilmTypGrainingSlider->GetValueInt(), 45); // truncated to whole percent
        // The centre of the grain slider follows the film type as well, so it marks B's own value
        // and not a fixed one.
        QCOMPARE(d->m_pFilmTypGrainingSlider->GetCenterValueInt(), 45);
        QVERIFY(d->m_pFilmTypResetButton->isEnabled());
        QCOMPARE(p.other.m_iFilmType, 1);
        QCOMPARE(p.edited.m_iFilmType, 1);
        // A preset made current takes the dock's film type.
        CPostProcessing later;
        d->SetCurrentPostProcessing(&later);
        QCOMPARE(later.m_iFilmType, 1);
        // `later` is destroyed before the window is, so the dock has to let go of it here.
        d->SetCurrentPostProcessing(&p.edited);

        SRecordingHooks hooks;
        d->m_pFilmTypResetButton->click();
        QCOMPARE(d->m_pFilmTypComboBox->currentIndex(), 0);
        QVERIFY(!d->m_pFilmTypResetButton->isEnabled());
        QCOMPARE(p.other.m_iFilmType, 0);
        // Back on A, whose grain strength of 0.1 shows as 10 percent.
        QCOMPARE(d->m_pFilmTypGrainingSlider->GetValueInt(), 10);
        d->m_pFilmTypResetButton->click(); // already at 0: nothing
        QCOMPARE(SRecordingHooks::changed, 1);
    }

    // The two buttons show one engine mode: 0 puts the film type pass before the stack, 1 after
    // it. Unlike the light effect, this mode is taken over by a new window.
    void filmTypePassBeforeOrAfterTheStack()
    {
        auto keep = KeepPanelSettings();
        VX_UI_SetFilmTypeAfterPPMode(1);
        SPanelWindow p;
        HDRPostProcessingDockWidget* d = p.dock;
        QVERIFY(!d->m_pFilmTypPreButton->isChecked());
        QVERIFY(d->m_pFilmTypPostButton->isChecked());
        {
            // With film type 0 only the mode changes.
            SRecordingHooks hooks;
            d->m_pFilmTypPreButton->click();
            QCOMPARE(VX_UI_GetFilmTypeAfterPPMode(), 0);
            QVERIFY(!d->m_pFilmTypPostButton->isChecked());
            QCOMPARE(SRecordingHooks::changed, 0);
        }
        // Position 3 is C, film type 2. With a film type other than 0 the place of the pass now
        // matters for the picture.
        d->m_pFilmTypComboBox->setCurrentIndex(3);
        {
            SRecordingHooks hooks;
            // This button is already checked. Clicking it again does not keep it but moves the
            // pass to the other place, so the mode goes from 0 to 1.
            d->m_pFilmTypPreButton->click();
            QCOMPARE(VX_UI_GetFilmTypeAfterPPMode(), 1);
            QCOMPARE(SRecordingHooks::changed, 1);
        }

        // A project returns to the first entry and reads the place of the pass.
        QTemporaryDir dir;
        QSettings s(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("PostProcessingDock/FilmTypPrePost"), 0);
        // Stored to show that loading ignores it: the combo still goes to its first entry. Only
        // FilmTypPrePost is applied.
        s.setValue(QStringLiteral("PostProcessingDock/FilmTyp"), 2);
        d->LoadProject(s, QString());
        QCOMPARE(d->m_pFilmTypComboBox->currentIndex(), 0);
        QCOMPARE(p.other.m_iFilmType, 0);
        QCOMPARE(VX_UI_GetFilmTypeAfterPPMode(), 0);
        QVERIFY(d->m_pFilmTypPreButton->isChecked());
        QVERIFY(!d->m_pFilmTypPostButton->isChecked());
    }

    // Opens the modal browser three times, reads its captions and reference picture, and closes it
    // with or without a choice. The browser counts named film types, the combo counts positions,
    // and both directions of that conversion are checked.
    void filmTypeBrowserShowsOneVariantPerFilmType()
    {
        auto keep = KeepPanelSettings();
        SPanelWindow p;
        HDRPostProcessingDockWidget* d = p.dock;
        // Starting on B, the separator and an unnamed film type are left out.
        d->m_pFilmTypComboBox->addItem(QString(), 3);
        // Raised along with the added item, which carries film type number 3, so that combo and
        // count agree on four film types.
        d->m_iFilmTypAmount = 4;
        d->m_pFilmTypComboBox->setCurrentIndex(2);
        // `choice` is a picture number in the browser, `position` the resulting combo position.
        // Picture 2 is C and leads to position 3, because the separator lies between; picture 0 is
        // A at position 0.
        const struct {
            const char* what;
            int choice; // -1: closed without one
            int position;
        } cases[] = {{"choice", 2, 3}, {"no choice", -1, 3}, {"first", 0, 0}};
        for (auto const& c : cases) {
            QStringList captions;
            // A value that is no picture number, so a browser that did not open cannot pass for
            // one with a valid reference.
            int reference = -99;
            // Has to be set up before the click, which does not return until the modal browser is
            // closed. The lambda uses locals by reference, so the poll must be stopped before they
            // go out of scope.
            auto poll = OnModal([&](QWidget* w) {
                auto* b = qobject_cast<HDRAlgorithmBrowser*>(w);
                if (!b)
                    return;
                reference = b->m_iReferenceImage;
                for (int i = 0; i < b->m_iImageAmount; ++i)
                    captions << b->Caption(i);
                b->m_iSelectedImage = c.choice;
                b->close();
            });
            const int before = d->m_pFilmTypComboBox->currentIndex();
            d->m_pFilmTypIntensitySlider->SetValueF(0.4f);
            {
                StdoutCapture out;
                d->m_pFilmTypBrowserButton->click();
            }
            StopPoll(poll);
            QCOMPARE(captions, (QStringList{"A", "B", "C"}));
            // Turns a combo position into a picture number by leaving out the separator at
            // position 1: position 2 gives 1 for B, position 3 gives 2 for C.
            QCOMPARE(reference, before == 0 ? 0 : before - 1);
            QVERIFY2(d->m_pFilmTypComboBox->currentIndex() == c.position, c.what);
            QCOMPARE(p.other.m_iFilmType, d->GetFilmTypIndex());
            QCOMPARE(p.edited.m_iFilmType, d->GetFilmTypIndex());
            // The intensity was set to 0.4 before the click and is full again afterwards, even
            // when the browser was closed without a choice.
            QCOMPARE(d->m_pFilmTypIntensitySlider->GetValueF(), 1.0f);
            QCOMPARE(VX_UI_GetShowPreviewGenerationMode(), 0);
        }
    }

    // Covers choosing a tone, choosing it again, changing to another and resetting, then the
    // static saturation helper on its own.
    void colourTonesButtonsAndColours()
    {
        auto keep = KeepPanelSettings();
        SPanelWindow p;
        HDRPostProcessingDockWidget* d = p.dock;
        QVERIFY(!d->m_pColorTonesResetButton->isEnabled());
        {
            SRecordingHooks hooks;
            d->m_pColorTonesButtons[0]->click();
            QCOMPARE(SRecordingHooks::changed, 1);
        }
        // The mode is the button's index plus one, since 0 means that no tone is chosen. Button 4
        // accordingly gives mode 5 further down.
        QCOMPARE(d->GetColorTonesMode(), 1);
        QCOMPARE(d->m_pColorTonesIntensitySlider->GetValueInt(), 50);
        QCOMPARE(d->m_pColorTonesSaturationSlider->GetValueInt(), 50);
        QCOMPARE(d->m_pColorTonesAngleSlider->GetValueInt(), 20);
        QCOMPARE(d->m_pColorTonesAngleSlider->GetCenterValueInt(), 20);
        QVERIFY(d->m_pColorTonesResetButton->isEnabled());
        QVERIFY(d->m_pColorTonesAngleSlider->isVisibleTo(d->m_pColorTonesGroupBox));
        float c[6];
        d->GetColorTonesColors(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
        const float expected[6] = {1.0f, 0.4f, 0.1f, 0.1f, 0.7f, 1.0f};
        for (int i = 0; i < 6; ++i)
            QVERIFY2(std::fabs(c[i] - expected[i]) < 0.01f, qPrintable(QString::number(i)));
        QCOMPARE(p.dock->WindowState().m_fColorTonesHue, d->GetColorTonesAngle());

        // Clicked again: still checked, values applied again.
        d->m_pColorTonesAngleSlider->SetValueF(0.9f);
        // The angle was moved to 0.9 just before, so finding 20 again shows that the second click
        // reapplies the tone's values and does not switch it off.
        d->m_pColorTonesButtons[0]->click();
        QVERIFY(d->m_pColorTonesButtons[0]->isChecked());
        QCOMPARE(d->m_pColorTonesAngleSlider->GetValueInt(), 20);
        d->m_pColorTonesButtons[4]->click();
        QCOMPARE(d->GetColorTonesMode(), 5);
        QVERIFY(!d->m_pColorTonesButtons[0]->isChecked());

        d->m_pColorTonesResetButton->click();
        QCOMPARE(d->GetColorTonesMode(), 0);
        QCOMPARE(d->GetColorTonesIntensity(), 0.0f);
        QCOMPARE(d->GetColorTonesAngle(), 0.0f);
        QVERIFY(!d->m_pColorTonesResetButton->isEnabled());
        QVERIFY(!d->m_pColorTonesAngleSlider->isVisibleTo(d->m_pColorTonesGroupBox));

        // The result has length one: (0.1, 0.1, 0.1) has length 0.1732, and 0.1 / 0.1732 is
        // 0.57735. For a grey input the power makes no difference. Black has length zero and must
        // stay black instead of being divided by it.
        const struct {
            float r, g, b, power, out;
        } sat[] = {{0.1f, 0.1f, 0.1f, 0.0f, 0.57735f}, {0.1f, 0.1f, 0.1f, 1.0f, 0.57735f}, {0, 0, 0, 1.0f, 0.0f}};
        for (auto const& s : sat) {
            float o[3];
            HDRPostProcessingDockWidget::SaturateColorTones(s.r, s.g, s.b, s.power, &o[0], &o[1], &o[2]);
            for (float v : o)
                QVERIFY(std::fabs(v - s.out) < 0.0005f);
        }
    }

    // Each filter button sets a hue in degrees and a strength in percent. The neutral state is hue
    // 180 with strength 0, and only there is the reset button disabled.
    void greyFilterButtonsReachEveryPreset()
    {
        auto keep = KeepPanelSettings();
        SPanelWindow p;
        HDRPostProcessingDockWidget* d = p.dock;
        QCOMPARE(d->m_pGreyScaleColorSlider->GetValueInt(), 180);
        QVERIFY(!d->m_pFarbfilterResetButton->isEnabled());
        {
            SRecordingHooks hooks;
            d->m_pFarbfilterRotButton->click();
            QCOMPARE(SRecordingHooks::changed, 1);
        }
        QCOMPARE(d->m_pGreyScaleColorSlider->GetValueInt(), 0);
        QCOMPARE(d->m_pGreyScaleIntensitySlider->GetValueInt(), 100);
        QVERIFY(d->m_pFarbfilterResetButton->isEnabled());
        for (CPostProcessing const* preset : {&p.other, &p.edited}) {
            QCOMPARE(preset->m_fGreyScaleColor, 0.0f);
            // Full strength is stored as one third, not as 1.
            QVERIFY(std::fabs(preset->m_fGreyScaleSaturation - 1.0f / 3.0f) < 1e-6f);
        }
        // Red stands between white and reset for a reason: white already leaves the neutral state
        // and a disabled reset button, and click() does nothing on a disabled button. Red enables
        // it again and gives it something to undo.
        const struct {
            QPushButton* button;
            int hue, strength;
        } filters[] = {{d->m_pFarbfilterOrangeButton, 30, 100}, {d->m_pFarbfilterGelbButton, 60, 100},
                       {d->m_pFarbfilterGrunButton, 120, 100},  {d->m_pFarbfilterCyanButton, 180, 100},
                       {d->m_pFarbfilterBlauButton, 240, 100},  {d->m_pFarbfilterViolettButton, 300, 100},
                       {d->m_pFarbfilterWeissButton, 180, 0},   {d->m_pFarbfilterRotButton, 0, 100},
                       {d->m_pFarbfilterResetButton, 180, 0}};
        for (auto const& f : filters) {
            f.button->click();
            QCOMPARE(d->m_pGreyScaleColorSlider->GetValueInt(), f.hue);
            QCOMPARE(d->m_pGreyScaleIntensitySlider->GetValueInt(), f.strength);
            QCOMPARE(d->m_pFarbfilterResetButton->isEnabled(), f.strength != 0);
        }
        // One degree off the neutral hue already counts.
        d->m_pGreyScaleColorSlider->SetValueInt(181);
        emit d->m_pGreyScaleColorSlider->valueUpdated();
        QVERIFY(d->m_pFarbfilterResetButton->isEnabled());
        // Without a current preset the tiles still get it.
        d->SetCurrentPostProcessing(nullptr);
        d->m_pFarbfilterBlauButton->click();
        // The preset holds the hue as a fraction of the full circle, so blue's 240 degrees become
        // 240 / 360.
        QVERIFY(std::fabs(p.other.m_fGreyScaleColor - 240.0f / 360.0f) < 1e-6f);
    }

    // Saves from one window and loads into a second, fresh one, so that the values found there can
    // only come from the file. Saving and loading are not symmetrical: the film type is written
    // but not restored.
    void projectKeysOfThePanelsRoundTrip()
    {
        auto keep = KeepPanelSettings();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        {
            SPanelWindow p;
            HDRPostProcessingDockWidget* d = p.dock;
            d->m_pSCAComboBox->setCurrentIndex(2);
            d->m_pFarbfilterGelbButton->click();
            d->m_pFilmTypComboBox->setCurrentIndex(3);
            d->m_pStructureTypeButtons[4]->click();
            // Destroyed at the end of this block, which writes the file out before it is opened
            // again below.
            QSettings s(path, QSettings::IniFormat);
            d->SaveProject(s, QString());
        }
        QSettings s(path, QSettings::IniFormat);
        QCOMPARE(s.value("PostProcessingDock/ScaSelectIndex").toInt(), 2);
        // The film type number is stored, not the combo position: C was chosen at position 3 and
        // is saved as 2.
        QCOMPARE(s.value("PostProcessingDock/FilmTyp").toInt(), 2);
        QCOMPARE(s.value("PostProcessingDock/StructureDetectionTyp").toInt(), 4);
        QVERIFY(std::fabs(s.value("PostProcessingDock/GreyScaleColor").toFloat() - 60.0f / 360.0f) < 1e-6f);
        QCOMPARE(s.value("PostProcessingDock/StructureDetectionValueSmooth").toFloat(), 0.25f);

        SPanelWindow q;
        q.dock->LoadProject(s, QString());
        QCOMPARE(q.dock->m_pSCAComboBox->currentIndex(), 2);
        QCOMPARE(q.dock->m_pGreyScaleColorSlider->GetValueInt(), 60);
        QCOMPARE(q.other.m_fGreyScaleSaturation, q.dock->m_pGreyScaleIntensitySlider->GetValueF());
        QVERIFY(q.dock->m_pFarbfilterResetButton->isEnabled());
        // The file holds film type 2, yet a loaded project starts on the first one.
        QCOMPARE(q.dock->GetFilmTypIndex(), 0);
    }

    // With ZO_SCREENSHOT_DIR set (a folder): venice.exr with two looks of the
    // bundled film-type file, the film-type panel shown for the picture.
    void twoLooksScreenshot()
    {
        const QString target = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (target.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        auto keep = KeepPanelSettings();
        // KeepPanelSettings() does not cover this mode, so it gets a guard of its own.
        const int oldAsk = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        auto ask = qScopeGuard([oldAsk] { VX_UI_SetAskForSaveProjectMode(oldAsk); });
        CPostProcessing preset; // outlives the window
        TemporaryHome home;
        // Must be set before the window is built, as in SPanelWindow, and is cleared right after.
        HDRPostProcessingDockWidget::sm_strFilmTypeCatalogue =
            QStringLiteral(ZO_TESTDATA_DIR "/../../src/resources/bundle/settings/filmtypes_brova.xml");
        HDRMainWindow w;
        HDRPostProcessingDockWidget::sm_strFilmTypeCatalogue.clear();
        w.resize(1600, 1000);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Set up before loading, because a modal box would otherwise hold up the call until
        // someone closed it.
        auto poll = OnModal([](QWidget* box) { box->close(); });
        w.loadExposureLatitude({QStringLiteral(ZO_TESTDATA_DIR "/hdr/venice.exr")}, true);
        StopPoll(poll);
        QVERIFY(w.ExposureSeries());
        w.updatePostProcessing(&preset, nullptr);
        HDRPostProcessingDockWidget* d = w.PostProcessingDockWidget();
        // The panel starts hidden and has to be opened for the picture.
        d->m_pFilmTypGroupBox->show();
        QDir().mkpath(target);
        int shots = 0;
        for (const char* look : {"Sepia", "Cross-Entwicklung"}) {
            const int position = d->m_pFilmTypComboBox->findText(QString::fromUtf8(look));
            // Rules out -1 for a name that was not found, and also 0: the combo already stands
            // there, so choosing it would change nothing.
            QVERIFY(position > 0);
            d->m_pFilmTypComboBox->setCurrentIndex(position);
            // Keeps the event loop running for a moment so that the window can repaint before it
            // is grabbed.
            QTest::qWait(300);
            QVERIFY(w.grab().save(QDir(target).filePath(QStringLiteral("filmtype_look_%1.png").arg(++shots))));
        }
    }
};

ZO_REGISTER_TEST(LookPanelsTest)
#include "lookpanels_test.moc"
