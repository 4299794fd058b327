/*
 * Lets the user set a position, line, triangle, curve or colour through spin boxes, a small
 * picture box or a click on the main preview, and stores the points of geometry shapes. The points
 * array holds the values of each mode; the spin boxes and the box display it. SetPos stores
 * without limits or redraw, while setPos limits, stores and redraws. Neither emits valueUpdated:
 * the handlers of user input do that after the change. Picking on the preview goes from a checked
 * button through eventActivate and eventFilter to eventDeactivate.
 */
#include "hdrpositionpicker.h"
#include "GUI_ToolTip.h"

#include "GUI_ComboBox.h"
#include "VX_math.h"
#include "ZT_Global.h"
#include "exposureseries.h"
#include "hdrcursor.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "views/VX_positionbox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

// Shared by all pickers: -1 while none is picking, 4 for the pipette, 0 for a position.
// eventActivate sets it; eventDeactivate or the destructor of an armed picker puts it back.
int HDRPositionPicker::s_ePickingMode = -1;

namespace
{
const char* const kHiddenArrows =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
const char* const kSmallFont = "font-size: 11px;";
// The box's background where there is no picture, on the 16-bit scale.
constexpr int kGrey = 11776;
// Hover hit radius around a point, in box pixels.
constexpr float kHitRadius = 6.0f;
// Closest two points of a line or triangle, and two curve points in x, may come.
constexpr float kMinDist = 0.05f;

// A colour component 0..1 as a byte; anything not above 0 (NaN too) is 0.
int ToByte(float c)
{
    if (!(c > 0.0f))
        return 0;
    if (c >= 1.0f)
        return 255;
    // Truncates rather than rounds, so 0.5 gives 127.
    return int(255.0f * c);
}

} // namespace

// ---------------------------------------------------------------- box

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

// The pointer's place as 0..1 of the box, y downwards. Qt keeps sending moves to the pressed
// widget after the pointer leaves it, so the clamp holds such a drag at the edge. A box without
// size gives 0.
void HDRPositionPickerLabel::Relative(QPointF const& pos, float& x, float& y) const
{
    x = width() > 0 ? VX_clamp(float(pos.x()) / float(width()), 0.0f, 1.0f) : 0.0f;
    y = height() > 0 ? VX_clamp(float(pos.y()) / float(height()), 0.0f, 1.0f) : 0.0f;
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    float x, y;
    Relative(event->position(), x, y);
    emit mousePress(x, y);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    float x, y;
    Relative(event->position(), x, y);
    emit mouseRelease(x, y);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    float x, y;
    Relative(event->position(), x, y);
    // Only the left button drags; a move with just another button held counts as hovering and runs
    // the hit test again.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(x, y);
    else
        emit mouseMove(x, y);
}

// ---------------------------------------------------------------- construction

HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& name, QWidget* parent, ESplineMode splineMode)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the picker at its size hint, so it follows its contents, such as the box height set in
    // UpdateExposureSeries.
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(row);

    // With eGEOMETRY neither the title nor the box is created; UpdateDisplay, mouseMove and
    // UpdateExposureSeries test for a missing box.
    if (mode != eGEOMETRY) {
        m_pTitle = new QLabel(name, this);
        m_pTitle->setStyleSheet(kSmallFont);
        row->addWidget(m_pTitle, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_pStack = new QStackedWidget(this);
    m_pStack->setMaximumWidth(160);
    row->addWidget(m_pStack, 2);
    m_pFirstPage = new QWidget();
    auto* page = new QHBoxLayout(m_pFirstPage);
    page->setSpacing(0);
    page->setContentsMargins(2, 2, 2, 2);
    page->setAlignment(Qt::AlignRight);
    m_pStack->addWidget(m_pFirstPage);

    // Both buttons start hidden. SetMode shows the one its mode uses: the pipette for eCOLOR, the
    // position button for ePOSITION.
    if (mode != eSPLINE && mode != eGEOMETRY) {
        auto makeButton = [this, page](const char* icon, const QString& tip) {
            auto* button = new QToolButton(m_pFirstPage);
            button->setCheckable(true);
            button->setFixedSize(22, 22);
            button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
            button->setToolTip(GUI::RichToolTip(tip));
            button->hide();
            page->addWidget(button);
            return button;
        };
        m_pPipetteButton = makeButton("Pipette", tr("Pipette"));
        connect(m_pPipetteButton, &QToolButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        m_pPositionButton = makeButton("PositionPicker", tr("tooltip Position Picker Position Pick Button"));
        connect(m_pPositionButton, &QToolButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }

    if (mode == ePOSITION || mode == eCOLOR) {
        for (int i = 0; i < 3; ++i) {
            m_pSpinLabel[i] = new QLabel(QStringLiteral("#:"), m_pFirstPage);
            m_pSpinLabel[i]->setFixedWidth(20);
            m_pSpinLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            page->addWidget(m_pSpinLabel[i]);
            m_pSpinBox[i] = new QSpinBox(m_pFirstPage);
            m_pSpinBox[i]->setFixedWidth(45);
            m_pSpinBox[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            // This range fits colour bytes. In ePOSITION the maximum becomes the picture's size in
            // UpdateExposureSeries.
            m_pSpinBox[i]->setRange(0, 255);
            m_pSpinBox[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // Without keyboard tracking valueChanged waits until typing is finished, so typing 128
            // does not set 1 and 12 on the way.
            m_pSpinBox[i]->setKeyboardTracking(false);
            connect(m_pSpinBox[i], &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
            page->addWidget(m_pSpinBox[i]);
        }
    }

    if (mode == eSPLINE)
        CreateSplineWidgets(splineMode);

    if (mode != eGEOMETRY) {
        m_pBox = new HDRPositionPickerLabel(this);
        m_pBox->setFixedSize(kBoxSize, kBoxSize);
        m_pBox->setScaledContents(false);
        column->addWidget(m_pBox);
        connect(m_pBox, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pBox, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pBox, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pBox, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }

    if (mode == eSPLINE) {
        auto* exchange = new QHBoxLayout();
        exchange->setSpacing(0);
        exchange->setContentsMargins(0, 0, 0, 0);
        auto* left = new QHBoxLayout();
        auto* right = new QHBoxLayout();
        left->setSpacing(0);
        right->setSpacing(0);
        struct SButton {
            const char* icon;
            const char* tip;
            void (HDRPositionPicker::*slot)();
        };
        // QT_TR_NOOP only marks the texts for translation; tr in the loop looks them up at run
        // time. The order counts: the first two buttons go to the left group, the last two to the
        // right.
        const SButton buttons[4] = {
            {"Spline_toClipboard", QT_TR_NOOP("tooltip SplineToClipboard"),
             &HDRPositionPicker::toClipboardButtonClicked},
            {"Spline_fromClipboard", QT_TR_NOOP("tooltip SplineFromClipboard"),
             &HDRPositionPicker::fromClipboardButtonClicked},
            {"Spline_save", QT_TR_NOOP("tooltip SaveSpline"), &HDRPositionPicker::saveButtonClicked},
            {"Spline_load", QT_TR_NOOP("tooltip LoadSpline"), &HDRPositionPicker::loadButtonClicked}};
        for (int i = 0; i < 4; ++i) {
            auto* button = new QPushButton(this);
            button->setFixedSize(32, 24);
            button->setCheckable(false);
            button->setIcon(QIcon::fromTheme(QLatin1String(buttons[i].icon)));
            button->setToolTip(GUI::RichToolTip(tr(buttons[i].tip)));
            connect(button, &QPushButton::clicked, this, buttons[i].slot);
            m_pExchangeButton[i] = button;
            QHBoxLayout* group = i < 2 ? left : right;
            if (i % 2 == 1)
                group->addSpacing(8);
            group->addWidget(button);
        }
        exchange->addLayout(left);
        exchange->setAlignment(left, Qt::AlignLeft | Qt::AlignVCenter);
        exchange->addStretch(1);
        exchange->addLayout(right);
        exchange->setAlignment(right, Qt::AlignRight | Qt::AlignVCenter);
        column->addLayout(exchange);
    }

    // Comes last because SetMode works on the stack, labels, spin boxes and buttons made above.
    SetMode(mode);
    m_bFirstShow = false;
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A picker that goes away armed gives back the cursor and the picking mode.
    if (m_bArmed) {
        s_ePickingMode = -1;
        QApplication::restoreOverrideCursor();
    }
}

// Sets up the controls for one mode. The spin boxes exist only in ePOSITION and eCOLOR, and the
// buttons not in eSPLINE or eGEOMETRY, so the mode passed here has to suit the one the picker was
// built with.
void HDRPositionPicker::SetMode(EMode mode)
{
    switch (mode) {
    case ePOSITION:
        for (int i = 0; i < 3; ++i) {
            m_pSpinBox[i]->setStyleSheet(kHiddenArrows);
            m_pSpinLabel[i]->setStyleSheet(kSmallFont);
        }
        m_pStack->setCurrentIndex(0);
        m_pSpinLabel[0]->setText(QStringLiteral(" X:"));
        m_pSpinLabel[1]->setText(QStringLiteral(" Y:"));
        m_pSpinLabel[2]->hide();
        m_pSpinBox[2]->hide();
        m_pPositionButton->show();
        break;
    case eLINE:
    case eTRIANGLE:
    case eGEOMETRY:
        m_pStack->hide();
        break;
    case eSPLINE:
        m_pStack->setCurrentIndex(1);
        break;
    case eCOLOR: {
        m_pStack->setCurrentIndex(0);
        m_pStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_pSpinLabel[0]->setText(QStringLiteral(" "));
        m_pSpinLabel[1]->hide();
        m_pSpinLabel[2]->hide();
        m_pSpinLabel[0]->setStyleSheet(kSmallFont);
        const char* colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_pSpinBox[i]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QLatin1String(colours[i])) +
                QLatin1String(kHiddenArrows));
        break;
    }
    }
    m_eMode = mode;
}

void HDRPositionPicker::showEvent(QShowEvent* event)
{
    // The main window resolves the colour code in this text; without a main window the page gets
    // an empty style sheet.
    const QString style = QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }");
    m_pFirstPage->setStyleSheet(g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(style, INT_MAX)
                                                 : QString());
    // The flag is true once the picker has been shown, so adjustSize runs at the first show and
    // later shows keep the size.
    if (!m_bFirstShow) {
        m_bFirstShow = true;
        adjustSize();
    }
    QWidget::showEvent(event);
}

// ---------------------------------------------------------------- points

int HDRPositionPicker::UsedPoints() const
{
    // The number of points that hit testing works through. In eCOLOR it is 1 although points 1 and
    // 2 are used as well: they hold the colour components, not positions that could be dragged.
    switch (m_eMode) {
    case eLINE:
        return 2;
    case eTRIANGLE:
        return 3;
    case eSPLINE:
        return kSplinePoints;
    case eGEOMETRY:
        return kPoints;
    default:
        return 1;
    }
}

// Writes a value without valueChanged, which would otherwise run spinboxEditingFinished and treat
// a display update as a user's edit. The earlier blocking state is put back, so a block set by a
// caller survives.
void HDRPositionPicker::SetSpinBoxValue(QSpinBox* spinBox, int value)
{
    if (!spinBox)
        return;
    const bool blocked = spinBox->blockSignals(true);
    spinBox->setValue(value);
    spinBox->blockSignals(blocked);
}

void HDRPositionPicker::SetPos(float x, float y, unsigned n)
{
    // In eCOLOR n is ignored. Point 0 is the place on the colour field, point 1 holds red and
    // green, and the x of point 2 holds blue, each as 0..1.
    if (m_eMode == eCOLOR) {
        m_fPoints[0][0] = x;
        m_fPoints[0][1] = y;
        int r, g, b;
        PosToColor(x, y, r, g, b);
        m_fPoints[1][0] = float(r) / 255.0f;
        m_fPoints[1][1] = float(g) / 255.0f;
        m_fPoints[2][0] = float(b) / 255.0f;
        SetSpinBoxValue(m_pSpinBox[0], r);
        SetSpinBoxValue(m_pSpinBox[1], g);
        SetSpinBoxValue(m_pSpinBox[2], b);
        return;
    }
    if (n >= unsigned(kPoints))
        return;
    m_fPoints[n][0] = x;
    m_fPoints[n][1] = y;
    if (m_eMode == ePOSITION && n == 0) {
        // Spin boxes show whole picture pixels; a non-finite point shows 0.
        auto pixel = [](QSpinBox* box, float v) {
            // The + 1 keeps a typed value stable under truncation. With a maximum of 1000, typing
            // 999 stores 0.999, and 1001 * 0.999 = 999.999 shows 999 again. A point at 1.0 gives
            // 1001, which the spin box limits to 1000.
            const float p = float(box->maximum() + 1) * v;
            return std::isfinite(p) ? int(std::clamp(p, float(INT_MIN), float(INT_MAX))) : 0;
        };
        SetSpinBoxValue(m_pSpinBox[0], pixel(m_pSpinBox[0], x));
        SetSpinBoxValue(m_pSpinBox[1], pixel(m_pSpinBox[1], y));
    }
}

// The path for interactive changes: the request is limited against the points as they now stand,
// then stored and drawn. Code that replaces several points at once uses SetPos instead, since a
// point not yet replaced could make this one refuse.
void HDRPositionPicker::setPos(float x, float y, unsigned n)
{
    ClampMinDist(x, y, n);
    SetPos(x, y, n);
    UpdateDisplay();
}

// Null targets are skipped, and an n out of range leaves both targets untouched.
void HDRPositionPicker::GetPos(float* x, float* y, unsigned n) const
{
    if (n >= unsigned(kPoints))
        return;
    if (x)
        *x = m_fPoints[n][0];
    if (y)
        *y = m_fPoints[n][1];
}

// Shape n takes four consecutive points, so n = 1 fills points 4 to 7. They are stored as given,
// and redrawing is left to the caller.
void HDRPositionPicker::SetGeometry(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                                    unsigned n)
{
    if (n >= unsigned(kPoints / 4))
        return;
    SetPos(x0, y0, 4 * n);
    SetPos(x1, y1, 4 * n + 1);
    SetPos(x2, y2, 4 * n + 2);
    SetPos(x3, y3, 4 * n + 3);
}

// Reads the same four points that SetGeometry writes. Targets may be null, as GetPos skips those;
// an n out of range changes nothing.
void HDRPositionPicker::GetGeometry(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3,
                                    float* y3, unsigned n) const
{
    if (n >= unsigned(kPoints / 4))
        return;
    GetPos(x0, y0, 4 * n);
    GetPos(x1, y1, 4 * n + 1);
    GetPos(x2, y2, 4 * n + 2);
    GetPos(x3, y3, 4 * n + 3);
}

// Copies the whole array whatever the mode, so the target needs room for all of m_fPoints and not
// just for UsedPoints() pairs.
void HDRPositionPicker::GetValues(float* values) const
{
    if (values)
        std::memcpy(values, m_fPoints, sizeof(m_fPoints));
}

void HDRPositionPicker::GetDefaultValues(float* values) const
{
    if (values)
        std::memcpy(values, m_fDefaults, sizeof(m_fDefaults));
}

void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned n)
{
    if (n >= unsigned(kPoints))
        return;
    m_fDefaults[n][0] = x;
    m_fDefaults[n][1] = y;
}

// Uses the same layout as SetPos in eCOLOR. A reset reads only the position in point 0 and derives
// the colour from it anew; the components in points 1 and 2 are there for GetDefaultValues.
void HDRPositionPicker::SetDefaultValue(int r, int g, int b)
{
    if (m_eMode != eCOLOR)
        return;
    ColorToPos(r, g, b, m_fDefaults[0][0], m_fDefaults[0][1]);
    m_fDefaults[1][0] = float(r) / 255.0f;
    m_fDefaults[1][1] = float(g) / 255.0f;
    m_fDefaults[2][0] = float(b) / 255.0f;
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b)
{
    // A colour that is not a number never reaches the integer conversion.
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b)) {
        qWarning("HDRPositionPicker::SetDefaultValue() -> colour is not finite, ignored");
        return;
    }
    SetDefaultValue(ToByte(r), ToByte(g), ToByte(b));
}

// Stores the given components themselves and derives only the position from them. Going through
// SetPos would compute the colour back from the position, and truncation there could change it.
// The values are expected in 0..255 and are not limited here.
void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eCOLOR)
        return;
    ColorToPos(r, g, b, m_fPoints[0][0], m_fPoints[0][1]);
    m_fPoints[1][0] = float(r) / 255.0f;
    m_fPoints[1][1] = float(g) / 255.0f;
    m_fPoints[2][0] = float(b) / 255.0f;
    SetSpinBoxValue(m_pSpinBox[0], r);
    SetSpinBoxValue(m_pSpinBox[1], g);
    SetSpinBoxValue(m_pSpinBox[2], b);
}

