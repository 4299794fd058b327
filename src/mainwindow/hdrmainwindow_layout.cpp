// The window layout: the default arrangement, "window.ini", the full-screen
// interface and the open states of collapsible sections.
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdrmainwindow_elements.h"
#include "hdroperatordockwidget.h"
#include "hdrstatistic.h"
#include "hdrsubwindows.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <algorithm>
#include <iostream>

namespace
{
const QString kWindowIni = QStringLiteral("window.ini");
const QString kCollapsiblesIni = QStringLiteral("collapsibles.ini");

// The room a window may take: the primary screen's available area, or a
// modest default without a screen.
QSize availableRoom()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().size();
    return QSize(1024, 768);
}

// A stored size made to fit on the screen; the file may have been edited by hand.
QSize clampedToScreen(qint64 width, qint64 height)
{
    const QSize room = availableRoom();
    return QSize(int(std::clamp<qint64>(width, 0, room.width())), int(std::clamp<qint64>(height, 0, room.height())));
}

void dock(QMainWindow* window, QDockWidget* d, Qt::DockWidgetArea area, bool floating)
{
    if (!d)
        return;
    d->setFloating(floating);
    window->addDockWidget(area, d);
}

// The interface elements, in the order full screen hides them.
const SInterfaceElement kInterfaceElements[] = {
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pExposureSeriesDock; }, nullptr, nullptr, true},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pHDROperatorDock; }, nullptr, nullptr, true},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pPresetsDockWidget; }, nullptr, nullptr, true},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pPostProcessingDockWidget; }, nullptr, nullptr, true},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pHistogramDock; }, &HDRMainWindow::m_pShowHistogramAct,
     "histogramact/checked", true},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pExifDock; }, &HDRMainWindow::m_pShowExifAct,
     "exifact/checked", true},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pInfoDockWidget; }, &HDRMainWindow::m_pShowInfoAct,
     "infoact/checked", false},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pToolBarPaint; }, nullptr, nullptr, true},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pToolBar; }, nullptr, nullptr, false},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pCompareDock; }, &HDRMainWindow::m_pCompareWindowAct,
     pcCOMPARE_WINDOW_CHECKED_ID, true},
    {[](const HDRMainWindow& w) -> QWidget* { return w.m_pTimelineDock; }, &HDRMainWindow::m_pTimelineWindowAct,
     "timelinewindowact/checked", true},
};
} // namespace

std::span<const SInterfaceElement> InterfaceElements() { return kInterfaceElements; }

void HDRMainWindow::restoreDefaultWindowState()
{
    // 1.
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iWindowsResetted"), 1);

    // 2.
    m_pToolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pToolBarImage);

    // 3.
    dock(this, m_pHDROperatorDock, Qt::RightDockWidgetArea, false);
    dock(this, m_pExposureSeriesDock, Qt::LeftDockWidgetArea, false);
    dock(this, m_pPresetsDockWidget, Qt::LeftDockWidgetArea, false);
    dock(this, m_pPostProcessingDockWidget, Qt::RightDockWidgetArea, false);

    // 4.
    dock(this, m_pExifDock, Qt::LeftDockWidgetArea, true);
    m_pExifDock->setVisible(m_pShowExifAct->isChecked());
    m_pExifDock->resize(0, 0);

    // 5.
    dock(this, m_pHistogramDock, Qt::LeftDockWidgetArea, true);
    m_pHistogramDock->setVisible(m_pShowHistogramAct->isChecked());

    // 6.
    dock(this, m_pInfoDockWidget, Qt::BottomDockWidgetArea, false);
    m_pShowInfoAct->setChecked(false);
    m_pInfoDockWidget->setVisible(m_pShowInfoAct->isChecked());
    m_pInfoDockWidget->EnableFixedSize(g_pExposureSeries != nullptr);

    // 7.
    dock(this, m_pInfoDockWidgetStart, Qt::TopDockWidgetArea, false);
    m_pInfoDockWidgetStart->setVisible(!m_pShowInfoAct->isEnabled());

    // 8. Toggled, so that its handlers run.
    if (m_pFrameColorAct->isChecked())
        m_pFrameColorAct->toggle();

    // 9.
    if (m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(false);

    // 10.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect full = screen->geometry();
        resize(int(full.width() * 0.8), int(full.height() * 0.8));
        const QRect available = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(
            QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
        move(frame.topLeft());
    }

    // 11.
    addToolBarBreak(Qt::TopToolBarArea);
    if (m_pToolBarPaint)
        addToolBar(Qt::TopToolBarArea, m_pToolBarPaint);

    // 12.
    const QPoint p = pos();
    const int w = width();
    m_pExifDock->move(p.x() + w - m_pExifDock->width() - 40, p.y() + 120);
    m_pHistogramDock->move(p.x() + w - m_pHistogramDock->width() - 40, p.y() + m_pExifDock->height() + 170);

    // 13.
    dock(this, m_pCompareDock, Qt::LeftDockWidgetArea, true);
    m_pCompareDock->setVisible(m_pCompareWindowAct->isChecked());
    m_pCompareDock->move(p.x() + 40, p.y() + 120);
    m_pCompareDock->SetDefaultSizing(true);

    // 14.
    dock(this, m_pTimelineDock, Qt::BottomDockWidgetArea, false);
    m_pTimelineDock->setVisible(m_pTimelineWindowAct->isChecked());
    m_pTimelineDock->move(p.x() + 40, p.y() + 120);
    m_pTimelineDock->SetDefaultSizing(true);

    // 15.
    tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->Reset();
}

