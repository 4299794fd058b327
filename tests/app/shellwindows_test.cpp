// The usage counters and their report, the about, statistics and welcome
// windows, the start page, and the online texts against a local server.
#include "VX_settings.h"
#include "VX_system.h"
#include "filedownloader.h"
#include "hdraboutwindow.h"
#include "hdrmainwindow.h"
#include "hdrstatistic.h"
#include "hdrstatisticwindow.h"
#include "hdrwelcomewindow.h"
#include "options.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>

namespace
{
// A small HTTP server on 127.0.0.1 answering each path with a canned reply.
class CLocalServer : public QTcpServer
{
public:
    // The defaults describe a plain success with an empty body. extraHeader is written straight
    // before the blank line that ends the headers, so a non-empty one has to bring its own "\r\n".
    struct SReply {
        QByteArray status = "200 OK";
        QByteArray body;
        QByteArray extraHeader;
    };
    // Keys carry the leading slash, as the path in a request line does; Url() takes the path
    // without it and adds the slash itself.
    std::map<QByteArray, SReply> replies;
    // Counted before the path is looked up, so requests answered with 404 count too.
    int requests = 0;

    // With no port given, the system picks a free one, so parallel runs don't collide; Url() asks
    // serverPort() for the number.
    CLocalServer() { listen(QHostAddress::LocalHost); }
    QString Url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(QLatin1String(path));
    }

protected:
    // Overriding this bypasses the queue of pending connections, so the socket is built here from
    // the raw descriptor. The server is its parent, so no connection outlives the server.
    void incomingConnection(qintptr handle) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray request = socket->readAll();
            ++requests;
            // For "GET /ok HTTP/1.1" the second word is "/ok". value(1) gives an empty array when
            // there is no second word, and that ends in the 404 reply.
            const QByteArray path = request.split(' ').value(1);
            const auto it = replies.find(path);
            const SReply reply = it != replies.end() ? it->second : SReply{"404 Not Found", "missing", {}};
            socket->write("HTTP/1.1 " + reply.status + "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                          "\r\nConnection: close\r\n" + reply.extraHeader + "\r\n");
            socket->write(reply.body);
            // Closes only after the written bytes have gone out, so even the 10 MiB body isn't cut
            // off by this call.
            socket->disconnectFromHost();
        });
    }
};

// The data a downloader brought, or a null array when it reported no answer.
// A local server answers at once: a second is ample for an answer that is coming.
QByteArray Fetch(const QString& url, bool* answered, int waitMs = 3000)
{
    // The server lives in the same thread as the downloader, so both make progress only while
    // spy.wait() runs the event loop. Nothing can be answered between building the downloader and
    // attaching the spy.
    FileDownloader downloader{QUrl(url), nullptr};
    QSignalSpy spy(&downloader, &FileDownloader::downloaded);
    *answered = spy.wait(waitMs);
    return downloader.downloadedData();
}

// Serves twice: as the prefix of the keys in the version file, and as the product name expected in
// the notice.
const QString kKey = QStringLiteral("VERSION_NAME BROVA BROVA VERSION_NORMAL");

// One arg() call replaces each "%1" in the text, so a file of several lines needs the key only
// once.
QByteArray VersionFile(const QString& lines) { return lines.arg(kKey).toUtf8(); }
} // namespace

// QtTest runs each private slot as a test, with report_data supplying the rows for report. Where a
// TemporaryHome is used, it is declared before the windows and counters that work in it, so it is
// destroyed after them.
class ShellWindowsTest : public QObject
{
    Q_OBJECT

