#include "hdrpresetgroupbox.h"

#include "hdrpostprocessinghook.h"
#include "hdrpresetsdockwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HDRPresetGroupBox::HDRPresetGroupBox(CPostProcessing* preset, HDRPresetsDockWidget* dock, QWidget* parent)
    : QGroupBox(parent), m_pPostProcessing(preset), m_pDock(dock), m_pPictureLabel(new QLabel(this)),
      m_pResetButton(new QPushButton(tr("Zurücksetzen"), this)),
      m_pSaveButton(new QPushButton(tr("Einstellungen speichern"), this))
{
    auto* layout = new QVBoxLayout(this);
    m_pPictureLabel->setFixedSize(230, 160);
    layout->addWidget(m_pPictureLabel);
    layout->addWidget(m_pResetButton);
    layout->addWidget(m_pSaveButton);
    m_pResetButton->setEnabled(false);
    m_pSaveButton->setEnabled(false);
}

QSize HDRPresetGroupBox::PictureSize() const { return m_pPictureLabel->size(); }

void HDRPresetGroupBox::EnableButtons()
{
    m_pResetButton->setEnabled(true);
    m_pSaveButton->setEnabled(true);
}

void HDRPresetGroupBox::UpdateLabelPixmap() { m_pPictureLabel->setPixmap(PostProcessing::CreatePixmap(true, true)); }

void HDRPresetGroupBox::labelClicked()
{
    if (!m_pDock)
        return;
    m_pDock->resetLabelHighlights();
    SetLabelHighlight(true);
    m_pDock->SetSelectedPresetGroupBox(this);
    emit m_pDock->updatePostProcessing(m_pPostProcessing, this);
}
