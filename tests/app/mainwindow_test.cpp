#include "hdrmainwindow.h"
#include "testregistry.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTitle()
    {
        // An empty home: no recovery project to offer.
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Zarn Orvella 2"));
    }
};

ZO_REGISTER_TEST(MainWindowTest)
#include "mainwindow_test.moc"
