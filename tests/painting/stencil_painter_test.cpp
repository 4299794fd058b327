// The stencil painter window: Show's results, the control states, the slots
// that edit the selected stencil, recalculating all stencils, the key
// bindings and the cached preview pixmaps; and a picture of the window.
#include "stencil_fixture.h"

#include "GUI_Opacity.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "cshortcuthelper.h"

#include "../engine/picture_files.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace
{
using F = StencilViewFixture;

// Runs `act` once the window is open (inside Show's modal loop).
void WhenOpen(CStencilPainter& painter, std::function<void()> act)
{
    // The timer is started before Show blocks, and its ticks are delivered by the modal loop that
    // Show runs. `act` is copied into the lambda, but `painter` is held by reference and must
    // outlive the polling.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &painter, act] {
        if (!painter.isVisible())
            return;
        // Stopped before `act` runs, so an action that spins its own event loop cannot be started
        // a second time. Deletion is deferred because the timer is still emitting its own signal
        // here.
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(10);
}

// A painter shown without its modal loop, over a picture of w x h.
class PainterFixture
{
public:
    PainterFixture(int w = 4000, int h = 3000) : picture(StencilTestPicture(w, h))
    {
        // Loading the picture and showing the window directly, instead of calling Show, returns at
        // once, so a test can go on calling slots and checking controls from its own body.
        painter.CreateResources(picture.data(), unsigned(w), unsigned(h));
        painter.show();
        (void)QTest::qWaitForWindowExposed(&painter);
    }
    void Enter()
    {
        // sendEvent delivers synchronously, so the painter has handled the event when this helper
        // returns. The real cursor is not moved.
        QEnterEvent e(QPointF(10, 10), QPointF(10, 10), painter.mapToGlobal(QPointF(10, 10)));
        QCoreApplication::sendEvent(&painter, &e);
    }
    void Leave()
    {
        // The real cursor is moved away before the event is sent, so that a handler asking for the
        // cursor position gets the same answer as the event gives.
        QCursor::setPos(painter.mapToGlobal(QPoint(-500, -500)));
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(&painter, &e);
    }
    CStencilLabel* View() const { return painter.View(); }

    // Declared before `painter`, so it is built first and destroyed last. The painter receives a
    // raw pointer into this buffer, so the vector must not be resized while the painter is in use.
    std::vector<unsigned short> picture;
    CStencilPainter painter{nullptr};
};

TEST(StencilPainter, ShowRefusesAMissingPicture)
{
    CStencilPainter painter(nullptr);
    std::vector<unsigned short> pic(30, 0);
    // Each row spoils exactly one argument and keeps the other two usable. The 30 values are
    // enough for 5 x 2 pixels of three channels.
    struct {
        unsigned short const* p;
        unsigned int w, h;
    } const cases[] = {{nullptr, 5, 2}, {pic.data(), 0, 2}, {pic.data(), 5, 0}};
    for (auto const& c : cases) {
        EXPECT_FALSE(painter.Show(c.p, c.w, c.h));
        EXPECT_FALSE(painter.isVisible());
    }
    // Buffers beyond what one buffer may hold are refused before anything is
    // allocated (the picture is not read), with a message and without the window.
    EXPECT_FALSE(painter.CreateResources(pic.data(), 100000, 100000));
    EXPECT_FALSE(painter.HasImage());
    EXPECT_EQ(painter.GetPixmap(0), nullptr);
    QString text;
    // Show blocks in the message box, so the code that reads and closes the box has to be
    // scheduled beforehand.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            // The text is copied out while the box still exists. done(0) then ends the box's loop,
            // and Show can return its result.
            text = box->text();
            box->done(0);
        }
    });
    poll->start(10);
    EXPECT_FALSE(painter.Show(pic.data(), 100000, 100000));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(painter.isVisible());
}

