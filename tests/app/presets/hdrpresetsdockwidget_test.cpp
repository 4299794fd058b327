// The presets dock on fixture folders: which files become tiles and in which
// order, the buttons of each kind, the category and search filter, the tag
// list, the layouts and the favourites file.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "driveseams.h"
#include "hdrexposurelabel.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "io/VX_boundedread.h"
#include "modalhelpers.h"
#include "postprocessing.h"
#include "presetfixtures.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

namespace
{
// File names in tile order, including tiles that the filter hides or whose preset failed to load.
QStringList paths(const HDRPresetsDockWidget& dock)
{
    QStringList list;
    for (HDRPresetGroupBox* tile : dock.m_vecPresetGroupBoxes)
        list << QFileInfo(tile->m_pPostProcessing->m_strSettingsPath).fileName();
    return list;
}

// Goes by the filter's own flag and not by the widget's visibility, so it also works on a dock
// that was never shown.
QStringList shownTitles(const HDRPresetsDockWidget& dock)
{
    QStringList list;
    for (HDRPresetGroupBox* tile : dock.m_vecPresetGroupBoxes)
        if (tile->m_bFilterVisible)
            list << tile->m_pPostProcessing->m_strDisplayName;
    return list;
}

QStringList comboEntries(const GUI::CComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// The texts carry the number of presets, and a category without any has a disabled button and no
// number. The suffix lets one comparison check both.
QStringList buttonTexts(const HDRPresetsDockWidget& dock)
{
    QStringList list;
    for (_QPushButton* b : dock.m_vecCategoryButtons)
        list << b->text() + (b->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return list;
}
} // namespace

class HDRPresetsDockTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<QTemporaryDir> m_system;
    std::unique_ptr<PresetFolderHooks> m_hooks;

    // The empty name gives the folder itself with a slash at its end, so file names are appended
    // to it directly.
    QString userFolder() const { return m_home->UserFile(QString()); }
    QString system(const QString& name) const { return m_system->filePath(name); }
    QString favourites() const { return m_home->UserFile(QStringLiteral("favourites.ini")); }

private slots:
    void init()
    {
        // The home folder is replaced and the system folder handed to the hooks before a test
        // builds its dock, because the dock scans both in its constructor. cleanup undoes this in
        // reverse order.
        m_home = std::make_unique<TemporaryHome>();
        QVERIFY(QDir().mkpath(userFolder()));
        m_system = std::make_unique<QTemporaryDir>();
        m_hooks = std::make_unique<PresetFolderHooks>(m_system->path());
    }
    void cleanup()
    {
        m_hooks.reset();
        m_system.reset();
        m_home.reset();
    }

    void scansSystemThenUserPresetsInCharacterOrder()
    {
        QVERIFY(WritePreset(system("brovapp_v2_a.ini"), "a"));
        QVERIFY(WritePreset(system("brovapp_v2_B.ini"), "B"));
        QVERIFY(WritePreset(system("BROVAPP_V2_c.ini"), "c")); // the filter ignores case
        // Four entries must be left out: this one for its version, "other.ini" for its prefix, the
        // folder for being no file, and "brovapp_v2_x.ini" because a system name does not count in
        // the user's folder.
        QVERIFY(WritePreset(system("brovapp_v3_d.ini"), "d"));
        QVERIFY(WritePreset(system("other.ini"), "e"));
        QVERIFY(QDir(m_system->path()).mkdir("brovapp_v2_folder.ini"));
        QVERIFY(WritePreset(userFolder() + "brovapp_vu_000002.ini", "u2", "user"));
        QVERIFY(WritePreset(userFolder() + "brovapp_vu_000001.ini", "u1", "user"));
        QVERIFY(WritePreset(userFolder() + "brovapp_v2_x.ini", "x"));

        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        // Capital letters sort before small ones, so "BROVAPP_V2_c" leads and "_B" comes before
        // "_a". The user presets follow as a second sorted group and are not mixed in.
        QCOMPARE(paths(dock), QStringList({"BROVAPP_V2_c.ini", "brovapp_v2_B.ini", "brovapp_v2_a.ini",
                                           "brovapp_vu_000001.ini", "brovapp_vu_000002.ini"}));
        QCOMPARE(g_pHDRPresetsDockWidget, &dock);
        QCOMPARE(dock.GetPresetGroupBox(4), dock.m_vecPresetGroupBoxes[4]);
        // The five tiles have the indexes 0 to 4; the first index past the end gives a null
        // pointer.
        QCOMPARE(dock.GetPresetGroupBox(5), nullptr);
        // The title searched for is the category, a space and the display name.
        QCOMPARE(dock.GetPresetGroupBoxByTitle(QStringLiteral("user u1")), dock.m_vecPresetGroupBoxes[3]);
        // Built hidden: the first filter pass lays nothing out.
        for (HDRPresetGroupBox* tile : dock.m_vecPresetGroupBoxes)
            QVERIFY(tile->isHidden() && tile->m_bFilterVisible);
    }

    void tileButtonsFollowTheKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QStringList>("shown");
        // In the order of the button table in the test, since the visible ones are collected in
        // that order. "copy" and "reset" are missing on purpose: no kind of preset shows them on
        // its tile.
        const QStringList all{"favourite", "save", "rename", "delete", "tag"};
        QTest::newRow("system") << "brovapp_v2_001.ini" << false << QStringList{"favourite"};
        QTest::newRow("add-on") << "brovapp_va_001.ini" << true << QStringList{"favourite"};
        QTest::newRow("user") << "brovapp_vu_000001.ini" << true << all;
        // The user test looks at the whole path, as the file names do.
        QTest::newRow("add-on named like a user preset") << "x_vu_1.ini" << true << all;
    }
    void tileButtonsFollowTheKind()
    {
        QFETCH(QString, file);
        QFETCH(bool, editable);
        QFETCH(QStringList, shown);
        QVERIFY(WritePreset(system(file), "p"));
        HDRPresetGroupBox tile(nullptr, editable);
        tile.EnableButtons(); // marked as changed before: binding clears the mark
        tile.SetSettingsPath(system(file));
        // A tile that is not editable has no save button, so an entry can be null, and the loop
        // below checks for that.
        const std::pair<const char*, QPushButton*> buttons[] = {
            {"favourite", tile.m_pFavouriteButton}, {"save", tile.m_pSaveButton},     {"rename", tile.m_pRenameButton},
            {"delete", tile.m_pDeleteButton},       {"tag", tile.m_pSearchTagButton}, {"copy", tile.m_pCopyButton},
            {"reset", tile.m_pResetButton}};
        QStringList visible;
        // The tile itself is never shown, so plain isVisible would be false for every button.
        // isVisibleTo asks whether the button would appear together with the tile.
        for (auto [name, b] : buttons)
            if (b && b->isVisibleTo(&tile))
                visible << name;
        QCOMPARE(visible, shown);
        QCOMPARE(bool(tile.m_pSaveButton), editable);
        QVERIFY(!tile.m_pResetButton->isEnabled());
        QVERIFY(!tile.m_pSaveButton || !tile.m_pSaveButton->isEnabled());
        QCOMPARE(tile.m_pPreviewLabel->size(), QSize(230, 160));
        QVERIFY(tile.m_pPreviewLabel->m_bKeepChecked);
    }

