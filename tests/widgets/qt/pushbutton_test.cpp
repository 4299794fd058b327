// Push buttons, the button group and the hide capsules: icons per enabled
// state, tooltip switch, modified border, context-menu ids, at-most-one-checked
// groups with and without allow-none, and capsules that show and enable one
// object at a time.
#include "GUI_ButtonGroup.h"
#include "GUI_HideCapsule.h"
#include "GUI_PushButton.h"
#include "controltesthelpers.h"
#include "testregistry.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace ControlTest;

namespace
{
// Two calls give icons with different cache keys, while copies of one icon share its key. That
// lets a test tell which icon a button holds.
QIcon Solid(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Three checkable buttons with ids 0, 1, 2 in a group.
struct Group {
    // Declared before the group, so it is destroyed after it: the buttons, which are children of
    // the window, outlive the group.
    QWidget window;
    GUI::CButtonGroup group;
    // Plain pointers owned by the window. After a test deletes a button its entry dangles, so
    // Checked() must not be called from then on.
    GUI::CPushButton* buttons[3];
    // Ids are given in the order of adding, so id, position in the group and array index agree for
    // these three buttons.
    explicit Group(bool allowNone) : group(allowNone, nullptr)
    {
        auto* layout = new QHBoxLayout(&window);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new GUI::CPushButton(QString::number(i), &window, false);
            buttons[i]->setCheckable(true);
            layout->addWidget(buttons[i]);
            group.AddButton(buttons[i], i);
        }
        window.show();
    }
    // One character per button in id order: "-x-" means that the button with id 1 alone is
    // checked.
    QString Checked() const
    {
        QString s;
        for (auto* b : buttons)
            s += b->isChecked() ? "x" : "-";
        return s;
    }
};
} // namespace

// The slots drive the controls with simulated clicks or hand-made events and compare the resulting
// state with what signal spies and captured console output recorded. Group supplies a fresh window
// with three buttons to the slots that test the button group; the other slots create their own
// widgets.
class PushButtonTest : public QObject
{
    Q_OBJECT

private slots:
    // The clicks go to ids 1, 2 and 2 again. With allow-none the third click unchecks the button
    // and reports -1; without it the button stays checked and no third report comes.
    void groupKeepsAtMostOneChecked_data()
    {
        QTest::addColumn<bool>("allowNone");
        QTest::addColumn<QString>("afterSecondClick");
        QTest::addColumn<QList<int>>("reports");
        QTest::addColumn<bool>("refused");
        QTest::newRow("allow none") << true << "---" << QList<int>{1, 2, -1} << false;
        QTest::newRow("one always checked") << false << "--x" << QList<int>{1, 2} << true;
    }
    void groupKeepsAtMostOneChecked()
    {
        QFETCH(bool, allowNone);
        QFETCH(QString, afterSecondClick);
        QFETCH(QList<int>, reports);
        QFETCH(bool, refused);
        Group g(allowNone);
        QSignalSpy pressed(&g.group, &GUI::CButtonGroup::SigButtonPressed);
        QTest::mouseClick(g.buttons[1], Qt::LeftButton);
        QCOMPARE(g.Checked(), QString("-x-"));
        QTest::mouseClick(g.buttons[2], Qt::LeftButton);
        QCOMPARE(g.Checked(), QString("--x"));
        // Only the third click is of interest here, so capturing starts after the first two.
        CaptureCout log;
        QTest::mouseClick(g.buttons[2], Qt::LeftButton); // unchecking the checked one
        QCOMPARE(g.Checked(), afterSecondClick);
        QList<int> got;
        for (const auto& args : pressed)
            got << args.at(0).toInt();
        QCOMPARE(got, reports);
        // Compared with the flag rather than just verified, so the message must also be absent in
        // the allow-none row.
        QCOMPARE(log.Text().contains("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."), refused);
        // Expected in both rows, whether or not the click is refused. The search text cannot match
        // the refusal line, which continues with "->" instead of "-1".
        QVERIFY(log.Text().contains("CButtonGroup::OnButtonClicked(): -1"));
    }

