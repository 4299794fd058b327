// The post-processing dock: its construction in the main window, the built-in
// and hand-made catalogues, the parameter pages and what their controls hand
// the edited preset, the two layouts, and the copy of the result into the series.
#include "GUI_ComboBox.h"
#include "GUI_SpinBox.h"
#include "VX_buffers.h"
#include "VX_settings.h"
#include "dockfixture.h"
#include "documents_helpers.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrcollapsible.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "hdrslider.h"
#include "options.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace
{
// Builds one slider element ranging from 0 to 100 with default 0.25, which shows as 25. Passing
// "0" for visible gives a slider that is declared but not shown.
QByteArray Slider(const char* name, const char* visible = "1")
{
    return QByteArray("<slider visible=\"") + visible + "\" name=\"" + name +
           "\" low=\"a\" high=\"b\" tooltip=\"t\" style=\" \" unit=\"%\" min=\"0\" max=\"100\" grating=\"1\" "
           "default=\"0.25\"/>";
}

// "Six" lists its elements in mixed order, so that sorting by kind is visible in the result.
// "Hidden first" puts an invisible slider before a visible one to test the numbering. "Nothing"
// has only invisible elements and so ends up with an empty page.
const QByteArray kHandMade = "<operators>"
                             "<operator visible=\"1\" name=\"Six\" kernel=\"K_six\" type=\"enhance\">"
                             "<geometry visible=\"1\" name=\"g\" tooltip=\"t\"/>"
                             "<combo visible=\"1\" tooltip=\"t\"/>"
                             "<spline visible=\"1\" name=\"s\" tooltip=\"t\" category=\"1\" default=\"1\"/>" +
                             Slider("first") +
                             "<position visible=\"1\" name=\"p\" tooltip=\"t\" type=\"0\" x=\"0.25\" y=\"0.75\"/>" +
                             Slider("second") +
                             "</operator>"
                             "<operator visible=\"1\" name=\"Hidden first\" kernel=\"K_hidden\" type=\"color\">" +
                             Slider("A", "0") + Slider("B") +
                             "</operator>"
                             "<operator visible=\"1\" name=\"Nothing\" kernel=\"K_nothing\" type=\"mask\">"
                             "<combo visible=\"0\" tooltip=\"t\"/><geometry visible=\"0\" name=\"g\" tooltip=\"t\"/>"
                             "</operator>"
                             "</operators>";
} // namespace

// The tests come in two groups. Some build the whole main window under a temporary home, to check
// start-up, add-on catalogues and the copy into the series; the others use a bare dock from
// MakeDock(). Catalogue documents are parsed and then added behind the built-in operators, so
// tests note the old count and address their own operators from there. EditOperator() makes a
// preset current, controls are changed, and the stored values, signals and hooks are compared.
// Engine modes are process-wide, so tests that change them restore them through guards.
class PostProcessingDockTest : public QObject
{
    Q_OBJECT

    // A dock without main window, holding the built-in catalogue.
    std::unique_ptr<HDRPostProcessingDockWidget> MakeDock() { return MakeQuietDock(); }

