// Editing the operator stack in the post-processing dock: every edit keeps row
// i and operator i of the edited preset the same operator, and only edits that
// change the picture ask for a recompute.
#include "GUI_ComboBox.h"
#include "GUI_SpinBox.h"
#include "dockfixture.h"
#include "hdrpostprocesslistwidget.h"
#include "hdrslider.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace
{
// Short names of the operators the cases use.
const struct {
    // The form a stack string uses, without its trailing sign; kernel holds the shader function's
    // name the catalogue knows the operator by.
    const char* name;
    const char* kernel;
} kKernels[] = {
    {"LC", "VX_calcPixelLocalContrast"}, {"WB", "VX_calcPixelWhitebalance"}, {"SH", "VX_calcPixelSharpen"},
    {"SE", "VX_calcPixelSepia"},         {"VI", "VX_calcPixelVignette"},
};

// Passing a full kernel name through lets a stack string name an operator the catalogue lacks,
// such as "VX_calcPixelNowhere+".
QString KernelOf(QString const& name)
{
    for (auto const& k : kKernels)
        if (name == QLatin1String(k.name))
            return QString::fromLatin1(k.kernel);
    return name; // an unknown kernel stays as written
}

// Inverse of KernelOf for the table's entries. A kernel without a short name comes back in full,
// so a failed comparison still shows which operator it was.
QString NameOf(QString const& kernel)
{
    for (auto const& k : kKernels)
        if (kernel == QLatin1String(k.kernel))
            return QString::fromLatin1(k.name);
    return kernel;
}

// The lookup goes by kernel hash. Index 0 is ambiguous: it stands for the first catalogue entry
// and for a hash that was not found, so callers that care have to tell the two apart.
int CatalogueIdx(HDRPostProcessingDockWidget const& dock, QString const& name)
{
    return dock.FindOperatorListItemIdx(SOperator::KernelHash(KernelOf(name)));
}

// "LC+ WB-": operators of the preset, + active, - inactive.
void FillPreset(HDRPostProcessingDockWidget& dock, CPostProcessing& preset, QString const& stack)
{
    // The preset may already be the dock's current one, as in the apply case; its rows are then
    // stale until SetCurrentPostProcessing is called again.
    preset.m_vecOperators.clear();
    for (QString const& entry : stack.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Drops the sign: "LC+" gives the name "LC", and the '+' is read again below for the
        // active flag.
        const QString name = entry.chopped(1);
        SOperator op = dock.CreateOperatorFromCatalogue(CatalogueIdx(dock, name));
        // An unknown name maps to index 0, so the new operator starts as a copy of entry 0.
        // Kernel, hash and name are replaced together, as the hash must belong to the kernel; the
        // parameters stay those of entry 0.
        if (KernelOf(name) != op.strKernel) {
            op.strKernel = KernelOf(name);
            op.uiKernelHash = SOperator::KernelHash(op.strKernel);
            op.strName = name;
        }
        op.bActive = entry.endsWith(QLatin1Char('+'));
        preset.m_vecOperators.push_back(std::move(op));
    }
}

// Writes the preset in the notation FillPreset reads, so a case can compare plain strings. No
// operators give an empty string.
QString StackOf(CPostProcessing const& preset)
{
    QStringList parts;
    for (SOperator const& op : preset.m_vecOperators)
        parts << NameOf(op.strKernel) + (op.bActive ? QLatin1Char('+') : QLatin1Char('-'));
    return parts.join(QLatin1Char(' '));
}

// Row i shows operator i: same kernel hash, check box = active flag.
QString RowMismatch(HDRPostProcessingDockWidget const& dock, CPostProcessing const& preset)
{
    _QListWidget* list = dock.m_pChosenFilterList;
    // Comparing the lengths first keeps the loop below within both the list and the vector.
    if (size_t(list->count()) != preset.m_vecOperators.size())
        return QStringLiteral("%1 rows, %2 operators").arg(list->count()).arg(preset.m_vecOperators.size());
    for (int r = 0; r < list->count(); ++r) {
        SOperator const& op = preset.m_vecOperators[size_t(r)];
        QListWidgetItem* item = list->item(r);
        // Entry 0 is tested by its own hash because FindOperatorListItemIdx answers 0 for it as
        // well as for an unknown hash. For an unknown operator the row's hash is not compared, but
        // its check box still is.
        const bool known = dock.m_CatalogueOperators[0].uiKernelHash == op.uiKernelHash ||
                           dock.FindOperatorListItemIdx(op.uiKernelHash) != 0;
        if ((known && item->data(Qt::UserRole).toUInt() != op.uiKernelHash) ||
            (item->checkState() == Qt::Checked) != op.bActive)
            return QStringLiteral("row %1").arg(r);
    }
    return QString();
}

// Answers every question the dock asks meanwhile with `answer`.
struct SAnswer {
    // The dock's question blocks its caller in a nested event loop, and the timer keeps firing
    // there. It must therefore run before the edit starts. The lambda holds this, so the object
    // has to stay where it was built.
    explicit SAnswer(const char* answer)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, answer] {
            QWidget* box = QApplication::activeModalWidget();
            // Without a visible box the tick does nothing; the next one looks again 10 ms later.
            if (!box || !box->isVisible())
                return;
            // Counts ticks that find a visible box. That equals the number of questions as long as
            // the click closes the box at once; a box without the wanted button would be counted
            // again on the next tick.
            ++asked;
            if (QPushButton* b = ButtonWithText(box, QString::fromUtf8(answer)))
                b->click();
        });
        poll.start(10);
    }
    QTimer poll;
    int asked = 0;
};
} // namespace

class OperatorStackTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;

    HDRPostProcessingDockWidget& Dock() { return *m_pDock; }

    // Finds the entry by the hash stored under Qt::UserRole, independent of the text shown.
    // Returns nullptr if the browser list lacks the operator, and the cases pass the result on
    // unchecked.
    QListWidgetItem* BrowserEntry(QString const& name)
    {
        const uint32_t hash = SOperator::KernelHash(KernelOf(name));
        for (int r = 0; r < Dock().m_pPostProcessList->count(); ++r)
            if (Dock().m_pPostProcessList->item(r)->data(Qt::UserRole).toUInt() == hash)
                return Dock().m_pPostProcessList->item(r);
        return nullptr;
    }

private slots:
    // Qt Test runs init before each test function and cleanup after it, so no stack or selection
    // passes from one test to the next. The cases inside one function do share a dock.
    void init()
    {
        m_pDock = MakeQuietDock();
        Dock().m_pExpertModeButton->click();
    }
    void cleanup() { m_pDock.reset(); }

    void editsKeepRowsAndOperatorsInStep()
    {
        using Act = std::function<void(HDRPostProcessingDockWidget&, CPostProcessing&)>;
        // Each case loads `before`, runs `act` once and compares stack, recompute count and
        // current row. Stacks are in FillPreset's notation; a current row of -1 means that no row
        // is left.
        const struct {
            const char* what;
            const char* before;
            Act act;
            const char* after;
            int recomputes;
            int currentRow;
        } cases[] = {
            {"add from the browser list", "WB+ SH-",
             [this](auto& d, auto&) { emit d.m_pPostProcessList->itemDoubleClicked(BrowserEntry("LC")); },
             "WB+ SH- LC+", 1, 2},
            {"copy of an inactive operator", "SE- WB+",
             [](auto& d, auto&) { d.copyOperator(d.m_pChosenFilterList->item(0)); }, "SE- WB+ SE+", 1, 2},
            {"remove an active operator", "WB+ SH- LC+",
             [](auto& d, auto&) { emit d.m_pChosenFilterList->itemDoubleClicked(d.m_pChosenFilterList->item(0)); },
             "SH- LC+", 1, 0},
            {"remove an inactive operator", "WB+ SH- LC+",
             [](auto& d, auto&) { d.removeOperator(d.m_pChosenFilterList->item(1)); }, "WB+ LC+", 0, 0},
            {"remove all", "WB+ SH- LC+", [](auto& d, auto&) { d.m_pChosenFilterList->m_pRemoveAllAct->trigger(); }, "",
             1, -1},
            {"untick a check box", "WB+ SH+",
             [](auto& d, auto&) { d.m_pChosenFilterList->item(1)->setCheckState(Qt::Unchecked); }, "WB+ SH-", 1, 0},
            {"a row change that leaves the check box", "WB+ SH+",
             [](auto& d, auto&) { d.m_pChosenFilterList->item(1)->setText(QStringLiteral("renamed")); }, "WB+ SH+", 0,
             0},
            {"bulk: up to row 2 of 5", "WB- SH- LC- SE+ VI+",
             [](auto& d, auto&) {
                 // The toggle splits the stack at the current row: rows 0 to 2 go on, rows 3 and 4
                 // go off. All five flags flip here, yet the edit may ask for just one recompute.
                 d.m_pChosenFilterList->setCurrentRow(2);
                 d.m_pChosenFilterList->m_pFilterAllToggleAct->trigger();
             },
             "WB+ SH+ LC+ SE- VI-", 1, 2},
            {"bulk: only the selected", "WB+ SH+ LC-",
             [](auto& d, auto&) {
                 // Row 2 goes on and rows 0 and 1 go off, again with a single recompute for three
                 // changed flags.
                 d.m_pChosenFilterList->setCurrentRow(2);
                 d.m_pChosenFilterList->m_pFilterAllSingleAct->trigger();
             },
             "WB- SH- LC+", 1, 2},
            {"bulk: all off, then all on", "WB+ SH-",
             [](auto& d, auto&) {
                 // One recompute per button: the first click turns "WB+ SH-" into "WB- SH-", the
                 // second makes "WB+ SH+", hence 2 in total.
                 d.m_pFilterAllDeactivateButton->click();
                 d.m_pFilterAllActivateButton->click();
             },
             "WB+ SH+", 2, 0},
            {"move the current inactive operator to the top", "WB+ SH+ LC-",
             [](auto& d, auto&) {
                 // The move actions work on m_pContextItem, which is set by hand since no context
                 // menu is opened. Moving an inactive operator leaves the picture alone, so 0
                 // recomputes are expected, and the selection follows the operator from row 2 to
                 // row 0.
                 d.m_pChosenFilterList->setCurrentRow(2);
                 d.m_pChosenFilterList->m_pContextItem = d.m_pChosenFilterList->item(2);
                 d.m_pChosenFilterList->m_pTopAct->trigger();
             },
             "LC- WB+ SH+", 0, 0},
            {"move the current active operator to the bottom", "WB+ SH+ LC-",
             [](auto& d, auto&) {
                 // Row 0 is current from loading the preset. The operator is active and its place
                 // in the order counts, so the move costs one recompute; the selection goes with
                 // it to row 2.
                 d.m_pChosenFilterList->m_pContextItem = d.m_pChosenFilterList->item(0);
                 d.m_pChosenFilterList->m_pBottomAct->trigger();
             },
             "SH+ LC- WB+", 1, 2},
            {"select", "WB+ SH+ LC+", [](auto& d, auto&) { d.m_pChosenFilterList->setCurrentRow(1); }, "WB+ SH+ LC+", 0,
             1},
            {"apply A inactive, B, C", "",
             [](auto& d, auto& preset) {
                 // Applying a preset selects its first row even if that operator is inactive, and
                 // asks for no recompute by itself.
                 FillPreset(d, preset, QStringLiteral("LC- WB+ SH+"));
                 d.SetCurrentPostProcessing(&preset);
             },
             "LC- WB+ SH+", 0, 0},
        };
        for (auto const& c : cases) {
            // The dock gets a pointer and edits this object in place, which is why the checks
            // below read the result straight from `preset`.
            CPostProcessing preset;
            FillPreset(Dock(), preset, QString::fromLatin1(c.before));
            Dock().SetCurrentPostProcessing(&preset);
            // Hooks and spy are set up after the start stack is loaded, so they count what the
            // edit causes and not what loading does.
            SRecordingHooks hooks;
            QSignalSpy recompute(&Dock(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
            {
                // The inner scope ends the polling before the checks. Edits that ask nothing
                // simply never meet the timer.
                SAnswer yes("Ja");
                c.act(Dock(), preset);
            }
            QCOMPARE_EQ(StackOf(preset), QString::fromLatin1(c.after));
            QVERIFY2(RowMismatch(Dock(), preset).isEmpty(), c.what);
            QVERIFY2(recompute.count() == c.recomputes,
                     qPrintable(QStringLiteral("%1: %2 recomputes").arg(QLatin1String(c.what)).arg(recompute.count())));
            // A second count of the same recomputes, taken by the hooks; it has to start from zero
            // in each case to agree with the signal count.
            QCOMPARE(SRecordingHooks::changed, c.recomputes);
            QCOMPARE(Dock().m_pChosenFilterList->currentRow(), c.currentRow);
            // The page shown is the current operator's; none without operators.
            const int row = Dock().m_pChosenFilterList->currentRow();
            // isVisibleTo tells whether the stack would show if the dock did, so the test needs no
            // dock on the screen.
            QCOMPARE(Dock().m_pParameterStack->isVisibleTo(&Dock()), row >= 0);
            // After "remove all" the row is -1 and must not be used as an index.
            if (row >= 0)
                QVERIFY2(Dock().m_pParameterStack->currentIndex() ==
                             Dock().FindOperatorListItemIdx(preset.m_vecOperators[size_t(row)].uiKernelHash),
                         c.what);
        }
    }

    void addedAndCopiedOperatorsCarryTheirValues()
    {
        CPostProcessing preset;
        Dock().SetCurrentPostProcessing(&preset);
        // Called on an empty preset, so the new operator is number 0.
        Dock().addNewOperator(BrowserEntry("LC"));
        const int lc = CatalogueIdx(Dock(), QStringLiteral("LC"));
        // The page's controls serve as the reference for the defaults, which saves repeating
        // catalogue numbers here.
        HDRPostProcessingDockWidget::SParameterSet const& page = Dock().ParameterPage(lc);
        // The page's defaults: sliders at their centre, the layer row normal at 100 %.
        SOperator const& added = preset.m_vecOperators[0];
        QCOMPARE(added.vecParameters[0].pfValues[0], page.vecSlider[0]->GetCenterValueF());
        QCOMPARE(added.vecParameters.back().eType, int(SParameter::eGEO));
        // The layer row sits just before the closing geometry parameter, so it is found from the
        // end whatever the number of sliders. This reference and `added` hold only until the copy
        // below grows the vector; later checks index the preset anew.
        const SParameter& layer = added.vecParameters[size_t(added.vecParameters.size() - 2)];
        QCOMPARE(layer.eType, int(SParameter::eCOMBO));
        QCOMPARE(layer.pfValues[1], 100.0f);

        // An edited, inactive operator is copied with its values, active, at the end.
        preset.m_vecOperators[0].vecParameters[0].pfValues[0] = 0.8f;
        // The value 0.8 was written into the preset past the slider, so the copy has to come from
        // the operator's stored data. Unticking the original first shows that the copy is active
        // regardless of its source.
        Dock().m_pChosenFilterList->item(0)->setCheckState(Qt::Unchecked);
        Dock().copyOperator(Dock().m_pChosenFilterList->item(0));
        QCOMPARE(StackOf(preset), QStringLiteral("LC- LC+"));
        QCOMPARE(preset.m_vecOperators[1].vecParameters[0].pfValues[0], 0.8f);
        // Selecting it shows its values on the page (to the slider's steps).
        QVERIFY(std::abs(page.vecSlider[0]->GetValueF() - 0.8f) < 0.01f);
    }

    void resetGivesTheCatalogueValuesAndTheFirstBlendMode()
    {
        CPostProcessing preset;
        FillPreset(Dock(), preset, QStringLiteral("LC- WB+"));
        // The last checks read through this reference, so neither the operator stack nor this
        // parameter list may be reallocated by the resets in between.
        SParameter& layer = preset.m_vecOperators[1].vecParameters[1]; // colour, combo, geometry
        QCOMPARE(layer.eType, int(SParameter::eCOMBO));
        // In a layer row value 0 is the blend mode's number and value 1 the opacity in percent.
        layer.pfValues[0] = 45.0f;
        layer.pfValues[1] = 30.0f;
        preset.m_vecOperators[0].vecParameters[0].pfValues[0] = 0.9f;
        Dock().SetCurrentPostProcessing(&preset);
        const int wb = CatalogueIdx(Dock(), QStringLiteral("WB"));
        GUI::CComboBox* combo = Dock().ParameterPage(wb).vecComboBox[0];
        GUI::CDoubleSpinBox* opacity = Dock().ParameterPage(wb).vecOpacitySpinBox[0];
        Dock().m_pChosenFilterList->setCurrentRow(1);
        // The blend mode is matched by the combo entry's data, not by its index: 45 is the stored
        // number, whatever position that entry has.
        QCOMPARE(combo->currentData().toInt(), 45);
        QCOMPARE(opacity->value(), 30.0);

        // Row 1 holds the active WB, whose reset changes the picture; row 0 holds the inactive LC,
        // whose values are reset without a recompute.
        const struct {
            int row;
            int recomputes;
        } cases[] = {{1, 1}, {0, 0}};
        for (auto const& c : cases) {
            // A new spy per pass starts the count at zero.
            QSignalSpy recompute(&Dock(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
            Dock().resetOperator(Dock().m_pChosenFilterList->item(c.row));
            QCOMPARE(recompute.count(), c.recomputes);
        }
        // The controls and the stored values are checked separately, since a reset has to bring
        // both back: index 0 and 100 % on the page, 0 and 100 in the preset.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(opacity->value(), 100.0);
        QCOMPARE(layer.pfValues[0], 0.0f);
        QCOMPARE(layer.pfValues[1], 100.0f);
        const int lc = CatalogueIdx(Dock(), QStringLiteral("LC"));
        QCOMPARE(preset.m_vecOperators[0].vecParameters[0].pfValues[0],
                 Dock().ParameterPage(lc).vecSlider[0]->GetCenterValueF());
        // A reset touches values, not flags or order: LC is still inactive.
        QCOMPARE(StackOf(preset), QStringLiteral("LC- WB+"));
    }

    void declinedQuestionsChangeNothing()
    {
        CPostProcessing preset;
        FillPreset(Dock(), preset, QStringLiteral("WB+ SH+"));
        Dock().SetCurrentPostProcessing(&preset);
        QSignalSpy recompute(&Dock(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
        // One object answers both calls, each of which blocks until its box is declined.
        SAnswer no("Nein");
        Dock().removeOperator(Dock().m_pChosenFilterList->item(0));
        Dock().removeAllOperators();
        // Shows that both edits did ask; without it an unchanged stack could also mean that
        // nothing had run.
        QCOMPARE(no.asked, 2);
        QCOMPARE(StackOf(preset), QStringLiteral("WB+ SH+"));
        QCOMPARE(recompute.count(), 0);
    }

    void headersCountRowsAndSizeTheList()
    {
        // An empty list still gets a height of 22. At 199 and 230 operators the height is the same
        // 4182, so the list has stopped growing by then.
        const struct {
            int operators;
            int active;
            int height;
        } cases[] = {{0, 0, 22}, {3, 2, 85}, {199, 199, 4182}, {230, 230, 4182}};
        for (auto const& c : cases) {
            CPostProcessing preset;
            QStringList stack;
            // The first `active` operators are ticked: 3 operators with 2 active give "SH+ SH+
            // SH-" and the title ends in (2/3).
            for (int i = 0; i < c.operators; ++i)
                stack << (i < c.active ? QStringLiteral("SH+") : QStringLiteral("SH-"));
            FillPreset(Dock(), preset, stack.join(QLatin1Char(' ')));
            Dock().SetCurrentPostProcessing(&preset);
            QCOMPARE(Dock().m_pChosenFilterGroupBox->title(),
                     QStringLiteral("gewählte Filter (%1/%2)").arg(c.active).arg(c.operators));
            QCOMPARE(Dock().m_pChosenFilterList->height(), c.height);
        }
    }

    void anOperatorTheCatalogueLacksIsNotEdited()
    {
        CPostProcessing preset;
        FillPreset(Dock(), preset, QStringLiteral("VX_calcPixelNowhere+ WB+"));
        // Replaces the parameters FillPreset took from entry 0 with three default ones, and 0.75
        // marks the first. A wrongly accepted edit then has room to write and shows up in the
        // comparison with `before`.
        preset.m_vecOperators[0].vecParameters.assign(3, SParameter());
        preset.m_vecOperators[0].vecParameters[0].pfValues[0] = 0.75f;
        const std::vector<SParameter> before = preset.m_vecOperators[0].vecParameters;
        QString log;
        bool pageShown = true;
        {
            // The capture has to cover the loading too, as that already logs the refused "select".
            // The text is read before the scope ends, and the checks run after it so that their
            // own messages are not swallowed.
            StdoutCapture out;
            Dock().SetCurrentPostProcessing(&preset); // selects row 0
            pageShown = Dock().m_pParameterStack->isVisibleTo(&Dock());
            // A control of the page the unknown hash maps to (entry 0: a layer row and a geometry).
            Dock().ParameterPage(0).vecComboBox[0]->setCurrentIndex(3);
            // Both calls get the row of the unknown operator; accepting them would use entry 0's
            // defaults or add a third operator.
            Dock().resetOperator(Dock().m_pChosenFilterList->item(0));
            Dock().copyOperator(Dock().m_pChosenFilterList->item(0));
            log = out.Text();
        }
        QVERIFY(!pageShown);
        // The four refusals share one message that differs in the action's name, so one pattern
        // checks them all.
        for (const char* action : {"select", "value change", "reset", "copy"})
            QVERIFY2(log.contains(QStringLiteral("PostProcessingDock: %1 refused - operator 0 (VX_calcPixelNowhere) is "
                                                 "not in the catalogue")
                                      .arg(QLatin1String(action))),
                     qPrintable(log));
        QCOMPARE(preset.m_vecOperators.size(), size_t(2));
        // Compares the type and all 256 values of each parameter, so even a write beyond the
        // values in use would be noticed.
        QVERIFY(std::equal(before.begin(), before.end(), preset.m_vecOperators[0].vecParameters.begin(),
                           [](SParameter const& a, SParameter const& b) {
                               return a.eType == b.eType && std::equal(a.pfValues, a.pfValues + 256, b.pfValues);
                           }));
        // Selecting a known operator shows its page again.
        Dock().m_pChosenFilterList->setCurrentRow(1);
        QVERIFY(Dock().m_pParameterStack->isVisibleTo(&Dock()));
    }

    void withoutAPresetNothingHappens()
    {
        QSignalSpy recompute(&Dock(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
        // No preset has been set in this test; adding reports false and the bulk button below has
        // nothing to work on.
        QVERIFY(!Dock().addNewOperator(BrowserEntry("LC")));
        Dock().m_pFilterAllActivateButton->click();
        QCOMPARE(Dock().m_pChosenFilterList->count(), 0);
        QCOMPARE(recompute.count(), 0);
    }
};
// The class is declared in a .cpp file, so its moc output has to be included here for Q_OBJECT to
// link.
ZO_REGISTER_TEST(OperatorStackTest)
#include "operatorstack_test.moc"