// Components run from 0 to 1. ToByte limits finite values beyond that, so 1.5 becomes 255.
void HDRPositionPicker::SetColor(float r, float g, float b)
{
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b)) {
        qWarning("HDRPositionPicker::SetColor() -> colour is not finite, ignored");
        return;
    }
    SetColor(ToByte(r), ToByte(g), ToByte(b));
}

void HDRPositionPicker::setColor(int r, int g, int b)
{
    SetColor(r, g, b);
    UpdateDisplay();
}

void HDRPositionPicker::PosToColor(float x, float y, int& r, int& g, int& b) const
{
    float fr = 0.0f, fg = 0.0f, fb = 0.0f;
    VX_UI_PostoRGB(&fr, &fg, &fb, x, y);
    r = ToByte(fr);
    g = ToByte(fg);
    b = ToByte(fb);
}

void HDRPositionPicker::ColorToPos(int r, int g, int b, float& x, float& y) const
{
    VX_UI_RGBtoPos(&x, &y, float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f);
}

// Adjusts a requested position of point n in place before it is stored. A line or triangle refuses
// a bad move as a whole by putting back the stored point, a curve point gives up only its x, and a
// colour is pulled into the circle. Distances are in box units 0..1, not pixels, so they do not
// depend on the size of the box.
void HDRPositionPicker::ClampMinDist(float& x, float& y, unsigned n) const
{
    auto tooClose = [&](unsigned other) {
        const float dx = x - m_fPoints[other][0], dy = y - m_fPoints[other][1];
        return std::sqrt(dx * dx + dy * dy) <= kMinDist;
    };
    auto refuse = [&] {
        x = m_fPoints[n][0];
        y = m_fPoints[n][1];
    };
    switch (m_eMode) {
    case eCOLOR: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.5f) {
            // Moves the point along its ray from the centre onto the rim. (1, 1) is about 0.707
            // away, so both offsets shrink by 0.5 / 0.707 and the result is about (0.854, 0.854).
            x = 0.5f + dx * 0.5f / d;
            y = 0.5f + dy * 0.5f / d;
        }
        break;
    }
    case eLINE:
        // 1 - n is the other end, which holds only for n 0 or 1; hence the test of n comes first.
        if (n < 2 && tooClose(1 - n))
            refuse();
        break;
    case eTRIANGLE:
        if (n < 3 && (tooClose((n + 1) % 3) || tooClose((n + 2) % 3)))
            refuse();
        break;
    case eSPLINE:
        if (n >= unsigned(kSplinePoints))
            break;
        // Keeps the curve points ordered by x. Between neighbours at 0.4 and 0.6 a point may go
        // from 0.45 to 0.55; a request for 0.42 keeps the old x while y still changes. The tests
        // of n keep n - 1 and n + 1 within the curve.
        if (n >= 1 && x < m_fPoints[n - 1][0] + kMinDist)
            x = m_fPoints[n][0];
        if (n <= 4 && x > m_fPoints[n + 1][0] - kMinDist)
            x = m_fPoints[n][0];
        // The end points are pinned whatever was asked, so the curve spans the full width; they
        // move only in y.
        if (n == 0)
            x = 0.0f;
        if (n == 5)
            x = 1.0f;
        break;
    default:
        break;
    }
}

