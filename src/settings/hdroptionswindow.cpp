/*
 * Builds the options dialog in code, page by page, and carries many of its settings between the
 * widgets and an SOptionsValues. The constructor makes five pages, puts four of them into tabs,
 * registers the dialog in a global pointer, sets defaults, then loads the stored settings and
 * applies them. Widgets are the storage: several are hidden for good and still hold a setting that
 * is read, reset and restored. The widgets belong to the interface thread; the progress mode is
 * copied to an atomic for other threads. Pages must exist before the tabs, and the global before
 * the defaults.
 */
#include "hdroptionswindow.h"
#include "GUI_ToolTip.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "hdrmainwindow.h"
#include "hdrslider.h"
#include "io/VX_folderanchor.h"
#include "options.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Set late in the constructor, once the widgets exist, and cleared by the destructor of the
// registered dialog. Code that uses it must expect null before and after.
HDROptionsWindow* g_pOptionsWindow = nullptr;
// Holds the index chosen in the progress box, 0 to 3, while a dialog is registered; -1 means there
// is none.
std::atomic<int> HDROptionsWindow::s_iProgressDisplayMode{-1};
// A pointer, so that another query can take the engine's place; null is allowed and reads as an
// unknown volume.
HDROptionsWindow::DiskSpaceQuery HDROptionsWindow::s_pDiskSpaceQuery = &VX_UI_GetDiskSpaceInformationInGB;

namespace
{
constexpr int kPageWidth = 798;
// The right margin of the export page's format row, which yields to its check box.
constexpr int kExportRowMargin = 100;
constexpr Qt::Alignment kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRightCentred = Qt::AlignRight | Qt::AlignVCenter;

// A page of the dialog: no parent until the tab widget takes it.
QWidget* NewPage(const QString& objectName)
{
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(20);
    // The page's size follows the size its layout asks for. Hidden groups count for nothing there,
    // so they leave no gap on the page.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    page->setFixedWidth(kPageWidth);
    page->setObjectName(objectName);
    return page;
}

// Appends the group to the page's own layout, so groups stand in the order in which they are
// created. The page must come from NewPage or have a layout already, as the layout is used without
// a test.
QGroupBox* NewGroup(const QString& title, QWidget* page)
{
    auto* group = new QGroupBox(title, page);
    page->layout()->addWidget(group);
    group->setFixedWidth(kPageWidth);
    return group;
}

// The program and export pages' group: a column with narrow margins.
QVBoxLayout* NarrowColumn(QGroupBox* group)
{
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(12, 1, 12, 1);
    return column;
}

// The other pages' group: Qt's margins, left and vertically centred.
QVBoxLayout* AlignedColumn(QGroupBox* group)
{
    auto* column = new QVBoxLayout(group);
    column->setAlignment(kLeftCentred);
    return column;
}

// The row has no owner until the caller adds it to another layout, which then takes it over.
QHBoxLayout* AlignedRow()
{
    auto* row = new QHBoxLayout();
    row->setAlignment(kLeftCentred);
    return row;
}

QLabel* FixedLabel(const QString& text, int width, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(width);
    return label;
}

void PrepareSpinBox(QDoubleSpinBox* box)
{
    // Turns off the box's context menu and lets the steps speed up while an arrow is held down,
    // which matters for long ranges such as a volume's gigabytes.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAccelerated(true);
}

GUI::CLineEdit* NewLineEdit(QWidget* parent)
{
    auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), parent);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

QSpacerItem* ExpandingSpacer(int width)
{
    // The width is a minimum. Several such spacers in one row share what is left over.
    return new QSpacerItem(width, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

// The user folder whose volume the free-space limits refer to.
QByteArray UserFolderPath() { return (QDir::homePath() + QStringLiteral("/Zarn Orvella 2/")).toLocal8Bit(); }

// Total size of the user folder's volume in GB; 0 or less when unknown.
double UserVolumeTotalGB()
{
    // Preset to -1, so that a query that writes nothing, or no query at all, reads as unknown.
    double total = -1.0;
    double free = -1.0;
    if (HDROptionsWindow::s_pDiskSpaceQuery)
        HDROptionsWindow::s_pDiskSpaceQuery(UserFolderPath().constData(), &total, &free);
    // An infinite or undefined size also becomes -1; the callers truncate the value and compare
    // it, which needs an ordinary number.
    return std::isfinite(total) ? total : -1.0;
}
} // namespace

// The names are translated in the dialog's own context, so they equal the ones CreateExportPage
// sets with tr. Editor slot 0 starts empty, slots 1 to 3 hold application identifiers, and the
// remaining ones stay empty strings. This makes slot 1 the first one with an entry, which decides
// the default choice in defaultClickedSelective.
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
                        QStringLiteral("---")},
      astrExternalEditors{QString(), QStringLiteral("com.adobe.photoshop"), QStringLiteral("com.adobe.lightroom6"),
                          QStringLiteral("com.adobe.photoshopelements")}
{
}

// Reads the atomic and touches no widget, so any thread may call it, with or without a dialog.
int HDROptionsWindow::ProgressDisplayMode() { return s_iProgressDisplayMode.load(); }

// Publishes the index for the registered dialog and does nothing for another one. While the
// constructor is still building pages the global does not point here, so nothing half-built gets
// published.
void HDROptionsWindow::StoreProgressDisplayMode()
{
    if (g_pOptionsWindow == this)
        s_iProgressDisplayMode.store(m_pProgressBarComboBox->currentIndex());
}

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // The empty fallback leaves the window without an icon of its own when the theme has none by
    // that name.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties"), QIcon()));
    setWindowTitle(tr("Einstellungen"));

    auto* column = new QVBoxLayout();
    ContentRow()->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // The pages come before CreateTabsAndButtons, which reads their pointers. The order of the
    // calls does not set the order of the tabs; that is fixed there.
    CreateProgramPage(column);
    CreateExportPage();
    CreateCalcPage();
    CreateFileFormatPage();
    CreateAutomaticsPage();
    CreateTabsAndButtons(column);

    // Final steps: the narrower groups take the width of the folders group.
    const int width = m_pPathsGroup->width();
    for (QGroupBox* group : {m_pLanguageGroup, m_pOpenCLGroup, m_pQualityGroup, m_pBrovaGroup, m_pLuminanceGroup})
        group->setFixedWidth(width);

    // Code reached from the slots below finds the dialog through the global.
    g_pOptionsWindow = this;
    // One call per page, made only now because StoreProgressDisplayMode, called for the first
    // page, ignores a dialog that is not registered. After these calls the widgets hold the
    // defaults that a first start writes to the file.
    defaultClickedSelective(true, false, false, false, false);
    defaultClickedSelective(false, true, false, false, false);
    defaultClickedSelective(false, false, true, false, false);
    defaultClickedSelective(false, false, false, true, false);
    defaultClickedSelective(false, false, false, false, true);
    StoreProgressDisplayMode();

    // The first start writes the defaults; every start reads the file and
    // writes it back complete. A file the drive refuses to show is not known
    // to be missing: the defaults are not written over it.
    const SVXLook stored = VX_Look(SettingsPath(), true);
    if (!stored.there && !stored.refused())
        applyClicked();
    FromSettings();
    applyClicked();

    m_pOkButton->setFocus(Qt::OtherFocusReason);
    CreateInfoArea();
}

HDROptionsWindow::~HDROptionsWindow()
{
    // A dialog that is not the registered one leaves the global and the mode alone. Otherwise the
    // pointer goes first, then -1 tells readers of the mode that no dialog exists.
    if (g_pOptionsWindow == this) {
        g_pOptionsWindow = nullptr;
        s_iProgressDisplayMode.store(-1);
    }
    // The pages that are no tab have no parent.
    delete m_pCalcPage;
}

// ---------------------------------------------------------------- program page

