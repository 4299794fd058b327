#include "hdrsubwindows.h"

#include "cshortcuthelper.h"

#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessinghook.h"

#include <QCheckBox>
#include <QSettings>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <iostream>

#include <cstring>

HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;
HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;
CRawModule* g_pRawModule = nullptr;
CGeometryPainter* g_pGeometryPainter = nullptr;

// ---------------------------------------------------------------- merge panel

HDRExposureDockWidget::HDRExposureDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool) { m_pShownSeries = series; }

CExposure* HDRExposureDockWidget::GetExposureByWeightColor(int) const { return nullptr; }

// ---------------------------------------------------------------- info docks

HDRExifDockwidget::HDRExifDockwidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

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

// ---------------------------------------------------------------- post-processing

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    g_pHDRPostProcessingDockWidget = this;
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::UpdateRadarLabel(float, float) {}

void HDRPostProcessingDockWidget::UpdatePostProcessing(bool changed, bool fullRecompute)
{
    CPostProcessing* preset = g_pHDRMainWindow ? g_pHDRMainWindow->m_pCurrentPostProcessing : m_pPostProcessing;
    if (changed)
        PostProcessing::SetChanged(preset, true);
    if (fullRecompute)
        PostProcessing::SetFullRecompute(preset, true);
    emit updateCurrentPostProcessing();
}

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

HDRPresetsDockWidget::HDRPresetsDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pPreviewTimer(new QTimer(this))
{
    g_pHDRPresetsDockWidget = this;
    m_pPreviewTimer->setSingleShot(true);
    connect(m_pPreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::PreviewTick);
    if (g_pHDRMainWindow) {
        connect(this, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                g_pHDRMainWindow,
                qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRMainWindow::updatePostProcessing));
        connect(this,
                qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                g_pHDRMainWindow,
                qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRMainWindow::updatePostProcessing));
    }
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

HDRPresetGroupBox* HDRPresetsDockWidget::AddPresetGroupBox(CPostProcessing* preset)
{
    auto* tile = new HDRPresetGroupBox(preset, this, m_pContent);
    m_pLayout->addWidget(tile);
    m_lstPresetGroupBoxes.append(tile);
    return tile;
}

void HDRPresetsDockWidget::StopAllPreviews() { m_pPreviewTimer->stop(); }

void HDRPresetsDockWidget::CreateAllPreviews(bool)
{
    StopAllPreviews();
    resetCalculatedStates();
    m_pPreviewTimer->start(20);
}

void HDRPresetsDockWidget::PreviewTick()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
        if (tile->m_bCalculated)
            continue;
        tile->m_bCalculated = true;
        emit updatePostProcessing(tile->m_pPostProcessing, tile, true);
        m_pPreviewTimer->start(20);
        return;
    }
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        tile->m_bCalculated = false;
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

// ---------------------------------------------------------------- tool windows

HDRWelcomeWindow::HDRWelcomeWindow(QString text, QString userFolder, bool showAlwaysBox, QWidget* parent)
    : QDialog(parent), m_strText(std::move(text)), m_strUserFolder(std::move(userFolder)),
      m_bShowAlwaysBox(showAlwaysBox)
{
    if (m_bShowAlwaysBox) {
        m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
        m_pShowAlwaysCheckBox->setChecked(true);
        connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, [this] { ShowAlwaysToSettings(); });
    }
    ShowAlwaysFromSettings();
}

void HDRWelcomeWindow::ShowAlwaysFromSettings()
{
    const QSettings settings(m_strUserFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    m_bShowAlways = true;
    if (settings.contains(QStringLiteral("ShowAlways"))) {
        m_bShowAlways = settings.value(QStringLiteral("ShowAlways")).toBool();
        std::cout << "WelcomeShowAlways " << (m_bShowAlways ? 1 : 0) << std::endl;
    }
    if (m_pShowAlwaysCheckBox)
        m_pShowAlwaysCheckBox->setChecked(m_bShowAlways);
}

void HDRWelcomeWindow::ShowAlwaysToSettings()
{
    if (m_pShowAlwaysCheckBox)
        m_bShowAlways = m_pShowAlwaysCheckBox->isChecked();
    QSettings settings(m_strUserFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("ShowAlways"), m_bShowAlways);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cout << "HDRWelcomeWindow: could not write " << settings.fileName().toStdString() << std::endl;
}

void HDRWelcomeWindow::Reset()
{
    m_bShowAlways = true;
    if (m_pShowAlwaysCheckBox)
        m_pShowAlwaysCheckBox->setChecked(true);
    ShowAlwaysToSettings();
}

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent)
    : QDialog(parent), m_pShowAlwaysCheckBox(new QCheckBox(tr("Fenster immer anzeigen"), this))
{
    g_pRAWDevelopment = this;
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

CRawModule::CRawModule(QWidget* parent) : QDialog(parent) { g_pRawModule = this; }

CRawModule::~CRawModule()
{
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

CGeometryPainter::CGeometryPainter(QWidget* parent) : QDialog(parent) { g_pGeometryPainter = this; }

CGeometryPainter::~CGeometryPainter()
{
    if (g_pGeometryPainter == this)
        g_pGeometryPainter = nullptr;
}

void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    m_strText.clear();
    if (!helper)
        return;
    QString category;
    for (const CShortcutHelper::SEntry& entry : helper->GetShortcutList()) {
        if (entry.category != category) {
            if (!category.isEmpty())
                m_strText += QStringLiteral("</table>");
            category = entry.category;
            m_strText += QStringLiteral("<h3>") + category.toHtmlEscaped() + QStringLiteral("</h3><table>");
        }
        m_strText += QStringLiteral("<tr><td>") + entry.key.toHtmlEscaped() + QStringLiteral("</td><td>") +
                     entry.sequence.toString(QKeySequence::NativeText).toHtmlEscaped() + QStringLiteral("</td></tr>");
    }
    if (!category.isEmpty())
        m_strText += QStringLiteral("</table>");
}