void HDRPositionPicker::ResetToDefaultValues(bool redraw)
{
    switch (m_eMode) {
    case ePOSITION:
    case eCOLOR:
        SetPos(m_fDefaults[0][0], m_fDefaults[0][1], 0);
        break;
    case eLINE:
    case eTRIANGLE:
    case eGEOMETRY:
        // SetPos rather than setPos: the distance test would compare a default with points not yet
        // reset and could refuse it.
        for (int i = 0; i < UsedPoints(); ++i)
            SetPos(m_fDefaults[i][0], m_fDefaults[i][1], unsigned(i));
        break;
    case eSPLINE:
        // A curve goes back to its current mode and preset; m_fDefaults is not read in this case.
        SetSplineMode(m_eSplineMode, m_uiSplinePreset);
        break;
    }
    if (redraw)
        UpdateDisplay();
}

void HDRPositionPicker::ForceValueUpdate() { emit valueUpdated(); }

// ---------------------------------------------------------------- display

void HDRPositionPicker::UpdateDisplay()
{
    if (!m_pBox)
        return;
    const int w = m_pBox->width(), h = m_pBox->height();
    if (w <= 0 || h <= 0)
        return;
    const CExposureSeries* series = g_pExposureSeries;
    // The range test relies on the order of the values in EMode. If the series, its buffer or its
    // size is missing, the box is drawn with the grey background, a null buffer and size 0.
    const bool picture = m_eMode >= ePOSITION && m_eMode <= eSPLINE && series && series->m_pBufferPrev &&
                         series->m_iWidthPrev > 0 && series->m_iHeightPrev > 0;
    std::vector<uint32_t> buffer(size_t(w) * size_t(h));
    VX_UI_positionBox(picture ? series->m_iWidthPrev : 0, picture ? series->m_iHeightPrev : 0,
                      picture ? series->m_pBufferPrev : nullptr, w, h, buffer.data(), &m_fPoints[0][0], kGrey, kGrey,
                      kGrey, picture ? 0 : 1, picture ? 1 : 0, m_eMode == ePOSITION, m_eMode == eLINE,
                      m_eMode == eTRIANGLE, m_eMode == eSPLINE, m_eMode == eCOLOR, int(m_uiPositionType),
                      int(m_uiDisplayColorMode), m_eSplineMode == eSPLINE_GRADATION);
    // This QImage constructor does not copy the pixels, so the buffer has to stay alive until the
    // pixmap has been made from it. Each row takes 4 * w bytes, one 32-bit value per pixel.
    QImage image(reinterpret_cast<const uchar*>(buffer.data()), w, h, 4 * w, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    m_pBox->setPixmap(creator.m_Pixmap);
}

void HDRPositionPicker::UpdateExposureSeries()
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!series || series->m_iWidth <= 0 || series->m_iHeight <= 0)
        return;
    if (m_eMode == ePOSITION) {
        // With the picture's size as maximum the spin boxes count picture pixels. SetPos and
        // spinboxEditingFinished both scale by this maximum, so it has to be right before
        // positions are shown or typed. The stored points are fractions and need no conversion.
        m_pSpinBox[0]->setMaximum(series->m_iWidth);
        m_pSpinBox[1]->setMaximum(series->m_iHeight);
    }
    if (m_pBox) {
        const int scaled = int(double(kBoxSize) * double(series->m_iHeight) / double(series->m_iWidth));
        // The width stays kBoxSize and the height follows the picture's shape. A portrait picture
        // stops at a square box, a very wide one at 196, which is 196.5 truncated.
        const int height = int(std::clamp(double(scaled), 196.5, double(kBoxSize)));
        m_pBox->setFixedSize(kBoxSize, height);
    }
}

