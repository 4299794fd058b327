/*
 * Turns mouse presses on a picture label into signals and a checked state drawn as a border. A
 * press runs through mousePressEvent, which announces the click and then hands the new state to
 * SetChecked; that redraws through UpdateStyle and stores the flag. The style text carries colour
 * codes that the main window replaces before the sheet is applied. The swatch subclass cuts this
 * path short and just emits the signal.
 */
#include "hdrexposurelabel.h"

#include "hdrmainwindow.h"

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void HDRExposureLabel::SetChecked(bool checked)
{
    if (!m_bCheckable)
        return;
    UpdateStyle(checked);
    m_bChecked = checked;
}

void HDRExposureLabel::UpdateStyle(bool checked)
{
    QString sheet = checked ? QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: outset; "
                                             "border-width: %1px; border-color: #STYLE_SELECTCOLOR; "
                                             "background: #STYLE_BACKGROUND; }")
                                  .arg(m_iBorderWidth + 2)
                            : QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; "
                                             "border-width: %1px; border-color: qlineargradient(x1: 0, y1: 0, x2: "
                                             "1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, stop: 1 "
                                             "#STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                                  .arg(1);
    // The codes name the main window's colour scheme; without it the toolkit's look stays.
    setStyleSheet(g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF) : QString());
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_bClickLocked)
        return;
    // Read before the signal goes out, so the new state follows from m_bChecked at the press even
    // if a slot connected to clicked() calls SetChecked meanwhile. Such slots still see the old
    // state. A checked label stays checked with m_bKeepChecked and flips without it.
    const bool was = m_bChecked;
    emit clicked();
    SetChecked(was && m_bKeepChecked ? true : !was);
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QLabel::leaveEvent(event);
}

HDRExposureLabelWeightColor::HDRExposureLabelWeightColor(QWidget* parent, Qt::WindowFlags flags)
    : HDRExposureLabel(parent, flags)
{
    setFixedWidth(24);
}

void HDRExposureLabelWeightColor::mousePressEvent(QMouseEvent* event)
{
    // Calls QLabel directly and bypasses the parent class, so neither the toggle nor
    // m_bClickLocked applies here.
    QLabel::mousePressEvent(event);
    emit clicked();
}