void HDROptionsWindow::CreateProgramPage(QVBoxLayout* /*column*/)
{
    // The nine groups below appear from top to bottom as they are created. Their widgets are made
    // with the page as parent and move to their group when its layout takes them in.
    m_pProgramPage = NewPage(QStringLiteral("properties_program"));
    QWidget* page = m_pProgramPage;

    // 1. Default folders.
    {
        m_pPathsGroup = NewGroup(tr("Standardpfade"), page);
        auto* layout = new QHBoxLayout(m_pPathsGroup);
        layout->setAlignment(kLeftCentred);
        auto* rows = new QVBoxLayout();
        rows->setSpacing(6);
        layout->addLayout(rows);
        layout->addSpacing(100);
        const QString captions[ePATH_COUNT] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                               tr("Ergebnisbilder"), tr("Voreinstellungen")};
        // Label, edit and button of a folder share the index i, which is also the kind that
        // GetPath takes. The captions above therefore have to follow the order of the ePATH_
        // values.
        for (int i = 0; i < ePATH_COUNT; ++i) {
            auto* row = new QHBoxLayout();
            row->setSpacing(10);
            row->setContentsMargins(0, 0, 0, 0);
            // The row adds up to 194 + 10 + 400 + 10 + 64 = 678 pixels. With the 100 kept free at
            // the right that makes 778 of the group's 798, which leaves 20 for the margins.
            m_pPathLabel[i] = FixedLabel(captions[i], 194, page);
            row->addWidget(m_pPathLabel[i]);
            m_pPathLineEdit[i] = NewLineEdit(page);
            m_pPathLineEdit[i]->setFixedSize(400, 24);
            // textChanged also fires when code changes the text, so clearing the folders for the
            // defaults reaches this slot just as typing does.
            connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
            row->addWidget(m_pPathLineEdit[i]);
            m_pPathButton[i] = new QPushButton(QStringLiteral("..."), page);
            m_pPathButton[i]->setFlat(true);
            m_pPathButton[i]->setFixedSize(64, 24);
            m_pPathButton[i]->setToolTip(GUI::RichToolTip(tr("Pfad auswählen")));
            // The five buttons share one slot, so the slot itself has to find out which row was
            // clicked.
            connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
            row->addWidget(m_pPathButton[i], 0, kRightCentred);
            rows->addLayout(row);
        }
        m_pPathLineEdit[ePATH_PROJECTS]->setToolTip(GUI::RichToolTip(tr("PATH_PROJECTS")));
        m_pPathLineEdit[ePATH_SERIES]->setToolTip(GUI::RichToolTip(tr("PATH_SERIES")));
        m_pPathLineEdit[ePATH_SINGLE]->setToolTip(GUI::RichToolTip(tr("PATH_SINGLE")));
        m_pPathLineEdit[ePATH_RESULTS]->setToolTip(GUI::RichToolTip(tr("PATH_RESULTS")));
        m_pPathLineEdit[ePATH_PRESETS]->setToolTip(GUI::RichToolTip(tr("PATH_PRESETS")));
        // Single images keep their folder setting, but the row is not offered.
        m_pPathLabel[ePATH_SINGLE]->setVisible(false);
        // The edit stays alive behind the hidden row, so GetPath(ePATH_SINGLE) still answers from
        // it.
        m_pPathLineEdit[ePATH_SINGLE]->setVisible(false);
        m_pPathButton[ePATH_SINGLE]->setVisible(false);
    }

    // 2. HDR gamma: kept and applied, not offered.
    {
        m_pGammaGroup = NewGroup(tr("Gamma Optionen"), page);
        auto* row = new QHBoxLayout();
        NarrowColumn(m_pGammaGroup)->addLayout(row);
        row->addWidget(FixedLabel(tr("HDR Gamma-Wert"), 157, page));
        m_pHDRGammaSpinBox = new QDoubleSpinBox(page);
        m_pHDRGammaSpinBox->setFixedSize(50, 24);
        // Set before the range and the value, because the spin box rounds both to its number of
        // decimals.
        m_pHDRGammaSpinBox->setDecimals(1);
        m_pHDRGammaSpinBox->setRange(0.1, 9.9);
        m_pHDRGammaSpinBox->setSingleStep(0.1);
        m_pHDRGammaSpinBox->setToolTip(GUI::RichToolTip(tr("Tooltip HDR Gamma Wert")));
        PrepareSpinBox(m_pHDRGammaSpinBox);
        connect(m_pHDRGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pHDRGammaSpinBox);
        row->addSpacing(107);
        row->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), page));
        m_pHDRGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), page);
        m_pHDRGammaViewCheckBox->setToolTip(GUI::RichToolTip(tr("Tooltip HDR Gamma View")));
        connect(m_pHDRGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pHDRGammaViewCheckBox);
        m_pHDRGammaViewCheckBox->setVisible(false);
        // Hiding the group hides what it contains but not the state: Values still reads the view
        // check box, and defaultClickedSelective still sets the gamma to 2.2.
        m_pGammaGroup->setVisible(false);
    }

    // 3. Interface language.
    {
        m_pLanguageGroup = NewGroup(tr("Sprache"), page);
        auto* row = new QHBoxLayout();
        NarrowColumn(m_pLanguageGroup)->addLayout(row);
        m_pLanguageLabel = FixedLabel(tr("Anzeigesprache"), 160, page);
        row->addWidget(m_pLanguageLabel);
        m_pLanguageComboBox = new GUI::CComboBox(page, false);
        m_pLanguageComboBox->setFixedWidth(150);
        row->addWidget(m_pLanguageComboBox);
        row->addSpacing(10);
        m_pLanguageRestartLabel = new QLabel(tr("Erfordert einen Neustart des Programms."), page);
        row->addWidget(m_pLanguageRestartLabel);
        // Called last in this block, since it needs the box; it also makes the box's connection,
        // which is why none stands here.
        FillLanguageList();
    }

    // 4. GPU acceleration: only while the engine forces no calculation mode; not offered.
    {
        m_pOpenCLGroup = NewGroup(tr("GPU Beschleunigung"), page);
        auto* row = new QHBoxLayout();
        NarrowColumn(m_pOpenCLGroup)->addLayout(row);
        m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), page);
        m_pOpenCLCheckBox->setToolTip(GUI::RichToolTip(tr("OpenCL aktivieren/deaktivieren")));
        connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pOpenCLCheckBox);
        // The enabled state set here has a second use: defaultClickedSelective ticks the box
        // exactly when it is enabled, so the default is on where the choice exists and off
        // elsewhere.
        m_pOpenCLCheckBox->setEnabled(VX_UI_GetCalcForceMode() == 0);
        if (!m_pOpenCLCheckBox->isEnabled())
            m_pOpenCLGroup->setTitle(m_pOpenCLGroup->title() + QStringLiteral(" (") + tr("OpenCL nicht verfügbar") +
                                     QStringLiteral(")"));
        m_pOpenCLGroup->setVisible(false);
    }

    // 5. Tool tips.
    {
        auto* group = NewGroup(tr("Groupbox ToolTips"), page);
        auto* layout = new QHBoxLayout(group);
        m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), page);
        m_pToolTipsCheckBox->setToolTip(GUI::RichToolTip(tr("ToolTips aktivieren/deaktivieren")));
        connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        layout->addWidget(m_pToolTipsCheckBox);
        group->setVisible(true);
    }

    // 6. Progress display.
    {
        auto* group = NewGroup(tr("Fortschrittsanzeige"), page);
        auto* column = NarrowColumn(group);
        column->setAlignment(kLeftCentred);
        auto* row = new QHBoxLayout();
        column->addLayout(row);
        m_pProgressBarLabel = FixedLabel(tr("Fortschrittsbalken:"), 160, page);
        row->addWidget(m_pProgressBarLabel);
        m_pProgressBarComboBox = new GUI::CComboBox(page, false);
        m_pProgressBarComboBox->setFixedWidth(250);
        m_pProgressBarComboBox->setToolTip(GUI::RichToolTip(tr("tooltip ProgressBar ComboBox")));
        // The position is the meaning: the index goes out through ProgressDisplayMode as 0 for
        // never, 1 for after half a second, 2 for after one second and 3 for always. Reordering
        // the items would change what the readers of that number do.
        m_pProgressBarComboBox->addItem(tr("ProgressBar Nie"));
        m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1/2 Sekunden"));
        m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1 Sekunden"));
        m_pProgressBarComboBox->addItem(tr("ProgressBar Immer"));
        // Connected after the items are in, so filling the box raises no change.
        connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        // Engine threads read the mode from an atomic, never from the widget.
        connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::StoreProgressDisplayMode);
        row->addWidget(m_pProgressBarComboBox);
    }

    // 7. Project compression.
    {
        auto* group = NewGroup(tr("Projekte"), page);
        auto* column = NarrowColumn(group);
        column->setAlignment(kLeftCentred);
        auto* row = AlignedRow();
        column->addLayout(row);
        row->addWidget(FixedLabel(tr("Kompression"), 157, page));
        m_pCompressionSlider =
            new HDRSlider(page, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1, 1, true,
                          QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"), false);
        // This centre is not the default: defaultClickedSelective gives the slider 0.2 through
        // SetValueF instead.
        m_pCompressionSlider->SetCenterValueInt(2);
        m_pCompressionSlider->setFixedWidth(220);
        m_pCompressionSlider->setToolTip(GUI::RichToolTip(tr("Tooltip Projektkompression")));
        connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
        row->addWidget(m_pCompressionSlider);
        row->addSpacing(107);
    }

    // 8. Undo restore points.
    {
        auto* group = NewGroup(tr("Undo"), page);
        auto* column = NarrowColumn(group);
        column->setAlignment(kLeftCentred);
        auto* first = AlignedRow();
        column->addLayout(first);
        first->addWidget(FixedLabel(tr("Undo-Speicherung"), 157, page));
        m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), page);
        m_pUndoSaveCheckBox->setToolTip(GUI::RichToolTip(tr("Tooltip Undo in Projekten speichern")));
        // clicked answers to the user alone. Setting the box from code, as defaultClickedSelective
        // does, does not call UndoSaveChanged.
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
        first->addWidget(m_pUndoSaveCheckBox);
        first->addSpacing(107);

        auto* second = AlignedRow();
        column->addLayout(second);
        // An empty label as wide as the caption above, which lines the second row up with the
        // check box of the first.
        second->addWidget(FixedLabel(QString(), 157, page));
        second->addWidget(FixedLabel(tr("maximale Undo-Stufen"), 152, page));
        m_pUndoMaxAmount = new GUI::CComboBox(page, false);
        m_pUndoMaxAmount->setFixedWidth(115);
        m_pUndoMaxAmount->setToolTip(GUI::RichToolTip(tr("tooltip m_pUndoMaxAmount")));
        // What Values and SetValues carry is the position, not the number shown: 2 stands for 10
        // steps and 5 for the last entry, any number. A new entry in the middle would change the
        // meaning of stored positions.
        for (const QString& item : {tr("1"), tr("5"), tr("10"), tr("20"), tr("50"), tr("beliebig")})
            m_pUndoMaxAmount->addItem(item);
        connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        second->addWidget(m_pUndoMaxAmount);
        second->addWidget(FixedLabel(QString(), 20, page));
        second->addWidget(FixedLabel(tr("minimal freier Speicherplatz"), 197, page));
        m_pUndoSafetyMemSpinBox = new QDoubleSpinBox(page);
        m_pUndoSafetyMemSpinBox->setFixedSize(70, 24);
        m_pUndoSafetyMemSpinBox->setDecimals(0);
        m_pUndoSafetyMemSpinBox->setSingleStep(1);
        m_pUndoSafetyMemSpinBox->setSuffix(tr(" GB"));
        m_pUndoSafetyMemSpinBox->setToolTip(GUI::RichToolTip(tr("Tooltip UndoSafetySpeicherplatz")));
        PrepareSpinBox(m_pUndoSafetyMemSpinBox);
        // 1 up to the volume's whole GB; only 1 when the volume is unknown or tiny.
        const double top = std::trunc(UserVolumeTotalGB());
        // A volume of 931.5 GB allows 1 to 931. An unknown size of -1 and a size of 0.7 GB both
        // give 1 to 1, so the upper end never falls below the lower one.
        m_pUndoSafetyMemSpinBox->setRange(1.0, top >= 1.0 ? top : 1.0);
        connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        second->addWidget(m_pUndoSafetyMemSpinBox);
    }

    // 9. Preview size.
    {
        auto* group = NewGroup(tr("Groupbox Previewgröße"), page);
        auto* row = new QHBoxLayout();
        NarrowColumn(group)->addLayout(row);
        row->addWidget(FixedLabel(tr("Previewgröße"), 157, page));
        m_pPreviewSize1to1Button = new QPushButton(tr("1:1 Pixel"), page);
        // Two checkable buttons with no button group: Qt does not keep them exclusive, so both may
        // be up. That is the default state, in which the spin box is enabled and set to one
        // megapixel.
        m_pPreviewSize1to1Button->setCheckable(true);
        m_pPreviewSize1to1Button->setFixedSize(120, 18);
        m_pPreviewSize1to1Button->setToolTip(GUI::RichToolTip(tr("Tooltip 1:1 Pixel")));
        // Shared with the other preview button; being clicked, it stays silent when
        // defaultClickedSelective unticks the buttons.
        connect(m_pPreviewSize1to1Button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        row->addWidget(m_pPreviewSize1to1Button);
        m_pPreviewSizeFastButton = new QPushButton(tr("schnell"), page);
        m_pPreviewSizeFastButton->setCheckable(true);
        m_pPreviewSizeFastButton->setFixedSize(120, 18);
        m_pPreviewSizeFastButton->setToolTip(GUI::RichToolTip(tr("Tooltip Schnell")));
        connect(m_pPreviewSizeFastButton, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        row->addWidget(m_pPreviewSizeFastButton);
        row->addSpacing(30);
        row->addWidget(new QLabel(page));
        m_pPreviewSizeSpinBox = new QDoubleSpinBox(page);
        m_pPreviewSizeSpinBox->setFixedSize(150, 24);
        m_pPreviewSizeSpinBox->setDecimals(2);
        // The spin box forces a value from code into this range too: 4.0 would become 2.5.
        m_pPreviewSizeSpinBox->setRange(0.3, 2.5);
        m_pPreviewSizeSpinBox->setSingleStep(0.1);
        m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        m_pPreviewSizeSpinBox->setToolTip(GUI::RichToolTip(tr("Tooltip HDR Preview Size")));
        PrepareSpinBox(m_pPreviewSizeSpinBox);
        connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pPreviewSizeSpinBox);
    }
}