TEST(StencilPainter, ShowResultByHowTheWindowEnds)
{
    const std::vector<unsigned short> pic = StencilTestPicture(300, 200);
    CStencilPainter painter(nullptr);
    struct {
        std::function<void(CStencilPainter&)> end;
        bool result;
    } const cases[] = {
        {[](CStencilPainter& p) { p.close(); }, true},
        {[](CStencilPainter& p) { p.m_pFinishButton->click(); }, true},
        {[](CStencilPainter& p) { p.CloseControlled(); }, false},
    };
    // All three cases use the same painter, so the stencils add up: 1, 2 and 3 after the
    // successive runs.
    unsigned int expected = 0;
    for (auto const& c : cases) {
        WhenOpen(painter, [&painter, &c] {
            // An edit made while open stays, however the window ends.
            painter.SetStencilData(painter.GetNumStencils(), F::Data({0.5, 0.5}, {0.2, 0.2}, 0.02f));
            c.end(painter);
        });
        EXPECT_EQ(painter.Show(pic.data(), 300, 200), c.result);
        EXPECT_EQ(painter.GetNumStencils(), ++expected);
        EXPECT_FALSE(painter.HasImage()) << "the picture is used only while the window runs";
    }
}

TEST(StencilPainter, ControlsFollowTheCountAndTheZoom)
{
    PainterFixture f;
    ASSERT_TRUE(f.View()->IsStencilEditEnabled()) << "opens zoomed in enough to edit";
    // The opening zoom lies ten percent above the limit for editing, so a small rounding
    // difference cannot open the window with editing off.
    EXPECT_NEAR(f.View()->GetZoomFactor(), f.View()->CalcEnableZoomFactor() * 1.1f, 1e-4f);
    EXPECT_EQ(f.painter.m_pStencilGroup->title(), QStringLiteral("Korrektureinheiten  ( 0/200 )"));
    EXPECT_TRUE(f.painter.m_pNewStencilButton->isEnabled());
    EXPECT_FALSE(f.painter.m_pRecalcAllButton->isEnabled());
    EXPECT_FALSE(f.painter.m_pDeleteButton->isEnabled());

    // Fills the slots 0 to 198, one short of the limit of 200. The new button must still be on
    // here and goes off with the stencil in slot 199.
    for (unsigned int i = 0; i < 199; ++i)
        f.painter.SetStencilData(i, F::Data({0.5, 0.5}, {0.2, 0.2}, 0.02f));
    f.painter.OnUpdate();
    EXPECT_TRUE(f.painter.m_pNewStencilButton->isEnabled());
    EXPECT_TRUE(f.painter.m_pRecalcAllButton->isEnabled());
    f.painter.SetStencilData(199, F::Data({0.5, 0.5}, {0.2, 0.2}, 0.02f));
    f.painter.OnUpdate();
    EXPECT_FALSE(f.painter.m_pNewStencilButton->isEnabled());
    EXPECT_EQ(f.painter.m_pStencilGroup->title(), QStringLiteral("Korrektureinheiten  ( 200/200 )"));

    // The selected stencil: size shown, delete on, best match only for a manual source.
    f.View()->Select(3);
    // Selecting in the view does not count on the controls following by themselves; OnUpdate
    // brings buttons and sliders in line with the current selection, count and zoom.
    f.painter.OnUpdate();
    EXPECT_TRUE(f.painter.m_pDeleteButton->isEnabled());
    EXPECT_TRUE(f.painter.m_pBestMatchButton->isEnabled());
    // The slider works in percent while the stencil stores a relative radius, so the expected
    // value goes through the same conversion.
    EXPECT_NEAR(f.painter.m_pSizeSlider->GetValueFloat(), SStencilData::RadiusRelToPercent(0.02f), 0.01f);
    EXPECT_FALSE(f.painter.m_pNewSizeSlider->IsEnabled());

    // Zoomed out below editing: faded and off.
    f.View()->SetZoomFactor(1.0f);
    f.painter.OnUpdate();
    ASSERT_FALSE(f.View()->IsStencilEditEnabled());
    EXPECT_FLOAT_EQ(f.painter.m_pStencilGroup->GetOpacity(), 0.25f);
    EXPECT_FLOAT_EQ(f.painter.m_pDeleteButton->GetOpacity(), 0.25f);
    EXPECT_FALSE(f.painter.m_pDeleteButton->isEnabled());
    EXPECT_FALSE(f.painter.m_pSizeSlider->IsEnabled());
    // The slider shows zoom strength, not the factor: factor 1, the fitted picture, is strength 0.
    EXPECT_FLOAT_EQ(f.painter.m_pZoomSlider->GetValueFloat(), 0.0f);
}

