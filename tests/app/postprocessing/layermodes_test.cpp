// Blend modes of the operators: the combo's entries, the layer icon and help of
// each stack row, and the layer-mode browser's answer reaching the combo.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "dockfixture.h"
#include "documents_helpers.h"
#include "hdralgorithmbrowser.h"
#include "hdrmainwindow.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QDir>
#include <QIcon>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Used twice: its hash finds the operator in the catalogue, and the name itself is expected in the
// row's tooltip.
const QString kLocalContrast = QStringLiteral("VX_calcPixelLocalContrast");

// A Local Contrast operator (sliders, curve, layer row, geometry) with the
// given blend mode (none: no layer row) and, with `shape`, a region shape in slot 2.
SOperator Operator(HDRPostProcessingDockWidget& dock, std::optional<float> mode, bool shape)
{
    SOperator op =
        dock.CreateOperatorFromCatalogue(dock.FindOperatorListItemIdx(SOperator::KernelHash(kLocalContrast)));
    for (SParameter& set : op.vecParameters) {
        if (set.eType == SParameter::eCOMBO && mode)
            set.pfValues[0] = *mode;
        // A shape takes eight floats, so slot 2 starts at index 16. Setting its first value is
        // enough for the row to count as selective.
        if (set.eType == SParameter::eGEO && shape)
            set.pfValues[2 * 8] = 1.0f;
    }
    // Dropping the whole combo set differs from mode 0: the operator then has no layer row at all,
    // and its icon is the "impossible" one. The erase waits until the loop is done, since it would
    // invalidate the loop's iterators.
    if (!mode)
        std::erase_if(op.vecParameters, [](SParameter const& s) { return s.eType == SParameter::eCOMBO; });
    return op;
}
} // namespace

// The tests go from the bare combo to the stack rows, then to the browser and the whole window.
// Each one sets up its own widgets and preset.
class LayerModesTest : public QObject
{
    Q_OBJECT

private slots:
    void comboListsTheModesInGroups()
    {
        GUI::CComboBox combo(nullptr, true);
        HDRPostProcessingDockWidget::FillLayerEffectComboBox(&combo);
        // 48 modes in 59 entries leave 11 separators, which have neither text nor data, like entry
        // 4 below.
        QCOMPARE(combo.count(), 59);
        QCOMPARE(combo.itemText(4), QString());
        QVERIFY(!combo.itemData(4).isValid());
        // Position and mode number are unrelated: entry 5 carries mode 45 and the last entry, 58,
        // carries mode 42. Code that wants a mode has to go through the item data, not the index.
        QCOMPARE(combo.itemData(5).toInt(), 45);
        QCOMPARE(combo.itemText(5), QStringLiteral("Blendmode Addieren"));
        QCOMPARE(combo.itemData(58).toInt(), 42);
        // The set drops duplicates, so a size of 48 shows that many different mode numbers.
        QSet<int> modes;
        for (int i = 0; i < combo.count(); ++i)
            if (combo.itemData(i).isValid())
                modes.insert(combo.itemData(i).toInt());
        QCOMPARE(modes.size(), 48);
    }

