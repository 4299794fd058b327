/*
 * Chooses which page of the stack is visible and blends each nested page into its group box. A
 * remembered type number becomes a page only in ShowCurrentIndex, which also changes the size
 * policies so that the shown page alone sets the height. Pages repaint their gradient on show and
 * resize, since it depends on where they lie in the box.
 */
#include "SePa_TypeControlStack.h"

#include "ZT_Global.h"
#include "hdrmainwindow.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace
{
constexpr int kDepthMapType = 3;
}

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QGroupBox* pGroupBox)
    : QWidget(pGroupBox), m_pGroupBox(pGroupBox)
{
}

void CSePa_TypeControlStack::CNestedTypeControl::SetBackground()
{
    if (!m_pGroupBox || !g_pHDRMainWindow)
        return;
    // The box must have its final height before the page's share of it is measured.
    m_pGroupBox->adjustSize();
    const int boxHeight = m_pGroupBox->height();
    if (boxHeight <= 0)
        return;
    const int y = mapTo(m_pGroupBox, QPoint(0, 0)).y();
    // Top and bottom of the page as fractions of the box: a page at y 100, 200 high, in a box 400
    // high runs from 0.25 to 0.75.
    const float t0 = float(y) / float(boxHeight), t1 = float(y + height()) / float(boxHeight);
    bool okA = false, okB = false;
    const QColor a(
        QRgb(g_pHDRMainWindow->ReplaceStyleSheetCodes(QStringLiteral("STYLE_BOXCOLOR+1"), 0).toUInt(&okA, 16)));
    const QColor b(
        QRgb(g_pHDRMainWindow->ReplaceStyleSheetCodes(QStringLiteral("STYLE_BOXCOLOR"), 0).toUInt(&okB, 16)));
    // If either colour fails to parse as hex, the previous style sheet stays.
    if (!okA || !okB)
        return;
    const QColor start = Helper::MathLerp<QColor>(a, b, t0).darker(115);
    const QColor end = Helper::MathLerp<QColor>(a, b, t1).darker(115);
    QString style = QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                   "#ColorStart, stop: 1 #ColorEnd); }");
    style.replace(QStringLiteral("ColorStart"),
                  HDRMainWindow::RGBToHexString(start.red(), start.green(), start.blue(), 1.0f));
    style.replace(QStringLiteral("ColorEnd"), HDRMainWindow::RGBToHexString(end.red(), end.green(), end.blue(), 1.0f));
    setStyleSheet(style);
}

void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent* e)
{
    SetBackground();
    QWidget::resizeEvent(e);
}

void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent* e)
{
    SetBackground();
    QWidget::showEvent(e);
}

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget* parent) : QStackedWidget(parent)
{
    auto* placeholder = new CNestedTypeControl(nullptr);
    placeholder->setObjectName(QStringLiteral("TypeControl"));
    auto* layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    // Ignored keeps the empty page from adding height to the stack.
    placeholder->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    addWidget(placeholder);
}

void CSePa_TypeControlStack::ShowCurrentIndex(bool bShow)
{
    // With no type remembered (-1) this gives page 0 even when showing; type 3 gives page 4.
    const int page = bShow ? m_iTypeIdx + 1 : 0;
    if (page == currentIndex() || page < 0 || page >= count())
        return;
    setCurrentIndex(page);
    // QStackedLayout sizes itself for its largest page but skips a direction whose policy is
    // Ignored, so hidden pages must have it before adjustSize.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == page ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent* e)
{
    // Depends on the remembered type, not on the page currently shown.
    if (m_iTypeIdx == kDepthMapType)
        emit SigEnter();
    QStackedWidget::enterEvent(e);
}

void CSePa_TypeControlStack::leaveEvent(QEvent* e)
{
    if (m_iTypeIdx == kDepthMapType)
        emit SigLeave();
    QStackedWidget::leaveEvent(e);
}
