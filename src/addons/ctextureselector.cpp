/*
 * Offers the values of a slider as picture buttons in a window-modal dialog and hands back the one
 * picked. Show() calls Prepare(), which reads the slider and the screen and settles on a layout;
 * exec() then leads through showEvent() to SetThumbnails(), which renders the pictures. Pressing a
 * picture stores its button id, which is the slider value itself, in m_iChosen and closes the
 * dialog. The buttons are created once in the constructor and reused, so they are cleared before
 * each filling.
 */
#include "ctextureselector.h"

#include "GUI_Functions.h"
#include "ZT_Global.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "hdrslider.h"
#include "views/VX_views.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace
{
constexpr int kBorder = 5;
// Columns x rows of the grid layouts, smallest first.
constexpr int kGridShape[CTextureSelector::kGrids][2] = {{3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3},
                                                         {5, 3}, {6, 3}, {7, 3}, {6, 4}, {7, 4}, {6, 5},
                                                         {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};
constexpr QRgb kInnerRing = 0xFF2E2E2E;

// Without a main window the code itself is parsed; it is no hexadecimal number, so the result is
// opaque red. A parsed colour has its alpha forced to full.
QRgb SelectionColour()
{
    const QString code = QStringLiteral("STYLE_SELECTCOLOR");
    const QString text = g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(code, INT_MAX) : code;
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    return ok ? (0xFF000000u | (rgb & 0xFFFFFFu)) : 0xFFFF0000u;
}

// Ring r (0 outermost) of an e x e picture in one colour.
void PaintRing(QImage& image, int r, QRgb colour)
{
    const int e = image.width();
    // A ring needs e > 2r: in a picture of 4 pixels ring 1 covers pixels 1 and 2, and ring 2 is
    // left out.
    if (e - 2 * r <= 0)
        return;
    for (int i = r; i < e - r; ++i) {
        image.setPixel(i, r, colour);
        image.setPixel(i, e - 1 - r, colour);
        image.setPixel(r, i, colour);
        image.setPixel(e - 1 - r, i, colour);
    }
}
} // namespace

void CTextureSelector::SGridData::Set(int columns, int rows, int border, const QSize& area)
{
    // Resetting first makes every early return below leave an empty layout.
    Reset();
    columns = std::min(columns, kColumns);
    rows = std::min(rows, kRows);
    if (columns <= 0 || rows <= 0)
        return;
    // Each cell gives up a border on both sides. With 4 x 2 cells in 1000 x 600 pixels this leaves
    // 250 - 10 = 240 by 300 - 10 = 290, and the smaller, 240, becomes the edge of the square
    // picture.
    const int tw = std::max(area.width() / columns - 2 * border, 0);
    const int th = std::max(area.height() / rows - 2 * border, 0);
    if (tw == 0 || th == 0)
        return;
    m_iNumX = columns;
    m_iNumY = rows;
    m_iEdge = std::min(tw, th);
    m_iBorder = border;
}

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent)
{
    for (SGridData& grid : m_Grids)
        grid.Reset();
    Helper::ArrFill(m_pButtons, nullptr);
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    auto* column = new QVBoxLayout(this);
    GUI::AdjustLayout(column);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    CreateGrid(column);
}

void CTextureSelector::CreateGrid(QVBoxLayout* layout)
{
    auto* grid = new QGridLayout();
    GUI::AdjustLayout(grid);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(grid);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(false);
    connect(m_pGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            auto* button = new QPushButton(this);
            m_pGroup->addButton(button);
            grid->addWidget(button, row, col);
            m_pButtons[row][col] = button;
        }
}

void CTextureSelector::SetupGrids()
{
    const QSize area(m_iAvailWidth, m_iAvailHeight);
    for (int i = 0; i < kGrids; ++i)
        m_Grids[i].Set(kGridShape[i][0], kGridShape[i][1], kBorder, area);
}

// Relies on the shapes being sorted by cell count: seven values skip 3, 4 and 6 cells and get 4 x
// 2. When no layout is large enough the last one is returned, even if it is empty;
// ParameterValid() catches that case.
unsigned CTextureSelector::GetGridIdx(int count) const
{
    for (unsigned i = 0; i < unsigned(kGrids); ++i)
        if (m_Grids[i].MaxThumbnails() >= count)
            return i;
    return kGrids - 1;
}

const CTextureSelector::SGridData& CTextureSelector::GetGridData() const
{
    return m_Grids[std::min(m_uiGrid, unsigned(kGrids - 1))];
}

