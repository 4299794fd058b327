#include "SePa_ColorWheel.h"

#include <QPushButton>
#include <QVBoxLayout>

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* close = new QPushButton(tr("Close"), this);
    layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(close, &QPushButton::clicked, this, &CSePa_ColorWheel::SigClose);
}
