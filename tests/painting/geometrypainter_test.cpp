// The region-shape painter dialog: opening, enabled controls, what reaches
// the picker and when, settings kept between openings, mouse presence.
#include "GUI_PushButton.h"
#include "cgeometrypainter.h"
#include "cgepabottomcontrols.h"
#include "cgepatopcontrols.h"
#include "cshortcuthelper.h"
#include "geometry_fixture.h"
#include "hdrpositionpicker.h"
#include "hdrslider.h"

#include "../app/modalhelpers.h"

#include "../engine/picture_files.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Holds a picture, a painter and a region picker, and counts the picker's valueUpdated signals as
// commits. The painter's Show blocks until the painter is finished, so the tests put their steps
// into a function that Open runs during that time and check the picker once it has returned.
class GeometryPainterTest : public ::testing::Test
{
protected:
    GeometryPainterTest()
        : picker(std::make_unique<HDRPositionPicker>(HDRPositionPicker::eGEOMETRY, QStringLiteral("Regionen"), nullptr,
                                                     HDRPositionPicker::eSPLINE_GRADATION)),
          commits(picker.get(), &HDRPositionPicker::valueUpdated)
    {
    }

    // Opens the painter on the picker, runs `act` inside the modal run, then finishes.
    bool Open(std::function<void()> const& act)
    {
        // The timer is set before Show blocks and fires once the dialog's event loop runs.
        // OnFinish ends that loop; without it Show would not return. A failed ASSERT or a skip
        // inside `act` leaves only `act`, so OnFinish still follows.
        QTimer::singleShot(0, &painter, [this, act]() {
            act();
            painter.OnFinish();
        });
        return painter.Show(picker.get(), QStringLiteral("Tonwert"));
    }

    void PutShapes(int n)
    {
        // Fills slots 0 to n - 1 with the same centred positive shape and leaves higher slots as
        // they are.
        for (int i = 0; i < n; ++i)
            picker->SetGeometry(1.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, unsigned(i));
    }

    CGePaTopControls* Top() const { return painter.TopControls(); }
    CGePaBottomControls* Bottom() const { return painter.BottomControls(); }

    // Declared before the painter and so destroyed after it: the picture is there for as long as
    // the painter can render.
    SPicture picture{400, 300};
    CGeometryPainter painter{nullptr};
    std::unique_ptr<HDRPositionPicker> picker;
    // Members are built in the order of declaration, and the spy needs the finished picker, so it
    // must stay below it.
    QSignalSpy commits;
};
} // namespace

TEST_F(GeometryPainterTest, NullPickerShowsNothing)
{
    EXPECT_FALSE(painter.Show(nullptr, QStringLiteral("x")));
    EXPECT_FALSE(painter.isVisible());
    EXPECT_FALSE(painter.Refresh()); // hidden
    // No picker was taken over, so a change report and a reset have nothing to write to and must
    // return without a commit.
    painter.OnUpdateGeometry();
    painter.OnReset();
    EXPECT_EQ(commits.count(), 0);
}

