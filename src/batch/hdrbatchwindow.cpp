/*
 * Builds the batch window and keeps its list of sequence boxes in step with the source folder, the
 * filters and the user's edits. A changed control stops loading and previews, clears the list and
 * scans again, while an edit of a sequence asks for fresh previews. Those run through a queue on
 * the GUI thread: startPreviewCalculation() creates it, calculatePreview() serves each request and
 * previewsFinished() starts a run that was waiting for them. A sequence is addressed by its slot,
 * its index in m_vecBatchExposures, and a removed box leaves a null there so that the other slots
 * keep their numbers. Showing the window saves engine and dock settings, and leaving it puts them
 * back.
 */
#include "hdrbatchwindow.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "VX_tsan.h"
#include "hdrbatchexposurewidget.h"
#include "hdrbatchpreviewqueue.h"
#include "hdrfiledialogs.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "kernelthreads.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>
#include <string>

// Group size from the match mode box: 0 for automatic grouping, 1 for single pictures, 2 to 9 for
// fixed groups.
unsigned HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
// Index into the presets dock's list of tiles, taken from the item data of the preset box.
unsigned HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
// Belongs to the window as a child widget. The static pointer outlives it, so the destructor sets
// it back to null and users have to check it.
QLabel* HDRBatchWindow::s_pPreviewLabel = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
bool HDRBatchWindow::s_bContextMenuOpen = false;
// This pointer and the cut label below are set and cleared together. A cut moves nothing yet: the
// picture stays in this box until it is pasted.
HDRBatchExposureWidget* HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;

namespace
{
// These are untranslated keys. QT_TRANSLATE_NOOP marks them for the translation tools, and tr()
// looks them up in the HDRBatchWindow context when they are shown.
const char* const kNoSource = QT_TRANSLATE_NOOP("HDRBatchWindow", "Bitte gültigen Quell & Zielordner wählen...");
const char* const kNoPictures = QT_TRANSLATE_NOOP("HDRBatchWindow", "Der Quellordner enthält keine Bilddateien.");

// One entry of the format box. The extension travels as item data and comes back through
// CurrentFormatExtension(), so the visible text can be translated freely.
struct SFormat {
    const char* text;
    const char* extension;
    bool hdr; // offered for 32-bit HDR files as well
};
// The order matters, because FillFormatComboBox() selects the first entry offered and
// defaultClicked() the second. With all formats listed these are .tif and .jpg; with the HDR
// formats alone they are .hdr and .exr.
const SFormat kFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif", false},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg", false},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff", false},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png", false},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2", false},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr", true},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr", true},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32", true},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm", true},
};

QString Styled(QString sheet)
{
    // The codes name the main window's colour scheme; without it the toolkit's look stays.
    return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF) : QString();
}

// Without a main window the default-constructed values apply, so callers need no null check of
// their own.
SOptionsValues Options() { return g_pHDRMainWindow ? g_pHDRMainWindow->OptionsValues() : SOptionsValues(); }

QLabel* RowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(125);
    return label;
}

// The row is created without a parent; the addLayout() call that places it hands it to the
// enclosing layout, which then deletes it.
QHBoxLayout* Row()
{
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    return row;
}

// Prints a separator and the given line to the batch log, but stays silent while the engine's
// kernel output is switched off.
void PrintBanner(const char* line)
{
    if (!VX_UI_GetShowExecuteKernelOutput())
        return;
    zoInfo(lcBatch).noquote().nospace() << QByteArray(62, '-') << "\n" << line;
}
} // namespace

// The key is looked up at run time, so a key without a translation appears in the tooltip as it is
// written in the code.
QString HDRBatchWindow::Tip(const char* key) const { return GUI::RichToolTip(tr(key)); }

