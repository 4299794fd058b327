#include "hdrmainwindow.h"

#include "hdrinfodockwidget.h"

#include <QAction>

HDRMainWindow* g_pHDRMainWindow = nullptr;

HDRMainWindow::HDRMainWindow(QWidget* parent) : QMainWindow(parent)
{
    g_pHDRMainWindow = this;
    setWindowTitle(QStringLiteral("Zarn Orvella 2"));
    resize(1280, 800);

    auto* dock = new HDRInfoDockWidget(this);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    m_pShowInfoAct = new QAction(this);
    m_pShowInfoAct->setCheckable(true);
    m_pShowInfoAct->setChecked(true);
    connect(m_pShowInfoAct, &QAction::toggled, this, [this] { SetShowInfoActChecked(m_pShowInfoAct->isChecked()); });
}

HDRMainWindow::~HDRMainWindow()
{
    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
}

void HDRMainWindow::SetShowInfoActChecked(bool checked)
{
    {
        const QSignalBlocker block(m_pShowInfoAct);
        m_pShowInfoAct->setChecked(checked);
    }
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->setVisible(m_pShowInfoAct->isEnabled() && m_pShowInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool checked) { m_pShowInfoAct->setChecked(checked); }
