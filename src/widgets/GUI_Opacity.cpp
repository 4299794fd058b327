#include "GUI_Opacity.h"

#include "GUI_ValueModel.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTextOption>

namespace GUI
{
COpacityLabel::COpacityLabel(QString const& text, QWidget* pParent) : COpacityBase<QLabel>(pParent) { setText(text); }

void COpacityLabel::SetStyleSheet(QString const& style) { m_sStyleSheet = style; }

void COpacityLabel::showEvent(QShowEvent* e)
{
    if (!m_sStyleSheet.isEmpty())
        SetStyleSheetIfChanged(this, m_sStyleSheet);
    QWidget::showEvent(e);
}

void COpacityLabel::paintEvent(QPaintEvent*)
{
    // Only the text fades; the label's own alignment, pixmap and frame are not used.
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

COpacityGroupBox::COpacityGroupBox(QWidget* pParent) : COpacityBase<QGroupBox>(pParent) {}

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    // Frame and title fade; the children paint themselves.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}
} // namespace GUI
