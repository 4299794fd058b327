// The texture selector: which thumbnail is marked, what closing sends, the
// grid's size, user textures framed, the texture-set panel and its questions,
// deleting a user texture, failing library calls and the fade. The 64 slots
// hold small synthetic textures; user textures are files in a temporary home.
#include "sepa_texture_fixture.h"

#include "SePa_Selector.h"
#include "SePa_Thumbnail.h"

#include "GUI_HideCapsule.h"
#include "VX_buffers.h"
#include "hdrfiledialogs.h"
#include "hdrmainwindow.h"
#include "usertextures.h"

#include "../app/modalhelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace
{
using namespace sepatest;

// Counts the message boxes that open and answers each with the named button.
class CQuestions
{
public:
    // Polls every 5 ms because a modal box blocks its caller in a nested event loop, where timers
    // still fire. Create the object before the call that may open a box; the answering ends with
    // its scope.
    explicit CQuestions(QString const& answer)
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box still open at a later tick is skipped, so it is counted once even if it lacks
            // the wanted button.
            if (!box || !box->isVisible() || box == m_pLast)
                return;
            m_pLast = box;
            titles << box->windowTitle();
            // The title is recorded before this lookup, so a box without the button is counted but
            // stays open for something else to answer.
            if (QPushButton* b = ButtonWithText(box, answer))
                b->click();
        });
        m_Timer.start(5);
    }
    QStringList titles;

private:
    QTimer m_Timer;
    // As a QPointer this turns null when the box is destroyed, so a later box at the same address
    // still counts as new.
    QPointer<QMessageBox> m_pLast;
};

class SePaSelector : public SePaTextureFixture
{
protected:
    CSePa_CentralControls* Central() const { return m_pEditor->GetCentralControls(); }
    CSePa_Selector* S() const { return Central()->GetSelector(); }
    CSePa_TextureDatabaseControls* Set() const { return S()->DatabaseControls(); }
    // Takes the texture id, not the grid position: thumbnail 3 belongs to 803.
    QString UserFile(int slot) const { return UserTextures::FilePath(m_pWindow->GetUserFolder(), slot); }
    // Writes the file behind the selector's back; the grid shows it after the next opening or
    // InitGrid(). A failing ASSERT here leaves just this helper, and the test goes on.
    void MakeUserTexture(int slot)
    {
        QDir().mkpath(QFileInfo(UserFile(slot)).absolutePath());
        QFile f(UserFile(slot));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(64, '\x7f'));
    }
    // Takes a non-empty style sheet as the frame, so styling thumbnails for another purpose would
    // break the tests that use this.
    bool Framed(int k) const { return !S()->Thumbnail(k)->styleSheet().isEmpty(); }
    // Answers the next open-file dialogs with `path` and counts them.
    void AnswerOpen(QString const& path)
    {
        SFileDialogHooks hooks;
        // The path is captured by value because the hook runs after AnswerOpen() has returned. An
        // empty path acts as a cancelled dialog.
        hooks.openFileName = [this, path](QWidget*, const QString&, const QString&, const QString&, QString*) {
            ++m_iOpenDialogs;
            return path;
        };
        HDRFileDialogs::SetHooks(hooks);
    }

    // Runs on across AnswerOpen() calls; a test that counts again sets it back to 0 first.
    int m_iOpenDialogs = 0;
};

TEST_F(SePaSelector, OpeningMarksTheThumbnailOfTheMasksTexture)
{
    struct SCase {
        int id;
        int marked; // -1: none
    };
    // The marked position is the id minus 800: 805 gives 5 and 863 the last one, 63. 799 and 864
    // lie just outside the range, and -1 means no texture.
    for (SCase const c : {SCase{805, 5}, SCase{-1, -1}, SCase{863, 63}, SCase{864, -1}, SCase{799, -1}}) {
        Central()->OnOpenSelector(c.id);
        ASSERT_EQ(S()->NumThumbnails(), 64);
        EXPECT_FALSE(Central()->IsImageActive());
        for (int k = 0; k < 64; ++k) {
            // Checks all 64 thumbnails, so a mark left over from the previous case fails too.
            EXPECT_EQ(S()->Thumbnail(k)->IsSelected(), k == c.marked) << "id " << c.id << ", thumbnail " << k;
            EXPECT_EQ(S()->Thumbnail(k)->GetTextureId(), 800 + k);
            EXPECT_EQ(S()->Thumbnail(k)->GetKind(), CSePa_Thumbnail::eKIND_TEXTURE);
        }
        Central()->OnCloseCentralControls();
    }
}