bool CTextureSelector::ParameterValid() const
{
    // A screen too small for thumbnails of one pixel leaves every layout
    // empty; such a dialog would show nothing to choose.
    return m_iMinimum >= 0 && m_iMaximum >= 0 && m_iCount > 0 && m_iChosen >= 0 && m_uiGrid <= unsigned(kGrids - 1) &&
           GetGridData().MaxThumbnails() > 0;
}

// A null slider turns the limits and the choice into -1 and the count into 0, which
// ParameterValid() refuses. SetupGrids() must run before GetGridIdx(), which searches the layouts
// sized there.
bool CTextureSelector::Prepare(const HDRSlider* slider, const QRect& screen)
{
    m_Screen = screen;
    m_iAvailWidth = int(0.7f * float(screen.width()));
    m_iAvailHeight = int(0.7f * float(screen.height()));
    SetupGrids();
    m_iMinimum = slider ? slider->minimum() : -1;
    m_iMaximum = slider ? slider->maximum() : -1;
    m_iCount = slider ? m_iMaximum - m_iMinimum + 1 : 0;
    m_iChosen = slider ? slider->GetValueInt() : -1;
    m_uiGrid = GetGridIdx(m_iCount);
    return ParameterValid();
}

// Prepare() has already put the slider's value into m_iChosen, so a refused or cancelled dialog
// returns that value, or -1 without a slider. With no primary screen the empty rectangle leaves no
// room for a layout and the dialog is not opened.
int CTextureSelector::Show(const HDRSlider* slider)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (Prepare(slider, screen ? screen->geometry() : QRect()))
        exec();
    return m_iChosen;
}

void CTextureSelector::showEvent(QShowEvent* event)
{
    SetThumbnails();
    setFocus();
    QDialog::showEvent(event);
}

void CTextureSelector::RemoveThumbnails()
{
    for (auto& row : m_pButtons)
        for (QPushButton* button : row) {
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
            // The group cannot be given -1 for a member; a new membership gives a free negative id.
            m_pGroup->removeButton(button);
            m_pGroup->addButton(button);
        }
    adjustSize();
}

void CTextureSelector::SetThumbnails()
{
    if (!ParameterValid())
        return;
    RemoveThumbnails();
    const SGridData& grid = GetGridData();
    const int e = grid.GetThumbnailSize().width();
    const size_t words = size_t(e) * size_t(e);
    // The buffer is kept between openings and replaced only when the pictures need more pixels.
    if (!m_Pixels.IsCreated() || m_Pixels.GetCapacity() < words) {
        m_Pixels.Destroy();
        m_Pixels.tCreate(words);
    }
    const QRgb selection = SelectionColour();
    int value = m_iMinimum;
    for (int row = 0; row < grid.GetNumY(); ++row)
        for (int col = 0; col < grid.GetNumX(); ++col, ++value) {
            QPushButton* button = m_pButtons[row][col];
            button->setFixedSize(grid.GetFrameSize());
            button->setIconSize(grid.GetThumbnailSize());
            button->show();
            // Cells past the maximum keep their frame but stay disabled, with no picture and a
            // negative id.
            if (value > m_iMaximum)
                continue;
            // A value that cannot be rendered leaves its cell blank too; the loop header still
            // advances, so later cells keep their own values.
            if (VX_UI_previewTextureView(e, e, m_Pixels.GetData(), value) != 1)
                continue;
            QImage image(reinterpret_cast<const uchar*>(m_Pixels.GetData()), e, e, 4 * e, QImage::Format_ARGB32);
            if (value == m_iChosen) {
                // Until here the image only refers to m_Pixels; the copy owns the pixels the rings
                // are drawn on.
                image = image.copy();
                PaintRing(image, 0, selection);
                PaintRing(image, 1, selection);
                PaintRing(image, 2, kInnerRing);
            }
            HDRPixmapCreator creator(&image);
            button->setIcon(QIcon(creator.m_Pixmap));
            button->setEnabled(true);
            m_pGroup->setId(button, value);
        }
    adjustSize();
    if (m_Screen.isValid()) {
        // Needs the size settled by adjustSize(). For a screen spanning 0 to 1919 and a dialog 600
        // wide, the left edge is 959 - 299 = 660.
        const QRect r = geometry();
        move((m_Screen.left() + m_Screen.right()) / 2 - (r.right() - r.left()) / 2,
             (m_Screen.top() + m_Screen.bottom()) / 2 - (r.bottom() - r.top()) / 2);
    }
}

void CTextureSelector::OnTextureSelected(int id)
{
    if (id < 0)
        return;
    m_iChosen = id;
    accept();
}
