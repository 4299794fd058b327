/*
 * Holds the preset tiles in a scrolling grid below a head of category buttons, tools and search
 * fields. The constructor scans the system, add-on and user folders in that order and creates a
 * hidden tile for each file found; ReLayout later places the tiles whose filter flag is set. A
 * click on a tile reaches labelClicked, whose signal hands the preset to the main window. The tile
 * vector is the shared state behind nearly everything here: its order is the order on screen, and
 * selection is not stored apart but read from the tiles' highlights.
 */
#include "hdrpresetsdockwidget.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "bundleinfo.h"
#include "hdrmainwindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrstatistic.h"
#include "postprocessing.h"

#include "io/VX_boundedread.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

// Set near the end of the constructor and cleared by the destructor, so code that runs while the
// tiles are being built finds it null and has to test it.
HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

namespace
{
// A local static is built on first use, so the hooks can be set before any dock exists. They have
// to be, because the constructor already reads the folder and the clock.
SPresetsDockHooks& hooks()
{
    static SPresetsDockHooks h;
    return h;
}

void reportNoSystemPresets()
{
    // The two hooks act at different points: noSystemPresets replaces the whole report, message
    // box included, while exitProcess replaces only the way the program ends after it.
    if (hooks().noSystemPresets) {
        hooks().noSystemPresets();
        return;
    }
    QMessageBox box(QMessageBox::Critical, HDRPresetsDockWidget::tr("Critical error"),
                    HDRPresetsDockWidget::tr("No post-processing presets found! Please reinstall..."), QMessageBox::Ok);
    box.exec();
    if (hooks().exitProcess)
        hooks().exitProcess(-1);
    else
        // Queued: the event loop may not run yet while the windows are built. The
        // program then ends through its normal exit, which writes the settings.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
}
} // namespace

QString HDRPresetsDockWidget::SystemPresetFolder()
{
    // Names are appended to the result without a separator, so a folder given through the hook has
    // to end in a slash, as the default one does.
    const QString folder = hooks().systemFolder;
    return folder.isEmpty() ? BundleInfo::BundleFolder() + QStringLiteral("/settings/") : folder;
}

void HDRPresetsDockWidget::SetHooks(SPresetsDockHooks const& h) { hooks() = h; }

SPresetsDockHooks const& HDRPresetsDockWidget::Hooks() { return hooks(); }

// Callers print differences of this value as milliseconds, so a clock given through the hook has
// to count in that unit.
double HDRPresetsDockWidget::Now() { return hooks().clock ? hooks().clock() : VX_UI_GetActualTime(); }

void HDRPresetsDockWidget::LogStep(double& start, const char* text) const
{
    const double now = Now();
    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcPresets).noquote().nospace() << " " << qint64(now - start) << text;
    // `start` is a reference and moves on even when nothing is logged, so each step is measured
    // from the end of the one before. The cast drops fractions: 12.9 is logged as 12.
    start = now;
}

