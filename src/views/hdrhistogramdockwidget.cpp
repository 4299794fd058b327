/*
 * Builds a dock with five check boxes above a fixed-size picture and passes the user's actions on
 * as signals. It draws no histogram itself: toggling a box emits updateHistogram, the receiver can
 * read HistogramFlags and HistogramSize, and the finished picture comes back through SetPixmap. A
 * click on the picture emits showHistogram. The check boxes hold the only copy of the choices.
 */
#include "hdrhistogramdockwidget.h"
#include "GUI_ToolTip.h"

#include "_qlabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace
{
// Translates at run time in the dock's context; the keys in the table below are only marked with
// QT_TR_NOOP, so each must pass through here to be translated.
QString Tooltip(const char* key) { return GUI::RichToolTip(HDRHistogramDockWidget::tr(key)); }
} // namespace

HDRHistogramDockWidget::HDRHistogramDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pLuminanceCheckBox(new QCheckBox(tr("Luminanz"), m_pContent)),
      m_pRedCheckBox(new QCheckBox(tr("R"), m_pContent)), m_pGreenCheckBox(new QCheckBox(tr("G"), m_pContent)),
      m_pBlueCheckBox(new QCheckBox(tr("B"), m_pContent)),
      m_pCumulativeCheckBox(new QCheckBox(tr("kumulativ"), m_pContent)), m_pHistogramLabel(new _QLabel(m_pContent))
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);

    struct SBox {
        QCheckBox* box;
        const char* tooltip;
        bool checked;
        const char* style;
    };
    // Order here is the order on screen. The initial states equal the defaults of SHistogramFlags;
    // change both together.
    const SBox boxes[] = {
        {m_pLuminanceCheckBox, QT_TR_NOOP("tooltip Histogramm Luminanz"), true, nullptr},
        {m_pRedCheckBox, QT_TR_NOOP("tooltip Histogramm Rotanteil"), true, "QCheckBox { color: red; }"},
        {m_pGreenCheckBox, QT_TR_NOOP("tooltip Histogramm Grünanteil"), true, "QCheckBox { color: green; }"},
        {m_pBlueCheckBox, QT_TR_NOOP("tooltip Histogramm Blauanteil"), true, "QCheckBox { color: blue; }"},
        {m_pCumulativeCheckBox, QT_TR_NOOP("tooltip Histogramm kumulativ"), false, nullptr},
    };
    auto* row = new QHBoxLayout;
    m_pLayout->addLayout(row);
    for (const SBox& b : boxes) {
        b.box->setToolTip(Tooltip(b.tooltip));
        // Done before toggled is connected, so setting the initial states emits no updateHistogram
        // while the dock is still being built.
        b.box->setChecked(b.checked);
        if (b.style)
            b.box->setStyleSheet(QString::fromLatin1(b.style));
        row->addWidget(b.box);
        connect(b.box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
    }

    m_pHistogramLabel->setFixedSize(270, 160);
    m_pLayout->addWidget(m_pHistogramLabel);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    // The content must take its final size first, since the dock's fixed height is computed from
    // it.
    m_pContent->adjustSize();
    setFixedHeight(m_pContent->height() + 25);
}

void HDRHistogramDockWidget::SetPixmap(QPixmap const& pixmap) { m_pHistogramLabel->setPixmap(pixmap); }

SHistogramFlags HDRHistogramDockWidget::HistogramFlags() const
{
    SHistogramFlags flags;
    flags.luminance = m_pLuminanceCheckBox->isChecked();
    flags.red = m_pRedCheckBox->isChecked();
    flags.green = m_pGreenCheckBox->isChecked();
    flags.blue = m_pBlueCheckBox->isChecked();
    flags.cumulative = m_pCumulativeCheckBox->isChecked();
    return flags;
}

// The label is fixed at 270 x 160, so this is the same before and after a picture is set.
QSize HDRHistogramDockWidget::HistogramSize() const { return m_pHistogramLabel->size(); }

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event)
{
    // Emitted before the base class handles the event, so receivers run while the dock has not yet
    // finished closing.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
