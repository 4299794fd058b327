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
    const QList<QAction*> actions = bar->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (bar->widgetForAction(actions[i]) == widget)
            return i;
    return -1;
}
} // namespace

class MainWindowPaintTest : public QObject
{
    Q_OBJECT
private slots:
    void paintActionsAndToolBarAreBuilt()
    {
        TemporaryHome home;
        HDRMainWindow w;
        struct SCase {
            QAction* action;
            const char* text;
            bool checkable;
        };
        const SCase cases[] = {
            {w.m_pPaintColorRedAct, "paintColorRedAct", true},
            {w.m_pPaintColorGreenAct, "paintColorGreenAct", true},
            {w.m_pPaintColorBlueAct, "paintColorBlueAct", true},
            {w.m_pPaintBrushAct, "paintBrushAct", true},
            {w.m_pPaintSoftenAct, "paintSoftenAct", true},
            {w.m_pPaintFlatAct, "paintFlatAct", true},
            {w.m_pPaintStampAct, "paintStampAct", true},
            {w.m_pPaintEraseAct, "paintEraseAct", true},
            {w.m_pPaintSizeMinusAct, "", false},
            {w.m_pPaintSizePlusAct, "", false},
            {w.m_pPaintSizeSmallAct, "paintSizeSmallAct", true},
            {w.m_pPaintSizeMediumAct, "paintSizeMediumAct", true},
            {w.m_pPaintFullDeGhostAct, "paintFullDeGhostAct", true},
            {w.m_pPaintPanoramaAct, "painter Panorama Mode", true},
            {w.m_pPaintFullEraseAct, "paintFullEraseAct", true},
        };
        for (const SCase& c : cases) {
            QVERIFY2(c.action, c.text);
            const QString text =
                *c.text ? QStringLiteral("<H3><p>%1</p></H3><p></p>").arg(QLatin1String(c.text)) : QString();
            QCOMPARE(c.action->text(), text);
            QCOMPARE(c.action->isCheckable(), c.checkable);
            QVERIFY2(!c.action->icon().isNull(), c.text);
        }
        QVERIFY(w.m_pPaintSizeMediumAct->isChecked());
        QVERIFY(!w.m_pPaintSizeSmallAct->isChecked());

        QToolBar* bar = w.m_pToolBarPaint;
        QCOMPARE(bar->objectName(), QStringLiteral("toolBarPaint"));
        QCOMPARE(bar->windowTitle(), QStringLiteral("Zeichenutensilien"));
        QCOMPARE(bar->iconSize(), QSize(38, 38));
        QCOMPARE(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        QVERIFY(bar->toggleViewAction()->isEnabled());
        QVERIFY(!bar->isVisible());
        const QList<QAction*> a = bar->actions();
        // The spacer, the three colours, then the four tools with the stamp.
        QVERIFY(qobject_cast<QWidgetAction*>(a[0]));
        QCOMPARE(a.mid(1, 3),
                 (QList<QAction*>{w.m_pPaintColorRedAct, w.m_pPaintColorGreenAct, w.m_pPaintColorBlueAct}));
        QVERIFY(a[4]->isSeparator());
        QCOMPARE(a.mid(5, 5), (QList<QAction*>{w.m_pPaintBrushAct, w.m_pPaintSoftenAct, w.m_pPaintFlatAct,
                                               w.m_pPaintStampAct, w.m_pPaintEraseAct}));
        QVERIFY(a[10]->isSeparator());
        QCOMPARE(a[11], w.m_pPaintFullEraseAct);
        // The size steps moved to both sides of the preview's size slider.
        const int slider = IndexOfWidget(bar, w.m_pImagePreview->m_pBrushSlider);
        QVERIFY(slider > 0);
        QCOMPARE(a[slider - 1], w.m_pPaintSizeMinusAct);
        QCOMPARE(a[slider + 1], w.m_pPaintSizePlusAct);
        QCOMPARE(a.count(w.m_pPaintSizeMinusAct), 1);
        QCOMPARE(a.count(w.m_pPaintSizePlusAct), 1);
    }

    void toolsExcludeEachOtherAndStampGoesWithThem()
    {
        TemporaryHome home;
        HDRMainWindow w;
        _QPreviewLabel* label = w.m_pImagePreview->PreviewLabel();
        QList<QAction*> tools{w.m_pPaintBrushAct, w.m_pPaintSoftenAct, w.m_pPaintFlatAct, w.m_pPaintEraseAct};
        w.m_pPaintColorGreenAct->setChecked(true);
        struct SCase {
            QAction* tool;
            bool stampEnabled;
        };
        const SCase cases[] = {{w.m_pPaintBrushAct, true},
                               {w.m_pPaintEraseAct, false},
                               {w.m_pPaintSoftenAct, true},
                               {w.m_pPaintFlatAct, true}};
        for (const SCase& c : cases) {
            w.m_pPaintStampAct->setEnabled(true);
            w.m_pPaintStampAct->setChecked(true);
            c.tool->trigger();
            for (QAction* t : tools)
                QCOMPARE(t->isChecked(), t == c.tool);
            QCOMPARE(w.m_pPaintStampAct->isEnabled(), c.stampEnabled);
            QCOMPARE(w.m_pPaintStampAct->isChecked(), c.stampEnabled);
            QVERIFY(label->m_bPaintMode);
            QCOMPARE(label->m_uiBrushGreen, 255u);
            QCOMPARE(label->m_uiBrushRed, 0u);
        }
        // Size and opacity follow the preview's sliders.
        const float s = w.m_pImagePreview->GetBrushSliderValue();
        const float o = w.m_pImagePreview->GetBrushOpacitySliderValue();
        QCOMPARE(label->m_fBrushSize, 4.0f * (0.01f + 0.99f * s));
        QCOMPARE(label->m_fBrushOpacity, 0.1f + 1.9f * o);

        // Unchecking the tool ends the painting and takes the stamp along.
        w.m_pPaintFlatAct->trigger();
        QVERIFY(!label->m_bPaintMode);
        QVERIFY(!w.m_pPaintStampAct->isEnabled());

        w.m_pPaintBrushAct->trigger();
        QVERIFY(label->m_bPaintMode);
        w.weightDrawQuit();
        for (QAction* t : tools)
            QVERIFY(!t->isChecked());
        QVERIFY(!w.m_pPaintStampAct->isEnabled());
        QVERIFY(!label->m_bPaintMode);
    }

    void colourAndSizeStayOneOfTheirGroup()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.m_pPaintColorRedAct->trigger();
        QVERIFY(w.m_pPaintColorRedAct->isChecked());
        // Clicking the checked colour again keeps it.
        w.m_pPaintColorRedAct->trigger();
        QVERIFY(w.m_pPaintColorRedAct->isChecked());
        w.m_pPaintColorBlueAct->trigger();
        QVERIFY(!w.m_pPaintColorRedAct->isChecked());
        QVERIFY(w.m_pPaintColorBlueAct->isChecked());

        w.m_pPaintSizeLargeAct->trigger();
        QVERIFY(w.m_pPaintSizeLargeAct->isChecked());
        QVERIFY(!w.m_pPaintSizeMediumAct->isChecked());
        w.m_pPaintSizeLargeAct->trigger();
        QVERIFY(w.m_pPaintSizeLargeAct->isChecked());

        // The size steps move the slider by a 33rd and stop at its ends.
        HDRSlider* slider = w.m_pImagePreview->m_pBrushSlider;
        struct SCase {
            QAction* step;
            float from;
            float to;
        };
        const SCase cases[] = {{w.m_pPaintSizeMinusAct, 0.02f, 0.0f},
                               {w.m_pPaintSizePlusAct, 0.99f, 1.0f},
                               {w.m_pPaintSizePlusAct, 0.0f, 3.0f / 99.0f}};
        for (const SCase& c : cases) {
            slider->SetValueF(c.from);
            c.step->trigger();
            QCOMPARE(slider->GetValueF(), c.to);
        }
    }

