/*
 * Shows picture variants as a grid of tiles in a dialog and lets the user zoom, scroll, compare,
 * discard and choose one. Mouse events become signals of the view, and their handlers, like the
 * shortcuts, change targets, slot presence or indexes, or close the dialog. A timer calls
 * DrawFrame(), which eases towards the targets, paints the tiles and finds the one under the
 * mouse. That index, m_iHoveredImage, is what choosing and marking act on. The pictures belong to
 * the caller and must stay valid until done() drops them.
 */
#include "hdralgorithmbrowser.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "VX_settings.h"
#include "VX_system.h"
#include "cshortcuthelper.h"
#include "hdrcursor.h"
#include "hdrmainwindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
struct SGridRow {
    int maxN, columns, rows;
};
// The first row whose upper bound reaches n applies.
constexpr SGridRow kLandscape[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16}};
constexpr SGridRow kPortrait[] = {
    {1, 1, 1},     {2, 2, 1},     {3, 3, 1},     {4, 4, 1},     {8, 4, 2},    {10, 5, 2},   {12, 6, 2},   {14, 7, 2},
    {21, 7, 3},    {24, 8, 3},    {27, 9, 3},    {30, 10, 3},   {40, 10, 4},  {48, 12, 4},  {56, 14, 4},  {60, 15, 4},
    {75, 15, 5},   {80, 16, 5},   {90, 18, 5},   {120, 20, 6},  {175, 25, 7}, {200, 25, 8}, {270, 30, 9}, {315, 35, 9},
    {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12}, {512, 42, 13}};

// A style colour of the main window as RGB, or the fallback when it does not convert.
QColor StyleColor(const char* token, QColor fallback)
{
    if (!g_pHDRMainWindow)
        return fallback;
    bool ok = false;
    const uint rgb = g_pHDRMainWindow->ReplaceStyleSheetCodes(QString::fromLatin1(token), 0).trimmed().toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(rgb)) : fallback;
}

// Presence carries a tile's state: 100 is fully shown, 25 up to 100 is marked for removal, below
// 25 is fading out, and 0.5 or less is gone and takes no cell.
bool Marked(float p) { return p >= 25.0f && p < 100.0f; }
} // namespace

// ---------------------------------------------------------------- the view

void algorithmviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), pm);
}

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCursor(HDRCursor::OpenHand);
    // Moves must arrive with no button held, since DrawFrame() finds the hovered tile from
    // m_LastPos.
    setMouseTracking(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_LastPos = m_PreviousPos = pos;
    if (event->button() == Qt::LeftButton) {
        m_bLeftDown = true;
        m_PressPos = pos;
    } else if (event->button() == Qt::RightButton) {
        m_bCompare = true;
    }
    emit mousePressed(pos.x(), pos.y());
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_LastPos = pos;
    // Up to 4 pixels on each axis still count as a click: pressed at (100, 100), a release at
    // (104, 97) is one, at (105, 100) is not.
    if (event->button() == Qt::LeftButton) {
        m_bLeftDown = false;
        // A click, not a drag: it chooses the reference.
        if (std::abs(pos.x() - m_PressPos.x()) <= 4 && std::abs(pos.y() - m_PressPos.y()) <= 4)
            emit mouseReferenceReleased(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        m_bCompare = false;
    }
}

// Qt sends the second press of a double click here instead of to mousePressEvent(), so m_bLeftDown
// stays false and no drag begins.
void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_LastPos = event->position().toPoint();
    emit doubleClick();
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    m_PreviousPos = m_LastPos;
    m_LastPos = event->position().toPoint();
    // Old minus new position, so a move to the right gives a negative dx; cursorDrag() subtracts
    // it again.
    if (m_bLeftDown)
        emit cursorDrag(m_PreviousPos.x() - m_LastPos.x(), m_PreviousPos.y() - m_LastPos.y());
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // While dragging the wheel does not zoom.
    if (!m_bLeftDown)
        emit wheelZoom(event->angleDelta().y());
}