TEST_F(GeometryPainterTest, EnabledControlsFollowTheShapes)
{
    struct SCase {
        const char* what;
        int shapes;
        bool select;
        bool reset, add, invertSelected, duplicate, select2, sliders;
    };
    // One column can stand for several controls: reset also covers invert all, add both add
    // buttons, invertSelected the delete button, and select2 next and previous. Duplicate needs a
    // selection and a free slot, so it is off at 32 shapes; next and previous need more than one
    // shape.
    const SCase cases[] = {
        {"empty", 0, false, false, true, false, false, false, false},
        {"one selected", 1, true, true, true, true, true, false, true},
        {"two, none selected", 2, false, true, true, false, false, true, false},
        {"full and selected", 32, true, true, false, true, false, true, true},
    };
    for (SCase const& c : cases) {
        SCOPED_TRACE(c.what);
        // Painter and picker are shared by the rows, so the shapes of the row before are cleared
        // first.
        picker->ResetToDefaultValues(false);
        PutShapes(c.shapes);
        const bool shown = Open([&]() {
            if (c.select) {
                painter.Label()->SelectGeometry(0);
                // The selection was changed on the label directly; Update brings the controls into
                // line before they are read.
                painter.Update();
            }
            EXPECT_TRUE(painter.Refresh());
            EXPECT_EQ(painter.CaptionLabel()->text(), QStringLiteral("Tonwert"));
            EXPECT_EQ(Bottom()->ResetButton()->isEnabled(), c.reset);
            EXPECT_EQ(Bottom()->InvertAllButton()->isEnabled(), c.reset);
            EXPECT_EQ(Bottom()->AddPosButton()->isEnabled(), c.add);
            EXPECT_EQ(Bottom()->AddNegButton()->isEnabled(), c.add);
            EXPECT_EQ(Bottom()->InvertSelectedButton()->isEnabled(), c.invertSelected);
            EXPECT_EQ(Bottom()->DeleteButton()->isEnabled(), c.invertSelected);
            EXPECT_EQ(Bottom()->DuplicateButton()->isEnabled(), c.duplicate);
            EXPECT_EQ(Bottom()->SelectNextButton()->isEnabled(), c.select2);
            EXPECT_EQ(Bottom()->SelectPreviousButton()->isEnabled(), c.select2);
            EXPECT_EQ(Top()->ExponentSlider()->isEnabled(), c.sliders);
            // Finishing and the display modes do not depend on the shapes and stay enabled in all
            // rows.
            EXPECT_TRUE(Bottom()->FinishButton()->isEnabled());
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(Bottom()->DisplayButton(i)->isEnabled());
        });
        EXPECT_TRUE(shown);
    }
    EXPECT_FALSE(painter.Refresh());
    // Closing sets the working size to zero, the value at which the label refuses to render, so a
    // late update cannot draw for a closed dialog.
    EXPECT_EQ(painter.Label()->WorkingSize(), QSize(0, 0));
}

// The picker must receive what the slider holds after its own rounding, not the number it was
// given: 1/3 is stored as 0.33. The drag signal only previews, and the finished signal makes the
// one commit.
TEST_F(GeometryPainterTest, SliderChangeIsStoredAsTheSliderHoldsIt)
{
    PutShapes(1);
    Open([&]() {
        painter.Label()->SelectGeometry(0);
        // Selecting copies the shape into the sliders.
        EXPECT_FLOAT_EQ(Top()->IntensitySlider()->GetValueF(), 1.0f);
        Top()->ExponentSlider()->SetValueF(1.0f / 3.0f);
        Top()->SharpnessSlider()->SetValueF(0.995f);
        Top()->OnSliderControlUpdated(); // a drag step: preview only
        // Writing during the drag would report a new value to the picker's listeners at each step.
        EXPECT_EQ(commits.count(), 0);
        Top()->OnSliderControlFinished();
    });
    EXPECT_EQ(commits.count(), 1);
    float v[8] = {};
    picker->GetGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], 0);
    EXPECT_FLOAT_EQ(v[4], 0.33f); // exponent
    EXPECT_FLOAT_EQ(v[3], 1.0f);  // sharpness: from 100/101 up
    EXPECT_FLOAT_EQ(v[5], 1.0f);  // intensity
}

