#include "hdrinfodockwidget.h"

#include <QTextBrowser>

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

HDRInfoDockWidget::HDRInfoDockWidget(QWidget* parent) : QDockWidget(parent), m_pTextView(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("m_pInfoDockWidget"));
    setWidget(m_pTextView);
    g_pInfoDockWidget = this;
}

HDRInfoDockWidget::~HDRInfoDockWidget()
{
    if (g_pInfoDockWidget == this)
        g_pInfoDockWidget = nullptr;
}

void HDRInfoDockWidget::UpdateText(const QString& text)
{
    m_sText = text;
    m_pTextView->setHtml(text);
}