    // The update notice the version answer shows at start, "" when none.
    QString NoticeAfterVersionAnswer(HDRMainWindow& w, const QByteArray& body, double lateBy = 0.0)
    {
        // The answer is fetched completely before the window is asked to read it, so this server
        // may end with the call. The downloader belongs to the window and lives on after it.
        CLocalServer server;
        server.replies["/versions.ini"] = {"200 OK", body, {}};
        auto* downloader = new FileDownloader(QUrl(server.Url("versions.ini")), &w);
        QSignalSpy spy(downloader, &FileDownloader::downloaded);
        if (!spy.wait(3000))
            return QStringLiteral("<no answer>");
        w.SetVersionDownloader(downloader);
        // The window measures lateness from this time, in milliseconds. A lateBy of 2500 makes the
        // start look 2.5 seconds old without any waiting.
        w.SetInitEndTime(VX_UI_GetActualTime() - lateBy);
        // A timer of this call only: one left over would close a later box.
        QString shown;
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&] {
            // A message box blocks its caller until it is closed, so the text has to be read and
            // the box dismissed from inside the box's own event loop.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->close();
            }
        });
        // A zero timer fires on the next pass of an event loop, which is the box's loop once one
        // opens. If the call returns without running a loop, the timer is destroyed unfired and
        // shown stays empty.
        closer.start(0);
        w.getDownloadedVersionText();
        return shown;
    }