// Offers the locales that COptions reports as available, with the code stored as item data.
// Positions thus depend on the installed translations, and a language has to be found by its code,
// never by a fixed index.
void HDROptionsWindow::FillLanguageList()
{
    const COptions* options = COptions::getInstance();
    for (int i = 0; i < LOCALE_COUNT; ++i) {
        const QString code = QLatin1String(LOCALES[i]);
        if (options->IsLocaleAvailable(code))
            m_pLanguageComboBox->addItem(QCoreApplication::translate("HDROptionsWindow", LOCALE_NAMES[i]), code);
    }
    // Without any translation the German source texts show under the English entry.
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(QCoreApplication::translate("HDROptionsWindow", "English GB"),
                                     QStringLiteral("en_GB"));
    FromLocale();
    // Connected only now, so that filling and selecting raise no restart message.
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
}

// Selects the entry whose stored code equals the program's locale. If no entry matches, the
// selection stays as it was. The signals of the box are blocked until the method returns, on
// either way out.
void HDROptionsWindow::FromLocale()
{
    const QString locale = COptions::getInstance()->GetLocale();
    // Showing the stored choice is no change of the user's: it asks for no restart.
    const QSignalBlocker block(m_pLanguageComboBox);
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->itemData(i).toString() == locale) {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}

// ---------------------------------------------------------------- export page