// ---------------------------------------------------------------- user edits

void HDRPositionPicker::spinboxEditingFinished()
{
    // One slot serves the spin boxes, so sender() tells which coordinate was edited. Only that one
    // is read from its box; the other keeps its stored fraction instead of being rounded to a
    // whole pixel.
    QObject* from = sender();
    if (m_eMode == ePOSITION) {
        const auto relative = [](QSpinBox* box) {
            return box->maximum() > 0 ? float(box->value()) / float(box->maximum()) : 0.0f;
        };
        if (from == m_pSpinBox[0])
            setPos(relative(m_pSpinBox[0]), m_fPoints[0][1], 0);
        else if (from == m_pSpinBox[1])
            setPos(m_fPoints[0][0], relative(m_pSpinBox[1]), 0);
        else
            return;
        emit valueUpdated();
    } else if (m_eMode == eCOLOR) {
        setColor(m_pSpinBox[0]->value(), m_pSpinBox[1]->value(), m_pSpinBox[2]->value());
        emit valueUpdated();
    }
}

// Finds the point under the pointer and keeps its index in m_iSelected for mouseDrag and
// mouseRelease, or -1 if there is none. Where points overlap, the lowest index wins. For lines,
// triangles and curves this hover is what selects a point, because mousePress does nothing in
// those modes.
void HDRPositionPicker::mouseMove(float x, float y)
{
    m_iSelected = -1;
    if (!m_pBox)
        return;
    // Converts the hit radius to box units for each axis, as the box need not be square. In a box
    // 240 pixels wide, 6 pixels are 0.025.
    const float rx = m_pBox->width() > 0 ? kHitRadius / float(m_pBox->width()) : 1.0f;
    const float ry = m_pBox->height() > 0 ? kHitRadius / float(m_pBox->height()) : 1.0f;
    for (int i = 0; i < UsedPoints(); ++i) {
        const float px = m_fPoints[i][0];
        // Curve points are stored with y upwards while the mouse reports y downwards, so a point
        // with y 0.25 is found at 0.75.
        const float py = m_eMode == eSPLINE ? 1.0f - m_fPoints[i][1] : m_fPoints[i][1];
        if (std::fabs(x - px) < rx && std::fabs(y - py) < ry) {
            m_iSelected = i;
            m_pBox->unsetCursor();
            break;
        }
    }
}

