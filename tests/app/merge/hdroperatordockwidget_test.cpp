// The merge dock on its own: the built-in catalogue, what it hands the merge,
// presets, smoothing, fusion profiles, project keys and hostile catalogues.
#include "GUI_ComboBox.h"
#include "driveseams.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrfiledialogs.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"
#include "modalhelpers.h"
#include "refusalrows.h"
#include "testregistry.h"
#include "titlebarroom.h"
#include "windowtesthelpers.h"
#include "writefaults.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <climits>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace
{
// Length of the buffer GetParameterValues fills: one group of GroupFloats floats per parameter
// column. The tests step through it with a literal 256 per group, so their indices hold only while
// GroupFloats is 256.
constexpr int kBlockFloats = HDROperatorDockWidget::ParameterGroups * HDROperatorDockWidget::GroupFloats;

// Kernel names in list order: entry r is what row r of the built-in catalogue carries as its user
// data and what GetKernelName returns once that row is current. Moving or adding an algorithm in
// the catalogue means changing this table too, along with the row numbers used in the tests.
const char* const kKernels[] = {"VX_calcPixelHDRaverage",      "VX_calcPixelDetailMultiMedian",
                                "VX_calcPixelDetailMedian",    "VX_calcPixelDetailRGBMedian",
                                "VX_calcPixelDetailLumBubble", "VX_calcPixelDetailSimpleMedian",
                                "VX_calcPixelDetailSigma"};

// A catalogue operator line with `count` slider parameters of range 0..100 and default 0.3.
QByteArray OperatorXml(const char* name, const char* version, int count, const char* visible = "1")
{
    // The name goes into the attribute and, behind "K_", into the kernel name without any
    // escaping, so it has to be plain text that is valid inside an XML attribute.
    QByteArray xml = QByteArray("<operator visible=\"") + visible + "\" version=\"" + version + "\" name=\"" + name +
                     "\" kernel=\"K_" + name + "\" whiteopacity=\"7\">";
    // Parameter j gets order j, and the tests find its slider in column j. Neither `visible` nor
    // `type` is written here, so both have to come from the attribute defaults in kDtd. The
    // default 0.3 is a fraction of the range: on 0..100 the slider stands at 30.
    for (int j = 0; j < count; ++j)
        xml += "<parameter order=\"" + QByteArray::number(j) +
               "\" style=\" \" tooltip=\"t\" name=\"p\" low=\"a\" high=\"b\" unit=\"%\" min=\"0\" max=\"100\" "
               "default=\"0.3\" grating=\"1\"/>";
    return xml + "</operator>";
}

// The declarations of the built-in catalogue, so that its defaults apply.
const QByteArray kDtd = "<!DOCTYPE operators [\n"
                        "<!ELEMENT operators (operator+)>\n<!ELEMENT operator (parameter+)>\n"
                        "<!ATTLIST operator visible (0|1) \"1\" version CDATA #REQUIRED name CDATA #REQUIRED "
                        "kernel CDATA #REQUIRED whiteopacity CDATA #REQUIRED>\n<!ELEMENT parameter EMPTY>\n"
                        "<!ATTLIST parameter visible (0|1) \"1\" order CDATA #REQUIRED type (slider) \"slider\" "
                        "style CDATA #REQUIRED tooltip CDATA #REQUIRED name CDATA #REQUIRED low CDATA #REQUIRED "
                        "high CDATA #REQUIRED unit CDATA #REQUIRED min CDATA #REQUIRED max CDATA #REQUIRED "
                        "default CDATA #REQUIRED grating CDATA #REQUIRED>\n]>\n";

// Wraps operator elements into a whole document. The declarations have to stand before the root
// element for the parser to fill in the attributes OperatorXml leaves out.
QByteArray Catalogue(QByteArray const& operators)
{
    return "<?xml version=\"1.0\"?>\n" + kDtd + "<operators>" + operators + "</operators>";
}
} // namespace

// Drives a dock that init builds anew, mostly by setting widgets directly and then reading
// sliders, signals and files back. Part of the state is static and outlives a dock: the user
// folder, the catalogue path, the merge and prepare options and the global dock pointer. A test
// that changes these has to put them back, or later tests start from its leftovers.
class HDROperatorDockWidgetTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_user;
    // The dock under test. A test that builds a second dock has to point g_pHDROperatorDockWidget
    // back at this one afterwards, because a dock enters itself there when it is constructed.
    std::unique_ptr<HDROperatorDockWidget> m_dock;
    // What the global pointer held before the first dock of this class was built, kept so that
    // cleanupTestCase can restore it for whatever runs next in the program.
    HDROperatorDockWidget* m_previousGlobal = nullptr;

    // Valid only between init and cleanup, since m_dock is empty outside that span.
    HDROperatorDockWidget& dock() { return *m_dock; }
    std::vector<float> Block()
    {
        // Starts at -1 so that a float the dock fails to write stands out from a true zero.
        // Reading the block has a side effect too: GetParameterValues also copies the sigmoid, the
        // black/white weighting and the depth inversion into CExposureSeries::sm_MergeOptions.
        std::vector<float> block(kBlockFloats, -1.0f);
        dock().GetParameterValues(block.data());
        return block;
    }
    // Appends the name straight to the folder, so ProfilesFolder has to end in a separator. The
    // name is not filtered, and an ending it already has is doubled: "alt.pfp" gives
    // "alt.pfp.pfp".
    QString ProfilePath(QString const& name) const { return dock_const().ProfilesFolder() + name + ".pfp"; }
    HDROperatorDockWidget const& dock_const() const { return *m_dock; }

    // A dock built from the catalogue in `xml`.
    std::unique_ptr<HDROperatorDockWidget> DockFrom(QByteArray const& xml)
    {
        // The same path serves each call, so a later catalogue overwrites the earlier one. The
        // file is needed only while the dock is being constructed.
        const QString path = m_user.filePath("catalogue.xml");
        QFile f(path);
        // A short write counts as a failure as well: a truncated catalogue would be refused as
        // malformed and the test would fail for the wrong reason. Callers check the returned
        // pointer for null.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(xml) != xml.size())
            return nullptr;
        // Closing flushes QFile's buffer. A small catalogue might otherwise still be in memory
        // when the dock opens the file by its path.
        f.close();
        const QString saved = HDROperatorDockWidget::sm_strCatalogPath;
        // The constructor takes the catalogue from this static path, so it is swapped just around
        // the construction and put back at once. Left in place, the docks init builds later would
        // read the test's catalogue instead of the built-in one.
        HDROperatorDockWidget::sm_strCatalogPath = path;
        auto d = std::make_unique<HDROperatorDockWidget>(QStringLiteral("t"), nullptr);
        HDROperatorDockWidget::sm_strCatalogPath = saved;
        return d;
    }