void HDROptionsWindow::CreateExportPage()
{
    // The program page's name gives it the same look in the style sheets.
    m_pExportPage = NewPage(QStringLiteral("properties_program"));
    QWidget* page = m_pExportPage;

    // The group has two parts: rows for format and file name, then one row per external program.
    auto* group = NewGroup(tr("Externe Programme"), page);
    // The format and file name rows span the group; the rows of the external
    // programs below keep a margin of 100 at the right. The format row keeps
    // that margin too, as far as its check box leaves room: in some languages
    // the box's text needs part of it.
    auto* rows = new QVBoxLayout(group);
    // No automatic spacing between the parts; the gaps of 10 pixels are added by hand between
    // them.
    rows->setSpacing(0);
    auto* layout = new QHBoxLayout();
    layout->setAlignment(kLeftCentred);
    auto* column = new QVBoxLayout();
    layout->addLayout(column);
    layout->addSpacing(100);

    auto* first = AlignedRow();
    rows->addLayout(first);
    m_pExportFormatLabel = FixedLabel(tr("Exportformat:"), 208, page);
    first->addWidget(m_pExportFormatLabel);
    m_pExportFormatComboBox = new GUI::CComboBox(page, false);
    m_pExportFormatComboBox->setFixedWidth(155);
    // The item data is the file extension. The 8-bit and 16-bit TIFF entries differ there by a
    // single letter, ".tif" against ".tiff", so the extension also tells the depth. Values stores
    // the position, which makes the order of the three entries matter as well.
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    m_pExportFormatComboBox->setToolTip(GUI::RichToolTip(tr("tooltip Exportformat")));
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    first->addWidget(m_pExportFormatComboBox);
    // Pushes the check box to the right, as far as the margin after it allows.
    first->addItem(ExpandingSpacer(1));
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), page);
    m_pUseOriginalPathCheckBox->setToolTip(GUI::RichToolTip(tr("Tooltip im Originalpfad speichern")));
    // Uses clicked, so ticking the box from code raises nothing; defaultClickedSelective sets the
    // visibility of the name fields itself for that reason.
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    first->addWidget(m_pUseOriginalPathCheckBox);
    // With the Maximum policy 100 is the upper limit and the spacer may shrink to 0. A long check
    // box text can thus use the margin instead of being cut off.
    first->addItem(new QSpacerItem(kExportRowMargin, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));
    rows->addSpacing(10);

    auto* second = AlignedRow();
    rows->addLayout(second);
    m_pExportPrefixLabel = FixedLabel(tr("Datei-Prefix:"), 90, page);
    second->addWidget(m_pExportPrefixLabel);
    m_pExportPrefixLineEdit = NewLineEdit(page);
    m_pExportPrefixLineEdit->setFixedSize(130, 24);
    m_pExportPrefixLineEdit->setToolTip(GUI::RichToolTip(tr("Prefix eingeben")));
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    second->addWidget(m_pExportPrefixLineEdit);
    second->addSpacing(20);
    m_pExportSuffixLabel = FixedLabel(tr("Datei-Suffix:"), 90, page);
    second->addWidget(m_pExportSuffixLabel);
    m_pExportSuffixLineEdit = NewLineEdit(page);
    m_pExportSuffixLineEdit->setFixedSize(130, 24);
    m_pExportSuffixLineEdit->setToolTip(GUI::RichToolTip(tr("Suffix eingeben")));
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    second->addWidget(m_pExportSuffixLineEdit);
    second->addSpacing(20);
    // The example takes the rest of the row: the file name's word differs in length by language.
    m_pExportExampleLabel = new QLabel(page);
    // The fixed parts of this row take 90 + 130 + 20 + 90 + 130 + 20 = 480 pixels, so with this
    // minimum the row needs 710 of the group's 798, before margins and spacing.
    m_pExportExampleLabel->setMinimumWidth(230);
    m_pExportExampleLabel->setToolTip(GUI::RichToolTip(tr("Suffix Extend on FileExist")));
    second->addWidget(m_pExportExampleLabel);
    rows->addSpacing(10);
    // Added after the two rows above, which puts the external programs at the bottom although
    // their layout was created first.
    rows->addLayout(layout);

    // These names must be in place before the loop below, which copies them into the check boxes.
    // They match the defaults of SOptionsValues, and SetValues or a rename can replace them later.
    m_strExternalName[0] = tr("Bildbearbeiter");
    m_strExternalName[1] = tr("Bildbearbeiter CS6");
    m_strExternalName[2] = tr("Bildbearbeiter LR4");
    m_strExternalName[3] = tr("Bildbearbeiter ELE11");
    for (int i = 4; i < eEXTERNAL_COUNT; ++i)
        m_strExternalName[i] = QStringLiteral("---");

    // Check box, rename button, edit and select button of one program share the slot number i,
    // which is also the index into m_strExternalName.
    for (int i = 0; i < eEXTERNAL_COUNT; ++i) {
        auto* row = new QHBoxLayout();
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        column->addLayout(row);
        column->setSpacing(0);

        m_pExternalCheckBox[i] = new QCheckBox(m_strExternalName[i], page);
        m_pExternalCheckBox[i]->setFixedWidth(234);
        // The boxes work as a choice of one. As clicked is not raised by setChecked,
        // SetExternalCheckboxByIndex can set the whole row of boxes without calling this slot
        // again.
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        row->addWidget(m_pExternalCheckBox[i]);

        // The host applications' slots keep their names.
        const bool hostSlot = i >= 1 && i <= 3;
        m_pExternalRenameButton[i] = new QPushButton(page);
        m_pExternalRenameButton[i]->setFixedSize(24, 24);
        // Slots 1 to 3 get another icon and a disabled button. Slot 0 and those from 4 on can be
        // renamed. The lock is in the button alone: SetValues still writes a name into any slot.
        if (hostSlot) {
            m_pExternalRenameButton[i]->setIcon(QIcon::fromTheme(QStringLiteral("RenameExternalEditorNo"), QIcon()));
            m_pExternalRenameButton[i]->setEnabled(false);
            m_pExternalRenameButton[i]->setToolTip(
                GUI::RichToolTip(tr("tooltip Externe Anwendung kann nicht umbenannt werden")));
        } else {
            m_pExternalRenameButton[i]->setIcon(QIcon::fromTheme(QStringLiteral("RenameExternalEditor"), QIcon()));
            m_pExternalRenameButton[i]->setToolTip(GUI::RichToolTip(tr("tooltip Externe Anwendung umbenennen")));
        }
        connect(m_pExternalRenameButton[i], &QPushButton::clicked, this,
                &HDROptionsWindow::selectRenameExternalClicked);
        row->addWidget(m_pExternalRenameButton[i], 0, kLeftCentred);

        m_pExternalLineEdit[i] = NewLineEdit(page);
        m_pExternalLineEdit[i]->setFixedSize(342, 24);
        // A new program path counts as a change whether it is typed, picked or set by SetValues.
        connect(m_pExternalLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pExternalLineEdit[i]);

        m_pExternalSelectButton[i] = new QPushButton(QStringLiteral("..."), page);
        m_pExternalSelectButton[i]->setFixedSize(64, 24);
        m_pExternalSelectButton[i]->setToolTip(GUI::RichToolTip(tr("Programm auswählen")));
        connect(m_pExternalSelectButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
        row->addWidget(m_pExternalSelectButton[i], 0, kRightCentred);
    }
    m_pExternalLineEdit[0]->setToolTip(GUI::RichToolTip(tr("EXTERNAL_EDITOR")));
    group->setVisible(true);
}

// ---------------------------------------------------------------- calculation page

void HDROptionsWindow::SetPictureStyle(QLabel* label) const
{
    // The styled background further down is rgb(46,46,46): the one arg call replaces the three %1
    // marks together.
    label->setAlignment(Qt::AlignCenter);
    // A picture is shown in its own size, centred in the label, and is not stretched to fill it.
    label->setScaledContents(false);
    // The style tokens need the main window; without it the label keeps the standard look.
    if (g_pHDRMainWindow)
        label->setStyleSheet(g_pHDRMainWindow->ReplaceStyleSheetCodes(
            QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; background: "
                           "rgb(%1,%1,%1);")
                .arg(46),
            2147483647));
}

