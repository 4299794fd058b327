/*
 * Builds docks and dialogs that stand around the main window and pass the user's choices on to it.
 * They reach it through signals, a call by method name or its global pointer, which may be null
 * and is tested before use. Several windows enter themselves in a global pointer when built and
 * take themselves out when destroyed. The presets dock works off its previews one per timer tick,
 * while the RAW window saves, clears and restores option flags that CExposure holds as static
 * data.
 */
#include "hdrsubwindows.h"

#include "VX_settings.h"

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

// These pointers do not own their windows. The window built last holds the place, and null means
// that none is registered.
HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;
HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;
CRawModule* g_pRawModule = nullptr;
CGeometryPainter* g_pGeometryPainter = nullptr;

// ---------------------------------------------------------------- merge panel

HDRExposureDockWidget::HDRExposureDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

// Just remembers the series; the flag is ignored and nothing is redrawn.
void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool) { m_pShownSeries = series; }

// Gives null for any colour, so a caller must be ready for no exposure.
CExposure* HDRExposureDockWidget::GetExposureByWeightColor(int) const { return nullptr; }

// ---------------------------------------------------------------- info docks

HDRExifDockwidget::HDRExifDockwidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

// The boxes are created with m_pContent as parent, which works in the initialiser list because the
// base class is constructed before the members.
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
        // The channels start switched on and the cumulative view off. This comes before the
        // connect, so the starting states do not set off updateHistogram.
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

    // One row per button. `member` points at the class member that receives the button, and the
    // texts are only marked for translation here; tr() looks them up in the loop.
    const struct {
        QPushButton** member;
        const char* text;
        const char* icon;
        const char* tip;
        int height;
        void (HDRPostProcessingDockWidget::*slot)();
    } exportButtons[] = {
        {&m_pExportLRButton, QT_TR_NOOP("Export -> Lightroom"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46, &HDRPostProcessingDockWidget::exportLRButtonClicked},
        {&m_pExportPSButton, QT_TR_NOOP("Export -> Photoshop"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46,
         &HDRPostProcessingDockWidget::exportPSButtonClicked},
        {&m_pExportPSEButton, QT_TR_NOOP("Export -> Photoshop Elements"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46,
         &HDRPostProcessingDockWidget::exportPSEButtonClicked},
        {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel", QT_TR_NOOP("tooltip Export Abbrechen"), 36,
         &HDRPostProcessingDockWidget::exportCancelButtonClicked},
    };
    for (auto const& b : exportButtons) {
        auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(b.icon)), QStringLiteral("  ") + tr(b.text),
                                       m_pContent);
        button->setToolTip(QStringLiteral("<H3><p>") + tr(b.tip) + QStringLiteral("</p></H3><p></p>"));
        button->setFlat(true);
        button->setFixedHeight(b.height);
        // Without a main window the buttons work but keep their plain style. The cancel button is
        // told from the others by the address of its member.
        if (g_pHDRMainWindow) {
            if (b.member == &m_pExportCancelButton)
                g_pHDRMainWindow->SetButtonStyleRed(button);
            else
                g_pHDRMainWindow->SetButtonStyleGreen(button);
        }
        // Hidden until SetExportAreaByImportApplication decides which buttons fit the calling
        // program.
        button->hide();
        m_pLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, b.slot);
        *b.member = button;
    }
}

// The names are compared exactly, case included, so at most one export button shows and an unknown
// application shows none. The cancel button depends on the plugin type alone.
void HDRPostProcessingDockWidget::SetExportAreaByImportApplication(QString application, QString pluginType)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

namespace
{
// The send-back belongs to the main window; it is reached by name, as the
// merge dock does.
void sendToImportApplication()
{
    // The name is looked up at run time, so renaming the method in the main window still compiles
    // but makes this call fail. The direct connection runs it before returning here.
    if (g_pHDRMainWindow)
        QMetaObject::invokeMethod(g_pHDRMainWindow, "SendToImportApplication", Qt::DirectConnection);
}
} // namespace