TEST_F(SePaSelector, ClosingResendsTheMasksOwnTexture)
{
    QSignalSpy selects(S(), &CSePa_Selector::SigTextureSelect);
    Central()->OnOpenSelector(805);
    S()->GeneralControls()->CloseButton()->click();
    ASSERT_EQ(selects.count(), 1);
    // takeFirst() also empties the spy, so the next count starts from 0.
    EXPECT_EQ(selects.takeFirst().at(0).toInt(), 805);
    EXPECT_TRUE(Central()->IsImageActive());

    Central()->OnOpenSelector(-1);
    S()->GeneralControls()->CloseButton()->click();
    EXPECT_EQ(selects.count(), 0) << "a mask without texture gets none";
    EXPECT_TRUE(Central()->IsImageActive());

    // A thumbnail click chooses its texture and closes.
    Central()->OnOpenSelector(805);
    S()->Thumbnail(12)->click();
    // A count of exactly 1 shows that closing after a choice does not send the old 805 as well.
    ASSERT_EQ(selects.count(), 1);
    EXPECT_EQ(selects.takeFirst().at(0).toInt(), 812);
    EXPECT_TRUE(Central()->IsImageActive());
    S()->OnTextureSelect(64);
    EXPECT_EQ(selects.count(), 0) << "a position outside the grid sends nothing";
}

TEST(SePaSelectorGrid, ThumbnailSideFollowsTheContentsAndKeepsItsLastSizeWhenTooSmall)
{
    // A host without layout lets the selector take sizes below what its thumbnails need.
    QWidget host;
    host.resize(1200, 1000);
    // The host owns the selector as its parent and deletes it at the end of the test.
    auto& selector = *new CSePa_Selector(&host);
    selector.setGeometry(0, 0, 1000, 900);
    host.show();
    QApplication::processEvents();
    // The width gives 1000 / 8 = 125 and the height 104; the smaller one less 18 leaves 86.
    EXPECT_EQ(selector.Thumbnail(0)->size(), QSize(86, 86)) << "min(125, 104) - 18";
    EXPECT_EQ(selector.Thumbnail(63)->size(), QSize(86, 86));
    // 151 / 8 rounds down to 18, and 18 - 18 leaves no side at all. The second size is too small
    // in height instead.
    for (QSize const tooSmall : {QSize(151, 900), QSize(1000, 219)}) {
        selector.resize(tooSmall);
        QApplication::processEvents();
        EXPECT_EQ(selector.Thumbnail(0)->size(), QSize(86, 86)) << tooSmall.width() << " x " << tooSmall.height();
    }
    selector.resize(600, 900);
    QApplication::processEvents();
    // Now the width decides: 75 is less than 104, and 75 - 18 = 57. It also shows that the size
    // follows again after the refused ones.
    EXPECT_EQ(selector.Thumbnail(0)->size(), QSize(57, 57)) << "600 / 8 - 18";
}

TEST_F(SePaSelector, UserTexturesAreFramedAndEnableSavingAndResetting)
{
    Central()->OnOpenSelector(805);
    EXPECT_FALSE(S()->AreUserTexturesAvailable());
    EXPECT_TRUE(Set()->LoadButton()->isEnabled());
    EXPECT_FALSE(Set()->SaveButton()->isEnabled());
    EXPECT_FALSE(Set()->ResetButton()->isEnabled());
    for (int k = 0; k < 64; ++k)
        EXPECT_FALSE(Framed(k)) << k;

    MakeUserTexture(803);
    MakeUserTexture(860);
    // The files were made while the selector was open, so it is closed and opened again before its
    // state is checked.
    Central()->OnCloseCentralControls();
    Central()->OnOpenSelector(805);
    EXPECT_TRUE(S()->AreUserTexturesAvailable());
    EXPECT_TRUE(Set()->SaveButton()->isEnabled());
    EXPECT_TRUE(Set()->ResetButton()->isEnabled());
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(Framed(k), k == 3 || k == 60) << k;
        EXPECT_EQ(S()->Thumbnail(k)->IsUserTexture(), k == 3 || k == 60) << k;
    }
    EXPECT_TRUE(S()->Thumbnail(3)->styleSheet().contains(QStringLiteral("border-color: rgb(")));
}

