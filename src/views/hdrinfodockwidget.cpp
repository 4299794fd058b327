#include "hdrinfodockwidget.h"

#include <QTextBrowser>

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace
{
// The width of the program's docks.
constexpr int kDockWidth = 312;
} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(QWidget* parent) : QDockWidget(parent), m_pTextView(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("m_pInfoDockWidget"));
    setWidget(m_pTextView);
    g_pInfoDockWidget = this;
}

HDRInfoDockWidget::HDRInfoDockWidget(QString const& title, QWidget* parent)
    : QDockWidget(title, parent), m_pTextView(new QTextBrowser(this))
{
    setWidget(m_pTextView);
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

void HDRInfoDockWidget::EnableFixedSize(bool on)
{
    if (on) {
        setFixedWidth(kDockWidth);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    QDockWidget::closeEvent(event);
    emit closeClicked();
}