void algorithmviewQScrollArea::resizeEvent(QResizeEvent* event) { QScrollArea::resizeEvent(event); }

// ---------------------------------------------------------------- the browser

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Varianten-Browser"));

    // Twice as wide as high, and lower than the screen.
    QRect screen(0, 0, 1280, 800);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->geometry();
    // At 1920 by 1080 the first try, 0.9, gives 1728 by 864 and fits. At 5120 by 1440 the factor
    // has to fall to about 0.55, roughly 2816 by 1408. If no step fits, the last and smallest one
    // stands.
    float f = 0.9f;
    for (int i = 0; i < 17; ++i, f -= 0.05f) {
        m_iViewWidth = int(f * float(screen.width()));
        m_iViewHeight = int(f * float(screen.width()) * 0.5f);
        if (m_iViewHeight < screen.height())
            break;
    }
    m_iViewWidth = std::max(m_iViewWidth, 1);
    m_iViewHeight = std::max(m_iViewHeight, 1);
    m_Canvas = QImage(m_iViewWidth, m_iViewHeight, QImage::Format_RGB32);

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ContentRow()->addLayout(column);

    m_pView = new algorithmviewQScrollArea(this);
    m_pView->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel = new algorithmviewQLabel(m_pView);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setMouseTracking(true);
    m_pView->setWidget(m_pViewLabel);
    column->addWidget(m_pView);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    auto* hint = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
    row->addWidget(hint, 0, Qt::AlignLeft | Qt::AlignBottom);
    const auto button = [this, row](const char* text, const char* tip, Qt::Alignment align) {
        auto* b = new QPushButton(tr(text), this);
        b->setFixedSize(136, 34);
        b->setToolTip(GUI::RichToolTip(tr(tip)));
        row->addWidget(b, 0, align);
        return b;
    };
    m_pCompressButton = button(QT_TR_NOOP("Komprimieren"), QT_TR_NOOP("tooltip VariantenBrowser komprimieren"),
                               Qt::AlignRight | Qt::AlignBottom);
    m_pResetButton = button(QT_TR_NOOP("Zurücksetzen"), QT_TR_NOOP("tooltip VariantenBrowser zurücksetzen"),
                            Qt::AlignLeft | Qt::AlignBottom);
    m_pExitButton = button(QT_TR_NOOP("Browser schließen"), QT_TR_NOOP("tooltip VariantenBrowser schließen"),
                           Qt::AlignRight | Qt::AlignBottom);
    m_pCompressButton->setEnabled(false);
    // The buttons must not take Return from the "select" key.
    for (QPushButton* b : {m_pCompressButton, m_pResetButton, m_pExitButton})
        b->setAutoDefault(false);
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);

    connect(m_pView, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pView, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pView, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pView, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

HDRAlgorithmBrowser::SSlot const& HDRAlgorithmBrowser::Slot(int i) const
{
    static const SSlot kEmpty;
    return i >= 0 && i < kMaxVariants ? m_Slots[size_t(i)] : kEmpty;
}

// Keeps the pointer, not a copy. The data is read as packed RGB, 3 bytes a pixel with no padding
// between rows. An unusable picture empties the slot, which DrawFrame() then shows as a
// placeholder; fGrow starts at 0.05 so that the tile grows in from a twentieth of its size.
void HDRAlgorithmBrowser::SetImageBufferPointer(unsigned char* picture, int index, int width, int height)
{
    if (index < 0 || index >= kMaxVariants)
        return;
    SSlot& slot = m_Slots[size_t(index)];
    // A slot never keeps a pointer from an earlier run that the caller may have freed.
    const bool usable = picture && width > 0 && height > 0;
    slot.pPicture = usable ? picture : nullptr;
    slot.iWidth = usable ? width : 0;
    slot.iHeight = usable ? height : 0;
    slot.fGrow = 0.05f;
}

// Slots from the count on are cleared completely, so pictures set beyond it beforehand are lost.
// With 3, slots 0 to 2 stand at presence 100 and the others are reset.
void HDRAlgorithmBrowser::SetImageAmount(int count)
{
    m_iImageAmount = std::clamp(count, 0, int(kMaxVariants));
    for (int i = 0; i < kMaxVariants; ++i) {
        SSlot& slot = m_Slots[size_t(i)];
        slot.fPresence = i < m_iImageAmount ? 100.0f : 0.5f;
        if (i >= m_iImageAmount)
            slot = SSlot();
    }
}

void HDRAlgorithmBrowser::SetOperatorNames(QStringList names) { m_slCaptions = std::move(names); }

void HDRAlgorithmBrowser::CloseControlled()
{
    // Set before reject(), so whoever regains control there already sees that the program closed
    // the dialog.
    m_iSelectedImage = kClosedByProgram;
    reject();
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("HDRAlgorithmBrowser"));
    const struct {
        const char* action;
        void (HDRAlgorithmBrowser::*slot)();
    } actions[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},     {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft}, {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},     {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},   {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect},     {"delete", &HDRAlgorithmBrowser::shortcutDelete},
        {"compress", &HDRAlgorithmBrowser::compressClicked},  {"reset", &HDRAlgorithmBrowser::resetClicked},
    };
    for (auto const& a : actions)
        if (QShortcut* s = helper->CreateShortcut(this, QString::fromLatin1(a.action)))
            connect(s, &QShortcut::activated, this, a.slot);
}