// Builds the page of calculation settings, which gets no tab and so is not seen. Its widgets still
// matter: they hold the settings, and defaultClickedSelective sets them like the visible ones.
// Because no tab widget takes the page over, it keeps no parent and the destructor has to delete
// it.
void HDROptionsWindow::CreateCalcPage()
{
    m_pCalcPage = NewPage(QStringLiteral("properties_calc"));
    QWidget* page = m_pCalcPage;
    // Makes a slider with the look shared by this page. The centre is also the default of those
    // sliders that defaultClickedSelective resets with SetToCenterValue, so changing a centre here
    // changes such a default.
    const auto slider = [this, page](const QString& name, const QString& left, const QString& right,
                                     const QString& unit, int minimum, int maximum, int step, int centre,
                                     const char* stops, const QString& tip, void (HDROptionsWindow::*slot)()) {
        auto* s = new HDRSlider(page, name, left, right, unit, minimum, maximum, step, 1, true,
                                QString::fromLatin1(stops), false);
        s->SetCenterValueInt(centre);
        s->setFixedWidth(320);
        s->setToolTip(GUI::RichToolTip(tip));
        connect(s, &HDRSlider::valueUpdated, this, slot);
        return s;
    };
    // A label of fixed size for a picture that is drawn later by one of the slots; its size must
    // be known by then.
    const auto picture = [this, page](int w, int h) {
        auto* label = new QLabel(page);
        label->setFixedSize(w, h);
        SetPictureStyle(label);
        return label;
    };

    // Quality and sampling.
    {
        m_pQualityGroup = NewGroup(tr("Qualität"), page);
        auto* layout = new QHBoxLayout(m_pQualityGroup);
        layout->setAlignment(kLeftCentred);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* column = new QVBoxLayout();
        layout->addLayout(column);
        layout->addSpacing(131);
        column->addWidget(new QLabel(tr("Warnung CalcOptions"), page), 0, Qt::AlignLeft);
        auto* spacer = new QLabel(QStringLiteral(" "), page);
        spacer->setFixedSize(10, 6);
        column->addWidget(spacer);
        auto* row = new QHBoxLayout();
        column->addLayout(row);
        auto* sliders = new QVBoxLayout();
        row->addLayout(sliders);
        // The range runs to 200, so the centre of 100 % is the default and not the upper limit.
        m_pQualitySlider =
            slider(tr("Berechnungsqualität"), tr("minimal"), tr("maximal"), QStringLiteral("%"), 1, 200, 5, 100,
                   "stop:0 #3f3f3f, stop:1 #bfbfbf", tr("m_pQualitySlider"), &HDROptionsWindow::qualityChanged);
        sliders->addWidget(m_pQualitySlider);
        // Reports to the same slot as the quality slider, so a change of either one is handled in
        // one place.
        m_pSuperquadricSlider =
            slider(tr("Superquadrik"), tr("klein"), tr("groß"), QStringLiteral("%"), 1, 100, 5, 50,
                   "stop:0 #3f3f3f, stop:1 #bfbfbf", tr("m_pSuperquadricSlider"), &HDROptionsWindow::qualityChanged);
        sliders->addWidget(m_pSuperquadricSlider);
        row->addSpacing(10);
        m_pQualityLabel = picture(101, 101);
        m_pQualityLabel->setToolTip(GUI::RichToolTip(tr("m_pQualityLabel")));
        row->addWidget(m_pQualityLabel);
        row->addSpacing(10);
        auto* rates = new QVBoxLayout();
        rates->setSpacing(13);
        row->addLayout(rates);
        auto* caption = new QLabel(tr("Abtastrate"), page);
        caption->setFixedSize(160, 18);
        rates->addWidget(caption, 0, Qt::AlignTop);
        const QString texts[6] = {tr("niedrig"), tr("normal"), tr("hoch"), tr("ultra"), tr("extrem"), tr("ultimativ")};
        // The loop makes six buttons, and the last two are hidden below. They have to exist all
        // the same, because defaultClickedSelective runs over the six and ticks the one at index
        // 1, "normal".
        for (int i = 0; i < 6; ++i) {
            m_pSampleRateButton[i] = new QPushButton(texts[i], page);
            m_pSampleRateButton[i]->setCheckable(true);
            m_pSampleRateButton[i]->setFixedSize(181, 18);
            m_pSampleRateButton[i]->setFlat(i >= 4);
            // One slot for the six buttons. Nothing in Qt keeps them exclusive here, so unticking
            // the others is up to code.
            connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
            rates->addWidget(m_pSampleRateButton[i], 0, Qt::AlignLeft);
        }
        m_pSampleRateButton[0]->setToolTip(GUI::RichToolTip(tr("Tooltip Abtastrate low")));
        m_pSampleRateButton[4]->setVisible(false);
        m_pSampleRateButton[5]->setVisible(false);
        m_pQualityGroup->setVisible(false);
    }

    // Smoothing mode and exposure curve.
    {
        m_pBrovaGroup = NewGroup(tr("Brova Optionen"), page);
        auto* column = AlignedColumn(m_pBrovaGroup);
        auto* row = AlignedRow();
        column->addLayout(row);
        m_pBlurModeLabel = FixedLabel(tr("Glättungsmodus"), 160, page);
        row->addWidget(m_pBlurModeLabel);
        m_pBlurModeComboBox = new GUI::CComboBox(page, false);
        m_pBlurModeComboBox->setFixedWidth(150);
        // The item data repeats the position, 0 to 3, so either can be read. Position 1,
        // "Bilinear", is the default.
        m_pBlurModeComboBox->addItem(QIcon(), tr("Linear"), 0);
        m_pBlurModeComboBox->addItem(QIcon(), tr("Bilinear"), 1);
        m_pBlurModeComboBox->addItem(QIcon(), tr("Trilinear"), 2);
        m_pBlurModeComboBox->addItem(QIcon(), tr("Quadlinear"), 3);
        m_pBlurModeComboBox->setToolTip(GUI::RichToolTip(tr("m_pBlurModeComboBox")));
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pBlurModeComboBox);

        column->addSpacing(5);
        auto* line = new QWidget(page);
        // A widget one pixel high serves as the dividing line; without the main window it has no
        // style and stays invisible.
        line->setFixedHeight(1);
        if (g_pHDRMainWindow)
            line->setStyleSheet(g_pHDRMainWindow->ReplaceStyleSheetCodes(
                QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;"), 2147483647));
        column->addWidget(line);
        column->addSpacing(5);

        auto* curve = new QHBoxLayout();
        column->addLayout(curve);
        // The only slider of the page with a range on both sides of zero: -100 is darkest, 100
        // brightest, and the centre 0 is the default.
        m_pOptimizeSlider =
            slider(tr("Belichtungskurve"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100, 5, 0,
                   "stop:0 #0f0f0f, stop:1 #efefef", tr("m_pOptimizeSlider"), &HDROptionsWindow::optimizeChanged);
        curve->addWidget(m_pOptimizeSlider);
        curve->addSpacing(10);
        m_pOptimizeLabel = picture(101, 51);
        m_pOptimizeLabel->setToolTip(GUI::RichToolTip(tr("m_pOptimizeLabel")));
        curve->addWidget(m_pOptimizeLabel);
        m_pOptimizeSlider->setVisible(false);
        m_pOptimizeLabel->setVisible(false);
        m_pBrovaGroup->setVisible(false);
    }

    // Tone-mapping iterations.
    {
        m_pTonemappingGroup = NewGroup(tr("Tonemapping Optionen"), page);
        auto* column = AlignedColumn(m_pTonemappingGroup);
        // Its centre is the lower end of the range: 0 iterations, which is also what
        // defaultClickedSelective sets.
        m_pTM3dRSlider = slider(tr("Iterationen"), tr("keine"), tr("maximal"), QStringLiteral(" "), 0, 20, 1, 0,
                                "stop:0 #1f1f1f, stop:1 #dfdfdf", tr("Tooltip Options m_pTM3dRSlider"),
                                &HDROptionsWindow::TM3dChanged);
        column->addWidget(m_pTM3dRSlider);
        m_pTonemappingGroup->setVisible(false);
    }

    // Luminance conversion.
    {
        m_pLuminanceGroup = NewGroup(tr("Luminanzkonvertierung"), page);
        auto* column = new QVBoxLayout(m_pLuminanceGroup);
        auto* checks = AlignedRow();
        column->addLayout(checks);
        m_pLuminanceAutoCheckBox = new QCheckBox(tr("SCA (Smart Colorspace Adaption) verwenden"), page);
        m_pLuminanceAutoCheckBox->setToolTip(GUI::RichToolTip(tr("Tooltip SCA (Smart Colorspace Adaption) verwenden")));
        // Raised by the user alone. Setting the box from code does not run the slot, so
        // defaultClickedSelective has to call SetLuminanceElementsEnabled itself.
        connect(m_pLuminanceAutoCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::luminanceAutoCheckBoxClicked);
        checks->addWidget(m_pLuminanceAutoCheckBox);
        m_pLuminanceAutoPerPixelCheckBox = new QCheckBox(tr("Supersampling (erhöhte Berechnungszeit)"), page);
        m_pLuminanceAutoPerPixelCheckBox->setToolTip(GUI::RichToolTip(tr("Tooltip Supersampling")));
        connect(m_pLuminanceAutoPerPixelCheckBox, &QCheckBox::clicked, this,
                &HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked);
        checks->addWidget(m_pLuminanceAutoPerPixelCheckBox);
        m_pLuminanceAutoCheckBox->setVisible(false);
        m_pLuminanceAutoPerPixelCheckBox->setVisible(false);

        auto* presets = AlignedRow();
        column->addLayout(presets);
        m_pLuminancePresetsLabel = FixedLabel(tr("Voreinstellungen"), 160, page);
        presets->addWidget(m_pLuminancePresetsLabel);
        m_pLuminancePresetsComboBox = new GUI::CComboBox(page, false);
        m_pLuminancePresetsComboBox->setFixedWidth(150);
        // Item data: the engine's luminance-conversion type, -1 for the user's own weights.
        m_pLuminancePresetsComboBox->addItem(QIcon(), tr("Benutzer"), -1);
        // Position and type differ from here on: "SDTV" stands at position 2 and carries 3, "HDTV"
        // stands at 3 and carries 2. Code that needs the type must read the item data, while
        // setCurrentIndex takes the position.
        m_pLuminancePresetsComboBox->addItem(QIcon(), tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(QIcon(), tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(QIcon(), tr("HDTV"), 2);
        m_pLuminancePresetsComboBox->setToolTip(GUI::RichToolTip(tr("m_pLuminancePresetsComboBox")));
        // The first item added moves the index from -1 to 0. Connecting after the filling keeps
        // that step from calling the slot while the three weight sliders below are not yet
        // created.
        connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::luminancePresetSelected);
        presets->addWidget(m_pLuminancePresetsComboBox);

        auto* weights = AlignedRow();
        column->addLayout(weights);
        auto* sliders = new QVBoxLayout();
        weights->addLayout(sliders);
        // The three weight sliders share one slot, so a change of any of them is treated as a
        // change of the whole set.
        m_pLuminanceRSlider = slider(tr("Rot"), QString(), QString(), QStringLiteral("%"), 0, 100, 5, 50,
                                     "stop:0 #080000, stop:1 #f80000", tr("m_pLuminanceRSlider"),
                                     &HDROptionsWindow::luminanceSliderUpdated);
        m_pLuminanceGSlider = slider(tr("Grün"), QString(), QString(), QStringLiteral("%"), 0, 100, 5, 50,
                                     "stop:0 #000800, stop:1 #00f800", tr("m_pLuminanceGSlider"),
                                     &HDROptionsWindow::luminanceSliderUpdated);
        m_pLuminanceBSlider = slider(tr("Blau"), QString(), QString(), QStringLiteral("%"), 0, 100, 5, 50,
                                     "stop:0 #000008, stop:1 #0000f8", tr("m_pLuminanceBSlider"),
                                     &HDROptionsWindow::luminanceSliderUpdated);
        sliders->addWidget(m_pLuminanceRSlider);
        sliders->addWidget(m_pLuminanceGSlider);
        sliders->addWidget(m_pLuminanceBSlider);
        weights->addSpacing(10);
        m_pLuminanceColorLabel = picture(101, 101);
        m_pLuminanceColorLabel->setToolTip(GUI::RichToolTip(tr("m_pLuminanceColorLabel")));
        weights->addWidget(m_pLuminanceColorLabel);
        weights->addSpacing(10);
        m_pLuminanceArrowLabel = new QLabel(page);
        m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme(QStringLiteral("PfeilRechts"), QIcon()).pixmap(32, 16));
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
        m_pLuminanceArrowLabel->setScaledContents(false);
        weights->addWidget(m_pLuminanceArrowLabel);
        weights->addSpacing(10);
        // Takes its size from the colour label, so that the two pictures on either side of the
        // arrow stay equal when that one is resized.
        m_pLuminanceGrayLabel = picture(m_pLuminanceColorLabel->width(), m_pLuminanceColorLabel->height());
        m_pLuminanceGrayLabel->setToolTip(GUI::RichToolTip(tr("m_pLuminanceGrayLabel")));
        weights->addWidget(m_pLuminanceGrayLabel);
        m_pLuminanceGroup->setVisible(false);
    }
}

// ---------------------------------------------------------------- file formats and automatics

void HDROptionsWindow::CreateFileFormatPage()
{
    m_pFileFormatPage = NewPage(QStringLiteral("properties_fileformat"));
    QWidget* page = m_pFileFormatPage;
    // Makes a check box that reports each change of state. The tick is cleared before the
    // connection, so building the page raises nothing.
    const auto check = [this, page](const QString& text, const QString& tip) {
        auto* box = new QCheckBox(text, page);
        box->setToolTip(GUI::RichToolTip(tip));
        box->setChecked(false);
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        return box;
    };

    {
        auto* row = AlignedRow();
        AlignedColumn(NewGroup(tr("Jpeg"), page))->addLayout(row);
        m_pFFjpgQualitySlider =
            new HDRSlider(page, tr("Qualität"), tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), 10, 100, 1, 1,
                          true, QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), false);
        // 95 % is the default as well, since defaultClickedSelective moves this slider to its
        // centre.
        m_pFFjpgQualitySlider->SetCenterValueInt(95);
        m_pFFjpgQualitySlider->setFixedWidth(250);
        m_pFFjpgQualitySlider->setToolTip(GUI::RichToolTip(tr("Tooltip jpg qualität")));
        connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pFFjpgQualitySlider);
        row->addItem(ExpandingSpacer(10));
        m_pFFjpgOptimizeCheckBox = check(tr("Optimiertes Jpeg"), tr("Tooltip Jpeg optimize"));
        row->addWidget(m_pFFjpgOptimizeCheckBox);
        row->addItem(ExpandingSpacer(10));
        m_pFFjpgProgressiveCheckBox = check(tr("Progressive Jpeg speichern"), tr("Tooltip Jpeg progressive"));
        row->addWidget(m_pFFjpgProgressiveCheckBox);
        row->addItem(ExpandingSpacer(10));
    }
    // Fills the two members passed by reference, so it has to run before they are added to a row.
    // The items go in before the connection, which keeps the first selection silent.
    const auto compression = [this, page](QLabel*& label, GUI::CComboBox*& box, const QStringList& items,
                                          const QString& tip) {
        label = FixedLabel(tr("Kompression"), 120, page);
        box = new GUI::CComboBox(page, false);
        box->setFixedWidth(200);
        for (const QString& item : items)
            box->addItem(item);
        box->setToolTip(GUI::RichToolTip(tip));
        connect(box, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    };
    {
        auto* row = AlignedRow();
        AlignedColumn(NewGroup(tr("Tiff"), page))->addLayout(row);
        // The position is what fileFormat.iTifCompression carries: 0 none, 1 Packbits, 2 Deflate,
        // 3 LZW, the default. The order of the list must therefore stay as it is.
        compression(m_pFFtifCompressionLabel, m_pFFtifCompressionComboBox,
                    {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")},
                    tr("Tooltip Fileformat Tif Compression Type"));
        row->addWidget(m_pFFtifCompressionLabel);
        row->addWidget(m_pFFtifCompressionComboBox);
    }
    {
        auto* row = AlignedRow();
        AlignedColumn(NewGroup(tr("Png"), page))->addLayout(row);
        // Here too the position is the value: 0 for no compression up to 3 for the strongest, with
        // 2, normal, as the default.
        compression(m_pFFpngCompressionLabel, m_pFFpngCompressionComboBox,
                    {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"),
                     tr("png compress maximal")},
                    tr("Tooltip Fileformat Png Compression Type"));
        row->addWidget(m_pFFpngCompressionLabel);
        row->addWidget(m_pFFpngCompressionComboBox);
        row->addItem(ExpandingSpacer(10));
        m_pFFpngInterlaceCheckBox = check(tr("Interlaced"), tr("Tooltip png interlace"));
        row->addWidget(m_pFFpngInterlaceCheckBox);
        row->addItem(ExpandingSpacer(10));
    }
}

void HDROptionsWindow::CreateAutomaticsPage()
{
    m_pAutomaticsPage = NewPage(QStringLiteral("properties_automatics"));
    QWidget* page = m_pAutomaticsPage;
    // Unlike clicked, toggled also fires when code changes the state, so defaults and SetValues
    // reach anythingChanged through these boxes.
    const auto check = [this, page](const QString& text, const QString& tip) {
        auto* box = new QCheckBox(text, page);
        box->setToolTip(GUI::RichToolTip(tip));
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        return box;
    };
    // A group holding one row of check boxes.
    const auto rowGroup = [page](const QString& title, std::initializer_list<QWidget*> widgets) {
        // The row joins the group's layout before the boxes are added, so each box moves straight
        // to the group as its parent.
        auto* row = AlignedRow();
        AlignedColumn(NewGroup(title, page))->addLayout(row);
        for (QWidget* w : widgets)
            row->addWidget(w);
    };
    // A group whose check boxes stand one below the other.
    const auto listGroup = [page](const QString& title, std::initializer_list<QWidget*> widgets, bool emptyRow) {
        auto* column = AlignedColumn(NewGroup(title, page));
        if (emptyRow)
            column->addLayout(AlignedRow());
        column->setSpacing(20);
        for (QWidget* w : widgets)
            column->addWidget(w);
    };

    {
        auto* row = AlignedRow();
        AlignedColumn(NewGroup(tr("Primäre Anzeige"), page))->addLayout(row);
        m_pAutoFirstImageLabel = FixedLabel(tr("Erste Bildanzeige:"), 150, page);
        row->addWidget(m_pAutoFirstImageLabel);
        m_pAutoFirstImageComboBox = new GUI::CComboBox(page, false);
        m_pAutoFirstImageComboBox->setFixedWidth(300);
        // Values carries the position: 0 for the stack picture, 1 for post-processing, which is
        // the default.
        m_pAutoFirstImageComboBox->addItem(tr("Brova-Stack-Bild"));
        m_pAutoFirstImageComboBox->addItem(tr("Post-Processing"));
        m_pAutoFirstImageComboBox->setToolTip(GUI::RichToolTip(tr("Tooltip AutoFirstImage ComboBox")));
        connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pAutoFirstImageComboBox);
    }
    m_pResetHDRAlgorithmCheckBox = check(tr("Bewegungs-Algorithmen zurücksetzen"), tr("tooltip Bewegungs-Algorithmen"));
    rowGroup(tr("Bewegungs-Algorithmen"), {m_pResetHDRAlgorithmCheckBox});
    m_pResetGrainEngineCheckBox =
        check(tr("Körnungs-Engine auf Standardwerte zurücksetzen"), tr("tooltip Körnungs-Engine zurücksetzen"));
    rowGroup(tr("Post-Processing Automatik Groupbox"), {m_pResetGrainEngineCheckBox});

    m_pAutoSafeBoxCheckBox =
        check(tr("Sicherheitsabfragen immer anzeigen"), tr("Tooltip Sicherheitsabfragen CheckBox"));
    m_pAutoInfoBoxCheckBox =
        check(tr("Informationsdialoge immer anzeigen"), tr("Tooltip Informationsdialoge CheckBox"));
    listGroup(tr("Sicherheitsabfragen"), {m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox}, false);

    m_pAutoUndoRAWCheckBox =
        check(tr("automatischen Undo-Punkt vor der RAW-Entwicklung"), tr("Tooltip AutoUndoRAW CheckBox"));
    m_pAutoUndoHDRpaintCheckBox =
        check(tr("automatischen Undo-Punkt vor dem HDR-Painter"), tr("Tooltip AutoUndoHDRpaint CheckBox"));
    m_pAutoUndoStencilCheckBox =
        check(tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"), tr("Tooltip AutoUndoStencil CheckBox"));
    m_pAutoUndoSelectivePaintCheckBox = check(tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
                                              tr("Tooltip AutoUndoSelectivePaint CheckBox"));
    listGroup(tr("automatische Undo-Punkte"),
              {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
               m_pAutoUndoSelectivePaintCheckBox},
              true);
    // Hidden, but still part of the settings: Values and SetValues carry its state, and the
    // default is off.
    m_pAutoUndoRAWCheckBox->setVisible(false);

    m_pAutoRawDevOnImportCheckBox =
        check(tr("Bildvorbereitung bei Import anzeigen"), tr("Tooltip BildvorbereitungImport CheckBox"));
    m_pAutoRawDevOnImportCheckBox->setObjectName(QStringLiteral("automatics/m_pAutoRawDevOnImportCheckBox"));
    rowGroup(tr("Bildvorbereitung"), {m_pAutoRawDevOnImportCheckBox});

    m_pAutoSaveImagePreviewModeCheckBox =
        check(tr("Beim Speichern PreviewMode Frage stellen"), tr("Tooltip AutoSaveImagePreviewModeCheckBox CheckBox"));
    m_pAutoSaveImageCropWindowCheckBox =
        check(tr("Beim Speichern CropWindow anzeigen"), tr("Tooltip AutoSaveImageCropWindowCheckBox CheckBox"));
    listGroup(tr("Bildspeicherung"), {m_pAutoSaveImagePreviewModeCheckBox, m_pAutoSaveImageCropWindowCheckBox}, false);

    m_pBatchAutoLoadCheckBox =
        check(tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
              tr("Tooltip BatchAutoLoad CheckBox"));
    m_pBatchRecsursiveCheckBox =
        check(tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
              tr("Tooltip BatchRecursive CheckBox"));
    listGroup(tr("Bilddatenbrowser / Stapelverarbeitung"), {m_pBatchAutoLoadCheckBox, m_pBatchRecsursiveCheckBox},
              false);
}

// Puts the finished pages into tabs and adds the button row below them. The calculation page is
// left out on purpose of the layout: it has no tab here, and its ownership differs from the
// others.
void HDROptionsWindow::CreateTabsAndButtons(QVBoxLayout* column)
{
    m_pTabWidget = new QTabWidget(this);
    column->addWidget(m_pTabWidget);
    // From here on the tab widget owns the page and deletes it with itself; the destructor must
    // not delete it again. The same holds for the three pages added next.
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm"));
    m_pTabWidget->addTab(m_pExportPage, tr("Export"));
    m_pTabWidget->addTab(m_pFileFormatPage, tr("Speicherformate"));
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken"));
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    // The first tab added becomes the current one and raises currentChanged. Connecting after the
    // four calls keeps tabChanged from running during construction.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()));
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(GUI::RichToolTip(tr("Einstellungen auf Standardwerte zurücksetzen")));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);

    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(106, 34);
    m_pOkButton->setToolTip(GUI::RichToolTip(tr("Einstellungen Bestätigen")));
    connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    buttons->addWidget(m_pOkButton);

    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(106, 34);
    m_pCancelButton->setToolTip(GUI::RichToolTip(tr("Einstellungen Abbrechen")));
    // Without a main window the button keeps its plain look; the dialog does not need one to work.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetButtonStyleCancel(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    buttons->addWidget(m_pCancelButton);

    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pApplyButton->setFixedSize(106, 34);
    m_pApplyButton->setToolTip(GUI::RichToolTip(tr("Einstellungen Übernehmen")));
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetButtonStyleApply(m_pApplyButton);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
    buttons->addWidget(m_pApplyButton);
}