TEST(StencilPainter, SizeStepsChangeTemplateAndSelectionAndClearResets)
{
    PainterFixture f(400, 300);
    f.painter.SetStencilData(0, F::Data({0.2, 0.5}, {0.8, 0.5}, 0.02f));
    f.painter.SetStencilData(1, F::Data({0.6, 0.5}, {0.3, 0.2}, 0.03f));
    f.View()->Select(0);
    f.painter.OnUpdate();
    const float fTemplate = f.painter.GetTemplateData().fRadiusRel;
    // With a selection, one call changes both the template and the selected stencil. Growing can
    // also change the order of the stencils, so the selected index is read again afterwards: the
    // stencil goes in at 0 and is found at 1, behind the one with radius 0.03.
    f.painter.OnSizePlus();
    EXPECT_GT(f.painter.GetTemplateData().fRadiusRel, fTemplate);
    // 0.02 became one step more than its slider position and is searched again.
    const unsigned int sel = f.View()->SelectedIdx();
    // uiNONE is no usable index, so the test has to stop here before the value is passed to
    // GetStencilData.
    ASSERT_NE(sel, CStencilLabel::uiNONE);
    SStencilData const& d = f.View()->GetStencilData(sel);
    EXPECT_GT(d.fRadiusRel, 0.0205f);
    EXPECT_FLOAT_EQ(d.fRadiusRel, SStencilData::PercentToRadiusRel(f.painter.m_pSizeSlider->GetValueFloat()));
    EXPECT_TRUE(d.bFindBestMatch);
    // The source began at (0.8, 0.5). A changed position shows that the search really ran and not
    // merely that its flag was set.
    EXPECT_NE(d.ptSrcPosRel, QPointF(0.8, 0.5));
    // Still smaller than the other: sorted behind it.
    EXPECT_EQ(sel, 1u);

    // The three switches are first moved away from the state expected after Clear; otherwise the
    // checks below would pass even if Clear left them alone.
    f.painter.SetShowSources(true);
    f.painter.SetVariationEnabled(true);
    f.painter.SetStencilsEnabled(false);
    f.painter.Clear();
    EXPECT_EQ(f.painter.GetNumStencils(), 0u);
    EXPECT_FLOAT_EQ(f.painter.GetTemplateData().fRadiusRel, 0.025f);
    EXPECT_FALSE(f.painter.IsShowSources());
    EXPECT_FALSE(f.painter.IsVariationEnabled());
    EXPECT_TRUE(f.painter.IsStencilsActive());
    EXPECT_FALSE(f.painter.m_pShowSourcesButton->isChecked());
    f.painter.OnUpdate();
    EXPECT_NEAR(f.painter.m_pNewSizeSlider->GetValueFloat(), 0.39f, 1e-6f);
}

TEST(StencilPainter, MovesByKeyTable)
{
    PainterFixture f(1000, 800);
    f.painter.SetStencilData(0, F::Data({0.5, 0.5}, {0.1, 0.1}, 0.02f));
    f.View()->Select(0);
    // The moves accumulate on one stencil. The cases fit a table in groups of four, with steps of
    // 1, 5 and 10 picture pixels. Index 5 goes right by 5 / 1000 = 0.005, from 0.501 to 0.506;
    // index 10 goes up by 10 / 800 = 0.0125, from 0.50125 to 0.48875.
    struct {
        int idx;
        QPointF dst;
    } const cases[] = {{1, {0.501, 0.5}},     {5, {0.506, 0.5}},      {9, {0.516, 0.5}},
                       {3, {0.516, 0.50125}}, {10, {0.516, 0.48875}}, {4, {0.511, 0.48875}}};
    for (auto const& c : cases) {
        f.painter.OnMoveStencil(c.idx);
        // Positions pass through single precision.
        EXPECT_NEAR(f.painter.GetStencilData(0).ptDstPosRel.x(), c.dst.x(), 1e-6) << c.idx;
        EXPECT_NEAR(f.painter.GetStencilData(0).ptDstPosRel.y(), c.dst.y(), 1e-6) << c.idx;
        EXPECT_TRUE(f.painter.IsPixmapDirty());
    }
    // Moving shifts the destination alone; the source stays where it was set.
    EXPECT_NEAR(f.painter.GetStencilData(0).ptSrcPosRel.x(), 0.1, 1e-6);
    EXPECT_NEAR(f.painter.GetStencilData(0).ptSrcPosRel.y(), 0.1, 1e-6);
}