// Tiles that are fading out still count, so the grid closes up only once their presence has
// dropped to 0.5.
int HDRAlgorithmBrowser::GetVisibleImageAmount() const
{
    int n = 0;
    for (int i = 0; i < m_iImageAmount; ++i)
        n += m_Slots[size_t(i)].fPresence > 0.5f ? 1 : 0;
    return n;
}

QSize HDRAlgorithmBrowser::GridSize(int n, bool portrait)
{
    // 13 landscape tiles stop at {15, 5, 3}, five columns by three rows; 13 portrait ones at {14,
    // 7, 2}. No tiles at all give 1 by 1, so the column and row counts are never zero, and more
    // than 512 take the last row.
    const auto pick = [n](auto const& table) {
        for (SGridRow const& r : table)
            if (n <= r.maxN)
                return QSize(r.columns, r.rows);
        return QSize(table[std::size(table) - 1].columns, table[std::size(table) - 1].rows);
    };
    return portrait ? pick(kPortrait) : pick(kLandscape);
}

float HDRAlgorithmBrowser::SyncTimeFromFrameTimes(std::array<double, 5> const& ms)
{
    double sum = 0.0;
    for (double t : ms)
        sum += t;
    // Five frames of 10 ms average 10, times 1.5 is 15, so 16.66 is chosen; at 25 ms the 37.5
    // gives 50. Slower frames thus get a longer interval, up to 100 ms.
    const double measured = sum / 5.0 * 1.5; // headroom
    if (measured < 16.0)
        return 16.66f;
    if (measured < 32.0)
        return 33.33f;
    if (measured < 49.0)
        return 50.0f;
    if (measured < 65.0)
        return 66.66f;
    return 100.0f;
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    m_iHoveredImage = -1;
    m_iSelectedImage = kNoChoice;
    m_pView->m_bCompare = false;
    m_fMaxZoom = 2.2f;
    m_fZoomTarget = m_fZoom = 1.0f;
    m_fScrollTargetX = m_fScrollTargetY = m_fScrollX = m_fScrollY = 0.5f;

    // This first frame is left out of the timing; the five after it are measured. All six already
    // move the animation on by one step.
    DrawFrame();
    std::array<double, 5> times{};
    for (double& t : times) {
        const double start = VX_UI_GetActualTime();
        DrawFrame();
        t = VX_UI_CalcTimeDifference(start);
    }
    const float raw = float((times[0] + times[1] + times[2] + times[3] + times[4]) / 5.0 * 1.5);
    m_fSyncTime = SyncTimeFromFrameTimes(times);
    if (VX_UI_GetShowExecuteKernelOutput()) {
        zoInfo(lcPostProcessing, "Synctime %f to %f", double(raw), double(m_fSyncTime));
        std::fflush(stdout);
    }
    // A dialog shown again would otherwise keep its earlier timer running beside the new one.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pTimer->start(int(m_fSyncTime));
    // The information area of the base is not used here.
    QDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    // The caller frees its pictures once exec() returns; no later frame may draw them.
    DropPictures();
    QDialog::done(r);
}

