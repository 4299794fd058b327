#include "hdroptionswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>

HDROptionsWindow* g_pOptionsWindow = nullptr;
std::atomic<int> HDROptionsWindow::s_iProgressDisplayMode{-1};

int HDROptionsWindow::ProgressDisplayMode() { return s_iProgressDisplayMode.load(); }

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    auto* form = new QFormLayout();
    m_pProgressBarComboBox = new QComboBox(this);
    m_pProgressBarComboBox->addItem(tr("ProgressBar Nie"));
    m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1/2 Sekunden"));
    m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1 Sekunden"));
    m_pProgressBarComboBox->addItem(tr("ProgressBar Immer"));
    m_pProgressBarComboBox->setCurrentIndex(3);
    s_iProgressDisplayMode.store(3);
    connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this,
            [](int index) { s_iProgressDisplayMode.store(index); });
    form->addRow(tr("Fortschrittsbalken:"), m_pProgressBarComboBox);

    m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), this);
    m_pAutoSafeBoxCheckBox->setChecked(true);
    form->addRow(m_pAutoSafeBoxCheckBox);

    ContentRow()->addLayout(form);
    CreateInfoArea();
    g_pOptionsWindow = this;
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (g_pOptionsWindow == this) {
        g_pOptionsWindow = nullptr;
        s_iProgressDisplayMode.store(-1);
    }
}