// Answers the next question box with the button of that text; notes its title.
void Answer(QString const& button, QString* title)
{
    // Must be called before the slot that asks, because the slot blocks in the box until this
    // timer answers. `title` is written later, from inside that loop, so the string it points to
    // has to live until then.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, button, title] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        *title = box->windowTitle();
        // Buttons are found by their visible text, so the answers in the tests must match the
        // labels exactly.
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == button) {
                b->click();
                return;
            }
        // Reached when no button carries the text. Closing the box anyway lets the blocked slot
        // return, and the test fails on its checks instead of hanging.
        box->done(0);
    });
    poll->start(10);
}

TEST(StencilPainter, DeletionsAskFirst)
{
    PainterFixture f(400, 300);
    for (unsigned int i = 0; i < 3; ++i)
        f.painter.SetStencilData(i, F::Data({0.2 + 0.2 * i, 0.5}, {0.5, 0.2}, 0.02f));
    f.View()->Select(1);
    f.painter.OnUpdate();
    QString title;
    // The rows run in order on the same painter, so each count builds on the one before: 3 after
    // the first no, 2 after deleting the selected one, still 2 after the second no, then 0.
    struct {
        QString answer;
        void (CStencilPainter::*slot)();
        QString title;
        unsigned int left;
    } const cases[] = {
        {QStringLiteral("Nein"), &CStencilPainter::OnDeleteSelected, QStringLiteral("Korrektur löschen"), 3},
        {QStringLiteral("Ja"), &CStencilPainter::OnDeleteSelected, QStringLiteral("Korrektur löschen"), 2},
        {QStringLiteral("Nein"), &CStencilPainter::OnDeleteAll, QStringLiteral("Alle Korrekturen löschen"), 2},
        {QStringLiteral("Ja"), &CStencilPainter::OnDeleteAll, QStringLiteral("Alle Korrekturen löschen"), 0},
    };
    for (auto const& c : cases) {
        Answer(c.answer, &title);
        (f.painter.*c.slot)();
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(f.painter.GetNumStencils(), c.left) << c.answer.toStdString();
    }
    EXPECT_FALSE(f.painter.m_pDeleteAllButton->isEnabled());
}

// Keeps the progress values in call order so that a test can check them after the run. The base
// method is still called, so the painter's own handling of progress stays in effect.
class RecordingPainter : public CStencilPainter
{
public:
    RecordingPainter() : CStencilPainter(nullptr) {}
    std::vector<float> fractions;

protected:
    void ReportRecalcProgress(float f) override
    {
        fractions.push_back(f);
        CStencilPainter::ReportRecalcProgress(f);
    }
};

TEST(StencilPainter, RecalculatingReportsValidSlotsDone)
{
    const std::vector<unsigned short> pic = StencilTestPicture(300, 200);
    RecordingPainter painter;
    painter.CreateResources(pic.data(), 300, 200);
    painter.OnRecalcAll();
    EXPECT_TRUE(painter.fractions.empty()) << "nothing to do without stencils";
    for (unsigned int i = 0; i < 3; ++i)
        painter.SetStencilData(i, F::Data({0.2 + 0.3 * i, 0.5}, {0.5, 0.5}, 0.02f, true));
    painter.OnRecalcAll();
    // There is one report for each of the 200 slots, not one for each stencil. The value is the
    // number of valid stencils done divided by the number of valid stencils, so with three it runs
    // 1/3, 2/3, 1 and stays at 1 through the empty slots.
    ASSERT_EQ(painter.fractions.size(), 200u);
    EXPECT_FLOAT_EQ(painter.fractions[0], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(painter.fractions[1], 2.0f / 3.0f);
    for (size_t i = 2; i < 200; ++i)
        ASSERT_FLOAT_EQ(painter.fractions[i], 1.0f) << i;
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_TRUE(painter.GetStencilData(i).bFindBestMatch);
        // All three sources start at (0.5, 0.5), which for the middle stencil is also its
        // destination, so staying put would mean that no search took place.
        EXPECT_NE(painter.GetStencilData(i).ptSrcPosRel, QPointF(0.5, 0.5)) << "searched";
    }
}

