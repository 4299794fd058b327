// The exposure dock on its own: weight colours, swatch clicks, the picture
// labels' flags, rows for a series, the order slots and the preset key.
#include "exposure.h"
#include "exposurenames.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdrslider.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
// A series of pictureless exposures named e0, e1, ... with the given flags.
std::unique_ptr<CExposureSeries> MakeSeries(int n, int master = -1, std::vector<int> const& inactive = {})
{
    auto series = std::make_unique<CExposureSeries>();
    for (int i = 0; i < n; ++i) {
        auto* e = new CExposure;
        e->m_strFileName = QStringLiteral("e%1").arg(i);
        // The default master of -1 equals no index, so the series then has no master at all.
        e->m_bMaster = i == master;
        series->m_vecExposures.push_back(e);
    }
    for (int i : inactive)
        series->m_vecExposures[size_t(i)]->m_bActive = false;
    return series;
}

// The row index holding each colour, -1 for none.
std::vector<int> ColourRows(HDRExposureDockWidget const& dock)
{
    // The result is indexed by colour, with red at 0, green at 1 and blue at 2. {0, 3, -1}
    // therefore means red in row 0, green in row 3 and blue nowhere.
    std::vector<int> rows(3, -1);
    for (int i = 0; i < HDRExposureDockWidget::MaxRows; ++i) {
        const int c = dock.m_pExposureGroupBoxes[i]->GetWeightColor();
        // Anything outside 0 to 2 means a row without a colour. All rows are searched, hidden ones
        // included, so a colour left behind on an unused row is found too.
        if (c >= 0 && c <= 2) {
            // The triple of -2 matches no expected result, so a colour held twice fails the
            // comparison instead of hiding behind the last row found.
            if (rows[size_t(c)] != -1)
                return {-2, -2, -2}; // a colour held twice
            rows[size_t(c)] = i;
        }
    }
    return rows;
}

} // namespace

// Each test works on a fresh dock, because rows, colours and the chosen preset stay in it. The
// tests reach into its rows and labels directly, and a local series supplies the exposures.
class HDRExposureDockWidgetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HDRExposureDockWidget> m_dock;