void HDRAlgorithmBrowser::DropPictures()
{
    for (SSlot& slot : m_Slots) {
        slot.pPicture = nullptr;
        slot.iWidth = slot.iHeight = 0;
    }
}

void HDRAlgorithmBrowser::calcView() { DrawFrame(); }

void HDRAlgorithmBrowser::DrawFrame()
{
    const float sync = m_fSyncTime;
    // Each frame covers a share of the remaining way that grows with the interval, so a slower
    // timer does not make the glide slower. At 16.66 ms zoom closes a sixth of the gap and
    // scrolling a bit over a quarter.
    m_fZoom += (m_fZoomTarget - m_fZoom) * sync * 0.005f * 2.0f;
    m_fScrollX += (m_fScrollTargetX - m_fScrollX) * sync * 0.008f * 2.0f;
    m_fScrollY += (m_fScrollTargetY - m_fScrollY) * sync * 0.008f * 2.0f;

    const int W = m_iViewWidth, H = m_iViewHeight;
    if (!m_Canvas.isNull()) {
        const QColor background = StyleColor("STYLE_BACKGROUND+1", QColor(46, 46, 46));
        const QColor border = StyleColor("STYLE_BORDERCOLOR", QColor(46, 46, 46));
        m_Canvas.fill(background);

        // The first slot with a picture decides the table for the whole grid, even if that variant
        // has been removed.
        bool portrait = false;
        for (int i = 0; i < m_iImageAmount; ++i)
            if (m_Slots[size_t(i)].pPicture) {
                portrait = m_Slots[size_t(i)].iHeight > m_Slots[size_t(i)].iWidth;
                break;
            }
        const QSize grid = GridSize(GetVisibleImageAmount(), portrait);
        m_iColumns = grid.width();
        m_iRows = grid.height();
        m_fMarginX = 0.5f / float(std::max(1, m_iColumns));
        m_fMarginY = 0.5f / float(std::max(1, m_iRows));

        const int offX = int(0.4 * W), offY = int(0.05 * H);
        const int capW = int(0.8 * W), capH = int(0.1 * H);
        QPainter painter(&m_Canvas);
        int hovered = -1;
        int k = 0;
        // Until a tile is drawn a placeholder takes the size of a whole tile at zoom 1.
        int lastW = int(float(W / m_iColumns) * 0.95f * m_fZoom);
        int lastH = int(float(H / m_iRows) * 0.95f * m_fZoom);
        const QPoint mouse = m_pView->m_LastPos;
        // Centred on the tile of width w and height h around (cx, cy), on a
        // line 5 % of its height below its top edge, with a dark shadow.
        const auto drawCaption = [&](QString const& caption, double cx, double cy, int w, int h, int bonusCap,
                                     QColor const& colour, double opacity) {
            if (caption.isEmpty())
                return;
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            QFont font(QStringLiteral("Arial"));
            // A canvas 1728 wide gives 7, a tile 380 wide adds 5, so 12 points. The higher cap of
            // a hovered tile shows only from 910 pixels of width on, where w / 70 passes 12.
            font.setPointSize(std::max(1, int(W / 240 + std::min(bonusCap, w / 70))));
            painter.setFont(font);
            painter.setOpacity(opacity);
            const QRect box(int(cx) - offX, int(cy - 0.45 * h) - offY, capW, capH);
            painter.setPen(QColor(16, 16, 16));
            painter.drawText(box.translated(2, 2), Qt::AlignCenter, caption);
            painter.setPen(colour);
            painter.drawText(box, Qt::AlignCenter, caption);
        };
        for (int i = 0; i < m_iImageAmount; ++i) {
            SSlot& slot = m_Slots[size_t(i)];
            float p = slot.fPresence;
            // A removed variant leaves before k is raised, so those after it move up one cell.
            if (p <= 0.5f)
                continue;
            // A marked tile nears 25 and stays faintly visible: 99.999 becomes 92.499, then
            // 85.749. Below 25, after compressClicked(), presence loses a tenth a frame and passes
            // 0.5 after 38 frames from 24.999.
            if (p >= 25.0f && p < 100.0f)
                p -= 0.1f * (p - 25.0f);
            if (p < 25.0f)
                p *= 0.9f;
            slot.fPresence = p;
            const int column = k % m_iColumns, row = k / m_iColumns;
            ++k;
            // The centre of the cell, relative to the middle of the view. With W 1000, four
            // columns and scroll 0.5, column 0 lies at 125 at zoom 1 and at -250 at zoom 2. A
            // larger scroll value moves the tiles right and down.
            const double cx = W * (0.5 + m_fZoom * ((column + 0.5) / m_iColumns - (1.0 - m_fScrollX)));
            const double cy = H * (0.5 + m_fZoom * ((row + 0.5) / m_iRows - (1.0 - m_fScrollY)));
            const double opacity = p / 100.0;

            // Placeholders take the size of the last pictured tile. They never become `hovered`,
            // so they cannot be chosen, marked or made the reference with the mouse.
            if (!slot.pPicture) {
                painter.setOpacity(1.0);
                const QRect r(int(cx - 0.5 * lastW), int(cy - 0.5 * lastH), lastW, lastH);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.setOpacity(0.1);
                painter.fillRect(r, Qt::black);
                painter.setOpacity(1.0);
                painter.setPen(QPen(border, 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
                // A variant whose picture could not be had still says which it is.
                drawCaption(Caption(i), cx, cy, lastW, lastH, 12, QColor(176, 176, 176), opacity);
                continue;
            }
            const int cw = W / m_iColumns, ch = H / m_iRows;
            // fit shrinks the picture into its cell without distortion. For a cell of 400 by 300
            // and a picture of 1200 by 800 it is 1/3, so at zoom 1 the full-grown tile is about
            // 380 by 253, and m_fMaxZoom is about 3.16, where the picture reaches its own pixel
            // size.
            const double fit = std::min(double(cw) / slot.iWidth, double(ch) / slot.iHeight);
            m_fMaxZoom = float(1.0 / fit / 0.95);
            const double scale = std::clamp(fit * 0.95 * m_fZoom, 0.0, 1.0);
            // Earlier tiles grow faster. At 16.66 ms the first gains about 0.05 a frame and is
            // full in about 20; the last of 100 gains about 0.02 and needs about 48.
            slot.fGrow = std::clamp(slot.fGrow + 0.002f * sync * 1.5f *
                                                     std::pow(float(m_iImageAmount - i) / float(m_iImageAmount), 0.2f),
                                    0.05f, 1.0f);
            const int w = int(slot.iWidth * scale * slot.fGrow), h = int(slot.iHeight * scale * slot.fGrow);
            const int left = int(cx - 0.5 * w), right = int(cx + 0.5 * w);
            const int top = int(cy - 0.5 * h), bottom = int(cy + 0.5 * h);
            lastW = w;
            lastH = h;
            if (mouse.x() >= left && mouse.x() < right && mouse.y() >= top && mouse.y() < bottom)
                hovered = i;
            if (right < 0 || left > W || bottom < 0 || top > H)
                continue;
            const QRect rect(left, top, w, h);
            // Wraps the caller's memory without copying it; the explicit line length is needed
            // because QImage otherwise expects rows aligned to 4 bytes.
            const QImage picture(slot.pPicture, slot.iWidth, slot.iHeight, qsizetype(slot.iWidth) * 3,
                                 QImage::Format_RGB888);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(opacity);
            painter.drawImage(rect, picture);

            QString caption = Caption(i);
            const int r = m_iReferenceImage;
            // `hovered` is still being worked out in this loop, so the comparison goes by the tile
            // of the frame before. Holding the right button draws the reference's picture over
            // that tile, stretched to its rectangle.
            const bool compare = m_pView->m_bCompare && i == m_iHoveredImage && r >= 0 && r < m_iImageAmount && r != i;
            if (compare) {
                caption = Caption(r);
                SSlot const& ref = m_Slots[size_t(r)];
                if (ref.pPicture)
                    painter.drawImage(rect, QImage(ref.pPicture, ref.iWidth, ref.iHeight, qsizetype(ref.iWidth) * 3,
                                                   QImage::Format_RGB888));
            }
            if (i == m_iReferenceImage) {
                painter.setOpacity(0.5);
                QPen pen(QColor(128, 255, 128), 2, Qt::DashLine);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRect(QPoint(left - 4, top - 4), QPoint(left + w + 3, top + h + 3)));
            }
            int bonusCap = 12;
            int grey = 176;
            if (i == hovered) {
                painter.setOpacity(0.75);
                painter.setPen(QPen(Qt::white, 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRect(QPoint(left, top), QPoint(left + w - 1, top + h - 1)));
                bonusCap = 14;
                grey = 255;
            }
            drawCaption(caption, cx, cy, w, h, bonusCap, compare ? QColor(128, 255, 128) : QColor(grey, grey, grey),
                        opacity);
        }
        painter.end();
        // Published only now, with -1 when the mouse is over no picture; the handlers between
        // frames read this value.
        m_iHoveredImage = hovered;
        m_pViewLabel->setPixmap(QPixmap::fromImage(m_Canvas));
    }
    bool anyMarked = false;
    for (int i = 0; i < m_iImageAmount && !anyMarked; ++i)
        anyMarked = Marked(m_Slots[size_t(i)].fPresence);
    m_pCompressButton->setEnabled(anyMarked);
}

void HDRAlgorithmBrowser::ClampTargets()
{
    // The inner max() keeps the bounds in order: pictures smaller than their cell can give an
    // m_fMaxZoom below 1, and std::clamp() needs its low bound not to exceed the high one.
    m_fZoomTarget = std::clamp(m_fZoomTarget, 1.0f, std::max(1.0f, m_fMaxZoom));
    // At the limits the centre of an outermost tile sits in the middle of the view. Four columns
    // allow 0.125 to 0.875; a single column allows only 0.5.
    m_fScrollTargetX = std::clamp(m_fScrollTargetX, m_fMarginX, 1.0f - m_fMarginX);
    m_fScrollTargetY = std::clamp(m_fScrollTargetY, m_fMarginY, 1.0f - m_fMarginY);
}

float HDRAlgorithmBrowser::ZoomStep() const { return m_iImageAmount <= 150 ? 0.5f : 0.25f; }

void HDRAlgorithmBrowser::compressClicked()
{
    // The shortcut calls this too and does not look at the button, so the state set by DrawFrame()
    // is checked here.
    if (!m_pCompressButton->isEnabled())
        return;
    bool referenceGone = false;
    for (int i = 0; i < m_iImageAmount; ++i) {
        SSlot& slot = m_Slots[size_t(i)];
        if (Marked(slot.fPresence)) {
            // Just below 25, so the variant is no longer marked and DrawFrame() starts to fade it
            // out.
            slot.fPresence = 24.999f;
            referenceGone = referenceGone || i == m_iReferenceImage;
        }
    }
    // The reference passes to the first variant still fully shown: if 0 and 2 are marked and 2 was
    // the reference, 1 takes over.
    if (referenceGone)
        for (int i = 0; i < m_iImageAmount; ++i)
            if (m_Slots[size_t(i)].fPresence >= 100.0f) {
                m_iReferenceImage = i;
                break;
            }
}

void HDRAlgorithmBrowser::resetClicked()
{
    // Brings back removed variants as well; their slots kept their pictures.
    for (int i = 0; i < m_iImageAmount; ++i)
        m_Slots[size_t(i)].fPresence = 100.0f;
    shortcutToStart();
}

void HDRAlgorithmBrowser::exitClicked() { close(); }

void HDRAlgorithmBrowser::doubleClick()
{
    m_iSelectedImage = m_iHoveredImage;
    if (m_iSelectedImage >= 0)
        close();
}

void HDRAlgorithmBrowser::wheelZoom(qint32 delta)
{
    // A wheel step of 120 adds 0.2 at 16.66 ms and 0.4 at 33.33 ms.
    m_fZoomTarget += float(delta) * m_fSyncTime * 0.0001f;
    ClampTargets();
}

void HDRAlgorithmBrowser::cursorDrag(qint32 dx, qint32 dy)
{
    // The division turns pixels into scroll units: DrawFrame() multiplies by width and zoom again,
    // so dragging 10 pixels right, dx -10, finally shifts the tiles 10 pixels right.
    m_fScrollTargetX -= float(dx) / (float(m_iViewWidth) * m_fZoom);
    m_fScrollTargetY -= float(dy) / (float(m_iViewHeight) * m_fZoom);
    ClampTargets();
}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    if (m_iHoveredImage >= 0)
        m_iReferenceImage = m_iHoveredImage;
}

void HDRAlgorithmBrowser::shortcutZoomIn()
{
    // With m_fMaxZoom 3 a step is 1, so two presses lead from 1 to the full zoom; beyond 150
    // images it takes four.
    m_fZoomTarget += (m_fMaxZoom - 1.0f) * ZoomStep();
    ClampTargets();
}

void HDRAlgorithmBrowser::shortcutZoomOut()
{
    m_fZoomTarget -= (m_fMaxZoom - 1.0f) * ZoomStep();
    ClampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveLeft()
{
    // One cell: raising the value moves the tiles right, so the view goes left.
    m_fScrollTargetX += 1.0f / float(m_iColumns);
    ClampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveRight()
{
    m_fScrollTargetX -= 1.0f / float(m_iColumns);
    ClampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveUp()
{
    m_fScrollTargetY += 1.0f / float(m_iRows);
    ClampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveDown()
{
    m_fScrollTargetY -= 1.0f / float(m_iRows);
    ClampTargets();
}

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fZoomTarget = 1.0f;
    shortcutToCenter();
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_fScrollTargetX = m_fScrollTargetY = 0.5f; }

void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }

void HDRAlgorithmBrowser::shortcutDelete()
{
    const int i = m_iHoveredImage;
    if (i < 0 || i >= m_iImageAmount)
        return;
    int shown = 0;
    for (int j = 0; j < m_iImageAmount; ++j)
        shown += m_Slots[size_t(j)].fPresence >= 100.0f ? 1 : 0;
    // The key toggles: a variant at 100 becomes marked at 99.999, while a marked or fading one
    // returns to 100.
    float& p = m_Slots[size_t(i)].fPresence;
    if (shown > 1)
        p = p == 100.0f ? 99.999f : 100.0f;
    else if (p < 100.0f)
        p = 100.0f; // the last fully shown variant is never marked
}
