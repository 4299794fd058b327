#include "globalstate.h"
#include "testregistry.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace
{
// Records what the state offers it; answers with `endOnEvent`.
struct Receiver : IGlobalStateReceiver {
    bool endOnEvent = false;
    int activated = 0;
    int deactivated = 0;
    QList<QEvent::Type> seen;
    QList<QObject*> receivers;
    void eventActivate() override { ++activated; }
    void eventDeactivate() override { ++deactivated; }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        seen << e->type();
        receivers << watched;
        return endOnEvent;
    }
};

// A window with a button; the button's clicked() tells whether a click got through.
struct Window {
    QWidget widget;
    QPushButton* button = new QPushButton(QStringLiteral("x"), &widget);
    Window()
    {
        (new QVBoxLayout(&widget))->addWidget(button);
        widget.show();
    }
};
} // namespace

class GlobalStateTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { CGlobalState::DeleteInstance(); }

    void clickGoesToReceiverFirstUntilItEndsTheState()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QSignalSpy clicked(w.button, &QPushButton::clicked);
        Receiver r;
        CGlobalState::Activate(&r);
        QCOMPARE(r.activated, 1);

        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(r.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));

        // The press that ends the state reaches the button; the release is no longer offered.
        r.endOnEvent = true;
        r.seen.clear();
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(r.deactivated, 1);
        QCOMPARE(r.seen, QList<QEvent::Type>{QEvent::MouseButtonPress});
        QVERIFY(CGlobalState::s_pInstance); // kept until replaced or deleted

        QTest::keyClick(w.button, Qt::Key_A);
        QCOMPARE(r.seen.size(), 1);
    }

    // Real input reaches the window first, which hands it to the widget under
    // the pointer: only the widget's copy is offered, so a click can both be
    // taken by the receiver and, once the state ends, reach its widget.
    void windowCopiesOfEventsAreNotOffered()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QSignalSpy clicked(w.button, &QPushButton::clicked);
        Receiver r;
        CGlobalState::Activate(&r);
        const QPoint centre = w.button->mapTo(&w.widget, w.button->rect().center());
        QTest::mouseClick(w.widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(r.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
        QCOMPARE(r.receivers, (QList<QObject*>{w.button, w.button}));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(r.deactivated, 0);

        r.endOnEvent = true;
        QTest::mouseClick(w.widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(r.deactivated, 1);
        QCOMPARE(clicked.count(), 1);
    }

    void offersOnlyButtonsKeysAndDrops()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        Receiver r;
        CGlobalState::Activate(&r);
        QTest::mouseMove(w.button);
        QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.button, &wheel);
        w.button->repaint();
        QTimerEvent timer(1);
        QCoreApplication::sendEvent(w.button, &timer);
        QVERIFY(r.seen.isEmpty());

        QTest::keyClick(w.button, Qt::Key_B);
        QTest::mouseDClick(w.button, Qt::LeftButton);
        QVERIFY(r.seen.contains(QEvent::KeyPress));
        QVERIFY(r.seen.contains(QEvent::KeyRelease));
        QVERIFY(r.seen.contains(QEvent::MouseButtonDblClick));
    }

    void secondActivationReplacesFirstSilently()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        Receiver first, second;
        CGlobalState::Activate(&first);
        CGlobalState::Activate(&second);
        QCOMPARE(first.deactivated, 0);
        QCOMPARE(second.activated, 1);
        QTest::mouseClick(w.button, Qt::LeftButton);
        QVERIFY(first.seen.isEmpty());
        QCOMPARE(second.seen.size(), 2);
    }

    void noInstanceCallsAreHarmless()
    {
        CGlobalState::Deactivate();
        CGlobalState::DeleteInstance();
        QVERIFY(!CGlobalState::s_pInstance);
    }

    void destroyedReceiverIsNoLongerCalled()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QSignalSpy clicked(w.button, &QPushButton::clicked);
        {
            Receiver r;
            CGlobalState::Activate(&r);
        }
        // Under a sanitizer a call into the dead receiver would be reported here.
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        CGlobalState::Deactivate();
    }
};

ZO_REGISTER_TEST(GlobalStateTest)
#include "globalstate_test.moc"
