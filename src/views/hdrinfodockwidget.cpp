/*
 * Shows HTML text in a dock and controls how large that dock may be. Text arrives through
 * UpdateText and is kept beside the browser's own document. Size limits are either wide open or
 * chosen from the area the dock sits in, and they are applied again at each show event. In
 * title-screen mode the show and resize events also centre the page and hide its scroll bars.
 */
#include "hdrinfodockwidget.h"

#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace
{
// The width of the program's side docks.
constexpr int kDockWidth = 312;
constexpr int kMinHeight = 200;
constexpr int kBottomHeight = 193;
} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(QWidget* parent) : HDRDockWidget(QString(), parent)
{
    setObjectName(QStringLiteral("m_pInfoDockWidget"));
    Build();
    g_pInfoDockWidget = this;
}

HDRInfoDockWidget::HDRInfoDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    Build();
}

void HDRInfoDockWidget::Build()
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Fixed sizing starts off: the base's fixed width does not hold here.
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pTextBrowser = new QTextBrowser(m_pContent);
    m_pLayout->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
}

HDRInfoDockWidget::~HDRInfoDockWidget()
{
    // Another dock may have taken over the global pointer by now, so it is cleared only if it
    // still refers to this one.
    if (g_pInfoDockWidget == this)
        g_pInfoDockWidget = nullptr;
}

void HDRInfoDockWidget::UpdateText(const QString& text)
{
    // Keeps the exact input, because the HTML read back from a QTextBrowser is rewritten by Qt and
    // would not equal it.
    m_strText = text;
    m_pTextBrowser->setHtml(text);
}

void HDRInfoDockWidget::EnableFixedSize(bool on)
{
    m_bFixedSize = on;
    if (on) {
        ApplyFixedSize();
        return;
    }
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void HDRInfoDockWidget::ApplyFixedSize()
{
    // A hidden dock is left alone; showEvent calls this again, and Qt already reports the widget
    // as visible at that point.
    if (!m_bFixedSize || !isVisible())
        return;
    if (isFloating()) {
        setMinimumSize(kDockWidth, kMinHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    // Without a QMainWindow as parent the area stays NoDockWidgetArea, and neither branch below
    // changes the limits.
    const auto* window = qobject_cast<QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area =
        window ? window->dockWidgetArea(const_cast<HDRInfoDockWidget*>(this)) : Qt::NoDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        // Releases the width first: a dock moved here from the side still has its width fixed at
        // 312.
        setMinimumWidth(1);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(kBottomHeight);
    } else if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        setFixedWidth(kDockWidth);
        setMinimumHeight(kMinHeight);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void HDRInfoDockWidget::CentreScrollBars()
{
    for (QScrollBar* bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()}) {
        bar->setValue(int(bar->maximum() * 0.5));
        bar->hide();
    }
}

void HDRInfoDockWidget::showEvent(QShowEvent* event)
{
    if (m_bIsTitleScreen)
        CentreScrollBars();
    ApplyFixedSize();
    HDRDockWidget::showEvent(event);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width(), h = event->size().height();
    if (m_bIsTitleScreen) {
        // The content is sized first because the browser's size is derived from it. qMax keeps
        // tiny docks from asking for negative sizes.
        m_pContent->setFixedSize(qMax(w - 10, 0), qMax(h - 10, 0));
        m_pTextBrowser->setFixedSize(m_pContent->width(), m_pContent->height() + 2);
        CentreScrollBars();
    } else {
        // A 312 by 193 event gives content of 302 by 163 and a browser of 292 by 163.
        m_pContent->setFixedSize(qMax(w - 10, 0), qMax(h - 30, 0));
        m_pTextBrowser->setFixedSize(qMax(m_pContent->width() - 10, 0), m_pContent->height());
    }
    HDRDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    // Emitted before the base class handles the event, so directly connected slots run while the
    // dock is still open.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