// Builds all controls first, connects them next and applies the modes last. The preset box stays
// empty here; it is filled each time the window is shown, from the tiles the presets dock holds
// then.
HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock)
{
    // A starting capacity and not a limit: the list grows beyond 4096 slots by reallocating.
    m_vecBatchExposures.reserve(4096);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("batch"), QIcon()));
    setMouseTracking(true);

    m_pMainColumn = new QVBoxLayout();
    m_pMainColumn->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainColumn->setSpacing(8);
    ContentRow()->addLayout(m_pMainColumn);

    const auto lineEdit = [this] { return new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), this); };
    const auto pushButton = [this](const QString& text, int w, int h, const char* tip) {
        auto* b = new QPushButton(text, this);
        b->setFixedSize(w, h);
        b->setToolTip(Tip(tip));
        return b;
    };
    const auto comboBox = [this](const char* tip) {
        auto* c = new GUI::CComboBox(this, false);
        c->setToolTip(Tip(tip));
        return c;
    };

    // ---- Source and output
    auto* topRow = new QHBoxLayout();
    m_pMainColumn->addLayout(topRow);
    m_pSourceGroupBox = new QGroupBox(tr("Quelldaten"), this);
    auto* source = new QVBoxLayout(m_pSourceGroupBox);
    source->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    source->setSpacing(0);
    topRow->addWidget(m_pSourceGroupBox);
    {
        QHBoxLayout* row = Row();
        row->addWidget(RowLabel(tr("Quellordner:"), this));
        m_pSourceLineEdit = lineEdit();
        m_pSourceLineEdit->setFixedWidth(200);
        m_pSourceLineEdit->setFixedHeight(24);
        row->addWidget(m_pSourceLineEdit);
        row->addSpacing(8);
        m_pSourceButton = pushButton(QStringLiteral("..."), 64, 24, "Tooltip Quellpfad auswählen");
        row->addWidget(m_pSourceButton);
        source->addLayout(row);

        row = Row();
        row->addWidget(RowLabel(tr("Zuordnung:"), this));
        m_pMatchModeComboBox = comboBox("Zuordnungsverfahren wählen");
        m_pMatchModeComboBox->setFixedWidth(200);
        m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
        m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
        // The item data is the group size itself and continues the 0 and 1 above, so
        // matchModeSelected() can use it without a table.
        for (int n = 2; n <= 9; ++n)
            m_pMatchModeComboBox->addItem(tr("%1-Bilder Gruppierung").arg(n), n);
        row->addWidget(m_pMatchModeComboBox);
        source->addLayout(row);

        row = Row();
        row->addWidget(RowLabel(QStringLiteral(" "), this));
        m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), this);
        m_pRecursiveCheckBox->setToolTip(Tip("Checkbox rekursiv"));
        row->addWidget(m_pRecursiveCheckBox);
        source->addLayout(row);
    }
    m_pOutputGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    auto* output = new QVBoxLayout(m_pOutputGroupBox);
    output->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    output->setSpacing(0);
    topRow->addWidget(m_pOutputGroupBox);
    {
        QHBoxLayout* row = Row();
        row->addWidget(RowLabel(tr("Zielordner:"), this));
        m_pTargetLineEdit = lineEdit();
        m_pTargetLineEdit->setFixedWidth(200);
        m_pTargetLineEdit->setFixedHeight(24);
        row->addWidget(m_pTargetLineEdit);
        row->addSpacing(8);
        m_pTargetButton = pushButton(QStringLiteral("..."), 64, 24, "Tooltip Ausgabepfad auswählen");
        row->addWidget(m_pTargetButton);
        output->addLayout(row);

        row = Row();
        m_pFormatLabel = RowLabel(tr("Zielformat:"), this);
        row->addWidget(m_pFormatLabel);
        m_pFormatComboBox = comboBox("Speicherformat wählen");
        m_pFormatComboBox->setFixedWidth(200);
        row->addWidget(m_pFormatComboBox);
        output->addLayout(row);
    }
    m_pMainColumn->addSpacing(10);

    // ---- File filter
    m_pFilterGroupBox = new QGroupBox(tr("Dateifilter"), this);
    auto* filter = new QVBoxLayout(m_pFilterGroupBox);
    m_pMainColumn->addWidget(m_pFilterGroupBox);
    {
        QHBoxLayout* row = Row();
        row->addWidget(RowLabel(tr("Dateityp:"), this));
        m_pExtensionComboBox = comboBox("tooltip Dateiextension Filter wählen");
        m_pExtensionComboBox->setFixedSize(200, 22);
        m_pExtensionComboBox->addItem(tr("alle Bilder"), 63);
        m_pExtensionComboBox->addItem(tr("Kamera RAW"), 8);
        m_pExtensionComboBox->addItem(tr("Jpeg"), 1);
        m_pExtensionComboBox->addItem(tr("Tif"), 2);
        m_pExtensionComboBox->addItem(tr("Png"), 16);
        m_pExtensionComboBox->addItem(tr("HDR-Formate"), 4);
        row->addWidget(m_pExtensionComboBox);
        auto* gap = new QLabel(this);
        gap->setFixedWidth(97);
        row->addWidget(gap);
        row->addWidget(RowLabel(tr("Textfilter:"), this));
        m_pTextFilterLineEdit = lineEdit();
        m_pTextFilterLineEdit->setFixedSize(200, 22);
        m_pTextFilterLineEdit->setToolTip(Tip("tooltip Textfilter eingeben"));
        m_pTextFilterLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
        row->addWidget(m_pTextFilterLineEdit);
        filter->addLayout(row);
    }
    // Starts out equal to the field, so that an editing-finished signal without a change does not
    // cause a rescan in filterTextChanged().
    m_strTextFilter = m_pTextFilterLineEdit->text();
    m_pMainColumn->addSpacing(5);

    // ---- Processing
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    auto* processing = new QVBoxLayout(m_pProcessingGroupBox);
    m_pMainColumn->addWidget(m_pProcessingGroupBox);
    {
        QHBoxLayout* row = Row();
        row->addWidget(RowLabel(tr("Algorithmus:"), this));
        m_pOperatorComboBox = comboBox("Batch HDR Preset brova");
        m_pOperatorComboBox->setFixedWidth(230);
        m_pOperatorComboBox->setMaxVisibleItems(15);
        // The dock's first entry stands for its own settings, which a batch run does not offer.
        if (m_pOperatorDock && m_pOperatorDock->m_pPresetComboBox)
            for (int i = 1; i < m_pOperatorDock->m_pPresetComboBox->count(); ++i)
                m_pOperatorComboBox->addItem(m_pOperatorDock->m_pPresetComboBox->itemText(i));
        row->addWidget(m_pOperatorComboBox);
        m_pPresetLabel = RowLabel(tr("PP Voreinstellung:"), this);
        row->addWidget(m_pPresetLabel);
        m_pPresetComboBox = comboBox("Batch PostProcessing Preset");
        m_pPresetComboBox->setFixedWidth(170);
        m_pPresetComboBox->setMaxVisibleItems(15);
        row->addWidget(m_pPresetComboBox);
        processing->addLayout(row);

        row = Row();
        m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
        m_pOptimizerCheckBox->setToolTip(Tip("tooltip automatische Bildoptimierung"));
        row->addWidget(m_pOptimizerCheckBox);
        processing->addLayout(row);
        processing->addSpacing(8);
    }
    m_pMainColumn->addSpacing(10);

    // ---- Sequences
    m_pSequenceGroupBox = new QGroupBox(tr("Bildsequenzen"), this);
    auto* sequences = new QVBoxLayout(m_pSequenceGroupBox);
    m_pMainColumn->addWidget(m_pSequenceGroupBox);
    {
        auto* row = new QHBoxLayout();
        row->setAlignment(Qt::AlignHCenter);
        row->setSpacing(40);
        m_pAllActiveButton = pushButton(tr("Button alle Sequenzen aktivieren"), 250, 18, "alle Sequenzen aktivieren");
        m_pAllInactiveButton =
            pushButton(tr("Button alle Sequenzen deaktivieren"), 250, 18, "alle Sequenzen deaktivieren");
        m_pOnePicButton = pushButton(tr("Button 1-Bild Sequenzen entfernen"), 250, 18, "1-Bild Sequenzen entfernen");
        // Shares the row with the three batch buttons, but setWindowMode() shows it in the browser
        // mode and those three in the batch mode.
        m_pLoadSelectedButton = pushButton(tr("Button selektierte einladen"), 300, 24, "Selektierte Bilder einladen");
        for (QPushButton* b : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicButton, m_pLoadSelectedButton})
            row->addWidget(b);
        sequences->addLayout(row);

        m_pScrollArea = new QScrollArea(this);
        m_pScrollArea->setAlignment(Qt::AlignTop);
        m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pScrollArea->setMinimumWidth(802);
        m_pScrollContent = new QWidget(m_pScrollArea);
        m_pScrollContent->setContentsMargins(-6, 5, 11, 5);
        m_pListLayout = new QVBoxLayout(m_pScrollContent);
        m_pListLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Keeps the content widget at the size its layout asks for, so the scrollable area follows
        // as boxes are added, hidden or removed.
        m_pListLayout->setSizeConstraint(QLayout::SetFixedSize);
        // Boxes are appended, and with this direction the newest one stands at the top. The list
        // therefore shows the highest slot first, which is also the order in which the run works
        // through the slots.
        m_pListLayout->setDirection(QBoxLayout::BottomToTop);
        m_pScrollArea->setWidget(m_pScrollContent);
        // Without a screen the height counts as 0, which gives the smaller list height of 120.
        const QScreen* screen = QGuiApplication::primaryScreen();
        m_pScrollArea->setFixedHeight(InitialListHeight(screen ? screen->geometry().height() : 0));
        sequences->addWidget(m_pScrollArea);
    }
    m_pMainColumn->addSpacing(8);

    m_pStatusLabel = new QLabel(this);
    m_pMainColumn->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setEnabled(false);
    m_pMainColumn->addWidget(m_pProgressBar);

    // ---- Buttons
    {
        auto* row = new QHBoxLayout();
        m_pDefaultButton = pushButton(QString(), 34, 34, "Stapelverarbeitung auf Standardwerte zurücksetzen");
        m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()));
        row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
        row->addStretch();
        m_pCancelButton = pushButton(tr("Abbrechen"), 106, 34, "Stapelverarbeitung Abbrechen");
        row->addWidget(m_pCancelButton);
        row->addSpacing(12);
        m_pStartButton = pushButton(QString(), 106, 34, "Stapelverarbeitung starten");
        row->addWidget(m_pStartButton);
        m_pEndButton = pushButton(tr("Batchbutton Beenden"), 106, 34, "Browser beenden");
        m_pEndButton->hide();
        row->addWidget(m_pEndButton, 0, Qt::AlignRight | Qt::AlignBottom);
        if (g_pHDRMainWindow) {
            g_pHDRMainWindow->SetButtonStyleCancel(m_pCancelButton);
            g_pHDRMainWindow->SetButtonStyleApply(m_pStartButton);
        }
        m_pMainColumn->addLayout(row);
    }

    // Connected after the boxes above were filled. The first item added to an empty combo box
    // changes its current index, so an earlier connection would have started rescans and previews
    // in a half-built window.
    connect(m_pSourceLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    // Shares its slot with the source field. pathChanged() looks at the source alone, so editing
    // the target with a scanned source in place leaves the list as it is.
    connect(m_pTargetLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    connect(m_pExtensionComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);
    connect(m_pTextFilterLineEdit, &GUI::CLineEdit::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);
    connect(m_pOperatorComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    connect(m_pOnePicButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    connect(m_pLoadSelectedButton, &QPushButton::clicked, this, &HDRBatchWindow::loadSelectedClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    // In the browser mode this button takes the place of the cancel button and closes the window
    // through the same slot.
    connect(m_pEndButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);

    // Lists every format, since the HDR mode is still 0 at this point. A later setHDRMode() does
    // not refill the box; the next show does.
    FillFormatComboBox();
    setWindowMode(0);
    setHDRMode(0);

    CreateInfoArea();
    // One pixel in size while there is nothing to show; clearPreviewLabel() brings it back to
    // that.
    s_pPreviewLabel = new QLabel(this);
    s_pPreviewLabel->setFixedSize(1, 1);
    if (InfoColumn())
        InfoColumn()->addWidget(s_pPreviewLabel);
    s_pPreviewLabel->setVisible(true);
}

// The run has to end first, because its worker reads this window and its boxes. The cut and the
// preview label are cleared while the child widgets still exist: ForgetCut() touches the cut
// label, and Qt deletes the children only after this body has finished.
HDRBatchWindow::~HDRBatchWindow()
{
    EndRun();
    ReleaseLoadThreads();
    stopPreviewCalculation();
    ForgetCut();
    clearPreviewLabel();
    s_pPreviewLabel = nullptr;
}

// ---------------------------------------------------------------- modes and sizes

int HDRBatchWindow::InitialListHeight(int screenHeight) { return screenHeight > 899 ? 405 : 120; }

// The browser mode ignores `small` and keeps at least 265, the batch mode at least 120. With a
// main window 1080 high the list gets 1080 - 500 = 580 in the browser and 1080 - 590 = 490 in the
// batch window; a height of 0 gives the two minimum values.
int HDRBatchWindow::ListHeight(int mainWindowHeight, int windowMode, bool small)
{
    if (windowMode != 0)
        return std::max(mainWindowHeight - 500, 265);
    return small ? 120 : std::max(mainWindowHeight - 590, 120);
}

void HDRBatchWindow::setWindowSize(bool small)
{
    // The parent's top-level window sets the measure, with the main window as the fallback. If
    // neither exists the height is 0 and ListHeight() answers with its minimum.
    const QWidget* main = parentWidget() ? parentWidget()->window() : g_pHDRMainWindow;
    const int height = main ? main->geometry().height() : 0;
    m_pScrollArea->setFixedHeight(ListHeight(height, m_iWindowMode, small));
}

// Mode 0 is the batch window, any other value the sequence browser, which has no processing,
// output or run controls and offers loading the selected pictures instead.
void HDRBatchWindow::setWindowMode(int mode)
{
    // Stored before anything else, because setWindowSize() below reads it to choose the list
    // height.
    m_iWindowMode = mode;
    const bool batch = mode == 0;
    setWindowTitle(batch ? tr("Stapelverarbeitung") : tr("Bildsequenz-Browser"));
    m_pSourceLineEdit->setFixedWidth(batch ? 200 : 627);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pProcessingGroupBox, m_pOutputGroupBox, m_pAllActiveButton,
                                                      m_pAllInactiveButton, m_pOnePicButton, m_pDefaultButton,
                                                      m_pCancelButton, m_pStartButton})
        w->setVisible(batch);
    m_pStatusLabel->setVisible(true);
    m_pLoadSelectedButton->setVisible(!batch);
    m_pEndButton->setVisible(!batch);
    setWindowSize(false);
    m_pListLayout->setSpacing(batch ? 12 : 19);
}

// Mode 0 offers the post-processing preset and the optimiser; any other mode hides them, as the
// run fuses straight to an HDR file then. The format list is not refilled here, so the mode has to
// be set before the window is shown.
void HDRBatchWindow::setHDRMode(int mode)
{
    m_iHDRMode = mode;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pPresetLabel, m_pPresetComboBox, m_pOptimizerCheckBox})
        w->setVisible(mode == 0);
}

