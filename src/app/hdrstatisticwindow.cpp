/*
 * Builds a fixed-size dialog with a read-only HTML browser and an exit button, and fills the
 * browser each time the dialog is shown. The constructor leaves the browser empty. The text comes
 * from the main window in showEvent, so counts that changed while the dialog was closed appear at
 * the next opening.
 */
#include "hdrstatisticwindow.h"

#include "hdrmainwindow.h"
#include "hdrstatistic.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Statistic Window Title"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ContentRow()->addLayout(column, 0);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(600, 600);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(true);
    column->addWidget(m_pTextBrowser);

    auto* row = new QHBoxLayout();
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip StatistikWindow verlassen") +
                              QStringLiteral("</p></H3><p></p>"));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(row);
}

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // Without a main window the browser keeps what it held before, which is nothing on a first
    // show.
    if (g_pHDRMainWindow)
        m_pTextBrowser->setHtml(g_pHDRMainWindow->StatisticText());
    QDialog::showEvent(event);
}

void HDRStatisticWindow::done(int r) { QDialog::done(r); }

void HDRStatisticWindow::exitClicked() { close(); }