    // A preset holding catalogue operator idx, made current on the dock.
    static void EditOperator(HDRPostProcessingDockWidget& dock, CPostProcessing& preset, int idx, bool active)
    {
        // The preset gets exactly one operator, freshly copied from the catalogue. The dock goes
        // on writing into this preset afterwards, so the caller has to keep it alive while
        // controls are being changed.
        preset.m_vecOperators = {dock.CreateOperatorFromCatalogue(idx)};
        preset.m_vecOperators[0].bActive = active;
        dock.SetCurrentPostProcessing(&preset);
        dock.FillChosenFilterList();
    }

private slots:
    void mainWindowBuildsTheDockInItsStepsWithTheBuiltInCatalogue()
    {
        TemporaryHome home;
        // The steps are printed while the window is being constructed, so the capture has to start
        // before it and the text is read right after.
        StdoutCapture out;
        HDRMainWindow w;
        const QString log = out.Text();
        HDRPostProcessingDockWidget* dock = w.PostProcessingDockWidget();
        QVERIFY(dock);
        QCOMPARE(g_pHDRPostProcessingDockWidget, dock);

        const char* const steps[] = {"Clear Data",
                                     "SetupOptimizerTrends",
                                     "InitializeEditingMode",
                                     "InitializeExportArea",
                                     "InitializeRadarLabel",
                                     "InitializeFusionProfileArea",
                                     "InitializeHDRAlgorithmArea",
                                     "InitializeExpertInfoArea",
                                     "InitializeSCAArea",
                                     "InitializeTonemappingPostprocessList",
                                     "InitializeGreyConversion",
                                     "InitializeFilmtypes",
                                     "InitializeMultipleTonemapping",
                                     "InitializeStructureDetection",
                                     "InitializeOptimizerArea",
                                     "InitializeColorTones",
                                     "InitializeGrainEngine",
                                     "InitializeSelectivePainter",
                                     "InitializeStencilPainter",
                                     "InitializeWebAnimArea",
                                     "InitializeFilterStack",
                                     "AddEffectsToStackedWidget",
                                     "Addons AddEffectsToStackedWidget",
                                     "AddEffectsToListWidgets",
                                     "RecalcExpertInfoArea",
                                     "updateListHeader",
                                     "SetDynamicStyleSheets",
                                     "ResetAllFilterButtons",
                                     "SetupDockWidgetByMode"};
        QStringList timing;
        // Takes the step name out of a timing line: " 12 ms - InitializeExportArea" gives
        // "InitializeExportArea". Lines of any other form do not match and are passed over.
        const QRegularExpression line(QStringLiteral("^ \\d+ ms - (.+)$"));
        // The presets dock, built beside this one, times its own steps.
        const QStringList presetSteps{"System getPresetsFromFolder",
                                      "System CreatePresetGroupBoxes",
                                      "User getPresetsFromFolder",
                                      "User CreatePresetGroupBoxes",
                                      "Connect",
                                      "FillFilterTagComboBoxFromPresets",
                                      "resetLabelHighlights",
                                      "EnableFilterButtons",
                                      "ActivateFirstPresetInCategory"};
        // Steps of the presets dock are dropped by name here, so a step of this dock must not
        // share a name with one of them, or it would vanish from the comparison.
        for (const QString& l : log.split(QLatin1Char('\n')))
            if (const auto m = line.match(l); m.hasMatch() && !presetSteps.contains(m.captured(1)))
                timing << m.captured(1);
        // The exposure dock, built in the same start-up, times its own steps.
        for (const char* other : {"HDRWeightPresets", "HDRGroupBoxes", "spacerItem"})
            timing.removeAll(QString::fromLatin1(other));
        QStringList expected;
        for (const char* s : steps)
            expected << QString::fromLatin1(s);
        // Comparing the whole lists catches a missing, added, repeated or moved step alike.
        QCOMPARE(timing, expected);
        // The new home holds no add-ons, so neither a success nor an error line for one may
        // appear.
        QVERIFY2(!log.contains(QStringLiteral("Addon XML")) && !log.contains(QStringLiteral("ERROR in")),
                 qPrintable(log));
        QVERIFY(log.contains(QStringLiteral(" base    ")) && log.contains(QStringLiteral(" total   ")));

        // 41 of the 54 operators, each with its item, template, page and control set.
        QCOMPARE(int(dock->m_OperatorListItems.size()), 41);
        // The four containers run in parallel: one index gives the list item, the operator
        // template, the page and the control set. Adding to one of them alone would break the
        // lookups below.
        QCOMPARE(int(dock->m_CatalogueOperators.size()), 41);
        QCOMPARE(dock->m_pParameterStack->count(), 41);
        QCOMPARE(int(dock->m_ParameterSets.size()), 41);
        QCOMPARE(dock->m_slOperatorTypes, QStringList({"mask", "enhance", "exposure", "color", "smooth", "artwork"}));
        // The lower-case spelling is found, so kernel names are compared without regard to case.
        QVERIFY(dock->IsKernelInWidgetList(QStringLiteral("vx_calcpixellocalcontrast")));
        QVERIFY(!dock->IsKernelInWidgetList(QStringLiteral("VX_calcPixelTMfattal")));
        QVERIFY(w.MissingSeams().isEmpty());

        // Looks the operator up by the hash of its kernel name and gets the shared index; a
        // negative result would mean that it is not listed.
        const int idx =
            dock->FindOperatorListItemIdx(SOperator::KernelHash(QStringLiteral("VX_calcPixelWhitebalance")));
        QVERIFY(idx >= 0);
        SOperator const& white = dock->m_CatalogueOperators[size_t(idx)];
        QCOMPARE(white.strName, QStringLiteral("manueller Weißabgleich"));
        QVERIFY(white.bCalcBW && !white.bReadBWPoint && white.bPano && white.bActive);
        QCOMPARE(white.eType, int(SOperator::eCOLOR));
        QListWidgetItem* item = dock->m_OperatorListItems[idx];
        QCOMPARE(item->background().color(), QColor(57, 99, 255, 28));
        // The list item carries the kernel hash, which leads from a row back to its operator.
        QCOMPARE(item->data(Qt::UserRole).toUInt(), white.uiKernelHash);
        QCOMPARE(static_cast<QGroupBox*>(dock->m_pParameterStack->widget(idx))->title(), white.strName);
        // Asking for the page builds it if that has not happened yet; only then do its pickers and
        // lists exist to be counted.
        QCOMPARE(int(dock->ParameterPage(idx).vecColorPicker.size()), 1);
        QCOMPARE(dock->ParameterPage(idx).vecComboBox[0]->count(), 59);

        // Finish mode at start.
        QVERIFY(dock->m_pFinishModeButton->isChecked());
        QVERIFY(!dock->m_pExpertModeButton->isChecked());
        QVERIFY(dock->m_pExpertModeButton->isHidden());

        // The open state of the sections goes through the main window's store;
        // the painter sections this dock does not create are skipped.
        dock->m_pPostProcessCollapsible->Collapse(false);
        dock->CollapsiblesToSettings();
        QVERIFY(w.CollapsibleValueContainsSettings(QStringLiteral("PostProcessingDock/PostProcess")));
        QVERIFY(w.CollapsibleValueContainsSettings(QStringLiteral("PostProcessingDock/Radar")));
        QVERIFY(!w.CollapsibleValueContainsSettings(QStringLiteral("PostProcessingDock/StencilPainter")));
        // Despite its name, Collapse(true) opens the section. It was stored closed, is opened
        // here, and loading the settings has to close it again.
        dock->m_pPostProcessCollapsible->Collapse(true);
        dock->CollapsiblesFromSettings();
        QVERIFY(!dock->m_pPostProcessCollapsible->IsOpened());
        QVERIFY(dock->m_pRadarCollapsible->IsOpened());
    }