TEST(StencilPainter, ShortcutsReactOnlyWhereTheyMay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        // The inner scope closes the file, and so flushes it, before the shortcut helper reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[StencilPainter]\nzoomIn=Qt::Key_Plus\nenableStencils=S\nmoveRight=Qt::Key_Right\n");
    }
    PainterFixture f;
    f.painter.CreateShortcuts(nullptr); // no registry: nothing, and no harm
    EXPECT_EQ(f.painter.Shortcut(CStencilPainter::eSC_ZOOM_IN), nullptr);
    CShortcutHelper helper(path);
    f.painter.CreateShortcuts(&helper);
    QShortcut* zoomIn = f.painter.Shortcut(CStencilPainter::eSC_ZOOM_IN);
    QShortcut* enable = f.painter.Shortcut(CStencilPainter::eSC_ENABLE_STENCILS);
    // The file names just one key for moving right. The Shift variant is derived from it and sits
    // at offset 5, the index of the five-pixel step to the right.
    QShortcut* shiftRight = f.painter.Shortcut(CStencilPainter::eSC_MOVE_FIRST + 5);
    ASSERT_TRUE(zoomIn && enable && shiftRight);
    EXPECT_EQ(f.painter.Shortcut(CStencilPainter::eSC_NEW_STENCIL), nullptr) << "no key configured";
    EXPECT_EQ(shiftRight->key(), QKeySequence(Qt::SHIFT | Qt::Key_Right));
    EXPECT_FALSE(shiftRight->autoRepeat());

    // The mouse is away: only zooming reacts.
    f.Leave();
    ASSERT_FALSE(f.painter.IsMouseInDialog());
    // A shortcut that may not react keeps its object and key; its signals are blocked instead.
    // That is why the test looks at signalsBlocked and not at whether the shortcut exists.
    EXPECT_FALSE(zoomIn->signalsBlocked());
    EXPECT_TRUE(enable->signalsBlocked());
    EXPECT_TRUE(shiftRight->signalsBlocked());
    f.painter.SetStencilData(0, F::Data({0.5, 0.5}, {0.1, 0.1}, 0.02f));
    f.View()->Select(0);
    // Emitting by hand stands in for the key press. While signals are blocked no slot is called,
    // so the position stays at exactly 0.5.
    emit shiftRight->activated();
    EXPECT_DOUBLE_EQ(f.painter.GetStencilData(0).ptDstPosRel.x(), 0.5);

    f.Enter();
    EXPECT_FALSE(enable->signalsBlocked());
    EXPECT_FALSE(shiftRight->signalsBlocked());
    emit shiftRight->activated();
    // Five pixels of a picture 4000 wide are 0.00125, which gives 0.50125.
    EXPECT_NEAR(f.painter.GetStencilData(0).ptDstPosRel.x(), 0.5 + 5.0 / 4000.0, 1e-6);
    emit enable->activated();
    EXPECT_FALSE(f.painter.IsStencilsActive());

    // Zoomed out below editing, only the switch for the stencils stays.
    f.View()->SetZoomFactor(1.0f);
    // The zoom was changed directly in the view, so OnUpdate is called to decide anew which
    // shortcuts may react.
    f.painter.OnUpdate();
    EXPECT_FALSE(enable->signalsBlocked());
    EXPECT_TRUE(shiftRight->signalsBlocked());
    const float zoom = f.View()->GetZoomFactor();
    emit zoomIn->activated();
    EXPECT_GT(f.View()->GetZoomFactor(), zoom);
}

TEST(StencilPainter, PreviewPixmapsAreRebuiltOnlyWhenDirty)
{
    PainterFixture f(300, 200);
    QPixmap const* view = f.painter.GetPixmap(0);
    QPixmap const* radar = f.painter.GetPixmap(1);
    ASSERT_TRUE(view && radar && !view->isNull() && !radar->isNull());
    EXPECT_EQ(f.painter.GetPixmap(2), nullptr);
    // The keys are saved as plain numbers because the pixmaps behind the pointers may be replaced.
    // A QPixmap gets a new cacheKey when its content changes, so an equal key shows that nothing
    // was rebuilt.
    const qint64 viewKey = view->cacheKey();
    const qint64 radarKey = radar->cacheKey();
    EXPECT_FALSE(f.painter.IsPixmapDirty());
    EXPECT_EQ(f.painter.GetPixmap(0)->cacheKey(), viewKey) << "not rebuilt while clean";

    // A stencil shows in the view's picture, never in the radar's.
    f.painter.SetStencilData(0, F::Data({0.25, 0.25}, {0.75, 0.75}, 0.05f));
    f.painter.OnCreatePixmap();
    const QImage withStencil = f.painter.GetPixmap(0)->toImage();
    EXPECT_NE(f.painter.GetPixmap(0)->cacheKey(), viewKey);
    EXPECT_EQ(f.painter.GetPixmap(1)->cacheKey(), radarKey);
    const QImage plain = f.painter.GetPixmap(1)->toImage();
    // The destination (0.25, 0.25) in 300 x 200 is pixel (75, 50), the middle of the stencil.
    // Pixel (5, 195) on the next line lies far outside it and must be unchanged.
    EXPECT_NE(withStencil.pixel(75, 50), plain.pixel(75, 50));
    EXPECT_EQ(withStencil.pixel(5, 195), plain.pixel(5, 195));
    // Switching the stencils off shows the picture as given.
    f.painter.m_pStencilsActiveButton->click();
    EXPECT_EQ(f.painter.GetPixmap(0)->toImage().pixel(75, 50), plain.pixel(75, 50));
    // The variation view changes the picture.
    f.painter.m_pVariationButton->click();
    EXPECT_NE(f.painter.GetPixmap(0)->toImage(), plain);
}

