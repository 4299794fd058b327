/*
 * Nests a fixed-width content widget in a scroll area and makes that the dock's widget, leaving
 * m_pLayout for subclasses to fill. SetHighlighted() rebuilds the window title from the unchanged
 * m_sTitle, so repeated calls never stack the markers. It also passes the subclass's text to the
 * information dock if one exists.
 */
#include "hdrdockwidget.h"

#include "hdrinfodockwidget.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sTitle(title)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(312);

    m_pContent = new QWidget;
    // Gives 302 pixels, as the fixed width of 312 is already in force.
    m_pContent->setFixedWidth(width() - 10);

    m_pScrollArea = new QScrollArea;
    // The content has a fixed width but grows in height with what subclasses add.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    m_pLayout = new QVBoxLayout;
    m_pContent->setLayout(m_pLayout);
    m_pScrollArea->setWidget(m_pContent);
    setWidget(m_pScrollArea);

    m_pExtraLayout = new QVBoxLayout;
    m_pExtraLayout->setSpacing(6);

    // Only the false path may run here: the other calls GetInfoText(), which is pure virtual until
    // the subclass is constructed.
    SetHighlighted(false);
}

HDRDockWidget::~HDRDockWidget()
{
    // A subclass that never placed the extra layout leaves it without owner.
    if (m_pExtraLayout && !m_pExtraLayout->parent())
        delete m_pExtraLayout;
}

void HDRDockWidget::SetHighlighted(bool highlighted)
{
    if (!highlighted) {
        setWindowTitle(m_sTitle);
        return;
    }
    setWindowTitle(QStringLiteral(">> ") + m_sTitle + QStringLiteral(" <<"));
    QString text;
    GetInfoText(text);
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(text);
}
