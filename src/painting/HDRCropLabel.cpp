/*
 * Sits between the dialog and the crop rectangle: mouse, key and leave input reaches the selection
 * object only while a valid pixmap is shown, and each such path ends in Changed, which repositions
 * the handles, emits SigUpdate and schedules a repaint. The label keeps no crop settings of its
 * own but reads the record through the window. Painting puts down the pixmap, then the caption,
 * then the selection on top. The caption code is static, so it works on a painter that has no
 * label behind it.
 */
#include "HDRCropLabel.h"

#include "GUI_Functions.h"
#include "HDRCropSelection.h"
#include "HDRCropWindow.h"
#include "cshortcuthelper.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QShortcut>

using Helper::MathRound;

CCropLabel::CCropLabel(CCropWindow* pCropWindow)
    : GUI::CBaseLabel(pCropWindow), m_pCropWindow(pCropWindow), m_pSelection(nullptr)
{
    m_pSelection = new CCropSelection(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Hover needs moves without a pressed button.
    setAttribute(Qt::WA_MouseTracking, true);
    Reset();
}

// The selection is held by a plain pointer, so the label has to free it itself.
CCropLabel::~CCropLabel() { delete m_pSelection; }

// Clearing the selection empties its frame, and only then does it accept the next
// SetImageFrameRel.
void CCropLabel::Reset()
{
    m_pSelection->Reset();
    m_rectImageFrame.Clr();
}

void CCropLabel::Update() { m_pSelection->Update(); }

void CCropLabel::SetImageFrameRel(Helper::SRangedRectRel const& rel)
{
    // The pixmap is drawn inset by this border, so the fractions have to apply to the same inner
    // area. With a handle size of 8 the border is 16, and a 432 pixel wide label gives 16..416.
    const int iB = BorderSize();
    Helper::SRangedRect<int> rectArea;
    rectArea.SetRange(Helper::SRange<int>(iB, width() - iB), Helper::SRange<int>(iB, height() - iB));
    rectArea.Maximise();
    m_rectImageFrame = Helper::CombineRects(rectArea, rel);
    // Repeated calls refresh m_rectImageFrame, but the selection keeps its first frame until it is
    // reset, so a new preview does not discard the user's rectangle.
    m_pSelection->SetFrame(m_rectImageFrame);
}

bool CCropLabel::HasSelection() const { return m_pSelection->HasSelection(); }

bool CCropLabel::HasDefaultSelection() const { return m_pSelection->HasDefaultSelection(); }

SCropData& CCropLabel::GetCropData() const { return m_pCropWindow->GetCropData(); }

CAspectRatio const& CCropLabel::AspectRatio() const { return GetCropData().aspect; }

int CCropLabel::HandleSize() const { return m_pCropWindow->HandleSize(); }

void CCropLabel::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    pHelper->SetCategory(QStringLiteral("CropWindow"));
    const CShortcutHelper::EModifier aeModifier[3] = {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT,
                                                      CShortcutHelper::eCTRL};
    const char* const apcAction[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int iModifier = 0; iModifier < 3; ++iModifier) {
        for (int iAction = 0; iAction < 4; ++iAction) {
            QShortcut* pShortcut =
                pHelper->CreateShortcut(this, QString::fromLatin1(apcAction[iAction]), aeModifier[iModifier]);
            if (!pShortcut)
                continue;
            pShortcut->setAutoRepeat(false);
            // The order of modifiers and actions has to match s_aptStep in OnMoveSelection: moveUp
            // with Shift is 2 + 4 * 1 = 6, the step {0, -5}.
            const int iIdx = iAction + 4 * iModifier;
            connect(pShortcut, &QShortcut::activated, this, [this, iIdx]() { OnMoveSelection(iIdx); });
        }
    }
}