// ---------------------------------------------------------------- defaults

void HDROptionsWindow::defaultClickedSelective(bool program, bool externals, bool calculation, bool fileFormats,
                                               bool automatics)
{
    // Each flag resets the widgets of one page, so a caller can restore one page and leave the
    // rest alone. The language is not touched here, although it is on the program page.
    if (program) {
        // Empty folders mean "none chosen": GetPath then returns an empty string and not the
        // working directory.
        for (GUI::CLineEdit* edit : m_pPathLineEdit)
            edit->clear();
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pHDRGammaSpinBox->setValue(2.2);
        m_pHDRGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->SetValueF(0.2f);
        m_pUndoSaveCheckBox->setChecked(true);
        const double total = UserVolumeTotalGB();
        // A tenth of the volume, in whole GB: 931.5 gives 93. A volume of 5 GB gives 0, which the
        // spin box raises to its minimum of 1. With an unknown size the value stays as it is.
        if (total > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::trunc(total / 10.0));
        // The sixth entry, which sets no limit on the undo steps.
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        // Enabled together with unticking both preset buttons below, so the megapixel value is the
        // one that counts.
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewSize1to1Button->setChecked(false);
        m_pPreviewSizeFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        {
            // Keeps this change from reaching anythingChanged. It also silences the connection to
            // StoreProgressDisplayMode, hence the direct call after the block; without it other
            // threads would go on reading the old mode.
            const QSignalBlocker block(m_pProgressBarComboBox);
            m_pProgressBarComboBox->setCurrentIndex(3);
        }
        StoreProgressDisplayMode();
    }
    if (externals) {
        // A freshly built SOptionsValues is the source of this page's defaults, so they are
        // defined in one place and not repeated here.
        const SOptionsValues defaults;
        m_pExportFormatComboBox->setCurrentIndex(defaults.iExportFormat);
        m_pUseOriginalPathCheckBox->setChecked(defaults.bUseOriginalPath);
        for (int i = 0; i < eEXTERNAL_COUNT; ++i) {
            m_pExternalLineEdit[i]->setText(defaults.astrExternalEditors[i]);
            m_strExternalName[i] = defaults.astrExternalNames[i];
        }
        // Must follow the loop, because the check boxes show copies of the names just replaced.
        CopyExternalNamesToCheckboxes();
        // The first slot with an entry is the current one.
        int first = 0;
        // Slot 0 is empty by default and slot 1 is not, so the search ends at 1. With no entry at
        // all it would stay at slot 0.
        for (int i = 0; i < eEXTERNAL_COUNT; ++i) {
            if (!m_pExternalLineEdit[i]->text().isEmpty()) {
                first = i;
                break;
            }
        }
        SetExternalCheckboxByIndex(unsigned(first));
        m_pExportPrefixLineEdit->setText(defaults.strExportPrefix);
        m_pExportSuffixLineEdit->setText(defaults.strExportSuffix);
        // Prefix, suffix and example are shown only while files go to the original folder. The
        // visibility is set by hand, as setChecked above raises no clicked.
        const bool shown = m_pUseOriginalPathCheckBox->isChecked();
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_pExportPrefixLabel, m_pExportPrefixLineEdit, m_pExportSuffixLabel,
                                             m_pExportSuffixLineEdit, m_pExportExampleLabel})
            w->setVisible(shown);
    }
    if (calculation) {
        m_pQualitySlider->SetToCenterValue();
        m_pSuperquadricSlider->SetToCenterValue();
        // Leaves exactly one rate ticked, index 1, whatever combination was set before. The slot
        // of the buttons is not called by this.
        for (int i = 0; i < 6; ++i)
            m_pSampleRateButton[i]->setChecked(i == 1);
        // Comes after both sliders and the rate buttons, so that it works on the complete set of
        // defaults.
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->SetToCenterValue();
        optimizeChanged();
        m_pTM3dRSlider->SetValueF(0.0f);
        // Position 1 is "Linear". If that changes the selection, luminancePresetSelected runs at
        // once, before the two check boxes below are set.
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
        m_pLuminanceAutoCheckBox->setChecked(true);
        m_pLuminanceAutoPerPixelCheckBox->setChecked(false);
        // Tells the engine directly: unticking the box from code does not run its slot, and the
        // engine would otherwise keep supersampling on.
        VX_UI_SetAdaptiveLumPerPixelMode(0);
        SetLuminanceElementsEnabled();
    }
    if (fileFormats) {
        m_pFFjpgQualitySlider->SetToCenterValue();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        // Position 3 is LZW; in the PNG list below, position 2 is the normal level.
        m_pFFtifCompressionComboBox->setCurrentIndex(3);
        m_pFFpngCompressionComboBox->setCurrentIndex(2);
        m_pFFpngInterlaceCheckBox->setChecked(false);
    }
    if (automatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        // Questions, hints and resets are on by default, while the automatic undo points and the
        // browser options in the next loop are off. Each box that really changes raises toggled.
        for (QCheckBox* box :
             {m_pResetHDRAlgorithmCheckBox, m_pResetGrainEngineCheckBox, m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox,
              m_pAutoRawDevOnImportCheckBox, m_pAutoSaveImagePreviewModeCheckBox, m_pAutoSaveImageCropWindowCheckBox})
            box->setChecked(true);
        for (QCheckBox* box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pBatchRecsursiveCheckBox, m_pBatchAutoLoadCheckBox})
            box->setChecked(false);
    }
}