    void rowsShowTheirLayerIconAndHelp()
    {
        const QString theme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
        // The theme name applies to the whole application. A failing QCOMPARE returns from the
        // function at once, and the guard restores the name on that path too.
        const auto restore = qScopeGuard([&] { QIcon::setThemeName(theme); });
        auto dock = MakeQuietDock();
        // Mode and shape are told apart in the icon name: the shape adds "+selective", and only
        // mode 0 has the status "normal". Without a layer row the shape adds nothing.
        const struct {
            std::optional<float> mode;
            bool shape;
            const char* icon;
            const char* status;
        } cases[] = {
            {38.0f, true, "Layer_03_lighten+selective", "aktiv"},
            {0.0f, true, "Layer_00_normal+selective", "normal"},
            {0.0f, false, "Layer_00_normal", "normal"},
            {39.0f, false, "Layer_04_lighten", "aktiv"},
            {std::nullopt, true, "Layer_xx_impossible", "nicht verfügbar"},
            // Numbers outside the modes: the icon of an active layer.
            {-3.0f, false, "Layer_01_lighten", "aktiv"},
            {200.0f, false, "Layer_01_lighten", "aktiv"},
        };
        CPostProcessing preset;
        // The operators are added in table order, so list row r belongs to case r in the loop
        // below.
        for (auto const& c : cases)
            preset.m_vecOperators.push_back(Operator(*dock, c.mode, c.shape));
        dock->SetCurrentPostProcessing(&preset);
        for (int r = 0; r < int(std::size(cases)); ++r) {
            QListWidgetItem* item = dock->m_pChosenFilterList->item(r);
            QCOMPARE(item->icon().name(), QString::fromLatin1(cases[r].icon));
            QCOMPARE(item->toolTip(), QStringLiteral("<H3><p>Layer Effekt: %1<br/><br/>tooltip %2</p></H3><p></p>")
                                          .arg(QString::fromUtf8(cases[r].status), kLocalContrast));
        }
        // A mode no entry carries selects the combo's last entry.
        const int idx = dock->FindOperatorListItemIdx(SOperator::KernelHash(kLocalContrast));
        // All rows use the same kernel and therefore share one parameter page and one combo.
        // Selecting a row loads that row's mode into it: row 6 holds the unknown 200, row 0 holds
        // 38.
        GUI::CComboBox* combo = dock->ParameterPage(idx).vecComboBox[0];
        dock->m_pChosenFilterList->setCurrentRow(6);
        QCOMPARE(combo->currentIndex(), combo->count() - 1);
        dock->m_pChosenFilterList->setCurrentRow(0);
        QCOMPARE(combo->currentData().toInt(), 38);

        // Codes outside the table set no icon; the low seven bits tell the status.
        QListWidgetItem plain;
        plain.setData(Qt::UserRole, SOperator::KernelHash(kLocalContrast));
        dock->setOperatorLayerIcon(&plain, 7);
        QVERIFY(plain.icon().isNull() && plain.toolTip().contains(QLatin1String(": aktiv<br/>")));
        // 256 has only bit 8 set, so its low seven bits are 0, the normal mode. The 7 above keeps
        // its value and counts as active.
        dock->setOperatorLayerIcon(&plain, 256);
        QVERIFY(plain.toolTip().contains(QLatin1String(": normal<br/>")));
        // A null item has to be accepted; the call only needs to return.
        dock->setOperatorLayerIcon(nullptr, 0);

        // Changing the mode on the page updates the row's icon.
        combo->SetCurrentIndexByData(0, false);
        // Row 0 is still the current one, so the switch from 38 to 0 lands there. The shape was
        // not touched, so the suffix stays.
        QCOMPARE(dock->m_pChosenFilterList->item(0)->icon().name(), QStringLiteral("Layer_00_normal+selective"));
    }