HDRPresetsDockWidget::HDRPresetsDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    double t = Now();
    // The timer repeats, one createOnePreview call per tick. It is only set up here, not started.
    m_PreviewTimer.setSingleShot(false);

    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLayout->setContentsMargins(5, 11, 5, 11);
    // The base class has a scroll area of the same name, hence the qualifier. Its bars stay off
    // because the dock's own area, created below, does the scrolling and leaves the head in place.
    HDRDockWidget::m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HDRDockWidget::m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString sheet = QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid "
                                         "#STYLE_MAINCOLOR-2; }");
    // The colour tokens mean something only to the main window's style.
    if (g_pHDRMainWindow)
        HDRDockWidget::m_pScrollArea->setStyleSheet(g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, 0));
    setMinimumHeight(300);

    m_pTitleWidget = CreateTitleWidget();
    m_pLayout->addWidget(m_pTitleWidget);

    m_pScrollArea = new QScrollArea(this);
    m_pLayout->addWidget(m_pScrollArea);
    m_pScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* tiles = new QWidget;
    m_pScrollArea->setWidget(tiles);
    m_pPresetGridLayout = new QGridLayout(tiles);
    m_pPresetGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll area does not resize its widget by default, so the layout has to: with
    // SetFixedSize the inner widget follows the size of its tiles, and the scroll range follows
    // with it.
    m_pPresetGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPresetGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pPresetGridLayout->setSpacing(5);

    // System presets: without them the program has no looks to offer.
    const QString system = SystemPresetFolder();
    // The pattern becomes "brovapp_v2_*.ini", which leaves out user presets, whose names have "vu"
    // in that place.
    QStringList names = ScanFolder(system, {QStringLiteral("brovapp_v%1_*.ini").arg(2)});
    LogStep(t, " ms - System getPresetsFromFolder");
    // The report ends the program; where it returns (a test's quiet start)
    // the dock is built without tiles.
    const bool haveSystemPresets = !names.isEmpty();
    if (!haveSystemPresets)
        reportNoSystemPresets();
    for (const QString& name : names)
        CreateHDRPresetGroupBox(system + name, false);
    LogStep(t, " ms - System CreatePresetGroupBoxes");

    // Add-on presets, each file once however many add-ons share its prefix.
    auto* window = qobject_cast<HDRMainWindow*>(parent);
    // The parent is cast to the main window; with another parent, or none, the pointer is null and
    // the add-ons as well as the connections further down are skipped.
    if (window && haveSystemPresets) {
        QStringList added;
        const QString folder = window->GetUserFolder() + QStringLiteral("Addons/") + QStringLiteral("settings/");
        // The add-ons share one folder: it is walked once for all of them.
        const QStringList all = ScanFolder(folder, {QStringLiteral("*.ini")});
        for (int i = 0; i < 128; ++i) {
            const QString prefix = window->AddonGetPresetPrefix(i);
            // An empty prefix has to be skipped, since the pattern below would shrink to "*.ini"
            // and match every file in the folder. Gaps between used numbers do no harm, as the
            // loop runs on to 127.
            if (prefix.isEmpty())
                continue;
            for (const QString& name : all) {
                const QString path = folder + name;
                // QDir::match is a wildcard match that ignores case. With the prefixes "ab" and
                // "abc", a file "abc_1.ini" fits both; it gets its tile from whichever comes
                // first, and the list of added paths stops the second.
                if (!QDir::match(prefix + QStringLiteral("*.ini"), name) || added.contains(path))
                    continue;
                CreateHDRPresetGroupBox(path, true);
                added.append(path);
            }
            const double now = Now();
            if (VX_UI_GetShowExecuteKernelOutput())
                zoInfo(lcPresets).noquote().nospace() << " " << qint64(now - t) << " ms - Addon "
                                                      << window->AddonGetXmlName(i) << " CreatePresetGroupBoxes";
            t = now;
        }
    }

    if (haveSystemPresets) {
        const QString user = BundleInfo::UserFolder();
        // The "_vu_" in this pattern is the same mark by which SetSettingsPath recognises a user
        // preset and shows its edit buttons.
        names = ScanFolder(user, {QStringLiteral("brovapp_vu_*.ini")});
        LogStep(t, " ms - User getPresetsFromFolder");
        for (const QString& name : names)
            CreateHDRPresetGroupBox(user + name, true);
        LogStep(t, " ms - User CreatePresetGroupBoxes");
    }

    if (window) {
        // The signal has two overloads, each wired to its counterpart in the main window. Direct
        // connections mean that the window's slot has returned before the emitting function goes
        // on to its next line.
        connect(this, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                window, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRMainWindow::updatePostProcessing),
                Qt::DirectConnection);
        connect(this,
                qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                window, qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRMainWindow::updatePostProcessing),
                Qt::DirectConnection);
    }
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    LogStep(t, " ms - Connect");

    // Needs the finished tiles, as the tags are collected from their presets.
    FillFilterTagComboBoxFromPresets();
    LogStep(t, " ms - FillFilterTagComboBoxFromPresets");
    // Published only now that the tiles and the head exist, so others do not find a half-built
    // dock through the pointer.
    g_pHDRPresetsDockWidget = this;
    resetLabelHighlights();
    LogStep(t, " ms - resetLabelHighlights");
    EnableFilterButtons();
    LogStep(t, " ms - EnableFilterButtons");
    setAllVisibleStates();
    LogStep(t, " ms - ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double t = Now();
    // Stopped before the tiles go, so that no tick can ask for a preview of a deleted one.
    m_PreviewTimer.stop();
    // The tiles are deleted here instead of being left to their parent widget, so their presets
    // are gone before the shared buffer is released below. Each slot is set to null at once, so it
    // does not dangle while the rest follow.
    for (qsizetype i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i) {
        delete m_vecPresetGroupBoxes[i];
        m_vecPresetGroupBoxes[i] = nullptr;
    }
    CPostProcessing::DeleteBuffer();
    // Another dock may have registered itself in the meantime; its pointer must survive the end of
    // this one.
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
    zoInfo(lcPresets).noquote().nospace() << "~HDRPresetsDockWidget: " << qint64(Now() - t) << " ms";
}

