// The options dialog as built: pages, tabs, controls, defaults and the values
// the rest of the program reads from it.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "options.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace
{
// The total that FakeDiskQuery reports, in GB. It keeps its last value from one test to the next,
// because cleanup() puts back the query pointer but not this number. A test that installs the fake
// therefore sets it first.
double g_dQueriedTotal = -1.0;
// A plain function pointer carries no context, so the answer comes from the global above and the
// path is ignored. Total and free get the same number, so the expected values hold whichever of
// the two the window reads.
void FakeDiskQuery(const char*, double* total, double* free)
{
    *total = g_dQueriedTotal;
    *free = g_dQueriedTotal;
}

QString BundleTranslations()
{
    // The folder is found relative to the program's own, not the working directory. The closing
    // slash matters: languageList() appends file names directly.
    return QFileInfo(QString::fromLocal8Bit(ZO_PROGRAM)).absolutePath() + QStringLiteral("/../translations/");
}

// Collects the texts in index order, so that one comparison of lists checks count, order and
// wording together.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The counterpart of Items() for the data behind the texts. An entry without data gives an invalid
// QVariant, which is why the expected lists contain empty QVariant() values.
QVariantList ItemData(const QComboBox* box)
{
    QVariantList data;
    for (int i = 0; i < box->count(); ++i)
        data << box->itemData(i);
    return data;
}
} // namespace

// Builds a real options dialog for each case and checks it through its members. init() makes a
// fresh temporary home, the test arranges whatever the constructor will read (disk query, forced
// calculation mode, locale), and only then calls Build(). cleanup() runs after each case, also
// after a failed one, and takes the window down before the home. State that outlives a window,
// such as the COptions singleton or the engine's modes, is restored by scope guards in the tests
// that change it.
class HDROptionsWindowTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TemporaryHome> m_home;
    // Declared after m_home, so even without cleanup() the window would be destroyed before the
    // home.
    std::unique_ptr<HDROptionsWindow> m_window;
    QString m_oldTheme;

    // Constructs the dialog with the settings in force at this moment; changes to the disk query
    // or the forced mode have to come before the call. The reference is valid until cleanup() or
    // another Build() replaces the window.
    HDROptionsWindow& Build()
    {
        m_window = std::make_unique<HDROptionsWindow>();
        return *m_window;
    }

