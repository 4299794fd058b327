/*
 * Checks the main window's user textures, which exist both as 16-bit files named sp_NNN.dat in the
 * user's textures folder and as 8-bit values in the texture slots from 800 on, so cell 9 is
 * sp_009.dat and slot 809. A test puts files or pictures into a temporary home, calls the window
 * and then compares return code, file bytes and slot bytes. A file written behind the window's
 * back reaches its slot only through SelectivePainterLoadTextures. Message boxes and progress are
 * watched by timers that run while the window's call is still busy, and file dialogs are replaced
 * by hooks. The slots are global and outlive each window, so they are emptied before and after
 * every test.
 */
#include "VX_buffers.h"
#include "VX_settings.h"
#include "hdrfiledialogs.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "imagefile_helpers.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "usertextures.h"
#include "windowtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstring>

using namespace UserTextures;

namespace
{
void resetSlots()
{
    // The data is freed and the needed flag of every slot is cleared too, so neither a picture nor
    // a request from one test can be seen by the next.
    VX_UI_FreeTexturesData();
    for (int i = 0; i < VX_MAX_TEXTURES; ++i)
        VX_UI_SetTextureNeeded(i, 0);
}

// A user-texture file whose every value is v.
void writeUserTexture(const TemporaryHome& home, int index, quint16 r, quint16 g, quint16 b)
{
    // The buffer may start uninitialized because the loop below sets three 16-bit values for each
    // of the kPixels pixels, which must fill kFileBytes exactly.
    QByteArray data(qsizetype(kFileBytes), Qt::Uninitialized);
    auto* v = reinterpret_cast<quint16*>(data.data());
    for (size_t i = 0; i < kPixels; ++i) {
        v[i * 3] = r;
        v[i * 3 + 1] = g;
        v[i * 3 + 2] = b;
    }
    const QString path = home.UserFile("textures/" + FileName(index));
    // The textures folder need not exist yet in a fresh home, and opening a file for writing does
    // not create its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed check in a helper marks the test as failed but returns only from the helper, so the
    // calling test still runs on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that can't be opened gives an empty array, so callers that index into the result
    // compare its size first or read a file they have just seen to exist.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint16 fileValue(const QByteArray& file, size_t pixel, int channel)
{
    quint16 v;
    // Channels are interleaved and two bytes wide: pixel 77, channel 2 starts at byte (77 * 3 + 2)
    // * 2 = 466. Copying the bytes avoids reading a quint16 through a char pointer.
    std::memcpy(&v, file.constData() + (pixel * 3 + size_t(channel)) * 2, 2);
    return v;
}

quint8 slotValue(int slot, size_t pixel, int channel)
{
    // A slot holds one byte per channel, so pixel 5, channel 1 is byte 16, where the file has it
    // at byte 32. The slot must be loaded, as the pointer is not checked.
    return static_cast<const quint8*>(VX_UI_GetTexturePointer(slot))[pixel * 3 + size_t(channel)];
}

// Answers the next message boxes in turn with the buttons named, keeping their texts.
class Answers
{
public:
    explicit Answers(QStringList buttons) : m_buttons(std::move(buttons))
    {
        // The window's call blocks in the box's own event loop, and the timer fires there. That is
        // why an Answers object has to exist before the call that asks.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer may fire again while an answered box is still closing, and m_last keeps
            // that box from using up the next answer. Being a QPointer, it turns null when the box
            // is deleted, so a later box at the same address still counts as new.
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            texts << box->text();
            // With no answer left the text is still recorded, so an unexpected question shows up
            // in texts, but nothing is clicked.
            if (m_buttons.isEmpty())
                return;
            if (QPushButton* b = ButtonWithText(box, m_buttons.takeFirst()))
                b->click();
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QStringList m_buttons;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// The highest fraction a progress category reports while this lives.
class ProgressPeak
{
public:
    explicit ProgressPeak(unsigned category)
    {
        // The progress object and its category exist only during the work, so both are looked up
        // anew at each tick. The callback uses this object, and the timer it hangs on is a member,
        // so it ends with it.
        QObject::connect(&m_timer, &QTimer::timeout, [this, category] {
            if (HDRProgressThread* p = HDRProgressThread::s_pInstance)
                if (HDRProgressThread::SCategory* c = p->GetCategory(category))
                    peak = std::max(peak, c->fraction);
        });
        // An interval of zero fires on every pass of the event loop, which gives the best chance
        // of seeing a short-lived final fraction.
        m_timer.start(0);
    }
    // Staying at -1 means that the category was never seen, which a start value of 0 could not
    // tell from progress that never moved.
    float peak = -1.0f;

private:
    QTimer m_timer;
};

// A uniformly coloured 8-bit picture file.
QString uniformPicture(const TemporaryHome& home, QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB888);
    // With one colour everywhere the expected value does not depend on which pixel is read.
    image.fill(colour);
    const QString path = home.Path() + "/uniform.png";
    image.save(path);
    return path;
}
} // namespace

class MainWindowUserTexturesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetSlots(); }
    void cleanup()
    {
        resetSlots();
        // Two tests switch this global output on to read the mode line, so it is switched off here
        // even when such a test fails halfway.
        VX_UI_SetShowExecuteKernelOutput(0);
    }