// Counts the commits step by step: delete 1, a move with no selection 2, the move of slot 0 3, the
// new shape 4. Changing the selection or the display mode adds none.
TEST_F(GeometryPainterTest, CommitsWriteAllSlotsOnceEach)
{
    PutShapes(3);
    // Kind 9 is no kind, so the slot counts as free and the painter still sees three shapes.
    picker->SetGeometry(9, 9, 9, 9, 9, 9, 9, 9, 31); // rubbish the painter reads as empty
    Open([&]() {
        painter.Label()->SelectGeometry(0);
        painter.Update();
        // Slots 1 and 2 move down to 0 and 1, which leaves slot 2 as the lowest free one for the
        // shape added at the end.
        Bottom()->DeleteButton()->click();
        EXPECT_EQ(commits.count(), 1);
        painter.Label()->DeselectGeometries();
        painter.OnMoveGeometry(5); // nothing selected: the unchanged shapes are still written
        EXPECT_EQ(commits.count(), 2);
        Bottom()->OnSelectOther(1); // selection: no write
        Bottom()->OnDisplayGeometriesChanged(2);
        EXPECT_EQ(commits.count(), 2);
        painter.Label()->SelectGeometry(0);
        // The number codes direction and step together: 1, 5 and 9 all go right, by 1, 5 and 10
        // pixels.
        painter.OnMoveGeometry(9); // +10 pixels to the right
        Bottom()->AddNegButton()->click();
    });
    EXPECT_EQ(commits.count(), 4);
    float v[256] = {};
    picker->GetValues(v);
    EXPECT_EQ(v[0], 1.0f);
    // Index 6 is centre x of slot 0. The shape started at 0.5, so a move to the right must be
    // above it.
    EXPECT_GT(v[6], 0.5f);  // moved
    EXPECT_EQ(v[8], 1.0f);  // slot 1
    EXPECT_EQ(v[16], 2.0f); // the new negative shape
    EXPECT_EQ(v[24], 0.0f);
    EXPECT_EQ(v[8 * 30], 0.0f); // the rubbish, moved down, reads as empty
    EXPECT_EQ(v[8 * 31], 0.0f);
}

// Both runs use the same painter object, and the second one sets nothing itself, so mode 2 and
// strength 0.3 can only come from the first.
TEST_F(GeometryPainterTest, DisplaySettingsSurviveToTheNextOpening)
{
    PutShapes(1);
    Open([&]() {
        Bottom()->DisplayButton(2)->click();
        Bottom()->SetDisplayStrength(0.3f);
    });
    Open([&]() {
        EXPECT_EQ(painter.DisplayMode(), 2);
        EXPECT_TRUE(Bottom()->DisplayButton(2)->isChecked());
        EXPECT_FLOAT_EQ(painter.DisplayStrength(), 0.3f);
        QMenu* menu = Bottom()->CreateStrengthMenu();
        const QList<QAction*> entries = menu->actions();
        // Stops here if the entry count is wrong, because the entries are read by index below.
        ASSERT_EQ(entries.size(), 3);
        EXPECT_FALSE(entries[0]->isChecked());
        EXPECT_TRUE(entries[2]->isChecked());
        // The caller owns the menu and has to delete it.
        delete menu;
    });
}

// A leave event alone does not hide the overlays; the painter also looks at where the cursor
// really is. The same event is sent twice, first with the cursor at the dialog's centre, then 50
// pixels beyond its corner, and only the second hides them.
TEST_F(GeometryPainterTest, LeaveKeepsOverlaysWhileTheCursorIsInside)
{
    PutShapes(1);
    Open([&]() {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&painter, &enter);
        EXPECT_TRUE(painter.ShowGeometries());
        QCursor::setPos(painter.geometry().center());
        // Some platforms ignore setPos, and then the two halves could not be told apart.
        if (QCursor::pos() != painter.geometry().center())
            GTEST_SKIP() << "the platform does not move the cursor";
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&painter, &leave);
        EXPECT_TRUE(painter.ShowGeometries());
        QCursor::setPos(painter.geometry().bottomRight() + QPoint(50, 50));
        QCoreApplication::sendEvent(&painter, &leave);
        EXPECT_FALSE(painter.ShowGeometries());
    });
}

