#include "hdrmainwindow.h"
#include "testregistry.h"

#include <QTest>

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTitle()
    {
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Zarn Orvella 2"));
    }
};

ZO_REGISTER_TEST(MainWindowTest)
#include "mainwindow_test.moc"
