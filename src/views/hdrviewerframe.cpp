#include "hdrviewerframe.h"
#include "GUI_ToolTip.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

QSize HDRViewerFrame::ViewSize(const QSize& screen, int multiple)
{
    const int m = multiple > 0 ? multiple : 1;
    int w = 0, h = 0;
    for (int i = 0; i < 17; ++i) {
        // Not lowered step by step: the sum drifts, and 0.8 would become a hair less.
        const double c = 0.9 - 0.05 * i;
        w = int(c * screen.width()) / m * m;
        h = int(c * screen.width() * 0.5) / m * m;
        if (h < screen.height())
            break;
    }
    return QSize(w, h);
}

void HDRViewerFrame::PaintScaled(QLabel& label)
{
    QPainter painter(&label);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = label.pixmap();
    if (!shown.isNull())
        painter.drawPixmap(label.rect(), shown);
}

QString HDRViewerFrame::Tooltip(const QString& text) { return GUI::RichToolTip(text); }