// The painter over a real picture with a positive and a negative shape shown
// at the normal strength: the preview differs inside the shapes. With
// ZO_SCREENSHOT_DIR set (a folder) the dialog is written there as "geometry_painter.png".
TEST(GeometryPainter, ShapesOverARealPicture)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
    if (!folder.isEmpty())
        QIcon::setThemeName(QStringLiteral("silk"));
    int w = 0, h = 0;
    std::vector<uint16_t> pixels = testpics::loadRadianceRgb48(ZO_TESTDATA_DIR "/hdr/venice.exr", w, h);
    ASSERT_FALSE(pixels.empty());
    // The hook returns a pointer into the local vector and captures it by reference, so both must
    // outlive the painter's run, and the hook has to be cleared before this function ends.
    CGeometryLabel::PictureSourceHook() = [&](int* pw, int* ph) {
        *pw = w;
        *ph = h;
        return pixels.data();
    };
    auto picker = std::make_unique<HDRPositionPicker>(HDRPositionPicker::eGEOMETRY, QStringLiteral("Regionen"), nullptr,
                                                      HDRPositionPicker::eSPLINE_GRADATION);
    picker->SetGeometry(1.0f, 0.22f, 0.3f, 0.6f, 0.5f, 1.0f, 0.3f, 0.45f, 0);
    picker->SetGeometry(2.0f, 0.15f, 0.2f, 0.4f, 0.9f, 1.0f, 0.72f, 0.55f, 1);
    CGeometryPainter painter(nullptr);
    QImage shot, plain, shown;
    // The order matters: the plain image is taken before mode 2 and the selection are set, the
    // second one after. The images are copied out here because the checks run once the dialog is
    // closed.
    QTimer::singleShot(0, &painter, [&]() {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&painter, &enter);
        painter.Update();
        plain = painter.Label()->pixmap().toImage();
        painter.BottomControls()->DisplayButton(2)->click();
        painter.Label()->SelectGeometry(1);
        painter.Update();
        shown = painter.Label()->pixmap().toImage();
        // Lets pending layout and paint events run, so that the grabbed dialog shows the new
        // state.
        QApplication::processEvents();
        shot = painter.grab().toImage();
        painter.OnFinish();
    });
    EXPECT_TRUE(painter.Show(picker.get(), QStringLiteral("Schärfe (Regionen)")));
    // Cleared ahead of the ASSERT lines, which can leave the function early and would otherwise
    // leave the hook pointing at dead locals for later tests.
    CGeometryLabel::PictureSourceHook() = nullptr;
    // A null image means that the steps inside the run did not get as far as the grab.
    ASSERT_FALSE(shot.isNull());
    ASSERT_EQ(plain.size(), shown.size());

    // Without shapes the preview is the plain picture; with every shape shown
    // the coverage changes it.
    const auto changed = [&](float x0, float x1) {
        int n = 0, all = 0;
        for (int y = plain.height() / 4; y < plain.height() * 3 / 4; y += 4)
            for (int x = int(x0 * float(plain.width())); x < int(x1 * float(plain.width())); x += 4, ++all)
                n += plain.pixel(x, y) != shown.pixel(x, y);
        return float(n) / float(std::max(all, 1));
    };
    // In shares of the picture width the positive shape spans 0.3 - 0.22 = 0.08 to 0.52 and the
    // negative one 0.72 - 0.15 = 0.57 to 0.87. The band starts just right of both, and more than
    // half of its points must change.
    EXPECT_GT(changed(0.88f, 0.98f), 0.5f);
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("geometry_painter.png"))));
    }
}

