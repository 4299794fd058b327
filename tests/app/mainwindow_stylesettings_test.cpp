// The interface style the user chooses: what "stylecode.ini" gives at start,
// what each choice writes and when it refreshes, the frame-colour text and
// the two reset commands with and without the safety question.
#include "driveseams.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrstyleselectwindow.h"
#include "modalhelpers.h"
#include "refusalrows.h"
#include "testregistry.h"
#include "windowtesthelpers.h"
#include "writefaults.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <memory>

namespace
{
void WriteStyleFile(const TemporaryHome& home, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(home.UserFile(QStringLiteral("stylecode.ini"))).path());
    QFile f(home.UserFile(QStringLiteral("stylecode.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

struct SStored {
    int code, color;
    bool round;
    int size;
};

SStored ReadStyleFile(const TemporaryHome& home)
{
    QSettings s(home.UserFile(QStringLiteral("stylecode.ini")), QSettings::IniFormat);
    return {s.value(QStringLiteral("stylecode")).toInt(), s.value(QStringLiteral("stylecolor")).toInt(),
            s.value(QStringLiteral("styleborder")).toBool(), s.value(QStringLiteral("stylefontsize")).toInt()};
}

void SetSafetyQuestions(HDRMainWindow& w, bool on)
{
    SOptionsValues v = w.OptionsWindow()->Values();
    v.bAutoSafeBox = on;
    w.OptionsWindow()->SetValues(v);
}
} // namespace

class MainWindowStyleSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void startReadsTheStyleFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("round");
        QTest::addColumn<int>("size");
        QTest::newRow("missing") << QByteArray() << 99 << 0x605F63 << false << 1;
        QTest::newRow("only the code") << QByteArray("stylecode=99\n") << 99 << 0 << false << 0;
        QTest::newRow("partial") << QByteArray("stylecode=3\nstylefontsize=2\n") << 3 << 0 << false << 2;
        // Any text but "false" or "0" reads as a set flag.
        QTest::newRow("text values") << QByteArray("stylecode=abc\nstylecolor=red\nstyleborder=vielleicht\n") << 0 << 0
                                     << true << 0;
        QTest::newRow("negative colour, font size 7")
            << QByteArray("stylecode=99\nstylecolor=-5\nstyleborder=true\nstylefontsize=7\n") << 99 << -5 << true << 7;
    }
    void startReadsTheStyleFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        QFETCH(int, color);
        QFETCH(bool, round);
        QFETCH(int, size);
        TemporaryHome home;
        if (!file.isEmpty())
            WriteStyleFile(home, file);
        HDRMainWindow w;
        QCOMPARE(w.StyleCode(), code);
        QCOMPARE(w.StyleColor(), color);
        QCOMPARE(w.StyleBorder(), round);
        QCOMPARE(w.StyleFontSize(), size);
        // Out-of-range sizes mark no size; a known scheme is named in the menu.
        QAction* const sizes[3] = {w.FontSize1Act(), w.FontSize2Act(), w.FontSize3Act()};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sizes[i]->isChecked(), i == size);
        QCOMPARE(w.StyleSheetFreeAct()->isChecked(), code == 99);
        if (code == 99)
            QCOMPARE(w.StyleMenu()->title(),
                     HDRMainWindow::tr("Styles...") + " (" + w.StyleSheetFreeAct()->text() + ")");
        QVERIFY(!w.styleSheet().isEmpty());
    }

    void choicesWriteTheFileAndRefreshOnlyOnChange()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // Scheme 3 stores its colour and no round design.
        w.StyleSheet2Act()->trigger();
        SStored s = ReadStyleFile(home);
        QCOMPARE(s.code, 1);
        QCOMPARE(s.color, 0x67675F);
        QVERIFY(!s.round);
        QCOMPARE(s.size, 1);
        QVERIFY(w.StyleSheet2Act()->isChecked());
        QVERIFY(!w.StyleSheetFreeAct()->isChecked());

        // The same scheme again rewrites the file and refreshes nothing.
        w.StyleSheet3Act()->trigger();
        w.setStyleSheet(QString());
        w.StyleSheet3Act()->trigger();
        QVERIFY(w.styleSheet().isEmpty());
        QCOMPARE(ReadStyleFile(home).color, 0x676767);

        // Another font size keeps the scheme and refreshes.
        w.FontSize3Act()->trigger();
        s = ReadStyleFile(home);
        QCOMPARE(s.code, 2);
        QCOMPARE(s.color, 0x676767);
        QVERIFY(s.round);
        QCOMPARE(s.size, 2);
        QVERIFY(!w.styleSheet().isEmpty());
        QVERIFY(w.FontSize3Act()->isChecked() && !w.FontSize2Act()->isChecked());
    }

    // A choice writes all four keys, those it leaves as the file holds them.
    // A drive that refuses the look at the file or its read: asked again, it
    // hands them over; refused still, they are not known, and the file is not
    // written with the defaults standing in for them.
    void aChoiceKeepsTheKeysTheDriveRefusesToHandOver_data() { RefusalRows::Add(); }
    void aChoiceKeepsTheKeysTheDriveRefusesToHandOver()
    {
        QFETCH(bool, read);
        QFETCH(int, times);
        QFETCH(bool, known);
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the seams are not built with the sanitizers");
        TemporaryHome home;
        const QByteArray stored = "[General]\nstylecode=4\nstylecolor=6250343\nstyleborder=true\nstylefontsize=1\n";
        WriteStyleFile(home, stored);
        HDRMainWindow w;
        const QString folder = home.UserFile(QString()).chopped(1);
        const QString path = home.UserFile(QStringLiteral("stylecode.ini"));
        // The first look at, or read of, the file in a choice the drive answers.
        int k = 0;
        {
            const DriveSeams::CFailingLooks looks(folder, 0, 0);
            const WriteFaults::CArmed reads(folder, WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads);
            w.FontSize3Act()->trigger();
            const QStringList calls = read ? WriteFaults::Calls() : DriveSeams::Looks();
            for (int i = 0; i < calls.size() && k == 0; ++i)
                if (calls[i].endsWith(QLatin1Char(' ') + path))
                    k = i + 1;
        }
        QVERIFY(k > 0);
        QCOMPARE(ReadStyleFile(home).size, 2);
        WriteStyleFile(home, stored);

        {
            std::unique_ptr<DriveSeams::CFailingLooks> looks;
            std::unique_ptr<WriteFaults::CArmed> reads;
            if (read)
                reads = std::make_unique<WriteFaults::CArmed>(folder, WriteFaults::EMode::FailOne, k,
                                                              WriteFaults::ECalls::Reads, times);
            else
                looks = std::make_unique<DriveSeams::CFailingLooks>(folder, k, EIO, times);
            w.FontSize3Act()->trigger();
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray after = f.readAll();
        if (!known) {
            QCOMPARE(after, stored);
            return;
        }
        QVERIFY2(after.contains("\nstylecode=4\n") && after.contains("\nstylecolor=6250343\n") &&
                     after.contains("\nstyleborder=true\n") && after.contains("\nstylefontsize=2\n"),
                 after.constData());
    }

    void theFreeColourDialogDecidesTheScheme()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.StyleSheet2Act()->trigger();
        // Discarded: the scheme stays, and the dialog started from the stored colour.
        int offered = 0;
        bool offeredRound = true;
        OnModal([&](QWidget*) {
            offered = w.StyleSelectWindow()->GetColor();
            offeredRound = w.StyleSelectWindow()->m_pBorderCheckBox->isChecked();
            w.StyleSelectWindow()->m_pDiscardButton->click();
        });
        w.StyleSheetFreeAct()->trigger();
        QCOMPARE(offered, 0x67675F);
        QVERIFY(!offeredRound);
        QCOMPARE(ReadStyleFile(home).code, 1);

        // Confirmed with a change: the free scheme.
        OnModal([&](QWidget*) {
            w.StyleSelectWindow()->m_iPendingColor = 0x102030;
            w.StyleSelectWindow()->m_pConfirmButton->click();
        });
        w.StyleSheetFreeAct()->trigger();
        const SStored s = ReadStyleFile(home);
        QCOMPARE(s.code, 99);
        QCOMPARE(s.color, 0x102030);
        QVERIFY(w.StyleSheetFreeAct()->isChecked());
    }

    void frameColourActionNamesItsState()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.FrameColorAct()->setChecked(false);
        QCOMPARE(w.FrameColorAct()->text(), HDRMainWindow::tr("Rahmenfarbe: Graukarte"));
        w.FrameColorAct()->setChecked(true);
        QCOMPARE(w.FrameColorAct()->text(), HDRMainWindow::tr("Rahmenfarbe: Ambient"));
    }

    void resetsAskOnlyWithTheSafetySwitch()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.StyleSheet5Act()->trigger();
        w.FontSize1Act()->trigger();
        QSignalSpy layout(w.ResetWindowPositionsAct(), &QAction::triggered);

        // Asked and answered "Nein": nothing changes.
        SetSafetyQuestions(w, true);
        bool asked = false;
        OnModal([](QWidget* box) { ButtonWithText(box, HDRMainWindow::tr("Nein"))->click(); }, &asked);
        w.resetInterfaceSettings();
        QVERIFY(asked);
        QCOMPARE(ReadStyleFile(home).code, 4);
        QCOMPARE(layout.count(), 0);

        // Without the switch: scheme 3, medium font and the default layout, unasked.
        SetSafetyQuestions(w, false);
        w.resetInterfaceSettings();
        const SStored s = ReadStyleFile(home);
        QCOMPARE(s.code, 2);
        QCOMPARE(s.color, 0x676767);
        QVERIFY(s.round);
        QCOMPARE(s.size, 1);
        QCOMPARE(layout.count(), 1);

        // The calculation reset without a series resets the load options and merges nothing.
        asked = false;
        SetSafetyQuestions(w, true);
        OnModal([](QWidget* box) { ButtonWithText(box, HDRMainWindow::tr("Ja"))->click(); }, &asked);
        w.resetGfxCalcSettings();
        QVERIFY(asked);
        QVERIFY(!w.ExposureSeries());
    }
};

ZO_REGISTER_TEST(MainWindowStyleSettingsTest)
#include "mainwindow_stylesettings_test.moc"