// ---------------------------------------------------------------- values for the rest of the program

QString HDROptionsWindow::GetPath(int kind) const
{
    // kind is a plain int, so it is tested at both ends; it indexes the array of edits directly.
    if (kind < 0 || kind >= ePATH_COUNT)
        return QString();
    const QString folder = m_pPathLineEdit[kind]->text();
    if (folder.isEmpty())
        return QString();
    // A folder that is set but no longer exists is replaced by the working directory. Callers
    // therefore have to handle two results: an empty string for "none chosen" and a path to use.
    // The edit keeps the text as entered.
    return QDir(folder).exists() ? folder : QDir::currentPath();
}

// Returns the entry just as it stands in the edit. Unlike GetPath it does not look whether the
// target exists, and an entry may also be an application identifier instead of a path. A slot out
// of range gives an empty string.
QString HDROptionsWindow::GetExternal(EExternals slot) const
{
    if (slot < 0 || slot >= eEXTERNAL_COUNT)
        return QString();
    return m_pExternalLineEdit[slot]->text();
}

// Makes one slot the current program: its box is ticked, the others are cleared, and the number is
// remembered. A number out of range changes nothing. A negative number turned into unsigned
// becomes very large and is refused by the same test.
void HDROptionsWindow::SetExternalCheckboxByIndex(unsigned int slot)
{
    if (slot >= unsigned(eEXTERNAL_COUNT))
        return;
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setChecked(unsigned(i) == slot);
    m_iExternalIndex = int(slot);
}

