#include "hdrhistogramdockwidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

HDRHistogramDockWidget::HDRHistogramDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pLuminanceCheckBox(new QCheckBox(tr("Luminanz"), m_pContent)),
      m_pRedCheckBox(new QCheckBox(QStringLiteral("R"), m_pContent)),
      m_pGreenCheckBox(new QCheckBox(QStringLiteral("G"), m_pContent)),
      m_pBlueCheckBox(new QCheckBox(QStringLiteral("B"), m_pContent)),
      m_pCumulativeCheckBox(new QCheckBox(tr("kumulativ"), m_pContent)), m_pHistogramLabel(new QLabel(m_pContent))
{
    m_pHistogramLabel->setFixedSize(270, 160);
    m_pLayout->addWidget(m_pHistogramLabel);
    for (QCheckBox* box :
         {m_pLuminanceCheckBox, m_pRedCheckBox, m_pGreenCheckBox, m_pBlueCheckBox, m_pCumulativeCheckBox}) {
        box->setChecked(box != m_pCumulativeCheckBox);
        m_pLayout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::updateHistogram);
    }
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

QSize HDRHistogramDockWidget::HistogramSize() const { return m_pHistogramLabel->size(); }