TEST_F(GeometryPainterTest, ShortcutsActOnlyWhileThePointerIsOverTheDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("shortcuts.ini"));
    // Only the arrow, plus, minus, space and enter keys are named "Qt::" values; others are key text.
    {
        // The inner block matters: QSettings writes its changes out when it is destroyed, and the
        // helper below reads the same path.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("GeometryPainter/moveRight"), QStringLiteral("Qt::Key_Right"));
        settings.setValue(QStringLiteral("GeometryPainter/deleteSelected"), QStringLiteral("Del"));
        settings.setValue(QStringLiteral("GeometryPainter/displayAll"), QStringLiteral("F3"));
    }
    CShortcutHelper helper(ini);
    painter.CreateShortcuts(&helper);
    // Unbound actions get no shortcut; bound ones exist for every modifier.
    EXPECT_EQ(painter.MoveShortcut(0), nullptr);
    // Move shortcuts use the same numbers as OnMoveGeometry: 1 is right, 5 is right with Shift,
    // and both come from the single moveRight entry.
    ASSERT_NE(painter.MoveShortcut(1), nullptr);
    EXPECT_NE(painter.MoveShortcut(5), nullptr);
    EXPECT_EQ(Bottom()->Shortcut(1), nullptr);
    // On the bottom controls 0 is the delete action and 5 the one that shows all shapes; 1 has no
    // entry in the file.
    ASSERT_NE(Bottom()->Shortcut(0), nullptr);
    ASSERT_NE(Bottom()->Shortcut(5), nullptr);

    PutShapes(2);
    Open([&]() {
        painter.Label()->SelectGeometry(0);
        const QPoint centre = painter.Label()->Geometry(0)->GetCenter();
        // The signal is emitted directly, so the handler runs whatever has the keyboard focus, and
        // only its own pointer check can stop it.
        emit painter.MoveShortcut(1)->activated(); // blocked: the pointer is elsewhere
        EXPECT_EQ(commits.count(), 0);

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&painter, &enter);
        emit painter.MoveShortcut(1)->activated();
        EXPECT_EQ(painter.Label()->Geometry(0)->GetCenter(), centre + QPoint(1, 0));
        EXPECT_EQ(commits.count(), 1);
        emit painter.MoveShortcut(5)->activated(); // Shift: five pixels
        // The steps add up: 1 pixel from before and 5 now make 6.
        EXPECT_EQ(painter.Label()->Geometry(0)->GetCenter(), centre + QPoint(6, 0));

        emit Bottom()->Shortcut(5)->activated();
        EXPECT_EQ(painter.DisplayMode(), 2);
        EXPECT_TRUE(Bottom()->DisplayButton(2)->isChecked());
        // A disabled delete button ignores its shortcut.
        painter.Label()->DeselectGeometries();
        // Update switches the delete button off after the selection is gone. The shortcut follows
        // the button's state, so both shapes stay.
        painter.Update();
        emit Bottom()->Shortcut(0)->activated();
        EXPECT_EQ(painter.Label()->GetNumGeometries(), 2u);
        painter.Label()->SelectGeometry(1);
        painter.Update();
        emit Bottom()->Shortcut(0)->activated();
        EXPECT_EQ(painter.Label()->GetNumGeometries(), 1u);
    });
}

TEST_F(GeometryPainterTest, ResetAsksFirstAndEmptiesThePickerOnYes)
{
    PutShapes(3);
    // "Nein" has to come first: it leaves the three shapes for the second run, whereas after "Ja"
    // the picker is empty and the reset button disabled.
    for (const char* answer : {"Nein", "Ja"}) {
        SCOPED_TRACE(answer);
        QString title;
        Open([&]() {
            // The question runs modally inside the painter's own run.
            QTimer::singleShot(0, &painter, [&]() {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    title = box->windowTitle();
                    if (QPushButton* b = ButtonWithText(box, QString::fromUtf8(answer)))
                        b->click();
                }
            });
            Bottom()->ResetButton()->click();
        });
        // The title stays empty if no question came up, so this also shows that both runs asked.
        EXPECT_EQ(title, QStringLiteral("Alle Geometrien löschen"));
    }
    // One commit over both runs: the refusal writes nothing.
    EXPECT_EQ(commits.count(), 1);
    float v[256] = {};
    picker->GetValues(v);
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(v[8 * s], 0.0f) << s;
    EXPECT_EQ(painter.Label()->GetNumGeometries(), 0u);
}
