#include "hdroptionswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStorageInfo>

HDROptionsWindow* g_pOptionsWindow = nullptr;
std::atomic<int> HDROptionsWindow::s_iProgressDisplayMode{-1};

SOptionsValues::SOptionsValues()
    : astrExternalNames{QCoreApplication::translate("HDROptionsWindow", "Bildbearbeiter"),
                        QCoreApplication::translate("HDROptionsWindow", "Bildbearbeiter CS6"),
                        QCoreApplication::translate("HDROptionsWindow", "Bildbearbeiter LR4"),
                        QCoreApplication::translate("HDROptionsWindow", "Bildbearbeiter ELE11"),
                        QStringLiteral("---"),
                        QStringLiteral("---"),
                        QStringLiteral("---"),
                        QStringLiteral("---"),
                        QStringLiteral("---"),
                        QStringLiteral("---"),
                        QStringLiteral("---"),
                        QStringLiteral("---")}
{
}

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

    m_pAutoFirstImageComboBox = new QComboBox(this);
    m_pAutoFirstImageComboBox->addItem(tr("Brova-Stack-Bild"));
    m_pAutoFirstImageComboBox->addItem(tr("Post-Processing"));
    m_pAutoFirstImageComboBox->setCurrentIndex(1);
    form->addRow(m_pAutoFirstImageComboBox);
    m_pAutoSaveImagePreviewModeCheckBox = new QCheckBox(tr("Beim Speichern PreviewMode Frage stellen"), this);
    m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
    form->addRow(m_pAutoSaveImagePreviewModeCheckBox);
    m_pAutoSaveImageCropWindowCheckBox = new QCheckBox(tr("Beim Speichern CropWindow anzeigen"), this);
    m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
    form->addRow(m_pAutoSaveImageCropWindowCheckBox);
    m_pAutoRawDevOnImportCheckBox = new QCheckBox(tr("Bildvorbereitung bei Import anzeigen"), this);
    m_pAutoRawDevOnImportCheckBox->setObjectName(QStringLiteral("automatics/m_pAutoRawDevOnImportCheckBox"));
    m_pAutoRawDevOnImportCheckBox->setToolTip(
        QStringLiteral("<H3><p>") + tr("Tooltip BildvorbereitungImport CheckBox") + QStringLiteral("</p></H3><p></p>"));
    m_pAutoRawDevOnImportCheckBox->setChecked(true);
    form->addRow(m_pAutoRawDevOnImportCheckBox);
    for (QLineEdit*& edit : m_apPathLineEdits) {
        edit = new QLineEdit(this);
        form->addRow(edit);
    }

    // A tenth of the volume that holds the user folder, in whole GB.
    const QStorageInfo volume(QDir::homePath());
    m_Values.dUndoSafetyMemGB =
        volume.isValid() ? double(qint64(double(volume.bytesTotal()) / 10.0 / (1024.0 * 1024.0 * 1024.0))) : 0.0;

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

QString HDROptionsWindow::GetPath(int kind) const
{
    if (kind < 0 || kind >= ePATH_COUNT || !m_apPathLineEdits[kind])
        return QString();
    const QString folder = m_apPathLineEdits[kind]->text();
    if (folder.isEmpty())
        return QString();
    return QDir(folder).exists() ? folder : QDir::currentPath();
}

SOptionsValues HDROptionsWindow::Values() const
{
    SOptionsValues values = m_Values;
    values.bAutoSafeBox = m_pAutoSafeBoxCheckBox->isChecked();
    values.bAutoRawDevOnImport = m_pAutoRawDevOnImportCheckBox->isChecked();
    values.iAutoFirstImage = m_pAutoFirstImageComboBox->currentIndex();
    values.bAutoSaveImagePreviewMode = m_pAutoSaveImagePreviewModeCheckBox->isChecked();
    values.bAutoSaveImageCropWindow = m_pAutoSaveImageCropWindowCheckBox->isChecked();
    return values;
}

void HDROptionsWindow::SetValues(const SOptionsValues& values)
{
    m_Values = values;
    m_pAutoSafeBoxCheckBox->setChecked(values.bAutoSafeBox);
    m_pAutoRawDevOnImportCheckBox->setChecked(values.bAutoRawDevOnImport);
    m_pAutoFirstImageComboBox->setCurrentIndex(values.iAutoFirstImage);
    m_pAutoSaveImagePreviewModeCheckBox->setChecked(values.bAutoSaveImagePreviewMode);
    m_pAutoSaveImageCropWindowCheckBox->setChecked(values.bAutoSaveImageCropWindow);
}
