// The main window's weight-painting commands and the smaller pieces of its
// command area: style menu marks, the remembered sibling choice, the welcome
// window's choice, the timeline's visibility and the calculation counter.
#include "GUI_ComboBox.h"
#include "HDRTimelineDockWidget.h"
#include "VX_settings.h"
#include "bracketfiles.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "hdrwelcomewindow.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

namespace
{
// Position of a widget's entry on a tool bar, or -1.
int IndexOfWidget(QToolBar* bar, QWidget* widget)
{
    // Separators and the spacer have entries in this list too, so the returned index can be used
    // directly on bar->actions().
    const QList<QAction*> actions = bar->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (bar->widgetForAction(actions[i]) == widget)
            return i;
    return -1;
}
} // namespace

// The tests share no members: each one builds its own temporary home and main window, drives the
// window through its actions, and reads the outcome from action states, the preview label, docks
// or ini files. The home is declared before any window, so it outlives them.
class MainWindowPaintTest : public QObject
{
    Q_OBJECT
private slots:
    // Checks the actions through one table, then the tool bar by position, so a moved or missing
    // entry shifts the indexes and fails.
    void paintActionsAndToolBarAreBuilt()
    {
        TemporaryHome home;
        HDRMainWindow w;
        struct SCase {
            QAction* action;
            const char* text;
            bool checkable;
        };
        // The size steps have an empty label and are the two rows that must not be checkable.
        const SCase cases[] = {
            {w.PaintColorRedAct(), "paintColorRedAct", true},
            {w.PaintColorGreenAct(), "paintColorGreenAct", true},
            {w.PaintColorBlueAct(), "paintColorBlueAct", true},
            {w.PaintBrushAct(), "paintBrushAct", true},
            {w.PaintSoftenAct(), "paintSoftenAct", true},
            {w.PaintFlatAct(), "paintFlatAct", true},
            {w.PaintStampAct(), "paintStampAct", true},
            {w.PaintEraseAct(), "paintEraseAct", true},
            {w.PaintSizeMinusAct(), "", false},
            {w.PaintSizePlusAct(), "", false},
            {w.PaintSizeSmallAct(), "paintSizeSmallAct", true},
            {w.PaintSizeMediumAct(), "paintSizeMediumAct", true},
            {w.PaintFullDeGhostAct(), "paintFullDeGhostAct", true},
            {w.PaintPanoramaAct(), "painter Panorama Mode", true},
            {w.PaintFullEraseAct(), "paintFullEraseAct", true},
        };
        for (const SCase& c : cases) {
            // A failed check returns from the test, so a null action is reported by its label
            // before the lines below dereference it.
            QVERIFY2(c.action, c.text);
            // "paintBrushAct" is expected as "<H3><p>paintBrushAct</p></H3><p></p>", while an
            // empty label expects an empty text instead of empty markup.
            const QString text =
                *c.text ? QStringLiteral("<H3><p>%1</p></H3><p></p>").arg(QLatin1String(c.text)) : QString();
            QCOMPARE(c.action->text(), text);
            QCOMPARE(c.action->isCheckable(), c.checkable);
            QVERIFY2(!c.action->icon().isNull(), c.text);
        }
        QVERIFY(w.PaintSizeMediumAct()->isChecked());
        QVERIFY(!w.PaintSizeSmallAct()->isChecked());

        QToolBar* bar = w.ToolBarPaint();
        QCOMPARE(bar->objectName(), QStringLiteral("toolBarPaint"));
        QCOMPARE(bar->windowTitle(), QStringLiteral("Zeichenutensilien"));
        QCOMPARE(bar->iconSize(), QSize(38, 38));
        QCOMPARE(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        QVERIFY(bar->toggleViewAction()->isEnabled());
        QVERIFY(!bar->isVisible());
        // Expected order: 0 spacer, 1 to 3 colours, 4 separator, 5 to 9 tools, 10 separator, 11
        // full erase. The mid() calls take a start and a length, so mid(5, 5) covers indexes 5 to
        // 9.
        const QList<QAction*> a = bar->actions();
        // The spacer, the three colours, then the four tools with the stamp.
        QVERIFY(qobject_cast<QWidgetAction*>(a[0]));
        QCOMPARE(a.mid(1, 3), (QList<QAction*>{w.PaintColorRedAct(), w.PaintColorGreenAct(), w.PaintColorBlueAct()}));
        QVERIFY(a[4]->isSeparator());
        QCOMPARE(a.mid(5, 5), (QList<QAction*>{w.PaintBrushAct(), w.PaintSoftenAct(), w.PaintFlatAct(),
                                               w.PaintStampAct(), w.PaintEraseAct()}));
        QVERIFY(a[10]->isSeparator());
        QCOMPARE(a[11], w.PaintFullEraseAct());
        // The size steps moved to both sides of the preview's size slider.
        const int slider = IndexOfWidget(bar, w.ImagePreview()->m_pBrushSlider);
        // Both -1 (slider not on the bar) and 0 must fail, since a[slider - 1] is read next.
        QVERIFY(slider > 0);
        QCOMPARE(a[slider - 1], w.PaintSizeMinusAct());
        QCOMPARE(a[slider + 1], w.PaintSizePlusAct());
        // A count of one shows that the steps were moved, with no second entry left at another
        // place on the bar.
        QCOMPARE(a.count(w.PaintSizeMinusAct()), 1);
        QCOMPARE(a.count(w.PaintSizePlusAct()), 1);
    }

    // Triggers the tools one after another on the same window, so every pass also has to release
    // the tool of the pass before. The label's brush fields show that the choice reached the
    // painting code.
    void toolsExcludeEachOtherAndStampGoesWithThem()
    {
        TemporaryHome home;
        HDRMainWindow w;
        _QPreviewLabel* label = w.ImagePreview()->PreviewLabel();
        // The stamp is left out because it is combined with a tool and does not replace one.
        QList<QAction*> tools{w.PaintBrushAct(), w.PaintSoftenAct(), w.PaintFlatAct(), w.PaintEraseAct()};
        // Green is chosen before the first tool, so every pass must find 255 in green and 0 in
        // red.
        w.PaintColorGreenAct()->setChecked(true);
        struct SCase {
            QAction* tool;
            bool stampEnabled;
        };
        // The eraser is the one tool that does not allow the stamp. It stands in the middle so
        // that the rows after it also show the way back.
        const SCase cases[] = {{w.PaintBrushAct(), true},
                               {w.PaintEraseAct(), false},
                               {w.PaintSoftenAct(), true},
                               {w.PaintFlatAct(), true}};
        for (const SCase& c : cases) {
            // The eraser pass leaves the stamp disabled and unchecked. Setting it again each time
            // gives the soften pass a checked stamp to keep.
            w.PaintStampAct()->setEnabled(true);
            w.PaintStampAct()->setChecked(true);
            // trigger() acts like a click: it toggles the checkable action and emits its signals.
            c.tool->trigger();
            for (QAction* t : tools)
                QCOMPARE(t->isChecked(), t == c.tool);
            QCOMPARE(w.PaintStampAct()->isEnabled(), c.stampEnabled);
            QCOMPARE(w.PaintStampAct()->isChecked(), c.stampEnabled);
            QVERIFY(label->m_bPaintMode);
            QCOMPARE(label->m_uiBrushGreen, 255u);
            QCOMPARE(label->m_uiBrushRed, 0u);
        }
        // Size and opacity follow the preview's sliders.
        const float s = w.ImagePreview()->GetBrushSliderValue();
        const float o = w.ImagePreview()->GetBrushOpacitySliderValue();
        // The slider value s maps linearly to a size from 0.04 (s = 0) to 4.0 (s = 1), so the
        // brush never shrinks to nothing; s = 0.5 gives 2.02. Opacity runs from 0.1 to 2.0 in the
        // same way.
        QCOMPARE(label->m_fBrushSize, 4.0f * (0.01f + 0.99f * s));
        QCOMPARE(label->m_fBrushOpacity, 0.1f + 1.9f * o);

        // Unchecking the tool ends the painting and takes the stamp along.
        w.PaintFlatAct()->trigger();
        // The loop above ended with the flat tool checked, so the trigger before this line
        // unchecked it and left no tool selected.
        QVERIFY(!label->m_bPaintMode);
        QVERIFY(!w.PaintStampAct()->isEnabled());

        // Painting is started again so that weightDrawQuit() has a checked tool and an active
        // paint mode to end.
        w.PaintBrushAct()->trigger();
        QVERIFY(label->m_bPaintMode);
        w.weightDrawQuit();
        for (QAction* t : tools)
            QVERIFY(!t->isChecked());
        QVERIFY(!w.PaintStampAct()->isEnabled());
        QVERIFY(!label->m_bPaintMode);
    }

    // Unlike the tools, a colour or size cannot be switched off by clicking it again; it only
    // gives way to another one of its group.
    void colourAndSizeStayOneOfTheirGroup()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.PaintColorRedAct()->trigger();
        QVERIFY(w.PaintColorRedAct()->isChecked());
        // Clicking the checked colour again keeps it.
        w.PaintColorRedAct()->trigger();
        QVERIFY(w.PaintColorRedAct()->isChecked());
        w.PaintColorBlueAct()->trigger();
        QVERIFY(!w.PaintColorRedAct()->isChecked());
        QVERIFY(w.PaintColorBlueAct()->isChecked());

        // Medium is the size checked at start, so choosing the large one must release it.
        w.PaintSizeLargeAct()->trigger();
        QVERIFY(w.PaintSizeLargeAct()->isChecked());
        QVERIFY(!w.PaintSizeMediumAct()->isChecked());
        w.PaintSizeLargeAct()->trigger();
        QVERIFY(w.PaintSizeLargeAct()->isChecked());

        // The size steps move the slider by a 33rd and stop at its ends.
        HDRSlider* slider = w.ImagePreview()->m_pBrushSlider;
        struct SCase {
            QAction* step;
            float from;
            float to;
        };
        // One step is 3/99, about 0.0303. 0.02 minus a step would be about -0.0103 and stops at 0;
        // 0.99 plus a step would be about 1.0203 and stops at 1; from 0 a full step is taken.
        const SCase cases[] = {{w.PaintSizeMinusAct(), 0.02f, 0.0f},
                               {w.PaintSizePlusAct(), 0.99f, 1.0f},
                               {w.PaintSizePlusAct(), 0.0f, 3.0f / 99.0f}};
        for (const SCase& c : cases) {
            // Each row sets its own start value, so the rows do not depend on each other.
            slider->SetValueF(c.from);
            c.step->trigger();
            // QCOMPARE allows floats a small relative tolerance, but against 0.0f that leaves no
            // room: the lower end has to be hit exactly.
            QCOMPARE(slider->GetValueF(), c.to);
        }
    }

