/*
 * Builds a grid of icon buttons with a close button beneath it and turns a click into an index.
 * Each show resets m_iSelectedGradient to -1, a preset click overwrites it and closes the window,
 * and the close button leaves it as it is.
 */
#include "hdrgradientwindow.h"
#include "GUI_ToolTip.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
} // namespace

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ContentRow()->addLayout(column);

    QHBoxLayout* row = nullptr;
    for (int k = 0; k < kGradientCount; ++k) {
        // Starts a row at k = 0, 8, 16 and so on, so row is set before its first use.
        if (k % kPerRow == 0) {
            row = new QHBoxLayout();
            column->addLayout(row);
        }
        auto* button = new QPushButton(this);
        row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        button->setFixedSize(72, 72);
        button->setToolTip(GUI::RichToolTip(tr("Tooltip GradientButtonPreset auswählen")));
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        // Icon names count from 1 with two digits: button 0 gets Gradient01, button 55 gets
        // Gradient56.
        button->setIcon(QIcon::fromTheme(QString::asprintf("Gradient%02d", k + 1)));
        button->setIconSize(QSize(64, 64));
        m_pGradientButtons[k] = button;
    }

    auto* last = new QHBoxLayout();
    column->addLayout(last);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    last->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pCloseButton->setFixedSize(136, 34);
    m_pCloseButton->setToolTip(GUI::RichToolTip(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
}

void HDRGradientWindow::CloseControlled() { reject(); }

void HDRGradientWindow::gradientButtonClicked()
{
    // sender() is null when the slot is called directly; then no button matches, the index stays
    // unchanged and the window still closes.
    QObject* from = sender();
    for (int k = 0; k < kGradientCount; ++k)
        if (m_pGradientButtons[k] == from)
            m_iSelectedGradient = k;
    close();
}

void HDRGradientWindow::confirmClicked() { close(); }

// The information column is not used here: the plain dialog's close.
void HDRGradientWindow::done(int r) { QDialog::done(r); }

void HDRGradientWindow::showEvent(QShowEvent* event)
{
    // Must be reset on each show, or a reopened window closed without a click would report the
    // earlier choice.
    m_iSelectedGradient = -1;
    QDialog::showEvent(event);
}
