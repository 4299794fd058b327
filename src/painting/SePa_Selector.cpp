#include "SePa_Selector.h"

#include <QPushButton>
#include <QVBoxLayout>

CSePa_Selector::CSePa_Selector(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* close = new QPushButton(tr("Close"), this);
    layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(close, &QPushButton::clicked, this, &CSePa_Selector::SigClose);
}