private slots:
    // Several tests compare icon names, so a known icon theme is selected first. The theme name
    // belongs to the whole process, hence the old one is kept for cleanupTestCase().
    void initTestCase()
    {
        m_oldTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
    }
    void cleanupTestCase() { QIcon::setThemeName(m_oldTheme); }
    void init() { m_home = std::make_unique<TemporaryHome>(); }
    // A failing QCOMPARE or QVERIFY returns from the test at once, so the shared state is put back
    // here and not at the end of each test. The window goes first, while its home still exists.
    // The disk query is a static member and would otherwise stay faked for the next case.
    void cleanup()
    {
        m_window.reset();
        HDROptionsWindow::s_pDiskSpaceQuery = &VX_UI_GetDiskSpaceInformationInGB;
        m_home.reset();
    }

    void framePagesAndTabs()
    {
        HDROptionsWindow& w = Build();
        // The global pointer has to name the window just built, since other code can reach the
        // dialog through it.
        QCOMPARE(g_pOptionsWindow, &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Einstellungen"));
        QCOMPARE(w.windowIcon().name(), QStringLiteral("properties"));

        QCOMPARE(w.m_pTabWidget->objectName(), QStringLiteral("options_programm_tab"));
        QCOMPARE(w.m_pTabWidget->count(), 4);
        const QStringList tabs{"Programm", "Export", "Speicherformate", "Automatiken"};
        QWidget* const pages[] = {w.m_pProgramPage, w.m_pExportPage, w.m_pFileFormatPage, w.m_pAutomaticsPage};
        // Text and page are compared at the same index, so a page inserted under the wrong title
        // is noticed too.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w.m_pTabWidget->tabText(i), tabs[i]);
            QCOMPARE(w.m_pTabWidget->widget(i), pages[i]);
        }
        QCOMPARE(w.m_pProgramPage->objectName(), QStringLiteral("properties_program"));
        // The export page carries the same object name as the program page. A lookup by that name
        // is ambiguous; use the member pointers.
        QCOMPARE(w.m_pExportPage->objectName(), QStringLiteral("properties_program"));
        QCOMPARE(w.m_pCalcPage->objectName(), QStringLiteral("properties_calc"));
        QCOMPARE(w.m_pFileFormatPage->objectName(), QStringLiteral("properties_fileformat"));
        QCOMPARE(w.m_pAutomaticsPage->objectName(), QStringLiteral("properties_automatics"));

        // The calculation page is built but never a tab, and each of its groups hides itself.
        QCOMPARE(w.m_pTabWidget->indexOf(w.m_pCalcPage), -1);
        // The window has not been shown yet, so isVisible() would be false for each child and
        // prove nothing. isHidden() tells whether the widget itself was hidden, which holds even
        // when its parent is shown.
        for (QGroupBox* group : {w.m_pQualityGroup, w.m_pBrovaGroup, w.m_pTonemappingGroup, w.m_pLuminanceGroup})
            QVERIFY2(group->isHidden(), qPrintable(group->title()));
        QVERIFY(w.m_pSampleRateButton[4]->isHidden() && w.m_pSampleRateButton[5]->isHidden());
        QCOMPARE(w.m_pLuminanceGrayLabel->size(), QSize(101, 101));
        QVERIFY(w.m_pColorCircleBuffer); // drawn once by the calculation defaults

        // Kept and applied, never offered.
        QVERIFY(w.m_pGammaGroup->isHidden());
        QVERIFY(w.m_pOpenCLGroup->isHidden());
        QVERIFY(w.m_pPathLineEdit[HDROptionsWindow::ePATH_SINGLE]->isHidden());
        QVERIFY(w.m_pPathButton[HDROptionsWindow::ePATH_SINGLE]->isHidden());

        // Shown, the dialog opens on "Programm"; the RAW undo switch stays hidden on every tab.
        w.m_pTabWidget->setCurrentIndex(3);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.m_pTabWidget->currentIndex(), 0);
        // Opening the dialog counts as neither an applied nor a pending change.
        QVERIFY(!w.m_bApplied);
        QVERIFY(!w.m_pApplyButton->isEnabled());
        QVERIFY(w.m_pPathLineEdit[HDROptionsWindow::ePATH_PROJECTS]->isVisible());
        // A control on a tab that is not current is invisible in any case, so each tab is brought
        // to the front before the check.
        for (int i = 0; i < 4; ++i) {
            w.m_pTabWidget->setCurrentIndex(i);
            QVERIFY(!w.m_pAutoUndoRAWCheckBox->isVisible());
            QVERIFY(!w.m_pCalcPage->isVisible());
        }
        // The loop has left "Automatiken" in front. The HDRpaint switch being visible shows that
        // the page is really displayed, and that the RAW switch is missing because it was hidden
        // itself.
        QVERIFY(w.m_pAutoUndoHDRpaintCheckBox->isVisible());
        QVERIFY(w.m_pAutoUndoRAWCheckBox->isHidden());
        w.reject();
    }

    void comboBoxItems_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QVariantList>("data");
        // Four invalid values, for the boxes with four entries and no data. Lists are compared
        // with their length, so boxes with six or two entries spell out their own.
        const QVariantList none{QVariant(), QVariant(), QVariant(), QVariant()};
        // The data is not the index: "HDTV" stands at index 3 but carries 2, and "SDTV" at index 2
        // carries 3. Code that takes one for the other picks the wrong preset.
        QTest::newRow("luminance presets")
            << "m_pLuminancePresetsComboBox" << QStringList{"Benutzer", "Linear", "SDTV", "HDTV"}
            << QVariantList{-1, 1, 3, 2};
        QTest::newRow("blur modes") << "m_pBlurModeComboBox"
                                    << QStringList{"Linear", "Bilinear", "Trilinear", "Quadlinear"}
                                    << QVariantList{0, 1, 2, 3};
        // The data is the file extension. Only the second "f" separates the 16-bit format from the
        // 8-bit one.
        QTest::newRow("export formats") << "m_pExportFormatComboBox"
                                        << QStringList{"TIF 8-Bit (*.tif)", "Jpeg 8-Bit (*.jpg)",
                                                       "TIFF 16-Bit (*.tiff)"}
                                        << QVariantList{".tif", ".jpg", ".tiff"};
        QTest::newRow("tiff") << "m_pFFtifCompressionComboBox"
                              << QStringList{"nicht komprimiert", "Packbits", "Deflate", "LZW"} << none;
        QTest::newRow("png") << "m_pFFpngCompressionComboBox"
                             << QStringList{"nicht komprimiert", "png compress schnell", "png compress normal",
                                            "png compress maximal"}
                             << none;
        QTest::newRow("undo amounts") << "m_pUndoMaxAmount" << QStringList{"1", "5", "10", "20", "50", "beliebig"}
                                      << QVariantList{QVariant(), QVariant(), QVariant(),
                                                      QVariant(), QVariant(), QVariant()};
        QTest::newRow("progress") << "m_pProgressBarComboBox"
                                  << QStringList{"ProgressBar Nie", "ProgressBar nach 1/2 Sekunden",
                                                 "ProgressBar nach 1 Sekunden", "ProgressBar Immer"}
                                  << none;
        QTest::newRow("first picture") << "m_pAutoFirstImageComboBox"
                                       << QStringList{"Brova-Stack-Bild", "Post-Processing"}
                                       << QVariantList{QVariant(), QVariant()};
    }
    void comboBoxItems()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, items);
        QFETCH(QVariantList, data);
        HDROptionsWindow& w = Build();
        // The data function runs before a window exists, so its rows can only name a control. The
        // name is turned into a pointer here, after Build().
        const std::pair<const char*, GUI::CComboBox*> boxes[] = {
            {"m_pLuminancePresetsComboBox", w.m_pLuminancePresetsComboBox},
            {"m_pBlurModeComboBox", w.m_pBlurModeComboBox},
            {"m_pExportFormatComboBox", w.m_pExportFormatComboBox},
            {"m_pFFtifCompressionComboBox", w.m_pFFtifCompressionComboBox},
            {"m_pFFpngCompressionComboBox", w.m_pFFpngCompressionComboBox},
            {"m_pUndoMaxAmount", w.m_pUndoMaxAmount},
            {"m_pProgressBarComboBox", w.m_pProgressBarComboBox},
            {"m_pAutoFirstImageComboBox", w.m_pAutoFirstImageComboBox},
        };
        const GUI::CComboBox* combo = nullptr;
        for (const auto& [name, b] : boxes)
            if (box == QLatin1String(name))
                combo = b;
        // A row whose name is missing from the table leaves the pointer null and fails here,
        // before it is used.
        QVERIFY(combo);
        QCOMPARE(Items(combo), items);
        QCOMPARE(ItemData(combo), data);
    }

    void sliderRangesAndCentres_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("value"); // after the defaults
        QTest::newRow("compression") << "m_pCompressionSlider" << 0 << 5 << 2 << 1;
        // The centre value is set separately and need not be the middle of the range: for 10 to
        // 100 the middle would be 55, here it is 95.
        QTest::newRow("jpeg quality") << "m_pFFjpgQualitySlider" << 10 << 100 << 95 << 95;
        QTest::newRow("quality") << "m_pQualitySlider" << 1 << 200 << 100 << 100;
        QTest::newRow("superquadric") << "m_pSuperquadricSlider" << 1 << 100 << 50 << 50;
        QTest::newRow("exposure curve") << "m_pOptimizeSlider" << -100 << 100 << 0 << 0;
        QTest::newRow("iterations") << "m_pTM3dRSlider" << 0 << 20 << 0 << 0;
        // The "Linear" preset: a third each.
        QTest::newRow("red") << "m_pLuminanceRSlider" << 0 << 100 << 50 << 33;
        QTest::newRow("green") << "m_pLuminanceGSlider" << 0 << 100 << 50 << 33;
        QTest::newRow("blue") << "m_pLuminanceBSlider" << 0 << 100 << 50 << 33;
    }
    void sliderRangesAndCentres()
    {
        QFETCH(QString, slider);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, centre);
        QFETCH(int, value);
        HDROptionsWindow& w = Build();
        const std::pair<const char*, HDRSlider*> sliders[] = {
            {"m_pCompressionSlider", w.m_pCompressionSlider}, {"m_pFFjpgQualitySlider", w.m_pFFjpgQualitySlider},
            {"m_pQualitySlider", w.m_pQualitySlider},         {"m_pSuperquadricSlider", w.m_pSuperquadricSlider},
            {"m_pOptimizeSlider", w.m_pOptimizeSlider},       {"m_pTM3dRSlider", w.m_pTM3dRSlider},
            {"m_pLuminanceRSlider", w.m_pLuminanceRSlider},   {"m_pLuminanceGSlider", w.m_pLuminanceGSlider},
            {"m_pLuminanceBSlider", w.m_pLuminanceBSlider},
        };
        // Looked up by name as in comboBoxItems(), with the same null check for a name not in the
        // table.
        const HDRSlider* s = nullptr;
        for (const auto& [name, candidate] : sliders)
            if (slider == QLatin1String(name))
                s = candidate;
        QVERIFY(s);
        QCOMPARE(s->minimum(), minimum);
        QCOMPARE(s->maximum(), maximum);
        QCOMPARE(s->GetCenterValueInt(), centre);
        QCOMPARE(s->GetValueInt(), value);
    }

    // The values the program reads are the defaults of the values record.
    void defaultsMatchTheValuesRecord()
    {
        // The default for the reserved space depends on the volume, so the size is fixed: 500 GB
        // gives the 50 GB expected below, on whatever machine the test runs.
        g_dQueriedTotal = 500.0;
        HDROptionsWindow::s_pDiskSpaceQuery = &FakeDiskQuery;
        HDROptionsWindow& w = Build();
        // A default-constructed record is the reference. A default changed in the record but not
        // in the controls, or the other way round, fails here.
        const SOptionsValues defaults;
        const SOptionsValues v = w.Values();
        QCOMPARE(v.bToolTips, defaults.bToolTips);
        QCOMPARE(v.bGammaView, defaults.bGammaView);
        QCOMPARE(v.iUndoAmountIndex, defaults.iUndoAmountIndex);
        QCOMPARE(v.dUndoSafetyMemGB, 50.0); // a tenth of the volume
        QCOMPARE(v.bAutoSafeBox, defaults.bAutoSafeBox);
        QCOMPARE(v.bResetHDRAlgorithm, defaults.bResetHDRAlgorithm);
        QCOMPARE(v.bBatchRecursive, defaults.bBatchRecursive);
        QCOMPARE(v.bAutoUndoRAW, defaults.bAutoUndoRAW);
        QCOMPARE(v.bAutoUndoHDRpaint, defaults.bAutoUndoHDRpaint);
        QCOMPARE(v.bAutoRawDevOnImport, defaults.bAutoRawDevOnImport);
        QCOMPARE(v.iAutoFirstImage, defaults.iAutoFirstImage);
        QCOMPARE(v.bAutoSaveImagePreviewMode, defaults.bAutoSaveImagePreviewMode);
        QCOMPARE(v.bAutoSaveImageCropWindow, defaults.bAutoSaveImageCropWindow);
        QCOMPARE(v.fileFormat.iTifCompression, defaults.fileFormat.iTifCompression);
        QCOMPARE(v.fileFormat.iPngCompression, defaults.fileFormat.iPngCompression);
        QCOMPARE(v.fileFormat.bPngInterlace, defaults.fileFormat.bPngInterlace);
        QCOMPARE(v.fileFormat.fJpgQuality, defaults.fileFormat.fJpgQuality);
        QCOMPARE(v.fileFormat.bJpgOptimize, defaults.fileFormat.bJpgOptimize);
        QCOMPARE(v.fileFormat.bJpgProgressive, defaults.fileFormat.bJpgProgressive);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(v.astrExternalNames[i], defaults.astrExternalNames[i]);
            QCOMPARE(v.astrExternalEditors[i], defaults.astrExternalEditors[i]);
        }
        QCOMPARE(v.iExternalIndex, defaults.iExternalIndex);
        QCOMPARE(v.iExportFormat, defaults.iExportFormat);
        QCOMPARE(v.bUseOriginalPath, defaults.bUseOriginalPath);
        QCOMPARE(v.strExportPrefix, defaults.strExportPrefix);
        QCOMPARE(v.strExportSuffix, defaults.strExportSuffix);
        QCOMPARE(HDROptionsWindow::ProgressDisplayMode(), 3);

        // Controls without a place in the record.
        QCOMPARE(w.m_pHDRGammaSpinBox->value(), 2.2);
        QCOMPARE(w.m_pPreviewSizeSpinBox->value(), 1.0);
        QVERIFY(w.m_pPreviewSizeSpinBox->isEnabled());
        QVERIFY(w.m_pUndoSaveCheckBox->isChecked());
        QCOMPARE(w.m_pBlurModeComboBox->currentIndex(), 1);
        QVERIFY(w.m_pSampleRateButton[1]->isChecked());
        QVERIFY(w.m_pLuminanceAutoCheckBox->isChecked());
        QVERIFY(!w.m_pLuminanceAutoPerPixelCheckBox->isChecked());
        QVERIFY(!w.m_pLuminancePresetsComboBox->isEnabled()); // SCA decides the weights
        QVERIFY(w.m_pResetGrainEngineCheckBox->isChecked() && w.m_pAutoInfoBoxCheckBox->isChecked());
        QVERIFY(!w.m_pBatchAutoLoadCheckBox->isChecked() && !w.m_pBatchRecsursiveCheckBox->isChecked());
        QCOMPARE(w.m_pExportSuffixLineEdit->text(), QStringLiteral("ZARN orvella"));
        // Index 2 is "TIFF 16-Bit (*.tiff)" in the list checked by comboBoxItems().
        QCOMPARE(w.m_pExportFormatComboBox->currentIndex(), 2);

        // Values given to the window come back from it.
        SOptionsValues changed = v;
        // Starts from a copy of the values read, then sets fields of different kinds. A value
        // equal to the default would come back even if SetValues() ignored it, so pick different
        // ones when adding fields.
        changed.bToolTips = false;
        changed.iUndoAmountIndex = 2;
        // Has to lie within the spin box's range, which starts at 1 and depends on the 500 GB
        // faked above; a spin box clamps values outside it.
        changed.dUndoSafetyMemGB = 7.0;
        changed.bAutoUndoRAW = true;
        changed.bBatchRecursive = true;
        changed.fileFormat.fJpgQuality = 0.5f;
        changed.astrExternalNames[5] = QStringLiteral("Mein Editor");
        changed.astrExternalEditors[5] = QStringLiteral("/opt/Mein Editor/edit");
        changed.iExternalIndex = 5;
        changed.iExportFormat = 1;
        changed.bUseOriginalPath = false;
        changed.strExportPrefix = QStringLiteral("vor");
        changed.strExportSuffix = QStringLiteral("nach");
        w.SetValues(changed);
        const SOptionsValues back = w.Values();
        QVERIFY(!back.bToolTips);
        QCOMPARE(back.iUndoAmountIndex, 2);
        QCOMPARE(back.dUndoSafetyMemGB, 7.0);
        QVERIFY(back.bAutoUndoRAW);
        QVERIFY(back.bBatchRecursive && w.m_pBatchRecsursiveCheckBox->isChecked());
        // The record holds the quality as a fraction of the slider's range of 10 to 100: 10 + 0.5
        // * 90 = 55. It is not a percentage, which would give 50.
        QCOMPARE(w.m_pFFjpgQualitySlider->GetValueInt(), 55);
        QCOMPARE(w.m_pExternalCheckBox[5]->text(), QStringLiteral("Mein Editor"));
        QCOMPARE(back.astrExternalEditors[5], QStringLiteral("/opt/Mein Editor/edit"));
        // Choosing slot 5 must also clear slot 1, the one checked by default, so that one slot is
        // current at a time.
        QVERIFY(back.iExternalIndex == 5 && w.m_pExternalCheckBox[5]->isChecked() &&
                !w.m_pExternalCheckBox[1]->isChecked());
        QCOMPARE(back.iExportFormat, 1);
        QVERIFY(!back.bUseOriginalPath);
        QCOMPARE(back.strExportPrefix, QStringLiteral("vor"));
        QCOMPARE(back.strExportSuffix, QStringLiteral("nach"));
    }

    void externalSlots()
    {
        HDROptionsWindow& w = Build();
        const QStringList names{"Bildbearbeiter", "Bildbearbeiter CS6", "Bildbearbeiter LR4", "Bildbearbeiter ELE11"};
        for (int i = 0; i < 12; ++i) {
            // Slots 1 to 3 are fixed entries: their rename button is disabled and has its own
            // icon. Slot 0 has a name of its own too but can be renamed, like the "---" slots from
            // 4 on.
            const bool host = i >= 1 && i <= 3;
            QCOMPARE(w.m_strExternalName[i], i < 4 ? names[i] : QStringLiteral("---"));
            QCOMPARE(w.m_pExternalCheckBox[i]->text(), w.m_strExternalName[i]);
            QCOMPARE(w.m_pExternalRenameButton[i]->isEnabled(), !host);
            QCOMPARE(w.m_pExternalRenameButton[i]->icon().name(),
                     host ? QStringLiteral("RenameExternalEditorNo") : QStringLiteral("RenameExternalEditor"));
            // Only slot 0 has a tool tip on its path field; for the other slots it must be empty.
            QCOMPARE(w.m_pExternalLineEdit[i]->toolTip().isEmpty(), i != 0);
            // The first slot with an entry is the current one.
            QCOMPARE(w.m_pExternalCheckBox[i]->isChecked(), i == 1);
        }
        QCOMPARE(w.m_iExternalIndex, 1);
        // The entry of this fixed slot is an application identifier and not a file path, so
        // callers cannot treat each result as a path.
        QCOMPARE(w.GetExternal(HDROptionsWindow::EExternals(2)), QStringLiteral("com.adobe.lightroom6"));

        // The prefix and suffix controls show only with the original-path switch.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Has to follow show(), which returns to the first tab. Without the export page in front,
        // the visibility checks would fail for the wrong reason.
        w.m_pTabWidget->setCurrentIndex(1);
        QVERIFY(w.m_pExportPrefixLineEdit->isVisible() && w.m_pExportExampleLabel->isVisible());
        // The switch starts on, so this click turns it off. click() goes through the same signals
        // as a user's click, which is why Apply is enabled afterwards.
        w.m_pUseOriginalPathCheckBox->click();
        const QWidget* const exportName[] = {w.m_pExportPrefixLabel, w.m_pExportPrefixLineEdit, w.m_pExportSuffixLabel,
                                             w.m_pExportSuffixLineEdit, w.m_pExportExampleLabel};
        for (const QWidget* c : exportName)
            QVERIFY(!c->isVisible());
        QVERIFY(w.m_pApplyButton->isEnabled());
        w.reject();
    }

    void languageList_data()
    {
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("current");
        // With no translation file to load, the list still offers English. It becomes the current
        // entry at index 0 although the locale is German.
        QTest::newRow("none loadable") << QStringList{} << "de_DE" << QStringList{"English GB"} << QStringList{"en_GB"}
                                       << 0;
        // The files are given with English first, yet "Deutsch" is expected first: the order of
        // the list does not follow the order of copying. The running language is then at index 1.
        QTest::newRow("German and English, English runs")
            << QStringList{"en_GB", "de_DE"} << "en_GB" << QStringList{"Deutsch", "English GB"}
            << QStringList{"de_DE", "en_GB"} << 1;
        QTest::newRow("German and English, German runs")
            << QStringList{"de_DE", "en_GB"} << "de_DE" << QStringList{"Deutsch", "English GB"}
            << QStringList{"de_DE", "en_GB"} << 0;
    }
    void languageList()
    {
        QFETCH(QStringList, translations);
        QFETCH(QString, locale);
        QFETCH(QStringList, items);
        QFETCH(QStringList, codes);
        QFETCH(int, current);
        // A folder of the test's own, holding just the translations of the row, so the installed
        // ones cannot slip into the list.
        const QString folder = m_home->Path() + QStringLiteral("/translations/");
        QVERIFY(QDir().mkpath(folder));
        for (const QString& l : translations)
            QVERIFY(QFile::copy(BundleTranslations() + COptions::TranslationFileName(l) + ".qm",
                                folder + COptions::TranslationFileName(l) + ".qm"));
        QVERIFY(QDir().mkpath(m_home->UserFile(QString())));
        // The QSettings object is a temporary. Its destructor writes the file at the end of this
        // statement, so the locale is on disk before init() below.
        QSettings(m_home->UserFile(QStringLiteral("language.ini")), QSettings::IniFormat).setValue("locale", locale);
        COptions::getInstance()->init(folder);
        // COptions is a singleton and would keep pointing at the temporary folder after the home
        // is gone. The guard loads the bundled translations again, also when a check returns
        // early.
        const auto restore = qScopeGuard([] { COptions::getInstance()->init(BundleTranslations()); });
        // Confirms the starting point, so that a wrong locale is not mistaken for a fault in the
        // combo box.
        QCOMPARE(COptions::getInstance()->GetLocale(), locale);

        HDROptionsWindow& w = Build();
        QCOMPARE(Items(w.m_pLanguageComboBox), items);
        QStringList data;
        for (const QVariant& d : ItemData(w.m_pLanguageComboBox))
            data << d.toString();
        QCOMPARE(data, codes);
        QCOMPARE(w.m_pLanguageComboBox->currentIndex(), current);
        QVERIFY(!w.m_pApplyButton->isEnabled()); // filling and selecting is no change
    }

    void freeSpaceRange_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        // Fractions are cut off, not rounded: the maximum is 99, and a tenth, about 9.9, becomes
        // 9.
        QTest::newRow("99.5 GB") << 99.5 << 99.0 << 9.0;
        QTest::newRow("failed query") << -1.0 << 1.0 << 1.0;
        QTest::newRow("empty volume") << 0.0 << 1.0 << 1.0;
        // 0.7 cut to whole GB would be 0, below the minimum of 1. The maximum is raised to 1, and
        // the range shrinks to that single value.
        QTest::newRow("under a GB") << 0.7 << 1.0 << 1.0;
        // Large volumes are not capped, neither in the range nor in the tenth taken as default.
        QTest::newRow("huge") << 1e9 << 1e9 << 1e8;
        // Comparisons with NaN are false, so a test such as "total < 1" does not catch it. The row
        // makes sure it still ends at 1, like a failed query.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0 << 1.0;
    }
    void freeSpaceRange()
    {
        QFETCH(double, total);
        QFETCH(double, maximum);
        QFETCH(double, value);
        // Number and query are both in place before Build(), because the range is expected to be
        // ready once the window is constructed.
        g_dQueriedTotal = total;
        HDROptionsWindow::s_pDiskSpaceQuery = &FakeDiskQuery;
        HDROptionsWindow& w = Build();
        // The lower end is the same for each row; only maximum and value depend on the volume.
        QCOMPARE(w.m_pUndoSafetyMemSpinBox->minimum(), 1.0);
        QCOMPARE(w.m_pUndoSafetyMemSpinBox->maximum(), maximum);
        QCOMPARE(w.m_pUndoSafetyMemSpinBox->value(), value);
    }

    void openCLBoxFollowsTheForcedMode_data()
    {
        QTest::addColumn<int>("forced");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("title");
        QTest::newRow("CPU forced") << 1 << false << "GPU Beschleunigung (OpenCL nicht verfügbar)";
        QTest::newRow("engine chooses") << 0 << true << "GPU Beschleunigung";
    }
    void openCLBoxFollowsTheForcedMode()
    {
        QFETCH(int, forced);
        QFETCH(bool, enabled);
        QFETCH(QString, title);
        // The mode belongs to the engine and not to the window, so cleanup() does not reset it.
        // The guard restores it even if a check below fails.
        const int old = VX_UI_GetCalcForceMode();
        const auto restore = qScopeGuard([old] { VX_UI_SetCalcForceMode(old); });
        VX_UI_SetCalcForceMode(forced);
        HDROptionsWindow& w = Build();
        QCOMPARE(w.m_pOpenCLCheckBox->isEnabled(), enabled);
        // A forced CPU mode must clear the check box as well as disable it, or the setting would
        // still read as on.
        QCOMPARE(w.m_pOpenCLCheckBox->isChecked(), enabled);
        QCOMPARE(w.m_pOpenCLGroup->title(), title);
        QVERIFY(w.m_pOpenCLGroup->isHidden());
    }

    // Every kind of control of the pages reaches the change handling.
    void changesEnableApply()
    {
        // The size matters for the spin box entry below. With a failed query its range would be 1
        // to 1, and setting the minimum would change nothing.
        g_dQueriedTotal = 500.0;
        HDROptionsWindow::s_pDiskSpaceQuery = &FakeDiskQuery;
        HDROptionsWindow& w = Build();
        // One action for each kind of control or page. Qt's change signals fire only when the
        // value really differs, so each action must move away from the default, as the spin box
        // does from 50 to 1.
        const std::function<void()> changes[] = {
            [&] { w.m_pPathLineEdit[0]->setText(QStringLiteral("/tmp")); },
            [&] { w.m_pUndoSafetyMemSpinBox->setValue(w.m_pUndoSafetyMemSpinBox->minimum()); },
            [&] { w.m_pToolTipsCheckBox->setChecked(false); },
            [&] { w.m_pUndoMaxAmount->setCurrentIndex(0); },
            [&] { w.m_pPreviewSizeFastButton->click(); },
            [&] { w.m_pExternalLineEdit[7]->setText(QStringLiteral("/usr/bin/true")); },
            [&] { w.m_pFFpngInterlaceCheckBox->setChecked(true); },
            [&] { w.m_pAutoFirstImageComboBox->setCurrentIndex(0); },
        };
        int n = 0;
        for (const auto& change : changes) {
            // Switched off before each action, so that an enabled button is due to this action and
            // not to an earlier one.
            w.m_pApplyButton->setEnabled(false);
            change();
            // The message is the position in the array, since the lambdas have no names of their
            // own.
            QVERIFY2(w.m_pApplyButton->isEnabled(), qPrintable(QString::number(n)));
            ++n;
        }
        QVERIFY(!w.m_pPreviewSizeSpinBox->isEnabled()); // "schnell" checked

        // The compression slider passes its level to the engine at once.
        const int old = VX_UI_GetCompressionLevel();
        // The level is kept in the engine, outside the window, so it has to be put back by hand.
        const auto restore = qScopeGuard([old] { VX_UI_SetCompressionLevel(old); });
        w.m_pCompressionSlider->SetValueInt(4);
        // The signal is emitted explicitly, so the test does not depend on whether SetValueInt()
        // sends it. Apply is not pressed: the level must reach the engine without it.
        emit w.m_pCompressionSlider->valueUpdated();
        QCOMPARE(VX_UI_GetCompressionLevel(), 4);
    }

    // Under Xvfb with ZO_SCREENSHOT_DIR set: one picture per tab, in the program's style.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("ZO_SCREENSHOT_DIR");
        // An ordinary test run sets no folder and skips this case instead of failing.
        if (folder.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        QVERIFY(QDir().mkpath(m_home->UserFile(QString())));
        // The dialog is taken from a main window here, not from Build(), to get the program's
        // style. The reference is valid only as long as this local main window lives.
        HDRMainWindow main;
        HDROptionsWindow& w = *main.OptionsWindow();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const char* const names[] = {"options_programm.png", "options_export.png", "options_speicherformate.png",
                                     "options_automatiken.png"};
        for (int i = 0; i < 4; ++i) {
            w.m_pTabWidget->setCurrentIndex(i);
            // The pages differ in size, so the dialog is fitted again for each one. The short wait
            // lets layout and painting finish before the picture is taken.
            w.adjustSize();
            QTest::qWait(100);
            // save() returns false when the picture cannot be written, for example when the folder
            // does not exist; it is not created here.
            QVERIFY(w.grab().save(QDir(folder).filePath(QLatin1String(names[i]))));
        }
        w.reject();
    }
};

// Adds the class to the test program's registry. The .moc include after it is needed because a
// class with Q_OBJECT is defined in a source file and not in a header.
ZO_REGISTER_TEST(HDROptionsWindowTest)
#include "hdroptionswindow_test.moc"
