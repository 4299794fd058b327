// The weight painting's commands: paint actions, paint tool bar, tool state
// and the whole-map operations on the manual weight maps.
#include "VX_settings.h"
#include "exposureseries.h"
#include "hdrcursor.h"
#include "hdrdialogs.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrslider.h"
#include "hdrstatistic.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolBar>

#include <algorithm>

namespace
{
// Builds the paint actions and their tool bar, and turns the state of those actions into the brush
// the image preview paints with. The checked actions are the tool state itself: the tool and
// colour slots first settle which of them are checked, then call startWeightmapPainting, which
// reads them anew and switches the preview's paint mode on or off. editWeightMaps enters and
// leaves the painting mode around this. The whole-map slots ask first, change the series and then
// force a merge. createActionsPaint has to run before createToolBarPaint, which puts the finished
// actions into the bar.
QString paintText(const QString& text)
{
    return text.isEmpty() ? QString() : QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

} // namespace

void HDRMainWindow::createActionsPaint()
{
    using Slot = void (HDRMainWindow::*)();
    // The slot hangs on triggered, which a click or activate() sends but setChecked() does not.
    // The code below relies on this: it can change checks freely without running slots, and has to
    // call the slot itself where one is wanted.
    const auto paint = [this](const char* icon, const char* key, bool checkable, Slot slot) {
        // The key is the text that tr() looks up. A null key, as for the two size step actions,
        // leaves the action without a text.
        const QString text = key ? paintText(tr(key)) : QString();
        auto* a = new QAction(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()), text, this);
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_pPaintColorRedAct = paint("PaintRed", "paintColorRedAct", true, &HDRMainWindow::paintColorSelect);
    m_pPaintColorGreenAct = paint("PaintGreen", "paintColorGreenAct", true, &HDRMainWindow::paintColorSelect);
    m_pPaintColorBlueAct = paint("PaintBlue", "paintColorBlueAct", true, &HDRMainWindow::paintColorSelect);
    m_pPaintBrushAct = paint("PaintBrush", "paintBrushAct", true, &HDRMainWindow::paintBrush);
    m_pPaintSoftenAct = paint("PaintSoften", "paintSoftenAct", true, &HDRMainWindow::paintSoften);
    m_pPaintFlatAct = paint("PaintFlat", "paintFlatAct", true, &HDRMainWindow::paintFlat);
    m_pPaintStampAct = paint("PaintStamp", "paintStampAct", true, &HDRMainWindow::paintStamp);
    m_pPaintEraseAct = paint("PaintErase", "paintEraseAct", true, &HDRMainWindow::paintErase);
    // Plus and minus hold no state, so they are not checkable. They share one slot, which tells
    // them apart by sender().
    m_pPaintSizeMinusAct = paint("PaintMinus", nullptr, false, &HDRMainWindow::paintSizePlusMinus);
    m_pPaintSizePlusAct = paint("PaintPlus", nullptr, false, &HDRMainWindow::paintSizePlusMinus);
    m_pPaintSizeSmallAct = paint("PaintSmall", "paintSizeSmallAct", true, &HDRMainWindow::paintSizeSelect);
    m_pPaintSizeSmallMediumAct =
        paint("PaintSmallMedium", "paintSizeSmallMediumAct", true, &HDRMainWindow::paintSizeSelect);
    m_pPaintSizeMediumAct = paint("PaintMedium", "paintSizeMediumAct", true, &HDRMainWindow::paintSizeSelect);
    // The slot is already connected here, but setChecked() sends no triggered signal, so
    // paintSizeSelect does not run during construction.
    m_pPaintSizeMediumAct->setChecked(true);
    m_pPaintSizeMediumLargeAct =
        paint("PaintMediumLarge", "paintSizeMediumLargeAct", true, &HDRMainWindow::paintSizeSelect);
    m_pPaintSizeLargeAct = paint("PaintLarge", "paintSizeLargeAct", true, &HDRMainWindow::paintSizeSelect);
    m_pPaintFullDeGhostAct = paint("PaintDeGhostFull", "paintFullDeGhostAct", true, &HDRMainWindow::paintDeGhostFull);
    m_pPaintPanoramaAct = paint("PaintPanorama", "painter Panorama Mode", true, &HDRMainWindow::paintPanoramaClicked);
    m_pPaintFullEraseAct = paint("PaintEraseFull", "paintFullEraseAct", true, &HDRMainWindow::paintEraseFull);
}

void HDRMainWindow::createToolBarPaint()
{
    m_pToolBarPaint = new QToolBar(this);
    // QMainWindow's saveState and restoreState know a tool bar by its object name; a state stored
    // under another name would not find this bar.
    m_pToolBarPaint->setObjectName(QStringLiteral("toolBarPaint"));
    m_pToolBarPaint->setWindowTitle(tr("Zeichenutensilien"));
    m_pToolBarPaint->setOrientation(Qt::Horizontal);
    m_pToolBarPaint->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pToolBarPaint->setIconSize(QSize(38, 38));
    m_pToolBarPaint->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_pToolBarPaint->toggleViewAction()->setEnabled(true);
    // Hidden before visibilityChanged is connected at the end, so setting up the bar does not run
    // editWeightMaps.
    m_pToolBarPaint->hide();

    // Pushes the buttons to the right end.
    auto* spacer = new QWidget();
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pToolBarPaint->addWidget(spacer);
    m_pToolBarPaint->addAction(m_pPaintColorRedAct);
    m_pToolBarPaint->addAction(m_pPaintColorGreenAct);
    m_pToolBarPaint->addAction(m_pPaintColorBlueAct);
    m_pToolBarPaint->addSeparator();
    for (QAction* a : {m_pPaintBrushAct, m_pPaintSoftenAct, m_pPaintFlatAct, m_pPaintStampAct, m_pPaintEraseAct,
                       m_pPaintSizeMinusAct, m_pPaintSizePlusAct})
        m_pToolBarPaint->addAction(a);
    m_pToolBarPaint->addSeparator();
    m_pToolBarPaint->addAction(m_pPaintFullEraseAct);
    m_pToolBarPaint->addSeparator();
    // The signal's value is not passed on: a hide ends the call at once.
    connect(m_pToolBarPaint, &QToolBar::visibilityChanged, this, [this] { editWeightMaps(); });
}

// ---------------------------------------------------------------- tool state

void HDRMainWindow::startWeightmapPainting(bool bStart)
{
    if (!m_pImagePreview)
        return;
    const bool brush = m_pPaintBrushAct->isChecked(), soften = m_pPaintSoftenAct->isChecked();
    const bool flat = m_pPaintFlatAct->isChecked(), erase = m_pPaintEraseAct->isChecked();
    // A true bStart is not enough to paint: without a checked tool the paint mode is switched off
    // all the same. That is why the stamp, colour and slider slots can pass true without looking
    // at the tools.
    if (!bStart || !(brush || soften || flat || erase)) {
        m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
        return;
    }
    const float s = m_pImagePreview->GetBrushSliderValue();
    const float o = m_pImagePreview->GetBrushOpacitySliderValue();
    // Slider values 0, 0.5 and 1 give sizes 0.04, 2.02 and 4.0. The 0.01 keeps the brush from
    // shrinking to nothing at the left end.
    const float size = 4.0f * (0.01f + 0.99f * s);
    // Slider values 0, 0.5 and 1 give 0.1, 1.05 and 2.0, so the lowest setting still has an effect
    // and the highest goes beyond 1.
    const float opacity = 0.1f + 1.9f * o;
    const bool stamp = m_pPaintStampAct->isChecked();
    QCursor cursor;
    // The last branch must be the eraser, since the early return has ruled out having no tool. It
    // has no stamp cursor, in keeping with paintErase, which does not allow the stamp.
    if (brush)
        cursor = stamp ? HDRCursor::PaintStamp : HDRCursor::Paint;
    else if (soften)
        cursor = stamp ? HDRCursor::SmoothStamp : HDRCursor::Smooth;
    else if (flat)
        cursor = stamp ? HDRCursor::ClearStamp : HDRCursor::Clear;
    else
        cursor = HDRCursor::DeGhost;
    // The colour goes over as three separate channels of 255 or 0; with green checked they are 0,
    // 255, 0.
    m_pImagePreview->EnablePaintMode(true, cursor, size, opacity, m_pPaintColorRedAct->isChecked() ? 255u : 0u,
                                     m_pPaintColorGreenAct->isChecked() ? 255u : 0u,
                                     m_pPaintColorBlueAct->isChecked() ? 255u : 0u);
}

namespace
{
// One of the four exclusive tools was clicked; `others` are the three it excludes.
void selectTool(QAction* tool, std::initializer_list<QAction*> others, QAction* stamp, bool stampAllowed)
{
    // A clicked action has toggled before its slot runs, so checked means just chosen, or applied
    // again by a direct call. The stamp check survives a change from brush to soften, but not one
    // to the eraser.
    if (tool->isChecked()) {
        for (QAction* a : others)
            a->setChecked(false);
        if (!stampAllowed)
            stamp->setChecked(false);
        stamp->setEnabled(stampAllowed);
    } else {
        // The tool was clicked off. The stamp only modifies a tool, so it goes too and stays
        // disabled until a tool that allows it is chosen.
        stamp->setChecked(false);
        stamp->setEnabled(false);
    }
}
} // namespace

// Besides a click, weightColorSelected and editWeightMaps call this directly with the check
// already set; it then brings the other tools, the stamp and the preview in line. A click on the
// checked brush unchecks it and so ends painting.
void HDRMainWindow::paintBrush()
{
    selectTool(m_pPaintBrushAct, {m_pPaintSoftenAct, m_pPaintFlatAct, m_pPaintEraseAct}, m_pPaintStampAct, true);
    startWeightmapPainting(m_pPaintBrushAct->isChecked());
}

void HDRMainWindow::paintSoften()
{
    selectTool(m_pPaintSoftenAct, {m_pPaintBrushAct, m_pPaintFlatAct, m_pPaintEraseAct}, m_pPaintStampAct, true);
    startWeightmapPainting(m_pPaintSoftenAct->isChecked());
}

void HDRMainWindow::paintFlat()
{
    selectTool(m_pPaintFlatAct, {m_pPaintBrushAct, m_pPaintSoftenAct, m_pPaintEraseAct}, m_pPaintStampAct, true);
    startWeightmapPainting(m_pPaintFlatAct->isChecked());
}

// The only tool that refuses the stamp: selectTool unchecks and disables it.
void HDRMainWindow::paintErase()
{
    selectTool(m_pPaintEraseAct, {m_pPaintBrushAct, m_pPaintSoftenAct, m_pPaintFlatAct}, m_pPaintStampAct, false);
    startWeightmapPainting(m_pPaintEraseAct->isChecked());
}

// The stamp and the two sliders change how the chosen tool works, not which one is chosen, so
// reading the state again is enough. With no tool checked, painting stays off.
void HDRMainWindow::paintStamp() { startWeightmapPainting(true); }
void HDRMainWindow::brushSliderUpdated() { startWeightmapPainting(true); }
void HDRMainWindow::brushOpacitySliderUpdated() { startWeightmapPainting(true); }

void HDRMainWindow::weightDrawQuit()
{
    // Unchecking in code runs none of the tool slots, so the preview is told once, at the end. The
    // colour checks are left alone, and the next painting can go on with the same colour.
    for (QAction* a : {m_pPaintBrushAct, m_pPaintStampAct, m_pPaintSoftenAct, m_pPaintFlatAct, m_pPaintEraseAct})
        a->setChecked(false);
    m_pPaintStampAct->setEnabled(false);
    startWeightmapPainting(false);
}

namespace
{
// The sender stays or becomes the only checked action of its group.
void keepOnlyChecked(QObject* sender, std::initializer_list<QAction*> group)
{
    auto* source = qobject_cast<QAction*>(sender);
    // A direct call has no sender, and a sender from outside the group would uncheck the whole
    // group below. Both leave the checks as they are.
    if (!source || std::find(group.begin(), group.end(), source) == group.end())
        return;
    // A click on the checked action has just unchecked it, which would leave the group empty. With
    // red checked, a click on red sets it again, and a click on green clears red.
    if (!source->isChecked())
        source->setChecked(true);
    for (QAction* a : group)
        if (a != source)
            a->setChecked(false);
}
} // namespace

void HDRMainWindow::paintColorSelect()
{
    // sender() is set only while a signal is being delivered, so code that wants to change the
    // colour has to trigger the action rather than call this slot.
    keepOnlyChecked(sender(), {m_pPaintColorRedAct, m_pPaintColorGreenAct, m_pPaintColorBlueAct});
    startWeightmapPainting(true);
}

void HDRMainWindow::paintSizeSelect()
{
    keepOnlyChecked(sender(), {m_pPaintSizeSmallAct, m_pPaintSizeSmallMediumAct, m_pPaintSizeMediumAct,
                               m_pPaintSizeMediumLargeAct, m_pPaintSizeLargeAct});
    startWeightmapPainting(true);
}

void HDRMainWindow::paintSizePlusMinus()
{
    HDRSlider* slider = m_pImagePreview ? m_pImagePreview->m_pBrushSlider : nullptr;
    if (slider) {
        // Thirty-three clicks cross the slider's range. Near the ends the value is held: from 0.02
        // a step down would give about -0.01 and becomes 0.
        const float step = 1.0f / 33.0f;
        const float value = slider->GetValueF();
        if (sender() == m_pPaintSizeMinusAct)
            slider->SetValueF(std::max(0.0f, value - step));
        else if (sender() == m_pPaintSizePlusAct)
            slider->SetValueF(std::min(1.0f, value + step));
    }
    startWeightmapPainting(true);
}

// ---------------------------------------------------------------- painting mode

void HDRMainWindow::weightColorSelected(bool bStartPaintMode)
{
    // The index is the weight colour's number: 0 red, 1 green, 2 blue, the order in which
    // updateExposureDisplay passes the exposures too. A colour can be chosen only while an
    // exposure carries it.
    QAction* const colours[3] = {m_pPaintColorRedAct, m_pPaintColorGreenAct, m_pPaintColorBlueAct};
    bool anyEnabled = false;
    for (int c = 0; c < 3; ++c) {
        const bool has = m_pExposureSeriesDock && m_pExposureSeriesDock->GetExposureByWeightColor(c);
        colours[c]->setEnabled(has);
        anyEnabled = anyEnabled || has;
    }
    // A checked colour whose exposure is gone counts as lost. If blue was checked and only red and
    // green are left, red is chosen.
    bool chooseAnew = true;
    for (QAction* a : colours)
        if (a->isChecked() && a->isEnabled())
            chooseAnew = false;
    if (chooseAnew) {
        for (QAction* a : colours) {
            if (a->isEnabled()) {
                // Triggered rather than checked, so that paintColorSelect runs with a valid
                // sender() and clears the other colours. The action is unchecked at this point, or
                // no new choice would be due, so the toggle checks it.
                a->activate(QAction::Trigger);
                break;
            }
        }
    }
    if (anyEnabled) {
        // Enabling is needed only in this branch, because the place below that disables the tools
        // also unchecks them. With a tool still checked, its slot is run instead to pass the
        // colour and cursor to the preview again.
        if (!m_pPaintBrushAct->isChecked() && !m_pPaintSoftenAct->isChecked() && !m_pPaintFlatAct->isChecked() &&
            !m_pPaintEraseAct->isChecked()) {
            for (QAction* a : {m_pPaintBrushAct, m_pPaintSoftenAct, m_pPaintFlatAct, m_pPaintEraseAct})
                a->setEnabled(true);
            m_pPaintStampAct->setEnabled(false);
        } else if (m_pPaintBrushAct->isChecked()) {
            paintBrush();
        } else if (m_pPaintSoftenAct->isChecked()) {
            paintSoften();
        } else if (m_pPaintEraseAct->isChecked()) {
            paintErase();
        } else {
            paintFlat();
        }
        if (bStartPaintMode && !m_pEditWeightMapsAct->isChecked()) {
            // The check alone sends no triggered signal, so the mode is entered by hand.
            // editWeightMaps then calls weightColorSelected(false), which does not enter this
            // block.
            m_pEditWeightMapsAct->setChecked(true);
            editWeightMaps(true);
        }
    } else {
        // No exposure has a weight colour, so there is nothing to paint into. The tools are
        // unchecked as well, which makes the next call with a colour take the enabling branch.
        for (QAction* a : {m_pPaintBrushAct, m_pPaintStampAct, m_pPaintSoftenAct, m_pPaintFlatAct, m_pPaintEraseAct}) {
            a->setChecked(false);
            a->setEnabled(false);
        }
        startWeightmapPainting(false);
    }
    showResultImage();
}

// sender() still gives the action inside the plain call, so a click is judged by the action's
// check state. The true passed here does not mean that the mode is entered.
void HDRMainWindow::editWeightMapsAction() { editWeightMaps(true); }

void HDRMainWindow::editWeightMaps(bool bToolBarPaintVisible)
{
    VX_UI_SetDisplayGammaHDRMode(1);
    QObject* source = sender();
    const bool fromToolBar = source && source == m_pToolBarPaint;
    const bool fromAction = source && source == m_pEditWeightMapsAct;
    // A call from the bar's own signal goes on only if the bar's visibility agrees with the
    // argument, and it sets no undo step and counts nothing.
    if (fromToolBar) {
        if (m_pToolBarPaint->isVisible() != bToolBarPaintVisible)
            return;
    } else if (bToolBarPaintVisible != m_pToolBarPaint->isVisible()) {
        if (OptionsValues().bAutoUndoHDRpaint)
            setUndo();
        if (m_pHDRStatistic)
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iHDRPainterOpened"), 1);
    }
    if (m_pImagePreview) {
        m_pImagePreview->DisableShowLimits();
        m_pImagePreview->EnableShowHeatmap();
    }
    updateExposureDisplay(false, true, false);

    // Only the action can leave the mode; a call from elsewhere counts as entering.
    const bool entering = fromAction ? m_pEditWeightMapsAct->isChecked() : true;
    if (entering) {
        if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isVisible())
            editExposureLatitude();
        if (fromAction)
            m_pExposureSeriesDock->AutoSelectWeightColors();
        weightColorSelected(false);
        // Painting starts with the brush, so a first stroke paints, unless a tool is chosen already.
        const bool toolChosen = m_pPaintBrushAct->isChecked() || m_pPaintSoftenAct->isChecked() ||
                                m_pPaintFlatAct->isChecked() || m_pPaintEraseAct->isChecked();
        // A bar still hidden means the mode is just being opened. While it is open, a user who has
        // clicked the tools off keeps them off. The brush is disabled here if weightColorSelected
        // found no colour.
        if (!m_pToolBarPaint->isVisible() && !toolChosen && m_pPaintBrushAct->isEnabled()) {
            m_pPaintBrushAct->setChecked(true);
            paintBrush();
        }
    } else {
        startWeightmapPainting(false);
    }
    {
        // Showing or hiding the bar would send visibilityChanged, which is connected to this very
        // function, and run it again from inside itself.
        const QSignalBlocker block(m_pToolBarPaint);
        m_pToolBarPaint->setVisible(m_pEditWeightMapsAct->isChecked());
    }
    // isHidden() tells whether the bar itself was hidden. isVisible() is also false while the
    // window is not shown, which is no reason to drop the colours.
    if (m_pToolBarPaint->isHidden())
        m_pExposureSeriesDock->ClearAllWeightColors();
    // Drawn again now that the bar's visibility is settled, because updateExposureDisplay chooses
    // between the weighted and the plain merged picture by it.
    if (!m_pPostProcessingAct->isChecked())
        updateExposureDisplay(true, true, false);
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->raise();
        m_pExposureSeriesDock->show();
    }
    UpdateCompareWindow();
}

