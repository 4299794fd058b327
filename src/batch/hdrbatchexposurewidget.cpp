/*
 * Shows one picture series as a group box of thumbnails with a preview of the result, and turns
 * mouse and menu actions into signals for its owner. Adding or removing a picture goes through
 * RefreshExposureSeries, which redraws at certain counts and merges the series through
 * CalculateHDR. CalculatePreview goes further and runs the chosen preset over the merged buffer.
 * Operator and preset come from the docks of the enclosing HDRBatchWindow, whose static members
 * also hold the hover, cut and menu state shared between boxes. Thumbnail i stands for picture i
 * of the series, and the lookups here rest on that.
 */
#include "hdrbatchexposurewidget.h"

#include "VX_settings.h"
#include "batchpreview.h"

#include "hdrbatchwindow.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "postprocessing.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
QString Styled(QString sheet)
{
    // The codes name the main window's colour scheme; without it the toolkit's look stays.
    return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF) : QString();
}

// The window the box lives in, for the docks and the chosen preset; null for a box on its own.
HDRBatchWindow* OwningWindow(const QWidget* box) { return qobject_cast<HDRBatchWindow*>(box->window()); }
} // namespace

// ---------------------------------------------------------------- labels

QRect _HDRExposureLabel::PictureRect(QSize picture, QSize label)
{
    // Two pixels less each way leave a one-pixel rim. A 300x200 picture in a 44x34 label is fitted
    // into 42x32, becomes 42x28 and is placed at (1, 3).
    const QSize fitted = picture.scaled(label.width() - 2, label.height() - 2, Qt::KeepAspectRatio);
    return QRect(QPoint((label.width() - fitted.width()) / 2, (label.height() - fitted.height()) / 2), fitted);
}