QStringList HDRPresetsDockWidget::ScanFolder(QString const& folder, QStringList const& patterns, QDir::Filters filters)
{
    CWalkBudget budget(EWalkKind::Presets);
    // The budget limits the walk, and the last argument sets the read bound for presets. Going
    // over the budget is only logged: the names that were returned are used all the same.
    const QStringList names = VX_ListFolder(folder, patterns, filters, budget, VX_ReadBound(EReadKind::Preset));
    if (budget.exceeded()) {
        zoWarning(lcPresets).noquote().nospace() << "Presets: " << budget.exceededText(folder);
        std::fflush(stdout);
    }
    return names;
}

QWidget* HDRPresetsDockWidget::CreateTitleWidget()
{
    auto* widget = new QWidget(this);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(2);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Adds a new row to the column and returns it. The column layout owns the row, so the local
    // pointer `r` can be reused for the next one.
    const auto row = [column](bool left) {
        auto* r = new QHBoxLayout;
        r->setContentsMargins(0, 0, 0, 0);
        r->setSpacing(16);
        if (left)
            r->setAlignment(Qt::AlignLeft);
        column->addLayout(r);
        return r;
    };

    QHBoxLayout* r = row(false);
    r->addWidget(CreateCategoryButton(widget, tr("Alle"), QString(), 20));
    r->addWidget(CreateCategoryButton(widget, tr("Benutzer"), QStringLiteral("user"), 20));
    r = row(false);
    r->addWidget(CreateCategoryButton(widget, tr("Natürlich"), QStringLiteral("natural"), 0));
    r->addWidget(CreateCategoryButton(widget, tr("Farben"), QStringLiteral("color"), 0));
    r = row(false);
    r->addWidget(CreateCategoryButton(widget, tr("Details"), QStringLiteral("detail"), 0));
    r->addWidget(CreateCategoryButton(widget, tr("Weich"), QStringLiteral("soft"), 0));
    r = row(false);
    // Reads the first category button, so at least one must be in the vector by now; the rows
    // above therefore have to come first. Several widths below are derived from it.
    const int first = m_vecCategoryButtons[0]->width();
    _QPushButton* favourites = CreateCategoryButton(widget, tr("Favouriten"), QStringLiteral("favourites"), 0);
    // Spans two columns: with a first button 140 wide this gives 284.
    favourites->setFixedSize(2 * first + 4, 18);
    favourites->setIcon(QIcon::fromTheme(QStringLiteral("PresetFavourite")));
    r->addWidget(favourites);

    r = row(true);
    m_pGalleryButton = new QPushButton(widget);
    m_pGalleryButton->setIcon(QIcon::fromTheme(QStringLiteral("Gallery")));
    // The outer two of the three tool buttons share this width. With a first button of 140 the row
    // takes 123 + 30 + 123 and two gaps of 16, 308 pixels in all.
    m_pGalleryButton->setFixedSize(first - 17, 26);
    m_pGalleryButton->setToolTip(GUI::RichToolTip(tr("tooltip Galerie erstellen")));
    r->addWidget(m_pGalleryButton);
    connect(m_pGalleryButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::galleryButtonClicked);
    m_pPresetBrowserButton = new QPushButton(widget);
    m_pPresetBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
    m_pPresetBrowserButton->setFixedSize(30, 26);
    m_pPresetBrowserButton->setToolTip(GUI::RichToolTip(tr("tooltip PresetBrowser erstellen")));
    r->addWidget(m_pPresetBrowserButton);
    connect(m_pPresetBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    m_pPresetCombinerButton = new QPushButton(widget);
    m_pPresetCombinerButton->setIcon(QIcon::fromTheme(QStringLiteral("PresetCombiner")));
    m_pPresetCombinerButton->setFixedSize(first - 17, 26);
    m_pPresetCombinerButton->setToolTip(GUI::RichToolTip(tr("tooltip Votreinstellungen kombinieren")));
    connect(m_pPresetCombinerButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::combineButtonClicked);
    r->addWidget(m_pPresetCombinerButton);

    r = row(true);
    auto* import = new QPushButton(tr("Preset Import"), widget);
    import->setFixedSize(first, 28);
    import->setToolTip(GUI::RichToolTip(tr("Tooltip Preset Import")));
    connect(import, &QPushButton::clicked, this, &HDRPresetsDockWidget::importButtonClicked);
    r->addWidget(import);
    auto* exportButton = new QPushButton(tr("Preset Export"), widget);
    exportButton->setFixedSize(140, 28);
    exportButton->setToolTip(GUI::RichToolTip(tr("Tooltip Preset Export")));
    connect(exportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::exportButtonClicked);
    r->addWidget(exportButton);

    auto* search = new QHBoxLayout;
    search->setContentsMargins(0, 0, 0, 0);
    column->addLayout(search);
    m_pSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), widget);
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedSize(142, 24);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSearchLineEdit->setToolTip(GUI::RichToolTip(tr("Tooltip PP Preset Suchfilter")));
    // textChanged fires on each keystroke and also when the text is cleared or set by code, so the
    // filter follows without a return key.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    search->addWidget(m_pSearchLineEdit);
    search->addSpacing(2);
    m_pSearchTagComboBox = new GUI::CComboBox(widget, false);
    m_pSearchTagComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    m_pSearchTagComboBox->setMaxVisibleItems(20);
    m_pSearchTagComboBox->setFixedSize(142, 24);
    m_pSearchTagComboBox->setToolTip(GUI::RichToolTip(tr("Tooltip PP Preset SearchTag Combobox")));
    // This signal also comes when code changes the index, for instance when the first item is put
    // into an empty box, so refilling the list can run the slot unless signals are blocked.
    connect(m_pSearchTagComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    search->addWidget(m_pSearchTagComboBox);

    // A preset whose file could not be read has no tile to show: it is named here.
    m_pUnreadPresetsLabel = new QLabel(widget);
    // Plain text keeps a file name with characters such as "<" from being taken for markup.
    m_pUnreadPresetsLabel->setTextFormat(Qt::PlainText);
    m_pUnreadPresetsLabel->setWordWrap(true);
    m_pUnreadPresetsLabel->setFixedWidth(2 * first + 4);
    m_pUnreadPresetsLabel->setStyleSheet(QStringLiteral("color: #bf5f5f;"));
    m_pUnreadPresetsLabel->hide();
    // In a row of its own: the column reckons a wrapped text's height at the
    // column's width, wider than the label's, and would cut off its lines.
    row(true)->addWidget(m_pUnreadPresetsLabel);
    return widget;
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->CountStatistic(QStringLiteral("m_iPresetCombinerOpened"));
    emit combineClicked();
}