private slots:
    // Runs once, before the first init, so the global pointer is saved before any dock of this
    // class replaces it. The user folder has to be set here as well, so that profiles are written
    // below the temporary directory and not among the user's own. The slash is added because
    // QTemporaryDir::path returns none at the end.
    void initTestCase()
    {
        QVERIFY(m_user.isValid());
        m_previousGlobal = g_pHDROperatorDockWidget;
        HDROperatorDockWidget::sm_strUserFolder = m_user.path() + "/";
    }
    // Qt Test calls init and cleanup around each test function and, for tests with data, around
    // each row. Rows therefore share no sliders, selections or listed profiles.
    void init() { m_dock = std::make_unique<HDROperatorDockWidget>(QStringLiteral("Merge"), nullptr); }
    void cleanup()
    {
        // The dock goes before its folder is removed. With the profiles gone the next dock's list
        // starts with just its two fixed entries, which the counts in the tests rely on. Files
        // placed directly in m_user stay until the end, so tests there either overwrite a file or
        // use a name of their own.
        m_dock.reset();
        QDir(m_user.path() + "/profiles").removeRecursively();
    }
    void cleanupTestCase()
    {
        // The temporary directory disappears with this object, so the static must not go on naming
        // it for other tests in the same program.
        HDROperatorDockWidget::sm_strUserFolder.clear();
        g_pHDROperatorDockWidget = m_previousGlobal;
    }

    // Checks the dock as the constructor leaves it. List row, stack page and operator index are
    // one and the same number, which is why the three counts have to agree and why r can address
    // all of them below.
    void shippedCatalogueBuildsSevenAlgorithms()
    {
        QCOMPARE(g_pHDROperatorDockWidget, m_dock.get());
        QCOMPARE(dock().m_uiOperatorCount, 7u);
        QCOMPARE(dock().m_pOperatorListWidget->count(), 7);
        QCOMPARE(dock().m_pOperatorStackedWidget->count(), 7);
        QCOMPARE(dock().m_pOperatorListWidget->width(), 282);
        for (int r = 0; r < 7; ++r)
            QCOMPARE(dock().m_pOperatorListWidget->item(r)->data(Qt::UserRole).toString(), QString(kKernels[r]));
        QCOMPARE(dock().GetOperatorName(0), QStringLiteral("Langzeitbelichtung"));
        // Rows alternate in shade: even rows keep a fully transparent background and odd ones get
        // a faint tint of alpha 12. Only the first two rows are looked at.
        QCOMPARE(dock().m_pOperatorListWidget->item(0)->background().color().alpha(), 0);
        QCOMPARE(dock().m_pOperatorListWidget->item(1)->background().color().alpha(), 12);
        // Construction ends on "Detail Median Multi" with its page shown.
        QCOMPARE(dock().GetCurrentHDRAlgorithmIndex(), 1);
        QCOMPARE(dock().m_pOperatorStackedWidget->currentIndex(), 1);
        QCOMPARE(dock().GetKernelName(), QStringLiteral("VX_calcPixelDetailMultiMedian"));
        // Presets of the four unlisted algorithms are not offered.
        QCOMPARE(dock().m_pPresetComboBox->count(), 20);
        QCOMPARE(dock().m_pPresetComboBox->itemText(19), QStringLiteral("HDR Preset DetailRemoveSigma weich"));

        // Which slider columns exist: "Langzeitbelichtung" none, "Detail Simple Median" only 0 and 4.
        const bool detail[5] = {true, true, false, true, true};
        for (int r = 0; r < 7; ++r)
            for (int j = 0; j < HDROperatorDockWidget::ParameterGroups; ++j) {
                // The test j < 5 comes before detail[j], so the array is not read past its end
                // when ParameterGroups is larger. Column 2 has no slider in any row, and columns
                // from 5 on have none either.
                bool expected = r != 0 && j < 5 && detail[j];
                // Row 5 loses columns 1 and 3 on top of the general rule, which leaves it 0 and 4.
                if (r == 5 && (j == 1 || j == 3))
                    expected = false;
                QVERIFY2((dock().ParameterSlider(r, j) != nullptr) == expected,
                         qPrintable(QString("row %1 column %2").arg(r).arg(j)));
            }
        // Page order follows `order`: Radius, Glättung, Kompression, Sortierklassen.
        const auto sliders = dock().m_pOperatorStackedWidget->widget(1)->findChildren<HDRSlider*>();
        // findChildren returns the sliders in the order of the widget tree, so the list shows the
        // page's order: columns 0, 4, 3, 1. The block keeps the column order, so a change of
        // `order` moves a slider on the page without moving its value in the block.
        QCOMPARE(sliders.size(), 4);
        QCOMPARE(sliders[0], dock().ParameterSlider(1, 0));
        QCOMPARE(sliders[1], dock().ParameterSlider(1, 4));
        QCOMPARE(sliders[2], dock().ParameterSlider(1, 3));
        QCOMPARE(sliders[3], dock().ParameterSlider(1, 1));
        HDRSlider* radius = dock().ParameterSlider(1, 0);
        // The default 0.261 on a range of 1..10 falls at 1 + 0.261 * 9 = 3.349, and the slider
        // holds whole numbers, so it stands at 3. Read back as a fraction that is (3 - 1) / 9 =
        // 2/9 and no longer 0.261, a difference the preset tests build on.
        QCOMPARE(radius->GetValueInt(), 3);
        QCOMPARE(radius->GetCenterValueInt(), 3);

        QVERIFY(!dock().m_pDeGhostLocalComboBox->isEnabled());
        QCOMPARE(dock().m_pDeGhostLocalComboBox->currentText(), QStringLiteral("Menschen/Tiere"));
        QVERIFY(dock().m_pBWCheckBox->isChecked());
        QVERIFY(dock().m_pUltraHDRFusionButton->isChecked());
        // The dock is never shown here, so isVisible would be false for each child. isHidden tells
        // whether the widget itself was hidden explicitly and works without a shown window.
        QVERIFY(dock().m_pExportLRButton->isHidden() && dock().m_pExportCancelButton->isHidden());
        QVERIFY(dock().m_pDeGhostGroupBox->isHidden() && dock().m_pDepthmapGroupBox->isHidden());
        QVERIFY(dock().m_pPresetGroupBox->isHidden() && dock().m_pSmoothingGroupBox->isHidden());
        QVERIFY(!dock().m_pSigmoidLabel->pixmap().isNull());
        QString info;
        dock().GetInfoText(info);
        QCOMPARE(info, QStringLiteral("HDROperatorDockWidget brova"));
    }

    // Walks through the rows and compares the whole block with the catalogue's defaults as the
    // sliders keep them. Sortierklassen, for instance, is 1 + 0.495 * 99 = 50.005, held as 50 and
    // handed over as 49/99.
    void eachAlgorithmHandsItsKernelAndDefaults()
    {
        // Centre values of the shared detail sliders: Radius 1..10 at 0.261, Sortierklassen 1..100 at
        // 0.495, Kompression 0..100 at 0.5, Glättung 0..100 at 0.1.
        const float detail[5] = {2.0f / 9.0f, 49.0f / 99.0f, 0.0f, 0.5f, 0.1f};
        QSignalSpy updated(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
        for (int r = 0; r < 7; ++r) {
            // A list reports a row change only when the row really differs, so for rows other than
            // 1 the second call does nothing. Row 1 is reached by way of row 2.
            dock().m_pOperatorListWidget->setCurrentRow(r == 1 ? 2 : r); // each row becomes current once
            dock().m_pOperatorListWidget->setCurrentRow(r);
            QCOMPARE(dock().GetKernelName(), QString(kKernels[r]));
            QCOMPARE(dock().m_pOperatorStackedWidget->currentIndex(), r);
            const std::vector<float> block = Block();
            for (int i = 0; i < HDROperatorDockWidget::ParameterGroups; ++i) {
                // The later conditions override the earlier one, so their order matters: first
                // zero for the row without sliders, then the shared defaults, then the exceptions
                // of rows 5 and 6. Column 2 gets its zero from detail[2].
                float expected = 0.0f;
                if (r != 0 && i < 5)
                    expected = detail[i];
                if ((r == 5 || r == 6) && i == 0)
                    expected = 0.0f; // default 0.0
                if (r == 5 && (i == 1 || i == 3))
                    expected = 0.0f; // no slider
                // A slider value sits in the first float of its group, at i * 256. The other 255
                // have to be zero and not the -1 Block put there, which shows that the dock writes
                // whole groups.
                QCOMPARE(block[size_t(i) * 256], expected);
                for (int k = 1; k < 256; ++k)
                    QCOMPARE(block[size_t(i) * 256 + k], 0.0f);
            }
        }
        // The loop changes the row eight times: once for row 0, twice for r = 1 and once for each
        // of rows 2 to 6. Seven is the lower bound that still has each algorithm announced.
        QVERIFY(updated.count() >= 7);
        QCOMPARE(dock().m_pOperatorGroupBox->title(), QStringLiteral("Detail Sigma"));
    }

    void blockCarriesTheMergeOptionsToTheSeries()
    {
        dock().m_pSigmoidSlider->SetValueF(0.25f);
        dock().m_pBWCheckBox->setChecked(false);
        dock().m_pDepthmapInvertButton->setChecked(true);
        // Called for its side effect alone: reading the block is what hands the options to the
        // series. Setting the widgets above is not relied on to do it.
        Block();
        // Compared with the value the slider kept and not with 0.25, so the check does not depend
        // on how finely the slider divides its range.
        QCOMPARE(CExposureSeries::sm_MergeOptions.m_fSigmoid, dock().m_pSigmoidSlider->GetValueF());
        QVERIFY(!CExposureSeries::sm_MergeOptions.m_bWeighedBW);
        QVERIFY(CExposureSeries::sm_MergeOptions.m_bDepthInverted);
        // The options are static and would reach the tests that follow, so they go back to their
        // defaults.
        CExposureSeries::sm_MergeOptions = SMergePanelOptions();
    }

    // Covers the two ways a chosen preset can go. One that switches the algorithm falls back to
    // entry 0 at once, while one for the current algorithm stays shown although its Radius does
    // not match exactly, until a slider reports a change.
    void presetsSwitchAlgorithmAndValues()
    {
        QSignalSpy updated(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
        // A preset of another algorithm: values applied, the row change finds the Radius slider
        // unable to hold 0.261 and moves the combo back to custom.
        dock().m_pPresetComboBox->setCurrentIndex(7); // DetailRemoveMedian weich
        QCOMPARE(dock().GetCurrentHDRAlgorithmIndex(), 2);
        QCOMPARE(dock().ParameterSlider(2, 4)->GetValueF(), 0.25f);
        QCOMPARE(dock().ParameterSlider(2, 3)->GetValueF(), 0.5f);
        QCOMPARE(dock().m_pPresetComboBox->currentIndex(), 0);
        // The smoothing list follows column 4: the preset put it at 0.25, the value of the entry
        // "weich".
        QCOMPARE(dock().m_pSmoothingComboBox->currentText(), QStringLiteral("weich"));
        QVERIFY(updated.count() >= 1);
        // A preset of the current algorithm stays shown until the next slider change.
        dock().m_pPresetComboBox->setCurrentIndex(5); // DetailRemoveMedian scharf
        QCOMPARE(dock().m_pPresetComboBox->currentIndex(), 5);
        QCOMPARE(dock().ParameterSlider(2, 4)->GetValueF(), 0.0f);
        QVERIFY(dock().IsChangedToPreset()); // Radius is 2/9, not 0.261
        // Emitted by hand, without moving the slider. The dock then compares all the values with
        // the preset, finds Radius at 2/9 where the preset says 0.261, and goes back to custom
        // although this slider still holds the preset's value.
        emit dock().ParameterSlider(2, 4)->valueUpdated();
        QCOMPARE(dock().m_pPresetComboBox->currentIndex(), 0);
        // Custom counts as changed and applies nothing.
        QVERIFY(dock().IsChangedToPreset());
        // A QComboBox passes -1 when nothing is selected, and 99 lies beyond the 20 entries. Both
        // have to be ignored and must not be used as an index into the presets.
        dock().comboBoxIndexChanged(-1);
        dock().comboBoxIndexChanged(99);
        QCOMPARE(dock().GetCurrentHDRAlgorithmIndex(), 2);
    }

    // The smoothing list is a second view of the slider in column 4, and the test goes both ways:
    // slider to list, then list to slider.
    void smoothingFollowsColumnFour()
    {
        // Row 0 has no sliders and so no column 4, which leaves the list disabled with a single
        // entry.
        dock().m_pOperatorListWidget->setCurrentRow(0);
        QVERIFY(!dock().m_pSmoothingComboBox->isEnabled());
        QCOMPARE(dock().m_pSmoothingComboBox->count(), 1);
        dock().m_pOperatorListWidget->setCurrentRow(3);
        HDRSlider* smooth = dock().ParameterSlider(3, 4);
        struct Case {
            float fraction;
            int entry;
        };
        // Entries 1 to 4 stand for the fractions 0.0, 0.1, 0.25 and 0.5. A value between them,
        // such as 0.2, matches none and shows entry 0. The expected entry differs from one case to
        // the next, so a list that failed to follow would be noticed.
        for (Case c : {Case{0.1f, 2}, Case{0.2f, 0}, Case{0.5f, 4}, Case{0.0f, 1}}) {
            smooth->SetValueF(c.fraction);
            dock().updateSmoothingComboBox();
            QCOMPARE(dock().m_pSmoothingComboBox->currentIndex(), c.entry);
        }
        // A preset is selected first so that the return to entry 0 further down proves that
        // choosing a smoothing leaves the preset. The spy is created after this line and counts
        // the smoothing change alone.
        dock().m_pPresetComboBox->setCurrentIndex(9);
        QSignalSpy updated(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
        dock().m_pSmoothingComboBox->setCurrentIndex(3);
        QCOMPARE(smooth->GetValueF(), 0.25f);
        QCOMPARE(dock().m_pPresetComboBox->currentIndex(), 0);
        QCOMPARE(updated.count(), 1);
        dock().smoothingSelected(0); // "individuell" changes nothing
        QCOMPARE(updated.count(), 1);
    }

    // There are two ways to reset a row, the double click and the reset signal of the list's
    // context menu. Each has to bring the slider from 0.9 back to its catalogue default of 0.5, so
    // it is moved away again in between.
    void doubleClickResetsTheRow()
    {
        HDRSlider* s = dock().ParameterSlider(1, 3);
        s->SetValueF(0.9f);
        dock().itemDoubleClicked(dock().m_pOperatorListWidget->item(1));
        QCOMPARE(s->GetValueF(), 0.5f);
        s->SetValueF(0.9f);
        emit dock().m_pOperatorListWidget->itemContextResetClicked(dock().m_pOperatorListWidget->item(1));
        QCOMPARE(s->GetValueF(), 0.5f);
    }

    // Each fusion control that really changes something asks for one forced re-merge. The signal
    // count is checked along with the button states, so a click that merges twice or not at all is
    // noticed.
    void fusionControls()
    {
        QSignalSpy forced(m_dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
        dock().m_pUltraHDRFusionButton->click();
        QCOMPARE(dock().m_pFusionComboBox->currentIndex(), 1);
        QVERIFY(dock().m_pUltraHDRFusionButton->isChecked() && !dock().m_pHDRFusionButton->isChecked());
        QVERIFY(!dock().m_pFusionMetricComboBox->isHidden());
        QCOMPARE(forced.count(), 1);
        dock().m_pHDRFusionButton->click();
        dock().m_pHDRFusionButton->click(); // already discrete: no re-merge, buttons kept in step
        QCOMPARE(forced.count(), 2);
        QVERIFY(dock().m_pHDRFusionButton->isChecked() && !dock().m_pUltraHDRFusionButton->isChecked());
        QVERIFY(dock().m_pFusionMetricComboBox->isHidden());

        // The sum buttons exclude one another but may also all be off: clicking the checked one
        // releases it. An exclusive button group would not allow that. Sharpen is independent of
        // them and leaves the chosen sum alone.
        dock().m_pFusionSum1Button->click();
        dock().m_pFusionSum2Button->click();
        QVERIFY(!dock().m_pFusionSum1Button->isChecked() && dock().m_pFusionSum2Button->isChecked());
        dock().m_pFusionSharpenButton->click();
        QVERIFY(dock().m_pFusionSharpenButton->isChecked() && dock().m_pFusionSum2Button->isChecked());
        dock().m_pFusionSum2Button->click();
        QVERIFY(!dock().m_pFusionSum1Button->isChecked() && !dock().m_pFusionSum2Button->isChecked() &&
                !dock().m_pFusionSum3Button->isChecked());
        // Two merges from the method buttons and one for each of the four clicks since: Sum1 on,
        // Sum2 on, Sharpen on, Sum2 off.
        QCOMPARE(forced.count(), 6);
    }

    // The codes, as the rows show them: 1 is usable, -1 stands for a file that is unreadable, too
    // large or of another family, -2 for a version below 200, and -3 for a newer build.
    void profileCompatibilityCodes()
    {
        const QString own = m_user.filePath("own.pfp");
        dock().SaveProfile(own);
        QCOMPARE(dock().IsProfileCompatible(own), 1);
        struct Case {
            const char* name;
            QByteArray text;
            int code;
        };
        // Build 2873 is one above the 2872 that SaveProfile writes here. The row without a family
        // also has a version below 200 and still gives -1, so the family is judged before the
        // version. The oversized row begins with valid keys and is refused for its length alone.
        // Family and version are enough: missing build keys do not count against a profile.
        const Case cases[] = {
            {"newer build",
             "[General]\nVersionMajor=2\nVersionMinor=24\nVersionBuild=2873\nVersionFamily=10\n"
             "VersionVersion=200\n",
             -3},
            {"no family", "[General]\nVersionMajor=9\nVersionVersion=1\n", -1},
            {"other family", "[General]\nVersionFamily=11\nVersionVersion=200\n", -1},
            {"version 199", "[General]\nVersionFamily=10\nVersionVersion=199\n", -2},
            {"family and version only", "[General]\nVersionFamily=10\nVersionVersion=200\n", 1},
            {"not an ini file", QByteArray(64, '\0'), -1},
            {"oversized", "[General]\nVersionFamily=10\nVersionVersion=200\n" + QByteArray(2 * 1024 * 1024, '#'), -1},
        };
        for (Case const& c : cases) {
            const QString path = m_user.filePath(QString::fromLatin1(c.name) + ".pfp");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(c.text);
            // Closed so that the whole text is on disk before the dock reads the file by its path.
            f.close();
            QVERIFY2(dock().IsProfileCompatible(path) == c.code, c.name);
        }
        QCOMPARE(dock().IsProfileCompatible(m_user.filePath("missing.pfp")), -1);
    }

    // A FIFO where a profile is expected (an open would wait for a writer for
    // ever), or a sparse file of gigabytes that starts with a profile's keys
    // (QSettings would read it whole), is neither read nor written: loading
    // keeps the algorithm, saving says the profile could not be written.
    void strayProfilesAreNeitherReadNorWritten_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("fifo") << true;
        QTest::newRow("sparse 3 GiB") << false;
    }
    void strayProfilesAreNeitherReadNorWritten()
    {
        QFETCH(bool, fifo);
        const QString path = m_user.filePath(fifo ? "pipe.pfp" : "sparse.pfp");
        if (fifo) {
            // mkfifo fails on a path that exists, and files in m_user last across rows and tests,
            // so no other test may use this name.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else {
            QFile f(path);
            // Resizing extends the file without writing data, so it takes little room where the
            // file system supports sparse files. The qint64 is needed because 3 << 30 is
            // 3221225472 and does not fit into an int.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[General]\nVersionFamily=10\nVersionVersion=200\n") > 0 &&
                    f.resize(qint64(3) << 30));
        }
        const int algorithm = dock().GetCurrentHDRAlgorithmIndex();
        QCOMPARE(dock().IsProfileCompatible(path), -1);
        // Starts at -1, which is no error number, so a LoadProfile that left it untouched would
        // not pass for EFBIG.
        int refused = -1;
        QCOMPARE(dock().LoadProfile(path, &refused), algorithm);
        // Listed, a file of gigabytes would show chosen without its settings: it is told as too large.
        if (!fifo)
            QCOMPARE(refused, EFBIG);
        QString text;
        // The poll has to run before SaveProfile is called: the message box blocks in its own
        // event loop, and nothing after the call would be reached to answer it.
        auto poll = AnswerOk(&text);
        dock().SaveProfile(path);
        StopPoll(poll);
        QVERIFY2(text.contains(QStringLiteral("Das Profil konnte nicht geschrieben werden")), qPrintable(text));
        // A save that had put a new file in the place of the FIFO would make isFile true. In the
        // other row the unchanged size shows that nothing was written over the large file.
        if (fifo)
            QVERIFY(!QFileInfo(path).isFile());
        else
            QCOMPARE(QFileInfo(path).size(), qint64(3) << 30);
    }

    void profileNames()
    {
        struct Case {
            const char* in;
            const char* out;
        };
        // Each character outside the allowed set becomes one underscore: "/" and "." in the first
        // case, and in the second "ö" and "ß" separately, so "Größe" gives "Gr__e". The text is
        // decoded from UTF-8 first; filtering bytes would give two underscores per letter.
        for (Case c :
             {Case{"Nacht/Stadt 2.0", "Nacht_Stadt 2_0"}, Case{"Größe ß", "Gr__e _"}, Case{"A-z+(0)_ #", "A-z+(0)_ #"}})
            QCOMPARE(HDROperatorDockWidget::FilterProfileName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
        // The list drops every ".pfp", so a doubled extension lists the plain name.
        QDir().mkpath(dock().ProfilesFolder());
        dock().SaveProfile(ProfilePath("alt.pfp"));
        dock().SaveProfile(ProfilePath("Beta"));
        dock().FillFusionProfileComboBox();
        // Two fixed entries head the list, so two profiles make four and the first profile is at
        // index 2.
        QCOMPARE(dock().m_pFusionProfileComboBox->count(), 4);
        QCOMPARE(dock().m_pFusionProfileComboBox->itemText(0), QStringLiteral("Profil auswählen"));
        // Sorting is case-sensitive: the capital B comes before the small a.
        QCOMPARE(dock().m_pFusionProfileComboBox->itemText(2), QStringLiteral("Beta"));
        QCOMPARE(dock().m_pFusionProfileComboBox->itemText(3), QStringLiteral("alt"));
    }

    // Every copy the import makes is listed under a name that finds it again:
    // chosen, it loads; deleted, it is gone. A name that would give no listed
    // profile is refused with the reason, and nothing is copied.
    void importedNamesAreListedChosenAndDeleted_data()
    {
        QTest::addColumn<QString>("chosen"); // the file the user imports
        QTest::addColumn<QString>("listed"); // the entry; empty: refused
        QTest::addColumn<QString>("reason");
        // The ending is dropped wherever it stands in the name, not just at its end, so
        // "my.pfp.bak" is listed as "my.bak".
        QTest::newRow("an ending behind another") << "my.pfp.bak"
                                                  << "my.bak" << QString();
        QTest::newRow("the ending twice") << "alt.pfp.pfp"
                                          << "alt" << QString();
        QTest::newRow("the ending in capitals") << "Gross.PFP"
                                                << "Gross" << QString();
        // Removing ".pfp" can form a new one. "a..pfppfp.pfp" loses two and becomes "a.pfp", which
        // has to lose another to become "a". A single pass would leave a name the list could not
        // find again.
        QTest::newRow("the ending inside a word") << "a..pfppfp.pfp"
                                                  << "a" << QString();
        QTest::newRow("full stops in the name") << "Place St.Marc.pfp"
                                                << "Place St.Marc" << QString();
        QTest::newRow("a number with a full stop") << "Ausgewogen 1.5.pfp"
                                                   << "Ausgewogen 1.5" << QString();
        QTest::newRow("only the ending") << ".pfp" << QString() << "Kein Name vor der Endung";
        QTest::newRow("only the ending, in capitals") << ".PFP" << QString() << "Kein Name vor der Endung";
        // Here a name does remain, but with its leading dot a directory listing would treat the
        // copy as hidden and leave it out, so the import refuses it.
        QTest::newRow("a hidden name") << ".versteckt.pfp" << QString() << "Name beginnt mit einem Punkt";
    }
    void importedNamesAreListedChosenAndDeleted()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, listed);
        QFETCH(QString, reason);
        QTemporaryDir outside;
        const QString path = outside.filePath(chosen);
        // The value 0.75 marks the profile: the slider is moved to 0.1 before the entry is chosen,
        // and only a real load brings 0.75 back.
        dock().m_pSigmoidSlider->SetValueF(0.75f);
        dock().SaveProfile(path);
        QCOMPARE(dock().IsProfileCompatible(path), 1);
        const QString item = QStringLiteral("- ") + chosen;
        const QString report = dock().ImportFusionProfiles({path});
        dock().FillFusionProfileComboBox();
        QComboBox* list = dock().m_pFusionProfileComboBox;
        if (listed.isEmpty()) {
            QCOMPARE(report, QStringLiteral("<br/><u>Nicht importierte Profile</u><br/>") + item +
                                 QStringLiteral(" (") + reason + QStringLiteral(")<br/>"));
            // QDir::Hidden is included so that a leftover temporary file with a leading dot would
            // be found too.
            QCOMPARE(QDir(dock().ProfilesFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());
            QCOMPARE(list->count(), 2);
            return;
        }
        QCOMPARE(report, QStringLiteral("<u>Importierte Profile</u><br/>") + item + QStringLiteral("<br/>"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(2), listed);

        dock().m_pSigmoidSlider->SetValueF(0.1f);
        QSignalSpy forced(m_dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
        list->setCurrentIndex(2);
        QCOMPARE(forced.count(), 1);
        QCOMPARE(dock().m_pSigmoidSlider->GetValueF(), 0.75f);

        bool told = false;
        // No query is expected, as there is no options window here. The poll is there so that an
        // unexpected dialog is closed and noted in `told`, where it would otherwise block the test
        // for ever.
        auto poll = OnModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }, &told);
        dock().m_pFusionProfileDeleteButton->click();
        StopPoll(poll);
        QVERIFY(!told);
        QCOMPARE(QDir(dock().ProfilesFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(list->count(), 2);
    }

    // A listed profile whose read the drive refuses (the user may not read
    // it, or the drive fails) is told with its name and the reason, and
    // changes nothing: neither the settings nor the list's entry, and nothing
    // is merged again. Only a profile whose file has gone loads the defaults.
    void aProfileTheDriveRefusesToHandOverChangesNothing_data()
    {
        QTest::addColumn<int>("seam"); // 0 the file gone, 1 its open, 2 its look, 3 its read
        QTest::addColumn<int>("error");
        QTest::newRow("gone") << 0 << 0;
        QTest::newRow("no right to read") << 1 << EACCES;
        QTest::newRow("open not permitted") << 1 << EPERM;
        QTest::newRow("look refused") << 2 << EIO;
        QTest::newRow("read refused") << 3 << EIO;
    }
    void aProfileTheDriveRefusesToHandOverChangesNothing()
    {
        QFETCH(int, seam);
        QFETCH(int, error);
        // The row with the removed file needs no injected fault, so it runs even where the seams
        // are missing.
        if (seam != 0 && (!DriveSeams::Available() || !WriteFaults::Available()))
            QSKIP("the seams are not built with the sanitizers");
        const QString folder = m_user.filePath("profiles");
        QVERIFY(QDir().mkpath(folder));
        // The two profiles differ in algorithm and sigmoid: "Abend" has row 4 and 0.75, "Nacht"
        // has row 2 and 0.25. Whichever is in force afterwards can be told from the dock. "Abend"
        // is loaded first and is the state that has to survive.
        dock().m_pOperatorListWidget->setCurrentRow(4);
        dock().ParameterSlider(4, 3)->SetValueF(0.8f);
        dock().m_pSigmoidSlider->SetValueF(0.75f);
        dock().SaveProfile(ProfilePath("Abend"));
        dock().m_pOperatorListWidget->setCurrentRow(2);
        dock().m_pSigmoidSlider->SetValueF(0.25f);
        dock().SaveProfile(ProfilePath("Nacht"));
        dock().FillFusionProfileComboBox();
        QComboBox* list = dock().m_pFusionProfileComboBox;
        QCOMPARE(list->itemText(2), QStringLiteral("Abend"));
        QCOMPARE(list->itemText(3), QStringLiteral("Nacht"));
        list->setCurrentIndex(2);
        QCOMPARE(dock().GetCurrentHDRAlgorithmIndex(), 4);
        const std::vector<float> before = Block();

        // Both spies are created after "Abend" was loaded, so they count nothing but the attempt
        // on "Nacht".
        QSignalSpy forced(m_dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
        QSignalSpy updated(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
        QString text, title;
        bool told = false;
        auto poll = OnModal(
            [&](QWidget* w) {
                // The text is taken while the box still exists. Dialogs of another kind are
                // rejected as well, so the test goes on and fails on the missing text instead of
                // waiting.
                if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    text = box->text();
                    title = box->windowTitle();
                }
                qobject_cast<QDialog*>(w)->reject();
            },
            &told);
        {
            // Declared outside the branches so that the armed fault lasts until the end of this
            // block and is in force while the entry is chosen. As a local of its branch it would
            // be gone before the profile is opened.
            std::unique_ptr<DriveSeams::CFailingLooks> looks;
            std::unique_ptr<WriteFaults::CArmed> reads;
            // The list is not filled again after the file is removed, so it still offers "Nacht"
            // and the choice meets a missing file. In the other branches INT_MAX keeps the drive
            // refusing, so asking again does not help.
            if (seam == 0)
                QVERIFY(QFile::remove(ProfilePath("Nacht")));
            else if (seam == 3)
                reads = std::make_unique<WriteFaults::CArmed>(folder, WriteFaults::EMode::FailOne, 1,
                                                              WriteFaults::ECalls::Reads, INT_MAX);
            else
                looks = std::make_unique<DriveSeams::CFailingLooks>(
                    folder, 1, error, INT_MAX, seam == 1 ? unsigned(DriveSeams::Open) : unsigned(DriveSeams::AllLooks));
            list->setCurrentIndex(3);
        }
        StopPoll(poll);
        QCOMPARE(updated.count(), 0);
        // A missing file is no read error: nothing is told, the defaults are loaded with one
        // forced merge, and the entry stays chosen. The defaults start at row 0, not at the row 1
        // a new dock shows.
        if (seam == 0) {
            QVERIFY(!told);
            QCOMPARE(forced.count(), 1);
            QCOMPARE(dock().GetCurrentHDRAlgorithmIndex(), 0);
            QCOMPARE(list->currentIndex(), 3);
            return;
        }
        QVERIFY(told);
        QCOMPARE(title, QStringLiteral("Profil nicht lesbar"));
        QCOMPARE(text, QStringLiteral("Das Profil Nacht (%1) konnte nicht gelesen werden; die Einstellungen bleiben "
                                      "unverändert.")
                           .arg(VX_ReadErrorText(error)));
        if (error == EACCES)
            QVERIFY(text.contains(QStringLiteral("keine Leseberechtigung")));
        QCOMPARE(forced.count(), 0);
        // The entry has to go back to "Abend" as well. Staying on "Nacht" would show a name whose
        // settings are not in force, and choosing it again would emit no change, so it could not
        // be tried a second time.
        QCOMPARE(list->currentIndex(), 2);
        QCOMPARE(dock().GetCurrentHDRAlgorithmIndex(), 4);
        QCOMPARE(dock().m_pSigmoidSlider->GetValueF(), 0.75f);
        QVERIFY(Block() == before);
        // Readable again, it is taken.
        list->setCurrentIndex(3);
        QCOMPARE(forced.count(), 1);
        QCOMPARE(dock().GetCurrentHDRAlgorithmIndex(), 2);
    }

    // The import's report names its title in the user's language, which is
    // longer than a short report in French and German: the box leaves room
    // for the whole title beside the window's buttons, both in the style's
    // title bar and in a window manager's, which draws its own. Openbox, by
    // default, draws the title in bold beside the window's icon and three
    // buttons, each a square of the bar's height (the text's line and a few
    // pixels), three pixels apart and from the edges.
    void theImportReportShowsItsWholeTitle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French") << QStringLiteral("fr_FR") << QStringLiteral("Importation des profils de fusion");
        QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("Profile importieren");
    }
    void theImportReportShowsItsWholeTitle()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // Installed before the box is created, because its texts are translated at that moment,
        // and kept to the end of the test so that the language holds while the title is measured.
        const InstalledTranslation translation(language);
        if (!translation.Installed())
            QSKIP("the translation is not built");
        QTemporaryDir outside;
        const QString path = outside.filePath(QStringLiteral("a.pfp"));
        dock().SaveProfile(path);
        SFileDialogHooks hooks;
        // Stands in for the file dialog and returns the one profile at once. The lambda refers to
        // the local `path`, so the hook must not outlive the test.
        hooks.openFileNames = [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
            return QStringList{path};
        };
        HDRFileDialogs::SetHooks(hooks);
        // Resets the hook even when a failing check returns early. The guard is declared after
        // `path` and so runs before that string is destroyed.
        const auto restore = qScopeGuard([] { HDRFileDialogs::SetHooks({}); });
        STitleBarRoom room;
        bool told = false;
        auto poll = OnModal(
            [&](QWidget* w) {
                // Measured while the box is open, since its title and size are gone once it is
                // closed. Clicking the first button ends the box and lets the import return.
                room = STitleBarRoom::Of(w);
                qobject_cast<QMessageBox*>(w)->buttons().first()->click();
            },
            &told);
        dock().m_pFusionProfileImportButton->click();
        StopPoll(poll);
        QVERIFY(told);
        QCOMPARE(room.title, expected);
        QVERIFY2(room.Whole(), qPrintable(room.Report()));
        QVERIFY(QFileInfo(ProfilePath("a")).isFile());
    }

    // A profile folder of more entries than a photographer keeps lists only
    // up to that bound.
    void profileListStopsAtItsBound()
    {
        QVERIFY(QDir().mkpath(dock().ProfilesFolder()));
        const quint64 bound = VX_WalkBound(EWalkKind::Profiles).entries;
        // The loop runs up to and including the bound and so makes one file too many. The list
        // then has to hold the bound plus its two fixed entries. The files are empty, which does
        // not matter here: the list goes by names and does not look inside.
        for (quint64 i = 0; i <= bound; ++i) {
            QFile f(ProfilePath(QStringLiteral("p%1").arg(i)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        dock().FillFusionProfileComboBox();
        QCOMPARE(quint64(dock().m_pFusionProfileComboBox->count()), bound + 2);
    }

    void profileSavedDeletedAndImportedRoundTrips()
    {
        // Settings to keep.
        dock().m_pOperatorListWidget->setCurrentRow(4);
        dock().ParameterSlider(4, 3)->SetValueF(0.8f);
        // Row 6 is not the current one. Its slider shows that a profile keeps the values of other
        // algorithms too, not just those of the chosen row.
        dock().ParameterSlider(6, 4)->SetValueF(0.3f);
        dock().m_pSigmoidSlider->SetValueF(0.75f);
        dock().m_pDepthmapInvertButton->setChecked(true);
        dock().m_pBWCheckBox->setChecked(false);
        dock().m_pDeGhostGroupBox->setChecked(true);
        dock().m_pDeGhostPanoramaCheckBox->setChecked(true);
        dock().m_pUltraHDRFusionButton->click();

        // Saved through the button under a filtered name.
        OnModal([](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Profilme benennen"));
            dialog->setTextValue(QStringLiteral("Nacht/Stadt 2.0"));
            dialog->accept();
        });
        // Opens the name dialog, which blocks until the handler queued above has answered it.
        // Queued after the click, the handler would never run.
        dock().m_pFusionProfileSaveButton->click();
        // The filter turns both the slash and the full stop of "Nacht/Stadt 2.0" into underscores.
        // The list then shows the filtered name, not the one typed.
        const QString saved = ProfilePath("Nacht_Stadt 2_0");
        QVERIFY(QFile::exists(saved));
        QCOMPARE(dock().m_pFusionProfileComboBox->currentText(), QStringLiteral("Nacht_Stadt 2_0"));
        // Kept in memory as the reference: the import below is made from these bytes, and the
        // final check compares the user's file with them.
        const QByteArray savedBytes = [&] {
            QFile f(saved);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(savedBytes.contains("VersionBuild=2872"));

        // Change everything, then choose the profile: values come back, one forced re-merge.
        dock().ResetAllValues();
        dock().m_pSigmoidSlider->SetValueF(0.1f);
        dock().m_pDepthmapInvertButton->setChecked(false);
        dock().m_pBWCheckBox->setChecked(true);
        dock().m_pDeGhostPanoramaCheckBox->setChecked(false);
        {
            // After saving, this profile is already the current entry, and setting index 2 again
            // would emit nothing. The list is moved to its heading with signals blocked, so that
            // this step loads nothing itself and the next choice is a real change.
            const QSignalBlocker block(dock().m_pFusionProfileComboBox);
            dock().m_pFusionProfileComboBox->setCurrentIndex(0);
        }
        QSignalSpy forced(m_dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
        QSignalSpy updated(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
        dock().m_pFusionProfileComboBox->setCurrentIndex(2);
        // Loading moves many sliders and buttons but announces itself once, through the forced
        // signal. An ordinary update per control would merge again for each of them.
        QCOMPARE(forced.count(), 1);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(dock().GetCurrentHDRAlgorithmIndex(), 4);
        QCOMPARE(dock().ParameterSlider(4, 3)->GetValueF(), 0.8f);
        QCOMPARE(dock().ParameterSlider(6, 4)->GetValueF(), 0.3f);
        QCOMPARE(dock().m_pSigmoidSlider->GetValueF(), 0.75f);
        QVERIFY(dock().m_pDepthmapInvertButton->isChecked());
        QVERIFY(!dock().m_pBWCheckBox->isChecked());
        QVERIFY(dock().m_pDeGhostGroupBox->isChecked() && dock().m_pDeGhostPanoramaCheckBox->isChecked());
        // Loading goes beyond the widgets: the de-ghosting flag is also written into the static
        // options the exposures are prepared with.
        QVERIFY(CExposure::sm_PrepareOptions.m_bDeGhost);
        // Fusion method is not part of a profile.
        QVERIFY(dock().m_pHDRFusionButton->isChecked() && dock().m_pFusionComboBox->currentIndex() == 0);

        // Deleted without a safety query (no options window).
        dock().m_pFusionProfileDeleteButton->click();
        QVERIFY(!QFile::exists(saved));
        QCOMPARE(dock().m_pFusionProfileComboBox->count(), 2);
        QCOMPARE(dock().m_pFusionProfileComboBox->currentIndex(), 0);

        // Imported again from a copy, and once more while the name exists.
        const QString outside = m_user.filePath("Nacht_Stadt 2_0.pfp");
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(savedBytes);
        }
        const QString foreign = m_user.filePath("foreign.pfp");
        {
            QFile f(foreign);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Same family but version 199, which gives the code -2 the report shows below.
            f.write("[General]\nVersionFamily=10\nVersionVersion=199\n");
        }
        // One call with a good and a bad file: the bad one does not stop the import, and the
        // report lists each under its own heading.
        const QString first = dock().ImportFusionProfiles({outside, foreign});
        QCOMPARE(first,
                 QStringLiteral("<u>Importierte Profile</u><br/>- Nacht_Stadt 2_0.pfp<br/>"
                                "<br/><u>Nicht importierte Profile</u><br/>- foreign.pfp (Fehlercode: -2)<br/>"));
        QVERIFY(QFile::exists(saved));
        QVERIFY(!QFile::exists(ProfilePath("foreign")));
        dock().FillFusionProfileComboBox();
        QCOMPARE(dock().m_pFusionProfileComboBox->itemText(2), QStringLiteral("Nacht_Stadt 2_0"));
        // Importing a name that exists keeps the existing file and says so.
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::Append));
            // Makes the file to import differ from the stored one. With equal contents, an import
            // that overwrote the profile would go unnoticed.
            f.write("[OperatorDock]\nSigmoid=0.5\n");
        }
        const QString second = dock().ImportFusionProfiles({outside});
        QVERIFY2(second.startsWith(QStringLiteral("<br/><u>Nicht importierte Profile</u><br/>- Nacht_Stadt 2_0.pfp (")),
                 qPrintable(second));
        QFile kept(saved);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), savedBytes);
    }

    // An import under the name of a profile the user has, while the drive
    // refuses looks at that name (from its first look on, `times` in a row):
    // asked again, the drive shows the profile, which is kept as for any
    // existing name; refused still, the import fails with the drive's reason.
    // The user's profile is never written over.
    void importOntoAnExistingProfileWhileTheDriveRefusesLooks_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("reason");
        const QString exists = QStringLiteral("Profil existiert bereits");
        QTest::newRow("refused once") << EIO << 1 << exists;
        // Interruptions do not use up the single second try other errors get: three EINTR in a row
        // still end in an answer, while two EIO already fail the import. ESTALE is treated like
        // EIO.
        QTest::newRow("interrupted three times") << EINTR << 3 << exists;
        QTest::newRow("refused twice") << EIO << 2 << VX_SystemErrorText(EIO);
        QTest::newRow("stale three times") << ESTALE << 3 << VX_SystemErrorText(ESTALE);
        QTest::newRow("refused for good") << EIO << INT_MAX << VX_SystemErrorText(EIO);
    }
    void importOntoAnExistingProfileWhileTheDriveRefusesLooks()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(int, error);
        QFETCH(int, times);
        QFETCH(QString, reason);
        const QString folder = m_user.filePath("profiles");
        QVERIFY(QDir().mkpath(folder));
        const QString existing = ProfilePath("Nacht");
        dock().m_pSigmoidSlider->SetValueF(0.25f);
        dock().SaveProfile(existing);
        const QByteArray kept = [&] {
            QFile f(existing);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(kept.contains("VersionBuild=2872"));
        const QString outside = m_user.filePath("Nacht.pfp");
        // The file to import has another sigmoid than the profile of the same name, so its bytes
        // differ and an overwrite would show in the comparison with `kept`.
        dock().m_pSigmoidSlider->SetValueF(0.75f);
        dock().SaveProfile(outside);
        QVERIFY(dock().IsProfileCompatible(outside) == 1);

        // The first look at the existing profile's name, in an import the drive answers.
        int first = 0;
        {
            // Armed with no error, so it refuses nothing and merely records the looks. The import
            // that runs under it ends in "exists" and leaves the folder as it was, which lets the
            // second run take the same course.
            const DriveSeams::CFailingLooks counting(folder, 0, 0);
            QVERIFY(dock().ImportFusionProfiles({outside}).contains(QStringLiteral("Profil existiert bereits")));
            const QStringList looks = DriveSeams::Looks();
            // Position i in the record is look i + 1, as the fault is armed by a number counted
            // from 1. Zero stands for not found, which both ends the search and fails the check
            // after it.
            for (int i = 0; i < looks.size() && first == 0; ++i)
                if (looks[i].endsWith(QLatin1Char(' ') + existing))
                    first = i + 1;
        }
        QVERIFY(first > 0);

        QString text;
        {
            // The fault is lifted at the end of this block, so the test's own reading of the
            // folder below is not refused.
            const DriveSeams::CFailingLooks failing(folder, first, error, times);
            text = dock().ImportFusionProfiles({outside});
        }
        QFile f(existing);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), kept);
        QCOMPARE(text, QStringLiteral("<br/><u>Nicht importierte Profile</u><br/>- Nacht.pfp (") + reason +
                           QStringLiteral(")<br/>"));
        // The folder has to hold exactly the user's profile. Hidden entries are included so that a
        // half-made copy would show up.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Nacht.pfp")});
    }

    // The export goes through the program's own save dialog: a name accepted
    // as proposed or typed without an ending gets the profiles' one, so that
    // the import's dialog, the import and the list see the file.
    void exportedProfileEndsInItsEndingAndImportsIntoTheList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // An empty `typed` means the user accepts the proposed name. The proposal itself has no
        // ending, so ".pfp" has to be added in this case too.
        QTest::newRow("the proposed name") << QString() << "Nacht.pfp";
        QTest::newRow("typed without ending") << "Abend"
                                              << "Abend.pfp";
        QTest::newRow("typed with ending") << "Tag.pfp"
                                           << "Tag.pfp";
    }
    void exportedProfileEndsInItsEndingAndImportsIntoTheList()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QVERIFY(QDir().mkpath(dock().ProfilesFolder()));
        dock().SaveProfile(ProfilePath("Nacht"));
        dock().FillFusionProfileComboBox();
        dock().m_pFusionProfileComboBox->setCurrentIndex(2);
        QTemporaryDir away;
        QString proposed;
        SFileDialogHooks hooks;
        // Plays the user in the save dialog: it notes the proposed path and answers with a file in
        // `away`, under either the proposed or the typed name. No ending is added here, so the one
        // found on disk comes from the program.
        hooks.saveFileName = [&](QWidget*, const QString&, const QString& path, const QString&, QString*) {
            proposed = path;
            return typed.isEmpty() ? away.filePath(QFileInfo(path).fileName()) : away.filePath(typed);
        };
        HDRFileDialogs::SetHooks(hooks);
        const auto restore = qScopeGuard([] { HDRFileDialogs::SetHooks({}); });
        // A dialog of the system's own would wait here for ever: it is closed.
        auto poll = OnModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        dock().m_pFusionProfileExportButton->click();
        StopPoll(poll);
        QVERIFY2(proposed.endsWith(QStringLiteral("/Nacht")), qPrintable(proposed));
        const QString file = away.filePath(written);
        QCOMPARE(QDir(away.path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(dock().IsProfileCompatible(file), 1);

        // The profile the export was made from has to go first, or the import of "Nacht.pfp" would
        // be refused because that name exists.
        QVERIFY(QFile::remove(ProfilePath("Nacht")));
        QCOMPARE(dock().ImportFusionProfiles({file}),
                 QStringLiteral("<u>Importierte Profile</u><br/>- ") + written + QStringLiteral("<br/>"));
        dock().FillFusionProfileComboBox();
        QCOMPARE(dock().m_pFusionProfileComboBox->count(), 3);
        // completeBaseName takes off just the last ending, so "Nacht.pfp" is expected as "Nacht".
        QCOMPARE(dock().m_pFusionProfileComboBox->itemText(2), QFileInfo(written).completeBaseName());
    }

    // A profile chosen by hand without the ending (an export of an older
    // build) is copied under its name with the ending, and then listed.
    void aProfileWithoutItsEndingIsImportedWithIt()
    {
        const QString plain = m_user.filePath("Abend");
        const QString upper = m_user.filePath("Morgen.PFP");
        dock().SaveProfile(plain);
        dock().SaveProfile(upper);
        // The report names the files as the user chose them. The copies have the ending in small
        // letters: "Abend" becomes "Abend.pfp" and "Morgen.PFP" becomes "Morgen.pfp".
        QCOMPARE(dock().ImportFusionProfiles({plain, upper}),
                 QStringLiteral("<u>Importierte Profile</u><br/>- Abend<br/>- Morgen.PFP<br/>"));
        QCOMPARE(QDir(dock().ProfilesFolder()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("Abend.pfp"), QStringLiteral("Morgen.pfp")}));
        dock().FillFusionProfileComboBox();
        QCOMPARE(dock().m_pFusionProfileComboBox->count(), 4);
        QCOMPARE(dock().m_pFusionProfileComboBox->itemText(2), QStringLiteral("Abend"));
        QCOMPARE(dock().m_pFusionProfileComboBox->itemText(3), QStringLiteral("Morgen"));
    }

    // The look at, or read of, the chosen file refused once is asked again
    // and the profile imported; refused twice, it is named with the drive's
    // reason, never with the code of another program's file.
    void importOfAProfileTheDriveRefuses_data() { RefusalRows::Add(); }
    void importOfAProfileTheDriveRefuses()
    {
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(bool, read);
        QFETCH(int, times);
        QFETCH(bool, known);
        const QString folder = m_user.filePath("outside");
        QVERIFY(QDir().mkpath(folder));
        const QString chosen = folder + QStringLiteral("/Nacht.pfp");
        dock().SaveProfile(chosen);
        int k = 0;
        {
            // A first import without faults finds out at which look or read the chosen file comes
            // up first. The number is measured and not written down, so it follows when the import
            // takes other steps.
            const RefusalRows::CCounted counted(folder);
            dock().ImportFusionProfiles({chosen});
            k = counted.First(read, chosen);
        }
        QVERIFY(k > 0);
        // The counting run really imported the profile. Without removing the copy, the second run
        // would end at the existing name and never reach the step to be refused.
        QVERIFY(QFile::remove(ProfilePath("Nacht")));

        QString text;
        {
            const RefusalRows::CRefused refused(folder, read, k, times);
            text = dock().ImportFusionProfiles({chosen});
        }
        if (known) {
            QCOMPARE(text, QStringLiteral("<u>Importierte Profile</u><br/>- Nacht.pfp<br/>"));
            QVERIFY(QFileInfo(ProfilePath("Nacht")).isFile());
        } else {
            // The report has to give the system's text for EIO. A "Fehlercode" would say that the
            // file is not a fitting profile, although nobody could read it.
            QCOMPARE(text, QStringLiteral("<br/><u>Nicht importierte Profile</u><br/>- Nacht.pfp (") +
                               VX_SystemErrorText(EIO) + QStringLiteral(")<br/>"));
            QVERIFY(!QFileInfo::exists(ProfilePath("Nacht")));
        }
    }

    // The copy's look at its own new file refused once is asked again;
    // refused twice, the copy is not kept and the drive's reason is told.
    void aCopyWhoseNewFileTheDriveRefusesToShow_data() { RefusalRows::AddTimes(); }
    void aCopyWhoseNewFileTheDriveRefusesToShow()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(int, times);
        const QString folder = m_user.filePath("profiles");
        QVERIFY(QDir().mkpath(folder));
        const QString chosen = m_user.filePath("Nacht.pfp");
        dock().SaveProfile(chosen);
        // The copy's own look at its new file is the last one of a copy the
        // drive answers: a hold of the file looks at it before, where locks exist.
        int k = 0;
        {
            // Limited to Fstat and armed with no error, so it counts the looks at open files
            // alone. As the wanted look is the last, the size of the record is its number.
            const DriveSeams::CFailingLooks counting(folder, 0, 0, 1, DriveSeams::Fstat);
            QCOMPARE(dock().ImportFusionProfiles({chosen}),
                     QStringLiteral("<u>Importierte Profile</u><br/>- Nacht.pfp<br/>"));
            k = int(DriveSeams::Looks().size());
        }
        QVERIFY(k > 0);
        // Without this the next import would find the name taken and never open a new file.
        QVERIFY(QFile::remove(ProfilePath("Nacht")));
        QString text;
        {
            const DriveSeams::CFailingLooks failing(folder, k, EIO, times, DriveSeams::Fstat);
            text = dock().ImportFusionProfiles({chosen});
        }
        if (times == 1) {
            QCOMPARE(text, QStringLiteral("<u>Importierte Profile</u><br/>- Nacht.pfp<br/>"));
            QVERIFY(QFileInfo(ProfilePath("Nacht")).isFile());
        } else {
            QCOMPARE(text, QStringLiteral("<br/><u>Nicht importierte Profile</u><br/>- Nacht.pfp (") +
                               VX_SystemErrorText(EIO) + QStringLiteral(")<br/>"));
            // After the second refusal the folder has to be empty, hidden files included: a copy
            // that could not be checked must not be left behind as a profile.
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        }
    }

    // The listing of the profiles folder refused once is asked again; refused
    // twice, the list's heading names the folder and the drive's reason
    // instead of showing an empty list as if there were no profiles.
    void aProfileListTheDriveRefusesIsTold_data() { RefusalRows::AddTimes(); }
    void aProfileListTheDriveRefusesIsTold()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(int, times);
        QVERIFY(QDir().mkpath(dock().ProfilesFolder()));
        dock().SaveProfile(ProfilePath("Nacht"));
        {
            // Armed for the reading of folders alone, from the first one on, so that saving the
            // profile above and looking at single files are not affected. The scope ends after one
            // filling, and the last check sees a drive that answers again.
            const DriveSeams::CFailingLooks failing(m_user.path(), 1, EIO, times, DriveSeams::ReadFolder);
            dock().FillFusionProfileComboBox();
        }
        QComboBox* list = dock().m_pFusionProfileComboBox;
        if (times == 1) {
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->itemText(0), QStringLiteral("Profil auswählen"));
            QCOMPARE(list->itemText(2), QStringLiteral("Nacht"));
        } else {
            // The count is the same as for a folder without profiles, so the heading is the one
            // place that tells the two cases apart. It has to name both the folder and the reason.
            QCOMPARE(list->count(), 2);
            const QString told = list->itemText(0);
            QVERIFY2(told.contains(QDir::toNativeSeparators(dock().ProfilesFolder())) &&
                         told.contains(VX_SystemErrorText(EIO)),
                     qPrintable(told));
        }
        // Answered again, the list is whole.
        dock().FillFusionProfileComboBox();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QStringLiteral("Profil auswählen"));
    }

    void deleteAndExportWithoutProfileOnlyInform()
    {
        // A new dock has no profile chosen, so both buttons have nothing to work on. They open a
        // box with an OK-like button, and neither asks for a file name nor deletes anything.
        for (QPushButton* button : {dock().m_pFusionProfileDeleteButton, dock().m_pFusionProfileExportButton}) {
            QString title;
            OnModal([&](QWidget* w) {
                title = w->windowTitle();
                qobject_cast<QMessageBox*>(w)->buttons().first()->click();
            });
            button->click();
            // The two titles share just this beginning, so one check serves both buttons.
            QVERIFY(title.startsWith(QStringLiteral("Keine Profil")));
        }
    }

    void projectKeysRoundTrip()
    {
        const QString path = m_user.filePath("project.ini");
        dock().m_pOperatorListWidget->setCurrentRow(3);
        dock().ParameterSlider(3, 4)->SetValueF(0.25f);
        // Belongs to row 1 while row 3 is current: a project has to keep the sliders of the other
        // algorithms as well.
        dock().ParameterSlider(1, 1)->SetValueF(0.7f);
        dock().m_pSigmoidSlider->SetValueF(0.3f);
        dock().m_pDepthmapSmoothSlider->SetValueF(0.2f);
        dock().m_pDepthmapErodeSlider->SetValueF(0.6f);
        dock().m_pDepthmapInvertButton->setChecked(true);
        dock().m_pDeGhostLocalComboBox->setCurrentIndex(1);
        dock().m_pDeGhostSlider->SetValueF(0.4f);
        {
            // The inner scope destroys the QSettings object, which writes its keys to the file.
            // `check` would otherwise depend on a file that may not be written yet.
            QSettings settings(path, QSettings::IniFormat);
            dock().SaveProject(settings, QString());
        }
        QSettings check(path, QSettings::IniFormat);
        QCOMPARE(check.value("OperatorDock/Operator").toInt(), 3);
        // With no profile chosen, the heading of the list is stored as the name.
        QCOMPARE(check.value("OperatorDock/FusionProfileName").toString(), QStringLiteral("Profil auswählen"));
        QVERIFY(check.contains("OperatorDock/Operator0003/Parameter0004"));
        // Column 2 has no slider, so no key is written for it. The version keys that mark a
        // profile are left out of a project, too.
        QVERIFY(!check.contains("OperatorDock/Operator0003/Parameter0002"));
        QVERIFY(!check.contains("VersionMajor"));

        // A second dock with default values, so what it shows after loading comes from the file
        // and not from the dock that saved it. It also takes over the global pointer, which the
        // last line gives back.
        auto fresh = std::make_unique<HDROperatorDockWidget>(QStringLiteral("Merge"), nullptr);
        QSignalSpy updated(fresh.get(), &HDROperatorDockWidget::operatorUpdated);
        QSignalSpy forced(fresh.get(), &HDROperatorDockWidget::operatorUpdatedForced);
        {
            QSettings settings(path, QSettings::IniFormat);
            fresh->LoadProject(settings, QString());
        }
        // Unlike choosing a profile, which forces one merge, loading a project has to stay silent
        // on both signals.
        QCOMPARE(updated.count() + forced.count(), 0);
        QCOMPARE(fresh->GetCurrentHDRAlgorithmIndex(), 3);
        std::vector<float> a(kBlockFloats), b(kBlockFloats);
        dock().GetParameterValues(a.data());
        fresh->GetParameterValues(b.data());
        QVERIFY(a == b);
        QCOMPARE(fresh->ParameterSlider(1, 1)->GetValueF(), dock().ParameterSlider(1, 1)->GetValueF());
        // Compared slider with slider and not with the numbers set above, so rounding inside a
        // slider does not matter.
        for (auto [x, y] : {std::pair{fresh->m_pSigmoidSlider, dock().m_pSigmoidSlider},
                            std::pair{fresh->m_pDepthmapSmoothSlider, dock().m_pDepthmapSmoothSlider},
                            std::pair{fresh->m_pDepthmapErodeSlider, dock().m_pDepthmapErodeSlider},
                            std::pair{fresh->m_pDeGhostSlider, dock().m_pDeGhostSlider}})
            QCOMPARE(x->GetValueF(), y->GetValueF());
        QVERIFY(fresh->m_pDepthmapInvertButton->isChecked());
        QCOMPARE(fresh->m_pDeGhostLocalComboBox->currentIndex(), 1);
        fresh.reset();
        g_pHDROperatorDockWidget = m_dock.get();
    }

    void projectWithoutKeysAndWithForeignRows()
    {
        const QString path = m_user.filePath("sparse.ini");
        {
            // The scope writes the file before LoadProject opens it. Apart from these three keys
            // nothing is there, so the checks below show what a missing key does.
            QSettings s(path, QSettings::IniFormat);
            s.setValue("OperatorDock/Operator", 42); // a build with more algorithms
            s.setValue("OperatorDock/Preset", 31);   // a preset this catalogue does not offer
            s.setValue("OperatorDock/Sigmoid", "nan");
        }
        // These three are set to values a new dock might not have, so that afterwards a control
        // that was kept can be told from one that was reset.
        dock().m_pDeGhostPanoramaCheckBox->setChecked(true);
        dock().m_pBWCheckBox->setChecked(false);
        dock().m_pDeGhostGroupBox->setChecked(true);
        QSettings settings(path, QSettings::IniFormat);
        dock().LoadProject(settings, QString());
        // Row 42 does not exist here and falls back to row 0, not to the row 1 a new dock starts
        // on. The unknown preset leaves the list without a selection, at -1, which then counts as
        // changed.
        QCOMPARE(dock().GetCurrentHDRAlgorithmIndex(), 0);
        QCOMPARE(dock().GetKernelName(), QStringLiteral("VX_calcPixelHDRaverage"));
        QCOMPARE(dock().m_pPresetComboBox->currentIndex(), -1);
        QVERIFY(dock().IsChangedToPreset());
        // "nan" can be read as a number but is no position on a slider, so the slider goes to its
        // centre value.
        QCOMPARE(dock().m_pSigmoidSlider->GetValueF(), dock().m_pSigmoidSlider->GetCenterValueF());
        // Missing keys are not all handled alike: the panorama box and the black/white weighting
        // keep what was set, whereas the de-ghosting group goes back to off.
        QVERIFY(dock().m_pDeGhostPanoramaCheckBox->isChecked());
        QVERIFY(!dock().m_pBWCheckBox->isChecked());
        QVERIFY(!dock().m_pDeGhostGroupBox->isChecked());
        QVERIFY(dock().m_pDeGhostLocalCheckBox->isChecked());
        QCOMPARE(dock().m_pDeGhostLocalComboBox->currentIndex(), 2);
        QVERIFY(!dock().m_pDeGhostLocalComboBox->isEnabled());
        // Sliders without a key go to 0.0 and not to their catalogue default: the Radius of row 1
        // ends at 0 and not at 2/9. Column 2 has no slider and is passed over.
        for (int j = 0; j < 5; ++j)
            if (HDRSlider* s = dock().ParameterSlider(1, j))
                QCOMPARE(s->GetValueF(), 0.0f);
    }

    void deGhostMirrorAndExportArea()
    {
        // With de-ghosting off, the stored blend of 0.2 has to be ignored and the slider shows
        // 1.0. The same 0.2 counts once the flag is on.
        CExposure::sm_PrepareOptions.m_bDeGhost = false;
        CExposure::sm_PrepareOptions.m_fDeGhostBlend = 0.2f;
        dock().SetDeGhostValuesFromRAWDevelopment();
        QCOMPARE(dock().m_pDeGhostBlendSlider->GetValueF(), 1.0f);
        CExposure::sm_PrepareOptions.m_bDeGhost = true;
        dock().SetDeGhostValuesFromRAWDevelopment();
        QCOMPARE(dock().m_pDeGhostBlendSlider->GetValueF(), 0.2f);
        CExposure::sm_PrepareOptions = SExposurePrepareOptions();

        struct Case {
            const char* application;
            const char* mode;
            bool lr, ps, pse, cancel;
        };
        // The name is matched without regard to case. "Photoshop Elements" shows its own button
        // and not the one for "Photoshop", although it begins with that word. FILTER mode adds the
        // cancel button and takes the Lightroom one away, but the Elements button stays.
        const Case cases[] = {
            {"Lightroom", "", true, false, false, false}, {"lightroom", "FILTER", false, false, false, true},
            {"Photoshop", "", false, true, false, false}, {"Photoshop Elements", "FILTER", false, false, true, true},
            {"", "", false, false, false, false},
        };
        // One dock goes through all the rows, so each call also has to hide the buttons the row
        // before it showed.
        for (Case const& c : cases) {
            dock().SetExportAreaByImportApplication(c.application, c.mode);
            QCOMPARE(!dock().m_pExportLRButton->isHidden(), c.lr);
            QCOMPARE(!dock().m_pExportPSButton->isHidden(), c.ps);
            QCOMPARE(!dock().m_pExportPSEButton->isHidden(), c.pse);
            QCOMPARE(!dock().m_pExportCancelButton->isHidden(), c.cancel);
        }
        // The exposure range is the base-2 logarithm of the contrast: log2(1000) = 9.966, shown as
        // 9.97.
        QCOMPARE(HDROperatorDockWidget::ContrastText(1000.0), QStringLiteral("Dynamik: 1000:1 ( 9.97 EV)"));
    }

    void safetyQueriesGuardDeGhostingAndDeletion()
    {
        // The queries depend on this window: while it exists with its box checked, the dock asks
        // before it acts. The other tests have no such window and are not asked.
        HDROptionsWindow options;
        QVERIFY(options.m_pAutoSafeBoxCheckBox->isChecked());
        dock().show();
        dock().m_pDeGhostGroupBox->show();
        dock().m_pDeGhostGroupBox->setChecked(false);
        CExposure::sm_PrepareOptions.m_bDeGhost = false;
        // Declined: the group and the series' copy stay off.
        QString title;
        OnModal([&](QWidget* w) {
            title = w->windowTitle();
            ButtonWithText(w, QStringLiteral("Nein"))->click();
        });
        // Setting the state and then calling the slot follows the order of a real click, where the
        // box is already checked when the slot runs. Declining therefore has to undo the check
        // mark, not just skip the action.
        dock().m_pDeGhostGroupBox->setChecked(true);
        dock().deGhostGroupBoxClicked();
        QCOMPARE(title, QStringLiteral("automatische Geisterbildkorrektur aktivieren?"));
        QVERIFY(!dock().m_pDeGhostGroupBox->isChecked());
        QVERIFY(!CExposure::sm_PrepareOptions.m_bDeGhost);
        // Accepted: the series' copy follows.
        OnModal([&](QWidget* w) { ButtonWithText(w, QStringLiteral("Ja"))->click(); });
        dock().m_pDeGhostGroupBox->setChecked(true);
        dock().deGhostGroupBoxClicked();
        QVERIFY(dock().m_pDeGhostGroupBox->isChecked());
        QVERIFY(CExposure::sm_PrepareOptions.m_bDeGhost);
        CExposure::sm_PrepareOptions = SExposurePrepareOptions();

        // Deleting a profile asks first; "Nein" keeps it.
        QDir().mkpath(dock().ProfilesFolder());
        dock().SaveProfile(ProfilePath("Keep"));
        dock().FillFusionProfileComboBox();
        {
            // Chosen with signals blocked, since loading the profile would only change settings
            // this test does not look at.
            const QSignalBlocker block(dock().m_pFusionProfileComboBox);
            dock().m_pFusionProfileComboBox->setCurrentIndex(2);
        }
        QString text;
        OnModal([&](QWidget* w) {
            text = qobject_cast<QMessageBox*>(w)->text();
            ButtonWithText(w, QStringLiteral("Nein"))->click();
        });
        dock().m_pFusionProfileDeleteButton->click();
        QCOMPARE(text, QStringLiteral("Wollen Sie das Profil 'Keep' löschen?"));
        QVERIFY(QFile::exists(ProfilePath("Keep")));
        dock().hide();
    }

    void dynamicsButtonsWithoutSeriesEndOnTheMaximum()
    {
        // Without a loaded series the average brightness is 0, and since 1 to any power is 1, the
        // three buttons end on the same value although they aim at different levels.
        for (QPushButton* button :
             {dock().m_pSigmoidDarkButton, dock().m_pSigmoidOptimalButton, dock().m_pSigmoidBrightButton}) {
            // Brings the slider back from the 100 the button before left it at, so each button has
            // to move it itself. The spy comes after this line and does not count the reset.
            dock().ResetSigmoidValue();
            QSignalSpy forced(m_dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
            button->click();
            // Average 0 twice: two passes, each re-merging, and the slider at (1 - 0)^power.
            QCOMPARE(forced.count(), 2);
            QCOMPARE(dock().m_pSigmoidSlider->GetValueInt(), 100);
        }
    }

    void catalogueListingRules()
    {
        // Version 200 is listed, 201 not; a listed operator after an unlisted one takes the next row;
        // an operator with more parameters than the block has groups is left out.
        auto d =
            DockFrom(Catalogue(OperatorXml("A", "200", 2) + OperatorXml("B", "201", 2) + OperatorXml("C", "0", 3, "0") +
                               OperatorXml("D", "7", 3) + OperatorXml("E", "0", 12)));
        QVERIFY(d);
        // A and D remain. B asks for version 201, C is marked invisible, and E has 12 parameters,
        // more than the block has groups.
        QCOMPARE(d->m_uiOperatorCount, 2u);
        QCOMPARE(d->GetOperatorName(0), QStringLiteral("A"));
        QCOMPARE(d->GetOperatorName(1), QStringLiteral("D"));
        QCOMPARE(d->m_pOperatorStackedWidget->count(), 2);
        QVERIFY(d->ParameterSlider(1, 2)); // visible and type from the declared defaults
        // The default 0.3 on a range of 0..100 gives 30.
        QCOMPARE(d->ParameterSlider(1, 2)->GetValueInt(), 30);
        // With two operators listed, construction ends on row 1 just as it does with the built-in
        // catalogue.
        QCOMPARE(d->GetCurrentHDRAlgorithmIndex(), 1);
        QCOMPARE(d->m_pPresetComboBox->count(), 5); // custom and the presets of algorithms 0 and 1
        d.reset();
        g_pHDROperatorDockWidget = m_dock.get();
    }

    // A catalogue file that is a FIFO (an open would wait for a writer for
    // ever) or longer than an operator description is not read: the dock is
    // empty but whole.
    void aStrayCatalogueFileIsNotRead()
    {
        for (const bool fifo : {true, false}) {
            const QString path = m_user.filePath("stray.xml");
            // Needed for the second round: opening the FIFO left by the first one for writing
            // would wait for a reader, and mkfifo would fail on an existing path.
            QFile::remove(path);
            if (fifo) {
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            } else {
                QFile f(path);
                // The file starts with a whole, valid catalogue, so an operator count of zero
                // shows that its length was what kept it out.
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(Catalogue(OperatorXml("A", "200", 2))) > 0 &&
                        f.resize(qint64(3) << 30));
            }
            // The path is swapped by hand because DockFrom would write a regular file of its own
            // and could not present a FIFO.
            const QString saved = HDROperatorDockWidget::sm_strCatalogPath;
            HDROperatorDockWidget::sm_strCatalogPath = path;
            auto d = std::make_unique<HDROperatorDockWidget>(QStringLiteral("t"), nullptr);
            HDROperatorDockWidget::sm_strCatalogPath = saved;
            QCOMPARE(d->m_uiOperatorCount, 0u);
            QVERIFY(d->GetKernelName().isEmpty());
            d.reset();
            g_pHDROperatorDockWidget = m_dock.get();
        }
    }

    void hostileCataloguesAreRefused()
    {
        // Each operator is plain and well-formed. It is the number, 1100 here and 300 for the
        // parameters below, that has to get the catalogue refused.
        QByteArray many;
        for (int i = 0; i < 1100; ++i)
            many += "<operator version=\"0\" name=\"x\" kernel=\"k\" whiteopacity=\"0\"/>";
        QByteArray manyParameters;
        for (int i = 0; i < 300; ++i)
            manyParameters += "<parameter order=\"0\"/>";
        struct Case {
            const char* name;
            QByteArray xml;
        };
        // The entity row is small on purpose: "a" is 10 characters, "b" ten times that and "c"
        // 1000, which would do no harm if expanded. It is refused for declaring and using entities
        // at all, not for the size of the result. The last row is a proper root holding 5 MiB of
        // spaces, so just its length counts.
        const Case cases[] = {
            {"malformed", "<operators><operator version=\"0\"></operators>"},
            {"entity expansion",
             "<?xml version=\"1.0\"?><!DOCTYPE operators [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
             "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
             "<operators><operator version=\"0\" name=\"&c;\" kernel=\"k\" whiteopacity=\"0\"/></operators>"},
            {"external entity",
             "<?xml version=\"1.0\"?><!DOCTYPE operators [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
             "<operators><operator version=\"0\" name=\"&x;\" kernel=\"k\" whiteopacity=\"0\"/></operators>"},
            {"undeclared entity", "<operators><operator version=\"0\" name=\"&y;\" kernel=\"k\" "
                                  "whiteopacity=\"0\"/></operators>"},
            {"wrong root", "<catalogue/>"},
            {"absurd operator count", "<operators>" + many + "</operators>"},
            {"absurd parameter count",
             "<operators><operator version=\"0\" name=\"x\" kernel=\"k\" whiteopacity=\"0\">" + manyParameters +
                 "</operator></operators>"},
            {"oversized", "<operators>" + QByteArray(5 * 1024 * 1024, ' ') + "</operators>"},
        };
        for (Case const& c : cases) {
            QBuffer buffer;
            buffer.setData(c.xml);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            QList<SHDRCatalogueOperator> operators;
            QString error;
            // A refusal has three parts: false is returned, the error text is filled and the list
            // is empty. Callers can rely on not getting the operators read before the fault was
            // met.
            QVERIFY2(!ReadHDROperatorCatalogue(buffer, operators, error), c.name);
            QVERIFY2(!error.isEmpty() && operators.isEmpty(), c.name);
        }
        // A dock on a refused catalogue is empty but whole.
        auto d = DockFrom(cases[1].xml);
        QVERIFY(d);
        QCOMPARE(d->m_uiOperatorCount, 0u);
        QCOMPARE(d->m_pOperatorListWidget->height(), 8);
        QCOMPARE(d->m_pPresetComboBox->count(), 1);
        QVERIFY(d->GetKernelName().isEmpty());
        // Filled with -1 so that the zeros checked below are known to come from the dock. With no
        // operator the whole block still has to be written, as a merge would otherwise read
        // leftovers.
        std::vector<float> block(kBlockFloats, -1.0f);
        d->GetParameterValues(block.data());
        QVERIFY(std::all_of(block.begin(), block.end(), [](float f) { return f == 0.0f; }));
        // These calls have no expected value. They just have to get by without a current row, page
        // or slider.
        d->m_pPresetComboBox->setCurrentIndex(0);
        d->ResetAllValues();
        d.reset();
        g_pHDROperatorDockWidget = m_dock.get();
    }
};

// Adds the class to the program's list of tests. The include after it brings in the meta-object
// code, which is needed because a class with Q_OBJECT is defined in a source file here and not in
// a header.
ZO_REGISTER_TEST(HDROperatorDockWidgetTest)
#include "hdroperatordockwidget_test.moc"