// The three export buttons do the same and do not say which was pressed; the main window has to
// know the target itself.
void HDRPostProcessingDockWidget::exportLRButtonClicked() { sendToImportApplication(); }
void HDRPostProcessingDockWidget::exportPSButtonClicked() { sendToImportApplication(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { sendToImportApplication(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // Set first, so that the mode already holds while exit() runs.
    VX_UI_SetAskForSaveProjectMode(0);
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->exit();
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // A newer dock may have taken the place meanwhile; the test keeps an older one from clearing
    // its entry.
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::UpdateRadarLabel(float, float) {}

// Marks the main window's current preset; the dock's own one counts only when there is no main
// window. The flags are set before the signal so that receivers find them, and the signal goes out
// even when both are false.
void HDRPostProcessingDockWidget::UpdatePostProcessing(bool changed, bool fullRecompute)
{
    CPostProcessing* preset = g_pHDRMainWindow ? g_pHDRMainWindow->m_pCurrentPostProcessing : m_pPostProcessing;
    if (changed)
        PostProcessing::SetChanged(preset, true);
    if (fullRecompute)
        PostProcessing::SetFullRecompute(preset, true);
    emit updateCurrentPostProcessing();
}

// A tile for one preset. It keeps plain pointers to preset and dock, while label and buttons are
// its children and go with it.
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

// The call names no preset, so the picture comes from what PostProcessing holds at that moment and
// not from this tile's own preset.
void HDRPresetGroupBox::UpdateLabelPixmap() { m_pPictureLabel->setPixmap(PostProcessing::CreatePixmap(true, true)); }

void HDRPresetGroupBox::labelClicked()
{
    if (!m_pDock)
        return;
    // All highlights go first, then this tile gets its own; the other way round it would be wiped
    // as well.
    m_pDock->resetLabelHighlights();
    SetLabelHighlight(true);
    // The selection is stored before the signal, so a receiver that asks the dock already finds
    // this tile.
    m_pDock->SetSelectedPresetGroupBox(this);
    emit m_pDock->updatePostProcessing(m_pPostProcessing, this);
}

HDRPresetsDockWidget::HDRPresetsDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pPreviewTimer(new QTimer(this))
{
    g_pHDRPresetsDockWidget = this;
    // Single shot, because PreviewTick starts the timer again itself as long as it finds work.
    m_pPreviewTimer->setSingleShot(true);
    connect(m_pPreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::PreviewTick);
    // The connections are made only here, so the main window has to exist before this dock. The
    // signal with two arguments reports a chosen tile, the one with three asks for a preview.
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

// The content widget is the tile's parent and deletes it. The order of adding is also the order in
// which previews are made.
HDRPresetGroupBox* HDRPresetsDockWidget::AddPresetGroupBox(CPostProcessing* preset)
{
    auto* tile = new HDRPresetGroupBox(preset, this, m_pContent);
    m_pLayout->addWidget(tile);
    m_lstPresetGroupBoxes.append(tile);
    return tile;
}

// Drops the pending tick only; the tiles' states stay as they are.
void HDRPresetsDockWidget::StopAllPreviews() { m_pPreviewTimer->stop(); }

// Starts over from the first tile, also when a round is still under way. The flag is ignored.
void HDRPresetsDockWidget::CreateAllPreviews(bool)
{
    StopAllPreviews();
    resetCalculatedStates();
    m_pPreviewTimer->start(20);
}

// Does one tile per tick, so that the window can handle input between two previews. With three
// tiles the fourth tick finds nothing left to do and the timer stays stopped.
void HDRPresetsDockWidget::PreviewTick()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
        if (tile->m_bCalculated)
            continue;
        // Marked before the signal, so that a tick arriving while the preview is being made goes
        // on to the next tile instead of repeating this one.
        tile->m_bCalculated = true;
        emit updatePostProcessing(tile->m_pPostProcessing, tile, true);
        m_pPreviewTimer->start(20);
        // Leaving right after the signal also means that the loop never goes on over a list a
        // receiver may have changed.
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
        // Connected to clicked and not to toggled: setChecked from code does not emit it, so
        // reading the settings does not write them back.
        connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, [this] { ShowAlwaysToSettings(); });
    }
    ShowAlwaysFromSettings();
}

void HDRWelcomeWindow::ShowAlwaysFromSettings()
{
    // The file name is appended as it is, so the user folder must end with a separator.
    const QSettings settings(m_strUserFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    // A missing file or key counts as "show".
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
    // Without a check box the member's value is written unchanged, which is what Reset relies on.
    if (m_pShowAlwaysCheckBox)
        m_bShowAlways = m_pShowAlwaysCheckBox->isChecked();
    QSettings settings(m_strUserFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("ShowAlways"), m_bShowAlways);
    // Writes at once, so that the status below tells of this write; otherwise QSettings could put
    // it off.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cout << "HDRWelcomeWindow: could not write " << settings.fileName().toStdString() << std::endl;
}

void HDRWelcomeWindow::Reset()
{
    m_bShowAlways = true;
    if (m_pShowAlwaysCheckBox)
        m_pShowAlwaysCheckBox->setChecked(true);
    // Needed because setChecked alone does not emit clicked and would leave the file as it was.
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

// First of three steps: remember, disable, recover. Called after disableAllGroupboxStates it would
// store the cleared flags and lose the user's choice.
void HDRRAWDevelopmentWindow::rememberGroupboxStates()
{
    SExposurePrepareOptions const& o = CExposure::sm_PrepareOptions;
    m_bColorspaceRemembered = o.m_bColorspace;
    m_bRAWOptionsRemembered = false;
    m_bWhiteBalanceRemembered = o.m_bWhiteBalance;
    m_bDenoiseRemembered = o.m_bDenoise;
    m_bOptimizeRemembered = o.m_bOptimize;
    m_bAlignmentRemembered = o.m_bAlignment;
    m_bDeGhostRemembered = o.m_bDeGhost;
}

// The options are static and so shared by all exposures; clearing them here affects every user of
// them until recoverGroupboxStates runs.
void HDRRAWDevelopmentWindow::disableAllGroupboxStates()
{
    SExposurePrepareOptions& o = CExposure::sm_PrepareOptions;
    o.m_bColorspace = o.m_bWhiteBalance = o.m_bDenoise = o.m_bOptimize = o.m_bAlignment = o.m_bDeGhost = false;
}

// Puts back just the six flags that were cleared; other options changed in between keep their new
// values.
void HDRRAWDevelopmentWindow::recoverGroupboxStates()
{
    SExposurePrepareOptions& o = CExposure::sm_PrepareOptions;
    o.m_bColorspace = m_bColorspaceRemembered;
    o.m_bWhiteBalance = m_bWhiteBalanceRemembered;
    o.m_bDenoise = m_bDenoiseRemembered;
    o.m_bOptimize = m_bOptimizeRemembered;
    o.m_bAlignment = m_bAlignmentRemembered;
    o.m_bDeGhost = m_bDeGhostRemembered;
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

// Builds one HTML table per category under its heading. Entries must come grouped by category,
// since a category that returns later gets a second heading. The entries A, A, B give heading A
// with two rows, then heading B with one.
void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    // Cleared before the test, so a null helper leaves an empty text and not the old one.
    m_strText.clear();
    if (!helper)
        return;
    QString category;
    for (const CShortcutHelper::SEntry& entry : helper->GetShortcutList()) {
        if (entry.category != category) {
            // Closes the table of the category before; at the first category none is open yet. An
            // entry with an empty category at the start would open no table.
            if (!category.isEmpty())
                m_strText += QStringLiteral("</table>");
            category = entry.category;
            m_strText += QStringLiteral("<h3>") + category.toHtmlEscaped() + QStringLiteral("</h3><table>");
        }
        // Escaped because a shortcut such as "<" would otherwise be read as markup; NativeText
        // spells the keys as the platform does.
        m_strText += QStringLiteral("<tr><td>") + entry.key.toHtmlEscaped() + QStringLiteral("</td><td>") +
                     entry.sequence.toString(QKeySequence::NativeText).toHtmlEscaped() + QStringLiteral("</td></tr>");
    }
    // The loop closes a table only when the next one starts, so the last is closed here.
    if (!category.isEmpty())
        m_strText += QStringLiteral("</table>");
}