// The names live in m_strExternalName and the boxes only show them, so this has to be called after
// any change to the array.
void HDROptionsWindow::CopyExternalNamesToCheckboxes()
{
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
}

// Takes a snapshot of the widgets, to be called on the interface thread. It does not cover
// everything in the dialog: folders, language, the gamma number and the calculation page are not
// part of it. SetValues is the counterpart; a setting added here needs its line there too.
SOptionsValues HDROptionsWindow::Values() const
{
    SOptionsValues values;
    values.bToolTips = m_pToolTipsCheckBox->isChecked();
    values.bGammaView = m_pHDRGammaViewCheckBox->isChecked();
    // The position in the list, not the number of steps: 3 means 20.
    values.iUndoAmountIndex = m_pUndoMaxAmount->currentIndex();
    values.dUndoSafetyMemGB = m_pUndoSafetyMemSpinBox->value();
    values.bAutoSafeBox = m_pAutoSafeBoxCheckBox->isChecked();
    values.bResetHDRAlgorithm = m_pResetHDRAlgorithmCheckBox->isChecked();
    values.bBatchRecursive = m_pBatchRecsursiveCheckBox->isChecked();
    values.bAutoUndoRAW = m_pAutoUndoRAWCheckBox->isChecked();
    values.bAutoUndoHDRpaint = m_pAutoUndoHDRpaintCheckBox->isChecked();
    values.bAutoRawDevOnImport = m_pAutoRawDevOnImportCheckBox->isChecked();
    values.iAutoFirstImage = m_pAutoFirstImageComboBox->currentIndex();
    values.bAutoSaveImagePreviewMode = m_pAutoSaveImagePreviewModeCheckBox->isChecked();
    values.bAutoSaveImageCropWindow = m_pAutoSaveImageCropWindowCheckBox->isChecked();
    values.fileFormat.iTifCompression = m_pFFtifCompressionComboBox->currentIndex();
    values.fileFormat.iPngCompression = m_pFFpngCompressionComboBox->currentIndex();
    values.fileFormat.bPngInterlace = m_pFFpngInterlaceCheckBox->isChecked();
    // Kept in the slider's own float form, which SetValueF takes back unchanged in meaning; it is
    // not the percentage from 10 to 100.
    values.fileFormat.fJpgQuality = m_pFFjpgQualitySlider->GetValueF();
    values.fileFormat.bJpgOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
    values.fileFormat.bJpgProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
    // Names come from the array, programs from the edits. Both loops over the slots, here and in
    // SetValues, keep name and program of a slot together.
    for (int i = 0; i < eEXTERNAL_COUNT; ++i) {
        values.astrExternalNames[i] = m_strExternalName[i];
        values.astrExternalEditors[i] = m_pExternalLineEdit[i]->text();
    }
    values.iExternalIndex = m_iExternalIndex;
    values.iExportFormat = m_pExportFormatComboBox->currentIndex();
    values.bUseOriginalPath = m_pUseOriginalPathCheckBox->isChecked();
    values.strExportPrefix = m_pExportPrefixLineEdit->text();
    values.strExportSuffix = m_pExportSuffixLineEdit->text();
    return values;
}

// Writes a set of values into the widgets, one after the other and with their signals on.
// anythingChanged can therefore run in the middle, when the later widgets still show the old
// state, so a slot should not take the dialog for consistent at that moment.
void HDROptionsWindow::SetValues(const SOptionsValues& values)
{
    m_pToolTipsCheckBox->setChecked(values.bToolTips);
    m_pHDRGammaViewCheckBox->setChecked(values.bGammaView);
    m_pUndoMaxAmount->setCurrentIndex(values.iUndoAmountIndex);
    // A negative size means "not set" and leaves the spin box alone. Other values are forced into
    // its range: 0 becomes 1, and 500 on a volume of 250 GB becomes 250, so Values can return
    // another number than was passed in.
    if (values.dUndoSafetyMemGB >= 0.0)
        m_pUndoSafetyMemSpinBox->setValue(values.dUndoSafetyMemGB);
    m_pAutoSafeBoxCheckBox->setChecked(values.bAutoSafeBox);
    m_pResetHDRAlgorithmCheckBox->setChecked(values.bResetHDRAlgorithm);
    m_pBatchRecsursiveCheckBox->setChecked(values.bBatchRecursive);
    m_pAutoUndoRAWCheckBox->setChecked(values.bAutoUndoRAW);
    m_pAutoUndoHDRpaintCheckBox->setChecked(values.bAutoUndoHDRpaint);
    m_pAutoRawDevOnImportCheckBox->setChecked(values.bAutoRawDevOnImport);
    m_pAutoFirstImageComboBox->setCurrentIndex(values.iAutoFirstImage);
    m_pAutoSaveImagePreviewModeCheckBox->setChecked(values.bAutoSaveImagePreviewMode);
    m_pAutoSaveImageCropWindowCheckBox->setChecked(values.bAutoSaveImageCropWindow);
    m_pFFtifCompressionComboBox->setCurrentIndex(values.fileFormat.iTifCompression);
    m_pFFpngCompressionComboBox->setCurrentIndex(values.fileFormat.iPngCompression);
    m_pFFpngInterlaceCheckBox->setChecked(values.fileFormat.bPngInterlace);
    m_pFFjpgQualitySlider->SetValueF(values.fileFormat.fJpgQuality);
    m_pFFjpgOptimizeCheckBox->setChecked(values.fileFormat.bJpgOptimize);
    m_pFFjpgProgressiveCheckBox->setChecked(values.fileFormat.bJpgProgressive);
    for (int i = 0; i < eEXTERNAL_COUNT; ++i) {
        // Replaces the name in any slot, also in those whose rename button is disabled.
        m_strExternalName[i] = values.astrExternalNames[i];
        m_pExternalLineEdit[i]->setText(values.astrExternalEditors[i]);
    }
    // After the loop, since the boxes copy the finished array.
    CopyExternalNamesToCheckboxes();
    // Clamped while still signed: -3 selects slot 0 and a number that is too large selects the
    // last slot. Passed on as they are, both would be refused and the previous choice would stay.
    SetExternalCheckboxByIndex(unsigned(std::clamp(values.iExternalIndex, 0, int(eEXTERNAL_COUNT) - 1)));
    m_pExportFormatComboBox->setCurrentIndex(values.iExportFormat);
    // Raises no clicked, so anythingChanged does not hear of this box; the text fields set next do
    // report when their text differs.
    m_pUseOriginalPathCheckBox->setChecked(values.bUseOriginalPath);
    m_pExportPrefixLineEdit->setText(values.strExportPrefix);
    m_pExportSuffixLineEdit->setText(values.strExportSuffix);
}
