// The program's console lines run through the log categories and still reach
// standard output as their plain text while Qt Test has its own message
// handler installed, which is the situation every window test reads them in.
#include "logcategories.h"
#include "postprocessing/dockfixture.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QLoggingCategory>
#include <QTest>

class LogCategoriesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    // Streamed lines go to std::cout (start-up sends it into its log), printf
    // lines to the process's standard output past it; by default info and
    // warnings are shown and debug lines are not.
    void defaultRulesShowInfoAndWarningsEachOnItsOutput()
    {
        StdoutCapture process;
        QString stream;
        {
            CaptureCout out;
            zoInfo(lcViews).noquote().nospace() << "CCompareDockWidget::SetUpdateLocked(): " << 1;
            zoInfo(lcApp) << "";
            zoWarning(lcMainWindow).noquote().nospace() << "DUPLICATE failed: "
                                                        << "/pictures/a.tif";
            zoInfo(lcModel, "%8.2f ms       Load: %s", 12.5, "/pictures/a.tif");
            zoInfo(lcMainWindow, "Threads: %d \r", 4);
            zoWarning(lcPostProcessing, "PPOperators: operator %s has %d parameter elements", "K_e", 12);
            zoDebug(lcBatch).noquote().nospace() << "a developer's trace";
            zoDebug(lcBatch, "another trace %d", 2);
            stream = out.Text();
        }
        QCOMPARE(stream, QStringLiteral("CCompareDockWidget::SetUpdateLocked(): 1\n"
                                        "\n"
                                        "DUPLICATE failed: /pictures/a.tif\n"));
        QCOMPARE(process.Text(), QStringLiteral("   12.50 ms       Load: /pictures/a.tif\n"
                                                "Threads: 4 \r\n"
                                                "PPOperators: operator K_e has 12 parameter elements\n"));
    }

    void rulesSwitchOneFolderOnOrOff()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zo.batch.debug=true\nzo.views.info=false"));
        CaptureCout out;
        zoDebug(lcBatch) << "batch trace";
        zoDebug(lcModel) << "model trace";
        zoInfo(lcViews) << "hidden view line";
        zoWarning(lcViews) << "view failure";
        QCOMPARE(out.Text(), QStringLiteral("batch trace\nview failure\n"));
    }

    // The streamed form reads like qDebug: spaces between items unless asked
    // otherwise, none after the last item, and the arguments are not evaluated
    // for a line that is switched off.
    void streamedLinesReadLikeQtMessages()
    {
        CaptureCout out;
        int evaluated = 0;
        const auto count = [&evaluated] { return ++evaluated; };
        zoInfo(lcApp) << "Total:" << 8 << "- Avail:" << 6.5;
        zoInfo(lcApp).noquote() << QStringLiteral("quoted?") << QByteArray("no");
        zoDebug(lcApp) << "never" << count();
        QCOMPARE(out.Text(), QStringLiteral("Total: 8 - Avail: 6.5\nquoted? no\n"));
        QCOMPARE(evaluated, 0);
    }
};

ZO_REGISTER_TEST(LogCategoriesTest)
#include "logcategories_test.moc"