void HDRMainWindow::persistentWindowState(bool save)
{
    // QSettings writes its file under a temporary name and renames it.
    QSettings ini(m_strUserFolder + kWindowIni, QSettings::IniFormat);
    const bool additional =
        m_pImagePreview && m_pImagePreview->m_pAdditionalButton && m_pImagePreview->m_pAdditionalButton->isChecked();
    if (save) {
        ini.setValue(QStringLiteral("window/geometry"), saveGeometry());
        ini.setValue(QStringLiteral("window/state"), saveState(0));
        ini.setValue(QStringLiteral("presetsdock/width"), m_pPresetsDockWidget->width());
        ini.setValue(QStringLiteral("presetsdock/height"), m_pPresetsDockWidget->height());
        ini.setValue(QStringLiteral("infodock/width"), m_pInfoDockWidget->width());
        ini.setValue(QStringLiteral("infodock/height"), m_pInfoDockWidget->height());
        for (const SInterfaceElement& e : kInterfaceElements)
            if (e.checkedKey)
                ini.setValue(QString::fromLatin1(e.checkedKey), (this->*e.command)->isChecked());
        ini.setValue(QStringLiteral("framecoloract/checked"), m_pFrameColorAct->isChecked());
        ini.setValue(QStringLiteral("imagepreview/additional/checked"), additional);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            std::cout << "HDRMainWindow::persistentWindowState() -> window.ini not written" << std::endl;
        return;
    }

    const auto has = [&ini](const char* key) { return ini.contains(QString::fromLatin1(key)); };
    const auto flag = [&ini](const char* key) { return ini.value(QString::fromLatin1(key)).toBool(); };
    const auto storedSize = [&ini](const char* w, const char* h) {
        return clampedToScreen(ini.value(QString::fromLatin1(w)).toLongLong(),
                               ini.value(QString::fromLatin1(h)).toLongLong());
    };

    // 1. A geometry larger than the screen (a hand-edited file, a screen
    // that has become smaller) is brought back onto the screen.
    if (has("window/geometry")) {
        restoreGeometry(ini.value(QStringLiteral("window/geometry")).toByteArray());
        const QSize fitting = clampedToScreen(width(), height());
        if (fitting != size())
            resize(fitting.expandedTo(minimumSizeHint()).boundedTo(availableRoom()));
    }
    // 2.
    if (has("window/state"))
        restoreState(ini.value(QStringLiteral("window/state")).toByteArray(), 0);
    // 3.
    if (has("presetsdock/width") && has("presetsdock/height"))
        m_pPresetsDockWidget->resize(storedSize("presetsdock/width", "presetsdock/height"));
    // 4. The commands of the docks; only the histogram tool bar's state is
    // stored, the menu's follows it.
    for (const SInterfaceElement& e : kInterfaceElements)
        if (e.checkedKey && has(e.checkedKey))
            (this->*e.command)->setChecked(flag(e.checkedKey));
    if (has("histogramact/checked"))
        m_pShowHistogramMenuAct->setChecked(m_pShowHistogramAct->isChecked());
    // 5.
    if (has("infodock/width") && has("infodock/height"))
        m_pInfoDockWidget->resize(storedSize("infodock/width", "infodock/height"));
    // 6. Toggled, so that its handlers run, only when it changes.
    if (has("framecoloract/checked") && flag("framecoloract/checked") != m_pFrameColorAct->isChecked())
        m_pFrameColorAct->toggle();
    // 7.
    if (has("imagepreview/additional/checked") && m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(flag("imagepreview/additional/checked"));
    // 8.
    m_pInfoDockWidget->setVisible(m_pShowInfoAct->isEnabled() && m_pShowInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!m_pShowInfoAct->isEnabled());
    // 9.
    SetTimelineVisibleByEntryAmount();
}

// ---------------------------------------------------------------- full screen

void HDRMainWindow::showFullscreenClicked()
{
    QAction* const actions[] = {
        m_pEditExposureLatitudeAct, m_pEditWeightMapsAct,    m_pPostProcessingAct,      m_pShowInfoAct, m_pShowExifAct,
        m_pShowHistogramAct,        m_pShowHistogramMenuAct, m_pResetWindowPositionsAct};
    if (m_pShowFullscreenAct->isChecked()) {
        m_rectNormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview && m_pImagePreview->m_pFitToScreenButton &&
            !m_pImagePreview->m_pFitToScreenButton->isChecked())
            m_pImagePreview->m_pFitToScreenButton->toggle();
        m_vFullscreenHidden.clear();
        for (const SInterfaceElement& e : kInterfaceElements)
            if (QWidget* element = e.widget(*this))
                m_vFullscreenHidden.emplace_back(element, element->isVisible());
        for (const auto& [element, visible] : m_vFullscreenHidden)
            element->hide();
        for (QAction* a : actions)
            if (a)
                a->setEnabled(false);
    } else {
        setGeometry(m_rectNormalGeometry);
        if (m_bWasMaximized)
            showMaximized();
        else
            showNormal();
        if (m_pImagePreview && m_pImagePreview->m_pActualSizeButton)
            m_pImagePreview->m_pActualSizeButton->click();
        for (const auto& [element, visible] : m_vFullscreenHidden)
            if (element)
                element->setVisible(visible);
        m_vFullscreenHidden.clear();
        for (QAction* a : actions)
            if (a)
                a->setEnabled(true);
    }
}

void HDRMainWindow::SetFullscreenTo(bool on)
{
    if (!m_pShowFullscreenAct)
        return;
    m_pShowFullscreenAct->setChecked(on);
    showFullscreenClicked();
}

bool HDRMainWindow::IsFullscreen() const { return m_pShowFullscreenAct && m_pShowFullscreenAct->isChecked(); }

// ---------------------------------------------------------------- collapsible sections

bool HDRMainWindow::CollapsibleValueContainsSettings(QString key)
{
    if (key.isEmpty())
        return false;
    return QSettings(m_strUserFolder + kCollapsiblesIni, QSettings::IniFormat).contains(key);
}

void HDRMainWindow::CollapsibleValueToSettings(QString key, bool open)
{
    if (key.isEmpty())
        return;
    QSettings ini(m_strUserFolder + kCollapsiblesIni, QSettings::IniFormat);
    ini.setValue(key, open);
}

bool HDRMainWindow::CollapsibleValueFromSettings(QString key)
{
    if (key.isEmpty())
        return true;
    const QSettings ini(m_strUserFolder + kCollapsiblesIni, QSettings::IniFormat);
    return ini.value(key, true).toBool();
}