    void clickingATileLeavesOnlyItMarked()
    {
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "one"));
        QVERIFY(WritePreset(system("brovapp_v2_2.ini"), "two"));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        // The signal is overloaded, so the variant that carries the tile has to be chosen by its
        // parameter types.
        QSignalSpy applied(
            &dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
        HDRPresetGroupBox* first = dock.m_vecPresetGroupBoxes[0];
        HDRPresetGroupBox* second = dock.m_vecPresetGroupBoxes[1];
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // Marks the first tile without a click. This applies nothing, which is why the two clicks
        // below account for both signals.
        first->SetLabelHighlight(true);
        for (int click = 0; click < 2; ++click) { // again on the marked one: it stays marked
            QTest::mouseClick(second->m_pPreviewLabel, Qt::LeftButton);
            QVERIFY(second->IsLabelHighlighted() && !first->IsLabelHighlighted());
            QCOMPARE(dock.GetSelectedPresetGroupBox(), second);
        }
        // The second click hits a tile that is already marked and applies its preset once more.
        QCOMPARE(applied.count(), 2);
        QCOMPARE(applied.last().at(1).value<HDRPresetGroupBox*>(), second);
    }

    void unreadablePresetsAreNeitherShownNorCounted()
    {
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "good", "natural"));
        // The length is given because of the zero byte: 40 characters of text and three bytes. The
        // category can be read in the text, yet "Weich" must stay without a count.
        const QByteArray binary("[General]\nDisplayName=bin\nCategory=soft\n\0\x01\x02", 43);
        // A value of 2 MiB in an otherwise well-formed file. Its category comes before the long
        // value, and "Details" must still count nothing.
        const QByteArray huge = "[General]\nCategory=detail\nDisplayName=" + QByteArray(2 << 20, 'x') + "\n";
        QVERIFY(WriteBytes(system("brovapp_v2_2.ini"), QByteArray()));
        QVERIFY(WriteBytes(system("brovapp_v2_3.ini"), binary));
        QVERIFY(WriteBytes(system("brovapp_v2_4.ini"), huge));
        QVERIFY(WriteBytes(favourites(), binary));

        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        // Failed presets keep a tile in the list, so the indexes follow the files. They are kept
        // out of the filter and the counts instead.
        QCOMPARE(dock.m_vecPresetGroupBoxes.size(), 4);
        QList<bool> failed;
        for (HDRPresetGroupBox* tile : dock.m_vecPresetGroupBoxes)
            failed << tile->m_bLoadFailed;
        QCOMPARE(failed, QList<bool>({false, true, true, true}));
        QCOMPARE(buttonTexts(dock), QStringList({"Alle: 1", "Benutzer (off)", "Natürlich: 1", "Farben (off)",
                                                 "Details (off)", "Weich (off)", "Favouriten (off)"}));
        dock.SelectFilterButton(0);
        QCOMPARE(shownTitles(dock), QStringList({"good"}));
        // A favourites file that is no list stays as it was; the click is taken back.
        dock.m_vecPresetGroupBoxes[0]->m_pFavouriteButton->click();
        QVERIFY(!dock.m_vecPresetGroupBoxes[0]->m_pFavouriteButton->isChecked());
        QCOMPARE(ReadBytes(favourites()), binary);
        // Neither the failed load nor the click on the button may have rewritten the files.
        QCOMPARE(ReadBytes(system("brovapp_v2_3.ini")), binary);
        QCOMPARE(ReadBytes(system("brovapp_v2_4.ini")).size(), huge.size());
    }

    // A preset file the user may not read, or one the drive refuses to hand
    // over when asked again, has no tile to show and counts nowhere: the dock
    // names it with the reason under its search row, without a box. A library
    // that reads names nothing.
    void unreadPresetsAreNamedInTheDock_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no right to read") << EACCES << "keine Leseberechtigung";
        QTest::newRow("failing drive") << EIO << "Lese- oder Schreibfehler des Laufwerks";
    }
    void unreadPresetsAreNamedInTheDock()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        // Without the seams no open can be made to fail, so there would be nothing to test.
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "good", "natural"));
        const QString target = userFolder() + "brovapp_vu_000000.ini";
        QVERIFY(WritePreset(target, "Mein Look", "user"));
        // Drops the slash at the end of the folder path.
        const QString folder = userFolder().chopped(1);
        // The first open of the preset in a start the drive answers.
        int k = 0;
        {
            // A first start in which nothing is refused, as the count of one user preset shows. It
            // serves to log the opens below the user's folder, so that the second start can be
            // told which of them to refuse.
            const DriveSeams::CFailingLooks counting(folder, 0, 0, 1, DriveSeams::Open);
            HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
            QVERIFY(dock.m_pUnreadPresetsLabel->isHidden());
            QCOMPARE(buttonTexts(dock).value(1), QStringLiteral("Benutzer: 1"));
            const QStringList calls = DriveSeams::Looks();
            // k counts from one and the loop stops at the first match: a preset opened by the
            // third logged call gives k = 3. Zero means that it was never opened.
            for (int i = 0; i < calls.size() && k == 0; ++i)
                if (calls[i].endsWith(QLatin1Char(' ') + target))
                    k = i + 1;
        }
        QVERIFY(k > 0);

        // Refused at this open and when asked again.
        const DriveSeams::CFailingLooks refusing(folder, k, error, 2, DriveSeams::Open);
        bool boxed = false;
        // Set up before the dock is built. The constructor would block in a message box, and this
        // closes one and records that it appeared.
        const QPointer<QTimer> poll = OnModal([](QWidget* w) { w->close(); }, &boxed);
        CaptureCout log;
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        StopPoll(poll);
        QVERIFY(!boxed);
        // With k counted from one, value(k - 1) is the refused open and value(k) the call after
        // it. Equal entries show that the same file was asked for again at once.
        QCOMPARE(DriveSeams::Looks().value(k), DriveSeams::Looks().value(k - 1));
        const QString named = QDir::toNativeSeparators(target) + QStringLiteral(" (") + reason + QLatin1Char(')');
        QCOMPARE(dock.m_pUnreadPresetsLabel->text(), QStringLiteral("Presets nicht lesbar:\n") + named);
        // The unread user preset is missing from "Alle" as well as from "Benutzer", while the
        // system preset still counts.
        QCOMPARE(buttonTexts(dock), QStringList({"Alle: 1", "Benutzer (off)", "Natürlich: 1", "Farben (off)",
                                                 "Details (off)", "Weich (off)", "Favouriten (off)"}));
        QVERIFY2(log.Text().contains("Presets: not read: " + named), qPrintable(log.Text()));
        // The label gets its real height only when the dock is laid out, so it is shown before the
        // height is checked.
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        QVERIFY(dock.m_pUnreadPresetsLabel->isVisible() && dock.m_pUnreadPresetsLabel->height() > 0);
    }

    // The line is as high as its text needs at the width it is shown in, in
    // each language and wherever its words break: names of every length move
    // the break of the last line's words through the whole width.
    void unreadPresetsLineShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de_DE");
        QTest::newRow("French") << QStringLiteral("fr_FR");
        QTest::newRow("English") << QStringLiteral("en_GB");
    }
    void unreadPresetsLineShowsWhole()
    {
        QFETCH(QString, language);
        // Kept for the whole test, since the line is built anew from translated text on each pass.
        const InstalledTranslation translation(language);
        if (!translation.Installed())
            QSKIP("the translation is not built");
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "good", "natural"));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        HDRPresetGroupBox* tile = dock.m_vecPresetGroupBoxes.first();
        // The error is set by hand, so the test needs no failing drive. UpdateUnreadPresetsLine
        // names the tile's path with the reason for this error.
        tile->m_iReadError = EACCES;
        QLabel* line = dock.m_pUnreadPresetsLabel;
        for (int n = 1; n <= 60; ++n) {
            // The file name grows by one letter on each pass, which shifts the words behind it and
            // with them the places where the line breaks.
            tile->m_pPostProcessing->SetSettingsPath(userFolder() + QString(n, QLatin1Char('p')) +
                                                     QStringLiteral(".ini"));
            dock.UpdateUnreadPresetsLine();
            // The layout is recalculated through a posted event. Delivering it here gives the
            // label the size for the new text; otherwise the height of the previous pass would be
            // measured.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY(line->isVisible());
            // Asked for at the width the label really has, because the number of lines depends on
            // it.
            const int needed = line->heightForWidth(line->width());
            QVERIFY2(line->height() >= needed,
                     qPrintable(QStringLiteral("%1 letters: %2 px high, %3 px needed at %4 px")
                                    .arg(n)
                                    .arg(line->height())
                                    .arg(needed)
                                    .arg(line->width())));
            // The height alone is not enough: a label reaching beyond its parent would be cut off.
            QVERIFY(line->parentWidget()->rect().contains(line->geometry()));
        }
    }

    // FIFOs in the presets' places (an open would wait for a writer for ever)
    // are never opened: none becomes a shown preset, and a favourites file that
    // is one is no list and stays as it is.
    void fifosInThePresetFoldersAreNeverOpened()
    {
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "good", "natural"));
        // One FIFO stands in for a system preset, one for a user preset and one for the favourites
        // list, so each of the three ways of reading is covered.
        for (const QString& path : {system("brovapp_v2_2.ini"), userFolder() + "brovapp_vu_000001.ini", favourites()})
            QVERIFY2(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0, qPrintable(path));

        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        // Either outcome will do, no tile at all or a tile marked as failed. What matters is that
        // no FIFO passes for a loaded preset.
        for (HDRPresetGroupBox* tile : dock.m_vecPresetGroupBoxes)
            QVERIFY(tile->m_pPostProcessing->m_strDisplayName == QLatin1String("good") || tile->m_bLoadFailed);
        dock.SelectFilterButton(0);
        QCOMPARE(shownTitles(dock), QStringList({"good"}));
        HDRPresetGroupBox* good = dock.m_vecPresetGroupBoxes[0];
        QVERIFY(!HDRPresetGroupBox::IsInFavouritesList(good->m_pPostProcessing->m_strSettingsPath));
        good->m_pFavouriteButton->click();
        QVERIFY(!good->m_pFavouriteButton->isChecked());
        // The entry exists but is no regular file, so the click did not put a list in its place.
        QVERIFY(QFileInfo::exists(favourites()) && !QFileInfo(favourites()).isFile());
        QVERIFY(!HDRPresetGroupBox::PresetFileLooksReadable(system("brovapp_v2_2.ini")));
    }

    // A preset file that has become a sparse file of gigabytes since its tile
    // was made is not read when every preset is reset: the tile keeps its preset.
    void resettingSkipsAPresetFileGrownBeyondAPreset()
    {
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "good", "natural"));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        QCOMPARE(dock.m_vecPresetGroupBoxes.size(), 1);
        HDRPresetGroupBox* tile = dock.m_vecPresetGroupBoxes[0];
        QVERIFY(!tile->m_bLoadFailed);
        // The new name tells the two cases apart: had the reset read the file, the tile would now
        // be called "changed".
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "changed", "natural"));
        // Growing the file leaves the valid text at its start and adds 3 * 2^30 bytes in all. The
        // length alone must keep it from being read.
        QVERIFY(QFile(system("brovapp_v2_1.ini")).resize(qint64(3) << 30));
        dock.ResetAllPresets();
        QCOMPARE(tile->m_pPostProcessing->m_strDisplayName, QStringLiteral("good"));
        QCOMPARE(QFileInfo(system("brovapp_v2_1.ini")).size(), qint64(3) << 30);
    }

    // The user's folder is walked within one bound: presets each within a
    // preset's length but more in all than a user keeps are not all read, and
    // the walk says so, naming the folder.
    void userPresetsAreReadWithinOneBound()
    {
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "good", "natural"));
        const qint64 length = VX_ReadBound(EReadKind::Preset);
        // One file more than fits. If the bound were ten times the length of a preset, this would
        // give 11 files, of which ten fill the bound and the eleventh goes beyond it.
        const int files = int(VX_WalkBound(EWalkKind::Presets).bytes / quint64(length)) + 1;
        for (int i = 0; i < files; ++i) {
            // Padded to six digits, so the order of the names is the order of the numbers.
            const QString path = userFolder() + QStringLiteral("brovapp_vu_%1.ini").arg(i, 6, 10, QLatin1Char('0'));
            QVERIFY(WritePreset(path, "u", "user"));
            // Stretched to exactly the length one preset may have, so no file is refused for its
            // own size and only the sum can stop the walk.
            QVERIFY(QFile(path).resize(length));
        }
        CaptureCout log;
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        // The system preset and all user presets but the one beyond the bound.
        QCOMPARE(int(dock.m_vecPresetGroupBoxes.size()), files);
        QVERIFY2(log.Text().contains(userFolder() + " holds more than"), qPrintable(log.Text()));
    }

    void searchTagsListEachTagAndItsWords()
    {
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "one", "color", "Sun & Beach, 2014"));
        QVERIFY(WritePreset(system("brovapp_v2_2.ini"), "two", "color", "Sun"));
        QVERIFY(WritePreset(system("brovapp_v2_3.ini"), "three", "natural", "sun"));
        QVERIFY(WritePreset(system("brovapp_v2_4.ini"), "four", "natural", "Köln-Deutz"));
        QVERIFY(WritePreset(system("brovapp_v2_5.ini"), "five"));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        // After the two fixed entries each tag is followed by its words, split at spaces, signs
        // and hyphens. "Sun" is already there as a word of the first tag and is not added again,
        // while "sun" differs in case and is. The preset without tags adds nothing.
        QCOMPARE(comboEntries(dock.m_pSearchTagComboBox),
                 QStringList({"SearchTag Benutzer", "SearchTag leer", "Sun & Beach, 2014", "Sun", "Beach", "2014",
                              "sun", "Köln-Deutz", "Köln", "Deutz"}));
        QCOMPARE(dock.m_pSearchTagComboBox->currentIndex(), 1);

        // Choosing a tag searches for it; the combo follows typed text.
        dock.m_pSearchTagComboBox->setCurrentIndex(4);
        // Entry 4 is "Beach", behind the two fixed entries, the whole first tag and "Sun". It is
        // only a word of that tag, so it finds the preset that carries the tag.
        QCOMPARE(dock.m_pSearchLineEdit->text(), QStringLiteral("Beach"));
        QCOMPARE(shownTitles(dock), QStringList({"one"}));
        dock.m_pSearchLineEdit->setText(QStringLiteral("Bea"));
        // "Bea" equals no entry, so the combo goes to the first one, which stands for the user's
        // own text. An empty field goes to the second.
        QCOMPARE(dock.m_pSearchTagComboBox->currentIndex(), 0);
        dock.m_pSearchLineEdit->clear();
        QCOMPARE(dock.m_pSearchTagComboBox->currentIndex(), 1);
        QCOMPARE(shownTitles(dock).size(), 5);
    }

    void categoryButtonsFilterCountAndEnable()
    {
        QVERIFY(WritePreset(system("brovapp_v2_1.ini"), "Wald", "natural"));
        QVERIFY(WritePreset(system("brovapp_v2_2.ini"), "Sunset", "color"));
        QVERIFY(WritePreset(system("brovapp_v2_3.ini"), "Meer", "color", "Sun & Beach, 2014"));
        QVERIFY(WritePreset(system("brovapp_v2_4.ini"), "Nebel", "soft"));
        // A display name full of characters with a meaning in regular expressions, for the literal
        // searches further down.
        QVERIFY(WritePreset(system("brovapp_v2_5.ini"), "a(.*b", "soft"));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        // Counts how often a preset is applied, to tell a category click, which selects a tile,
        // from typing, which must not.
        QSignalSpy applied(
            &dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
        QCOMPARE(buttonTexts(dock), QStringList({"Alle: 5", "Benutzer (off)", "Natürlich: 1", "Farben: 2",
                                                 "Details (off)", "Weich: 2", "Favouriten (off)"}));

        dock.m_pSearchLineEdit->setText(QStringLiteral("x")); // emptied by the next category click
        dock.SelectFilterButton(3);
        QCOMPARE(dock.m_pSearchLineEdit->text(), QString());
        QCOMPARE(shownTitles(dock), QStringList({"Sunset", "Meer"}));
        // No tile was marked: the first shown one is selected and applied.
        QCOMPARE(applied.count(), 1);
        QCOMPARE(dock.GetSelectedPresetGroupBox(), dock.m_vecPresetGroupBoxes[1]);
        dock.SelectFilterButton(3); // again: it stays checked
        QVERIFY(dock.IsFilterButtonChecked(3));
        QCOMPARE(dock.GetActiveCategoryName(), QStringLiteral("Farben"));

        // Typing under "Farben" switches to "Alle" without selecting anything;
        // the text matches names with category and tags, in any case, literally.
        dock.m_pSearchLineEdit->setText(QStringLiteral("sun"));
        QVERIFY(dock.IsFilterButtonChecked(0) && !dock.IsFilterButtonChecked(3));
        QCOMPARE(applied.count(), 1);
        QCOMPARE(dock.m_pSearchTagComboBox->currentText(), QStringLiteral("SearchTag Benutzer"));
        // "Sunset" matches by its name and "Meer" only by its tag.
        QCOMPARE(shownTitles(dock), QStringList({"Sunset", "Meer"}));
        // As patterns, ".*" would match every preset and "[" would be invalid. Taken literally,
        // the first finds only the name that contains it and the second nothing. "COLOR SUN" runs
        // across category and name, "color Sunset", and leaves out "Meer", where the name stands
        // between category and tag.
        const std::pair<const char*, QStringList> searches[] = {
            {"(.*", {"a(.*b"}}, {".*", {"a(.*b"}},         {"[", {}},
            {"\\", {}},         {"COLOR SUN", {"Sunset"}}, {"natural", {"Wald"}}};
        for (const auto& [text, titles] : searches) {
            dock.m_pSearchLineEdit->setText(QString::fromUtf8(text));
            QCOMPARE(shownTitles(dock), titles);
        }
        QCOMPARE(dock.GetCategoryName(6), QStringLiteral("Favouriten"));
        // There are seven categories, 0 to 6. An index outside them gives an empty name, or false
        // for the checked state.
        QCOMPARE(dock.GetCategoryName(7), QString());
        QVERIFY(!dock.IsFilterButtonChecked(-1));
    }

    void layoutsDockedAndFloating()
    {
        for (int i = 0; i < 6; ++i)
            QVERIFY(WritePreset(system(QStringLiteral("brovapp_v2_%1.ini").arg(i)), QString::number(i),
                                i == 2 ? "soft" : "natural"));
        QMainWindow main;
        // The main window is the parent and deletes the dock, so there is no delete here.
        auto* dock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), &main);
        main.addDockWidget(Qt::LeftDockWidgetArea, dock);
        main.resize(900, 900);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        dock->SelectFilterButton(2); // five natural presets shown
        // The column and row of each tile in the grid. A tile the filter took out is not in the
        // layout, indexOf gives -1 for it, and it keeps (-1, -1).
        const auto positions = [dock] {
            QList<QPoint> list;
            for (HDRPresetGroupBox* tile : dock->m_vecPresetGroupBoxes) {
                int row = -1, column = -1, rs = 0, cs = 0;
                const int index = dock->m_pPresetGridLayout->indexOf(tile);
                if (index >= 0)
                    dock->m_pPresetGridLayout->getItemPosition(index, &row, &column, &rs, &cs);
                list << QPoint(column, row);
            }
            return list;
        };
        // Docked, the tiles stand in one column. Tile 2 is the "soft" preset; tile 3 moves up to
        // row 2, so hiding a tile leaves no gap.
        QCOMPARE(positions(), QList<QPoint>({{0, 0}, {0, 1}, {-1, -1}, {0, 2}, {0, 3}, {0, 4}}));
        QVERIFY(dock->m_vecPresetGroupBoxes[2]->isHidden());
        QCOMPARE(dock->m_pScrollArea->width(), 300);

        // A fixed size makes the number of columns predictable: two tiles of 250 fit into the 588
        // pixels checked at the end, three would need 750.
        for (HDRPresetGroupBox* tile : dock->m_vecPresetGroupBoxes)
            tile->setFixedSize(250, 190);
        dock->setFloating(true);
        dock->show();
        dock->resize(600, 700);
        // The window system may apply the new size later, and ReLayout has to work with the final
        // width.
        QTRY_COMPARE(dock->width(), 600);
        dock->ReLayout();
        // The five shown tiles fill the rows from the left: 0 and 1, then 3 and 4, then 5 alone.
        QCOMPARE(positions(), QList<QPoint>({{0, 0}, {1, 0}, {-1, -1}, {0, 1}, {1, 1}, {0, 2}}));
        QCOMPARE(dock->m_pScrollArea->width(), 588);
    }

    void favouritesFileFollowsTheButtons()
    {
        const QString a = system("brovapp_v2_A.ini");
        QVERIFY(WritePreset(a, "A", "natural"));
        QVERIFY(WritePreset(system("brovapp_v2_b.ini"), "b", "natural"));

        // Membership and removal both ignore case; adding a listed path changes nothing.
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(true, a));
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(true, a.toUpper()));
        // One path on each line, in the spelling in which it was first added. The call with
        // capitals reported success without adding a second line.
        QCOMPARE(ReadBytes(favourites()), (a + "\n").toUtf8());
        QVERIFY(HDRPresetGroupBox::IsInFavouritesList(a.toLower()));
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(false, system("brovapp_v2_a.ini")));
        // Removing the last entry leaves an empty file and does not delete it.
        QCOMPARE(ReadBytes(favourites()), QByteArray());
        QVERIFY(QFile::exists(favourites()));

        // Built only now, with an empty list on disk, so the favourites button starts disabled.
        // Tile 0 is "A", since capitals sort first.
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        HDRPresetGroupBox* tile = dock.m_vecPresetGroupBoxes[0];
        QVERIFY(!dock.m_vecCategoryButtons[6]->isEnabled());
        tile->m_pFavouriteButton->click();
        QCOMPARE(ReadBytes(favourites()), (a + "\n").toUtf8());
        QCOMPARE(dock.m_vecCategoryButtons[6]->text(), QStringLiteral("Favouriten: 1"));
        // The favourites view is opened so that the next click removes the one preset it shows.
        dock.SelectFilterButton(6);
        QCOMPARE(shownTitles(dock), QStringList({"A"}));
        // The last favourite goes while they are shown: back to "Alle".
        tile->m_pFavouriteButton->click();
        QVERIFY(dock.IsFilterButtonChecked(0));
        QVERIFY(!dock.m_vecCategoryButtons[6]->isEnabled());
        QCOMPARE(shownTitles(dock), QStringList({"A", "b"}));

        // A list that cannot be written puts the button back.
        QVERIFY(QFile::remove(favourites()));
        // A folder in the place of the file makes writing the list fail.
        QVERIFY(QDir().mkdir(favourites()));
        tile->m_pFavouriteButton->click();
        QVERIFY(!tile->m_pFavouriteButton->isChecked());
    }

    void withoutSystemPresetsTheProgramEnds()
    {
        // A user preset is present, so the test shows that only the system presets decide here.
        QVERIFY(WritePreset(userFolder() + "brovapp_vu_000001.ini", "u", "user"));
        SPresetsDockHooks hooks = HDRPresetsDockWidget::Hooks();
        // Without this hook the dock brings up its message box, which is what this test looks at.
        hooks.noSystemPresets = nullptr;
        int exitCode = 0;
        // Only records the code, so the test program goes on running and the constructor returns.
        hooks.exitProcess = [&exitCode](int code) { exitCode = code; };
        HDRPresetsDockWidget::SetHooks(hooks);
        QString text, title;
        // Set up before the dock is built, because the box opens inside the constructor and blocks
        // it until Ok is clicked.
        const QPointer<QTimer> poll = OnModal([&text, &title](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            box->button(QMessageBox::Ok)->click();
        });
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        StopPoll(poll);
        QCOMPARE(title, QStringLiteral("Critical error"));
        QCOMPARE(text, QStringLiteral("No post-processing presets found! Please reinstall..."));
        QCOMPARE(exitCode, -1);
        // The user preset got no tile either.
        QVERIFY(dock.m_vecPresetGroupBoxes.isEmpty());
    }
};

ZO_REGISTER_TEST(HDRPresetsDockTest)
#include "hdrpresetsdockwidget_test.moc"