    void readsCatalogueDocumentsByTheirRules()
    {
        auto dock = MakeDock();
        // The new operators are appended, so this count is also the index of the first one taken.
        const int builtIn = int(dock->m_CatalogueOperators.size());
        // Seven operators, four of them to be refused: K_b is invisible, K_c has version 3,
        // "Again" repeats a built-in kernel in other letter case, and K_e has 12 parameters. That
        // leaves K_a, K_d and K_f at builtIn, builtIn + 1 and builtIn + 2.
        const QByteArray xml =
            "<operators><group>"
            "<operator visible=\"1\" name=\"No version\" kernel=\"K_a\" type=\"exposure\"/>"
            "</group>"
            "<operator visible=\"0\" name=\"Invisible\" kernel=\"K_b\" type=\"exposure\"/>"
            "<operator visible=\"1\" version=\"3\" name=\"Too new\" kernel=\"K_c\" type=\"exposure\"/>"
            "<operator visible=\"1\" name=\"Again\" kernel=\"vx_calcpixelsharpen\" type=\"enhance\"/>"
            "<operator visible=\"1\" name=\"Odd type\" kernel=\"K_d\" type=\"sparkle\"/>"
            "<operator visible=\"1\" name=\"Twelve\" kernel=\"K_e\" type=\"exposure\">" +
            Slider("1") + Slider("2") + Slider("3") + Slider("4") + Slider("5") + Slider("6") + Slider("7") +
            Slider("8") + Slider("9") + Slider("10") + Slider("11") + Slider("12") +
            "</operator>"
            "<operator visible=\"1\" name=\"Textures\" kernel=\"K_f\" type=\"artwork\">" +
            "<slider visible=\"1\" name=\"tex\" hastexture=\"1\" min=\"-5\" max=\"5000\" default=\"0\"/>"
            "</operator></operators>";
        bool ok = false;
        const SPPCatalogueDocument doc = Parse(xml, &ok);
        QVERIFY(ok);
        // The texture flags belong to the engine and outlive this dock, so the old value is put
        // back by the guard even if a check fails.
        const int before1023 = VX_UI_GetTextureNeeded(1023);
        auto restoreTexture = qScopeGuard([before1023] { VX_UI_SetTextureNeeded(1023, before1023); });
        StdoutCapture out;
        dock->AddToStackedWidgetFromDoc(doc);
        const QString log = out.Text();

        // Taken: the one without version (nested deeper), the odd type and the textures.
        QCOMPARE(int(dock->m_CatalogueOperators.size()), builtIn + 3);
        QCOMPARE(dock->m_CatalogueOperators[size_t(builtIn)].strKernel, QStringLiteral("K_a"));
        // An unknown type falls back to the mask type for the enum, while its text still gets an
        // entry of its own in the type list.
        QCOMPARE(dock->m_CatalogueOperators[size_t(builtIn + 1)].eType, int(SOperator::eMASK));
        QVERIFY(dock->m_slOperatorTypes.contains(QStringLiteral("sparkle")));
        QCOMPARE(dock->m_mapOperatorTypeItems.value(QStringLiteral("sparkle")).size(), 1);
        QCOMPARE(dock->m_pParameterStack->count(), builtIn + 3);
        QVERIFY(log.contains(QStringLiteral("K_e has 12 parameter elements")));
        // An operator with too many parameters is left out as a whole, not cut down to the number
        // that fits.
        QVERIFY(!dock->IsKernelInWidgetList(QStringLiteral("K_e")));
        // The texture numbers are held to the engine's slots; the slider stands behind its button.
        QCOMPARE(VX_UI_GetTextureNeeded(1023), 1);
        const auto& textures = dock->ParameterPage(builtIn + 2);
        QVERIFY(textures.vecSlider[0]->isHidden());
        QCOMPARE(textures.vecSliderButton[0]->toolTip().contains(QStringLiteral("Texture")), true);
        QVERIFY(log.contains(QStringLiteral(" eSLIDER ")));
    }