TEST_F(SePaSelector, SetPanelOpensOnItsButtonAndFoldsAfterTheMouseLeaves)
{
    Central()->OnOpenSelector(-1);
    QApplication::processEvents();
    EXPECT_FALSE(Set()->AreSetControlsShown());
    EXPECT_TRUE(Set()->DatabaseButton()->isEnabled());
    EXPECT_FALSE(Set()->LoadButton()->isVisible()) << "folded at the start";

    Set()->DatabaseButton()->click();
    EXPECT_TRUE(Set()->AreSetControlsShown());
    EXPECT_FALSE(Set()->DatabaseButton()->isEnabled());
    EXPECT_TRUE(Set()->LoadButton()->isVisible());
    EXPECT_TRUE(Set()->SaveButton()->isVisible());

    QEvent leave(QEvent::Leave);
    // The events go straight to the widget, independent of the real mouse pointer, and sendEvent()
    // returns after handling them, so the timer can be checked at once.
    QApplication::sendEvent(Set(), &leave);
    EXPECT_TRUE(Set()->IsHideTimerActive());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(Set(), &enter);
    EXPECT_FALSE(Set()->IsHideTimerActive()) << "coming back keeps the panel open";
    QApplication::sendEvent(Set(), &leave);
    // qWait() keeps the event loop running so that the hide timer can fire; the wait must stay
    // longer than that timer's interval.
    QTest::qWait(700);
    EXPECT_FALSE(Set()->AreSetControlsShown());
    EXPECT_FALSE(Set()->LoadButton()->isVisible());
    EXPECT_TRUE(Set()->DatabaseButton()->isEnabled());

    // Each showing starts folded.
    Set()->DatabaseButton()->click();
    // Closed while unfolded and without a leave event, so the hide timer cannot be what folds the
    // panel.
    Central()->OnCloseCentralControls();
    Central()->OnOpenSelector(-1);
    QApplication::processEvents();
    EXPECT_FALSE(Set()->AreSetControlsShown());
}

TEST_F(SePaSelector, LoadingASetAsksOnlyWhenUserTexturesWouldBeReplaced)
{
    Central()->OnOpenSelector(-1);
    {
        CQuestions questions(QStringLiteral("Nein"));
        AnswerOpen(QString()); // cancelled
        S()->OnLoadSet();
        EXPECT_TRUE(questions.titles.isEmpty());
        EXPECT_EQ(m_iOpenDialogs, 1);
    }
    MakeUserTexture(803);
    // Looks for user textures again without reopening; the question depends on the selector
    // knowing about 803.
    S()->InitGrid();
    {
        CQuestions questions(QStringLiteral("Nein"));
        m_iOpenDialogs = 0;
        S()->OnLoadSet();
        EXPECT_EQ(questions.titles, QStringList({QStringLiteral("Texturdatenbank laden")}));
        // The hook set above is still in place, so 0 shows that the question comes before the file
        // dialog.
        EXPECT_EQ(m_iOpenDialogs, 0) << "a no ends the action";
    }
    EXPECT_TRUE(QFileInfo::exists(UserFile(803)));
}

TEST_F(SePaSelector, FailingLibraryCallsLeaveTheGridAsItWas)
{
    MakeUserTexture(803);
    Central()->OnOpenSelector(-1);
    ASSERT_TRUE(Framed(3));

    // A texture database that is not one.
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("broken.tdb"));
    {
        // The block closes the file, which flushes its bytes before the selector reads it.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a texture database");
    }
    {
        CQuestions questions(QStringLiteral("Ja"));
        AnswerOpen(bad);
        S()->OnLoadSet();
        EXPECT_EQ(questions.titles, QStringList({QStringLiteral("Texturdatenbank laden")}))
            << "the selector adds no message of its own";
    }
    EXPECT_TRUE(QFileInfo::exists(UserFile(803)));
    EXPECT_TRUE(Framed(3));

    // A picture that cannot be read for a thumbnail's load button.
    const QString unreadable = dir.filePath(QStringLiteral("broken.tif"));
    {
        QFile f(unreadable);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture");
    }
    for (QString const& path : {QString(), unreadable}) {
        // Two answerers run side by side: each clicks its own button if the box has it and
        // otherwise leaves the box to the other.
        CQuestions questions(QStringLiteral("Kein Kantenangleich"));
        CQuestions more(QStringLiteral("nicht angleichen"));
        AnswerOpen(path);
        S()->OnTextureLoad(10);
        EXPECT_FALSE(QFileInfo::exists(UserFile(810))) << path.toStdString();
        EXPECT_FALSE(Framed(10));
        EXPECT_TRUE(Framed(3));
    }
    // Positions outside the grid do nothing.
    m_iOpenDialogs = 0;
    // -1 and 64 are the nearest positions outside 0 to 63.
    S()->OnTextureLoad(-1);
    S()->OnTextureLoad(64);
    S()->OnTextureDelete(64);
    EXPECT_EQ(m_iOpenDialogs, 0);
    EXPECT_TRUE(QFileInfo::exists(UserFile(803)));
}

