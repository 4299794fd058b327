/*
 * Lets the user choose two presets from the presets dock, previews both and their sum, and keeps
 * the sum as a new preset on request. Showing the window picks a result path, fills the two boxes
 * and calls presetSelected, which also runs on later selections. That method saves both presets to
 * scratch files, reads them one after the other into a single CPostProcessing and writes it to the
 * result path, so the result is on disk before it is confirmed. Confirming rewrites it under the
 * chosen name and passes its path to the dock. When the dialog is done the scratch files are
 * removed, and the result too unless m_bPresetCreated was set first.
 */
#include "hdrpresetcombinewindow.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "bundleinfo.h"
#include "hdrexposurelabel.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing.h"

#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cstdio>

namespace
{

// A preview-only tile: no buttons, a thumbnail that cannot be selected.
HDRPresetGroupBox* previewTile(QWidget* parent)
{
    auto* tile = new HDRPresetGroupBox(parent, true);
    tile->HideAllButtons();
    tile->m_pPreviewLabel->m_bCheckable = false;
    return tile;
}

// The scratch presets lie in the user's folder: a file there that is no
// preset the program wrote (a FIFO, a device, one of gigabytes) is not
// written over, read or removed.
// One the drive refuses to show is not known to be either.
bool scratchUsable(const QString& path)
{
    // A nonzero value means the system refused the look at the file, so the check result says
    // nothing about it and is tested second.
    int refused = 0;
    const EReadCheck check = VX_CheckReadable(path, EReadKind::Preset, nullptr, &refused);
    if (refused != 0) {
        zoWarning(lcPresets, "HDRPresetCombineWindow: %s",
                  qPrintable(VX_FileFailureText(path, VX_SystemErrorText(refused))));
        std::fflush(stdout);
        return false;
    }
    // Missing is fine because the callers are about to create the file.
    if (check == EReadCheck::Fits || check == EReadCheck::Missing)
        return true;
    zoWarning(lcPresets, "HDRPresetCombineWindow: %s",
              qPrintable(VX_ReadRefusalText(path, check, VX_ReadBound(EReadKind::Preset))));
    std::fflush(stdout);
    return false;
}

// Only a scratch preset of a preset's length, as the window writes it, is removed.
void removeScratch(const QString& path)
{
    if (!path.isEmpty() && VX_CheckReadable(path, EReadKind::Preset) == EReadCheck::Fits)
        QFile::remove(path);
}

// The path has to be set before the update. The callers count on the tile's m_pPostProcessing
// holding this preset afterwards: presetSelected and confirmClicked take display names from it.
void showPreset(HDRPresetGroupBox* tile, const QString& path)
{
    tile->SetSettingsPath(path);
    tile->HideAllButtons();
    tile->UpdatePostProcessingInternal();
}
} // namespace