    void slotsOutsideTheRangeAreRefusedBeforeAnyDialog()
    {
        TemporaryHome home;
        HDRMainWindow w;
        bool asked = false;
        // Two things set the same flag: any modal window that appears, and either of the hooked
        // file dialogs below. The empty paths passed to save and load would otherwise lead to a
        // file dialog, so the flag shows that the slot is checked first.
        QPointer<QTimer> poll = OnModal([](QWidget* box) { box->close(); }, &asked);
        HDRFileDialogs::SetHooks({nullptr,
                                  [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
                                      asked = true;
                                      return QString();
                                  },
                                  [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
                                      asked = true;
                                      return QString();
                                  },
                                  nullptr, nullptr});
        // The hooks refer to the local flag. This guard is declared after it and so runs before it
        // goes away.
        const auto restore = qScopeGuard([] { HDRFileDialogs::SetHooks({}); });
        // These are the direct neighbours of the valid range 800 to 863, one on each side.
        for (int slot : {799, 864}) {
            QCOMPARE(w.SelectivePainterRemoveUserTexture(slot), -10);
            QCOMPARE(w.SelectivePainterSaveUserTextureAsImage(QString(), slot), -10);
            QCOMPARE(w.SelectivePainterLoadAndCreateUserTexture(QString(), slot), -10);
            QVERIFY(!w.SelectivePainterIsUserTexture(slot));
        }
        // A box opened with a delay would only appear once events run, so the poll gets a little
        // time before it is stopped.
        QTest::qWait(30);
        StopPoll(poll);
        QVERIFY(!asked);
        // Deleting a cell without a file is no error.
        QCOMPARE(w.SelectivePainterRemoveUserTexture(803), 0);
    }

    void exportWritesEightBitValuesAsHighBytes()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // A slot never loaded: nothing is written.
        const QString none = home.Path() + "/none.tiff";
        // An empty slot counts as success with nothing to do, so the return value alone does not
        // tell that a file was written.
        QCOMPARE(w.SelectivePainterSaveUserTextureAsImage(none, 805), 0);
        QVERIFY(!QFileInfo::exists(none));