    void groupSetByIdAndRefusedButtons()
    {
        Group g(false);
        QSignalSpy pressed(&g.group, &GUI::CButtonGroup::SigButtonPressed);
        QSignalSpy toggled(g.buttons[0], &QAbstractButton::toggled);
        // The second argument decides about the report: with true the spy stays at 0, with false
        // the next call raises it to 1.
        g.group.SetEnabledButtonById(0, true);
        QCOMPARE(g.Checked(), QString("x--"));
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(toggled.count(), 0); // the group checks silently
        // An id of -1 unchecks all the buttons, even though this group was built without
        // allow-none and would refuse the same by click.
        g.group.SetEnabledButtonById(-1, false);
        QCOMPARE(g.Checked(), QString("---"));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), -1);
        g.group.SetEnabledButtonById(7, false); // no button has it: all unchecked, still reported
        QCOMPARE(pressed.count(), 2);
        g.group.UpdateButtonStatesByIdx(2);
        QCOMPARE(g.Checked(), QString("--x"));

        // Refused additions leave the group as it was.
        auto* extra = new GUI::CPushButton(&g.window, false);
        g.group.AddButton(extra, 1);        // id in use
        g.group.AddButton(extra, -3);       // negative id
        g.group.AddButton(nullptr, 5);      // no button
        g.group.AddButton(g.buttons[0], 9); // already in the group
        // The buttons hold positions 0 to 2, so an invalid position 3 shows that none of the four
        // calls appended anything.
        QVERIFY(!g.group.IsIndexValid(3));
        QCOMPARE(g.group.FindButtonById(9), -1);
        QCOMPARE(g.group.FindButtonByPtr(extra), -1);
        // The same button is accepted once it comes with a free id, and it lands at the next
        // position, 3.
        g.group.AddButton(extra, 3);
        QCOMPARE(g.group.FindButtonByPtr(extra), 3);
        QCOMPARE(g.group.FindButtonById(3), 3);

        g.group.SetEnabled(false);
        for (auto* b : g.buttons)
            QVERIFY(!b->isEnabled());

        delete g.buttons[1]; // a button that goes away is skipped, not touched
        g.group.UpdateButtonStatesById(1);
        // The entry of the deleted button keeps its place, so the positions of the buttons after
        // it do not shift.
        QCOMPARE(g.group.FindButtonById(1), 1);
    }

    void iconsFollowTheEnabledState()
    {
        QWidget window;
        auto* both = new GUI::CPushButton(&window, false);
        auto* onlyDisabled = new GUI::CPushButton(QStringLiteral("x"), &window, false);
        const QIcon on = Solid(Qt::green), off = Solid(Qt::gray);
        both->SetIcon(on, off);
        onlyDisabled->SetIcon(QIcon(), off);
        QVERIFY(both->icon().isNull()); // from the next show on
        window.show();
        // Comparing cache keys proves that it is this very icon and not one that merely looks
        // alike.
        QCOMPARE(both->icon().cacheKey(), on.cacheKey());
        both->setEnabled(false);
        QCOMPARE(both->icon().cacheKey(), off.cacheKey());
        both->setEnabled(true);
        QCOMPARE(both->icon().cacheKey(), on.cacheKey());
        // Without an icon for the enabled state the one for the disabled state is not used either:
        // the button stays bare.
        onlyDisabled->setEnabled(false);
        QVERIFY(onlyDisabled->icon().isNull());
        QVERIFY(!both->isDefault() && !both->autoDefault());
    }

    void tooltipSwitchAndModifiedBorder()
    {
        QWidget window;
        window.resize(200, 100);
        auto* button = new GUI::CPushButton(QStringLiteral("b"), &window, false);
        auto* other = new QWidget(&window);
        other->setGeometry(100, 0, 50, 50);
        button->setToolTip(QStringLiteral("help"));
        QVERIFY(ShowActive(&window));

        // A tooltip of another widget is put up first, so the test can see that the switched-off
        // button closes what is showing, not merely that it opens nothing.
        QToolTip::showText(other->mapToGlobal(QPoint(5, 5)), QStringLiteral("elsewhere"), other);
        QVERIFY(QToolTip::isVisible());
        button->SetTooltipEnabled(false);
        // Sent directly, which avoids waiting for the hover delay. A true result from sendEvent
        // means that the event was handled.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QApplication::sendEvent(button, &help));
        // QToolTip hides after a short delay, hence the repeated check.
        QTRY_VERIFY(!QToolTip::isVisible());

        button->SetTooltipEnabled(true);
        QApplication::sendEvent(button, &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("help"));
        QToolTip::hideText();

        button->setStyleSheet(QStringLiteral("QPushButton { color: blue; }"));
        button->SetModifiedColor(QColor(0, 0x80, 0xff));
        button->SetModified(true);
        // The exact match shows that the border rule replaces the earlier style sheet instead of
        // being added to it. Switching modified off then leaves the sheet empty; the blue text
        // does not return.
        QCOMPARE(button->styleSheet(), QStringLiteral("QPushButton { border: 2px solid #0080ff; }"));
        button->SetModified(false);
        QVERIFY(button->styleSheet().isEmpty());
    }

    void enterAndLeaveOnlyWhileEnabled()
    {
        GUI::CPushButton button(nullptr, false);
        QSignalSpy enter(&button, &GUI::CPushButton::SigEnter);
        QSignalSpy leave(&button, &GUI::CPushButton::SigLeave);
        // The hover events are built by hand, so the real mouse pointer plays no part.
        QHoverEvent in(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
        QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
        QApplication::sendEvent(&button, &in);
        QApplication::sendEvent(&button, &out);
        button.setEnabled(false);
        QApplication::sendEvent(&button, &in);
        QApplication::sendEvent(&button, &out);
        // Two rounds were sent, one enabled and one disabled. A count of one each means that the
        // disabled round added nothing.
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
    }

    void silentCheck()
    {
        GUI::CPushButton button(nullptr, false);
        button.setCheckable(true);
        QSignalSpy toggled(&button, &QAbstractButton::toggled);
        // The second argument asks for silence: true keeps toggled from being emitted, false lets
        // it out.
        button.SetChecked(true, true);
        QVERIFY(button.isChecked());
        QCOMPARE(toggled.count(), 0);
        button.SetChecked(false, false);
        QCOMPARE(toggled.count(), 1);
        // Being silent must not leave the button's signals blocked afterwards.
        QVERIFY(!button.signalsBlocked());
    }

    void contextMenuIds()
    {
        struct Case {
            int id;
            bool checkedOnly, checked, enabled, emits;
        };
        // In order: checked as demanded; demanded but unchecked; unchecked with no demand;
        // negative id; disabled button. The first and the third emit.
        const Case cases[] = {
            {3, true, true, true, true},     {3, true, false, true, false},  {3, false, false, true, true},
            {-1, false, false, true, false}, {3, false, true, false, false},
        };
        for (const Case& c : cases) {
            GUI::CContextMenuPushButton button(nullptr);
            button.setCheckable(true);
            button.setChecked(c.checked);
            button.setEnabled(c.enabled);
            button.SetContextMenuId(c.id);
            button.SetCheckedOnly(c.checkedOnly);
            QSignalSpy menu(&button, &GUI::CContextMenuPushButton::SigContextMenu);
            // Local and global positions differ on purpose, so the check below can tell that the
            // signal carries the global one.
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(103, 204));
            QApplication::sendEvent(&button, &e);
            QCOMPARE(menu.count(), c.emits ? 1 : 0);
            if (c.emits) {
                QCOMPARE(menu.at(0).at(0).toInt(), 3);
                QCOMPARE(menu.at(0).at(1).toPoint(), QPoint(103, 204));
            }
        }
    }

    void opacityButtonFades()
    {
        GUI::COpacityPushButton button(nullptr);
        button.setText(QStringLiteral("MMMM"));
        button.resize(120, 30);
        button.show();
        // Renders the button onto white and returns the lowest grey value found, from 0 for black
        // to 255 for white. The text is normally the darkest part, so the value rises as the
        // button fades.
        auto darkest = [&] {
            QImage image(button.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            // Passing DrawChildren alone leaves out the window background, which would otherwise
            // cover the white.
            button.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            int d = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    d = qMin(d, qGray(image.pixel(x, y)));
            return d;
        };
        const int opaque = darkest();
        button.SetOpacity(0.25f);
        const int faded = darkest();
        // Black text at opacity 0.25 over white comes to about 0.75 * 255 = 191, well past the
        // margin of 100. The message prints both values on failure.
        QVERIFY2(faded > opaque + 100, qPrintable(QStringLiteral("%1 %2").arg(opaque).arg(faded)));
    }

    void capsuleShowsAndEnablesOneObject()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* capsule = new GUI::CSliderHideCapsule(&window);
        layout->addWidget(capsule);
        auto* first = new GUI::CSlider(&window, QStringLiteral("a"), QStringLiteral("l"), QStringLiteral("r"));
        auto* second = new GUI::CSlider(&window, QStringLiteral("b"), QStringLiteral("l"), QStringLiteral("r"));
        first->setFixedSize(200, 40);
        QCOMPARE(capsule->AddObject(first), 0);
        QCOMPARE(capsule->AddObject(second), 1);
        QCOMPARE(capsule->AddObject(first), 0); // already in
        QCOMPARE(capsule->AddObject(nullptr), -1);
        // Two objects but three pages: the capsule has one page of its own at index 0, which is
        // shown when nothing is selected. Page indexes therefore differ from the numbers AddObject
        // returns.
        QCOMPARE(capsule->count(), 3);
        // The second slider was given no fixed size and does not change this.
        QCOMPARE(capsule->minimumSize(), QSize(200, 40)); // the first object's geometry
        QCOMPARE(capsule->widget(0)->maximumSize(), QSize(200, 40));
        window.show();

        capsule->SelectObject(1);
        QCOMPARE(capsule->currentWidget(), second);
        QVERIFY(second->IsEnabled());
        QVERIFY(!first->IsEnabled());
        // Selecting -1 brings up page 0 and disables both sliders, so neither stays active while
        // hidden.
        capsule->SelectObject(-1);
        QCOMPARE(capsule->currentIndex(), 0);
        QVERIFY(!first->IsEnabled() && !second->IsEnabled());
        QCOMPARE(capsule->currentWidget()->size(), capsule->size());
        capsule->SelectObject(0);
        QCOMPARE(capsule->currentWidget(), first);
        QVERIFY(first->IsEnabled() && !second->IsEnabled());

        QCOMPARE(capsule->GetObject(1), second);
        CaptureCout log;
        QCOMPARE(capsule->GetObject(5), nullptr);
        // An exact comparison, so the lookup must print this one line and nothing else.
        QCOMPARE(log.Text(), QStringLiteral("GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n"));

        GUI::CPushButtonHideCapsule buttons(nullptr);
        // Created without a parent. Adding them makes the capsule their parent, as the last check
        // shows, so they are deleted along with it.
        auto* b0 = new QPushButton;
        auto* b1 = new QPushButton;
        buttons.AddObject(b0);
        buttons.AddObject(b1);
        buttons.SelectObject(0);
        QVERIFY(b0->isEnabled() && !b1->isEnabled());
        QCOMPARE(b0->parentWidget(), &buttons);
    }
};

ZO_REGISTER_TEST(PushButtonTest)
#include "pushbutton_test.moc"