HDRPresetGroupBox* HDRPresetsDockWidget::CreateHDRPresetGroupBox(QString const& path, bool editable)
{
    auto* tile = new HDRPresetGroupBox(m_pScrollArea->widget(), editable);
    // Stays hidden until ReLayout places it in the grid; otherwise the tiles would lie on top of
    // each other at the origin.
    tile->hide();
    tile->setToolTip(GUI::RichToolTip(tr("tooltip Preset Groupbox")));
    // Bound before the connections are made, so nothing the tile does while loading can reach the
    // dock.
    tile->SetSettingsPath(path);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    // Slots run in the order they were connected: the preset is handed on first, then the dock
    // clears the highlights of its tiles, the clicked one's included. Code that wants the tile
    // marked has to do so after the signal, as reloadClicked does.
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::favouritePresetClicked, this, &HDRPresetsDockWidget::favouritePresetClicked);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    // Later tiles take the size of the first, which gives the grid equal cells and lets ReLayout
    // compute its columns from one width.
    if (!m_vecPresetGroupBoxes.isEmpty())
        tile->setFixedSize(m_vecPresetGroupBoxes.first()->size());
    m_vecPresetGroupBoxes.append(tile);
    return tile;
}

HDRPresetGroupBox* HDRPresetsDockWidget::AddPresetGroupBox(CPostProcessing* preset)
{
    auto* tile = new HDRPresetGroupBox(m_pScrollArea ? m_pScrollArea->widget() : m_pContent, false);
    // The preset stays the caller's and has to outlive the tile's use of it. Only the click is
    // connected below; the signals for favourites, copy, delete and move are not.
    tile->AdoptPostProcessing(preset);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    m_vecPresetGroupBoxes.append(tile);
    // The tile is already in the vector, so its row is the size minus one: the third tile goes to
    // row 2. One column is used, whatever the dock's width.
    if (m_pPresetGridLayout)
        m_pPresetGridLayout->addWidget(tile, int(m_vecPresetGroupBoxes.size()) - 1, 0);
    return tile;
}

