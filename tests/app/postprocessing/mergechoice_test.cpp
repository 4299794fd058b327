// The merge choice of the post-processing dock: algorithm, scenario and fusion
// profiles mirrored from the merge panel, and what a change merges again.
#include "GUI_ComboBox.h"
#include "dockfixture.h"
#include "driveseams.h"
#include "hdralgorithmbrowser.h"
#include "hdrimagepreview.h"
#include "hdroperatordockwidget.h"
#include "hdrslider.h"
#include "io/VX_safefile.h"
#include "modalhelpers.h"
#include "options.h"
#include "testregistry.h"
#include "writefaults.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <functional>
#include <memory>

namespace
{
// What a profile sets in the merge panel: the row, the preset, every
// algorithm's slider, dynamics, depth map and de-ghosting.
QList<float> MergeSettings(HDROperatorDockWidget* merge)
{
    QList<float> values{float(merge->GetCurrentHDRAlgorithmIndex()), float(merge->m_pPresetComboBox->currentIndex())};
    for (uint32_t r = 0; r < merge->m_uiOperatorCount; ++r)
        for (int j = 0; j < HDROperatorDockWidget::ParameterGroups; ++j)
            if (HDRSlider* slider = merge->ParameterSlider(int(r), j))
                values << slider->GetValueF();
    values << merge->m_pSigmoidSlider->GetValueF() << merge->m_pDepthmapSmoothSlider->GetValueF()
           << merge->m_pDepthmapErodeSlider->GetValueF() << float(merge->m_pDepthmapInvertButton->isChecked())
           << float(merge->m_pDeGhostGroupBox->isChecked()) << float(merge->m_pDeGhostLocalComboBox->currentIndex())
           << merge->m_pDeGhostBlendSlider->GetValueF() << merge->m_pDeGhostSlider->GetValueF();
    return values;
}

// Answers every message box that opens while it lives, noting title and
// text, and whether `during` (if given) was open then.
struct SBoxes {
    QStringList told;
    bool whileOpen = false;
    QTimer poll;
    explicit SBoxes(QWidget* during = nullptr)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, during] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            told << box->windowTitle() + QLatin1Char('|') + box->text();
            whileOpen = whileOpen || (during && during->isVisible());
            box->reject();
        });
        poll.start(10);
    }
};
} // namespace

class MergeChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void algorithmChangeMergesAgainOnce()
    {
        SMergedWindow w;
        QVERIFY(w.dock && w.merge && w.window->ExposureSeries());
        QComboBox* combo = w.dock->m_pHDRAlgorithmComboBox;
        QCOMPARE(combo->count(), w.merge->GetHDRAlgorithmAmount());
        QVERIFY(combo->count() > 2);
        for (int i = 0; i < combo->count(); ++i)
            QCOMPARE(combo->itemText(i), w.merge->GetHDRAlgorithmText(i));
        const int other = (w.merge->GetCurrentHDRAlgorithmIndex() + 1) % combo->count();
        unsigned before = w.Merges();
        {
            StdoutCapture quiet;
            combo->setCurrentIndex(other);
        }
        QCOMPARE(w.Merges() - before, 1u);
        QCOMPARE(w.merge->GetCurrentHDRAlgorithmIndex(), other);
        before = w.Merges();
        combo->setCurrentIndex(other); // the one shown: no change, no merge
        QCOMPARE(w.Merges(), before);
    }

    void scenarioIsMirroredBothWays()
    {
        SMergedWindow w;
        HDRPostProcessingDockWidget* d = w.dock;
        QCOMPARE(d->m_pHDRFusionMetricComboBox->count(), w.merge->m_pFusionMetricComboBox->count());
        // The scenario row is offered only with the integral fusion chosen in the merge panel.
        w.merge->m_pFusionComboBox->setCurrentIndex(1);
        w.merge->SetHdrFusionButtonState();
        QVERIFY(!d->m_pHDRFusionMetricComboBox->isHidden() && !d->m_pHDRFusionMetricBrowserButton->isHidden());
        QVERIFY(d->m_pHDRFusion64Button->isChecked() && !d->m_pHDRFusion32Button->isChecked());
        QVERIFY(d->m_pHDRFusion32Button->isHidden() && d->m_pHDRFusion64Button->isHidden());
        const unsigned before = w.Merges();
        {
            StdoutCapture quiet;
            d->m_pHDRFusionMetricComboBox->setCurrentIndex(3);
        }
        QCOMPARE(w.merge->m_pFusionMetricComboBox->currentIndex(), 3);
        QCOMPARE(w.Merges() - before, 1u);
        w.merge->m_pFusionMetricComboBox->setCurrentIndex(5);
        QCOMPARE(d->m_pHDRFusionMetricComboBox->currentIndex(), 5);
        w.merge->m_pFusionComboBox->setCurrentIndex(0);
        w.merge->SetHdrFusionButtonState();
        QVERIFY(d->m_pHDRFusionMetricComboBox->isHidden() && d->m_pHDRFusion32Button->isChecked());
        // The active fusion button clicked again stays checked and merges nothing.
        const unsigned still = w.Merges();
        d->m_pHDRFusion32Button->click();
        QVERIFY(d->m_pHDRFusion32Button->isChecked());
        QCOMPARE(w.Merges(), still);
    }

    void savedProfileShowsTheGroupAndSetsTheAlgorithmSilently()
    {
        SMergedWindow w;
        HDRPostProcessingDockWidget* d = w.dock;
        QVERIFY(d->m_pFusionProfileGroupBox->isHidden());
        const int amount = w.merge->GetHDRAlgorithmAmount();
        const int saved = amount - 1;
        w.merge->SetOperatorByIndex(saved);
        QVERIFY(QDir().mkpath(w.merge->ProfilesFolder()));
        w.merge->SaveProfile(w.merge->ProfilesFolder() + QStringLiteral("Mine.pfp"));
        QFile hostile(w.merge->ProfilesFolder() + QStringLiteral("Zerbrochen.pfp"));
        QVERIFY(hostile.open(QIODevice::WriteOnly));
        hostile.write(QByteArray("\x00\xff[OperatorDock]\nOperator=\xff\xfe", 30));
        hostile.close();
        w.merge->FillFusionProfileComboBox();
        QComboBox* profiles = d->m_pFusionProfileComboBox;
        QVERIFY(!d->m_pFusionProfileGroupBox->isHidden());
        QCOMPARE(profiles->count(), 4);
        QCOMPARE(profiles->itemText(0), QStringLiteral("Profil auswählen"));
        QCOMPARE(profiles->itemText(2), QStringLiteral("Mine"));
        QCOMPARE(profiles->currentIndex(), 0);

        w.merge->SetOperatorByIndex(0);
        {
            const QSignalBlocker block(d->m_pHDRAlgorithmComboBox);
            d->m_pHDRAlgorithmComboBox->setCurrentIndex(0);
        }
        QSignalSpy algorithmSignals(d->m_pHDRAlgorithmComboBox, &QComboBox::currentIndexChanged);
        unsigned before = w.Merges();
        {
            StdoutCapture quiet;
            profiles->setCurrentIndex(2);
        }
        QCOMPARE(algorithmSignals.count(), 0);
        QCOMPARE(d->m_pHDRAlgorithmComboBox->currentIndex(), saved);
        QCOMPARE(w.merge->GetCurrentHDRAlgorithmIndex(), saved);
        QCOMPARE(w.merge->m_pFusionProfileComboBox->currentIndex(), 2);
        QCOMPARE(w.Merges() - before, 1u);

        // The heading entry only moves the merge panel's combo.
        before = w.Merges();
        d->FusionProfileComboBoxSetToIndexZero();
        QCOMPARE(w.merge->m_pFusionProfileComboBox->currentIndex(), 0);
        QCOMPARE(w.merge->GetCurrentHDRAlgorithmIndex(), saved);
        QCOMPARE(w.Merges(), before);
    }

    // A profile chosen in this list loads exactly as the merge panel loads
    // it when chosen there: a file gone, empty or no profile at all gives
    // the defaults, one of another program version its own settings. Both
    // lists show it, and the merge runs once; nothing is told.
    void aProfileChosenHereLoadsAsTheMergePanelLoadsIt_data()
    {
        QTest::addColumn<int>("kind"); // 0 gone, 1 empty, 2 no profile at all, 3 another version
        QTest::addColumn<bool>("defaults");
        QTest::newRow("gone") << 0 << true;
        QTest::newRow("empty") << 1 << true;
        QTest::newRow("no profile at all") << 2 << true;
        QTest::newRow("another version") << 3 << false;
    }
    void aProfileChosenHereLoadsAsTheMergePanelLoadsIt()
    {
        QFETCH(int, kind);
        QFETCH(bool, defaults);
        SMergedWindow w;
        HDRPostProcessingDockWidget* d = w.dock;
        HDROperatorDockWidget* merge = w.merge;
        const QString folder = merge->ProfilesFolder();
        QVERIFY(QDir().mkpath(folder));
        const int amount = merge->GetHDRAlgorithmAmount();
        merge->SetOperatorByIndex(amount - 1);
        merge->m_pSigmoidSlider->SetValueF(0.8f);
        merge->SaveProfile(folder + QStringLiteral("Abend.pfp"));
        merge->SetOperatorByIndex(2);
        merge->ParameterSlider(2, 1)->SetValueF(0.9f);
        merge->m_pSigmoidSlider->SetValueF(0.3f);
        merge->m_pDeGhostGroupBox->setChecked(true);
        const QString probe = folder + QStringLiteral("Probe.pfp");
        merge->SaveProfile(probe);
        const QList<float> probeSettings = MergeSettings(merge);
        merge->FillFusionProfileComboBox();
        QComboBox* here = d->m_pFusionProfileComboBox;
        QComboBox* there = merge->m_pFusionProfileComboBox;
        QCOMPARE(here->itemText(3), QStringLiteral("Probe"));
        if (kind == 0) {
            QVERIFY(QFile::remove(probe));
        } else if (kind == 3) {
            QSettings file(probe, QSettings::IniFormat);
            file.setValue(QStringLiteral("VersionBuild"), 9999);
            file.sync();
        } else {
            QFile file(probe);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (kind == 2)
                file.write(QByteArray("\x00\xff[OperatorDock]\nOperator=\xff\xfe", 30));
        }
        QVERIFY(merge->IsProfileCompatible(probe) < 1);

        SBoxes boxes;
        const auto choose = [&](QComboBox* list, int entry) {
            StdoutCapture quiet;
            list->setCurrentIndex(entry);
        };
        choose(here, 2);
        QCOMPARE(merge->GetCurrentHDRAlgorithmIndex(), amount - 1);
        unsigned before = w.Merges();
        choose(here, 3);
        const QList<float> chosenHere = MergeSettings(merge);
        QCOMPARE(w.Merges() - before, 1u);
        QCOMPARE(here->currentIndex(), 3);
        QCOMPARE(there->currentIndex(), 3);
        QCOMPARE(d->m_pHDRAlgorithmComboBox->currentIndex(), merge->GetCurrentHDRAlgorithmIndex());
        if (defaults)
            QCOMPARE(merge->GetCurrentHDRAlgorithmIndex(), 0);
        else
            QVERIFY(chosenHere == probeSettings);

        // The same profile chosen in the merge panel's list.
        choose(there, 2);
        QCOMPARE(merge->GetCurrentHDRAlgorithmIndex(), amount - 1);
        before = w.Merges();
        choose(there, 3);
        QCOMPARE(w.Merges() - before, 1u);
        QVERIFY(MergeSettings(merge) == chosenHere);
        QCOMPARE(boxes.told, QStringList());
    }

    // A profile chosen in the merge panel's list, or saved there, shows in
    // this list too, without this list's handler merging once more.
    void theMergePanelsChoiceShowsInThisList()
    {
        SMergedWindow w;
        HDRPostProcessingDockWidget* d = w.dock;
        HDROperatorDockWidget* merge = w.merge;
        const QString folder = merge->ProfilesFolder();
        QVERIFY(QDir().mkpath(folder));
        merge->SaveProfile(folder + QStringLiteral("Abend.pfp"));
        merge->SaveProfile(folder + QStringLiteral("Nacht.pfp"));
        merge->FillFusionProfileComboBox();
        QComboBox* here = d->m_pFusionProfileComboBox;
        QComboBox* there = merge->m_pFusionProfileComboBox;
        unsigned before = w.Merges();
        {
            StdoutCapture quiet;
            there->setCurrentIndex(3);
        }
        QCOMPARE(here->currentIndex(), 3);
        QCOMPARE(w.Merges() - before, 1u);
        before = w.Merges();
        there->setCurrentIndex(0);
        QCOMPARE(here->currentIndex(), 0);
        QCOMPARE(w.Merges(), before);

        OnModal([](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            QVERIFY(input);
            input->setTextValue(QStringLiteral("Morgen"));
            input->accept();
        });
        merge->m_pFusionProfileSaveButton->click();
        QCOMPARE(there->currentText(), QStringLiteral("Morgen"));
        QCOMPARE(here->currentText(), QStringLiteral("Morgen"));
        QCOMPARE(here->currentIndex(), there->currentIndex());
    }

    // A profiles folder the drive refused twice to list is told in this dock
    // too: its group shows the merge panel's heading with the folder and the
    // drive's reason, where it would otherwise hide as if there were no profiles.
    void aProfileListTheDriveRefusesIsToldHereToo()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        SMergedWindow w;
        HDRPostProcessingDockWidget* d = w.dock;
        const QString folder = w.merge->ProfilesFolder();
        QVERIFY(QDir().mkpath(folder));
        w.merge->SaveProfile(folder + QStringLiteral("Mine.pfp"));
        {
            const DriveSeams::CFailingLooks failing(QFileInfo(folder.chopped(1)).absolutePath(), 1, EIO, 2,
                                                    DriveSeams::ReadFolder);
            StdoutCapture quiet;
            w.merge->FillFusionProfileComboBox();
        }
        QVERIFY(!d->m_pFusionProfileGroupBox->isHidden());
        QCOMPARE(d->m_pFusionProfileComboBox->count(), 2);
        const QString told = d->m_pFusionProfileComboBox->itemText(0);
        QVERIFY2(told.contains(QDir::toNativeSeparators(folder)) && told.contains(VX_SystemErrorText(EIO)),
                 qPrintable(told));
        QCOMPARE(w.merge->m_pFusionProfileComboBox->itemText(0), told);
        w.merge->FillFusionProfileComboBox();
        QCOMPARE(d->m_pFusionProfileComboBox->itemText(0), QStringLiteral("Profil auswählen"));
        QCOMPARE(d->m_pFusionProfileComboBox->itemText(2), QStringLiteral("Mine"));
    }

    void algorithmBrowserKeepsTheChoiceOrPutsBackTheAlgorithm()
    {
        SMergedWindow w;
        HDRPostProcessingDockWidget* d = w.dock;
        const int amount = w.merge->GetHDRAlgorithmAmount();
        const struct {
            const char* what;
            std::function<void(HDRAlgorithmBrowser*)> answer;
            int algorithm; // afterwards; -1 for the one before
            bool previewModeBack;
        } cases[] = {
            {"closed without a choice", [](HDRAlgorithmBrowser* b) { b->ExitButton()->click(); }, -1, true},
            {"a choice",
             [](HDRAlgorithmBrowser* b) {
                 b->m_iSelectedImage = 1;
                 b->close();
             },
             1, true},
            // The program closed it (a project reset): the last variant computed stays.
            {"closed by the program", [](HDRAlgorithmBrowser* b) { b->CloseControlled(); }, amount - 1, true},
        };
        for (auto const& c : cases) {
            w.SetPreviewMode(false);
            {
                const QSignalBlocker block(d->m_pHDRAlgorithmComboBox);
                d->m_pHDRAlgorithmComboBox->setCurrentIndex(2);
            }
            w.merge->SetOperatorByIndex(2);
            bool previewWhileBrowsing = false;
            HDRAlgorithmBrowser* browser = w.window->AlgorithmBrowser();
            SWhenOpen answer(browser, [&] {
                previewWhileBrowsing = w.PreviewMode();
                c.answer(browser);
            });
            const unsigned before = w.Merges();
            QString log;
            {
                StdoutCapture out;
                d->m_pHDRAlgorithmBrowserButton->click();
                log = out.Text();
            }
            QVERIFY2(answer.seen && previewWhileBrowsing, c.what);
            QVERIFY2(log.contains(QStringLiteral("HDR-Alg.Amount: %1 - selected: 2").arg(amount)), c.what);
            QVERIFY2(w.Merges() - before >= unsigned(amount), c.what); // one merge per variant at least
            const int expected = c.algorithm < 0 ? 2 : c.algorithm;
            QVERIFY2(w.merge->GetCurrentHDRAlgorithmIndex() == expected, c.what);
            QVERIFY2(d->m_pHDRAlgorithmComboBox->currentIndex() == expected, c.what);
            QVERIFY2(w.PreviewMode() == !c.previewModeBack, c.what);
        }
    }

    // A profile the user may not read, chosen in this dock's list or in its
    // browser, is told with its name and the reason, and changes nothing:
    // the algorithm stays, nothing is merged for it, and both lists show again
    // the profile whose settings the docks hold. The browser renders its
    // variants with the input locked: there such a profile gets an empty
    // frame under its name and no box; once the browser has closed, chosen
    // or not, one box names every profile that could not be read.
    void aProfileTheUserMayNotReadIsToldAndChangesNothing_data()
    {
        QTest::addColumn<int>("how"); // 0 the list, 1 the browser with a choice, 2 the browser closed
        QTest::newRow("the list") << 0;
        QTest::newRow("the browser, chosen") << 1;
        QTest::newRow("the browser, closed without a choice") << 2;
    }
    void aProfileTheUserMayNotReadIsToldAndChangesNothing()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(int, how);
        const bool browser = how != 0;
        SMergedWindow w;
        HDRPostProcessingDockWidget* d = w.dock;
        const QString folder = w.merge->ProfilesFolder();
        QVERIFY(QDir().mkpath(folder));
        const int saved = w.merge->GetHDRAlgorithmAmount() - 1;
        w.merge->SetOperatorByIndex(saved);
        w.merge->SaveProfile(folder + QStringLiteral("Abend.pfp"));
        w.merge->SetOperatorByIndex(1);
        w.merge->SaveProfile(folder + QStringLiteral("Morgen.pfp"));
        w.merge->SaveProfile(folder + QStringLiteral("Nacht.pfp"));
        w.merge->FillFusionProfileComboBox();
        QComboBox* profiles = d->m_pFusionProfileComboBox;
        QCOMPARE(profiles->itemText(2), QStringLiteral("Abend"));
        QCOMPARE(profiles->itemText(3), QStringLiteral("Morgen"));
        QCOMPARE(profiles->itemText(4), QStringLiteral("Nacht"));
        {
            StdoutCapture quiet;
            profiles->setCurrentIndex(2);
        }
        QCOMPARE(w.merge->GetCurrentHDRAlgorithmIndex(), saved);

        HDRAlgorithmBrowser* variants = w.window->AlgorithmBrowser();
        std::unique_ptr<SWhenOpen> answer;
        QStringList frames;
        if (browser)
            answer = std::make_unique<SWhenOpen>(variants, [variants, how, &frames] {
                for (int i = 0; i < variants->m_iImageAmount; ++i)
                    frames << variants->Caption(i) + (variants->HasPicture(i) ? QString() : QStringLiteral(" empty"));
                variants->m_iSelectedImage = how == 1 ? 2 : -1;
                variants->close();
            });
        SBoxes boxes(variants);
        const unsigned before = w.Merges();
        {
            const DriveSeams::CFailingLooks refusing(folder.chopped(1), 1, EACCES, INT_MAX, DriveSeams::Open);
            StdoutCapture quiet;
            if (browser)
                d->m_pFusionProfileBrowserButton->click();
            else
                profiles->setCurrentIndex(4);
        }
        boxes.poll.stop();
        const QStringList& told = boxes.told;
        QVERIFY(!browser || answer->seen);
        QVERIFY(!boxes.whileOpen);
        QCOMPARE(told.size(), 1);
        const QString reason = QStringLiteral(" (") + VX_ReadErrorText(EACCES) + QLatin1Char(')');
        QVERIFY2(told.first().startsWith(QStringLiteral("Profil nicht lesbar|")) &&
                     told.first().contains(QStringLiteral("Nacht") + reason),
                 qPrintable(told.first()));
        if (browser) {
            QCOMPARE(frames, QStringList({QStringLiteral("Abend"), QStringLiteral("Morgen empty"),
                                          QStringLiteral("Nacht empty")}));
            QVERIFY2(told.first().contains(QStringLiteral("Morgen") + reason), qPrintable(told.first()));
        } else {
            QCOMPARE(w.Merges(), before);
        }
        QCOMPARE(w.merge->GetCurrentHDRAlgorithmIndex(), saved);
        QCOMPARE(d->m_pHDRAlgorithmComboBox->currentIndex(), saved);
        QCOMPARE(profiles->currentIndex(), 2);
        QCOMPARE(w.merge->m_pFusionProfileComboBox->currentIndex(), 2);
    }

    // A profile whose read the drive refused twice while the browser drew
    // its frame is read again later: when it is chosen, or when it was in
    // force and is put back as the browser closes without a choice. Loaded
    // then, its settings are in force and it is not told; refused again, it
    // is told with the reason of that read.
    void aProfileUnreadWhileDrawnIsToldOnlyIfStillUnread_data()
    {
        QTest::addColumn<int>("inForce");       // the entry chosen before the browser
        QTest::addColumn<int>("chosen");        // the variant chosen, -1 for none
        QTest::addColumn<bool>("refusedAgain"); // the later read is refused too (the user may not read it)
        QTest::addColumn<int>("entryAfter");    // the entry in force afterwards
        QTest::newRow("unread while drawn, loaded when chosen") << 4 << 1 << false << 3;
        QTest::newRow("unread while drawn and when chosen") << 4 << 1 << true << 4;
        QTest::newRow("unread while drawn, in force, loaded when put back") << 3 << -1 << false << 3;
    }
    void aProfileUnreadWhileDrawnIsToldOnlyIfStillUnread()
    {
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(int, inForce);
        QFETCH(int, chosen);
        QFETCH(bool, refusedAgain);
        QFETCH(int, entryAfter);
        SMergedWindow w;
        HDRPostProcessingDockWidget* d = w.dock;
        HDROperatorDockWidget* merge = w.merge;
        const QString folder = merge->ProfilesFolder();
        QVERIFY(QDir().mkpath(folder));
        const int amount = merge->GetHDRAlgorithmAmount();
        // Three profiles that differ in row and sliders, and what each sets.
        QMap<int, QList<float>> settingsOf;
        const struct {
            const char* name;
            int row;
            float sigmoid;
        } made[] = {{"Abend", amount - 1, 0.8f}, {"Morgen", 1, 0.3f}, {"Nacht", 2, 0.6f}};
        for (int i = 0; i < 3; ++i) {
            merge->SetOperatorByIndex(made[i].row);
            merge->m_pSigmoidSlider->SetValueF(made[i].sigmoid);
            merge->SaveProfile(folder + QString::fromLatin1(made[i].name) + QStringLiteral(".pfp"));
            settingsOf[i + 2] = MergeSettings(merge);
        }
        merge->FillFusionProfileComboBox();
        QComboBox* profiles = d->m_pFusionProfileComboBox;
        QCOMPARE(profiles->itemText(3), QStringLiteral("Morgen"));
        {
            StdoutCapture quiet;
            profiles->setCurrentIndex(inForce == 2 ? 3 : 2);
            profiles->setCurrentIndex(inForce);
        }
        QVERIFY(MergeSettings(merge) == settingsOf[inForce]);

        HDRAlgorithmBrowser* variants = w.window->AlgorithmBrowser();
        const QString morgen = folder + QStringLiteral("Morgen.pfp");
        // The first read of Morgen's file while the browser draws; the run
        // that counts puts back the profile in force as it closes.
        int k = 0;
        {
            SWhenOpen close(variants, [variants] { variants->ExitButton()->click(); });
            const WriteFaults::CArmed counting(folder.chopped(1), WriteFaults::EMode::Count, 0,
                                               WriteFaults::ECalls::Reads);
            StdoutCapture quiet;
            d->m_pFusionProfileBrowserButton->click();
            const QStringList calls = WriteFaults::Calls();
            for (int i = 0; i < calls.size() && k == 0; ++i)
                if (calls[i].endsWith(QLatin1Char(' ') + morgen))
                    k = i + 1;
            QVERIFY(close.seen);
        }
        QVERIFY(k > 0);
        QVERIFY(MergeSettings(merge) == settingsOf[inForce]);

        QStringList frames;
        std::unique_ptr<DriveSeams::CFailingLooks> refusing;
        SWhenOpen answer(variants, [&] {
            for (int i = 0; i < variants->m_iImageAmount; ++i)
                frames << variants->Caption(i) + (variants->HasPicture(i) ? QString() : QStringLiteral(" empty"));
            if (refusedAgain)
                refusing = std::make_unique<DriveSeams::CFailingLooks>(folder.chopped(1), 1, EACCES, INT_MAX,
                                                                       DriveSeams::Open);
            variants->m_iSelectedImage = chosen;
            variants->close();
        });
        SBoxes boxes(variants);
        {
            const WriteFaults::CArmed failing(folder.chopped(1), WriteFaults::EMode::FailOne, k,
                                              WriteFaults::ECalls::Reads, 2);
            StdoutCapture quiet;
            d->m_pFusionProfileBrowserButton->click();
        }
        refusing.reset();
        boxes.poll.stop();
        QVERIFY(answer.seen);
        QCOMPARE(frames,
                 QStringList({QStringLiteral("Abend"), QStringLiteral("Morgen empty"), QStringLiteral("Nacht")}));
        QVERIFY(!boxes.whileOpen);
        const QStringList told =
            refusedAgain ? QStringList{QStringLiteral("Profil nicht lesbar|1 Profil(e) konnte(n) nicht gelesen "
                                                      "werden:\nMorgen (") +
                                       VX_ReadErrorText(EACCES) + QLatin1Char(')')}
                         : QStringList();
        QCOMPARE(boxes.told, told);
        QVERIFY(MergeSettings(merge) == settingsOf[entryAfter]);
        QCOMPARE(d->m_pHDRAlgorithmComboBox->currentIndex(), merge->GetCurrentHDRAlgorithmIndex());
        QCOMPARE(profiles->currentIndex(), entryAfter);
        QCOMPARE(merge->m_pFusionProfileComboBox->currentIndex(), entryAfter);
    }

    void profileBrowserWithoutProfilesSaysSo()
    {
        auto dock = MakeQuietDock();
        QString text, title;
        QPointer<QTimer> poll = AnswerOk(&text, &title);
        dock->fusionProfileBrowserButtonClicked();
        StopPoll(poll);
        QCOMPARE(title, QStringLiteral("Keine Profile vorhanden"));
        QCOMPARE(text, QStringLiteral("Es sind keine Profile für die Anzeige vorhanden."));
    }

    void withoutMergePanelTheSlotsDoNothing()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        QCOMPARE(d.m_pHDRAlgorithmComboBox->count(), 0);
        QVERIFY(d.m_pFusionProfileGroupBox->isHidden());
        CPostProcessing preset;
        d.SetCurrentPostProcessing(&preset);
        QSignalSpy recompute(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
        d.HDRAlgorithmComboBoxIndexChanged(1);
        d.hdrFusionMetricComboBoxIndexChanged(1);
        d.fusionProfileComboBoxIndexChanged(2);
        d.m_pHDRFusion64Button->click(); // unchecks, and the slot checks it again
        QVERIFY(d.m_pHDRFusion64Button->isChecked());
        d.m_pHDRFusion32Button->click();
        QCOMPARE(recompute.count(), 0);
    }
};

ZO_REGISTER_TEST(MergeChoiceTest)
#include "mergechoice_test.moc"