// Only builds the widgets; the boxes stay empty until showEvent fills them. presetsDock may be
// null, and each use checks for that.
HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock)
{
    setWindowTitle(tr("Voreinstellungen kombinieren"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine")));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ContentRow()->addLayout(column);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    column->addWidget(m_pTabWidget);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("combine_addition"));
    // The leading dot limits the rule to plain QWidget objects, so subclasses such as the boxes
    // and tiles on the page do not match it. The colour is a placeholder that only the main window
    // can resolve, hence no sheet without it.
    const QString sheet = QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }");
    page->setStyleSheet(g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, 0) : QString());
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    pageLayout->setSpacing(20);

    auto* sources = new QHBoxLayout;
    pageLayout->addLayout(sources);
    // Builds one source column, box above tile, and stores both through the pointers passed in, so
    // A and B are set up alike.
    const auto sourceColumn = [this, page, sources](GUI::CComboBox** combo, HDRPresetGroupBox** tile,
                                                    const char* comboTip, const char* tileTip) {
        auto* c = new QVBoxLayout;
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        *combo = new GUI::CComboBox(page, false);
        (*combo)->setMaxVisibleItems(15);
        (*combo)->setToolTip(GUI::RichToolTip(tr(comboTip)));
        // Connected while the box is still empty, which is why showEvent has to block signals when
        // it fills the boxes.
        connect(*combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRPresetCombineWindow::presetSelected);
        row->addWidget(*combo);
        c->addLayout(row);
        *tile = previewTile(page);
        (*tile)->setToolTip(GUI::RichToolTip(tr(tileTip)));
        c->addWidget(*tile);
        sources->addLayout(c);
    };
    sourceColumn(&m_pPresetComboBoxA, &m_pPresetGroupBoxA, "PostProcessing Preset A", "tooltip Preset Groupbox A");
    sources->addSpacing(10);
    auto* plus = new QLabel(page);
    plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    sources->addWidget(plus);
    sources->addSpacing(10);
    sourceColumn(&m_pPresetComboBoxB, &m_pPresetGroupBoxB, "PostProcessing Preset B", "tooltip Preset Groupbox B");

    auto* resultRow = new QHBoxLayout;
    resultRow->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pPresetGroupBoxResult = previewTile(page);
    m_pPresetGroupBoxResult->m_pPreviewLabel->SetFixedSize(596, 320);
    m_pPresetGroupBoxResult->setToolTip(GUI::RichToolTip(tr("tooltip Preset Groupbox Result")));
    resultRow->addWidget(m_pPresetGroupBoxResult);
    pageLayout->addLayout(resultRow);
    m_pTabWidget->addTab(page, tr("Addieren"));
    // Connected after addTab, since adding the first tab already emits currentChanged. tabChanged
    // thus runs first from showEvent, once the info area exists.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);

    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    buttons->addWidget(new QWidget(this));
    m_pCombineButton = new QPushButton(tr("Kombinieren"), this);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    for (QPushButton* b : {m_pCombineButton, m_pCancelButton}) {
        b->setFixedSize(106, 34);
        buttons->addWidget(b);
    }
    if (g_pHDRMainWindow) {
        g_pHDRMainWindow->SetButtonStyleApply(m_pCombineButton);
        g_pHDRMainWindow->SetButtonStyleCancel(m_pCancelButton);
    }
    m_pCombineButton->setToolTip(GUI::RichToolTip(tr("Kombinieren ausführen")));
    m_pCancelButton->setToolTip(GUI::RichToolTip(tr("Kombinieren abbrechen")));
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    column->addLayout(buttons);

    m_pCombineButton->setFocus();
    CreateInfoArea();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

// The name is appended directly, so UserFolder must return its path with a trailing separator.
QString HDRPresetCombineWindow::TempPathA() { return BundleInfo::UserFolder() + QStringLiteral("_tempA.ini"); }

QString HDRPresetCombineWindow::TempPathB() { return BundleInfo::UserFolder() + QStringLiteral("_tempB.ini"); }

// Closes as cancelling does, so an unconfirmed result is removed.
void HDRPresetCombineWindow::CloseControlled() { close(); }

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored. Resetting then would replace the result path and the user's selection in the
    // middle of the work.
    if (!event->spontaneous()) {
        m_strKeptInfoText = g_pInfoDockWidget ? g_pInfoDockWidget->GetText() : QString();
        // setCurrentIndex only emits when the index changes, so with tab 0 already in front the
        // handler is called directly.
        if (m_pTabWidget->currentIndex() != 0)
            m_pTabWidget->setCurrentIndex(0);
        else
            tabChanged(0);
        // Without a name the drive shows free, nothing is combined: the result
        // is written, and removed again, under that name.
        int refused = 0;
        m_strResultPath = m_pPresetsDock ? m_pPresetsDock->createNewPresetFilePath(&refused) : QString();
        if (refused != 0) {
            zoWarning(lcPresets, "HDRPresetCombineWindow: %s",
                      qPrintable(VX_FileFailureText(m_strResultPath, VX_SystemErrorText(refused))));
            std::fflush(stdout);
            // With an empty path ToSettings returns false, so presetSelected ends with the combine
            // button disabled.
            m_strResultPath.clear();
        }
        m_bPresetCreated = false;
        {
            // Clearing, adding the first item and setting the index would each start
            // presetSelected and write files from half-filled boxes. One call after this block
            // replaces them all.
            const QSignalBlocker blockA(m_pPresetComboBoxA);
            const QSignalBlocker blockB(m_pPresetComboBoxB);
            m_pPresetComboBoxA->clear();
            m_pPresetComboBoxB->clear();
            int active = -1;
            const QVector<HDRPresetGroupBox*> tiles =
                m_pPresetsDock ? m_pPresetsDock->m_vecPresetGroupBoxes : QVector<HDRPresetGroupBox*>();
            for (qsizetype i = 0; i < tiles.size(); ++i) {
                if (tiles[i]->m_bLoadFailed)
                    continue;
                // The item data holds the index in the dock, as skipped tiles shift the positions.
                // If tile 1 of 0, 1 and 2 failed to load, the box entries 0 and 1 carry 0 and 2.
                m_pPresetComboBoxA->addItem(tiles[i]->title(), int(i));
                m_pPresetComboBoxB->addItem(tiles[i]->title(), int(i));
                // Stored as a position in the box, not in the dock, because setCurrentIndex needs
                // it below.
                if (tiles[i]->IsLabelHighlighted())
                    active = m_pPresetComboBoxA->count() - 1;
            }
            m_pPresetComboBoxA->setCurrentIndex(active >= 0 ? active : 0);
            m_pPresetComboBoxB->setCurrentIndex(0);
        }
        // Without a loadable preset there is nothing to combine.
        m_pCombineButton->setEnabled(m_pPresetComboBoxA->count() > 0);
        presetSelected(-1);
        m_pPresetComboBoxA->setFixedWidth(m_pPresetGroupBoxA->width());
        m_pPresetComboBoxB->setFixedWidth(m_pPresetGroupBoxB->width());
    }
    HDRInfoDialog::showEvent(event);
}

