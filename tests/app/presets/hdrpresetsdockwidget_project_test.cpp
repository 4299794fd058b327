// The presets dock in project files: selection, scroll position, category
// buttons and the copies of changed presets, written and read back by a
// second dock over the same preset files.
#include "hdrexposurelabel.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing.h"
#include "presetfixtures.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every test starts with its own four presets and an empty project data folder, because init and
// cleanup run around each test function and each data row.
class HDRPresetsProjectTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PresetFolders> m_folders;
    std::unique_ptr<QTemporaryDir> m_project;

    QString user(const QString& name = QString()) const { return m_folders->User(name); }
    // Ends with a slash, so file names are appended to it directly.
    QString data() const { return m_project->filePath("p.zarndata") + "/"; }
    QString projectFile() const { return m_project->filePath("p.ini"); }
    QStringList dataFiles() const
    {
        // Folders are listed too, so that a test can see that a folder in the data directory
        // survived a save.
        return QDir(data()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    static void change(HDRPresetGroupBox* tile, const QString& kernel)
    {
        // A copy, so the new kernel name leaves the first operator as it is. The preset needs at
        // least one operator, which the fixture's presets have. EnableButtons below then marks the
        // tile as changed, the state that makes SaveProject write a copy of it.
        SOperator op = tile->m_pPostProcessing->m_vecOperators.front();
        op.strKernel = kernel;
        tile->m_pPostProcessing->m_vecOperators.push_back(op);
        tile->EnableButtons();
    }

private slots:
    void init()
    {
        m_folders = std::make_unique<PresetFolders>();
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(data()));
        // Tiles: 0 natural, 1 color, 2 and 3 user presets (time stamps 100 and 200).
        QVERIFY(WritePresetWithKernels(m_folders->System("brovapp_v2_a.ini"), "A", "natural", {"a"}));
        QVERIFY(WritePresetWithKernels(m_folders->System("brovapp_v2_b.ini"), "B", "color", {"b"}));
        QVERIFY(WritePresetWithKernels(user("brovapp_vu_000000.ini"), "U0", "user", {"u0"}, 100));
        QVERIFY(WritePresetWithKernels(user("brovapp_vu_000001.ini"), "U1", "user", {"u1"}, 200));
    }
    void cleanup()
    {
        m_folders.reset();
        m_project.reset();
    }

    void selectionFiltersAndChangedPresetsRoundTrip()
    {
        const QByteArray systemBytes = ReadBytes(m_folders->System("brovapp_v2_b.ini"));
        {
            // The inner block ends the first dock and its settings object before the second dock
            // is built, so what the second one knows comes from the files.
            auto dock = NewPresetsDock();
            dock->m_vecPresetGroupBoxes[3]->SetLabelHighlight(true);
            dock->SelectFilterButton(1);
            // Marked again after the filter click, so the saved selection is tile 3 whatever the
            // click did to the mark.
            dock->m_vecPresetGroupBoxes[3]->SetLabelHighlight(true);
            change(dock->m_vecPresetGroupBoxes[1], "b-edit");
            change(dock->m_vecPresetGroupBoxes[3], "u1-edit");
            QSettings settings(projectFile(), QSettings::IniFormat);
            dock->SaveProject(settings, data());
            // Written out here so that the settings object opened next on the same file finds the
            // values.
            settings.sync();
        }
        QSettings settings(projectFile(), QSettings::IniFormat);
        QCOMPARE(settings.value("PresetsDock/Selected").toInt(), 3);
        QVERIFY(settings.contains("PresetsDock/ScrollVerPos") && settings.contains("PresetsDock/ScrollHorPos"));
        QCOMPARE(settings.value("Filter/Button0").toBool(), false);
        QCOMPARE(settings.value("Filter/Button1").toBool(), true);
        // The seven category buttons are stored under the numbers 0 to 6.
        QVERIFY(settings.contains("Filter/Button6") && !settings.contains("Filter/Button7"));
        // Only the two changed tiles leave a copy, each under the file name of its preset.
        QCOMPARE(dataFiles(), QStringList({"brovapp_v2_b.ini", "brovapp_vu_000001.ini"}));
        // The preset files themselves are untouched.
        QCOMPARE(ReadBytes(m_folders->System("brovapp_v2_b.ini")), systemBytes);

        // A known value replaces the saved one, so the check does not depend on how the first dock
        // was laid out. Loading only keeps it as pending.
        settings.setValue("PresetsDock/ScrollVerPos", 40);
        auto dock = NewPresetsDock();
        dock->LoadProject(settings, data());
        QCOMPARE(dock->m_iPendingVerticalScroll, 40);
        for (int i = 0; i < 4; ++i) {
            // Loading makes the saved tile the current one but does not highlight it. The reset
            // button is enabled on just the tiles that took over a copy, 1 and 3.
            QCOMPARE(dock->m_vecPresetGroupBoxes[i]->m_bCurrent, i == 3);
            QVERIFY(!dock->m_vecPresetGroupBoxes[i]->IsLabelHighlighted());
            QCOMPARE(dock->m_vecPresetGroupBoxes[i]->m_pResetButton->isEnabled(), i == 1 || i == 3);
        }
        QCOMPARE(Kernels(*dock->m_vecPresetGroupBoxes[1]->m_pPostProcessing), QStringList({"b", "b-edit"}));
        QCOMPARE(Kernels(*dock->m_vecPresetGroupBoxes[2]->m_pPostProcessing), QStringList({"u0"}));
        QCOMPARE(Kernels(*dock->m_vecPresetGroupBoxes[3]->m_pPostProcessing), QStringList({"u1", "u1-edit"}));
        QVERIFY(dock->m_vecPresetGroupBoxes[3]->m_pSaveButton->isEnabled());
        QVERIFY(dock->IsFilterButtonChecked(1) && !dock->IsFilterButtonChecked(0));
        QVERIFY(!dock->m_vecPresetGroupBoxes[0]->m_bFilterVisible && dock->m_vecPresetGroupBoxes[3]->m_bFilterVisible);
    }

    void aSecondSaveLeavesOnlyItsOwnCopies()
    {
        // Neither this file, whose name lacks the prefix, nor the folder below, which has it, is a
        // copy made by the dock. Both must outlast the two saves.
        QVERIFY(WriteBytes(data() + "other_va_1.ini", "[General]\nTimeStamp=1\n"));
        QVERIFY(QDir().mkpath(data() + "brovapp_folder.ini"));
        auto dock = NewPresetsDock();
        change(dock->m_vecPresetGroupBoxes[1], "x");
        change(dock->m_vecPresetGroupBoxes[2], "y");
        QSettings settings(projectFile(), QSettings::IniFormat);
        dock->SaveProject(settings, data());
        QCOMPARE(dataFiles(),
                 QStringList({"brovapp_folder.ini", "brovapp_v2_b.ini", "brovapp_vu_000000.ini", "other_va_1.ini"}));
        // Takes the changed state from tile 1. The second save then removes the copy the first one
        // wrote for it and keeps that of tile 2, which is still changed.
        dock->m_vecPresetGroupBoxes[1]->SetReloadButtonEnabledState(false);
        dock->SaveProject(settings, data());
        QCOMPARE(dataFiles(), QStringList({"brovapp_folder.ini", "brovapp_vu_000000.ini", "other_va_1.ini"}));
    }

    void loadRepairsFiltersAndIgnoresWhatDoesNotMatch_data()
    {
        QTest::addColumn<QStringList>("keys"); // "key=value"
        QTest::addColumn<QList<bool>>("checked");
        // The index of the tile that must be current after loading; -1 means that none is.
        QTest::addColumn<int>("current");
        // One value for each of the buttons 0 to 6: only "Alle" is checked.
        const QList<bool> all{true, false, false, false, false, false, false};
        QTest::newRow("no keys") << QStringList{} << all << 0;
        QTest::newRow("index beyond the list")
            << QStringList{"PresetsDock/Selected=99", "Filter/Button0=true"} << all << -1;
        QTest::newRow("none selected") << QStringList{"PresetsDock/Selected=-1", "Filter/Button3=true"}
                                       << QList<bool>{false, false, false, true, false, false, false} << -1;
        // No favourite exists: the favourites view becomes "Alle".
        QTest::newRow("favourites without favourites")
            << QStringList{"PresetsDock/Selected=2", "Filter/Button6=true"} << all << 2;
        // A favourite exists here, but it is tile 0 while tile 2 is selected. The favourites view
        // would hide the selected tile, so "Alle" is checked and the selection stays.
        QTest::newRow("favourites without the selected one")
            << QStringList{"PresetsDock/Selected=2", "Filter/Button6=true", "favourite=0"} << all << 2;
        QTest::newRow("favourites with the selected one")
            << QStringList{"PresetsDock/Selected=2", "Filter/Button6=true", "favourite=2"}
            << QList<bool>{false, false, false, false, false, false, true} << 2;
    }
    void loadRepairsFiltersAndIgnoresWhatDoesNotMatch()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, checked);
        QFETCH(int, current);
        // Copies without a match, and one that is no preset file.
        QVERIFY(WritePresetWithKernels(data() + "brovapp_vu_000009.ini", "Stranger", "user", {"s"}, 999));
        // A copy of a system preset is matched by its file name, and no tile has this one. The
        // user copy above finds no tile with the time stamp 999.
        QVERIFY(WritePresetWithKernels(data() + "brovapp_v2_zzz.ini", "Gone", "natural", {"g"}));
        // The length is given because the text holds a zero byte: 13 characters and three bytes
        // make 16. Both the name and the stamp 200 fit tile 3, so only the binary content keeps
        // the copy from being taken.
        QVERIFY(WriteBytes(data() + "brovapp_vu_000001.ini", QByteArray("TimeStamp=200\0\x01\x02", 16)));
        auto dock = NewPresetsDock();
        QSettings settings(projectFile(), QSettings::IniFormat);
        for (const QString& kv : keys) {
            const QStringList parts = kv.split('=');
            // The key "favourite" is no project setting. It puts the preset of that tile into the
            // favourites list before the project is loaded.
            if (parts[0] == "favourite")
                QVERIFY(HDRPresetGroupBox::HandleFavouritesList(
                    true, dock->m_vecPresetGroupBoxes[parts[1].toInt()]->m_pPostProcessing->m_strSettingsPath));
            else
                settings.setValue(parts[0], parts[1]);
        }
        // The favourites were added after the dock was built, so the buttons are brought up to
        // date before LoadProject decides whether the favourites view can be used.
        dock->EnableFilterButtons();
        dock->LoadProject(settings, data());
        for (int i = 0; i < checked.size(); ++i)
            QCOMPARE(dock->IsFilterButtonChecked(i), checked[i]);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(dock->m_vecPresetGroupBoxes[i]->m_bCurrent, i == current);
            QVERIFY(!dock->m_vecPresetGroupBoxes[i]->m_pResetButton->isEnabled());
        }
        QCOMPARE(Kernels(*dock->m_vecPresetGroupBoxes[3]->m_pPostProcessing), QStringList({"u1"}));
    }

    void userCopiesMatchTheFirstEqualTimeStamp()
    {
        // Tiles 2 and 4 now share the time stamp 100. The project copy has the file name of tile 4
        // but must go to tile 2, the first with that stamp: for user presets the stamp decides and
        // not the name.
        QVERIFY(WritePresetWithKernels(user("brovapp_vu_000002.ini"), "Twin", "user", {"t"}, 100));
        QVERIFY(WritePresetWithKernels(data() + "brovapp_vu_000002.ini", "Copy", "user", {"c"}, 100));
        auto dock = NewPresetsDock();
        QSettings settings(projectFile(), QSettings::IniFormat);
        dock->LoadProject(settings, data());
        QCOMPARE(Kernels(*dock->m_vecPresetGroupBoxes[2]->m_pPostProcessing), QStringList({"c"}));
        QCOMPARE(Kernels(*dock->m_vecPresetGroupBoxes[4]->m_pPostProcessing), QStringList({"t"}));
        // The preset file of the matched tile is not rewritten.
        QCOMPARE(QSettings(user("brovapp_vu_000000.ini"), QSettings::IniFormat).value("DisplayName").toString(),
                 QStringLiteral("U0"));
    }

    void helpTextIsBuiltFromItsThreeParts()
    {
        auto dock = NewPresetsDock();
        QString text;
        dock->GetInfoText(text);
        // No translation is installed here, so the keys themselves appear. The parts follow each
        // other without a separator, and the dock keeps the same text in m_strInfoText.
        QCOMPARE(text, QStringLiteral("HDRPresetsDockWidget brovaHDRPresetsDockWidget PresetCombiner"
                                      "HDRPresetsDockWidget PresetImportExport</br>"));
        QCOMPARE(dock->m_strInfoText, text);
    }
};

ZO_REGISTER_TEST(HDRPresetsProjectTest)
#include "hdrpresetsdockwidget_project_test.moc"
