// The browser lists of the post-processing dock: the category switches, the
// search and the panorama filter, the section headers, the order of the
// entries and the lists' context menus.
#include "GUI_LineEdit.h"
#include "dockfixture.h"
#include "hdrcollapsible.h"
#include "hdrpostprocesslistwidget.h"
#include "testregistry.h"

#include <QBuffer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Asks each row for its own hidden flag rather than whether it is painted, so the count holds
// without the dock being on screen. An empty list gives 0.
int Shown(QListWidget const* list)
{
    int n = 0;
    for (int r = 0; r < list->count(); ++r)
        n += list->item(r)->isHidden() ? 0 : 1;
    return n;
}

// Searches all descendants of the section, not just direct children, and wants the whole text
// equal, so the counts in a header such as "(14/41)" are checked along with its title.
bool HasHeader(QWidget const* section, QString const& text)
{
    for (QLabel* label : section->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// A catalogue document of operators "name:type" with kernels K_<i>.
SPPCatalogueDocument Document(QStringList const& operators, int firstKernel = 0)
{
    QByteArray xml = "<operators>";
    for (int i = 0; i < operators.size(); ++i) {
        // Each entry must contain a colon, because parts[1] is read without a check. Names go into
        // the XML unescaped, so they must be free of quotes, ampersands and angle brackets.
        const QStringList parts = operators[i].split(QLatin1Char(':'));
        // Kernels are numbered on from firstKernel: with 10, the third entry gets K_12. A second
        // document for the same dock can thus avoid the kernels of the first.
        xml += "<operator visible=\"1\" name=\"" + parts[0].toUtf8() + "\" kernel=\"K_" +
               QByteArray::number(firstKernel + i) + "\" type=\"" + parts[1].toUtf8() + "\"/>";
    }
    xml += "</operators>";
    return Parse(xml);
}

// Adds the operators to the dock's catalogue and lists the catalogue again.
void AddOperators(HDRPostProcessingDockWidget& dock, QStringList const& operators, int firstKernel = 0)
{
    {
        StdoutCapture quiet;
        dock.AddToStackedWidgetFromDoc(Document(operators, firstKernel));
    }
    // The refill lists the whole catalogue, not just the additions, so without emptying both lists
    // the built-in entries would appear twice.
    dock.m_pTonemappingList->clear();
    dock.m_pPostProcessList->clear();
    dock.AddEffectsToListWidgets();
    // The filters must run after the refill: clearing threw away the old items together with their
    // hidden state.
    dock.updateFilterTMList();
    dock.updateFilterList();
}
} // namespace

// Each test slot builds its own dock, so operators added or switches moved in one test don't reach
// the next.
class OperatorBrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void filterFollowsSearchCategoriesAndPanorama()
    {
        // The built-in catalogue: 5 mask, 5 enhance, 18 exposure, 9 colour, 3 smooth,
        // 1 artwork operator; 7 of the 41 are not for panoramas.
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        QCOMPARE(d.m_pPostProcessList->count(), 41);
        // Takes a pointer to a button member instead of a button, so that the table below can name
        // buttons as &D::member and loop over several of them.
        const auto click = [&d](QPushButton* HDRPostProcessingDockWidget::*b) { (d.*b)->click(); };
        using D = HDRPostProcessingDockWidget;
        // The cases run in order on one dock and build on each other: category and panorama
        // switches carry over, only the search text is reset. Masks alone show 5, colours add 9
        // for 14, and the other four add 5 + 18 + 3 + 1 for 41. Moving or removing a row changes
        // the counts expected after it.
        const struct {
            const char* what;
            std::function<void()> set;
            int shown;
        } cases[] = {
            {"start", [] {}, 41},
            {"search in lower case", [&] { d.m_pFilterSearchLineEdit->setText(QStringLiteral("contrast")); }, 1},
            {"search in upper case", [&] { d.m_pFilterSearchLineEdit->setText(QStringLiteral("SCHÄRFEN")); }, 2},
            {"no category", [&] { d.m_pPostProcessList->m_pFilterNoneAct->trigger(); }, 0},
            {"masks only", [&] { d.m_pPostProcessList->m_pFilterMaskAct->trigger(); }, 5},
            {"masks and colours", [&] { click(&D::m_pFilterColorizeButton); }, 14},
            {"then enhance, exposure, smooth, artwork",
             [&] {
                 // A click toggles a category, so this switches the four on only because "no
                 // category" switched them off earlier.
                 for (auto b : {&D::m_pFilterEnhanceButton, &D::m_pFilterExposureButton, &D::m_pFilterSmoothButton,
                                &D::m_pFilterArtisticButton})
                     click(b);
             },
             41},
            {"masks off", [&] { d.m_pPostProcessList->m_pFilterMaskAct->trigger(); }, 36},
            {"masks on again", [&] { d.m_pPostProcessList->m_pFilterMaskAct->trigger(); }, 41},
            {"panorama only", [&] { click(&D::m_pFilterPanoramaButton); }, 34},
            {"panorama only, a search for a flat-only operator",
             [&] { d.m_pFilterSearchLineEdit->setText(QStringLiteral("vignett")); }, 0},
            {"all: the panorama switch stays",
             [&] {
                 d.m_pFilterSearchLineEdit->clear();
                 // All categories with entries are already on here, so switching them off first
                 // gives the next action something to restore. The result is 34 rather than 41
                 // because the panorama switch survives both actions.
                 d.m_pPostProcessList->m_pFilterNoneAct->trigger();
                 d.m_pPostProcessList->m_pFilterAllAct->trigger();
             },
             34},
        };
        for (auto const& c : cases) {
            // Without this, the search of the case before would go on narrowing the list, and
            // "panorama only, a search" would spoil the row after it.
            d.m_pFilterSearchLineEdit->clear();
            c.set();
            QVERIFY2(
                Shown(d.m_pPostProcessList) == c.shown,
                qPrintable(QStringLiteral("%1: %2 shown").arg(QLatin1String(c.what)).arg(Shown(d.m_pPostProcessList))));
            // The first number follows the filter while the total stays at 41, even when nothing
            // is shown.
            QVERIFY2(
                HasHeader(d.m_pPostProcessCollapsible, QStringLiteral("Post-Processing Filter (%1/41)").arg(c.shown)),
                c.what);
        }
        // The search never touches the tone-mapping list.
        QVERIFY(HasHeader(d.m_pTonemappingCollapsible, QStringLiteral("Tonemapping (0/0)")));
    }

    // The added names arrive unsorted and in mixed case. The geometry entries must follow the 41
    // built-in ones, ordered without regard to case, while the tone-mapping operators go to their
    // own list and leave no gap here.
    void entriesComeInTypeBlocksSortedByName()
    {
        auto dock = MakeQuietDock();
        AddOperators(*dock, {"beta:geometry", "Alpha:geometry", "gamma:geometry", "alpha:geometry", "T2:tonemapping",
                             "T1:tonemapping"});
        QStringList tail;
        for (int r = 41; r < dock->m_pPostProcessList->count(); ++r)
            tail << dock->m_pPostProcessList->item(r)->text();
        QCOMPARE(tail, QStringList({"Alpha", "alpha", "beta", "gamma"}));
        QCOMPARE(dock->m_pTonemappingList->item(0)->text(), QStringLiteral("T1"));
        // A geometry entry follows its own switch.
        dock->m_pFilterGeometryButton->click();
        // The list holds 45 entries by now; the click switches geometry off and hides the four
        // added ones.
        QCOMPARE(Shown(dock->m_pPostProcessList), 41);
    }

    void toneMappingListHeightFollowsItsEntries()
    {
        const struct {
            int entries;
            int height;
        } cases[] = {{2, 69}, {10, 177}};
        for (auto const& c : cases) {
            // A fresh dock for each case, since added operators stay in the catalogue: the second
            // case would otherwise start with the two entries of the first.
            auto dock = MakeQuietDock();
            QStringList ops;
            for (int i = 0; i < c.entries; ++i)
                ops << QStringLiteral("TM %1:tonemapping").arg(i);
            AddOperators(*dock, ops);
            QCOMPARE(dock->m_pTonemappingList->height(), c.height);
            // The single argument fills both places, so two entries expect "(2/2)".
            QVERIFY(HasHeader(dock->m_pTonemappingCollapsible, QStringLiteral("Tonemapping (%1/%1)").arg(c.entries)));
        }
    }

    void contextMenusOfferAddingOnlyOverAnEntry()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessListWidget* list = dock->m_pPostProcessList;
        const QStringList categories = {"m_pFilterMaskAct",     "m_pFilterEnhanceAct",  "m_pFilterGeometryAct",
                                        "m_pFilterExposureAct", "m_pFilterColorizeAct", "m_pFilterSmoothAct",
                                        "m_pFilterArtisticAct"};
        // The menus are filled directly and never opened, so no popup blocks the test.
        QMenu overEntry, overSpace, toneMapping, toneMappingSpace;
        list->FillContextMenu(overEntry, list->item(0));
        list->FillContextMenu(overSpace, nullptr);
        QCOMPARE(MenuTexts(overEntry),
                 QStringList({"hinzufügen", "-", "m_pFilterAllAct", "m_pFilterNoneAct", "-"}) + categories);
        QCOMPARE(MenuTexts(overSpace), QStringList({"m_pFilterAllAct", "m_pFilterNoneAct", "-"}) + categories);
        // The tone-mapping list is empty in this dock, so an entry of the other list is passed as
        // the one under the mouse.
        QVERIFY(dock->m_pTonemappingList->FillContextMenu(toneMapping, list->item(0)));
        QCOMPARE(MenuTexts(toneMapping), QStringList({"hinzufügen"}));
        // Without an entry this list has nothing to offer and returns false, whereas the filter
        // list still offers its categories.
        QVERIFY(!dock->m_pTonemappingList->FillContextMenu(toneMappingSpace, nullptr));

        // "hinzufügen" hands over the entry under the mouse.
        QSignalSpy add(list, &HDRTonemappingListWidget::contextItemAdd);
        // Set by hand in place of a right click. Row 3 differs from the row used above, so handing
        // over the first entry regardless would fail.
        list->m_pContextItem = list->item(3);
        list->m_pAddAct->trigger();
        QCOMPARE(add.count(), 1);
        QCOMPARE(add.first().first().value<QListWidgetItem*>(), list->item(3));
    }

    void hoverShowsTheOperatorsHelp()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessListWidget* list = dock->m_pPostProcessList;
        // Emitted directly, as no mouse moves over the list here. The entry's user data holds the
        // hash that leads back to its catalogue operator, whose kernel name the tooltip must
        // contain.
        emit list->itemEntered(list->item(0));
        const int idx = dock->FindOperatorListItemIdx(list->item(0)->data(Qt::UserRole).toUInt());
        QCOMPARE(list->toolTip(), QStringLiteral("<H3><p>tooltip ") +
                                      dock->m_CatalogueOperators[size_t(idx)].strKernel +
                                      QStringLiteral("</p></H3><p></p>"));
    }

    // A failed lookup yields index 0 and not -1, so callers can't tell an unknown hash from the
    // first entry by the result alone.
    void unknownHashesMapToTheFirstEntry()
    {
        auto dock = MakeQuietDock();
        QCOMPARE(dock->FindOperatorListItemIdx(SOperator::KernelHash(QStringLiteral("VX_calcPixelNowhere"))), 0);
        QCOMPARE(dock->FindOperatorListItem(12345u), dock->m_OperatorListItems[0]);
        // Both checks would fail with a plain character comparison, where capital B (66) sorts
        // before small a (97).
        QVERIFY(
            HDRPostProcessingDockWidget::caseInsensitiveLessThan(QStringLiteral("apple"), QStringLiteral("Banana")));
        QVERIFY(!HDRPostProcessingDockWidget::caseInsensitiveLessThan(QStringLiteral("B"), QStringLiteral("a")));
    }
};
ZO_REGISTER_TEST(OperatorBrowserTest)
#include "operatorbrowser_test.moc"