    void browserAnswerReachesTheCombo()
    {
        SQuietWindow quiet;
        HDRPostProcessingDockWidget* dock = quiet.window->PostProcessingDockWidget();
        CPostProcessing preset;
        // Mode 45 sits at entry 5, which is variant 4 once the separator at entry 4 is skipped.
        // The first case expects the browser to open there.
        preset.m_vecOperators = {Operator(*dock, 45.0f, false)};
        dock->SetCurrentPostProcessing(&preset);
        const int idx = dock->FindOperatorListItemIdx(SOperator::KernelHash(kLocalContrast));
        GUI::CComboBox* combo = dock->ParameterPage(idx).vecComboBox[0];
        QCOMPARE(combo->currentIndex(), 5);

        // Variants skip the separators: variant 4 is entry 5, variant 8 entry 10.
        // Every mode is rendered through the parameter path of the active operator
        // (48 requests); a chosen or restored entry adds one; the program's close none.
        const struct {
            // Names the case in the failure message.
            const char* what;
            // Runs while the browser is open and ends it in one of three ways.
            std::function<void(HDRAlgorithmBrowser*)> answer;
            // The variant the browser has to mark as current on opening. The cases are chained:
            // the first leaves variant 8 chosen, so the other two start from it.
            int currentVariant;
            // The combo entry expected after closing. Rejecting brings back entry 10, while a
            // close by the program restores nothing and leaves the combo on its last entry, 58.
            int entry;
            int recomputes;
        } cases[] = {
            {"choose variant 8",
             [](HDRAlgorithmBrowser* b) {
                 // The selection has to be set before close(), which then counts as choosing that
                 // image.
                 b->m_iSelectedImage = 8;
                 b->close();
             },
             4, 10, 49},
            {"close without a choice", [](HDRAlgorithmBrowser* b) { b->reject(); }, 8, 10, 49},
            {"closed by the program", [](HDRAlgorithmBrowser* b) { b->CloseControlled(); }, 8, 58, 48},
        };
        for (auto const& c : cases) {
            QStringList captions;
            // Stays at -1 if no browser ever appears, so the checks fail instead of passing on old
            // values.
            int current = -1;
            // Set up before the browser is opened, because the button handler does not get past
            // the dialog until something answers it.
            auto poll = OnModal([&](QWidget* w) {
                auto* browser = qobject_cast<HDRAlgorithmBrowser*>(w);
                // Other modal widgets are left alone.
                if (!browser)
                    return;
                // Everything needed is read before the answer, since the answer closes the
                // browser.
                current = browser->m_iReferenceImage;
                for (int i = 0; i < browser->m_iImageAmount; ++i)
                    captions << browser->Caption(i);
                c.answer(browser);
            });
            QSignalSpy recompute(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
            QString log;
            {
                // The capture covers just this call, and its text is copied out before the scope
                // ends.
                StdoutCapture out;
                dock->layermodeTypBrowserButtonClicked();
                log = out.Text();
            }
            StopPoll(poll);
            // One caption for each mode and none for the separators, so caption 4 is the text of
            // combo entry 5.
            QCOMPARE(captions.size(), 48);
            QCOMPARE(captions.first(), QStringLiteral("Blendmode Normal"));
            QCOMPARE(captions[4], QStringLiteral("Blendmode Addieren"));
            QVERIFY2(log.contains(QLatin1String("Create Images: ")), qPrintable(log));
            QVERIFY2(current == c.currentVariant, c.what);
            QVERIFY2(combo->currentIndex() == c.entry, c.what);
            QVERIFY2(recompute.count() == c.recomputes, qPrintable(QString::number(recompute.count())));
        }
    }

    // With ZO_SCREENSHOT_DIR set (a folder): the window with four operators on the
    // stack, their layer icons, and the browser list filtered by a search.
    void stackWithLayerIconsScreenshot()
    {
        const QString target = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (target.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        CPostProcessing preset; // outlives the window that edits it
        SScreenshotWindow shot;
        HDRPostProcessingDockWidget* dock = shot.dock;
        // Like Operator() above, but for any kernel and with a complete shape, so that the picture
        // shows a real region.
        const auto op = [dock](const char* kernel, float mode, bool shape) {
            SOperator o = dock->CreateOperatorFromCatalogue(
                dock->FindOperatorListItemIdx(SOperator::KernelHash(QString::fromLatin1(kernel))));
            for (SParameter& set : o.vecParameters) {
                if (set.eType == SParameter::eCOMBO)
                    set.pfValues[0] = mode;
                if (set.eType == SParameter::eGEO && shape) {
                    // The eight values fill slot 0, the start of the set, whereas Operator() marks
                    // slot 2.
                    const float circle[8] = {1.0f, 0.2f, 0.2f, 0.5f, 1.0f, 1.0f, 0.5f, 0.5f};
                    std::copy(circle, circle + 8, set.pfValues);
                }
            }
            return o;
        };
        preset.m_vecOperators = {op("VX_calcPixelLocalContrast", 0.0f, false),
                                 op("VX_calcPixelColorVibrance", 38.0f, true), op("VX_calcPixelSharpen", 12.0f, false),
                                 op("VX_calcPixelVignette", 0.0f, true)};
        // One operator is switched off before the window receives the preset, so the stack shows
        // an inactive row as well.
        preset.m_vecOperators[2].bActive = false;
        shot.window.updatePostProcessing(&preset, nullptr);
        dock->m_pFilterSearchLineEdit->setText(QStringLiteral("farb"));
        QVERIFY(shot.Save(target, QStringLiteral("postprocessing_stack_window.png"),
                          QStringLiteral("postprocessing_stack_dock.png")));
    }
};
ZO_REGISTER_TEST(LayerModesTest)
#include "layermodes_test.moc"