void _HDRExposureLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    const QRect target = PictureRect(picture.size(), size());
    QPainter painter(this);
    // The target already has the picture's proportions, so scaling exactly to its size distorts
    // nothing beyond rounding.
    painter.drawPixmap(target, picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------- the box

HDRBatchExposureWidget::HDRBatchExposureWidget(int mode, QWidget* parent) : QGroupBox(parent), m_iMode(mode)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 4);
    auto* rows = new QVBoxLayout();
    rows->setSpacing(0);
    row->addLayout(rows);
    // Two lines of 15 labels each. The second line starts hidden, so an unfilled box stays low
    // until the first redraw shows all the slots.
    for (int r = 0; r < 2; ++r) {
        auto* line = new QHBoxLayout();
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        line->setSpacing(-2);
        rows->addLayout(line);
        for (int i = 0; i < ThumbnailSlots / 2; ++i) {
            auto* thumbnail = new _HDRExposureLabel(this);
            thumbnail->setFixedSize(44, 34);
            thumbnail->setScaledContents(true);
            thumbnail->setLineWidth(0);
            thumbnail->m_bCheckable = false;
            if (r == 1)
                thumbnail->hide();
            connect(thumbnail, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
            connect(thumbnail, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
            line->addWidget(thumbnail);
            m_apThumbnails.append(thumbnail);
        }
    }
    row->addSpacing(40);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->m_bCheckable = false;
    m_pPreviewLabel->setStyleSheet(
        Styled(QStringLiteral("QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
                              "background: #STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; "
                              "background: #STYLE_MAINCOLOR-2; }")));
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    row->addWidget(m_pPreviewLabel);

    // All entries share one slot, which tells them apart by sender(). They belong to the box and
    // not to a menu, so they outlast the menus built from them.
    const auto action = [this](const char* icon, const char* text) {
        auto* a = new QAction(QIcon::fromTheme(QLatin1String(icon), QIcon()), tr(text), this);
        connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pOpenAction = action("BatchSeriesLoad", "Als Projekt öffnen");
    m_pDeactivateAction = action("BatchSeriesDeactivate", "Belichtungsreihe deaktivieren");
    m_pRemoveSeriesAction = action("BatchSeriesDelete", "Belichtungsreihe entfernen");
    m_pMoveAction = action("BatchSeriesNew", "Bild in neue Reihe verschieben");
    m_pCutAction = action("BatchImageCut", "Bild ausschneiden");
    m_pPasteAction = action("BatchImagePaste", "Bild einfügen");
    m_pRemoveExposureAction = action("BatchImageDelete", "Bild entfernen");

    m_pExposureSeries = new CExposureSeries();
    // Leaves the project registry at once: the table has few slots, and a batch window can hold
    // many series.
    m_pExposureSeries->LeaveProjects();
    // Only mode 0 gets the title check box; PrepareContextMenu asks isCheckable() before ticking
    // it.
    setCheckable(mode == 0);
    if (mode == 0)
        setChecked(true);
    setToolTip(QStringLiteral("<H3><p>") +
               tr(mode == 0 ? "gefundene Belichtungsreihe brova" : "gefundene Belichtungsreihe brova Browser") +
               QStringLiteral("</p></H3><p></p>"));
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    // The window's static pointers outlive this box. Both are dropped here, or the next paste or
    // hover would follow a pointer to a deleted widget.
    if (HDRBatchWindow::s_pCurrentlyCutBatchExposure == this)
        HDRBatchWindow::ForgetCut();
    // The thumbnails and the preview label are direct children of the box, so the parent tells
    // whether the hovered label is one of its own.
    if (HDRBatchWindow::s_pCurrentExposureLabel && HDRBatchWindow::s_pCurrentExposureLabel->parentWidget() == this)
        HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
    DeleteExposureSeries();
}

bool HDRBatchExposureWidget::IsRefreshDue(int n, bool force)
{
    if (force || n <= 9)
        return true;
    // The step grows with the count, as each redraw merges the whole series again. From 10 to 19
    // every fifth count is due, so 10 and 15; from 20 to 29 every seventh, so 21 and 28; then 30,
    // 40 and 50.
    const int k = n < 20 ? 5 : n < 30 ? 7 : n < 50 ? 10 : n < 80 ? 15 : n < 120 ? 20 : n < 150 ? 30 : 50;
    return n % k == 0;
}

bool HDRBatchExposureWidget::RefreshExposureSeries(bool force)
{
    const int n = NumExposures();
    const bool due = IsRefreshDue(n, force);
    if (due) {
        // Every slot is emptied first, since after a removal there are fewer pictures than labels
        // filled last time.
        for (HDRExposureLabel* thumbnail : m_apThumbnails) {
            thumbnail->setStyleSheet(QString());
            thumbnail->clear();
            thumbnail->setLineWidth(0);
            thumbnail->show();
            thumbnail->m_bCheckable = false;
        }
        const QString sheet = Styled(
            QStringLiteral("QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
                           "background: rgb(%1, %2, %3); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  "
                           "background: #STYLE_MAINCOLOR-2; } QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }")
                .arg(46)
                .arg(46)
                .arg(46));
        // Pictures beyond the slot count stay in the series and the merge but get no thumbnail.
        for (int i = 0; i < n && i < m_iNumThumbnailSlots; ++i) {
            CExposure* e = m_pExposureSeries->m_vecExposures[size_t(i)];
            HDRExposureLabel* thumbnail = m_apThumbnails[i];
            thumbnail->setPixmap(e->CreatePreviewPixmap());
            thumbnail->setStyleSheet(sheet);
            thumbnail->setLineWidth(2);
            thumbnail->show();
            if (m_iMode == 1) {
                // In the browser a redraw also clears the ticks the user has set on the
                // thumbnails.
                thumbnail->m_bCheckable = true;
                thumbnail->SetChecked(false);
            }
        }
        if (n > 0) {
            // The merge has to come first: it is what the buffer test and the preview picture
            // below depend on.
            CalculateHDR();
            const bool preview = COptions::getInstance()->m_bPreviewMode;
            if (preview ? m_pExposureSeries->m_pBufferPrev : m_pExposureSeries->m_pBuffer) {
                const QPixmap picture = m_pExposureSeries->CreatePreviewPixmap();
                if (!picture.isNull())
                    m_pPreviewLabel->setPixmap(picture);
            }
        }
    }
    // The title follows each change, even when the redraw is put off to a later count.
    if (n > 0)
        GenerateFileName();
    return due;
}

bool HDRBatchExposureWidget::AddExposureBatch(CExposureBatch* picture)
{
    if (!m_pExposureSeries || !picture)
        return false;
    // The count tells whether the series took the picture. If it is unchanged, the box is not
    // redrawn and the caller gets false.
    const int before = m_pExposureSeries->Count();
    m_pExposureSeries->AddExposure(picture);
    if (m_pExposureSeries->Count() == before)
        return false;
    RefreshExposureSeries(false);
    return true;
}

CExposure* HDRBatchExposureWidget::RemoveExposureBatch(HDRExposureLabel* thumbnail, bool remove)
{
    const int n = NumExposures();
    for (int i = 0; i < n && i < m_apThumbnails.size(); ++i) {
        if (m_apThumbnails[i] != thumbnail)
            continue;
        // The label's position is the picture's index, so the picture must be fetched before
        // Remove shifts the ones behind it.
        CExposure* e = m_pExposureSeries->m_vecExposures[size_t(i)];
        m_pExposureSeries->Remove(e, remove, true);
        RefreshExposureSeries(false);
        // Null has two meanings: the picture was deleted as asked, or the label shows no picture
        // of this series.
        return remove ? nullptr : e;
    }
    return nullptr;
}

HDRExposureLabel* HDRBatchExposureWidget::FindExposureLabel(HDRExposureLabel* label)
{
    if (label && label == m_pPreviewLabel)
        return label;
    // Labels past the last picture count as not found, which keeps empty slots from acting as
    // hover targets.
    const int n = NumExposures();
    for (int i = 0; i < n && i < m_apThumbnails.size(); ++i)
        if (m_apThumbnails[i] == label)
            return label;
    return nullptr;
}

bool HDRBatchExposureWidget::ExposureLabelIsChecked(int i) const
{
    // An index outside the slots reads as not ticked, so callers may pass any number.
    return i >= 0 && i < m_apThumbnails.size() && m_apThumbnails[i]->m_bChecked;
}

void HDRBatchExposureWidget::DeleteExposureSeries()
{
    delete m_pExposureSeries;
    // The null pointer marks the box as emptied: NumExposures() then gives 0 and the calculations
    // return early. A second call, such as the one from the destructor, does no harm.
    m_pExposureSeries = nullptr;
}

float HDRBatchExposureWidget::CalculateMatch(CExposureBatch* picture)
{
    return m_pExposureSeries ? m_pExposureSeries->CalcCongruence(picture) : 0.0f;
}

void HDRBatchExposureWidget::RememberFilePaths()
{
    m_vecFilesToOpen.clear();
    if (!m_pExposureSeries)
        return;
    QStringList paths;
    for (const CExposure* e : m_pExposureSeries->m_vecExposures)
        paths << e->m_strFilePath;
    // Sorted by plain character comparison, not in the order of the series, so "IMG_10" comes
    // before "IMG_2".
    std::sort(paths.begin(), paths.end());
    for (const QString& path : paths) {
        SExposure record;
        record.strFilePath = path;
        m_vecFilesToOpen.append(record);
    }
}

void HDRBatchExposureWidget::CalculateHDR()
{
    // A box outside a batch window, or a window without its operator dock, is left unmerged.
    HDRBatchWindow* window = OwningWindow(this);
    if (!m_pExposureSeries || !window || !window->m_pOperatorDock)
        return;
    // Operator and parameters are copied into the series on every call, so a change in the dock
    // takes effect at the next merge.
    m_pExposureSeries->m_strKernelName = window->m_pOperatorDock->GetKernelName();
    window->m_pOperatorDock->GetParameterValues(&m_pExposureSeries->m_fParameters[0][0]);
    // The preview merge reads the engine's preview factor: that of this series' pictures.
    VX_UI_calcPreviewResolution(nullptr, nullptr, nullptr, float(m_pExposureSeries->m_iWidth),
                                float(m_pExposureSeries->m_iHeight), kBatchPreviewMegapixels);
    m_pExposureSeries->HDR(false, true);
}

void HDRBatchExposureWidget::CalculatePP()
{
    HDRBatchWindow* window = OwningWindow(this);
    if (!m_pExposureSeries || !window || !window->m_pPresetsDock)
        return;
    const auto& tiles = window->m_pPresetsDock->m_lstPresetGroupBoxes;
    // An index past the last tile, or a tile without a preset, ends the call before the
    // post-processing buffers are touched.
    const unsigned index = HDRBatchWindow::s_uiCurrentPPPresetIdx;
    if (index >= unsigned(tiles.size()) || !tiles[int(index)]->GetPostProcessing())
        return;
    CPostProcessing* preset = tiles[int(index)]->GetPostProcessing();
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    CExposureSeries* series = m_pExposureSeries;
    // Buffer and size must come from the same pair, preview or full; mixing them would make the
    // processing run with the wrong dimensions.
    unsigned short* merged = preview ? series->m_pBufferPrev : series->m_pBuffer;
    const QSize size =
        preview ? QSize(series->m_iWidthPrev, series->m_iHeightPrev) : QSize(series->m_iWidth, series->m_iHeight);
    if (!merged || size.isEmpty())
        return;
    // The order matters: the preset learns its series, the shared buffers receive the merged
    // picture, and only then does Process run on them.
    preset->SetAccordingExposureSeries(series);
    CPostProcessing::InitBuffer(merged, size, size, preview);
    preset->Process(unsigned(size.width()), unsigned(size.height()), preview);
}

void HDRBatchExposureWidget::CalculatePreview(bool recalcMerge)
{
    // A box that is not visible is skipped, so its preview stays as it was until a later call
    // finds it shown.
    if (!m_pExposureSeries || m_pExposureSeries->Count() == 0 || !isVisible())
        return;
    if (recalcMerge)
        CalculateHDR();
    CalculatePP();
    // Read straight after CalculatePP, because the post-processing buffers are shared by all boxes
    // and the next box overwrites them.
    QPixmap picture = CPostProcessing::CreatePixmap(false, true);
    // Without a preset the merged picture stands for the result.
    if (picture.isNull() && m_pExposureSeries->m_pBufferPrev)
        picture = m_pExposureSeries->CreatePreviewPixmap();
    m_pPreviewLabel->setPixmap(picture);
}

void HDRBatchExposureWidget::GenerateFileName()
{
    if (!m_pExposureSeries || m_pExposureSeries->Count() == 0)
        return;
    const QString first = m_pExposureSeries->m_vecExposures.front()->m_strFileName;
    const int dot = first.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot counts: "a.b.nef" gives "nef", and a name without a dot
    // gives an empty extension.
    const QString extension = dot < 0 ? QString() : first.mid(dot + 1);
    QString title = m_pExposureSeries->GetMergedFilename(30, false);
    // With no fixed number of pictures per series the extension is appended, so series of equal
    // name but different file type can be told apart: "_nef" against "_jpg".
    if (HDRBatchWindow::s_uiNumExposuresPerSeries == 0)
        title += QLatin1Char('_') + extension;
    setTitle(title);
}

// ---------------------------------------------------------------- hover preview

void HDRBatchExposureWidget::labelEntered()
{
    // While a menu is open the hover preview stays frozen, so moving the mouse over other labels
    // does not change it.
    if (!m_bContextMenuEnabled || HDRBatchWindow::s_bContextMenuOpen || !HDRBatchWindow::s_pPreviewLabel)
        return;
    HDRExposureLabel* label = FindExposureLabel(qobject_cast<HDRExposureLabel*>(sender()));
    if (!label || label == HDRBatchWindow::s_pCurrentExposureLabel)
        return;
    const QPixmap picture = label->pixmap();
    HDRBatchWindow::s_pPreviewLabel->setPixmap(picture);
    // The large label takes the picture's own size, not the thumbnail's. Without a picture it
    // shrinks to one pixel instead of leaving an empty frame.
    HDRBatchWindow::s_pPreviewLabel->setFixedSize(picture.isNull() ? QSize(1, 1) : picture.size());
    HDRBatchWindow::s_pCurrentExposureLabel = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bContextMenuEnabled || HDRBatchWindow::s_bContextMenuOpen || !HDRBatchWindow::s_pPreviewLabel)
        return;
    // Entering a neighbour may be reported before leaving the old label. The late leave is ignored
    // then, or it would wipe the neighbour's picture.
    if (sender() != HDRBatchWindow::s_pCurrentExposureLabel)
        return;
    HDRBatchWindow::s_pPreviewLabel->clear();
    HDRBatchWindow::s_pPreviewLabel->setFixedSize(1, 1);
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bContextMenuEnabled)
        emit openSeriesAsProject();
}