void HDRMainWindow::endPaintMode()
{
    // Triggering unchecks the action and sends its signal as a click would. A plain
    // setChecked(false) would clear the check without telling anyone who listens to triggered.
    if (m_pEditWeightMapsAct && m_pEditWeightMapsAct->isChecked())
        m_pEditWeightMapsAct->activate(QAction::Trigger);
}

// ---------------------------------------------------------------- whole maps

namespace
{
// The safety question before a whole-map operation; true when it may run.
bool confirmed(HDRMainWindow* window, const HDROptionsWindow* options, const QString& title, const QString& text)
{
    // Without an options window, or with the safety questions switched off, the operation runs
    // unasked.
    if (!options || !window->SafetyQuestionsEnabled())
        return true;
    HDRMessageBox question(window, QMessageBox::Question, title, text, HDRMainWindow::tr("Ja"),
                           HDRMainWindow::tr("Nein"));
    question.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    question.exec();
    return question.YesClicked();
}
} // namespace

void HDRMainWindow::paintEraseFull()
{
    // The checkable action serves as a push button: its check marks a request in progress and is
    // cleared at the end whatever the answer was. A click that unchecks it asks for nothing.
    if (!m_pPaintFullEraseAct->isChecked())
        return;
    if (confirmed(this, m_pOptionsWindow, tr("Weightmaps löschen"),
                  tr("Sollen die aktuellen Gewichte wirklich gelöscht werden?")) &&
        m_pExposureSeries) {
        m_pExposureSeries->ClearManualWeightmaps();
        // The forced variant merges without first asking the series whether its state has changed,
        // as operatorUpdated would.
        operatorUpdatedForced();
    }
    m_pPaintFullEraseAct->setChecked(false);
}

void HDRMainWindow::paintDeGhostFull()
{
    if (!m_pPaintFullDeGhostAct->isChecked())
        return;
    if (confirmed(this, m_pOptionsWindow, tr("automatische Geisterbildkorrektur"),
                  tr("Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische "
                     "Geisterbildkorrektur ersetzt werden?")) &&
        m_pExposureSeries) {
        {
            // The inner block ends this progress window before operatorUpdatedForced, which may
            // open its own.
            HDRProgressThread progress(1, getProgressThreadDelay());
            m_pExposureSeries->ClearManualWeightmaps();
            m_pExposureSeries->CalcDeGhostWeights(m_pRAWDevelopmentWindow->PrepareOptions().m_fDeGhost);
        }
        operatorUpdatedForced();
    }
    m_pPaintFullDeGhostAct->setChecked(false);
}

// The painter's panorama mode lives in the engine setting that the stroke code
// reads; the action and the load-options dialog's setters have nothing to keep.
void HDRMainWindow::paintPanoramaClicked() {}
void HDRMainWindow::SetPaintPanoramaActionByMode() {}
void HDRMainWindow::SetPaintPanoramaButtonState(bool) {}