void HDRPositionPicker::mousePress(float x, float y)
{
    if (m_eMode != ePOSITION && m_eMode != eCOLOR)
        return;
    // The point jumps to the click first; mouseMove then finds it there and selects it for a drag
    // that may follow.
    setPos(x, y, 0);
    mouseMove(x, y);
    // A click outside the colour circle leaves the point on the rim, possibly beyond the hit
    // radius: one at (1, 1) puts it near (0.854, 0.854). Selecting it here lets the drag and the
    // release work all the same.
    if (m_eMode == eCOLOR)
        m_iSelected = 0;
}

void HDRPositionPicker::mouseDrag(float x, float y)
{
    if (m_iSelected < 0)
        return;
    if (m_eMode == eSPLINE)
        y = 1.0f - y;
    const float oldX = m_fPoints[m_iSelected][0], oldY = m_fPoints[m_iSelected][1];
    setPos(x, y, unsigned(m_iSelected));
    // setPos worked on copies, so x and y are still the requested position, before any limit. The
    // combo boxes switch to custom when that request differs from where the point was.
    if (m_eMode == eSPLINE && (x != oldX || y != oldY))
        SetCombosToCustom();
}

void HDRPositionPicker::mouseRelease(float, float)
{
    // Dragging redraws but reports nothing; the value goes out once, at the release. With a point
    // selected this happens even if it did not move.
    if (m_iSelected >= 0)
        emit valueUpdated();
}