// The dock's text is updated first, then its finished HTML is copied into the window's own info
// area; the other way round would copy the previous text.
void HDRPresetCombineWindow::tabChanged(int index)
{
    if (index == 0 && g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(tr("HDRPresetCombineWindow Addition"));
    if (InfoBrowser() && g_pInfoDockWidget && g_pInfoDockWidget->TextView())
        InfoBrowser()->setHtml(g_pInfoDockWidget->TextView()->document()->toHtml());
}

// Rebuilds both previews and the result from scratch on each change. The argument is ignored, as
// both boxes are read anyway.
void HDRPresetCombineWindow::presetSelected(int)
{
    if (!m_pPresetsDock || m_pPresetComboBoxA->count() == 0 || m_pPresetComboBoxB->count() == 0)
        return;
    HDRPresetGroupBox* tileA = m_pPresetsDock->GetPresetGroupBox(unsigned(m_pPresetComboBoxA->currentData().toInt()));
    HDRPresetGroupBox* tileB = m_pPresetsDock->GetPresetGroupBox(unsigned(m_pPresetComboBoxB->currentData().toInt()));
    if (!tileA || !tileB)
        return;
    const QString pathA = TempPathA();
    const QString pathB = TempPathB();
    // Saves what the dock's tiles hold in memory, not a copy of their files. The chain stops at
    // the first failure; a scratch file written by then stays until done removes it.
    if (!scratchUsable(pathA) || !scratchUsable(pathB) || !tileA->m_pPostProcessing->ToSettings(pathA, false) ||
        !tileB->m_pPostProcessing->ToSettings(pathB, false)) {
        zoWarning(lcPresets, "HDRPresetCombineWindow: scratch presets not written, nothing combined");
        std::fflush(stdout);
        m_pCombineButton->setEnabled(false);
        return;
    }
    showPreset(m_pPresetGroupBoxA, pathA);
    showPreset(m_pPresetGroupBoxB, pathB);

    // Removed first, so that a failed write below does not leave the sum of an earlier pair
    // behind.
    removeScratch(m_strResultPath);
    CPostProcessing combined;
    // Each call appends, so the operators of A come before those of B: two from A and three from B
    // give indices 0 to 1 and 2 to 4. Swapping the calls would change the order of the effects.
    combined.FromSettings(pathA);
    combined.FromSettings(pathB);
    // Appending does not read the header, so name and category have to be set here. Presets named
    // Warm and Cool give "Warm + Cool".
    combined.SetDisplayName(m_pPresetGroupBoxA->m_pPostProcessing->GetDisplayName() + QStringLiteral(" + ") +
                            m_pPresetGroupBoxB->m_pPostProcessing->GetDisplayName());
    combined.SetCategory(QStringLiteral("user"));
    const bool written = scratchUsable(m_strResultPath) && combined.ToSettings(m_strResultPath, false);
    m_pCombineButton->setEnabled(written);
    if (!written)
        return;
    showPreset(m_pPresetGroupBoxResult, m_strResultPath);
}

// Asks for a name, starting from the combined one. Cancelling the question only returns to the
// window, with the result still unconfirmed.
void HDRPresetCombineWindow::confirmClicked()
{
    HDRInputDialog dialog(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                          m_pPresetGroupBoxResult->m_pPostProcessing->GetDisplayName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    dialog.exec();
    if (dialog.result() != 1)
        return;
    CPostProcessing* result = m_pPresetGroupBoxResult->m_pPostProcessing;
    result->SetDisplayName(dialog.textValue());
    // Writes to the tile's own path, which showPreset set to m_strResultPath. On failure the
    // window stays open and the flag stays false, so closing still removes the file.
    if (!result->ToSettings(false)) {
        HDRPresetGroupBox::ReportFileFailure(this, tr("Voreinstellungen kombinieren"), m_strResultPath);
        return;
    }
    // Must come before close, because done would otherwise delete the preset that was just
    // confirmed.
    m_bPresetCreated = true;
    close();
    HDRPresetGroupBox::CountUsage("m_iPresetCreated");
    // The dock takes over the file only after the window's cleanup has run; done leaves
    // m_strResultPath filled, so the path is still valid here.
    if (m_pPresetsDock)
        m_pPresetsDock->createNewPresetFromFilePath(m_strResultPath);
}

void HDRPresetCombineWindow::cancelClicked() { close(); }

// Undoes what showing the window set up: the info text kept by showEvent returns to the dock, and
// files that were not confirmed are removed.
void HDRPresetCombineWindow::done(int r)
{
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(m_strKeptInfoText);
    removeScratch(TempPathA());
    removeScratch(TempPathB());
    if (!m_bPresetCreated && !m_strResultPath.isEmpty())
        removeScratch(m_strResultPath);
    HDRInfoDialog::done(r);
}