    void refusesHostileOrBrokenDocuments_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("kept");
        // Both operators count although the second is not closed: they are recorded at the opening
        // tag, so K1 and K2 are in the document when the error is met.
        QTest::newRow("not well-formed after one operator")
            << QByteArray("<operators><operator visible=\"1\" kernel=\"K1\"/><operator visible=\"1\" kernel=\"K2\">"
                          "<slider></operators>")
            << 2;
        // The declaration ends the reading before the first operator, so nothing is kept and the
        // entity is not expanded.
        QTest::newRow("entity declaration")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE operators [<!ENTITY a \"aaaaaaaa\">]>"
                          "<operators><operator visible=\"1\" kernel=\"&a;\"/></operators>")
            << 0;
    }
    void refusesHostileOrBrokenDocuments()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, kept);
        // Starts as true so that the false checked below has to come from Parse().
        bool ok = true;
        QString error;
        const SPPCatalogueDocument doc = Parse(xml, &ok, &error);
        QVERIFY(!ok);
        QVERIFY2(error.contains(QStringLiteral(" at line 1 column ")), qPrintable(error));
        // Operators read before the error stay in the document, so a caller has to look at the
        // result flag and not only at the list.
        QCOMPARE(int(doc.operators.size()), kept);
    }

    void readsAddonCataloguesAfterTheBuiltInOne()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // The folder lies below the temporary home's user folder and is created here, before the
        // second dock looks for it.
        const QString xmlFolder = w.GetUserFolder() + QStringLiteral("Addons/xml/");
        QVERIFY(QDir().mkpath(xmlFolder));
        // The file is closed when the lambda ends, which flushes the text before the dock reads
        // it.
        const auto write = [&](const char* name, QByteArray const& text) {
            QFile f(xmlFolder + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        // This text stops inside a tag, so "Half" is not among the operators counted at the end.
        write("broken.xml", "<operators><operator visible=\"1\" name=\"Half\" kernel=\"K_half\"");
        // One new kernel and one that is already built in; only "Glow" should be added.
        write("good.xml", "<operators><operator visible=\"1\" name=\"Glow\" kernel=\"K_glow\" type=\"smooth\"/>"
                          "<operator visible=\"1\" name=\"Copy\" kernel=\"VX_calcPixelSharpen\"/></operators>");
        // The installed table is read-only for other windows; the test plants entries in it.
        auto& addons = const_cast<Addons::AddonTable&>(w.Addons());
        addons[0].strXmlName = QStringLiteral("broken.xml");
        // Points outside the add-on folder and has to be skipped by its name, as the log check
        // below confirms.
        addons[1].strXmlName = QStringLiteral("../good.xml");
        addons[2].strXmlName = QStringLiteral("missing.xml");
        addons[3].strXmlName = QStringLiteral("good.xml");
        // The second dock takes over the global pointer. The guard is declared before that dock
        // and so runs after its destruction, leaving the pointer on the window's own dock.
        auto restore = qScopeGuard([&w] { g_pHDRPostProcessingDockWidget = w.PostProcessingDockWidget(); });

        StdoutCapture out;
        // The window's dock was built before the table entries were planted, so a second one is
        // needed to read them.
        HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"), &w);
        const QString log = out.Text();
        QVERIFY2(log.contains(QStringLiteral("ERROR in ") + xmlFolder + QStringLiteral("broken.xml: ")),
                 qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Addon XML ") + xmlFolder + QStringLiteral("good.xml successful")));
        QVERIFY(log.contains(QStringLiteral("../good.xml skipped")));
        // Built-in operators have to be in place first, since an add-on that repeats one of their
        // kernels is recognised by comparison with them.
        QVERIFY(log.indexOf(QStringLiteral(" ms - AddEffectsToStackedWidget")) <
                log.indexOf(QStringLiteral("ERROR in")));
        // Of the four entries only good.xml is read, and of its two operators only K_glow is new,
        // hence 41 + 1.
        QCOMPARE(int(dock.m_CatalogueOperators.size()), 41 + 1);
        QCOMPARE(dock.m_CatalogueOperators.back().strKernel, QStringLiteral("K_glow"));
        QCOMPARE(dock.m_pParameterStack->count(), 42);
    }

    void pageControlsMapToParameterSetsInKindOrder()
    {
        auto dock = MakeDock();
        const int first = int(dock->m_CatalogueOperators.size());
        {
            // Swallows what adding the operators prints, so it does not clutter the test output;
            // the inner block ends the capture at once.
            StdoutCapture quiet;
            dock->AddToStackedWidgetFromDoc(Parse(kHandMade));
        }
        QCOMPARE(int(dock->m_CatalogueOperators.size()), first + 3);
        const SOperator six = dock->CreateOperatorFromCatalogue(first);
        QVector<int> kinds;
        for (SParameter const& p : six.vecParameters)
            kinds << p.eType;
        // The document order is geometry, combo, spline, slider, position, slider. Sorted by kind,
        // the sliders get 0 and 1, the position 2, the spline 3, the combo 4 and the geometry 5,
        // and the stored values are addressed by these numbers.
        QCOMPARE(kinds, QVector<int>({SParameter::eSLIDER, SParameter::eSLIDER, SParameter::ePOS, SParameter::eSPLINE,
                                      SParameter::eCOMBO, SParameter::eGEO}));
        QCOMPARE(six.vecParameters[0].pfValues[0], 0.25f);
        // A parameter has several value slots: slot 1 is y for a position and the opacity in
        // percent for a combo, which starts at 100.
        QCOMPARE(six.vecParameters[2].pfValues[1], 0.75f);
        QCOMPARE(six.vecParameters[4].pfValues[1], 100.0f);

        // Controls of each page: "keine Parameter verfügbar" only where nothing counts.
        const auto emptyLabel = [&](int idx) {
            // Called for its effect: it builds the page, without which the search would find no
            // labels at all.
            dock->ParameterPage(idx);
            for (QLabel* l : dock->m_pParameterStack->widget(idx)->findChildren<QLabel*>())
                if (l->text() == QStringLiteral("keine Parameter verfügbar"))
                    return true;
            return false;
        };
        QVERIFY(!emptyLabel(first));
        // The second operator has one hidden and one visible slider; a single visible one is
        // enough to keep the label away.
        QVERIFY(!emptyLabel(first + 1));
        QVERIFY(emptyLabel(first + 2));
    }

    // Pages are built when first needed: none after construction, a new operator
    // builds its own, the event loop builds the rest a page a turn, and the page
    // stack, as large as its largest page, is never shown before all are built.
    // A page built late gives the same values as one built at once.
    void pagesAreBuiltWhenFirstNeeded()
    {
        auto dock = MakeDock();
        // The second dock builds everything at once and serves as the reference for values and
        // sizes.
        auto eager = MakeDock();
        eager->BuildAllParameterPages();
        const int n = int(dock->m_CatalogueOperators.size());
        // Counts through a query that does not build anything, so the check cannot change what it
        // measures.
        const auto built = [&] {
            int count = 0;
            for (int idx = 0; idx < n; ++idx)
                count += dock->IsParameterPageBuilt(idx) ? 1 : 0;
            return count;
        };
        QCOMPARE(built(), 0);
        const int idx =
            dock->FindOperatorListItemIdx(SOperator::KernelHash(QStringLiteral("VX_calcPixelWhitebalance")));
        const SOperator lazy = dock->CreateOperatorFromCatalogue(idx);
        // Only the page of the requested operator is built; its controls supply the start values
        // of the copy.
        QCOMPARE(built(), 1);
        QVERIFY(dock->IsParameterPageBuilt(idx));
        // Compares the kinds and every value slot exactly, without tolerance, since both docks
        // read the same catalogue.
        const auto sameValues = [](SOperator const& a, SOperator const& b) {
            if (a.vecParameters.size() != b.vecParameters.size())
                return false;
            for (size_t k = 0; k < a.vecParameters.size(); ++k)
                if (a.vecParameters[k].eType != b.vecParameters[k].eType ||
                    !std::equal(a.vecParameters[k].pfValues, a.vecParameters[k].pfValues + SParameter::kValues,
                                b.vecParameters[k].pfValues))
                    return false;
            return true;
        };
        QVERIFY(sameValues(lazy, eager->CreateOperatorFromCatalogue(idx)));

        // Showing the dock, switching to expert mode and putting an operator on the stack together
        // make the page stack visible, and by then all n pages have to exist.
        dock->show();
        dock->m_pExpertModeButton->click();
        CPostProcessing preset;
        EditOperator(*dock, preset, idx, true);
        QVERIFY(dock->m_pParameterStack->isVisibleTo(dock.get()));
        QCOMPARE(built(), n);
        // The stack is as large as its largest page, so a page still missing could make it smaller
        // here and let the layout jump later.
        QCOMPARE(dock->m_pParameterStack->sizeHint(), eager->m_pParameterStack->sizeHint());
        for (int k = 0; k < n; ++k)
            QVERIFY2(sameValues(dock->CreateOperatorFromCatalogue(k), eager->CreateOperatorFromCatalogue(k)),
                     qPrintable(dock->m_CatalogueOperators[size_t(k)].strKernel));

        auto idle = MakeDock();
        // This macro runs the event loop while it waits, and that is what builds the pages of this
        // untouched dock. It goes on as soon as the last page exists; 20 seconds is only the upper
        // limit.
        QTRY_VERIFY_WITH_TIMEOUT(idle->IsParameterPageBuilt(n - 1), 20000);
    }

    // The layer-mode lists of the parameter pages, and the lists they pop up,
    // are set in the small 10-pixel font; no other control of a page is.
    void layerModeListsUseTheSmallFont()
    {
        auto dock = MakeDock();
        // With pages built on demand the loop below would otherwise meet few or no lists.
        dock->BuildAllParameterPages();
        int lists = 0;
        for (auto const& set : dock->m_ParameterSets)
            for (GUI::CComboBox* combo : set.vecComboBox) {
                // A style sheet's font is applied when a widget is polished, normally on first
                // showing; without this call the font read here could be the default one. The
                // popup list is a widget of its own and needs the same.
                combo->ensurePolished();
                QCOMPARE(QFontInfo(combo->font()).pixelSize(), 10);
                combo->view()->ensurePolished();
                QCOMPARE(QFontInfo(combo->view()->font()).pixelSize(), 10);
                ++lists;
            }
        // Guards against a loop that ran over nothing and so checked nothing.
        QVERIFY(lists > 10);
        for (HDRSlider* slider : dock->m_pParameterStack->findChildren<HDRSlider*>()) {
            slider->ensurePolished();
            QVERIFY(QFontInfo(slider->font()).pixelSize() != 10);
        }
    }

    void controlChangesReachThePresetAndRecomputeOnlyActiveOperators()
    {
        auto dock = MakeDock();
        const int first = int(dock->m_CatalogueOperators.size());
        {
            StdoutCapture quiet;
            dock->AddToStackedWidgetFromDoc(Parse(kHandMade));
        }
        // A reference to the page's live controls; the cases below act on them directly instead of
        // sending mouse events.
        const auto& six = dock->ParameterPage(first);
        // A case names the control for the failure text, gives its parameter number in kind order,
        // the change to make, and a check on the value slots it should reach.
        struct SCase {
            const char* control;
            int index;
            std::function<void()> change;
            std::function<bool(const float*)> stored;
        };
        const SCase cases[] = {
            {"second slider", 1,
             [&] {
                 // Setting the value is followed by an explicit signal, which is what tells the
                 // dock to store it. 80 on the slider has to arrive as 0.8.
                 six.vecSlider[1]->SetValueInt(80);
                 emit six.vecSlider[1]->valueUpdated();
             },
             [](const float* v) { return std::abs(v[0] - six_fraction(80)) < 1e-4f; }},
            {"position", 2,
             [&] {
                 // Same pattern: the position is set first, and the forced update then hands it
                 // on.
                 six.vecPositionPicker[0]->setPos(0.5f, 0.125f, 0);
                 six.vecPositionPicker[0]->ForceValueUpdate();
             },
             [](const float* v) { return v[0] == 0.5f && v[1] == 0.125f; }},
            {"blend mode", 4, [&] { six.vecComboBox[0]->SetCurrentIndexByData(3, false); },
             [](const float* v) { return v[0] == 3.0f && v[1] == 100.0f; }},
            {"opacity", 4, [&] { six.vecOpacitySpinBox[0]->setValue(40.0); },
             [](const float* v) { return v[1] == 40.0f; }},
        };
        // The page's controls outlive a preset; each case starts from the catalogue defaults.
        const auto resetPage = [&] {
            // Signals are blocked because the preset of the previous case is already out of scope;
            // the resets must change the controls without being stored anywhere.
            const QSignalBlocker b0(six.vecComboBox[0]), b1(six.vecOpacitySpinBox[0]);
            six.vecComboBox[0]->setCurrentIndex(0);
            six.vecOpacitySpinBox[0]->setValue(100.0);
            six.vecSlider[1]->SetValueF(0.25f);
            six.vecPositionPicker[0]->ResetToDefaultValues(false);
        };
        for (bool active : {true, false}) {
            for (SCase const& c : cases) {
                resetPage();
                CPostProcessing preset;
                EditOperator(*dock, preset, first, active);
                // Hooks and spy are created after the preset is made current, so whatever that
                // causes is not counted and the single expected call belongs to the change.
                SRecordingHooks hooks;
                QSignalSpy recompute(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
                c.change();
                const QByteArray what = QByteArray(c.control) + (active ? " (active)" : " (inactive)");
                // The value is stored whether the operator is active or not; only the
                // recomputation depends on it.
                QVERIFY2(c.stored(preset.m_vecOperators[0].vecParameters[size_t(c.index)].pfValues), what);
                QCOMPARE(recompute.count(), active ? 1 : 0);
                QCOMPARE(SRecordingHooks::changed, active ? 1 : 0);
            }
        }

        // A hidden slider keeps its set: B is stored at index 1.
        CPostProcessing preset;
        EditOperator(*dock, preset, first + 1, true);
        // The invisible slider A keeps place 0 in the control set and in the parameters, so B is
        // number 1 in both. If hidden sliders were skipped, 90 would be written to A's slot, whose
        // 0.25 is checked below.
        HDRSlider* b = dock->ParameterPage(first + 1).vecSlider[1];
        b->SetValueInt(90);
        emit b->valueUpdated();
        QVERIFY(std::abs(preset.m_vecOperators[0].vecParameters[1].pfValues[0] - six_fraction(90)) < 1e-4f);
        QCOMPARE(preset.m_vecOperators[0].vecParameters[0].pfValues[0], 0.25f);

        // While the engine calculates an opacity change is dropped.
        EditOperator(*dock, preset, first, true);
        // Set only after the preset is current, so the opacity change alone falls into the
        // calculation. The stored 100 has to survive the attempt to set 10.
        VX_UI_SetIsCalculatingMode(1);
        auto calculating = qScopeGuard([] { VX_UI_SetIsCalculatingMode(0); });
        six.vecOpacitySpinBox[0]->setValue(10.0);
        QCOMPARE(preset.m_vecOperators[0].vecParameters[4].pfValues[1], 100.0f);
    }

    void layoutsFollowTheModeButtons()
    {
        auto dock = MakeDock();
        dock->show();
        // Five groups swap with the mode: three belong to the expert layout and two to the finish
        // layout. The last three terms ignore the argument: the HDR algorithm group shows in both,
        // the tone-mapping section and film type group in neither.
        const auto expertColumn = [&](bool expert) {
            return dock->m_pPostProcessCollapsible->isVisibleTo(dock.get()) == expert &&
                   dock->m_pChosenFilterGroupBox->isVisibleTo(dock.get()) == expert &&
                   dock->m_pExpertInfoGroupBox->isVisibleTo(dock.get()) == expert &&
                   dock->m_pSCAGroupBox->isVisibleTo(dock.get()) == !expert &&
                   dock->m_pOptimizerGroupBox->isVisibleTo(dock.get()) == !expert &&
                   dock->m_pHDRAlgorithmGroupBox->isVisibleTo(dock.get()) &&
                   !dock->m_pTonemappingCollapsible->isVisibleTo(dock.get()) &&
                   !dock->m_pFilmTypGroupBox->isVisibleTo(dock.get());
        };
        QVERIFY(expertColumn(false));
        // The expert button is hidden; a click reaches the slot as from the button.
        dock->m_pExpertModeButton->click();
        QVERIFY(dock->m_pExpertModeButton->isChecked() && !dock->m_pFinishModeButton->isChecked());
        QVERIFY(expertColumn(true));
        QVERIFY(!dock->m_pParameterStack->isVisibleTo(dock.get())); // empty stack
        dock->m_pExpertModeButton->click();                         // unchecks, and the slot checks it again
        QVERIFY(dock->m_pExpertModeButton->isChecked());
        CPostProcessing preset;
        EditOperator(*dock, preset, 0, true);
        // With an operator on the stack the pages appear; with the empty stack above they stayed
        // hidden.
        QVERIFY(dock->m_pParameterStack->isVisibleTo(dock.get()));
        // Both checked: the finish column decides.
        dock->m_pFinishModeButton->setChecked(true);
        // setChecked() does not emit clicked, so the slot does not run and the layout has to be
        // renewed by hand. This is also how the state with both buttons checked is reached.
        dock->SetupDockWidgetByMode();
        QVERIFY(expertColumn(false));
        dock->finishModeButtonClicked();
        // The slot clears up the double state: only the finish button stays checked.
        QVERIFY(!dock->m_pExpertModeButton->isChecked() && dock->m_pFinishModeButton->isChecked());
    }

    void frameSlotsSetBothFlagsOfTheEditedPreset()
    {
        auto dock = MakeDock();
        SRecordingHooks hooks;
        QSignalSpy recompute(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
        dock->UpdatePostProcessing(true, true); // no preset: nothing
        QCOMPARE(recompute.count(), 0);
        CPostProcessing preset;
        dock->SetCurrentPostProcessing(&preset);
        // Panorama and radius display are engine-wide modes, so the guard puts them back for the
        // tests that follow.
        const int oldPanorama = VX_UI_GetPanoramaMode();
        auto restore = qScopeGuard([oldPanorama] {
            VX_UI_SetPanoramaMode(oldPanorama);
            VX_UI_SetRadiusDisplayMode(0);
        });
        dock->m_pRadiusDisplayButton->click();
        dock->m_pPanoramaModeCheckBox->click();
        QCOMPARE(VX_UI_GetPanoramaMode(), 1);
        QCOMPARE(recompute.count(), 2);
        QCOMPARE(SRecordingHooks::changed, 2);
        // Each of the two clicks has to report both a change and a full recomputation, so the
        // counters agree with the number of signals.
        QCOMPARE(SRecordingHooks::fullRecompute, 2);
    }

    void copyToOriginalPutsTheResultIntoTheSeries()
    {
        TemporaryHome home;
        QTemporaryDir folder;
        const QStringList files = DocumentsTest::Bracket(folder.path());
        QCOMPARE(int(files.size()), 3);
        const int oldAsk = VX_UI_GetAskForSaveProjectMode();
        // The window is closed at the end of this test, so the mode is set to 0 beforehand, as in
        // the other tests that load a bracket.
        VX_UI_SetAskForSaveProjectMode(0);
        auto restoreAsk = qScopeGuard([oldAsk] { VX_UI_SetAskForSaveProjectMode(oldAsk); });
        CPostProcessing preset; // outlives the window that edits it
        HDRMainWindow w;
        w.show();
        w.loadExposureLatitude(files, true);
        CExposureSeries* series = w.ExposureSeries();
        QVERIFY(series && series->m_pMaster);
        // The synthetic exposure is appended behind the three loaded ones, so it is number 3 and
        // back() returns it.
        series->AddSynthetic(nullptr, 0.3f, true, false);
        QCOMPARE(int(series->m_vecExposures.size()), 4);
        CExposure* synthetic = series->m_vecExposures.back();
        QVERIFY(synthetic->m_bSynthetic);
        // Switched on by hand so that finding it off afterwards proves that the copy did it.
        synthetic->m_bActive = true;
        const bool previewMode = COptions::getInstance()->m_bPreviewMode;

        HDRPostProcessingDockWidget* dock = w.PostProcessingDockWidget();
        preset.m_vecOperators = {dock->CreateOperatorFromCatalogue(0)};
        dock->SetCurrentPostProcessing(&preset);
        dock->FillChosenFilterList();
        // Grain and operator are both on before the copy and have to be off after it, since the
        // copied pictures already hold the result.
        dock->m_pAnalogGrainSwitch->setChecked(true);

        dock->copyToOriginalClicked();

        // The user's preview setting has to read the same after the copy as before it.
        QCOMPARE(COptions::getInstance()->m_bPreviewMode, previewMode);
        QVERIFY(!synthetic->m_bActive);
        QVERIFY(!preset.m_vecOperators[0].bActive);
        QVERIFY(!dock->m_pAnalogGrainSwitch->isChecked());
        // Every real exposure holds the same picture now, the result's.
        const size_t samples = size_t(series->m_iWidth) * size_t(series->m_iHeight) * 3;
        // Entries 0 to 2 are the loaded exposures, with the synthetic one behind them. Comparing 0
        // with 1 and 0 with 2 covers the three, sample by sample, with three channels per pixel.
        CExposure* const* real = series->m_vecExposures.data();
        QVERIFY(std::equal(real[0]->m_pBuffer, real[0]->m_pBuffer + samples, real[1]->m_pBuffer));
        QVERIFY(std::equal(real[0]->m_pBuffer, real[0]->m_pBuffer + samples, real[2]->m_pBuffer));
    }

    // With ZO_SCREENSHOT_DIR set (a folder): the window after a merge with the
    // dock in expert mode and "Local Contrast" on the stack, and the dock alone.
    void expertModeScreenshot()
    {
        const QString target = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        // An unset variable reads as empty, so ordinary runs skip this test instead of failing it.
        if (target.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        CPostProcessing preset; // outlives the window that edits it
        SScreenshotWindow shot;
        HDRPostProcessingDockWidget* dock = shot.dock;
        const int idx =
            dock->FindOperatorListItemIdx(SOperator::KernelHash(QStringLiteral("VX_calcPixelLocalContrast")));
        // A negative index turned into an unsigned position would reach far outside the catalogue,
        // so the lookup is checked first.
        QVERIFY(idx >= 0);
        preset.m_vecOperators = {dock->CreateOperatorFromCatalogue(idx)};
        dock->SetCurrentPostProcessing(&preset);
        // Making the preset current has to bring up the page with the operator's own catalogue
        // index, or the picture would show the wrong controls.
        QCOMPARE(dock->m_pParameterStack->currentIndex(), idx);
        QVERIFY(shot.Save(target, QStringLiteral("postprocessing_expert_window.png"),
                          QStringLiteral("postprocessing_dock_expert.png")));
    }

private:
    // Turns a slider position from 0 to 100 into the stored fraction, 80 into 0.8. Callers compare
    // with a tolerance of 0.0001 because the dock may reach the float by other arithmetic.
    static float six_fraction(int v) { return float(v) / 100.0f; }
};
ZO_REGISTER_TEST(PostProcessingDockTest)
#include "hdrpostprocessingdockwidget_test.moc"
