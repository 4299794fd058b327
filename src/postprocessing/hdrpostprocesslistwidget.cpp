/*
 * Builds the context menu of the operator browser and turns a click on an entry into a signal. The
 * constructor creates the filter actions and connects them to one slot, contextClick, which tells
 * them apart by sender(). FillContextMenu runs for each opening and takes the category icons from
 * the dock's filter buttons as they stand then. The list itself changes no filter: it only emits,
 * and whoever is connected acts on it.
 */
#include "hdrpostprocesslistwidget.h"

#include "hdrpostprocessingdockwidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* parent, HDRPostProcessingDockWidget* dock)
    : HDRTonemappingListWidget(parent), m_pDockWidget(dock)
{
    // Each row points at the member to fill, so one loop creates, names and connects the actions.
    // QT_TR_NOOP only marks a text for translation; tr() in the loop looks it up.
    const struct {
        QAction** member;
        const char* text;
        const char* icon;
    } actions[] = {
        {&m_pFilterAllAct, QT_TR_NOOP("m_pFilterAllAct"), "FilterListAllActive"},
        {&m_pFilterEnhanceAct, QT_TR_NOOP("m_pFilterEnhanceAct"), nullptr},
        {&m_pFilterGeometryAct, QT_TR_NOOP("m_pFilterGeometryAct"), nullptr},
        {&m_pFilterExposureAct, QT_TR_NOOP("m_pFilterExposureAct"), nullptr},
        {&m_pFilterColorizeAct, QT_TR_NOOP("m_pFilterColorizeAct"), nullptr},
        {&m_pFilterSmoothAct, QT_TR_NOOP("m_pFilterSmoothAct"), nullptr},
        {&m_pFilterArtisticAct, QT_TR_NOOP("m_pFilterArtisticAct"), nullptr},
        {&m_pFilterMaskAct, QT_TR_NOOP("m_pFilterMaskAct"), nullptr},
        {&m_pFilterPanoramaAct, QT_TR_NOOP("m_pFilterPanoramaAct"), nullptr},
        {&m_pFilterNoneAct, QT_TR_NOOP("m_pFilterNoneAct"), "FilterListAllInActive"},
    };
    for (auto const& a : actions) {
        *a.member = new QAction(tr(a.text), this);
        // A null icon marks a category whose icon depends on its state and is set by
        // FillContextMenu instead.
        if (a.icon)
            (*a.member)->setIcon(QIcon::fromTheme(QString::fromLatin1(a.icon), QIcon()));
        connect(*a.member, &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
}

// Returns true even without an item, so the menu also opens over empty space, where only the entry
// for adding is left out.
bool HDRPostProcessListWidget::FillContextMenu(QMenu& menu, QListWidgetItem* item)
{
    if (item) {
        menu.addAction(m_pAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllAct);
    menu.addAction(m_pFilterNoneAct);
    menu.addSeparator();
    // The buttons are named by pointers to members and read through the dock at each opening, so
    // the table holds no state that could go stale.
    const struct {
        QAction* action;
        QPushButton* HDRPostProcessingDockWidget::*button;
        const char* name;
    } categories[] = {
        {m_pFilterMaskAct, &HDRPostProcessingDockWidget::m_pFilterMaskButton, "Mask"},
        {m_pFilterEnhanceAct, &HDRPostProcessingDockWidget::m_pFilterEnhanceButton, "Enhance"},
        {m_pFilterGeometryAct, &HDRPostProcessingDockWidget::m_pFilterGeometryButton, "Geometry"},
        {m_pFilterExposureAct, &HDRPostProcessingDockWidget::m_pFilterExposureButton, "Luminance"},
        {m_pFilterColorizeAct, &HDRPostProcessingDockWidget::m_pFilterColorizeButton, "Color"},
        {m_pFilterSmoothAct, &HDRPostProcessingDockWidget::m_pFilterSmoothButton, "Smooth"},
        {m_pFilterArtisticAct, &HDRPostProcessingDockWidget::m_pFilterArtisticButton, "Artistic"},
    };
    for (auto const& c : categories) {
        QPushButton* button = m_pDockWidget ? m_pDockWidget->*c.button : nullptr;
        // Without a dock or a button the category counts as off. The icon name is put together
        // from the parts: a checked Mask button gives "FilterListMaskActive", an unchecked one
        // "FilterListMaskInActive".
        const bool on = button && button->isChecked();
        const QString icon = QStringLiteral("FilterList") + QLatin1String(c.name) +
                             (on ? QLatin1String("Active") : QLatin1String("InActive"));
        c.action->setIcon(QIcon::fromTheme(icon, QIcon()));
        menu.addAction(c.action);
    }
    return true;
}

// Overrides the base slot, so it also receives the add action, which the base constructor
// connected: a call through a pointer to a virtual slot reaches the override.
void HDRPostProcessListWidget::contextClick()
{
    QObject* from = sender();
    if (from == m_pAddAct) {
        if (m_pContextItem)
            emit contextItemAdd(m_pContextItem);
        // Leaves even when there was no item, since the add action has no row in the table below.
        return;
    }
    const struct {
        QAction* action;
        void (HDRPostProcessListWidget::*signal)();
    } filters[] = {
        {m_pFilterAllAct, &HDRPostProcessListWidget::contextFilterAll},
        {m_pFilterEnhanceAct, &HDRPostProcessListWidget::contextFilterEnhance},
        {m_pFilterGeometryAct, &HDRPostProcessListWidget::contextFilterGeometry},
        {m_pFilterExposureAct, &HDRPostProcessListWidget::contextFilterExposure},
        {m_pFilterColorizeAct, &HDRPostProcessListWidget::contextFilterColorize},
        {m_pFilterSmoothAct, &HDRPostProcessListWidget::contextFilterSmooth},
        {m_pFilterArtisticAct, &HDRPostProcessListWidget::contextFilterArtistic},
        {m_pFilterMaskAct, &HDRPostProcessListWidget::contextFilterMask},
        {m_pFilterPanoramaAct, &HDRPostProcessListWidget::contextFilterPanorama},
        {m_pFilterNoneAct, &HDRPostProcessListWidget::contextFilterNone},
    };
    for (auto const& f : filters)
        if (from == f.action) {
            // Signals are ordinary member functions, so one can be called through a pointer. A
            // sender that matches no row emits nothing.
            emit(this->*f.signal)();
            return;
        }
}