// ---------------------------------------------------------------- context menu

QMenu* HDRBatchExposureWidget::PrepareContextMenu(QPoint pos)
{
    // Forgetting the hovered label lets the same one bring up its preview again once the menu is
    // closed.
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
    if (isCheckable())
        setChecked(true);
    auto* menu = new QMenu(this);
    m_pTargetLabel = nullptr;
    // With editing disabled the menu offers deactivation in mode 0 and is empty in mode 1.
    if (!m_bContextMenuEnabled) {
        if (m_iMode == 0)
            menu->addAction(m_pDeactivateAction);
        return menu;
    }
    const int n = NumExposures();
    for (int i = 0; i < n && i < m_apThumbnails.size(); ++i) {
        HDRExposureLabel* thumbnail = m_apThumbnails[i];
        // The thumbnails are direct children, so their geometry is in the same box coordinates as
        // the position. Without a hit the target stays null and the entries for a single picture
        // are greyed out.
        if (!thumbnail->isHidden() && thumbnail->geometry().contains(pos)) {
            m_pTargetLabel = thumbnail;
            break;
        }
    }
    menu->addAction(m_pOpenAction);
    menu->addSeparator();
    if (m_iMode == 0) {
        menu->addAction(m_pDeactivateAction);
        menu->addAction(m_pRemoveSeriesAction);
    }
    menu->addSeparator();
    // Moving out the only picture would just trade one series for another, so at least two are
    // needed.
    m_pMoveAction->setEnabled(m_pTargetLabel && n > 1);
    menu->addAction(m_pMoveAction);
    menu->addSeparator();
    m_pCutAction->setEnabled(m_pTargetLabel != nullptr);
    const HDRBatchExposureWidget* cut = HDRBatchWindow::s_pCurrentlyCutBatchExposure;
    // Pasting needs a cut from another box, room for one more picture and equal dimensions: a
    // 4000x6000 picture cannot join a series of 6000x4000.
    m_pPasteAction->setEnabled(cut && cut != this && cut->m_pExposureSeries && m_pExposureSeries &&
                               n < CExposureSeries::MaxExposures &&
                               cut->m_pExposureSeries->m_iWidth == m_pExposureSeries->m_iWidth &&
                               cut->m_pExposureSeries->m_iHeight == m_pExposureSeries->m_iHeight);
    m_pRemoveExposureAction->setEnabled(m_pTargetLabel != nullptr);
    menu->addAction(m_pCutAction);
    menu->addAction(m_pPasteAction);
    menu->addAction(m_pRemoveExposureAction);
    return menu;
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // exec() runs its own event loop, so hover events still arrive while the menu is up; the flag
    // makes labelEntered and labelLeft ignore them.
    HDRBatchWindow::s_bContextMenuOpen = true;
    QMenu* menu = PrepareContextMenu(event->pos());
    menu->exec(event->globalPos());
    delete menu;
    HDRBatchWindow::s_bContextMenuOpen = false;
    QWidget::contextMenuEvent(event);
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    // The box changes only its own check mark here. Everything else goes out as a signal, with the
    // label PrepareContextMenu found under the mouse where one picture is meant.
    QObject* action = sender();
    if (action == m_pOpenAction)
        emit openSeriesAsProject();
    else if (action == m_pDeactivateAction)
        setChecked(false);
    else if (action == m_pRemoveSeriesAction)
        emit removeSeries();
    else if (action == m_pMoveAction)
        emit createNewSeries(m_pTargetLabel);
    else if (action == m_pCutAction)
        emit cutExposure(m_pTargetLabel);
    else if (action == m_pPasteAction)
        emit pasteExposure();
    else if (action == m_pRemoveExposureAction)
        emit removeExposure(m_pTargetLabel);
}
