// The key binding registry, the shipped bindings file and the shortcut list window.
#include "cshortcuthelper.h"
#include "hdrshortcutwindow.h"
#include "hdrurlopener.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace
{
using Mod = CShortcutHelper::EModifier;

// A bindings file in a temporary folder.
class BindingsFile
{
public:
    // The path is taken from m_dir before anything is written, so the folder has to exist first.
    // The constructor leaves a complete file behind, ready for a helper to open.
    explicit BindingsFile(const QByteArray& text) : m_path(m_dir.filePath(QStringLiteral("shortcuts.ini")))
    {
        // The local QFile closes and flushes at the end of the constructor, so a helper built
        // afterwards reads the whole text. If the file can't be opened, nothing is written and the
        // test sees a missing bindings file.
        QFile f(m_path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
    QString Path() const { return m_path; }

private:
    // Must stay declared before m_path: members are initialised in declaration order and m_path is
    // computed from this folder. Its destructor removes the folder, so Path() names an existing
    // file only while the BindingsFile lives.
    QTemporaryDir m_dir;
    QString m_path;
};

// One key for each value form that the tests look up. "move" stands in two groups with different
// arrows, so a lookup in the wrong category shows up as Left instead of Right or the other way
// round.
const QByteArray kFile = "[Win]\n"
                         "move=Qt::Key_Left\n"
                         "open=QKeySequence::Open\n"
                         "text=X\n"
                         "lower=qkeysequence::Open\n"
                         "lowerNamed=qt::Key_Left\n"
                         "notInTable=QKeySequence::FullScreen\n"
                         "unknownStandard=QKeySequence::Nothing\n"
                         "unknownNamed=Qt::Key_Escape\n"
                         "empty=\n"
                         "pageUp=Ctrl+Shift+PgUp\n"
                         "[Other]\n"
                         "move=Qt::Key_Right\n";

// Points into the source tree, relative to the test data folder, so the tests check the bindings
// file as it is edited there. ZO_TESTDATA_DIR has to be a string literal, since QStringLiteral
// takes nothing else.
QString shippedFile()
{
    return QStringLiteral(ZO_TESTDATA_DIR) + QStringLiteral("/../../src/resources/bundle/settings/shortcuts.ini");
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row. Tests that need a registry build their own helper,
// so recorded keys don't carry over from one test or row to the next.
class ShortcutsTest : public QObject
{
    Q_OBJECT
private slots:
    // Asking for a key is what records it: the registry holds the distinct sequences that were
    // requested, not what the file contains. The test follows that record through repeats, bad
    // indexes and a change of category.
    void namedKeyRecordsEachModifierOnce()
    {
        BindingsFile file(kFile);
        CShortcutHelper helper(file.Path());
        helper.SetCategory(QStringLiteral("Win"));
        const auto win = QStringLiteral("Win");
        const auto move = QStringLiteral("move");
        // These three requests fix the record order that the indexes below rely on: plain Left is
        // 0, Shift+Left is 1 and Ctrl+Left is 2.
        QCOMPARE(helper.GetShortcut(move, CShortcutHelper::eMODIFIER_NONE), QKeySequence(Qt::Key_Left));
        QCOMPARE(helper.GetShortcut(move, CShortcutHelper::eMODIFIER_SHIFT), QKeySequence(Qt::SHIFT | Qt::Key_Left));
        QCOMPARE(helper.GetShortcut(move, CShortcutHelper::eMODIFIER_CTRL), QKeySequence(Qt::CTRL | Qt::Key_Left));
        // A second request, and an unknown modifier acting as none, add nothing.
        helper.GetShortcut(move, CShortcutHelper::eMODIFIER_SHIFT);
        QCOMPARE(helper.GetShortcut(move, Mod(7)), QKeySequence(Qt::Key_Left));
        // Five requests have been made by now, but only three different sequences came out of
        // them.
        QCOMPARE(helper.GetNumberOfShortcuts(win, move), 3);
        const QKeySequence order[] = {QKeySequence(Qt::Key_Left), QKeySequence(Qt::SHIFT | Qt::Key_Left),
                                      QKeySequence(Qt::CTRL | Qt::Key_Left)};
        // The overload with an index reads the record without adding to it, in the order of first
        // request.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(helper.GetShortcut(win, move, i), order[i]);
        // Valid indexes here are 0 to 2; -1 and 3 lie just outside on either side and give an
        // empty sequence.
        QVERIFY(helper.GetShortcut(win, move, -1).isEmpty());
        QVERIFY(helper.GetShortcut(win, move, 3).isEmpty());
        // The same key in another category is its own record.
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("Other"), move), 0);
        // The category is state of the helper: GetShortcut by key looks in the current one, while
        // the counting and index calls name theirs. Before this switch the count for "Other" is 0
        // although the file has a "move" there.
        helper.SetCategory(QStringLiteral("Other"));
        QCOMPARE(helper.GetShortcut(move), QKeySequence(Qt::Key_Right));
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("Other"), move), 1);
        // Recording under "Other" must leave the three sequences of "Win" as they were.
        QCOMPARE(helper.GetNumberOfShortcuts(win, move), 3);
    }

    // The modifier column is an int that valueForms() casts back to the enum: 0 is none, 1 is
    // Shift and 2 is Ctrl. An empty expected sequence also means that nothing may be recorded.
    void valueForms_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QKeySequence>("expected");
        QTest::newRow("text alone") << "text" << 0 << QKeySequence(QStringLiteral("X"));
        // For plain key text the modifier goes in front of the value: "X" with 1 gives "Shift+X".
        QTest::newRow("text with Shift") << "text" << 1 << QKeySequence(QStringLiteral("Shift+X"));
        QTest::newRow("text with Ctrl") << "text" << 2 << QKeySequence(QStringLiteral("Ctrl+X"));
        QTest::newRow("text, several keys") << "pageUp" << 0 << QKeySequence(QStringLiteral("Ctrl+Shift+PgUp"));
        // A prefix in another letter case is no prefix: the value is key text.
        QTest::newRow("lower-case standard prefix")
            << "lower" << 0 << QKeySequence(QStringLiteral("qkeysequence::Open"));
        QTest::newRow("lower-case named prefix") << "lowerNamed" << 0 << QKeySequence(QStringLiteral("qt::Key_Left"));
        // FullScreen is a real Qt standard key, but the helper resolves names through its own
        // table, and a name absent from it gives an empty sequence.
        QTest::newRow("standard key outside the table") << "notInTable" << 0 << QKeySequence();
        QTest::newRow("unknown standard key") << "unknownStandard" << 0 << QKeySequence();
        // Asked for with Shift on purpose: a name that can't be translated must give nothing at
        // all, not a sequence made of the modifier alone.
        QTest::newRow("unknown named key") << "unknownNamed" << 1 << QKeySequence();
        QTest::newRow("empty value") << "empty" << 0 << QKeySequence();
        QTest::newRow("missing key") << "absent" << 0 << QKeySequence();
    }
    void valueForms()
    {
        QFETCH(QString, key);
        QFETCH(int, modifier);
        QFETCH(QKeySequence, expected);
        BindingsFile file(kFile);
        CShortcutHelper helper(file.Path());
        helper.SetCategory(QStringLiteral("Win"));
        QCOMPARE(helper.GetShortcut(key, Mod(modifier)), expected);
        // Ties the record to the result: a request that yields a sequence leaves one entry, and
        // one that yields nothing leaves none.
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("Win"), key), expected.isEmpty() ? 0 : 1);
    }

    // Both functions are static and take the bare name, without the "QKeySequence::" or "Qt::"
    // that precedes it in the file.
    void translationTables()
    {
        QCOMPARE(CShortcutHelper::TranslateStandardKey(QStringLiteral("HelpContents")), QKeySequence::HelpContents);
        QCOMPARE(CShortcutHelper::TranslateStandardKey(QStringLiteral("ZoomIn")), QKeySequence::ZoomIn);
        QCOMPARE(CShortcutHelper::TranslateStandardKey(QStringLiteral("SelectAll")), QKeySequence::SelectAll);
        // Checked as a number and, on the next line, against Qt's enumerator, so the table entry
        // and Qt's own value can't drift apart unnoticed.
        QCOMPARE(int(CShortcutHelper::TranslateStandardKey(QStringLiteral("Quit"))), 65);
        QCOMPARE(CShortcutHelper::TranslateStandardKey(QStringLiteral("Quit")), QKeySequence::Quit);
        // Names are compared with their letter case; a name that isn't found gives UnknownKey.
        QCOMPARE(CShortcutHelper::TranslateStandardKey(QStringLiteral("quit")), QKeySequence::UnknownKey);
        QCOMPARE(CShortcutHelper::TranslateKey(QStringLiteral("Key_Enter")), int(Qt::Key_Enter));
        QCOMPARE(CShortcutHelper::TranslateKey(QStringLiteral("Key_Plus")), 0x2B);
        // Qt has two such keys, Key_Return on the main block and Key_Enter on the keypad. Only the
        // latter is in the table, and 0 is the answer for an unknown name.
        QCOMPARE(CShortcutHelper::TranslateKey(QStringLiteral("Key_Return")), 0);
    }

    // A standard key already stands for a complete sequence chosen by the platform, so Shift and
    // Ctrl requests must give the same sequence as a plain one.
    void standardKeyIgnoresTheModifier()
    {
        // Qt takes standard bindings from the platform. Where Open has none, the sequence is
        // empty, no shortcut would be created and the checks below could not pass.
        if (QKeySequence(QKeySequence::Open).isEmpty())
            QSKIP("no standard Open binding on this platform");
        BindingsFile file(kFile);
        CShortcutHelper helper(file.Path());
        helper.SetCategory(QStringLiteral("Win"));
        // Parent of the shortcuts created below; as a QObject parent it deletes them when it goes
        // out of scope, so the test doesn't delete them itself.
        QWidget widget;
        QList<QShortcut*> shortcuts;
        for (Mod m :
             {CShortcutHelper::eMODIFIER_NONE, CShortcutHelper::eMODIFIER_SHIFT, CShortcutHelper::eMODIFIER_CTRL})
            shortcuts << helper.CreateShortcut(&widget, QStringLiteral("open"), m);
        for (QShortcut* s : shortcuts) {
            // A failed QVERIFY returns from the test, so the null check has to come before
            // s->key() is called.
            QVERIFY(s);
            QCOMPARE(s->key(), QKeySequence(QKeySequence::Open));
        }
        // Three shortcut objects, but a single entry, as all three requests led to the same
        // sequence.
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("Win"), QStringLiteral("open")), 1);
    }

    // Creating a shortcut and recording its sequence are separate: each call makes a new
    // QShortcut, while the registry notes the sequence once.
    void sameRequestTwiceMakesTwoShortcuts()
    {
        BindingsFile file(kFile);
        CShortcutHelper helper(file.Path());
        helper.SetCategory(QStringLiteral("Win"));
        QWidget widget;
        QShortcut* a = helper.CreateShortcut(&widget, QStringLiteral("text"), CShortcutHelper::eMODIFIER_CTRL);
        QShortcut* b = helper.CreateShortcut(&widget, QStringLiteral("text"), CShortcutHelper::eMODIFIER_CTRL);
        QVERIFY(a && b && a != b);
        for (QShortcut* s : {a, b}) {
            // The widget is the parent and so the owner. With the WindowShortcut context the key
            // works while the window that holds the widget is active, not just when the widget has
            // the focus.
            QCOMPARE(s->parent(), &widget);
            QCOMPARE(s->context(), Qt::WindowShortcut);
        }
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("Win"), QStringLiteral("text")), 1);
        // An empty value gives no sequence, and the caller gets a null pointer instead of a
        // shortcut without a key. Callers have to allow for that.
        QVERIFY(!helper.CreateShortcut(&widget, QStringLiteral("empty")));
    }

    void nothingWithoutFileOrCategory()
    {
        BindingsFile file(kFile);
        CShortcutHelper noCategory(file.Path());
        // "text" does exist under [Win], but without a SetCategory() call the lookup doesn't reach
        // it.
        QVERIFY(noCategory.GetShortcut(QStringLiteral("text")).isEmpty());
        QVERIFY(noCategory.GetShortcutList().isEmpty());

        QTemporaryDir dir;
        // The folder exists and only the file is missing, so the last check can tell whether the
        // helper created one.
        CShortcutHelper noFile(dir.filePath(QStringLiteral("absent.ini")));
        noFile.SetCategory(QStringLiteral("Win"));
        QWidget widget;
        QVERIFY(!noFile.CreateShortcut(&widget, QStringLiteral("text")));
        QVERIFY(noFile.GetShortcutList().isEmpty());
        QCOMPARE(noFile.GetNumberOfShortcuts(QStringLiteral("Win"), QStringLiteral("text")), 0);
        // Reading bindings must not leave a new, empty file behind at the path that was asked for.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("absent.ini"))));
    }

    void badFileGivesEmptyOrParsedSequences()
    {
        // Duplicate keys, unknown groups, garbage and very long values, a line
        // without "=": read without a crash, nothing unexpected recorded.
        const QByteArray text = "[Win]\ndup=A\ndup=B\ngarbage=\x01\xff\xfe%%%\nlong=" + QByteArray(100000, 'Q') +
                                "\nnoequals\n[Nowhere]\ntext=X\n[Win\nbroken=Y\n";
        BindingsFile file(text);
        CShortcutHelper helper(file.Path());
        helper.SetCategory(QStringLiteral("Win"));
        // Either value will do: the test requires one of the two whole values and doesn't fix
        // which duplicate wins.
        const QKeySequence dup = helper.GetShortcut(QStringLiteral("dup"));
        QVERIFY(dup == QKeySequence(QStringLiteral("A")) || dup == QKeySequence(QStringLiteral("B")));
        helper.GetShortcut(QStringLiteral("garbage"));
        // A QKeySequence holds at most four key combinations, whatever the length of the text it
        // is made from.
        QVERIFY(helper.GetShortcut(QStringLiteral("long")).count() <= 4);
        // "text" stands only under [Nowhere], so finding it from "Win" would mean that groups are
        // mixed up.
        QVERIFY(helper.GetShortcut(QStringLiteral("text")).isEmpty());
        QWidget widget;
        for (const char* key : {"garbage", "long"}) {
            // Whether Qt makes a sequence of such text is left open. What must hold is that one
            // request adds at most one entry, and that an entry can be read back as a non-empty
            // sequence.
            const int n = helper.GetNumberOfShortcuts(QStringLiteral("Win"), QLatin1String(key));
            QVERIFY(n == 0 || n == 1);
            // A recorded sequence is never empty.
            if (n == 1)
                QVERIFY(!helper.GetShortcut(QStringLiteral("Win"), QLatin1String(key), 0).isEmpty());
        }
    }

    void listingNamesCategoriesKeysAndSequences()
    {
        BindingsFile file(kFile);
        CShortcutHelper helper(file.Path());
        helper.SetCategory(QStringLiteral("Win"));
        helper.GetShortcut(QStringLiteral("move"));
        helper.GetShortcut(QStringLiteral("move"), CShortcutHelper::eMODIFIER_SHIFT);
        // Yields no sequence, so "absent" must not turn up in the listing.
        helper.GetShortcut(QStringLiteral("absent"));
        // Set up after the requests and just before printing, so the captured text is the listing
        // alone.
        CaptureCout out;
        helper.PrintShortcutList();
        // Categories start at the margin, keys are indented by two spaces and sequences by four.
        // The sequences keep their recorded order, Left before Shift+Left.
        QCOMPARE(out.Text(),
                 QStringLiteral("\nList of registered shortcuts\n\nWin\n  move\n    Left\n    Shift+Left\n\n"));
    }

    // Asks for every listed action of each window in turn, and fails on an action without a
    // binding or on two requests in one window that get the same sequence. A new action has to be
    // added to the table and to the total at the end.
    void shippedFileBindsEveryActionWithoutClash()
    {
        // A group of keys in one category that are asked for with the same modifiers. A category
        // appears twice in a window when its keys need different sets, as the moves in
        // GeometryPainter do.
        struct SAction {
            const char* category;
            QStringList keys;
            QList<Mod> modifiers;
        };
        const QList<Mod> none{CShortcutHelper::eMODIFIER_NONE};
        // The move keys are used plain, with Shift and with Ctrl, so each takes up three sequences
        // in its window and each of them is checked for clashes.
        const QList<Mod> three{CShortcutHelper::eMODIFIER_NONE, CShortcutHelper::eMODIFIER_SHIFT,
                               CShortcutHelper::eMODIFIER_CTRL};
        const QStringList moves{"moveLeft", "moveRight", "moveUp", "moveDown"};
        // The windows and what each asks for; one window's bindings must differ.
        const QList<QList<SAction>> windows = {
            {{"Menu",
              {"newProjectAct",
               "openProjectAct",
               "saveProjectAct",
               "saveProjectAsAct",
               "loadExposureLatitudeAct",
               "saveResultImageAct",
               "sendResultImageToAct",
               "createExposureSeriesAct",
               "setUndoAct",
               "timelineWindowAct",
               "printResultImageAct",
               "clipboardResultImageAct",
               "exitAct",
               "editExposureLatitudeAct",
               "editWeightMapsAct",
               "postProcessingAct",
               "rawDevelopmentAct",
               "restoreDefaultWindowStateAct",
               "propertiesAct",
               "homepageAct",
               "aboutAct",
               "showExifAct",
               "showHistogramMenuAct",
               "showFullscreenAct",
               "frameColorAct"},
              none},
             {"PaintToolBar",
              {"paintColorRedAct", "paintColorGreenAct", "paintColorBlueAct", "paintBrushAct", "paintStampAct",
               "paintSoftenAct", "paintFlatAct", "paintEraseAct", "paintSizeMinusAct", "paintSizePlusAct",
               "paintFullEraseAct"},
              none},
             {"Other",
              {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"},
              none}},
            {{"GeometryPainter", moves, three},
             {"GeometryPainter",
              {"deleteSelected", "selectPrevious", "selectNext", "displayNone", "displaySelected", "displayAll"},
              none}},
            {{"StencilPainter",
              {"zoomIn", "zoomOut", "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus",
               "selectPrevious", "selectNext"},
              none},
             {"StencilPainter", moves, three}},
            {{"HistoryViewer", {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}, none}},
            {{"RawModule", {"zoomIn", "zoomOut"}, none}},
            {{"SelectivePainter",
              {"toggleMaskOpacity"},
              {CShortcutHelper::eMODIFIER_NONE, CShortcutHelper::eMODIFIER_SHIFT}},
             {"SelectivePainter",
              {"zoomIn",
               "zoomOut",
               "zoom1To1",
               "paintModeAdd",
               "paintModeAddClip",
               "paintModeSubtract",
               "paintModeSubtractClip",
               "paintModeSmooth",
               "paintModePick",
               "paintModeFill",
               "brushModeFill",
               "brushModeRaycast",
               "brushSizePlusA",
               "brushSizeMinusA",
               "brushSizePlusB",
               "brushSizeMinusB",
               "brushOpacityPlus",
               "brushOpacityMinus",
               "brushEdgeDetectPlus",
               "brushEdgeDetectMinus",
               "brushSoftnessPlus",
               "brushSoftnessMinus",
               "undo"},
              none}},
            {{"HDRAlgorithmBrowser",
              {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select",
               "delete", "compress", "reset"},
              none}},
            {{"CropWindow", moves, three}},
            {{"SRCompareWindow", {"toggleZoom"}, none}},
        };
        QVERIFY(QFile::exists(shippedFile()));
        CShortcutHelper helper(shippedFile());
        int actions = 0;
        for (const QList<SAction>& window : windows) {
            // Starts empty for each window, so two windows may share a sequence. Within a window
            // it spans categories: Menu, PaintToolBar and Other are checked against each other.
            QHash<QKeySequence, QString> taken;
            for (const SAction& a : window) {
                helper.SetCategory(QLatin1String(a.category));
                for (const QString& key : a.keys) {
                    // Counts a key once, whatever the number of its modifiers: CropWindow adds 4
                    // here, though it asks for 12 sequences.
                    ++actions;
                    for (Mod m : a.modifiers) {
                        // Names the request in failure messages as category/key, followed by the
                        // number of the modifier; it is also kept in "taken" to name the other
                        // side of a clash.
                        const QString what = QStringLiteral("%1/%2 (%3)").arg(QLatin1String(a.category), key).arg(m);
                        const QKeySequence s = helper.GetShortcut(key, m);
                        QVERIFY2(!s.isEmpty(), qPrintable(what + QStringLiteral(" has no binding")));
                        QVERIFY2(!taken.contains(s), qPrintable(what + QStringLiteral(" clashes with ") + taken[s]));
                        taken.insert(s, what);
                    }
                }
            }
        }
        // One term per group of the table, 114 in all, so an entry dropped from the table by
        // mistake is noticed. The 10 is four moves and six other GeometryPainter keys; the 24 is
        // toggleMaskOpacity and the 23 keys after it.
        QCOMPARE(actions, 25 + 11 + 6 + 10 + 13 + 6 + 2 + 24 + 12 + 4 + 1);
    }

    void textSizeFollowsTheScreenHeight_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("expected");
        // The expected width is 0.7 of the screen height, 1080 * 0.7 = 756, and the height is half
        // of that, 378.
        QTest::newRow("landscape") << QSize(1920, 1080) << QSize(756, 378);
        // A narrow screen lowers the factor until the height fits the width.
        // The factor is a float lowered in steps of 0.05: 0.6 is a little less.
        QTest::newRow("portrait") << QSize(300, 1000) << QSize(599, 299);
        // Even at a factor of about 0.1 the height of 49 is more than the screen width of 10. The
        // lowering ends there and the last size is returned, not an empty one.
        QTest::newRow("too narrow, last try stays") << QSize(10, 1000) << QSize(99, 49);
    }
    void textSizeFollowsTheScreenHeight()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, expected);
        // Static, so the size can be checked for made-up screens without building a window.
        const QSize size = HDRShortcutWindow::TextSize(screen);
        QCOMPARE(size, expected);
    }

    // No translation is installed here, so the replaced names show up as their KEY_ identifiers.
    // That makes visible which parts of the sequence text were replaced and which went through
    // unchanged.
    void keyTextReplacements_data()
    {
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<QString>("expected");
        QTest::newRow("page up, two modifiers")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp) << QStringLiteral("KEY_Ctrl KEY_Shift KEY_PgU");
        QTest::newRow("page down") << QKeySequence(Qt::Key_PageDown) << QStringLiteral("KEY_PgD");
        // Meta has no replacement, so its name and the plus sign stay, while the arrow after it is
        // still replaced.
        QTest::newRow("meta is kept") << QKeySequence(Qt::META | Qt::Key_Up) << QStringLiteral("Meta+KEY_Up");
        QTest::newRow("alt, arrows") << QKeySequence(Qt::ALT | Qt::Key_Left) << QStringLiteral("KEY_Alt KEY_Left");
        QTest::newRow("shift right") << QKeySequence(Qt::SHIFT | Qt::Key_Right)
                                     << QStringLiteral("KEY_Shift KEY_Right");
        // Four separate key presses in one sequence: the names are replaced one by one and the ",
        // " between them is kept.
        QTest::newRow("named keys") << QKeySequence(QStringLiteral("Del, Space, Enter, Home"))
                                    << QStringLiteral("KEY_Del, KEY_Space, KEY_Enter, KEY_Home");
        QTest::newRow("end") << QKeySequence(Qt::Key_End) << QStringLiteral("KEY_End");
        QTest::newRow("plain letter") << QKeySequence(Qt::Key_X) << QStringLiteral("X");
    }
    void keyTextReplacements()
    {
        QFETCH(QKeySequence, sequence);
        QFETCH(QString, expected);
        QCOMPARE(HDRShortcutWindow::KeyText(sequence), expected);
    }

    void translatedKeyNamesSurviveTheLaterSteps()
    {
        // A translated name must not hold a word a later step replaces again.
        const InstalledTranslation german(QStringLiteral("de_DE"));
        // Without the translation the texts would be the KEY_ names of the test above, and each
        // comparison here would fail.
        if (!german.Installed())
            QSKIP("no built German translation beside the tests");
        // In German the modifiers bring their own " + ", where the untranslated texts have just a
        // space.
        const std::pair<QKeySequence, const char*> cases[] = {
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), "Strg + Umsch + Pfeil links"},
            {QKeySequence(Qt::ALT | Qt::Key_PageDown), "Alt + Bild ab"},
            {QKeySequence(QStringLiteral("Del, Space, Home, End")), "Entf, Leertaste, Pos1, Ende"},
            {QKeySequence(Qt::Key_Enter), "Eingabe"},
        };
        // The expected names are given as UTF-8 and decoded as such before comparing.
        for (const auto& [sequence, expected] : cases)
            QCOMPARE(HDRShortcutWindow::KeyText(sequence), QString::fromUtf8(expected));
    }

    void pageListsTheRecordedKeys()
    {
        // Chosen to cover a key with several variants, a category with two keys, and a category
        // that the page has no section for.
        const QByteArray text = "[Menu]\nexitAct=Ctrl+Q\nnewProjectAct=Ctrl+Shift+N\n"
                                "[CropWindow]\nmoveLeft=Qt::Key_Left\n"
                                "[HistoryViewer]\npreviousPage=PgUp\n"
                                "[GeometryPainter]\ndeleteSelected=Del\n";
        BindingsFile file(text);
        CShortcutHelper helper(file.Path());
        // Registered in another order than the page shows them.
        helper.SetCategory(QStringLiteral("CropWindow"));
        // Records three sequences under one action, which the page has to join on a single line.
        for (Mod m :
             {CShortcutHelper::eMODIFIER_NONE, CShortcutHelper::eMODIFIER_SHIFT, CShortcutHelper::eMODIFIER_CTRL})
            helper.GetShortcut(QStringLiteral("moveLeft"), m);
        helper.SetCategory(QStringLiteral("GeometryPainter"));
        helper.GetShortcut(QStringLiteral("deleteSelected"));
        helper.SetCategory(QStringLiteral("HistoryViewer"));
        helper.GetShortcut(QStringLiteral("previousPage"));
        helper.SetCategory(QStringLiteral("Menu"));
        helper.GetShortcut(QStringLiteral("exitAct"));
        helper.GetShortcut(QStringLiteral("newProjectAct"));

        HDRShortcutWindow window(nullptr);
        window.CreateText(&helper);
        // Kept as a copy, because later CreateText() calls change the member and the second build
        // is compared with this one.
        const QString page = window.m_strText;
        // Every heading, even of a category without keys, in the page's order.
        const QStringList headings{
            "Menu",           "Other",     "HistoryViewer", "HDRAlgorithmBrowser", "PaintToolBar", "SelectivePainter",
            "StencilPainter", "CropWindow"};
        // Each heading must lie beyond the one before it. A missing heading gives -1 and fails the
        // same check, and the first can't be at 0 because the title comes before it.
        qsizetype at = 0;
        for (const QString& h : headings) {
            const qsizetype next = page.indexOf(QStringLiteral("<u>Category [") + h + QStringLiteral("]</u>"));
            QVERIFY2(next > at, qPrintable(h));
            at = next;
        }
        QVERIFY(page.startsWith(QStringLiteral("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
                                               "<center><p><font size=5>VERSION_NAME BROVA BROVA VERSION_NORMAL - "
                                               "V2.24.02872</font></p></center>")));
        QVERIFY(page.endsWith(QStringLiteral("</p></center><br>")));
        // The caption is expected in lower case, though the key is recorded as newProjectAct.
        // Ctrl+Shift+N also shows the replaced key names inside the page.
        QVERIFY(page.contains(QStringLiteral("<center><p><font size=5>[Menu]newprojectact</font><br>"
                                             "<font size=4><b>KEY_Ctrl KEY_Shift N</b></font></p></center>")));
        QVERIFY(page.contains(QStringLiteral("[Menu]exitAct</font><br><font size=4><b>KEY_Ctrl Q</b>")));
        // All variants of one action on one bold line, in the order recorded.
        QVERIFY(page.contains(QStringLiteral(
            "[CropWindow]moveLeft</font><br><font size=4><b>KEY_Left, KEY_Shift KEY_Left, KEY_Ctrl KEY_Left</b>")));
        // Registered categories off the page and actions without keys are left out.
        QVERIFY(!page.contains(QStringLiteral("GeometryPainter")));
        QVERIFY(!page.contains(QStringLiteral("[Menu]helpAct")));
        QVERIFY(page.contains(QStringLiteral("[HistoryViewer]previousPage")));
        // One bold line per action: newProjectAct, exitAct, previousPage and moveLeft. The three
        // moveLeft variants count once and GeometryPainter's key not at all.
        QCOMPARE(page.count(QStringLiteral("<font size=4><b>")), 4);

        // A second build is the same page, not a longer one.
        window.CreateText(&helper);
        // Holds only if CreateText() starts the text afresh instead of appending to what the
        // member already has.
        QCOMPARE(window.m_strText, page);
        QVERIFY(window.m_pTextBrowser->toPlainText().contains(QStringLiteral("[CropWindow]moveLeft")));

        // Without a registry the page is empty and the view keeps its text.
        window.CreateText(nullptr);
        // The stored page and the visible view part ways here: the member is cleared, while the
        // browser widget still shows the last page.
        QVERIFY(window.m_strText.isEmpty());
        QVERIFY(window.m_pTextBrowser->toPlainText().contains(QStringLiteral("[CropWindow]moveLeft")));
    }

    void windowLayout()
    {
        HDRShortcutWindow window(nullptr);
        // The view has to take exactly the size that the window keeps in its two text size
        // members.
        QCOMPARE(window.m_pTextBrowser->size(), QSize(window.m_iTextWidth, window.m_iTextHeight));
        QVERIFY(window.m_pTextBrowser->isReadOnly());
        QCOMPARE(window.m_pTextBrowser->contextMenuPolicy(), Qt::NoContextMenu);
        for (QPushButton* b : {window.m_pBrowserButton, window.m_pCloseButton})
            QCOMPARE(b->size(), QSize(156, 34));
        // The source texts of the buttons are German, so this is what appears with no translation
        // installed.
        QCOMPARE(window.m_pBrowserButton->text(), QStringLiteral("im Browser öffnen"));
        QCOMPARE(window.m_pCloseButton->text(), QStringLiteral("Schließen"));
        window.show();
        // Showing a window is asynchronous on some platforms; the click should come once it is
        // really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_pCloseButton->click();
        QVERIFY(!window.isVisible());
        window.show();
        window.CloseControlled();
        QVERIFY(!window.isVisible());
        // Closing this way must not count as accepting the dialog.
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void browserPageIsWrittenAndOpened()
    {
        // Has to come before the path is asked for, so that the page goes to the temporary home
        // and not to the one of the user running the tests.
        TemporaryHome home;
        QList<QUrl> opened;
        // The recorder collects each URL that the window asks to open. It holds a reference to the
        // local list, so it must not outlive this test.
        HDRUrlOpener::SetRecorder([&](const QUrl& url) { opened << url; });
        // Runs on every way out, including the early returns of QVERIFY and QSKIP. Being declared
        // after "opened", it removes the recorder before the list is destroyed.
        const auto restore = qScopeGuard([] { HDRUrlOpener::SetRecorder({}); });
        const QString path = HDRShortcutWindow::HtmlFilePath();
        QCOMPARE(path, home.UserFile(QStringLiteral("shortcuts.html")));

        HDRShortcutWindow window(nullptr);
        // No user folder yet: nothing written, nothing opened.
        window.m_pBrowserButton->click();
        QVERIFY(opened.isEmpty());
        // The button press above must not have created the folder; it is made here, and from now
        // on the write can succeed.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));

        // Before the page is built the file holds the font tag and a line end.
        window.m_pBrowserButton->click();
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<font face=Arial,Verdana>\n"));
        // The same QFile is opened again below, and open() fails on a file that is still open.
        f.close();

        BindingsFile file("[Menu]\nexitAct=Ctrl+Q\n");
        CShortcutHelper helper(file.Path());
        helper.SetCategory(QStringLiteral("Menu"));
        helper.GetShortcut(QStringLiteral("exitAct"));
        window.CreateText(&helper);
        // Calls the slot directly. The file must now hold the new page alone, with nothing left
        // over from the first write.
        window.browserClicked();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QStringLiteral("<font face=Arial,Verdana>") + window.m_strText + QStringLiteral("\n"));
        f.close();

        // An unwritable folder keeps the page of the earlier run.
        QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
        // Gives write permission back on each exit, the skip below included. It runs before the
        // temporary home is destroyed, which could not remove the file from a read-only folder.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(QFileInfo(path).absolutePath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // Permission bits don't bind root, so the failed write can't be provoked there.
        if (QFileInfo(QFileInfo(path).absolutePath()).isWritable())
            QSKIP("the folder stays writable (running as root)");
        // Empties the page first: had the write gone through, the file would have lost its "Ctrl",
        // which the last check looks for.
        window.CreateText(nullptr);
        // Drops the earlier URLs, so the next check sees only what this attempt opens. If the page
        // can't be written, the old one must not be opened either.
        opened.clear();
        window.browserClicked();
        QVERIFY(opened.isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Ctrl"));
    }

    // Produces a picture for a person to look at and runs only on request; apart from saving the
    // image it checks nothing about the content.
    void screenshot()
    {
        const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (folder.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR not set");
        // The program's own English texts.
        const InstalledTranslation english(QStringLiteral("en_GB"));
        // Every binding of the shipped file, as the windows would ask for it.
        CShortcutHelper helper(shippedFile());
        // A second reader of the same file, needed to learn which groups and keys there are, since
        // the helper has to be asked by name.
        QSettings file(shippedFile(), QSettings::IniFormat);
        for (const QString& group : file.childGroups()) {
            helper.SetCategory(group);
            // childKeys() lists the keys of the open group. Each beginGroup() needs its
            // endGroup(), or the next group would be looked up inside this one.
            file.beginGroup(group);
            for (const QString& key : file.childKeys())
                helper.GetShortcut(key);
            file.endGroup();
        }
        HDRShortcutWindow window(nullptr);
        window.CreateText(&helper);
        window.show();
        // Runs the event loop for 300 ms, so that layout and painting can finish before the
        // picture is taken.
        QTest::qWait(300);
        // save() doesn't create folders, so the one named in the variable must exist, or the test
        // fails here.
        QVERIFY(window.grab().save(QDir(folder).filePath(QStringLiteral("shortcut_window.png"))));
    }
};

// The include that follows is needed because a class with Q_OBJECT is defined in a .cpp file: its
// moc output has to be compiled in here, after the class.
ZO_REGISTER_TEST(ShortcutsTest)
#include "shortcuts_test.moc"