    // The brush is checked before the call, so the test covers both disabling the actions and
    // releasing a tool already in use.
    void weightColoursDecideWhichToolsAreOffered()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // No exposure carries a colour: everything is off and nothing paints.
        w.PaintBrushAct()->setChecked(true);
        w.weightColorSelected(false);
        for (QAction* a : {w.PaintColorRedAct(), w.PaintColorGreenAct(), w.PaintColorBlueAct(), w.PaintBrushAct(),
                           w.PaintStampAct(), w.PaintSoftenAct(), w.PaintFlatAct(), w.PaintEraseAct()})
            QVERIFY(!a->isEnabled());
        QVERIFY(!w.PaintBrushAct()->isChecked());
        QVERIFY(!w.ImagePreview()->PreviewLabel()->m_bPaintMode);
        QVERIFY(!w.EditWeightMapsAct()->isChecked());
    }

    // Follows the bar through its life: hidden on the start page, shown with the weight map
    // action, hidden and restored by full screen, and closed by endPaintMode(). The order matters,
    // as each step starts from the state the last one left.
    void paintToolBarFollowsTheWeightMapAction()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // isVisible() is true only when the parents are shown too, so the window has to be on
        // screen before the bar's visibility means anything.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A layout reset on the start page leaves the bar and the stage docks hidden.
        w.resetWindowState();
        QVERIFY(!w.ToolBarPaint()->isVisible());
        QVERIFY(!w.ExposureSeriesDock()->isVisible());
        // Shown by hand while the painting mode is off: hidden again at once.
        w.ToolBarPaint()->show();
        // No events are processed between show() and this check, so the bar must be hidden again
        // within the show() call itself.
        QVERIFY(!w.ToolBarPaint()->isVisible());

        // Painting needs a series: an empty one closes the paint tools again.
        const int oldAsk = VX_UI_GetAskForSaveProjectMode();
        // Turned off so that no save question can stop the load and wait for an answer.
        VX_UI_SetAskForSaveProjectMode(0);
        // The mode is global and outlives the window. A failing QVERIFY returns early, so the old
        // value is put back by a scope guard and not by a last line.
        const auto restoreAsk = qScopeGuard([oldAsk] { VX_UI_SetAskForSaveProjectMode(oldAsk); });
        QVERIFY(QDir().mkpath(home.Path() + QStringLiteral("/pictures")));
        const QStringList files = DoubledVeniceFiles(home.Path() + QStringLiteral("/pictures"));
        QCOMPARE(files.size(), 3);
        w.loadExposureLatitude(files, true);
        QVERIFY(w.ExposureSeries() && w.ExposureSeries()->Count() == 3);
        // The action must be enabled before it is triggered, because a disabled action ignores
        // trigger().
        QVERIFY(w.EditWeightMapsAct()->isEnabled());
        w.EditWeightMapsAct()->trigger();
        QVERIFY(w.EditWeightMapsAct()->isChecked());
        QVERIFY(w.ToolBarPaint()->isVisible());
        // The mode starts with the brush chosen, so a first stroke paints.
        QVERIFY(w.PaintBrushAct()->isChecked());
        QVERIFY(!w.PaintSoftenAct()->isChecked() && !w.PaintFlatAct()->isChecked() && !w.PaintEraseAct()->isChecked());
        QVERIFY(w.PaintStampAct()->isEnabled());
        QVERIFY(w.ImagePreview()->PreviewLabel()->m_bPaintMode);
        // Hiding it by hand leaves the mode as it was.
        w.ToolBarPaint()->hide();
        // The bar's visibility and the mode are separate: the action stays checked, so the show()
        // below is allowed to stand, unlike the one made while the mode was off.
        QVERIFY(w.EditWeightMapsAct()->isChecked());
        QVERIFY(!w.ToolBarPaint()->isVisible());
        w.ToolBarPaint()->show();
        // Full screen hides the bar and brings it back.
        w.ShowFullscreenAct()->setEnabled(true);
        // The first trigger enters full screen and the second leaves it. The bar was shown again
        // beforehand, since a hidden bar could not prove that full screen hides it.
        w.ShowFullscreenAct()->trigger();
        QVERIFY(!w.ToolBarPaint()->isVisible());
        w.ShowFullscreenAct()->trigger();
        QVERIFY(w.ToolBarPaint()->isVisible());
        QVERIFY(w.EditWeightMapsAct()->isChecked());

        // Ends the mode from code, without a click on the action; the action's check mark and the
        // bar must follow.
        w.endPaintMode();
        QVERIFY(!w.EditWeightMapsAct()->isChecked());
        QVERIFY(!w.ToolBarPaint()->isVisible());
        // Nothing to end a second time.
        w.endPaintMode();
        QVERIFY(!w.EditWeightMapsAct()->isChecked());
    }

    // These actions are checkable but act as one-shot commands, so they must be unchecked again
    // however the command ends: refused, or run with nothing to work on.
    void wholeMapOperationsUncheckThemselves()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // With safety questions: a refused question unchecks and does nothing else.
        w.OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(true);
        struct SCase {
            QAction* action;
            const char* title;
        };
        // The titles hold an umlaut and are UTF-8 literals, which is why they are compared through
        // fromUtf8().
        const SCase cases[] = {{w.PaintFullEraseAct(), "Weightmaps löschen"},
                               {w.PaintFullDeGhostAct(), "automatische Geisterbildkorrektur"}};
        for (const SCase& c : cases) {
            QString title;
            bool seen = false;
            // Armed before the trigger, because a modal question keeps trigger() from returning
            // until it is answered. The callback notes the title and answers from inside that
            // wait.
            auto poll = OnModal(
                [&title](QWidget* box) {
                    title = box->windowTitle();
                    ButtonWithText(box, QStringLiteral("Nein"))->click();
                },
                &seen);
            c.action->trigger();
            StopPoll(poll);
            // Shows that the question really came up; an action that unchecked itself without
            // asking would pass the last check of this loop.
            QVERIFY(seen);
            QCOMPARE(title, QString::fromUtf8(c.title));
            QVERIFY(!c.action->isChecked());
        }
        // Without safety questions and without a series they only uncheck.
        w.OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false);
        // No poll is armed here: with the box unchecked no question is expected, so trigger() must
        // return by itself.
        for (const SCase& c : cases) {
            c.action->trigger();
            QVERIFY(!c.action->isChecked());
        }
    }

    // Sets a code, refreshes the menu and compares the title and all check marks, so a mark left
    // over from the previous row is noticed too.
    void styleMenusMarkTheCurrentStyle()
    {
        TemporaryHome home;
        HDRMainWindow w;
        const QList<QAction*> schemes{w.StyleSheet1Act(), w.StyleSheet2Act(), w.StyleSheet3Act(), w.StyleSheet4Act(),
                                      w.StyleSheet5Act(), w.StyleSheet6Act(), w.StyleSheet7Act()};
        struct SCase {
            int code;
            QAction* checked;
            const char* title;
        };
        // Codes count from 0 while the titles count from 1: code 2 is StyleSheet 3. Code 99 stands
        // for the free style. The last row relies on the order, because the title it expects is
        // the one set by the row for 99.
        const SCase cases[] = {{2, w.StyleSheet3Act(), "Styles... (StyleSheet 3)"},
                               {0, w.StyleSheet1Act(), "Styles... (StyleSheet 1)"},
                               {99, w.StyleSheetFreeAct(), "Styles... (StyleSheet free)"},
                               // An unknown code leaves the title and checks nothing.
                               {42, nullptr, "Styles... (StyleSheet free)"}};
        for (const SCase& c : cases) {
            // Setting the code comes first; the refresh call then brings title and marks in line
            // with it.
            w.SetStyleCode(c.code);
            w.setStyleCodeMenuActTextIcon();
            QCOMPARE(w.StyleMenu()->title(), QString::fromUtf8(c.title));
            // For the unknown code c.checked is null, which equals none of the seven actions, so
            // all of them must be unchecked.
            for (QAction* a : schemes)
                QCOMPARE(a->isChecked(), a == c.checked);
            QCOMPARE(w.StyleSheetFreeAct()->isChecked(), c.checked == w.StyleSheetFreeAct());
        }
        const QList<QAction*> sizes{w.FontSize1Act(), w.FontSize2Act(), w.FontSize3Act()};
        // Sizes count from 0 as well: 2 marks the third entry and 0 the first. No index equals 7,
        // so that value must leave all three unmarked.
        for (int size : {2, 0, 7}) {
            w.SetStyleFontSize(size);
            w.setStyleFontSizeMenuActTextIcon();
            QCOMPARE(w.FontSizeMenu()->title(), QStringLiteral("Fontsize..."));
            for (int i = 0; i < 3; ++i)
                QCOMPARE(sizes[i]->isChecked(), i == size);
        }
    }

    // Nothing is stored in the new home, so the marks come from the defaults, and they must be set
    // by the constructor without a refresh call.
    void firstStartMarksTheFreeColourAndTheMediumFont()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QVERIFY(w.StyleSheetFreeAct()->isChecked());
        QVERIFY(!w.StyleSheet1Act()->isChecked());
        QVERIFY(w.FontSize2Act()->isChecked());
        QCOMPARE(w.StyleMenu()->title(), QStringLiteral("Styles... (StyleSheet free)"));
    }

    // Goes through the stored choice in both directions: from the ini file into the box, and from
    // the box back into the file.
    void siblingChoiceIsRemembered()
    {
        TemporaryHome home;
        HDRMainWindow w;
        GUI::CComboBox* box = w.SelectedOrvellaComboBox();
        {
            // Adding items to an empty combo box selects the first one and emits a change.
            // Blocked, this is not mistaken for a choice by the user.
            const QSignalBlocker block(box);
            box->addItems({QStringLiteral("Erstes"), QStringLiteral("Zweites")});
        }
        // The names are in the same order as the box's items, so "Zweites" belongs to index 1.
        w.SetSiblingNames(QStringList{QStringLiteral("Erstes"), QStringLiteral("Zweites")});
        const QString file = home.UserFile(QStringLiteral("selectedexternal.ini"));
        {
            // The inner scope destroys the QSettings object, which writes the value to disk before
            // the window reads the file.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Selected"), QStringLiteral("Zweites"));
        }
        {
            // Loading a known name must succeed silently, so standard output is captured and
            // expected to stay empty.
            CaptureCout out;
            const QSignalBlocker block(box);
            w.LoadSelectedOrvellaVersionFromIni();
            QCOMPARE(box->currentIndex(), 1);
            QVERIFY(out.Text().isEmpty());
        }
        // The user's choice is stored.
        box->setCurrentIndex(0);
        // The blocker ended with its scope, so the change from index 1 to 0 was signalled. Reading
        // through a new QSettings object shows that the value was stored and not only kept in the
        // window.
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Selected")).toString(),
                 QStringLiteral("Erstes"));
        // A remembered program that is no longer installed changes nothing.
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Selected"), QStringLiteral("Entfernt"));
        }
        // The box is at index 0 from the step before, and the unknown name must leave it there
        // without clearing the selection.
        const QSignalBlocker block(box);
        w.LoadSelectedOrvellaVersionFromIni();
        QCOMPARE(box->currentIndex(), 0);
    }

    // Uses several windows in turn on the same ini file: the first stores the choice, the second
    // reads and resets it, and the main window's own one is reset along with the layout.
    void welcomeChoiceIsStoredAndReset()
    {
        TemporaryHome home;
        const QString folder = home.UserFile(QString());
        const QString file = home.UserFile(QStringLiteral("welcome.ini"));
        {
            HDRWelcomeWindow window(QString(), folder, nullptr);
            QVERIFY(window.m_pShowAlwaysCheckBox);
            QCOMPARE(window.m_pShowAlwaysCheckBox->text(), QStringLiteral("Fenster immer anzeigen"));
            // Nothing stored yet: checked.
            QVERIFY(window.m_pShowAlwaysCheckBox->isChecked());
            // The default is only shown, not written; the file first appears with a click.
            QVERIFY(!QFile::exists(file));
            window.m_pShowAlwaysCheckBox->click();
            // Read while the window is still open, so the choice must be stored by the click and
            // not at closing.
            QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool(), false);
        }
        {
            // Capturing starts before the window is built, so output from its constructor is
            // included.
            CaptureCout out;
            HDRWelcomeWindow window(QString(), folder, nullptr);
            QVERIFY(!window.m_pShowAlwaysCheckBox->isChecked());
            QVERIFY(!window.m_pShowAlwaysCheckBox->isChecked());
            QVERIFY(out.Text().contains(QStringLiteral("WelcomeShowAlways 0")));
            window.Reset();
            QVERIFY(window.m_pShowAlwaysCheckBox->isChecked());
        }
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool(), true);
        // The layout reset of the window resets it too.
        HDRMainWindow w;
        // The file holds true again at this point, so the box starts checked and one click
        // unchecks it, which gives the layout reset something to undo.
        w.WelcomeWindow()->m_pShowAlwaysCheckBox->click();
        QVERIFY(!w.WelcomeWindow()->m_pShowAlwaysCheckBox->isChecked());
        w.resetWindowState();
        QVERIFY(w.WelcomeWindow()->m_pShowAlwaysCheckBox->isChecked());
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool(), true);
    }

    void calculationsCountAndTheTimelineFollowsItsEntries()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QCOMPARE(w.CalculationCounter(), 0);
        // Disabled by hand first, so that finding it enabled after the loop shows that a
        // calculation marks the project as worth saving.
        w.SaveProjectAct()->setEnabled(false);
        // The button stays enabled between the passes, so the count must rise with each call and
        // not only when the state changes.
        for (int i = 1; i <= 3; ++i) {
            w.ImagePreview()->SetRefreshButtonEnabled(true);
            QCOMPARE(w.CalculationCounter(), i);
        }
        QVERIFY(w.SaveProjectAct()->isEnabled());
        // Disabling the button is no change of the document.
        w.ImagePreview()->SetRefreshButtonEnabled(false);
        QCOMPARE(w.CalculationCounter(), 3);

        // An empty timeline is hidden with its action.
        w.TimelineWindowAct()->setEnabled(true);
        w.TimelineWindowAct()->setChecked(true);
        w.OnTimelineWindowAct();
        // The main window is not shown in this test, so isVisible() would be false either way.
        // isHidden() tells whether the dock itself was hidden.
        QVERIFY(!w.TimelineDock()->isHidden());
        // No series is loaded, so the timeline has no entries and both the dock and its check mark
        // must go.
        w.SetTimelineVisibleByEntryAmount();
        QVERIFY(!w.TimelineWindowAct()->isChecked());
        QVERIFY(w.TimelineDock()->isHidden());
        // With the timeline already hidden a second call has nothing to change, and it must not
        // print anything either.
        CaptureCout out;
        w.SetTimelineVisibleByEntryAmount();
        QVERIFY(out.Text().isEmpty());
    }

    void everyCommandHasItsIcon()
    {
        TemporaryHome home;
        HDRMainWindow w;
        int checked = 0;
        // Only the window's direct children are taken, which leaves out actions owned by tool
        // bars, docks and other child objects.
        for (QAction* a : w.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            // Separators and embedded widgets show no icon of their own, so they are exempt.
            if (a->isSeparator() || qobject_cast<QWidgetAction*>(a))
                continue;
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
            ++checked;
        }
        // Guards the loop itself: if the actions were no longer direct children, it would check
        // nothing and still pass.
        QVERIFY(checked > 80);
        for (QMenu* menu : {w.ProjectMenu(), w.StyleMenu(), w.FontSizeMenu(), w.ResetMenu()})
            QVERIFY2(!menu->icon().isNull(), qPrintable(menu->title()));
        QVERIFY(!w.LogoButton()->icon().isNull());
        // Looked up by its theme name, as no action is at hand to ask for it.
        QVERIFY(!QIcon::fromTheme(QStringLiteral("KorvaxNews")).isNull());
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its generated moc code has to be
// included after it, at the end.
ZO_REGISTER_TEST(MainWindowPaintTest)
#include "mainwindow_paint_test.moc"
