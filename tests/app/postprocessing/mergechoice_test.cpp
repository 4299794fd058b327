// The merge choice of the post-processing dock: algorithm, scenario and fusion
// profiles mirrored from the merge panel, and what a change merges again.
#include "GUI_ComboBox.h"
#include "dockfixture.h"
#include "driveseams.h"
#include "hdralgorithmbrowser.h"
#include "hdrimagepreview.h"
#include "hdroperatordockwidget.h"
#include "io/VX_safefile.h"
#include "modalhelpers.h"
#include "options.h"
#include "testregistry.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <functional>
#include <memory>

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

        // An unreadable profile applies nothing of its own.
        {
            StdoutCapture quiet;
            profiles->setCurrentIndex(3);
        }
        QCOMPARE(w.merge->GetCurrentHDRAlgorithmIndex(), saved);
        QCOMPARE(d->m_pHDRAlgorithmComboBox->currentIndex(), saved);

        // The heading entry only moves the merge panel's combo.
        before = w.Merges();
        d->FusionProfileComboBoxSetToIndexZero();
        QCOMPARE(w.merge->m_pFusionProfileComboBox->currentIndex(), 0);
        QCOMPARE(w.merge->GetCurrentHDRAlgorithmIndex(), saved);
        QCOMPARE(w.Merges(), before);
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
    // variants with the input locked: there the profile gets an empty frame
    // and no box; chosen, it is told once the browser has closed.
    void aProfileTheUserMayNotReadIsToldAndChangesNothing_data()
    {
        QTest::addColumn<bool>("browser");
        QTest::newRow("the list") << false;
        QTest::newRow("the browser") << true;
    }
    void aProfileTheUserMayNotReadIsToldAndChangesNothing()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(bool, browser);
        SMergedWindow w;
        HDRPostProcessingDockWidget* d = w.dock;
        const QString folder = w.merge->ProfilesFolder();
        QVERIFY(QDir().mkpath(folder));
        const int saved = w.merge->GetHDRAlgorithmAmount() - 1;
        w.merge->SetOperatorByIndex(saved);
        w.merge->SaveProfile(folder + QStringLiteral("Abend.pfp"));
        w.merge->SetOperatorByIndex(1);
        w.merge->SaveProfile(folder + QStringLiteral("Nacht.pfp"));
        w.merge->FillFusionProfileComboBox();
        QComboBox* profiles = d->m_pFusionProfileComboBox;
        QCOMPARE(profiles->itemText(2), QStringLiteral("Abend"));
        QCOMPARE(profiles->itemText(3), QStringLiteral("Nacht"));
        {
            StdoutCapture quiet;
            profiles->setCurrentIndex(2);
        }
        QCOMPARE(w.merge->GetCurrentHDRAlgorithmIndex(), saved);

        HDRAlgorithmBrowser* variants = w.window->AlgorithmBrowser();
        std::unique_ptr<SWhenOpen> answer;
        if (browser)
            answer = std::make_unique<SWhenOpen>(variants, [variants] {
                variants->m_iSelectedImage = 1;
                variants->close();
            });
        QStringList told;
        bool whileBrowsing = false;
        QTimer boxes;
        QObject::connect(&boxes, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            told << box->windowTitle() + QLatin1Char('|') + box->text();
            whileBrowsing = whileBrowsing || variants->isVisible();
            box->reject();
        });
        boxes.start(10);
        const unsigned before = w.Merges();
        {
            const DriveSeams::CFailingLooks refusing(folder.chopped(1), 1, EACCES, INT_MAX, DriveSeams::Open);
            StdoutCapture quiet;
            if (browser)
                d->m_pFusionProfileBrowserButton->click();
            else
                profiles->setCurrentIndex(3);
        }
        boxes.stop();
        QVERIFY(!browser || answer->seen);
        QVERIFY(!whileBrowsing);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("Profil nicht lesbar|")) &&
                     told.first().contains(QStringLiteral("Nacht (") + VX_ReadErrorText(EACCES) + QLatin1Char(')')),
                 qPrintable(told.first()));
        if (!browser)
            QCOMPARE(w.Merges(), before);
        QCOMPARE(w.merge->GetCurrentHDRAlgorithmIndex(), saved);
        QCOMPARE(d->m_pHDRAlgorithmComboBox->currentIndex(), saved);
        QCOMPARE(profiles->currentIndex(), 2);
        QCOMPARE(w.merge->m_pFusionProfileComboBox->currentIndex(), 2);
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
