// The operator stack list: its context menu by place, the moves to the top and
// the bottom, and the record of a reorder that the dock follows.
#include "_qlistwidget.h"
#include "dockfixture.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{
// A list of `n` checked rows "0" .. "n-1".
void Fill(_QListWidget& list, int n)
{
    for (int i = 0; i < n; ++i) {
        // Passing the list as parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(QString::number(i), &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Emits itemChanged for a row already in the list, so a test that counts this signal must
        // create its spy after filling.
        item->setCheckState(Qt::Checked);
    }
}

QStringList Rows(_QListWidget const& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << list.item(i)->text();
    return rows;
}

QList<unsigned> OldIndices()
{
    // Entry i is the row from which the item now at row i came: {2, 0, 1} means that the third of
    // three went to the top. The list is static and so shared by all instances, and it describes
    // the latest move.
    return QList<unsigned>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end());
}

// Opens the real context menu over `row` (-1: below the rows), hands the
// running menu to `act` and closes it.
void WithContextMenu(_QListWidget& list, int row, std::function<void(QMenu*)> act)
{
    // Both positions are in viewport coordinates. The one for empty space is 3 pixels above the
    // bottom edge, so the list has to be taller than its rows; callers resize and show it first.
    const QPoint pos =
        row >= 0 ? list.visualItemRect(list.item(row)).center() : QPoint(5, list.viewport()->height() - 3);
    // The menu runs its own event loop and holds up sendEvent until it closes, so the timer is
    // started beforehand and fires inside that loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A menu that is not visible yet is tried again on the next tick.
        if (!menu || !menu->isVisible())
            return;
        // Stopped before act, so that an action which processes events cannot bring the callback
        // in a second time.
        poll.stop();
        act(menu);
        menu->close();
    });
    poll.start(10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list.viewport()->mapToGlobal(pos));
    // Sent to the viewport, as a real right click would be; the scroll area passes it on to the
    // list.
    QApplication::sendEvent(list.viewport(), &event);
    // Covers the case where no menu came up and the timer is still running.
    poll.stop();
}
} // namespace

class StackListWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void menuOffersWhatFitsThePlace()
    {
        // These four entries are compared by exactly these strings, and a dash stands for a
        // separator.
        const QString all = QStringLiteral("m_pFilterAllActivateAct"), upTo = QStringLiteral("m_pFilterAllToggleAct"),
                      single = QStringLiteral("m_pFilterAllSingleAct"),
                      none = QStringLiteral("m_pFilterAllDeactivateAct");
        const struct {
            const char* name;
            int rows;
            int row; // -1: empty space
            bool active;
            // The move entries depend on the place: the first row cannot go up, the last cannot go
            // down, and a lone row has neither, so the separator of that group is missing too. The
            // check state decides between aktivieren and deaktivieren.
            QStringList menu;
        } cases[] = {
            {"empty space", 3, -1, true, {all, none, "-", "alle entfernen"}},
            {"first row",
             3,
             0,
             true,
             {"deaktivieren", "-", all, upTo, single, none, "-", "kopieren", "zurücksetzen", "-", "zum Listenende", "-",
              "entfernen", "alle entfernen"}},
            {"last row, inactive",
             3,
             2,
             false,
             {"aktivieren", "-", all, upTo, single, none, "-", "kopieren", "zurücksetzen", "-", "zum Listenanfang", "-",
              "entfernen", "alle entfernen"}},
            {"middle row",
             3,
             1,
             true,
             {"deaktivieren", "-", all, upTo, single, none, "-", "kopieren", "zurücksetzen", "-", "zum Listenanfang",
              "zum Listenende", "-", "entfernen", "alle entfernen"}},
            {"only row",
             1,
             0,
             true,
             {"deaktivieren", "-", all, upTo, single, none, "-", "kopieren", "zurücksetzen", "-", "entfernen",
              "alle entfernen"}},
        };
        for (auto const& c : cases) {
            _QListWidget list(nullptr);
            Fill(list, c.rows);
            QListWidgetItem* item = c.row >= 0 ? list.item(c.row) : nullptr;
            if (item && !c.active)
                item->setCheckState(Qt::Unchecked);
            QMenu menu;
            // Fills a menu without opening it, so no event loop or shown list is needed here.
            list.FillContextMenu(menu, item);
            QCOMPARE(MenuTexts(menu), c.menu);
        }
    }

    void realMenuOverEmptySpaceHasNoRowActions()
    {
        _QListWidget list(nullptr);
        list.resize(200, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        Fill(list, 2);
        QStringList texts;
        WithContextMenu(list, -1, [&](QMenu* menu) { texts = MenuTexts(*menu); });
        QCOMPARE(texts, QStringList({"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "-", "alle entfernen"}));
        // The context item does not outlast the menu, so a later action cannot act on a stale row.
        QVERIFY(!list.m_pContextItem);
    }

    void movingTheThirdOfFiveToTheTopRecordsTheOldRows()
    {
        _QListWidget list(nullptr);
        list.resize(200, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        Fill(list, 5);
        // The current row starts at 4, so that its change to 0 below comes from the move.
        list.setCurrentRow(4);
        // Both spies come after setCurrentRow, which itself emits currentRowChanged.
        QSignalSpy order(&list, &_QListWidget::orderChanged);
        QSignalSpy current(&list, &QListWidget::currentRowChanged);
        WithContextMenu(list, 2, [](QMenu* menu) {
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String("zum Listenanfang"))
                    a->trigger();
        });
        QCOMPARE(Rows(list), QStringList({"2", "0", "1", "3", "4"}));
        // Row 0 came from row 2, rows 1 and 2 from rows 0 and 1, and the last two stayed.
        QCOMPARE(OldIndices(), QList<unsigned>({2, 0, 1, 3, 4}));
        QCOMPARE(order.count(), 1);
        QCOMPARE(list.currentRow(), 0);
        QCOMPARE(current.count(), 0); // the move itself reports no selection

        // To the bottom: the row now first goes last.
        list.m_pContextItem = list.item(0);
        // Acts on the context item set by hand above, as if the menu had been opened over that
        // row.
        list.m_pBottomAct->trigger();
        QCOMPARE(Rows(list), QStringList({"0", "1", "3", "4", "2"}));
        // The record refers to the rows just before this move, not to the texts: the item "2"
        // stood at row 0, so the 0 comes last. The earlier record is replaced, not combined.
        QCOMPARE(OldIndices(), QList<unsigned>({1, 2, 3, 4, 0}));
        QCOMPARE(list.currentRow(), 4);
        QCOMPARE(order.count(), 2);
    }

    void equalNamesAreToldApartByIdentity()
    {
        _QListWidget list(nullptr);
        for (int i = 0; i < 3; ++i)
            new QListWidgetItem(QStringLiteral("same"), &list);
        QListWidgetItem* last = list.item(2);
        list.m_pContextItem = last;
        list.m_pTopAct->trigger();
        // Comparing pointers shows that the very item was moved, which the equal texts could not
        // tell, and that no copy was made.
        QCOMPARE(list.item(0), last);
        QCOMPARE(OldIndices(), QList<unsigned>({2, 0, 1}));
    }

    void aDropThatMovesNothingReportsNoReorder()
    {
        // The using declaration makes the protected dropEvent callable from the test.
        struct SDropList : _QListWidget {
            SDropList() : _QListWidget(nullptr) {}
            using _QListWidget::dropEvent;
        } list;
        list.setDragDropMode(QAbstractItemView::InternalMove);
        Fill(list, 3);
        // Wrong values and one entry too many, so that the result below proves the whole record
        // was rewritten by the drop.
        _QListWidget::OldIndexList = {9, 9, 9, 9};
        QSignalSpy order(&list, &_QListWidget::orderChanged);
        QMimeData data;
        // Plain text is not the item format that Qt's list models decode, so the drop inserts no
        // row.
        data.setText(QStringLiteral("nothing a row is made of"));
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        list.dropEvent(&drop);
        QCOMPARE(Rows(list), QStringList({"0", "1", "2"}));
        // Each row maps to itself, and because of that orderChanged is not emitted.
        QCOMPARE(OldIndices(), QList<unsigned>({0, 1, 2}));
        QCOMPARE(order.count(), 0);
    }

    void activatingGoesThroughItemChangedNotOrderChanged()
    {
        _QListWidget list(nullptr);
        Fill(list, 2);
        // Created after Fill, whose setCheckState calls would otherwise be counted.
        QSignalSpy changed(&list, &QListWidget::itemChanged);
        QSignalSpy order(&list, &_QListWidget::orderChanged);
        list.m_pContextItem = list.item(1);
        list.m_pDeactivateAct->trigger();
        QCOMPARE(list.item(1)->checkState(), Qt::Unchecked);
        list.m_pActivateAct->trigger();
        QCOMPARE(list.item(1)->checkState(), Qt::Checked);
        // One itemChanged for deactivating and one for activating, with the order untouched.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(order.count(), 0);
    }

    void actionsReachTheirSignals()
    {
        _QListWidget list(nullptr);
        Fill(list, 2);
        // The second row, so an action that wrongly took the first one would be noticed.
        list.m_pContextItem = list.item(1);
        const struct {
            QAction* action;
            // Signatures as text let signals with and without arguments share one table. A
            // signature that does not match makes the spy invalid, and the count stays at 0.
            QByteArray signal;
        } cases[] = {
            {list.m_pFilterAllActivateAct, SIGNAL(contextFilterAllActivate())},
            {list.m_pFilterAllToggleAct, SIGNAL(contextFilterAllToggle())},
            {list.m_pFilterAllSingleAct, SIGNAL(contextFilterAllSingle())},
            {list.m_pFilterAllDeactivateAct, SIGNAL(contextFilterAllDeactivate())},
            {list.m_pCopyAct, SIGNAL(itemContextCopyClicked(QListWidgetItem*))},
            {list.m_pResetAct, SIGNAL(itemContextResetClicked(QListWidgetItem*))},
            {list.m_pRemoveAct, SIGNAL(itemContextRemoveClicked(QListWidgetItem*))},
            {list.m_pRemoveAllAct, SIGNAL(itemContextRemoveAllClicked())},
        };
        for (auto const& c : cases) {
            QSignalSpy spy(&list, c.signal.constData());
            c.action->trigger();
            QVERIFY2(spy.count() == 1, c.signal.constData());
            // The actions for one row pass the context item along; those for the whole list have
            // no argument to compare.
            if (!spy.first().isEmpty())
                QCOMPARE(spy.first().first().value<QListWidgetItem*>(), list.item(1));
        }
    }
};
ZO_REGISTER_TEST(StackListWidgetTest)
#include "stacklistwidget_test.moc"