void HDRPresetsDockWidget::ReLayout()
{
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    // All tiles leave the grid first, filtered ones too, so none keeps a cell from the previous
    // arrangement.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        m_pPresetGridLayout->removeWidget(tile);
    const bool floating = isFloating();
    // Docked, there is one column. Floating, a width of 1000 and tiles 290 wide give 1000 / 298 =
    // 3 columns, and a dock narrower than one tile still gets one.
    const int columns = floating ? std::max(1, width() / (m_vecPresetGroupBoxes.first()->width() + 8)) : 1;
    int n = 0;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        // A filtered tile is only left out here, not hidden, so whoever clears m_bFilterVisible
        // has to hide the tile as well.
        if (!tile->m_bFilterVisible)
            continue;
        tile->setVisible(true);
        // n counts the placed tiles only, so filtered ones leave no holes. With 3 columns the
        // fifth tile, n = 4, lands in row 1, column 1.
        m_pPresetGridLayout->addWidget(tile, n / columns, n % columns);
        ++n;
    }
    m_pPresetGridLayout->setVerticalSpacing(20);
    if (width() - 12 > 0)
        m_pScrollArea->setFixedWidth(width() - 12);
    // The tiles get what the head leaves over. At a height of 800 with a head of 300 that is 445
    // docked and 470 floating. A result of zero or less, possible while the dock is still small,
    // leaves the old height in place.
    const int height = this->height() - m_pTitleWidget->height() - 55 + (floating ? 25 : 0);
    if (height > 0)
        m_pScrollArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event)
{
    HDRDockWidget::resizeEvent(event);
    ReLayout();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
    if (isVisible()) {
        if (isFloating()) {
            setMinimumWidth(312);
            // The docked branch fixes the width by setting both minimum and maximum to 312, so the
            // maximum has to be lifted again before a floating dock can be widened.
            setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            setFixedWidth(312);
        }
        m_pContent->adjustSize();
    }
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::ScrollToStart()
{
    m_pScrollArea->horizontalScrollBar()->setValue(0);
    m_pScrollArea->verticalScrollBar()->setValue(0);
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
    m_pScrollArea->verticalScrollBar()->setValue(m_pScrollArea->verticalScrollBar()->maximum());
}

void HDRPresetsDockWidget::ScrollToActivePreset()
{
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    // Falls back to the first tile when none is both visible and highlighted, which in effect
    // scrolls to the start.
    HDRPresetGroupBox* target = m_vecPresetGroupBoxes.first();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->m_bFilterVisible && tile->IsLabelHighlighted()) {
            target = tile;
            break;
        }
    m_pScrollArea->ensureWidgetVisible(target, 50, 50);
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* tile)
{
    emit updatePostProcessing(tile->m_pPostProcessing, tile);
}