private slots:
    void init()
    {
        // With a main window present the dock could act through it, and the tests would no longer
        // show what the dock does alone.
        QVERIFY2(!g_pHDRMainWindow, "these tests run the dock without a main window");
        m_dock = std::make_unique<HDRExposureDockWidget>(QStringLiteral("Belichtungsreihe"), nullptr);
    }
    void cleanup()
    {
        // A test's series is local and has already been destroyed when cleanup runs, so the dock
        // is torn down after the exposures it displayed.
        m_dock.reset();
        // A global series left set here would point at a destroyed object and reach into the next
        // test.
        QVERIFY(!g_pExposureSeries);
    }

    void autoColoursFollowMasterAndActiveExposures_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("master");
        QTest::addColumn<std::vector<int>>("inactive");
        QTest::addColumn<std::vector<int>>("rgb");
        // The last column lists the rows of red, green and blue. Green sits on the master, red on
        // the active exposure before it and blue on the one after it.
        QTest::newRow("master 2, all active") << 5 << 2 << std::vector<int>{} << std::vector<int>{1, 2, 3};
        // With the master off, green moves on to the next active exposure, 3. Red stays before the
        // master at 1 and blue follows at 4.
        QTest::newRow("master 2 inactive") << 5 << 2 << std::vector<int>{2} << std::vector<int>{1, 3, 4};
        // Without a master only red is given, to the last active exposure; 4 is off, so that is 3.
        QTest::newRow("no master, 3 last active") << 5 << -1 << std::vector<int>{4} << std::vector<int>{3, -1, -1};
        // Neither neighbour is available here, and red and blue stay unassigned instead of
        // doubling up on the master.
        QTest::newRow("master last, others off")
            << 5 << 4 << std::vector<int>{0, 1, 2, 3} << std::vector<int>{-1, 4, -1};
        // Exposures 0 to 2 are active, yet nothing is coloured: without an active exposure at the
        // master or after it there is no place for green, and red is not given alone.
        QTest::newRow("nothing active from master on")
            << 5 << 3 << std::vector<int>{3, 4} << std::vector<int>{-1, -1, -1};
        // An empty series must leave all colours unassigned and not read a first element.
        QTest::newRow("empty series") << 0 << -1 << std::vector<int>{} << std::vector<int>{-1, -1, -1};
    }
    void autoColoursFollowMasterAndActiveExposures()
    {
        QFETCH(int, n);
        QFETCH(int, master);
        QFETCH(std::vector<int>, inactive);
        QFETCH(std::vector<int>, rgb);
        auto series = MakeSeries(n, master, inactive);
        m_dock->UpdateDisplay(series.get(), false);
        // Colours left from before are cleared first.
        m_dock->m_pExposureGroupBoxes[0]->SetWeightColor(EWeightColor::eWC_BLUE);
        // Row 0 was given blue just before, and no expected result has blue there, so a selection
        // that kept old colours would fail.
        m_dock->AutoSelectWeightColors();
        QCOMPARE(ColourRows(*m_dock), rgb);
        // The lookup from colour to exposure has to agree with the rows, with null for a colour
        // that no row holds.
        for (int c = 0; c < 3; ++c)
            QCOMPARE(m_dock->GetExposureByWeightColor(c),
                     rgb[size_t(c)] < 0 ? nullptr : series->m_vecExposures[size_t(rgb[size_t(c)])]);
        m_dock->ClearAllWeightColors();
        QCOMPARE(ColourRows(*m_dock), (std::vector<int>{-1, -1, -1}));
    }

    void swatchClicksHandOutEachColourOnce()
    {
        auto series = MakeSeries(5, 2);
        m_dock->UpdateDisplay(series.get(), false);
        // The signal is expected once for each click, also when the click takes a colour away or
        // moves blue from another row.
        QSignalSpy selected(m_dock.get(), &HDRExposureDockWidget::weightColorSelected);
        const auto click = [&](int row) {
            QTest::mouseClick(m_dock->m_pExposureGroupBoxes[row]->m_pWeightColorLabel, Qt::LeftButton);
        };
        struct Step {
            int row;
            std::vector<int> rgb;
        };
        // The steps build on each other, so their order matters. After three clicks rows 0, 3 and
        // 1 hold red, green and blue; the fourth takes blue from row 1, and the fifth frees green
        // for the sixth.
        const Step steps[] = {
            {0, {0, -1, -1}}, // first free colour: red
            {3, {0, 3, -1}},  // red held: green
            {1, {0, 3, 1}},   // then blue
            {4, {0, 3, 4}},   // all held: blue moves to the clicked row
            {3, {0, -1, 4}},  // a coloured swatch loses its colour
            {2, {0, 2, 4}},   // the freed green is handed out again
        };
        int clicks = 0;
        for (Step const& s : steps) {
            click(s.row);
            ++clicks;
            QCOMPARE(ColourRows(*m_dock), s.rgb);
            QCOMPARE(selected.count(), clicks);
        }
        // The swatch's frame is one solid pixel in every colour.
        for (int row : {0, 2, 4})
            QVERIFY(m_dock->m_pExposureGroupBoxes[row]->m_pWeightColorLabel->styleSheet().contains(
                QStringLiteral("border-style: solid; border-width: 1px")));
        // Row 0 got red with the first click and no later step touched it.
        QVERIFY(m_dock->m_pExposureGroupBoxes[0]->m_pWeightColorLabel->styleSheet().contains(
            QStringLiteral("rgb(255, 0, 0)")));
    }

    void labelFlagsDecideClicksAndLook_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("keepChecked");
        QTest::addColumn<bool>("clickLocked");
        QTest::addColumn<bool>("startChecked");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<bool>("endChecked");
        // The last two columns are the number of clicked signals and the checked state after a
        // single click.
        QTest::newRow("plain toggles on") << true << false << false << false << 1 << true;
        QTest::newRow("plain toggles off") << true << false << false << true << 1 << false;
        // A label that keeps its check behaves like a radio button: clicking it again still
        // reports but does not turn it off.
        QTest::newRow("keep checked stays") << true << true << false << true << 1 << true;
        QTest::newRow("keep checked turns on") << true << true << false << false << 1 << true;
        // The lock suppresses the report as well as the toggle, while a label that is merely not
        // checkable still reports the click.
        QTest::newRow("locked ignores") << true << false << true << false << 0 << false;
        QTest::newRow("not checkable reports only") << false << false << false << false << 1 << false;
    }
    void labelFlagsDecideClicksAndLook()
    {
        QFETCH(bool, checkable);
        QFETCH(bool, keepChecked);
        QFETCH(bool, clickLocked);
        QFETCH(bool, startChecked);
        QFETCH(int, emitted);
        QFETCH(bool, endChecked);
        HDRExposureLabel label;
        QCOMPARE(label.size(), QSize(104, 60));
        label.SetChecked(startChecked);
        label.m_bCheckable = checkable;
        label.m_bKeepChecked = keepChecked;
        label.m_bClickLocked = clickLocked;
        // The look is taken after the start state and all flags are set, so only the click can
        // change it.
        const QString look = label.styleSheet();
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), emitted);
        QCOMPARE(label.m_bChecked, endChecked);
        // Where the click may not toggle, the style must stay exactly as it was; in the other
        // cases it may follow the state.
        if (!checkable || clickLocked)
            QCOMPARE(label.styleSheet(), look);
        // The swatch reports presses and never toggles.
        HDRExposureLabelWeightColor swatch;
        QCOMPARE(swatch.size(), QSize(24, 60));
        // The swatch uses the clicked signal of the label class it derives from, so one signal
        // serves both kinds.
        QSignalSpy swatchClicked(&swatch, &HDRExposureLabel::clicked);
        QTest::mouseClick(&swatch, Qt::LeftButton);
        QCOMPARE(swatchClicked.count(), 1);
        QVERIFY(!swatch.m_bChecked);
    }

    void rowsFollowTheSeries()
    {
        auto series = MakeSeries(3, 1, {2});
        series->m_vecExposures[0]->m_fGlobalWeight = 0.25f;
        series->m_vecExposures[0]->m_fExposureValue = 0.75f;
        m_dock->UpdateDisplay(series.get(), false);
        // The dock has a fixed set of MaxRows rows. A series only decides how many of them are
        // shown, and the rest are hidden, not removed.
        QCOMPARE(m_dock->m_iNumUsedGroupBoxes, 3);
        for (int i = 0; i < HDRExposureDockWidget::MaxRows; ++i)
            QCOMPARE(m_dock->m_pExposureGroupBoxes[i]->isHidden(), i >= 3);
        m_dock->SetHighlighted(false);
        // The expected text goes through the same translation call with the count 3, so the check
        // does not depend on the language in use.
        QCOMPARE(m_dock->windowTitle(), HDRExposureDockWidget::tr("Bildsequenz mit %n Bild(ern)", nullptr, 3));
        QWidget* content = m_dock->m_pExposureGroupBoxes[0]->parentWidget();
        // The content must be exactly as high as its visible rows need. A smaller height would
        // squeeze the rows, a larger one would leave a gap below them.
        QCOMPARE(content->height(), content->layout()->sizeHint().height());

        HDRExposureGroupBox* first = m_dock->m_pExposureGroupBoxes[0];
        QCOMPARE(first->title(), QStringLiteral("e0"));
        QVERIFY(first->isChecked());
        QCOMPARE(first->m_pGlobalWeightSlider->GetValueF(), 0.25f);
        // The slider has an integer scale of its own, on which the exposure value 0.75 reads as
        // 50.
        QCOMPARE(first->m_pExposureValueSlider->GetValueInt(), 50);
        // The master shows its mark instead of the delete button; an inactive row disables its controls.
        QVERIFY(!m_dock->m_pExposureGroupBoxes[1]->m_pMasterLabel->isHidden());
        QVERIFY(m_dock->m_pExposureGroupBoxes[1]->m_pDeleteButton->isHidden());
        QVERIFY(!m_dock->m_pExposureGroupBoxes[2]->isChecked());
        QVERIFY(!m_dock->m_pExposureGroupBoxes[2]->m_pExposureValueSlider->isEnabled());

        // A null series empties the dock. Every row has to drop its exposure pointer and not just
        // hide, as the series may be destroyed afterwards.
        m_dock->UpdateDisplay(nullptr, false);
        for (HDRExposureGroupBox* row : m_dock->m_pExposureGroupBoxes) {
            QVERIFY(row->isHidden());
            QVERIFY(!row->m_pExposure);
        }
        m_dock->SetHighlighted(false);
        QCOMPARE(m_dock->windowTitle(), HDRExposureDockWidget::tr("Bildsequenz"));
        // Row indexes run from 0 to 29. An unknown pointer gives -1, and an index on either side
        // of the range gives null.
        QCOMPARE(m_dock->GetGroupboxIndexByPointer(m_dock->m_pExposureGroupBoxes[29]), 29);
        QCOMPARE(m_dock->GetGroupboxIndexByPointer(nullptr), -1);
        QVERIFY(!m_dock->GetGroupboxPointerByIndex(30));
        QVERIFY(!m_dock->GetGroupboxPointerByIndex(-1));
    }

    // Shown again and again, as the stages switch, the rows keep their whole
    // height: the exposure-value slider stays below the thumbnails.
    void rowsStayWholeOverRepeatedDisplays()
    {
        auto series = MakeSeries(3, 1);
        m_dock->resize(312, 900);
        // Visibility and final geometry are only settled for a window that is really shown, so
        // this test has to show the dock and wait for it.
        m_dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
        for (int pass = 0; pass < 4; ++pass) {
            // The second argument is true on passes 1 and 3 only, so the rows go through both
            // kinds of display as well as repeats of the same one.
            m_dock->UpdateDisplay(series.get(), pass % 2 == 1);
            m_dock->UpdateDisplay(series.get(), false);
            // Layout changes are posted as events, and the geometry read below is only current
            // once these have run.
            QTest::qWait(20);
            for (int i = 0; i < 3; ++i) {
                HDRExposureGroupBox* row = m_dock->m_pExposureGroupBoxes[i];
                const QString where = QStringLiteral("pass %1, row %2").arg(pass).arg(i);
                QVERIFY2(row->height() >= row->sizeHint().height(), qPrintable(where));
                QVERIFY2(row->m_pExposureValueSlider->isVisible(), qPrintable(where));
                // Comparing the slider's top with the label's bottom shows an overlap even when
                // each of them has its full height.
                QVERIFY2(row->m_pExposureValueSlider->geometry().top() > row->m_pColourLabel->geometry().bottom(),
                         qPrintable(where));
                QVERIFY2(row->m_pExposureValueSlider->height() >=
                             row->m_pExposureValueSlider->minimumSizeHint().height(),
                         qPrintable(where));
            }
        }
    }

    void lastActiveExposureCannotBeUnchecked()
    {
        auto series = MakeSeries(2, 0, {1});
        m_dock->UpdateDisplay(series.get(), false);
        HDRExposureGroupBox* row = m_dock->m_pExposureGroupBoxes[0];
        QSignalSpy activate(row, &HDRExposureGroupBox::activateExposure);
        // The check state changes first and the slot follows, as with a click of the user. The
        // slot then has to put the check back.
        row->setChecked(false);
        row->activateClicked(false);
        QVERIFY(row->isChecked());
        // Nothing may be reported, or a listener would switch off the last exposure although the
        // row still shows it as active.
        QCOMPARE(activate.count(), 0);
        // With a second active exposure the row reports and follows the check.
        series->m_vecExposures[1]->m_bActive = true;
        // The second exposure was activated directly in the series without a new display, so the
        // row has to count the active exposures at the moment of the click.
        row->setChecked(false);
        row->activateClicked(false);
        QCOMPARE(activate.count(), 1);
        // The second argument of the signal carries the new state; the row disables its controls
        // at the same time.
        QCOMPARE(activate.at(0).at(1).toBool(), false);
        QVERIFY(!row->m_pExposureValueSlider->isEnabled());
    }

    void thumbnailClicksHighlightOneLabel()
    {
        auto series = MakeSeries(3, 0);
        m_dock->UpdateDisplay(series.get(), false);
        HDRExposureGroupBox* a = m_dock->m_pExposureGroupBoxes[0];
        HDRExposureGroupBox* b = m_dock->m_pExposureGroupBoxes[1];
        QSignalSpy colour(a, &HDRExposureGroupBox::displayExposureColour);
        QTest::mouseClick(a->m_pColourLabel, Qt::LeftButton);
        QCOMPARE(colour.count(), 1);
        QVERIFY(a->m_pColourLabel->m_bChecked && a->m_bSelected);
        // The click goes to the other kind of label in another row, so the highlight is shown to
        // be unique over both rows and both kinds.
        QTest::mouseClick(b->m_pWeightmapLabel, Qt::LeftButton);
        QVERIFY(b->m_pWeightmapLabel->m_bChecked);
        QVERIFY(!a->m_pColourLabel->m_bChecked);
        // An empty row reports nothing.
        HDRExposureGroupBox* empty = m_dock->m_pExposureGroupBoxes[5];
        QSignalSpy none(empty, &HDRExposureGroupBox::displayExposureColour);
        // The row is hidden, so the label's signal is raised directly instead of through a mouse
        // click.
        empty->m_pColourLabel->clicked();
        QCOMPARE(none.count(), 0);
    }

    void invertOrderExchangesFromBothEnds_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("order");
        QTest::newRow("one") << 1 << QStringLiteral("e0");
        QTest::newRow("four") << 4 << QStringLiteral("e3,e2,e1,e0");
        // With an odd number the middle one stays: 0 changes with 4, 1 with 3, and e2 keeps its
        // place. Going on past the middle would exchange everything back.
        QTest::newRow("five") << 5 << QStringLiteral("e4,e3,e2,e1,e0");
    }
    void invertOrderExchangesFromBothEnds()
    {
        QFETCH(int, n);
        QFETCH(QString, order);
        auto series = MakeSeries(n, 0);
        m_dock->UpdateDisplay(series.get(), false);
        // Only the series is compared afterwards, since the order is kept there and the rows
        // merely display it.
        m_dock->invertOrder();
        QCOMPARE(Names(*series), order);
    }

    void rowsMoveTheirExposureWithinTheSeries()
    {
        auto series = MakeSeries(3, 0);
        m_dock->UpdateDisplay(series.get(), false);
        // Up on the first row and down on the last one have no neighbour to change with and must
        // leave the order alone.
        m_dock->m_pExposureGroupBoxes[0]->upButtonClicked();
        QCOMPARE(Names(*series), QStringLiteral("e0,e1,e2"));
        m_dock->m_pExposureGroupBoxes[2]->downButtonClicked();
        QCOMPARE(Names(*series), QStringLiteral("e0,e1,e2"));
        m_dock->m_pExposureGroupBoxes[1]->downButtonClicked();
        QCOMPARE(Names(*series), QStringLiteral("e0,e2,e1"));
        // Row 1 shows e2 after the move before, so up exchanges e2 with e0. Had the row kept its
        // old exposure e1, the result would be e0,e1,e2 instead.
        m_dock->m_pExposureGroupBoxes[1]->upButtonClicked();
        QCOMPARE(Names(*series), QStringLiteral("e2,e0,e1"));
    }

    void weightPresetMarksTheFirstExposureWhileItReports()
    {
        auto series = MakeSeries(3, 0);
        for (CExposure* e : series->m_vecExposures)
            e->m_fGlobalWeight = 0.9f;
        m_dock->UpdateDisplay(series.get(), false);
        // The start values differ from what is expected, -1 for the marker and 0.5 for the weight,
        // so a signal that never comes is noticed.
        float markerSeen = 0.0f, reported = -5.0f;
        connect(m_dock->m_pExposureGroupBoxes[0], &HDRExposureGroupBox::globalWeightChanged, this,
                [&](CExposure* e, float value) {
                    markerSeen = e->m_fGlobalWeight;
                    reported = value;
                    e->m_fGlobalWeight = value; // what the main window stores
                });
        // Entry 1 is selected at start: going through "custom" leaves the weights as they are.
        m_dock->m_pWeightPresetComboBox->setCurrentIndex(0);
        QCOMPARE(series->m_vecExposures[1]->m_fGlobalWeight, 0.9f);
        m_dock->m_pWeightPresetComboBox->setCurrentIndex(1);
        // While the signal runs the first exposure's weight is -1, which no real weight here
        // equals, so the receiver must store the value it is handed and not read the old one.
        QCOMPARE(markerSeen, -1.0f);
        // The weight passes through a slider with limited steps, so it is compared with a
        // tolerance and not exactly.
        QVERIFY(qAbs(reported - 0.5f) <= 0.01f);
        for (CExposure* e : series->m_vecExposures)
            QVERIFY(qAbs(e->m_fGlobalWeight - 0.5f) <= 0.01f);
        // Changing the weights by a preset must not count as a change by hand, which would switch
        // the box back to entry 0.
        QCOMPARE(m_dock->m_pWeightPresetComboBox->currentIndex(), 1);
    }

    void presetKeyRoundTrip_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("selected");
        QTest::newRow("luminance") << QVariant(2) << 2;
        QTest::newRow("custom") << QVariant(0) << 0;
        // Values beyond either end and a missing key all fall back to entry 0, so a damaged
        // project can't select an entry that does not exist.
        QTest::newRow("out of range") << QVariant(99) << 0;
        QTest::newRow("negative") << QVariant(-3) << 0;
        // An invalid QVariant stands for no stored value; the test then removes the key.
        QTest::newRow("missing") << QVariant() << 0;
    }
    void presetKeyRoundTrip()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, selected);
        QTemporaryDir dir;
        QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        QCOMPARE(m_dock->m_pWeightPresetComboBox->currentIndex(), 1);
        // Signals are blocked so that only the selection changes and no weights are calculated for
        // the preset.
        m_dock->m_pWeightPresetComboBox->blockSignals(true);
        // Entry 3 is not the expected result of any row, so a load that left the box untouched
        // would fail.
        m_dock->m_pWeightPresetComboBox->setCurrentIndex(3);
        m_dock->m_pWeightPresetComboBox->blockSignals(false);
        m_dock->SaveProject(project, QString());
        // The preset is stored as its plain index, so reordering the entries of the combo box
        // would change the meaning of saved projects.
        QCOMPARE(project.value(QStringLiteral("ExposureDock/Preset")).toInt(), 3);
        if (stored.isValid())
            project.setValue(QStringLiteral("ExposureDock/Preset"), stored);
        else
            project.remove(QStringLiteral("ExposureDock/Preset"));
        // Loading selects without recalculating any weight.
        auto series = MakeSeries(2, 0);
        series->m_vecExposures[0]->m_fGlobalWeight = 0.9f;
        m_dock->LoadProject(project, QString());
        QCOMPARE(m_dock->m_pWeightPresetComboBox->currentIndex(), selected);
        QCOMPARE(series->m_vecExposures[0]->m_fGlobalWeight, 0.9f);
    }
};

ZO_REGISTER_TEST(HDRExposureDockWidgetTest)
#include "hdrexposuredockwidget_test.moc"