// ---------------------------------------------------------------- picking on the main preview

void HDRPositionPicker::PickButtonClicked(QToolButton* button, bool& underPointer)
{
    if (underPointer) {
        // This click ended the pick; it must not start another one.
        underPointer = false;
        // eventDeactivate had unchecked the button, and this same click has checked it again.
        button->setChecked(false);
    } else if (button->isChecked()) {
        // The button stays checked, because eventActivate reads it to learn what is to be picked.
        CGlobalState::Activate(this);
    }
}

void HDRPositionPicker::pipetteButtonClicked() { PickButtonClicked(m_pPipetteButton, m_bPipetteUnderPointer); }

void HDRPositionPicker::OnPositionButtonClicked() { PickButtonClicked(m_pPositionButton, m_bPositionUnderPointer); }

void HDRPositionPicker::eventActivate()
{
    m_bPickPressed = false;
    // The checked button decides what is picked; with neither checked nothing is armed. Qt stacks
    // override cursors, so m_bArmed makes sure that the one set here is taken back exactly once,
    // by eventDeactivate or the destructor.
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        s_ePickingMode = 4;
        m_bArmed = true;
    } else if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Cross);
        s_ePickingMode = 0;
        m_bArmed = true;
    }
}

void HDRPositionPicker::eventDeactivate()
{
    // Where the ending click was, when a click ended the pick; else the cursor.
    const QPoint pointer = m_bEndedByClick ? m_EndPos : QCursor::pos();
    m_bEndedByClick = false;
    const auto underPointer = [pointer](QToolButton* button) {
        return button && button->isVisible() && button->rect().contains(button->mapFromGlobal(pointer));
    };
    // Kept for PickButtonClicked: the click that ended the pick may also reach the button below it
    // and would start the pick again. A missing or hidden button gives false.
    m_bPipetteUnderPointer = underPointer(m_pPipetteButton);
    m_bPositionUnderPointer = underPointer(m_pPositionButton);
    // setChecked does not emit clicked, so unchecking here does not lead back into
    // PickButtonClicked.
    for (QToolButton* button : {m_pPipetteButton, m_pPositionButton})
        if (button && button->isChecked())
            button->setChecked(false);
    s_ePickingMode = -1;
    if (m_bArmed) {
        m_bArmed = false;
        QApplication::restoreOverrideCursor();
    }
}

