// The combo box: silent selection by index and data, unselectable entries,
// list open and close reports, right click in the list, focus-only wheel.
#include "GUI_ComboBox.h"
#include "controltesthelpers.h"
#include "testregistry.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

using namespace ControlTest;

namespace
{
// Text and data carry the index, so entry 3 can be found both as index 3 and as "data3".
void Fill(GUI::CComboBox* box)
{
    for (int i = 0; i < 5; ++i)
        box->addItem(QStringLiteral("Entry %1").arg(i), QStringLiteral("data%1").arg(i));
}
} // namespace

class ComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void silentSelection()
    {
        GUI::CComboBox box(nullptr, true);
        Fill(&box);
        QCOMPARE(box.focusPolicy(), Qt::StrongFocus);
        // Counts the changes that get out: the selections made with true must leave the count
        // alone, those made with false must raise it by one.
        QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
        box.SetCurrentIndex(2, true);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(changed.count(), 0);
        // A silent selection must not leave the box muted, or later choices by the user would go
        // unreported.
        QVERIFY(!box.signalsBlocked());
        box.SetCurrentIndex(1, false);
        QCOMPARE(changed.count(), 1);

        // Data that matches no entry keeps the current index instead of clearing the selection.
        box.SetCurrentIndexByData(QStringLiteral("DATA3"), false); // exact, case-sensitive
        QCOMPARE(box.currentIndex(), 1);
        box.SetCurrentIndexByData(QStringLiteral("nothing"), false);
        QCOMPARE(box.currentIndex(), 1);
        // The index moves from 1 to 3, yet the count stays at 1 because this call is silent.
        box.SetCurrentIndexByData(QStringLiteral("data3"), true);
        QCOMPARE(box.currentIndex(), 3);
        QCOMPARE(changed.count(), 1);
        box.SetCurrentIndexByData(QStringLiteral("data4"), false);
        QCOMPARE(changed.count(), 2);
    }

    void unselectableEntries()
    {
        GUI::CComboBox box(nullptr, false);
        Fill(&box);
        QCOMPARE(box.NumSelectableItems(), 5);
        box.EnableEntry(1, false);
        QVERIFY(!box.IsItemSelectable(1));
        QCOMPARE(box.NumSelectableItems(), 4);
        QCOMPARE(box.count(), 5); // still listed
        // The entry loses only its selectable flag; it stays enabled.
        QVERIFY(box.model()->flags(box.model()->index(1, 0)) & Qt::ItemIsEnabled);
        box.EnableEntry(1, true);
        QVERIFY(box.IsItemSelectable(1));
        // An index beyond the list is ignored. The two checks after it use the nearest invalid
        // indexes on either side of the five entries, -1 and 5.
        box.EnableEntry(17, false);
        QVERIFY(!box.IsItemSelectable(-1));
        QVERIFY(!box.IsItemSelectable(5));

        // Another model: nothing counts as selectable and nothing changes.
        GUI::CComboBox other(nullptr, false);
        // The box owns this model through its parent. Its flags must be left as they were by
        // EnableEntry().
        other.setModel(new QStringListModel({"a", "b"}, &other));
        QCOMPARE(other.NumSelectableItems(), 0);
        other.EnableEntry(0, false);
        QVERIFY(other.model()->flags(other.model()->index(0, 0)) & Qt::ItemIsSelectable);
    }

    void listOpenCloseAndRightClick()
    {
        QWidget window;
        auto* box = new GUI::CComboBox(&window, true);
        Fill(box);
        // Gives the popup a known current row, set before the spies exist so that it is not
        // counted.
        box->SetCurrentIndex(1, true);
        QVERIFY(ShowActive(&window));
        QSignalSpy highlighted(box, &QComboBox::highlighted);
        QSignalSpy closed(box, &GUI::CComboBox::SigListClosed);
        QSignalSpy menu(box, &GUI::CComboBox::SigContextMenu);
        QSignalSpy changed(box, &QComboBox::currentIndexChanged);

        box->showPopup();
        QVERIFY(box->view()->isVisible());
        QVERIFY(highlighted.count() >= 1);
        // Opening the list reports the current entry as highlighted, before the mouse has touched
        // a row.
        QCOMPARE(highlighted.at(0).at(0).toInt(), 1);

        QWidget* viewport = box->view()->viewport();
        // visualRect() gives viewport coordinates, which is why the events below go to the
        // viewport and not to the view.
        const QPoint row3 = box->view()->visualRect(box->model()->index(3, 0)).center();
        CaptureCout log;
        QContextMenuEvent request(QContextMenuEvent::Mouse, row3, viewport->mapToGlobal(row3));
        QApplication::sendEvent(viewport, &request);
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.at(0).at(0).toInt(), 3);
        QCOMPARE(menu.at(0).at(1).toPoint(), box->view()->mapToGlobal(row3));
        // A release over a row would normally choose it and close the list; with the right button
        // it must do neither.
        QTest::mouseRelease(viewport, Qt::RightButton, {}, row3);
        QVERIFY(box->view()->isVisible()); // the right click neither chose nor closed
        QCOMPARE(box->currentIndex(), 1);
        QVERIFY(log.Text().contains("GUI::CComboBox::eventFilter() -> RightButton."));
        QVERIFY(log.Text().contains("GUI::CComboBox::OnContextMenu() -> Index: 3"));

        // Beside every row: no request.
        const QPoint below(2, viewport->height() + 50);
        QContextMenuEvent outside(QContextMenuEvent::Mouse, below, viewport->mapToGlobal(below));
        QApplication::sendEvent(viewport, &outside);
        QCOMPARE(menu.count(), 1);

        box->hidePopup();
        QCOMPARE(closed.count(), 1);
        // The list is already closed, so a second call must not report another closing.
        box->hidePopup();
        QCOMPARE(closed.count(), 1);
        // Opening, right-clicking and closing together have not changed the selection.
        QCOMPARE(changed.count(), 0);
    }

    void wheelOnlyWithFocus()
    {
        ScrollPanel panel;
        auto* box = panel.Place(new GUI::CComboBox(nullptr, false));
        Fill(box);
        box->SetCurrentIndex(2, true);
        QVERIFY(ShowActive(panel.window.get()));
        QScrollBar* bar = panel.Bar();

        CaptureCout log;
        // One notch downwards. Without focus the box ignores the event, so it passes on to the
        // panel, which scrolls instead.
        Wheel(box, -120);
        QVERIFY(bar->value() > 0);
        QCOMPARE(box->currentIndex(), 2);
        QVERIFY(!box->hasFocus());
        QVERIFY(log.Text().contains("GUI::CComboBox::wheelEvent -> Ignored."));

        QVERIFY(Focus(box));
        // Set back to 0 after the box got the focus, so that a value of 0 after the next notch
        // shows that the panel did not get the event.
        bar->setValue(0);
        Wheel(box, -120);
        // The same notch now moves the selection by one entry, from 2 to 3.
        QCOMPARE(box->currentIndex(), 3);
        QCOMPARE(bar->value(), 0);
        QVERIFY(log.Text().contains("GUI::CComboBox::wheelEvent -> Proceed."));
    }
};

ZO_REGISTER_TEST(ComboBoxTest)
#include "combobox_test.moc"