        writeUserTexture(home, 1, 0xffff, 0x80aa, 0x0012);
        w.SelectivePainterLoadTextures();
        QCOMPARE(slotValue(801, 0, 0), quint8(255));
        const QString png = home.Path() + "/cell.png";
        QCOMPARE(w.SelectivePainterSaveUserTextureAsImage(png, 801), 0);
        const QImage image = QImage(png).convertToFormat(QImage::Format_RGBA64);
        QCOMPARE(image.size(), QSize(kSide, kSide));
        // The sample lies away from the edges and off the diagonal. The colour is uniform, so any
        // pixel would hold the same values.
        const QRgba64 px = reinterpret_cast<const QRgba64*>(image.constScanLine(700))[300];
        // Only the slot's byte is left to export and it becomes the high byte: 0xffff is 255 in
        // the slot and 255 * 256 = 65280 in the file, 0x80aa becomes 0x8000, and 0x0012 becomes 0.
        QCOMPARE(px.red(), quint16(65280));
        QCOMPARE(px.green(), quint16(0x8000));
        QCOMPARE(px.blue(), quint16(0));
    }

    void fillingFromTheCornersAloneIsTheirWeightedMean()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // Every value has a zero low byte, so nothing is lost on the way into the 8-bit slots and
        // the expected mean can be worked out from these numbers.
        const quint16 corner[4][3] = {
            {0xff00, 0, 0x1000}, {0, 0xff00, 0x2000}, {0x2800, 0x2800, 0x3000}, {0x6400, 0x0700, 0xc800}};
        // On a grid of eight cells per row these are the four corners. Together with cell 20 they
        // are the five cells that exist before filling.
        const int corners[4] = {0, 7, 56, 63};
        for (int k = 0; k < 4; ++k)
            writeUserTexture(home, corners[k], corner[k][0], corner[k][1], corner[k][2]);
        writeUserTexture(home, 20, 0x4000, 0x4000, 0x4000); // a present cell is an anchor too
        const QByteArray cornerFile = readFile(home.UserFile("textures/sp_007.dat"));
        w.SelectivePainterLoadTextures();
        ProgressPeak progress(1);
        w.SelectivePainterCreateAllTexturesFromUserTextures();
        QCOMPARE(progress.peak, 1.0f);
        for (int i = 0; i < kCount; ++i)
            QVERIFY2(w.SelectivePainterIsUserTexture(kFirstSlot + i), qPrintable(QString::number(i)));
        // Filling creates the missing cells only; a cell that had a file keeps it byte for byte.
        QCOMPARE(readFile(home.UserFile("textures/sp_007.dat")), cornerFile);

        // Cell 9 with the anchors 0, 7, 20, 56, 63 (density 1 - nothing lies closer than... see weights).
        std::array<bool, kCount> present{};
        for (int i : {0, 7, 20, 56, 63})
            present[size_t(i)] = true;
        // The weights come from the same function the program offers, so this test proves the mean
        // built with them and not the weights themselves.
        const auto g = FillWeights(present, 9);
        const QByteArray cell = readFile(home.UserFile("textures/sp_009.dat"));
        QCOMPARE(cell.size(), qsizetype(kFileBytes));
        for (int ch = 0; ch < 3; ++ch) {
            float colour = 0.0f, weight = 0.0f;
            for (int l : {0, 7, 20, 56, 63}) {
                // Turns a cell number into its row in the colour table: cell 56 gives row 2, while
                // cell 20 is no corner and gives -1, which selects 0x4000.
                const int k = l == 20 ? -1 : int(std::find(corners, corners + 4, l) - corners);
                const quint16 v16 = k < 0 ? 0x4000 : corner[k][ch];
                // The anchor's 8-bit value is scaled to 0..1 and weighted: 0x2800 counts as 40 /
                // 255. The result is compared exactly after cutting to 16 bits, so reordering
                // these float operations can shift it by one.
                colour += float(v16 >> 8) * (g[size_t(l)] * (1.0f / 255.0f));
                weight += g[size_t(l)];
            }
            QCOMPARE(fileValue(cell, kPixels / 3, ch), quint16(colour / weight * 65535.0f));
        }
        // The slots were reloaded from the new files.
        QCOMPARE(slotValue(809, 5, 1), quint8(fileValue(cell, 5, 1) >> 8));
    }

    void cancellingAnyQuestionChangesNothing_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("questions");
        // Boxes and buttons are found by their German texts, so a changed wording in the program
        // has to be changed here as well.
        const QString edge = "Automatischer Kantenangleich", size = "Strukturgröße", light = "Helligkeitsangleich";
        QTest::newRow("edges") << QStringList{"Abbrechen"} << QStringList{edge};
        QTest::newRow("size") << QStringList{"StencilCopy", "Abbrechen"} << QStringList{edge, size};
        QTest::newRow("brightness after stencil")
            << QStringList{"StencilCopy", "grobe Strukturen", "Abbrechen"} << QStringList{edge, size, light};
        // Radial goes straight from the edge question to the brightness question; only the stencil
        // way asks for the structure size in between.
        QTest::newRow("brightness after radial") << QStringList{"Radial", "Abbrechen"} << QStringList{edge, light};
    }

    void cancellingAnyQuestionChangesNothing()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, questions);
        TemporaryHome home;
        HDRMainWindow w;
        writeUserTexture(home, 2, 0x1100, 0x2200, 0x3300);
        const QByteArray before = readFile(home.UserFile("textures/sp_002.dat"));
        w.SelectivePainterLoadTextures();
        Answers answers(buttons);
        // The white picture differs from the stored cell in every channel, so any part of it that
        // got through would show in the file or the slot.
        QCOMPARE(w.SelectivePainterLoadAndCreateUserTexture(uniformPicture(home, Qt::white), 802), -11);
        // Comparing the whole list checks the order of the questions and also that none follows
        // the cancelled one.
        QCOMPARE(answers.texts, questions);
        QCOMPARE(readFile(home.UserFile("textures/sp_002.dat")), before);
        QCOMPARE(slotValue(802, 100, 1), quint8(0x22));
    }

    void plainMakingStoresTheSixteenBitPicture()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // The mode line is read from the captured standard output, so the output has to be on
        // before the texture is made.
        VX_UI_SetShowExecuteKernelOutput(1);
        Answers answers({"Kein Kantenangleich", "nicht angleichen"});
        ProgressPeak progress(1);
        CaptureCout out;
        QCOMPARE(w.SelectivePainterLoadAndCreateUserTexture(uniformPicture(home, QColor(200, 200, 200)), 810), 0);
        QVERIFY(out.Text().contains("TextureCreate Mode:0\n"));
        QCOMPARE(progress.peak, 1.0f);
        QVERIFY(w.SelectivePainterIsUserTexture(810));
        const QByteArray file = readFile(home.UserFile("textures/sp_010.dat"));
        QCOMPARE(file.size(), qsizetype(kFileBytes));
        for (size_t pixel : {size_t(0), kPixels / 2, kPixels - 1})
            for (int ch = 0; ch < 3; ++ch) {
                // The 8-bit picture value 200 is stored as 200 * 256 = 51200, and the slot gets
                // the high byte, 200, back.
                QCOMPARE(fileValue(file, pixel, ch), quint16(51200));
                QCOMPARE(slotValue(810, pixel, ch), quint8(200));
            }
        // Hidden files are counted too, so a temporary file left beside the new texture would be
        // noticed.
        QCOMPARE(QDir(home.UserFile("textures")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void stencilMakingLogsItsMode()
    {
        TemporaryHome home;
        HDRMainWindow w;
        VX_UI_SetShowExecuteKernelOutput(1);
        QImage image(400, 300, QImage::Format_RGB888);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
        const QString path = home.Path() + "/pattern.png";
        QVERIFY(image.save(path));
        Answers answers({"StencilCopy", "grobe Strukturen", "nicht angleichen"});
        CaptureCout out;
        QCOMPARE(w.SelectivePainterLoadAndCreateUserTexture(path, 811), 0);
        QVERIFY(out.Text().contains("TextureCreate Mode:3\n"));
        QVERIFY(w.SelectivePainterIsUserTexture(811));
    }

    void failuresKeepThePreviousTexture()
    {
        TemporaryHome home;
        HDRMainWindow w;
        writeUserTexture(home, 4, 0x1100, 0x2200, 0x3300);
        const QByteArray before = readFile(home.UserFile("textures/sp_004.dat"));
        {
            // A picture that can't be loaded.
            Answers answers({"Radial", "nicht angleichen"});
            ProgressPeak progress(1);
            // The questions come before the picture is read, so they need answers even though the
            // file is missing.
            QCOMPARE(w.SelectivePainterLoadAndCreateUserTexture(home.Path() + "/missing.png", 804), -1);
            // The progress has to reach its end on the failing path as well, or it would be left
            // standing.
            QCOMPARE(progress.peak, 1.0f);
        }
        {
            // The new file can't be written in full (disk full).
            const QString picture = uniformPicture(home, Qt::red);
            Answers answers({"Symmetrie", "nicht angleichen"});
            // One byte less than the file needs lets the write fail only at its very end, the case
            // in which nearly everything has already been written.
            ImageFileTest::FullDisk full(qsizetype(kFileBytes) - 1);
            QCOMPARE(w.SelectivePainterLoadAndCreateUserTexture(picture, 804), int(eWriteFailed));
        }
        QCOMPARE(readFile(home.UserFile("textures/sp_004.dat")), before);
        // The half-written new file must be gone, leaving the old texture as the only entry.
        QCOMPARE(QDir(home.UserFile("textures")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void databaseRoundTripKeepsPresentAndAbsentCells()
    {
        TemporaryHome home;
        HDRMainWindow w;
        const QString empty = home.Path() + "/empty.tdb";
        QCOMPARE(w.SaveTextureDatabase(empty), 0);
        // A database without any cell still has 68 bytes, the part that does not depend on which
        // cells are present.
        QCOMPARE(QFileInfo(empty).size(), qint64(68));

        writeUserTexture(home, 0, 0x1234, 0x00ff, 0xff00);
        writeUserTexture(home, 5, 0x8000, 0x8000, 0x8000);
        w.SelectivePainterLoadTextures();
        QStringList captions;
        HDRFileDialogs::SetHooks(
            {nullptr,
             [&](QWidget*, const QString& caption, const QString&, const QString&, QString*) {
                 captions << caption;
                 return QString(); // cancelled
             },
             [&](QWidget*, const QString& caption, const QString&, const QString& filter, QString*) {
                 captions << caption;
                 // The name is returned without an extension, and the file is expected as set.tdb,
                 // so the window has to append it. An unexpected filter would count as cancelled.
                 return filter == "Texture Database (*.tdb)" ? home.Path() + "/set" : QString();
             },
             nullptr, nullptr});
        const auto restore = qScopeGuard([] { HDRFileDialogs::SetHooks({}); });
        ProgressPeak progress(29);
        QCOMPARE(w.SelectivePainterSaveTextureDatabase(QString()), 0);
        QCOMPARE(progress.peak, 1.0f);
        const QString set = home.Path() + "/set.tdb";
        // Each present cell adds 3145728 bytes, one byte per channel: 68 + 2 * 3145728 = 6291524.
        QCOMPARE(QFileInfo(set).size(), qint64(6291524));

        w.SelectivePainterRemoveAllUserTextures();
        // Cell 9 is not in the database, so loading has to delete its file as well as bring back
        // cells 0 and 5.
        writeUserTexture(home, 9, 1, 1, 1);
        QCOMPARE(w.SelectivePainterLoadTextureDatabase(home.Path() + "/set"), 0);
        for (int i = 0; i < kCount; ++i)
            QCOMPARE(w.SelectivePainterIsUserTexture(kFirstSlot + i), i == 0 || i == 5);
        const QByteArray cell = readFile(home.UserFile("textures/sp_000.dat"));
        // The database keeps the high byte only, and loading repeats it in both bytes: 0x1234 is
        // kept as 0x12 and returns as 0x1212, 0x00ff returns as 0, and 0xff00 as 0xffff.
        QCOMPARE(fileValue(cell, 77, 0), quint16(0x1212));
        QCOMPARE(fileValue(cell, 77, 1), quint16(0x0000));
        QCOMPARE(fileValue(cell, 77, 2), quint16(0xffff));
        QCOMPARE(slotValue(800, 77, 0), quint8(0x12));

        // A damaged file is refused and leaves the set alone.
        QFile::resize(set, 6291523);
        CaptureCout out;
        QCOMPARE(w.LoadTextureDatabase(set), int(eBadFile));
        QVERIFY(out.Text().contains("LoadTextureDatabase - "));
        QVERIFY(w.SelectivePainterIsUserTexture(800) && w.SelectivePainterIsUserTexture(805));
        // No name chosen.
        QCOMPARE(w.SelectivePainterLoadTextureDatabase(QString()), -8);
        // Only the two calls with an empty path may ask for a name, so one caption for saving and
        // one for loading are expected, in this order.
        QCOMPARE(captions, (QStringList{"Texturdatenbank speichern", "Texturdatenbank einladen"}));
    }
};

ZO_REGISTER_TEST(MainWindowUserTexturesTest)
#include "mainwindow_usertextures_test.moc"