void HDRPositionPicker::PickFromPreview(QObject* watched, QMouseEvent* event)
{
    QLabel* label = static_cast<QLabel*>(g_pPreviewImage);
    if (watched != label || label->width() <= 0 || label->height() <= 0)
        return;
    const QPointF pos = event->position();
    if (m_eMode == eCOLOR) {
        const QPixmap shown = label->pixmap();
        if (shown.isNull())
            return;
        // From label to pixmap pixels, with one factor for both axes: for a pixmap 800 wide in a
        // label 400 wide, position 100 is pixel 200.
        const double scale = double(shown.width()) / double(label->width());
        // The conversion truncates towards zero and would turn -0.5 into pixel 0, so the test
        // below checks pos itself for negative positions.
        const int px = int(scale * pos.x()), py = int(scale * pos.y());
        // Only pixels of the picture; the label may be larger than its pixmap.
        if (pos.x() < 0.0 || pos.y() < 0.0 || px >= shown.width() || py >= shown.height())
            return;
        // Cutting out the single pixel first avoids converting the whole pixmap to an image for
        // each pick.
        const QRgb rgb = shown.copy(px, py, 1, 1).toImage().pixel(0, 0);
        setColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
        emit valueUpdated();
    } else if (m_eMode == ePOSITION) {
        // Stored as a fraction of the label, so it does not depend on the size of the preview: 300
        // in a label 400 wide is 0.75.
        setPos(Helper::MathClamp(float(pos.x()) / float(label->width()), 0.0f, 1.0f),
               Helper::MathClamp(float(pos.y()) / float(label->height()), 0.0f, 1.0f), 0);
        emit valueUpdated();
    }
}

// Treats a left press on the main preview as a pick and returns false for it and for the release
// that follows. Other events return true, including a release without such a press.
bool HDRPositionPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if ((mouse->buttons() & Qt::LeftButton) && g_pPreviewImage && watched == g_pPreviewImage) {
            m_bPickPressed = true;
            PickFromPreview(watched, mouse);
            return false;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && m_bPickPressed) {
        m_bPickPressed = false;
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // A pick on the preview has already returned, so this is another press or a double click.
        // Its global position is kept because eventDeactivate tests it against the two buttons,
        // and the cursor may have moved by then.
        m_bEndedByClick = true;
        m_EndPos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    }
    return true;
}