// ---------------------------------------------------------------- formats

void HDRBatchWindow::FillFormatComboBox()
{
    m_pFormatComboBox->clear();
    // In mode 0 every format is offered, otherwise the ones flagged for 32-bit HDR. The entry's
    // position therefore differs between the modes, and the extension has to be read from the item
    // data, not from the index.
    for (const SFormat& format : kFormats)
        if (m_iHDRMode == 0 || format.hdr)
            m_pFormatComboBox->addItem(QIcon(), tr(format.text), QString::fromLatin1(format.extension));
    m_pFormatComboBox->setCurrentIndex(0);
}

// With nothing selected the item data is invalid and the result is an empty string.
QString HDRBatchWindow::CurrentFormatExtension() const { return m_pFormatComboBox->currentData().toString(); }

// ---------------------------------------------------------------- show and leave

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    // Shown from inside a computation, the window works inside it: its own work must not wait for that one's end.
    m_iEventPumpBase = HDRProgressThread::EventPumpDepth();
    // A depth and not a flag: pipeline runs already open when the window appears are accepted,
    // while one nested deeper makes InsideAComputation() hold the previews back.
    m_iPipelineRunBase = PostProcessing::RunDepth();
    // If this is true, InsideAComputation() leaves the main window's busy state out of account
    // until the next show.
    m_bMainWindowBusyBase = g_pHDRMainWindow && g_pHDRMainWindow->IsBusy();
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