private slots:
    void countersFileAndRules()
    {
        TemporaryHome home;
        const QString folder = home.Path() + QStringLiteral("/stats/");
        const QString file = folder + QStringLiteral("statistic.ini");
        {
            // The object is still alive when the file is read below, so the constructor itself
            // must have written it.
            HDRStatistic stat(folder);
            const QSettings ini(file, QSettings::IniFormat);
            // The 80 counters plus six other entries, among them the two version values checked
            // next.
            QCOMPARE(ini.allKeys().size(), 86);
            QCOMPARE(ini.value(QStringLiteral("VERSION_BUILD")).toInt(), 2872);
            QCOMPARE(ini.value(QStringLiteral("VERSION_FAMILY")).toString(), QStringLiteral("Brova orvella"));
            int count = 0;
            const HDRStatistic::SCounter* counters = HDRStatistic::Counters(&count);
            QCOMPARE(count, 80);
            // A missing key would read as 0 here too; the total of 86 above is what guards against
            // that.
            for (int i = 0; i < count; ++i)
                QCOMPARE(ini.value(QLatin1String(counters[i].key)).toInt(), 0);
        }
        // Foreign keys stay, text reads 0, an unknown key still rewrites the file.
        {
            // The inner block matters: QSettings writes its changes at the latest when destroyed,
            // and the next HDRStatistic must find them on disk.
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("Foreign"), QStringLiteral("kept"));
            ini.setValue(QStringLiteral("m_iImagesSaved"), QStringLiteral("abc"));
            ini.setValue(QStringLiteral("m_iUndoSaved"), 7);
            ini.setValue(QStringLiteral("VERSION_BUILD"), 1);
        }
        HDRStatistic stat(folder);
        QCOMPARE(stat.Value(QStringLiteral("m_iImagesSaved")), 0);
        QCOMPARE(stat.Value(QStringLiteral("m_iUndoSaved")), 7);
        // Set back to 1 after the object has loaded, so a 2872 found later can only come from the
        // HandleValue call that follows. The temporary writes the file at the end of this
        // statement.
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("VERSION_BUILD"), 1);
        stat.HandleValue(QStringLiteral("no counter"), 5);
        {
            const QSettings ini(file, QSettings::IniFormat);
            QCOMPARE(ini.value(QStringLiteral("VERSION_BUILD")).toInt(), 2872);
            QCOMPARE(ini.value(QStringLiteral("Foreign")).toString(), QStringLiteral("kept"));
            QVERIFY(!ini.contains(QStringLiteral("no counter")));
        }
        // Maxima keep the largest value: equal, smaller and negative change nothing.
        for (int v : {500, 500, 20, -3})
            stat.HandleValue(QStringLiteral("m_iHighestPPCalcTime"), v);
        // Adding instead of keeping the maximum would give 500 + 500 + 20 - 3 = 1017.
        QCOMPARE(stat.Value(QStringLiteral("m_iHighestPPCalcTime")), 500);
        // No temporary file is left beside the counters.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("statistic.ini")}));
    }

    void twoThreadsLoseNoCount()
    {
        TemporaryHome home;
        HDRStatistic stat(home.Path() + QStringLiteral("/"));
        // The same loop runs once in the other thread and once in this one, against one shared
        // object: 200 + 200 = 400. A lost update between reading and writing a counter would leave
        // less.
        const auto count = [&stat] {
            for (int i = 0; i < 200; ++i)
                stat.HandleValue(QStringLiteral("m_iImagesSaved"), 1);
        };
        std::unique_ptr<QThread> other(QThread::create(count));
        other->start();
        count();
        // The thread must have finished before the totals are read and before unique_ptr deletes
        // it.
        other->wait();
        QCOMPARE(stat.Value(QStringLiteral("m_iImagesSaved")), 400);
        // The file must hold the full total as well, while the object is still alive.
        QCOMPARE(QSettings(home.Path() + QStringLiteral("/statistic.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("m_iImagesSaved"))
                     .toInt(),
                 400);
    }

    // An unwritable folder: counting goes on in memory.
    void unwritableFolderKeepsCounting()
    {
        TemporaryHome home;
        const QString folder = home.Path() + QStringLiteral("/locked/");
        QDir().mkpath(folder);
        // Without write permission on the folder no file can be created in it. The execute bit
        // stays, so the folder can still be entered.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        HDRStatistic stat(folder);
        stat.HandleValue(QStringLiteral("m_iImagesSaved"), 2);
        QCOMPARE(stat.Value(QStringLiteral("m_iImagesSaved")), 2);
        // Entries can't be deleted from a folder without write permission, so it comes back before
        // the home directory goes out of scope.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void report_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("line");
        // The counter holds single pixels and the report divides by a million: 24000000 becomes
        // 24.00.
        QTest::newRow("largest picture") << "m_iLargestImageLoaded" << 24000000
                                         << "Größte geladene Bilddatei (in Megapixel):  24.00<br/><br/>";
        // Stored in milliseconds and shown in seconds with two decimals: 1234 becomes 1.23.
        QTest::newRow("longest run") << "m_iHighestPPCalcTime" << 1234
                                     << "Aufwendigste Berechnung (in Sekunden): 1.23<br/>";
        // A summing counter accepts a negative amount: 0 + -1 is reported as -1, without being
        // clamped.
        QTest::newRow("negative") << "m_iUndoSaved" << -1 << "Gesicherte Wiederherstellungspunkte: -1<br/>";
    }

    void report()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(QString, line);
        TemporaryHome home;
        HDRStatistic stat(home.Path() + QStringLiteral("/"));
        stat.HandleValue(key, value);
        const QString text = stat.CreateText();
        QVERIFY2(text.contains(line), qPrintable(text));
        // The build number is padded to five digits, so 2872 appears as 02872.
        QVERIFY(text.startsWith(QStringLiteral("<center><font size=\"5\">VERSION_NAME BROVA BROVA VERSION_NORMAL - "
                                               "V2.24.02872 - Statistik<br/><br/></font><font size=\"4\">")));
        QVERIFY(text.endsWith(QStringLiteral("rechts rotiert: 0<br/></font></center>")));
        // Building the report must change neither the counters nor any text kept between calls, so
        // a second call gives the same result.
        QCOMPARE(stat.CreateText(), text);
    }

    void reportAverage()
    {
        TemporaryHome home;
        HDRStatistic stat(home.Path() + QStringLiteral("/"));
        const QString average = QStringLiteral("Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe");
        // With no exposure series loaded there is nothing to divide by, so the average line is
        // left out and the line for the maximum follows directly.
        QVERIFY(stat.CreateText().contains(QStringLiteral("geladene Bilddateien: 0<br/>Höchste Anzahl")));
        QVERIFY(!stat.CreateText().contains(average));
        stat.HandleValue(QStringLiteral("m_iExposureSeriesLoaded"), 3);
        stat.HandleValue(QStringLiteral("m_iExposureSeriesImagesLoaded"), 10);
        // 10 images in 3 series give 3.33, placed between the image total and the maximum.
        QVERIFY(stat.CreateText().contains(average + QStringLiteral("  3.33<br/>Höchste")));
    }

    void aboutAndWelcomeTexts()
    {
        // The placeholder is replaced in upper and in lower case, and the version heading is put
        // in front of the text.
        const QString text = HDRAboutWindow::VersionText(QStringLiteral("a CODE_HOMEPAGEURL b code_homepageurl"),
                                                         QStringLiteral("https://example.org"));
        QCOMPARE(text, QStringLiteral("<H4>VERSION_NAME BROVA BROVA VERSION_NORMAL - V2.24.02872 - "
                                      "a https://example.org b https://example.org"));
        // Mixed case is matched too, and with an empty address the placeholder vanishes instead of
        // staying visible.
        QVERIFY(!HDRAboutWindow::VersionText(QStringLiteral("x Code_HomepageURL"), QString())
                     .contains(QStringLiteral("HOMEPAGE"), Qt::CaseInsensitive));

        TemporaryHome home;
        HDRWelcomeWindow welcome(QStringLiteral("X"), home.Path() + QStringLiteral("/"), nullptr);
        welcome.AppendText(QStringLiteral("A"));
        welcome.AppendText(QStringLiteral("B"));
        // AppendText has to extend the stored string and the browser's contents together; the two
        // are compared separately.
        QCOMPARE(welcome.m_strText, QStringLiteral("XAB"));
        QCOMPARE(welcome.m_pTextBrowser->toPlainText(), QStringLiteral("XAB"));
        // In a fresh home nothing has been saved yet, so this is the default state.
        QVERIFY(welcome.m_pShowAlwaysCheckBox->isChecked());
        QCOMPARE(welcome.m_pTextBrowser->size(), QSize(640, 670));
    }

    void startPageColours()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // The welcome window shows once per run, without modality.
        w.showWelcomeWindow();
        QVERIFY(w.WelcomeWindow()->isVisible());
        QVERIFY(!w.WelcomeWindow()->isModal());
        w.WelcomeWindow()->close();
        w.showWelcomeWindow();
        QVERIFY(!w.WelcomeWindow()->isVisible());
        // The background colour is global to the program, so it is put back at the end for the
        // tests that run later.
        const int before = VX_UI_GetBackgroundColor();
        // The second colour has leading zeros: 0x003366 must be written with six digits, where a
        // plain hex conversion would give "3366".
        for (const auto& [colour, text] : {std::pair{0x2e2e2e, "2e2e2e"}, std::pair{0x003366, "003366"}}) {
            VX_UI_SetBackgroundColor(colour);
            w.setDefaultWelcomeTextWithBackground();
            QCOMPARE(w.StartPage(), QStringLiteral("<html><body bgcolor=\"#") + QLatin1String(text) +
                                        QStringLiteral("\"><center> <p><img src=\"../images/brovaback.png\" "
                                                       "></p></center>"));
        }
        VX_UI_SetBackgroundColor(before);
    }

    // The downloader: what it fetches and what counts as no answer.
    void downloaderRules()
    {
        CLocalServer server;
        // The length is passed because of the zero byte: 4 + 1 + 4 = 9 bytes. Without it the array
        // would end after "text", and a downloader that cuts at the zero would go unnoticed.
        server.replies["/ok"] = {"200 OK", QByteArray("text\0rest", 9), {}};
        server.replies["/huge"] = {"200 OK", QByteArray(10 * 1024 * 1024, 'x'), {}};
        // The redirect leads to a different address from the server's. A reply that only redirects
        // must count as no answer.
        server.replies["/moved"] = {"302 Found", "", "Location: http://127.0.0.2:9/elsewhere\r\n"};
        bool answered = false;
        QCOMPARE(Fetch(server.Url("ok"), &answered), QByteArray("text\0rest", 9));
        QVERIFY(answered);
        // No signal may come for these paths, so each wait runs its full second; that is why the
        // time is shorter than the default.
        for (const char* path : {"missing", "huge", "moved"}) {
            Fetch(server.Url(path), &answered, 1000);
            QVERIFY2(!answered, path);
        }
        // Plain http only to this computer; nothing else leaves it.
        const int before = server.requests;
        // http is refused for a remote host, ftp even for this computer, while https may go to a
        // remote host.
        QVERIFY(!FileDownloader::IsAllowed(QUrl(QStringLiteral("http://example.org/versions.ini"))));
        QVERIFY(!FileDownloader::IsAllowed(QUrl(QStringLiteral("ftp://127.0.0.1/x"))));
        QVERIFY(FileDownloader::IsAllowed(QUrl(QStringLiteral("https://example.org/versions.ini"))));
        FileDownloader refused(QUrl(QStringLiteral("http://localhost.example/x")), nullptr);
        QCOMPARE(server.requests, before);
    }

    void versionAnswers()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // Nothing was fetched at the start: the shipped bundle names no server.
        QVERIFY(!w.VersionDownloader() && !w.WelcomeDownloader() && !w.StatDownloader());

        // The running program has build 2872, so 2873 with the same major and minor is the
        // smallest step that counts as newer.
        QString shown =
            NoticeAfterVersionAnswer(w, VersionFile(QStringLiteral("[General]\n%1_major=2\n%1_minor=24\n%1_build=2873\n"
                                                                   "%1_mac_url=https://example.org/get?a=1&b=2\n")));
        QVERIFY2(shown.contains(kKey + QStringLiteral(" V2.24.02873")), qPrintable(shown));
        // The address is escaped for HTML: the "&" between its parameters must arrive as "&amp;"
        // inside the link.
        QVERIFY(shown.contains(QStringLiteral("<a href=\"https://example.org/get?a=1&amp;b=2\">")));
        // The answer is kept on disk; the late answer at the end of this test relies on that copy.
        QVERIFY(QFile::exists(home.UserFile(QStringLiteral("versiondownload.ini"))));

        // The same version as the running one is not newer, so neither a box nor an update text
        // may result.
        shown = NoticeAfterVersionAnswer(w, VersionFile(QStringLiteral("[General]\n%1_major=2\n%1_minor=24\n"
                                                                       "%1_build=2872\n")));
        QVERIFY(shown.isEmpty());
        QVERIFY(w.UpdateText().isEmpty());
        // From the menu the user always gets an answer.
        QString menu;
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                menu = box->text();
                box->close();
            }
        });
        closer.start(0);
        // This call works on the version answer read just before. It opens its box before
        // returning, so the timer has to be started first.
        w.updateCheckOnMenu();
        QVERIFY2(menu.contains(QStringLiteral("Sie benutze die aktuelle Version")), qPrintable(menu));

        // Missing minor and build values count as 0, giving 3.00.00000, and the higher major
        // number decides alone.
        shown = NoticeAfterVersionAnswer(w, VersionFile(QStringLiteral("[General]\n%1_major=3\n")));
        QVERIFY(shown.contains(QStringLiteral(" V3.00.00000")));

        // Unsafe or absurd values show nothing the rules exclude.
        shown = NoticeAfterVersionAnswer(
            w, VersionFile(QStringLiteral("[General]\n%1_major=2\n%1_minor=25\n%1_mac_url=javascript:alert(1)\n")));
        // Version 2.25 is newer, so the notice still appears, but the script address is dropped
        // and the link stays empty.
        QVERIFY(shown.contains(QStringLiteral("<a href=\"\"></a>")));
        // Too large, negative and not a number: none of them may pass for a newer version.
        for (const char* absurd : {"99999999", "-5", "abc"}) {
            shown = NoticeAfterVersionAnswer(
                w, VersionFile(QStringLiteral("[General]\n%1_major=") + QLatin1String(absurd) + QStringLiteral("\n")));
            QVERIFY2(shown.isEmpty(), absurd);
        }
        // Four odd bytes, the seven characters of " binary" and the closing zero byte of the
        // literal make 12.
        shown = NoticeAfterVersionAnswer(w, QByteArray("\x01\x02\xff\xfe binary", 12));
        QVERIFY(shown.isEmpty());

        // News in the locale's key; other locales read "_en_GB".
        const QString locale = COptions::getInstance()->GetLocale();
        // The file has no entry for it_IT, so the English news must be chosen. The options are one
        // shared object, hence the old locale is set again afterwards.
        COptions::getInstance()->SetLocale(QStringLiteral("it_IT"));
        NoticeAfterVersionAnswer(
            w, VersionFile(QStringLiteral("[General]\n%1_de_DE=Neu\n%1_en_GB=News\n%1_fr_FR=Nouveau\n")));
        QCOMPARE(w.NewsText(), QStringLiteral("News"));
        COptions::getInstance()->SetLocale(locale);

        // An answer after 2000 ms is skipped; the previous run's cache still decides.
        NoticeAfterVersionAnswer(w, VersionFile(QStringLiteral("[General]\n%1_major=2\n%1_minor=24\n%1_build=2874\n")));
        // Started after the call that stores build 2874, so the output holds only what the late
        // call prints.
        CaptureCout out;
        // 2500 ms is past the limit of 2000. Had this answer been read, major 1 would be older
        // than the running version and show nothing; the notice for 2874 therefore comes from the
        // stored file.
        shown = NoticeAfterVersionAnswer(w, VersionFile(QStringLiteral("[General]\n%1_major=1\n")), 2500.0);
        QVERIFY(out.Text().contains(QStringLiteral("VersionText skipped (2000ms elapsed)")));
        QVERIFY(shown.contains(QStringLiteral(" V2.24.02874")));
    }

    void welcomeHash()
    {
        TemporaryHome home;
        HDRMainWindow w;
        CLocalServer server;
        server.replies["/welcome.html"] = {"200 OK", "<p>Hallo</p>", {}};
        const QString ini = home.UserFile(QStringLiteral("welcome.ini"));
        w.WelcomeWindow()->m_pShowAlwaysCheckBox->setChecked(false);
        // Both rounds serve the same body. The first stores its hash; the second must find it
        // identical, skip the window and leave the file alone.
        for (int round = 0; round < 2; ++round) {
            auto* downloader = new FileDownloader(QUrl(server.Url("welcome.html")), &w);
            QSignalSpy spy(downloader, &FileDownloader::downloaded);
            QVERIFY(spy.wait(3000));
            w.SetWelcomeDownloader(downloader);
            w.SetInitEndTime(VX_UI_GetActualTime());
            // Taken right before the call, so any write during it would show. In the first round
            // the value isn't used.
            const QDateTime written = QFileInfo(ini).lastModified();
            CaptureCout out;
            w.getDownloadedWelcomeText();
            if (round == 0) {
                // The stored value is the MD5 of the raw bytes received, as lowercase hex text.
                const QString md5 = QString::fromLatin1(
                    QCryptographicHash::hash(QByteArray("<p>Hallo</p>"), QCryptographicHash::Md5).toHex());
                QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Hash")).toString(), md5);
            } else {
                QVERIFY(out.Text().contains(QStringLiteral("Welcome Window skipped (hash identical)")));
                QCOMPARE(QFileInfo(ini).lastModified(), written);
            }
        }
    }

    void screenshots()
    {
        const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (folder.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR not set");
        // The program's own English texts, as the build puts them beside the program.
        QTranslator english;
        const bool translated = english.load(QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/bundle/translations/hdrorvella_en_GB.qm"));
        if (translated)
            QCoreApplication::installTranslator(&english);
        // QVERIFY returns from the function on failure, so the translator is removed by a guard.
        // It is declared after the translator and thus runs before that is destroyed; removing one
        // that was never installed does no harm.
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        TemporaryHome home;
        // Built only after the translator is installed, so texts set during construction are
        // already translated.
        HDRMainWindow w;
        w.resize(1200, 800);
        w.show();
        // The wait runs the event loop, giving the window time to be laid out and painted before
        // it is grabbed.
        QTest::qWait(300);
        QVERIFY(w.grab().save(QDir(folder).filePath(QStringLiteral("start_page.png"))));
        w.AboutWindow()->show();
        QTest::qWait(300);
        QVERIFY(w.AboutWindow()->grab().save(QDir(folder).filePath(QStringLiteral("about_window.png"))));
        w.AboutWindow()->close();
        w.StatisticWindow()->show();
        QTest::qWait(300);
        QVERIFY(w.StatisticWindow()->grab().save(QDir(folder).filePath(QStringLiteral("statistic_window.png"))));
        w.StatisticWindow()->close();
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// for its meta-object to be compiled.
ZO_REGISTER_TEST(ShellWindowsTest)
#include "shellwindows_test.moc"