// Selects a tile from code. No tile signal is involved, so the highlight reset that a mouse click
// triggers by its second connection is done here by hand, and the tile is marked last.
void HDRPresetsDockWidget::LabelClicked(HDRPresetGroupBox* tile)
{
    resetLabelHighlights();
    emit updatePostProcessing(tile->m_pPostProcessing, tile);
    tile->SetLabelHighlight(true);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    // m_bCalculated is a reference to m_bCurrent, so readers of the older name see the reset too.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->m_bCurrent = false;
}

// The selection is read from the highlights: the first marked tile in vector order wins, and null
// means that none is marked. The filter is not considered, so a hidden tile can be returned.
HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            return tile;
    return nullptr;
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetPresetGroupBox(unsigned index) const
{
    // A negative int passed as index turns into a very large unsigned value and gives null like
    // any other index beyond the end.
    return index < unsigned(m_vecPresetGroupBoxes.size()) ? m_vecPresetGroupBoxes[qsizetype(index)] : nullptr;
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetPresetGroupBoxByTitle(QString title) const
{
    // Compares the full title, category included, with exact case. If two presets share a title,
    // the first one in the vector is returned.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->title() == title)
            return tile;
    return nullptr;
}

void HDRPresetsDockWidget::SelectFirstVisiblePreset()
{
    // Does nothing while automatic selection is off. If the filter hides every tile, the loop ends
    // without a change and the earlier selection stays.
    if (!m_bAutoSelectPreset || m_vecPresetGroupBoxes.isEmpty())
        return;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (!tile->m_bFilterVisible)
            continue;
        resetCalculatedStates();
        resetLabelHighlights();
        tile->SetLabelHighlight(true);
        // Calls the dock's slot directly instead of sending the tile's signal, so no highlight
        // reset follows and the mark set above stays. ScrollToActivePreset needs that mark to find
        // the tile.
        labelClicked(tile);
        ScrollToActivePreset();
        return;
    }
}

void HDRPresetsDockWidget::SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool show,
                                               int i0, int i1, int i2, int i3)
{
    // Changes the presets in memory only: no file is written, no run is started here and the save
    // buttons are not enabled. Filtered tiles are included, so they are up to date when shown
    // again.
    for (qsizetype i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i)
        m_vecPresetGroupBoxes[i]->m_pPostProcessing->SetStructureData(type, v0, v1, v2, v3, v4, show, i0, i1, i2, i3);
}

void HDRPresetsDockWidget::SetAllFilmTypes(int type)
{
    for (qsizetype i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i)
        m_vecPresetGroupBoxes[i]->m_pPostProcessing->SetFilmTyp(type);
}

void HDRPresetsDockWidget::SetAllGreyScale(float color, float saturation)
{
    // Colour and saturation are set together for each preset, in memory only as in
    // SetAllStructureData.
    for (qsizetype i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i) {
        m_vecPresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleColor(color);
        m_vecPresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleSaturation(saturation);
    }
}

// Reads the presets directly and not through ReadPresetFile, so no question is asked, no tile is
// selected, and m_bLoadFailed and m_iReadError keep what the last bind or reload found.
void HDRPresetsDockWidget::ResetAllPresets()
{
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        // A file that no longer reads keeps the preset as it was, and so does
        // one that has since become a FIFO or grown beyond a preset's length.
        if (!tile->m_bLoadFailed && VX_ReadableOrMissing(tile->m_pPostProcessing->m_strSettingsPath, EReadKind::Preset))
            tile->m_pPostProcessing->FromSettings();
        // Runs for each tile, including those whose preset was left as it was.
        tile->SetReloadButtonEnabledState(false);
    }
}
