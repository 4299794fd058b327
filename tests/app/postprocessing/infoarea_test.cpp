// The information rows of the expert mode: which rows a tool state shows,
// and what their clear and indicator buttons do.
#include "dockfixture.h"
#include "hdrslider.h"
#include "testregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace
{
using Row = HDRPostProcessingDockWidget::EInfoRow;

// Which rows are shown, and the "none" label.
QString shownRows(HDRPostProcessingDockWidget const& d)
{
    // The result joins the names of the shown rows in row order, then adds the text of the none
    // label if that is shown. A dock showing both a row and the label would yield both texts, so
    // one string comparison checks the two together.
    QString s;
    // Indexed by row number, so it needs one entry for each row, in the order of the enum.
    const char* names[] = {"film", "optimizer", "analog", "fractal"};
    for (int i = 0; i < HDRPostProcessingDockWidget::eINFO_ROWS; ++i) {
        auto const& row = d.m_aInfoAreaRows[i];
        // isHidden() reports only an explicit hide, so it gives the right answer even if the dock
        // itself was never shown; isVisible() would then be false for all rows.
        const bool shown = !row.label->isHidden();
        // Label, indicator and clear button have to switch together. A mismatch returns a text
        // that equals no expected value, so the comparison in the calling test fails.
        if (shown != !row.button->isHidden() || shown != !row.clear->isHidden())
            return QStringLiteral("row widgets disagree");
        if (shown)
            s += QString::fromLatin1(names[i]) + QLatin1Char(' ');
    }
    if (!d.m_pInfoAreaNoneLabel->isHidden())
        s += d.m_pInfoAreaNoneLabel->text();
    return s.trimmed();
}
} // namespace

// Qt Test runs each private slot as a test of its own. Each builds a fresh dock, so they share no
// widget state; the static catalogue path is put back by the test that sets it.
class InfoAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheToolsAndClearThem()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        CPostProcessing preset;
        d.SetCurrentPostProcessing(&preset);
        // All optimiser tools off, grain at its defaults: no row.
        d.m_pOptimizeAllInActiveButton->click();
        d.RecalcExpertInfoArea();
        QCOMPARE(shownRows(d), QStringLiteral("keine Sonderfunktionen aktiv"));

        // A snapshot: tools switched on show only at the next evaluation.
        d.m_pGrainAnalogButton->click();
        d.m_pGrainFraktalISOSlider->SetValueInt(400);
        d.GrainAreaUpdate();
        d.m_aOptimizerTools[2].pButton->click();
        QCOMPARE(shownRows(d), QStringLiteral("keine Sonderfunktionen aktiv"));
        d.RecalcExpertInfoArea();
        QCOMPARE(shownRows(d), QStringLiteral("optimizer analog fractal"));

        struct SCase {
            Row row;
            int recomputes;
            const char* after;
        };
        // The cases build on each other: each click starts from the rows the previous one left,
        // going from three rows to the none label. Reordering them means working out new
        // expectations.
        const SCase cases[] = {
            {Row::eINFO_FILMTYPE, 0, "optimizer analog fractal"},
            {Row::eINFO_OPTIMIZER, 1, "analog fractal"},
            {Row::eINFO_GRAIN_FRAKTAL, 0, "analog"}, // the fractal part was off: nothing to recompute
            {Row::eINFO_GRAIN_ANALOG, 1, "keine Sonderfunktionen aktiv"},
        };
        for (SCase const& c : cases) {
            // A new spy for each case counts only the signals of that one click.
            QSignalSpy recompute(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
            d.m_aInfoAreaRows[c.row].clear->click();
            QCOMPARE(recompute.count(), c.recomputes);
            // No RecalcExpertInfoArea() call comes between click and check, so the clear button
            // itself has to bring the rows up to date.
            QCOMPARE(shownRows(d), QString::fromUtf8(c.after));
        }
        QVERIFY(!d.m_pGrainAnalogButton->isChecked());
        // Clearing resets the tools and not just the rows: the slider set to 400 above is back at
        // 200.
        QCOMPARE(d.m_pGrainFraktalISOSlider->GetValueInt(), 200);
        for (QPushButton* b : d.m_apOptimizerSwitches)
            QVERIFY(!b->isChecked());
    }

    // A chosen film type shows its row; its clear button only evaluates the rows again.
    void filmTypeRowFollowsTheFilmChoice()
    {
        // The path is static and so shared by all docks. It has to be set before the dock is
        // built, and is cleared straight afterwards so that docks built later do not pick it up.
        HDRPostProcessingDockWidget::sm_strFilmTypeCatalogue =
            QStringLiteral(ZO_TESTDATA_DIR "/../../src/resources/bundle/settings/filmtypes_brova.xml");
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget::sm_strFilmTypeCatalogue.clear();
        HDRPostProcessingDockWidget& d = *dock;
        CPostProcessing preset;
        d.SetCurrentPostProcessing(&preset);
        d.m_pOptimizeAllInActiveButton->click();
        QVERIFY(d.m_pFilmTypComboBox->count() > 1);
        {
            // With the combo's signals blocked, no connected slot runs on the new choice, so a
            // changed row can only come from the explicit evaluation that follows.
            const QSignalBlocker quiet(d.m_pFilmTypComboBox);
            d.m_pFilmTypComboBox->setCurrentIndex(1);
        }
        d.RecalcExpertInfoArea();
        QCOMPARE(shownRows(d), QStringLiteral("film"));
        d.m_aInfoAreaRows[Row::eINFO_FILMTYPE].clear->click();
        QCOMPARE(shownRows(d), QStringLiteral("film"));
        {
            const QSignalBlocker quiet(d.m_pFilmTypComboBox);
            d.m_pFilmTypComboBox->setCurrentIndex(0);
        }
        d.RecalcExpertInfoArea();
        QCOMPARE(shownRows(d), QStringLiteral("keine Sonderfunktionen aktiv"));
    }

    void indicatorLeadsToTheFinishMode()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        d.m_pExpertModeButton->click();
        QVERIFY(!d.m_pExpertInfoGroupBox->isHidden());
        // click() also works on a button that is not visible, as long as it is enabled, so no
        // grain has to be set first to bring up the row.
        d.m_aInfoAreaRows[Row::eINFO_GRAIN_ANALOG].button->click();
        QVERIFY(d.m_pFinishModeButton->isChecked() && !d.m_pExpertModeButton->isChecked());
        QVERIFY(d.m_pExpertInfoGroupBox->isHidden());
        QString text;
        // The text starts out null, so the ending checked next must come from this call, which
        // also has to match the text the dock stores.
        d.GetInfoText(text);
        QVERIFY(text.endsWith(QStringLiteral("</br>")));
        QCOMPARE(text, d.m_strInfoText);
    }
};

ZO_REGISTER_TEST(InfoAreaTest)
#include "infoarea_test.moc"