// Saves the engine and dock settings in members and switches them to what the batch work needs.
// DoLeaveBatchWindowActions() is the counterpart, so a setting newly changed here has to be
// restored there.
void HDRBatchWindow::DoShowBatchWindowActions()
{
    // Comes before the kernel output is switched off below; after that the banner would be
    // suppressed.
    PrintBanner("HDRBatchWindow::DoShowBatchWindowActions()");
    VX_UI_SetIsBatchMode(1);
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->LoadAllTexturesIfNeeded();
    if (g_pHDRPostProcessingDockWidget) {
        m_iSavedStructureType = g_pHDRPostProcessingDockWidget->getStructureType();
        g_pHDRPostProcessingDockWidget->setStructureType(0);
    }
    m_iSavedKernelOutput = VX_UI_GetShowExecuteKernelOutput();
    VX_UI_SetShowExecuteKernelOutput(0);
    m_iSavedTonemappingMultipleMode = VX_UI_GetTonemappingMultipleMode();
    VX_UI_SetTonemappingMultipleMode(0);
    if (g_pHDRPostProcessingDockWidget) {
        // The optimiser buttons have to be remembered before optimizerModeClicked() sets them all
        // to the state of this window's checkbox, otherwise there would be nothing to recover on
        // leaving.
        g_pHDRPostProcessingDockWidget->RememberOptimizerForBatchProcessing();
        optimizerModeClicked();
    }
    setStyleSheet(Styled(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    if (s_pPreviewLabel)
        s_pPreviewLabel->setStyleSheet(Styled(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    if (g_pInfoDockWidget) {
        // Kept in the dock itself and put back by done(), not together with the engine settings.
        g_pInfoDockWidget->m_sSavedText = g_pInfoDockWidget->GetText();
        g_pInfoDockWidget->UpdateText(m_iWindowMode == 0 ? tr("HDRBatchWindow Infotext brova")
                                                         : tr("HDRBatchWindowBrowser Infotext brova"));
    }
    {
        // Clearing and filling change the current index. Unblocked, that would call
        // presetSelected() and start previews with a list that is still being built.
        const QSignalBlocker quiet(m_pPresetComboBox);
        m_pPresetComboBox->clear();
        if (m_pPresetsDock)
            for (int i = 0; i < m_pPresetsDock->m_lstPresetGroupBoxes.size(); ++i)
                m_pPresetComboBox->addItem(m_pPresetsDock->m_lstPresetGroupBoxes[i]->title(), i);
    }
    // Has to come before the dropped folder is entered, because it empties the source field.
    defaultClicked();
    if (!m_strDragDropFolder.isEmpty()) {
        // Copied and cleared first, so the folder serves this one showing. Setting the text below
        // leads to pathChanged(), which starts the scan.
        const QString folder = m_strDragDropFolder;
        m_strDragDropFolder.clear();
        m_pSourceLineEdit->setText(folder);
    }
    // The results of the previous showing are dropped here and not on closing, so they can still
    // be read after the window has closed.
    m_vecResultSeries.clear();
    m_lstResultFiles.clear();
    // Read before the mode is switched off on the next line, so that leaving the window can put it
    // back.
    m_iSavedPanoramaMode = VX_UI_GetPanoramaMode();
    VX_UI_SetPanoramaMode(0);
    // Rebuilds the list for the HDR mode now set, which may have changed since the last showing,
    // and selects its first entry.
    FillFormatComboBox();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    // Closing can pass through closeEvent() and reject() alike. The batch mode flag, cleared at
    // the end, makes the second pass do nothing; it would otherwise overwrite settings changed
    // after the first.
    if (!VX_UI_GetIsBatchMode())
        return;
    PrintBanner("HDRBatchWindow::DoLeaveBatchWindowActions()");
    VX_UI_SetShowExecuteKernelOutput(m_iSavedKernelOutput);
    VX_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->setStructureType(m_iSavedStructureType);
    VX_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->RecoverOptimizerForBatchProcessing();
    VX_UI_SetIsBatchMode(0);
}

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    // The run's worker uses the sequences until it ends.
    if (IsRunning()) {
        // An ignored close event keeps the window open, and with it the boxes the worker is using.
        event->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

// The Escape key of a dialog arrives here without a close event, so the check for a run and the
// restoring of the settings are needed here too.
void HDRBatchWindow::reject()
{
    if (IsRunning())
        return;
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::done(int r)
{
    if (IsRunning())
        return;
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(g_pInfoDockWidget->m_sSavedText);
    // Emptying the source field stops loading and previews and deletes the boxes by way of
    // pathChanged(), so a closed window does not hold on to the pictures. The result lists are not
    // touched.
    defaultClicked();
    VX_UI_SetAnimCount(0.0f);
    HDRInfoDialog::done(r);
}

// ---------------------------------------------------------------- the reset

bool HDRBatchWindow::ApplyAlgorithmInDock(const QString& text)
{
    if (!m_pOperatorDock || !m_pOperatorDock->m_pPresetComboBox)
        return false;
    QComboBox* presets = m_pOperatorDock->m_pPresetComboBox;
    // Found by its text, because the two boxes are numbered differently: this window leaves out
    // the dock's first entry, so its index 0 is index 1 there.
    const int index = presets->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    // The dock applies the preset; its change signal would merge the main window's series again.
    const bool blocked = m_pOperatorDock->blockSignals(true);
    // Setting the index that is already current emits no signal, so the dock's handler is called
    // directly to apply the preset again.
    if (presets->currentIndex() == index)
        m_pOperatorDock->comboBoxIndexChanged(index);
    else
        presets->setCurrentIndex(index);
    // Restores the earlier state instead of plainly unblocking, in case a caller had already
    // blocked the dock.
    m_pOperatorDock->blockSignals(blocked);
    return true;
}

// Resets by setting the controls, whose slots then do the actual work: stopping, clearing and
// applying. It runs on each show, on closing and from the reset button.
void HDRBatchWindow::defaultClicked()
{
    // Emptied first, so that pathChanged() has stopped the loading and cleared the list before the
    // match mode below can ask for a rescan.
    m_pSourceLineEdit->setText(QString());
    m_pRecursiveCheckBox->setChecked(Options().bBatchRecursive);
    m_pMatchModeComboBox->setCurrentIndex(0);
    m_pTargetLineEdit->setText(QString());
    if (m_pFormatComboBox->count() > 1)
        m_pFormatComboBox->setCurrentIndex(1);
    if (m_pOperatorComboBox->count() > 1)
        m_pOperatorComboBox->setCurrentIndex(1);
    // The line above applies the algorithm through operatorSelected() when the index changes. This
    // explicit call also covers an unchanged index, where the dock may have been set to something
    // else meanwhile.
    if (Options().bResetHDRAlgorithm)
        ApplyAlgorithmInDock(m_pOperatorComboBox->currentText());
    // Ends up as the last tile flagged as calculated, or 0 if there is none. Tile and preset box
    // share their numbering, because the box is filled in the order of the tiles.
    int applied = 0;
    if (m_pPresetsDock)
        for (int i = 0; i < m_pPresetsDock->m_lstPresetGroupBoxes.size(); ++i)
            if (m_pPresetsDock->m_lstPresetGroupBoxes[i]->m_bCalculated)
                applied = i;
    // Also covers an empty box: with a count of 0 even index 0 fails the test and nothing is
    // selected.
    if (applied < m_pPresetComboBox->count())
        m_pPresetComboBox->setCurrentIndex(applied);
    // Written after the controls were reset, as their slots set the status line and the start
    // button themselves.
    m_pStatusLabel->setText(tr(kNoSource));
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    clearPreviewLabel();
    SetSequenceButtonsEnabled(false);
    QMutexLocker lock(&m_Mutex);
    // Withdraws a start that is still waiting for the previews; otherwise previewsFinished() would
    // begin a run after the reset.
    m_bStartRequested = false;
}

// ---------------------------------------------------------------- folders and rescans

void HDRBatchWindow::ChooseFolder(GUI::CLineEdit* field, int pathKind, const QString& title)
{
    // The dialog opens at the folder in the field. If that is empty, the folder from the options
    // is used, and failing that the one last chosen.
    QString folder = field->text();
    const QString optionsFolder = g_pOptionsWindow ? g_pOptionsWindow->GetPath(pathKind) : QString();
    if (folder.isEmpty()) {
        if (g_pHDRMainWindow)
            folder = g_pHDRMainWindow->pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        if (!optionsFolder.isEmpty())
            folder = optionsFolder;
    }
    const QString chosen = HDRFileDialogs::GetExistingDirectory(this, title, folder);
    // A cancelled dialog returns an empty path; the field and the list then stay as they are.
    if (chosen.isEmpty())
        return;
    // The last folder is remembered only when the options prescribe none, since a prescribed
    // folder takes precedence the next time anyway.
    if (optionsFolder.isEmpty() && g_pHDRMainWindow)
        g_pHDRMainWindow->pathToFolderSettings(chosen, QStringLiteral("lastDialogPath"), false);
    // Emptied first, so that choosing the folder already shown scans it again.
    field->setText(QString());
    field->setText(chosen);
}

void HDRBatchWindow::selectSource()
{
    ChooseFolder(m_pSourceLineEdit, HDROptionsWindow::ePATH_SERIES, tr("Quellpfad auswählen"));
}

void HDRBatchWindow::selectTarget()
{
    ChooseFolder(m_pTargetLineEdit, HDROptionsWindow::ePATH_RESULTS, tr("Zielpfad auswählen"));
}

void HDRBatchWindow::pathChanged(QString)
{
    const QString text = m_pSourceLineEdit->text();
    const QFileInfo info(text);
    // The source field reports every change of its text, so this is also reached for half-typed
    // paths. Anything but an absolute path to an existing directory empties the list.
    if (text.isEmpty() || info.isRelative() || !info.isDir()) {
        stopImageLoading();
        stopPreviewCalculation();
        // Forgotten so that entering the same folder again counts as a change and is scanned.
        m_strScannedSourceFolder.clear();
        clearBatchExposures();
        m_pStatusLabel->setText(tr(kNoSource));
        return;
    }
    // Reached from the target field as well; an unchanged source must not throw away the list and
    // the user's edits in it.
    if (text == m_strScannedSourceFolder)
        return;
    m_strScannedSourceFolder = text;
    startImageLoading();
}

// Scans the same folder again after a filter or grouping change. Loading and previews are stopped
// before the boxes are deleted, as a preview request would otherwise meet a list that is being
// taken down.
void HDRBatchWindow::Rescan()
{
    stopImageLoading();
    stopPreviewCalculation();
    clearBatchExposures();
    startImageLoading();
}

void HDRBatchWindow::extensionSelected(int) { Rescan(); }
void HDRBatchWindow::recursiveClicked() { Rescan(); }

void HDRBatchWindow::filterTextChanged()
{
    // Leaving the field without a change must not discard the list with the user's cuts and check
    // marks.
    if (m_pTextFilterLineEdit->text() == m_strTextFilter)
        return;
    m_strTextFilter = m_pTextFilterLineEdit->text();
    Rescan();
}

void HDRBatchWindow::matchModeSelected(int)
{
    // Stored before the rescan, so the list that is cleared and built next belongs to the new
    // grouping.
    s_uiNumExposuresPerSeries = m_pMatchModeComboBox->currentData().toUInt();
    Rescan();
}

// ---------------------------------------------------------------- algorithm, preset, optimiser

void HDRBatchWindow::operatorSelected(int)
{
    // m_Mutex has to be recursive: startPreviewCalculation() and stopPreviewCalculation() lock it
    // again on this same thread.
    QMutexLocker lock(&m_Mutex);
    ApplyAlgorithmInDock(m_pOperatorComboBox->currentText());
    // The two -1 values stand for all slots. The merge is redone, because the algorithm determines
    // the merged picture itself.
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int)
{
    QMutexLocker lock(&m_Mutex);
    s_uiCurrentPPPresetIdx = m_pPresetComboBox->currentData().toUInt();
    // A preset acts on the merged picture, so the previews are asked for without repeating the
    // merge.
    startPreviewCalculation(-1, -1, false);
}

// Passes the checkbox on to the optimiser buttons of the post-processing dock. Their earlier state
// is saved when the window is shown and recovered when it is left.
void HDRBatchWindow::optimizerModeClicked()
{
    if (!g_pHDRPostProcessingDockWidget)
        return;
    if (m_pOptimizerCheckBox->isChecked())
        g_pHDRPostProcessingDockWidget->SetAllOptimizerButtonsActive();
    else
        g_pHDRPostProcessingDockWidget->SetAllOptimizerButtonsInActive();
}

// ---------------------------------------------------------------- the folder scan and the run

void HDRBatchWindow::cancelClicked() { close(); }

// ---------------------------------------------------------------- the sequence list

HDRBatchExposureWidget* HDRBatchWindow::BatchExposure(int slot) const
{
    // Null stands for two cases: a slot outside the list and a slot whose box was removed. Callers
    // treat both alike.
    return slot >= 0 && slot < m_vecBatchExposures.size() ? m_vecBatchExposures[slot] : nullptr;
}

int HDRBatchWindow::SlotOf(const HDRBatchExposureWidget* box) const
{
    // Without this check a null box would match the first emptied slot and be reported as present.
    if (!box)
        return -1;
    for (int i = 0; i < m_vecBatchExposures.size(); ++i)
        if (m_vecBatchExposures[i] == box)
            return i;
    return -1;
}

void HDRBatchWindow::UpdateSequenceTitle(int shown)
{
    m_pSequenceGroupBox->setTitle(tr("Bildsequenzen") + QStringLiteral(": %1").arg(shown));
}

void HDRBatchWindow::SetSequenceButtonsEnabled(bool enabled)
{
    for (QPushButton* b : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicButton, m_pLoadSelectedButton})
        b->setEnabled(enabled);
}

HDRBatchExposureWidget* HDRBatchWindow::addBatchExposureSeries(CExposureBatch* picture)
{
    // Every window mode other than 0 is passed to the box as 1.
    auto* box = new HDRBatchExposureWidget(m_iWindowMode == 0 ? 0 : 1, m_pScrollContent);
    m_pListLayout->addWidget(box);
    // The index gained here is the box's slot. It stays valid until clearBatchExposures() empties
    // the whole list.
    m_vecBatchExposures.append(box);
    box->AddExposureBatch(picture);
    UpdateSequenceTitle(getNumVisibleBatchExposures());
    if (m_vecBatchExposures.size() <= 10)
        m_pScrollContent->adjustSize();
    clearPreviewLabel();
    return box;
}

// Returns false if the slot has no box or the box does not accept the picture. The picture then
// still belongs to the caller.
bool HDRBatchWindow::appendToBatchExposureSeries(int slot, CExposureBatch* picture)
{
    HDRBatchExposureWidget* box = BatchExposure(slot);
    return box && box->AddExposureBatch(picture);
}

// Deletes the box for good, so it must not be called from a signal of that same box; the context
// menu slots use disableBatchExposure() instead.
void HDRBatchWindow::removeBatchExposure(quint32 exp)
{
    HDRBatchExposureWidget* box = BatchExposure(int(exp));
    if (!box)
        return;
    // The cut has to be forgotten while the box still exists, because ForgetCut() enables the cut
    // label again.
    if (box == s_pCurrentlyCutBatchExposure)
        ForgetCut();
    m_pListLayout->removeWidget(box);
    delete box;
    // The slot is emptied and not erased. Erasing would shift the later boxes and misdirect slot
    // numbers already sent by the preview queue or the run.
    m_vecBatchExposures[int(exp)] = nullptr;
    UpdateSequenceTitle(getNumVisibleBatchExposures());
}

// Takes a sequence out of the list without deleting its box. Context menu slots arrive here from a
// signal of the very box concerned, and control returns into that box afterwards. Its series is
// released, and the slot keeps its number.
void HDRBatchWindow::disableBatchExposure(quint32 exp)
{
    if (m_pProcessThread)
        VX_TsanAcquire(m_pProcessThread); // the run's queued signal: it has passed this box
    HDRBatchExposureWidget* box = BatchExposure(int(exp));
    if (!box)
        return;
    if (box == s_pCurrentlyCutBatchExposure)
        ForgetCut();
    clearPreviewLabel();
    box->setChecked(false);
    // An explicit hide() also sets the widget attribute by which getNumVisibleBatchExposures()
    // tells removed boxes from new ones that are not yet on screen.
    box->hide();
    box->DeleteExposureSeries();
    UpdateSequenceTitle(getNumVisibleBatchExposures());
}

void HDRBatchWindow::refreshBatchExposures()
{
    for (HDRBatchExposureWidget* box : m_vecBatchExposures)
        if (box)
            box->RefreshExposureSeries(true);
}

void HDRBatchWindow::clearBatchExposures()
{
    {
        // The lock covers the flag alone and is released before the boxes are deleted.
        QMutexLocker lock(&m_Mutex);
        m_bCancelRequested = false;
    }
    // Comes before the deletion, as it still touches the cut label inside one of the boxes.
    ForgetCut();
    for (int i = m_vecBatchExposures.size() - 1; i >= 0; --i) {
        if (HDRBatchExposureWidget* box = m_vecBatchExposures[i]) {
            m_pListLayout->removeWidget(box);
            delete box;
        }
    }
    // From here on old slot numbers mean nothing, which is why callers stop the previews before
    // clearing.
    m_vecBatchExposures.clear();
    m_pSequenceGroupBox->setTitle(tr("Bildsequenzen"));
    clearPreviewLabel();
    SetSequenceButtonsEnabled(false);
}

int HDRBatchWindow::getNumVisibleBatchExposures() const
{
    // Example: of five slots with one null and one box hidden by disableBatchExposure(), three are
    // counted, even if one of those three was added just now and is not painted yet.
    int shown = 0;
    // A box added to the open window is shown only by the next event loop pass; hidden ones were hidden on purpose.
    for (const HDRBatchExposureWidget* box : m_vecBatchExposures)
        if (box && !(box->isHidden() && box->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            ++shown;
    return shown;
}

void HDRBatchWindow::SetContextMenuEnabledAndConnect(HDRBatchExposureWidget* box)
{
    if (!box)
        return;
    // Lets this method be called repeatedly for the same box. A doubled connection would run each
    // menu action twice, removing or pasting more than was asked for.
    const auto once = Qt::UniqueConnection;
    connect(box, &HDRBatchExposureWidget::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject,
            once);
    connect(box, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries, once);
    connect(box, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries, once);
    connect(box, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure, once);
    connect(box, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure, once);
    connect(box, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure, once);
    box->m_bContextMenuEnabled = true;
}

void HDRBatchWindow::clearPreviewLabel()
{
    // Null until the end of the constructor and again after the destructor, so the check is
    // needed.
    if (s_pPreviewLabel) {
        s_pPreviewLabel->clear();
        s_pPreviewLabel->setFixedSize(1, 1);
    }
    // Reset along with the picture, so the pointer does not outlast a label whose box is about to
    // be deleted.
    s_pCurrentExposureLabel = nullptr;
}

// Gives up a pending cut: the disabled label is enabled again and both pointers become null.
// Without a cut it does nothing, so callers need not check first.
void HDRBatchWindow::ForgetCut()
{
    if (s_pCurrentlyCutExposureLabel)
        s_pCurrentlyCutExposureLabel->setEnabled(true);
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

void HDRBatchWindow::allActiveClicked()
{
    for (HDRBatchExposureWidget* box : m_vecBatchExposures)
        if (box && box->isEnabled())
            box->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget* box : m_vecBatchExposures)
        if (box && box->isEnabled())
            box->setChecked(false);
}

void HDRBatchWindow::onepicSeriesClicked()
{
    for (int i = 0; i < m_vecBatchExposures.size(); ++i) {
        HDRBatchExposureWidget* box = m_vecBatchExposures[i];
        // Hides the box and leaves the list length alone, so the loop index stays right.
        if (box && box->m_pExposureSeries && box->isEnabled() && box->m_pExposureSeries->Count() == 1)
            disableBatchExposure(quint32(i));
    }
}

void HDRBatchWindow::loadSelectedClicked()
{
    m_lstResultFiles.clear();
    for (HDRBatchExposureWidget* box : m_vecBatchExposures) {
        if (!box || !box->m_pExposureSeries)
            continue;
        const int n = box->m_pExposureSeries->Count();
        // The index serves both the box's labels and the exposures of its series, so the two have
        // to stay in the same order.
        for (int i = 0; i < n; ++i)
            if (box->ExposureLabelIsChecked(i))
                m_lstResultFiles << box->m_pExposureSeries->m_vecExposures[size_t(i)]->m_strFilePath;
    }
    if (!m_lstResultFiles.isEmpty()) {
        // Closes after the click has been handled. Closing deletes the boxes, but the result list
        // holds its own strings and survives that.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Bitte wählen Sie eine oder mehrere Dateien aus."),
                      QString(), tr("Ok"));
    box.exec();
}

// ---------------------------------------------------------------- the boxes' context menus

HDRBatchExposureWidget* HDRBatchWindow::SendingBox(int& slot)
{
    // sender() is valid only inside a slot called by a signal, so this works for the context menu
    // slots and not from ordinary calls. SlotOf() then rejects a sender that is not in the list.
    auto* box = qobject_cast<HDRBatchExposureWidget*>(sender());
    slot = SlotOf(box);
    return slot < 0 ? nullptr : box;
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    int slot = -1;
    HDRBatchExposureWidget* box = SendingBox(slot);
    if (!box)
        return;
    box->RememberFilePaths();
    // Copied out of the box, because closing the window deletes it.
    m_vecResultSeries = box->m_vecFilesToOpen;
    // Delayed because closing ends in clearBatchExposures(), which would delete this box while its
    // own signal is still being handled.
    QTimer::singleShot(5, this, &QWidget::close);
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    int slot = -1;
    if (SendingBox(slot))
        disableBatchExposure(quint32(slot));
}

void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* pExposureLabel)
{
    int slot = -1;
    HDRBatchExposureWidget* box = SendingBox(slot);
    if (!box || !pExposureLabel)
        return;
    // There is one cut at a time: an earlier one is given up and its label enabled again before
    // the new one is marked.
    ForgetCut();
    pExposureLabel->setEnabled(false);
    s_pCurrentlyCutBatchExposure = box;
    s_pCurrentlyCutExposureLabel = pExposureLabel;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    int slot = -1;
    HDRBatchExposureWidget* box = SendingBox(slot);
    HDRBatchExposureWidget* cutBox = s_pCurrentlyCutBatchExposure;
    HDRExposureLabel* cutLabel = s_pCurrentlyCutExposureLabel;
    // Pasting into the box the picture was cut from counts as taking the cut back, so nothing is
    // moved.
    if (!box || !cutBox || !cutLabel || cutBox == box) {
        ForgetCut();
        return;
    }
    cutLabel->setEnabled(true);
    // The box hands the picture over, and from here this method is responsible for it until the
    // target box has accepted it.
    if (CExposure* picture = cutBox->RemoveExposureBatch(cutLabel, false)) {
        // Only batch pictures live in the boxes.
        if (!box->AddExposureBatch(static_cast<CExposureBatch*>(picture)))
            delete picture;
        box->RefreshExposureSeries(true);
        const int cutSlot = SlotOf(cutBox);
        // A source box that lost its last picture is taken out of the list. Its slot is looked up
        // beforehand, as the previews below need it as well.
        if (cutBox->NumExposures() > 0)
            cutBox->RefreshExposureSeries(true);
        else if (cutSlot >= 0)
            disableBatchExposure(quint32(cutSlot));
        // The two changed sequences are merged again; the others keep their previews.
        startPreviewCalculation(cutSlot, slot, true);
    }
    ForgetCut();
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* pExposureLabel)
{
    int slot = -1;
    HDRBatchExposureWidget* box = SendingBox(slot);
    if (!box || !pExposureLabel)
        return;
    pExposureLabel->setEnabled(true);
    // If this very label was cut, the cut ends here, before its picture leaves the box. Otherwise
    // a later paste would look for a picture that has moved.
    if (pExposureLabel == s_pCurrentlyCutExposureLabel)
        ForgetCut();
    CExposure* picture = box->RemoveExposureBatch(pExposureLabel, false);
    if (!picture)
        return;
    box->RefreshExposureSeries(true);
    HDRBatchExposureWidget* fresh = addBatchExposureSeries(static_cast<CExposureBatch*>(picture));
    SetContextMenuEnabledAndConnect(fresh);
    // The new box was appended and so appears at the top of the list; scrolling to the minimum
    // brings it into view.
    m_pScrollArea->verticalScrollBar()->setValue(m_pScrollArea->verticalScrollBar()->minimum());
    startPreviewCalculation(SlotOf(fresh), -1, true);
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* pExposureLabel)
{
    int slot = -1;
    HDRBatchExposureWidget* box = SendingBox(slot);
    if (!box || !pExposureLabel)
        return;
    if (box == s_pCurrentlyCutBatchExposure && pExposureLabel == s_pCurrentlyCutExposureLabel)
        ForgetCut();
    box->RemoveExposureBatch(pExposureLabel, true);
    // An emptied sequence is hidden and needs no preview, so the method ends here.
    if (box->NumExposures() == 0) {
        disableBatchExposure(quint32(slot));
        return;
    }
    box->RefreshExposureSeries(true);
    startPreviewCalculation(slot, -1, true);
}

// ---------------------------------------------------------------- previews

bool HDRBatchWindow::InsideAComputation() const
{
    // A merge's progress report turns the event loop with the engine's task
    // records and shared scratch in use; a merge started from there (a picture
    // placed, a preview) overwrote them and freed the scratch under it.
    return HDRProgressThread::EventPumpDepth() > m_iEventPumpBase || VX_EngineMutexType::heldByThisThread() ||
           PostProcessing::RunDepth() > m_iPipelineRunBase ||
           (!m_bMainWindowBusyBase && g_pHDRMainWindow && g_pHDRMainWindow->IsBusy());
}

bool HDRBatchWindow::PreviewsReady()
{
    QMutexLocker lock(&m_Mutex);
    return m_bPreviewsReady;
}

// Asks for previews of the slots `first` and `second`, or of all slots if both are -1; a single -1
// matches no slot. `merge` tells whether the pictures have to be merged again or just processed
// anew.
void HDRBatchWindow::startPreviewCalculation(int first, int second, bool merge)
{
    // The list still grows while pictures are loading, whereas the queue fixes its number of
    // requests when it is created.
    if (m_bLoading)
        return;
    m_bPreviewRedoMerge = merge;
    // Without sequences no queue is started and previewsFinished() is not reached, so the ready
    // state and the start button are set here.
    if (m_vecBatchExposures.isEmpty()) {
        // Pictures left out for their size are pictures all the same: the
        // status names that reason instead of an empty folder.
        ShowStatus(m_uiSmallPictures > 0 ? tr("Im Quellordner wurde keine Bildsequenz gefunden.") : tr(kNoPictures));
        m_pProgressBar->setValue(0);
        {
            QMutexLocker lock(&m_Mutex);
            m_bPreviewsReady = true;
        }
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        return;
    }
    SetSequenceButtonsEnabled(true);
    // Has to come before the range is stored, because stopping resets both ends of it to -1.
    stopPreviewCalculation();
    m_aiPreviewRange[0] = first;
    m_aiPreviewRange[1] = second;
    ShowStatus(tr("Previews der gefundenen Bildsequenzen werden erzeugt..."));
    // The connections below carry this number. A signal from a queue that has since been replaced
    // no longer matches and is ignored.
    const quint32 run = ++m_uiPreviewRun;
    // Counts all slots, including emptied ones and those outside the range. calculatePreview()
    // passes over them quickly, and the end signal follows even when one sequence was changed.
    m_pPreviewQueue = new HDRBatchPreviewQueue(unsigned(m_vecBatchExposures.size()), this);
    m_pPreviewQueue->WaitWhile([this] { return InsideAComputation(); });
    connect(m_pPreviewQueue, &HDRBatchPreviewQueue::calculatePreview, this, [this, run](quint32 index) {
        if (run == m_uiPreviewRun)
            calculatePreview(index);
    });
    connect(m_pPreviewQueue, &HDRBatchPreviewQueue::finished, this, [this, run] {
        if (run == m_uiPreviewRun)
            previewsFinished();
    });
    m_pPreviewQueue->Start();
}

void HDRBatchWindow::stopPreviewCalculation()
{
    {
        QMutexLocker lock(&m_Mutex);
        m_bPreviewsReady = false;
    }
    // Requests the stopped run has still queued are dropped by their run number.
    ++m_uiPreviewRun;
    // Also called with no queue present, for instance from the destructor or by a rescan during
    // loading.
    if (m_pPreviewQueue) {
        m_pPreviewQueue->Stop();
        // Later: the stop may come from inside one of the queue's own requests.
        m_pPreviewQueue->deleteLater();
        m_pPreviewQueue = nullptr;
    }
    m_aiPreviewRange[0] = m_aiPreviewRange[1] = -1;
}

void HDRBatchWindow::calculatePreview(quint32 uiPreviewIdx)
{
    const int slot = int(uiPreviewIdx);
    // Both ends have to be -1 for a full pass. With a range of 3 and -1, slot 3 is computed and
    // nothing else.
    const bool all = m_aiPreviewRange[0] == -1 && m_aiPreviewRange[1] == -1;
    if (all || slot == m_aiPreviewRange[0] || slot == m_aiPreviewRange[1])
        if (HDRBatchExposureWidget* box = BatchExposure(slot))
            box->CalculatePreview(m_bPreviewRedoMerge);
    // At least 1, so that the division below is defined even for an empty list.
    const int count = std::max(1, int(m_vecBatchExposures.size()));
    const float maximum = float(m_pProgressBar->maximum());
    // The previews fill the last fifth of the bar, and skipped slots count as well. With a maximum
    // of 100 and ten slots, slot 0 gives 80 + 20 * 1/10 = 82, slot 4 gives 90 and slot 9 the full
    // 100.
    m_pProgressBar->setValue(
        int(std::trunc(maximum * 0.8f + maximum * (1.0f - 0.8f) * float(slot + 1) / float(count))));
}

void HDRBatchWindow::previewsFinished()
{
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    // Back to the state for all slots, so that this run's restriction does not carry over.
    m_aiPreviewRange[0] = m_aiPreviewRange[1] = -1;
    ShowStatus(m_iWindowMode == 0 ? tr("Bildsequenzen anpassen oder Berechnung starten")
                                  : tr("Bildersuche abgeschlossen"));
    QMutexLocker lock(&m_Mutex);
    // Set before the run is started, so that the start finds the previews marked as complete.
    m_bPreviewsReady = true;
    // A start requested while previews were still being computed is carried out here, under the
    // lock that defaultClicked() also takes to withdraw such a request.
    if (m_bStartRequested)
        startBatchProcess();
}
