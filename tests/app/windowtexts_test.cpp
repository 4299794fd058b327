// Texts the user reads in the English interface: one version in the window
// title, the about window, the shortcut list and the supported RAW list; and
// no link to a home page the installation does not name.
#include "bundleinfo.h"
#include "hdraboutwindow.h"
#include "hdrmainwindow.h"
#include "hdrrawformatwindow.h"
#include "hdrshortcutwindow.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

namespace
{
QString PlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}
} // namespace

class WindowTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowNamesTheSameVersion()
    {
        InstalledTranslation english(QStringLiteral("en_GB"));
        if (!english.Installed())
            QSKIP("the English translation is not built");
        TemporaryHome home;
        HDRMainWindow w;
        const QString product = QStringLiteral("Zarn Orvella 2 Standard");
        const QString version = QStringLiteral("V2.24.02872");

        QVERIFY2(w.windowTitle().startsWith(product) && w.windowTitle().contains(QStringLiteral(") - ") + version),
                 qPrintable(w.windowTitle()));

        const QList<QTextBrowser*> aboutTexts = w.AboutWindow()->findChildren<QTextBrowser*>();
        QVERIFY(!aboutTexts.isEmpty());
        const QString aboutLine = aboutTexts.first()->toPlainText().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(aboutLine.startsWith(product + QStringLiteral(" - ") + version), qPrintable(aboutLine));
        // The line goes on with words of its own, never a dangling separator.
        QVERIFY2(!aboutLine.trimmed().endsWith(QLatin1Char('-')), qPrintable(aboutLine));

        QVERIFY2(PlainText(w.ShortcutWindow()->m_strText).contains(product + QStringLiteral(" - ") + version),
                 qPrintable(PlainText(w.ShortcutWindow()->m_strText).left(200)));

        w.RawformatWindow()->CreateText();
        QVERIFY2(PlainText(w.RawformatWindow()->m_strText).contains(product + QStringLiteral(" - ") + version),
                 qPrintable(PlainText(w.RawformatWindow()->m_strText).left(200)));
    }

    // The bundle sets no download server: the start page and the about window
    // leave the home-page paragraph out instead of showing a dead address.
    void noHomepageLinkWithoutAnAddress()
    {
        QVERIFY2(BundleInfo::DownloadServer().isEmpty(), "the test bundle names no server");
        QCOMPARE(BundleInfo::WithHomepage(QStringLiteral("<p>A</p><p>News: <a href=\"CODE_HOMEPAGEURL\">"
                                                         "code_homepageurl</a></p><p>B</p>"),
                                          QStringLiteral("https://example.org/")),
                 QStringLiteral("<p>A</p><p>B</p>"));

        InstalledTranslation english(QStringLiteral("en_GB"));
        if (!english.Installed())
            QSKIP("the English translation is not built");
        TemporaryHome home;
        HDRMainWindow w;
        for (const QString& text :
             {w.WelcomeText(), w.AboutWindow()->findChildren<QTextBrowser*>().value(0)->toHtml()}) {
            QVERIFY2(!text.contains(QStringLiteral("CODE_HOMEPAGEURL"), Qt::CaseInsensitive), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("href"), Qt::CaseInsensitive), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("zarn-orvella.example")), qPrintable(text));
        }
        QVERIFY(!w.WelcomeText().contains(QStringLiteral("News and help")));
        QVERIFY(w.WelcomeText().contains(QStringLiteral("Welcome to Zarn Orvella 2")));
    }
};

ZO_REGISTER_TEST(WindowTextsTest)
#include "windowtexts_test.moc"