TEST_F(SePaSelector, DeletingAUserTextureReloadsTheSlotWithoutItsFrame)
{
    MakeUserTexture(803);
    MakeUserTexture(804);
    Central()->OnOpenSelector(803);
    ASSERT_TRUE(Framed(3));
    // Writing the user file alone has not changed the loaded texture, so the 1024 after deleting
    // can be told from this 32.
    ASSERT_EQ(VX_UI_GetTextureSizeX(803), 32);
    S()->OnTextureDelete(3);
    EXPECT_FALSE(QFileInfo::exists(UserFile(803)));
    EXPECT_TRUE(QFileInfo::exists(UserFile(804)));
    EXPECT_FALSE(Framed(3));
    EXPECT_FALSE(S()->Thumbnail(3)->IsUserTexture());
    EXPECT_TRUE(S()->Thumbnail(3)->IsSelected());
    EXPECT_TRUE(Framed(4));
    EXPECT_EQ(VX_UI_GetTextureSizeX(803), 1024) << "the set was loaded again";
    // 804 is still there, so the set keeps a user texture.
    EXPECT_TRUE(S()->AreUserTexturesAvailable());
}

TEST_F(SePaSelector, ResettingTheSetRemovesEveryUserTextureOnlyOnYes)
{
    MakeUserTexture(803);
    MakeUserTexture(850);
    Central()->OnOpenSelector(-1);
    {
        CQuestions questions(QStringLiteral("Nein"));
        S()->OnResetSet();
        EXPECT_EQ(questions.titles, QStringList({QStringLiteral("Texturdatenbank zurücksetzen")}));
    }
    EXPECT_TRUE(Framed(3));
    EXPECT_TRUE(QFileInfo::exists(UserFile(850)));
    {
        CQuestions questions(QStringLiteral("Ja"));
        // Same call as before with the other answer, so the answer alone decides whether the files
        // go.
        S()->OnResetSet();
    }
    EXPECT_FALSE(QFileInfo::exists(UserFile(803)));
    EXPECT_FALSE(QFileInfo::exists(UserFile(850)));
    EXPECT_FALSE(Framed(3));
    EXPECT_FALSE(Framed(50));
    EXPECT_FALSE(Set()->SaveButton()->isEnabled());
    EXPECT_FALSE(Set()->ResetButton()->isEnabled());
}

TEST_F(SePaSelector, FadeDimsOnlyBuiltInThumbnailsOffTheCorners)
{
    MakeUserTexture(810);
    Central()->OnOpenSelector(-1);
    S()->FadeTo(0.2f);
    // Steps the fade by hand instead of waiting for a timer, which makes the opacity after each
    // step exact.
    S()->OnDimTimeot();
    EXPECT_FLOAT_EQ(S()->Thumbnail(20)->GetOpacity(), 0.8f) << "one step of 0.2";
    // Three more steps go 0.8, 0.6, 0.4, 0.2; the other seven must leave the value at the target.
    for (int i = 0; i < 10; ++i)
        S()->OnDimTimeot();
    EXPECT_FLOAT_EQ(S()->GetGridOpacity(), 0.2f) << "never past the target";
    for (int k = 0; k < 64; ++k) {
        // 0, 7, 56 and 63 are the corners of the 8 x 8 grid; 10 is the user texture 810.
        const bool opaque = k == 0 || k == 7 || k == 56 || k == 63 || k == 10;
        EXPECT_FLOAT_EQ(S()->Thumbnail(k)->GetOpacity(), opaque ? 1.0f : 0.2f) << k;
    }
    // Showing again starts opaque.
    Central()->OnCloseCentralControls();
    Central()->OnOpenSelector(-1);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(S()->Thumbnail(20)->GetOpacity(), 1.0f);
}
} // namespace