// The window over a real picture with stencils, sources shown and the mouse
// inside. With ZO_SCREENSHOT_DIR set (a folder) it is written there as
// "stencil_painter.png".
TEST(StencilPainter, WindowOverARealPicture)
{
    int w = 0, h = 0;
    std::vector<unsigned short> park = testpics::loadRadianceRgb48(ZO_TESTDATA_DIR "/hdr/park.exr", w, h);
    ASSERT_GT(w, 0);
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    // The icon theme is global to the application. The guard puts it back even when an ASSERT
    // leaves the test early, so later tests are not affected.
    const auto restore = qScopeGuard([&] { QIcon::setThemeName(oldTheme); });
    // Every button's picture is in the program's theme.
    for (const char* name : {"StencilShowVariation", "StencilActive", "StencilShowSources", "StencilNew",
                             "StencilRecalcAll", "StencilDeleteAll", "StencilBestMatch", "StencilDelete"})
        EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(name))) << name;
    CStencilPainter painter(nullptr);
    const QPointF dsts[] = {{0.3, 0.4}, {0.5, 0.7}, {0.72, 0.35}};
    // Stencils can be set before there is a picture. Their search is left to OnRecalcAll, which
    // follows once the picture has been loaded.
    for (unsigned int i = 0; i < 3; ++i)
        painter.SetStencilData(i, F::Data(dsts[i], {0.5, 0.5}, 0.03f + 0.01f * i, true));
    ASSERT_TRUE(painter.CreateResources(park.data(), unsigned(w), unsigned(h)));
    painter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&painter));
    painter.OnRecalcAll();
    ASSERT_TRUE(painter.View()->IsStencilEditEnabled());
    // Centres the zoomed view on the first destination, so that a stencil is certain to lie in the
    // part that is grabbed below.
    painter.View()->OnSetZoomCenter(dsts[0]);
    painter.SetShowSources(true);
    QEnterEvent e(QPointF(10, 10), QPointF(10, 10), painter.mapToGlobal(QPointF(10, 10)));
    QCoreApplication::sendEvent(&painter, &e);
    painter.View()->Select(0);
    painter.OnUpdate();
    const QImage shot = painter.grab().toImage();
    const QImage view = painter.View()->grab().toImage();
    // The view shows the picture (not one flat colour) and the overlay's white selected disc.
    int white = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const QRgb rgb = view.pixel(x, y);
            colours.insert(rgb);
            // The comparison adds 0 or 1 per pixel. The limit of 240 instead of pure white also
            // accepts slightly blended pixels.
            white += qRed(rgb) > 240 && qGreen(rgb) > 240 && qBlue(rgb) > 240;
        }
    EXPECT_GT(colours.size(), 100);
    EXPECT_GT(white, 3);
    // The radar shows the whole picture with the visible part framed in white.
    const QImage radar = painter.Radar()->grab().toImage();
    int radarWhite = 0;
    for (int y = 0; y < radar.height(); ++y)
        for (int x = 0; x < radar.width(); ++x)
            radarWhite += radar.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(radarWhite, 40) << painter.size().width() << " x " << painter.size().height();
    // qgetenv gives an empty array when the variable is not set, and then no file is written.
    const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("stencil_painter.png"))));
    }
}
} // namespace