    void weightColoursDecideWhichToolsAreOffered()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // No exposure carries a colour: everything is off and nothing paints.
        w.m_pPaintBrushAct->setChecked(true);
        w.weightColorSelected(false);
        for (QAction* a : {w.m_pPaintColorRedAct, w.m_pPaintColorGreenAct, w.m_pPaintColorBlueAct, w.m_pPaintBrushAct,
                           w.m_pPaintStampAct, w.m_pPaintSoftenAct, w.m_pPaintFlatAct, w.m_pPaintEraseAct})
            QVERIFY(!a->isEnabled());
        QVERIFY(!w.m_pPaintBrushAct->isChecked());
        QVERIFY(!w.m_pImagePreview->PreviewLabel()->m_bPaintMode);
        QVERIFY(!w.m_pEditWeightMapsAct->isChecked());
    }

    void paintToolBarFollowsTheWeightMapAction()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A layout reset on the start page leaves the bar and the stage docks hidden.
        w.resetWindowState();
        QVERIFY(!w.m_pToolBarPaint->isVisible());
        QVERIFY(!w.m_pExposureSeriesDock->isVisible());
        // Shown by hand while the painting mode is off: hidden again at once.
        w.m_pToolBarPaint->show();
        QVERIFY(!w.m_pToolBarPaint->isVisible());

        // Painting needs a series: an empty one closes the paint tools again.
        const int oldAsk = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        const auto restoreAsk = qScopeGuard([oldAsk] { VX_UI_SetAskForSaveProjectMode(oldAsk); });
        QVERIFY(QDir().mkpath(home.Path() + QStringLiteral("/pictures")));
        const QStringList files = DoubledVeniceFiles(home.Path() + QStringLiteral("/pictures"));
        QCOMPARE(files.size(), 3);
        w.loadExposureLatitude(files, true);
        QVERIFY(w.m_pExposureSeries && w.m_pExposureSeries->Count() == 3);
        QVERIFY(w.m_pEditWeightMapsAct->isEnabled());
        w.m_pEditWeightMapsAct->trigger();
        QVERIFY(w.m_pEditWeightMapsAct->isChecked());
        QVERIFY(w.m_pToolBarPaint->isVisible());
        // The mode starts with the brush chosen, so a first stroke paints.
        QVERIFY(w.m_pPaintBrushAct->isChecked());
        QVERIFY(!w.m_pPaintSoftenAct->isChecked() && !w.m_pPaintFlatAct->isChecked() &&
                !w.m_pPaintEraseAct->isChecked());
        QVERIFY(w.m_pPaintStampAct->isEnabled());
        QVERIFY(w.m_pImagePreview->PreviewLabel()->m_bPaintMode);
        // Hiding it by hand leaves the mode as it was.
        w.m_pToolBarPaint->hide();
        QVERIFY(w.m_pEditWeightMapsAct->isChecked());
        QVERIFY(!w.m_pToolBarPaint->isVisible());
        w.m_pToolBarPaint->show();
        // Full screen hides the bar and brings it back.
        w.m_pShowFullscreenAct->setEnabled(true);
        w.m_pShowFullscreenAct->trigger();
        QVERIFY(!w.m_pToolBarPaint->isVisible());
        w.m_pShowFullscreenAct->trigger();
        QVERIFY(w.m_pToolBarPaint->isVisible());
        QVERIFY(w.m_pEditWeightMapsAct->isChecked());

        w.endPaintMode();
        QVERIFY(!w.m_pEditWeightMapsAct->isChecked());
        QVERIFY(!w.m_pToolBarPaint->isVisible());
        // Nothing to end a second time.
        w.endPaintMode();
        QVERIFY(!w.m_pEditWeightMapsAct->isChecked());
    }

    void wholeMapOperationsUncheckThemselves()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // With safety questions: a refused question unchecks and does nothing else.
        w.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
        struct SCase {
            QAction* action;
            const char* title;
        };
        const SCase cases[] = {{w.m_pPaintFullEraseAct, "Weightmaps löschen"},
                               {w.m_pPaintFullDeGhostAct, "automatische Geisterbildkorrektur"}};
        for (const SCase& c : cases) {
            QString title;
            bool seen = false;
            auto poll = OnModal(
                [&title](QWidget* box) {
                    title = box->windowTitle();
                    ButtonWithText(box, QStringLiteral("Nein"))->click();
                },
                &seen);
            c.action->trigger();
            StopPoll(poll);
            QVERIFY(seen);
            QCOMPARE(title, QString::fromUtf8(c.title));
            QVERIFY(!c.action->isChecked());
        }
        // Without safety questions and without a series they only uncheck.
        w.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
        for (const SCase& c : cases) {
            c.action->trigger();
            QVERIFY(!c.action->isChecked());
        }
    }

    void styleMenusMarkTheCurrentStyle()
    {
        TemporaryHome home;
        HDRMainWindow w;
        const QList<QAction*> schemes{w.m_pStyleSheet1Act, w.m_pStyleSheet2Act, w.m_pStyleSheet3Act,
                                      w.m_pStyleSheet4Act, w.m_pStyleSheet5Act, w.m_pStyleSheet6Act,
                                      w.m_pStyleSheet7Act};
        struct SCase {
            int code;
            QAction* checked;
            const char* title;
        };
        const SCase cases[] = {{2, w.m_pStyleSheet3Act, "Styles... (StyleSheet 3)"},
                               {0, w.m_pStyleSheet1Act, "Styles... (StyleSheet 1)"},
                               {99, w.m_pStyleSheetFreeAct, "Styles... (StyleSheet free)"},
                               // An unknown code leaves the title and checks nothing.
                               {42, nullptr, "Styles... (StyleSheet free)"}};
        for (const SCase& c : cases) {
            w.m_iStyleCode = c.code;
            w.setStyleCodeMenuActTextIcon();
            QCOMPARE(w.m_pStyleMenu->title(), QString::fromUtf8(c.title));
            for (QAction* a : schemes)
                QCOMPARE(a->isChecked(), a == c.checked);
            QCOMPARE(w.m_pStyleSheetFreeAct->isChecked(), c.checked == w.m_pStyleSheetFreeAct);
        }
        const QList<QAction*> sizes{w.m_pFontSize1Act, w.m_pFontSize2Act, w.m_pFontSize3Act};
        for (int size : {2, 0, 7}) {
            w.m_iStyleFontSize = size;
            w.setStyleFontSizeMenuActTextIcon();
            QCOMPARE(w.m_pFontSizeMenu->title(), QStringLiteral("Fontsize..."));
            for (int i = 0; i < 3; ++i)
                QCOMPARE(sizes[i]->isChecked(), i == size);
        }
    }

    void firstStartMarksTheFreeColourAndTheMediumFont()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QVERIFY(w.m_pStyleSheetFreeAct->isChecked());
        QVERIFY(!w.m_pStyleSheet1Act->isChecked());
        QVERIFY(w.m_pFontSize2Act->isChecked());
        QCOMPARE(w.m_pStyleMenu->title(), QStringLiteral("Styles... (StyleSheet free)"));
    }

    void siblingChoiceIsRemembered()
    {
        TemporaryHome home;
        HDRMainWindow w;
        GUI::CComboBox* box = w.m_pSelectedOrvellaComboBox;
        {
            const QSignalBlocker block(box);
            box->addItems({QStringLiteral("Erstes"), QStringLiteral("Zweites")});
        }
        w.m_listSiblingNames = QStringList{QStringLiteral("Erstes"), QStringLiteral("Zweites")};
        const QString file = home.UserFile(QStringLiteral("selectedexternal.ini"));
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Selected"), QStringLiteral("Zweites"));
        }
        {
            CaptureCout out;
            const QSignalBlocker block(box);
            w.LoadSelectedOrvellaVersionFromIni();
            QCOMPARE(box->currentIndex(), 1);
            QVERIFY(out.Text().isEmpty());
        }
        // The user's choice is stored.
        box->setCurrentIndex(0);
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Selected")).toString(),
                 QStringLiteral("Erstes"));
        // A remembered program that is no longer installed changes nothing.
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Selected"), QStringLiteral("Entfernt"));
        }
        const QSignalBlocker block(box);
        w.LoadSelectedOrvellaVersionFromIni();
        QCOMPARE(box->currentIndex(), 0);
    }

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
            QVERIFY(!QFile::exists(file));
            window.m_pShowAlwaysCheckBox->click();
            QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool(), false);
        }
        {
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
        w.m_pWelcomeWindow->m_pShowAlwaysCheckBox->click();
        QVERIFY(!w.m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked());
        w.resetWindowState();
        QVERIFY(w.m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked());
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool(), true);
    }

    void calculationsCountAndTheTimelineFollowsItsEntries()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QCOMPARE(w.m_iCalculationCounter, 0);
        w.m_pSaveProjectAct->setEnabled(false);
        for (int i = 1; i <= 3; ++i) {
            w.m_pImagePreview->SetRefreshButtonEnabled(true);
            QCOMPARE(w.m_iCalculationCounter, i);
        }
        QVERIFY(w.m_pSaveProjectAct->isEnabled());
        // Disabling the button is no change of the document.
        w.m_pImagePreview->SetRefreshButtonEnabled(false);
        QCOMPARE(w.m_iCalculationCounter, 3);

        // An empty timeline is hidden with its action.
        w.m_pTimelineWindowAct->setEnabled(true);
        w.m_pTimelineWindowAct->setChecked(true);
        w.OnTimelineWindowAct();
        QVERIFY(!w.m_pTimelineDock->isHidden());
        w.SetTimelineVisibleByEntryAmount();
        QVERIFY(!w.m_pTimelineWindowAct->isChecked());
        QVERIFY(w.m_pTimelineDock->isHidden());
        CaptureCout out;
        w.SetTimelineVisibleByEntryAmount();
        QVERIFY(out.Text().isEmpty());
    }

    void everyCommandHasItsIcon()
    {
        TemporaryHome home;
        HDRMainWindow w;
        int checked = 0;
        for (QAction* a : w.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (a->isSeparator() || qobject_cast<QWidgetAction*>(a))
                continue;
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
            ++checked;
        }
        QVERIFY(checked > 80);
        for (QMenu* menu : {w.m_pProjectMenu, w.m_pStyleMenu, w.m_pFontSizeMenu, w.m_pResetMenu})
            QVERIFY2(!menu->icon().isNull(), qPrintable(menu->title()));
        QVERIFY(!w.m_pLogoButton->icon().isNull());
        QVERIFY(!QIcon::fromTheme(QStringLiteral("KorvaxNews")).isNull());
    }
};

ZO_REGISTER_TEST(MainWindowPaintTest)
#include "mainwindow_paint_test.moc"