void CCropLabel::OnMoveSelection(int iIdx)
{
    if (!HasPixmap())
        return;
    static const QPoint s_aptStep[12] = {{-1, 0}, {1, 0}, {0, -1},  {0, 1},  {-5, 0},  {5, 0},
                                         {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    if (iIdx >= 0 && iIdx < 12)
        m_pSelection->OnMoveSelection(s_aptStep[iIdx]);
    // Runs for an index outside 0..11 too; the rectangle then stays as it is but is still
    // reported.
    Changed(0);
}

bool CCropLabel::HasPixmap() const
{
    const QPixmap pm = pixmap();
    return GUI::IsPixmapValid(&pm);
}

void CCropLabel::Changed(quint32 uiUpdateFlags)
{
    m_pSelection->Update();
    emit SigUpdate(uiUpdateFlags);
    update();
}

void CCropLabel::mousePressEvent(QMouseEvent* pEvent)
{
    if (HasPixmap()) {
        m_pSelection->OnMousePressEvent(pEvent);
        Changed(3);
    }
    QLabel::mousePressEvent(pEvent);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (HasPixmap()) {
        m_pSelection->OnMouseReleaseEvent(pEvent);
        Changed(3);
    }
    QLabel::mouseReleaseEvent(pEvent);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // A hit needs HasSelection, so a double click without a selection resets nothing but is still
    // reported.
    if (HasPixmap()) {
        // The next preview sets the frame and the default rectangle again.
        if (m_pSelection->IsHitting(pEvent->position().toPoint()))
            m_pSelection->Reset();
        Changed(3);
    }
    QWidget::mouseDoubleClickEvent(pEvent);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (HasPixmap()) {
        m_pSelection->OnMouseMoveEvent(pEvent);
        Changed(0);
    }
    QLabel::mouseMoveEvent(pEvent);
}

void CCropLabel::leaveEvent(QEvent* pEvent)
{
    if (HasPixmap()) {
        m_pSelection->OnLeaveEvent(pEvent);
        Changed(3);
    }
    QWidget::leaveEvent(pEvent);
}

void CCropLabel::paintEvent(QPaintEvent* pEvent)
{
    const QPixmap pm = pixmap();
    if (!GUI::IsPixmapValid(&pm)) {
        QLabel::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int iB = BorderSize();
    painter.drawPixmap(iB, iB, pm);
    if (m_pCropWindow->Mode() == CCropWindow::eMODE_IMAGE)
        DrawText(painter, Helper::CombineRects(m_rectImageFrame, m_pSelection->GetRel()), GetCropData(), true);
    m_pSelection->OnPaint(painter);
}

void CCropLabel::DrawText(QPainter& painter, Helper::SRangedRect<int> const& rect, SCropData const& sData,
                          bool bBackground) const
{
    DrawCaption(painter, rect, sData, bBackground);
}

void CCropLabel::DrawCaption(QPainter& painter, Helper::SRangedRect<int> const& rect, SCropData const& sData,
                             bool bBackground)
{
    static const float s_afDivisor[3] = {40.0f, 30.0f, 20.0f};
    painter.save();
    const int iW = rect.Width();
    const int iH = rect.Height();
    QPaintDevice* pDevice = painter.device();
    // The text size is checked before it indexes the three divisors, and this early exit must
    // restore the painter saved above.
    if (iW <= 0 || iH <= 0 || !pDevice || sData.eTextSize < SCropData::eTXT_SMALL ||
        sData.eTextSize > SCropData::eTXT_LARGE) {
        painter.restore();
        return;
    }
    // The shorter side sets the type size: an 800 by 600 rectangle with divisor 40 gives 600 / 40
    // = 15 points. The lower limit keeps the size positive, which setPointSizeF requires.
    const float fPt = std::max(float(std::min(iW, iH)) / s_afDivisor[sData.eTextSize], 0.01f);
    const int iMargin = std::max(iH / 20, 1);
    const QRect rectText(rect.Left(), rect.Top() + iMargin, std::min(iW, pDevice->width()),
                         std::min(iH - 2 * iMargin, pDevice->height()));
    const int iAlign = int(Qt::AlignHCenter) | int(sData.bIsBottom ? Qt::AlignBottom : Qt::AlignTop);
    QFont font(sData.strFontName);
    font.setPointSizeF(fPt);
    // Caption pixels must stay pure white on the writer's black mask.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    if (bBackground && !sData.strText.isEmpty() && sData.bHasBackground) {
        const QFontMetrics metrics(font, pDevice);
        QRect rectBox = metrics.boundingRect(rectText, iAlign, sData.strText);
        // The padding grows with the type size, 7, 5, 4 and 3 pixels left, right, top and bottom
        // at 20 points, and is cut at the rectangle so that the box does not spill over it.
        rectBox.setLeft(std::max(rectBox.left() - MathRound(fPt * 0.35f), rect.Left()));
        rectBox.setRight(std::min(rectBox.right() + MathRound(fPt * 0.25f), rect.Right()));
        rectBox.setTop(std::max(rectBox.top() - MathRound(fPt * 0.2f), rect.Top()));
        rectBox.setBottom(std::min(rectBox.bottom() + MathRound(fPt * 0.15f), rect.Bottom()));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(QColor(64, 64, 64, 128), Qt::SolidPattern));
        painter.drawRect(rectBox);
    }
    // Back to Source, so the white text replaces the half-transparent box instead of mixing with
    // it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(rectText, iAlign, sData.strText);
    painter.restore();
}
