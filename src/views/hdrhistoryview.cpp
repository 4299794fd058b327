/*
 * Lets the user browse the history entries as an animated row of thumbnails and pick one by double
 * click. resetData reads all entries, filterEntryLists narrows them by age and search text, and
 * calcView, driven by a timer, draws one frame. Input handlers change only the target position of
 * the current mode; calcView moves the shown position towards it, so movement looks smooth.
 * Positions are fractional entry indices, kept separately for images (0) and projects (1), with a
 * maximum of -1 for an empty list. showEvent measures the drawing cost to choose the timer
 * interval, and done stops the timer.
 */
#include "hdrhistoryview.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "cshortcuthelper.h"
#include "hdrcursor.h"
#include "hdrhistory.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpixmapcreator.h"
#include "hdrviewerframe.h"
#include "io/VX_boundedread.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// Largest age in days for each entry of the age combo box, in the same order. The last number
// exceeds the age of any real entry, so it filters nothing out.
constexpr int kDaysBack[] = {0, 7, 30, 90, 365, 134217727};

// Clamped to 0 .. maximum; an empty list (maximum -1) keeps its position at -1.
float ClampPosition(float v, float maximum) { return std::min(std::max(v, 0.0f), maximum); }

// A style colour code as a 0xRRGGBB number.
unsigned StyleColour(HDRMainWindow* w, const QString& code)
{
    if (!w)
        return 0x303030u;
    // The style code is expanded first and then read as hexadecimal: "#303030" loses its "#" and
    // gives 0x303030. Text that is no such number falls back to the same dark grey as a missing
    // window.
    QString text = w->ReplaceStyleSheetCodes(code, 0x7FFFFFFF).trimmed();
    if (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    bool ok = false;
    const unsigned value = text.toUInt(&ok, 16);
    return ok ? (value & 0xFFFFFFu) : 0x303030u;
}
} // namespace

// ---------------------------------------------------------------- browser

QSize HDRHistoryView::ViewSizeForScreen(const QSize& screen) { return HDRViewerFrame::ViewSize(screen, 1); }

// Maps a measured drawing cost in milliseconds to a timer interval the drawing can keep up with.
// The steps are multiples of a 60 Hz frame: a cost of 20 gives 33.33, two frames; anything from 65
// up gives 100.
float HDRHistoryView::FrameIntervalFor(float cost)
{
    if (cost < 16.0f)
        return 16.66f;
    if (cost < 32.0f)
        return 33.33f;
    if (cost < 49.0f)
        return 50.0f;
    if (cost < 65.0f)
        return 66.66f;
    return 100.0f;
}

QString HDRHistoryView::ShortenCaption(const QString& text, int viewWidth)
{
    if (text.size() <= viewWidth / 14)
        return text;
    // Keeps both ends, as the start and the file name tell the most about a path. For a view 1400
    // wide, up to 100 characters pass unchanged; a longer text keeps 1400 / 28 - 2 = 48 from each
    // end. The minimum of 3 guards narrow views, where the formula could reach zero or less.
    const int n = std::max(3, viewWidth / 28 - 2);
    return text.left(n) + QStringLiteral(" ... ") + text.right(n);
}

HDRHistoryView::HDRHistoryView(QWidget* parent) : HDRInfoDialog(parent)
{
    // The view size is taken once from the primary screen, here, because the scroll area built
    // below needs it.
    const QSize view = ViewSizeForScreen(HDRViewerFrame::PrimaryScreenSize());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    setWindowTitle(tr("History Viewer"));
    QVBoxLayout* column = HDRViewerFrame::AddColumn(ContentRow());

    auto* top = new QHBoxLayout();
    m_pSearchEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), this);
    m_pSearchEdit->setToolTip(HDRViewerFrame::Tooltip(tr("Tooltip Historyview Suchfilter")));
    m_pSearchEdit->setMaxLength(100);
    m_pSearchEdit->setFixedSize(242, 24);
    m_pSearchEdit->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pSearchEdit, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    top->addWidget(m_pSearchEdit, 0, Qt::AlignLeft | Qt::AlignVCenter);

    m_pImagesButton = new QPushButton(tr("Bilder"), this);
    m_pImagesButton->setFixedSize(146, 34);
    m_pImagesButton->setToolTip(HDRViewerFrame::Tooltip(tr("tooltip Histoyview ImageButton")));
    m_pImagesButton->setCheckable(true);
    m_pImagesButton->setChecked(true);
    connect(m_pImagesButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    top->addWidget(m_pImagesButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pProjectButton = new QPushButton(tr("Projekte"), this);
    m_pProjectButton->setFixedSize(146, 34);
    m_pProjectButton->setToolTip(HDRViewerFrame::Tooltip(tr("tooltip Histoyview ProjectButton")));
    m_pProjectButton->setCheckable(true);
    m_pProjectButton->setChecked(false);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft | Qt::AlignVCenter);

    m_pDaysBackComboBox = new GUI::CComboBox(this, false);
    m_pDaysBackComboBox->setToolTip(HDRViewerFrame::Tooltip(tr("Tooltip History Daysback")));
    m_pDaysBackComboBox->setFixedSize(130, 34);
    m_pDaysBackComboBox->setMaxVisibleItems(20);
    const std::pair<QString, const char*> ages[] = {
        {tr("heute"), "HistoryDays_1"},     {tr("1 Woche"), "HistoryDays_7"},  {tr("1 Monat"), "HistoryDays_30"},
        {tr("3 Monate"), "HistoryDays_90"}, {tr("1 Jahr"), "HistoryDays_365"}, {tr("alle"), "HistoryDays_all"}};
    for (const auto& [text, icon] : ages)
        m_pDaysBackComboBox->addItem(QIcon::fromTheme(QString::fromLatin1(icon)), QStringLiteral("  ") + text);
    // Chosen before the signal is connected, so filterEntryLists does not run while the dialog is
    // still being built. Index 5 is the entry without an age limit.
    m_pDaysBackComboBox->setCurrentIndex(5);
    connect(m_pDaysBackComboBox, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
    top->addWidget(m_pDaysBackComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(top);

    m_pViewArea = new historyviewQScrollArea(this, HDRViewerArea::EDragFrom::ePrevious,
                                             QSize(m_iViewWidth, m_iViewHeight), HDRCursor::OpenHand);
    connect(m_pViewArea, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pViewArea, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pViewArea, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pViewArea, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);
    m_pViewLabel = new historyviewQLabel(m_pViewArea, true);
    column->addWidget(m_pViewArea);

    auto* bottom = new QHBoxLayout();
    auto button = [this, bottom](const QString& text, const QString& tip, Qt::Alignment align) {
        auto* b = new QPushButton(text, this);
        b->setFixedSize(136, 34);
        b->setToolTip(HDRViewerFrame::Tooltip(tip));
        bottom->addWidget(b, 0, align | Qt::AlignBottom);
        return b;
    };
    m_pDeleteHistoryButton = button(tr("History löschen"), tr("tooltip History löschen"), Qt::AlignLeft);
    connect(m_pDeleteHistoryButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    m_pAutoButton = button(tr("Automatisch"), tr("tooltip History automatisch"), Qt::AlignHCenter);
    m_pAutoButton->setCheckable(true);
    m_pExitButton = button(tr("History Exit"), tr("tooltip Historyview verlassen"), Qt::AlignRight);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);
    column->addLayout(bottom);

    ClearImageCache();
}

// Can return null when the parent is no main window and no global one exists, so callers test the
// result.
HDRMainWindow* HDRHistoryView::MainWindow() const
{
    if (auto* w = qobject_cast<HDRMainWindow*>(parentWidget()))
        return w;
    return g_pHDRMainWindow;
}

// The result indexes m_fPosition, m_fTargetPosition and m_fMaxPosition and selects the list in
// Entries. Only the images button is asked, so the click handlers must keep the two buttons
// opposite.
int HDRHistoryView::Mode() const { return m_pImagesButton->isChecked() ? 0 : 1; }

void HDRHistoryView::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    pHelper->SetCategory(QStringLiteral("HistoryViewer"));
    const std::pair<const char*, void (HDRHistoryView::*)()> actions[] = {
        {"previousPage", &HDRHistoryView::previousPage},
        {"nextPage", &HDRHistoryView::nextPage},
        {"toStart", &HDRHistoryView::toStart},
        {"toEnd", &HDRHistoryView::toEnd},
        {"toPrev", &HDRHistoryView::toPrev},
        {"toNext", &HDRHistoryView::toNext}};
    for (size_t i = 0; i < std::size(actions); ++i) {
        m_pShortcuts[i] = pHelper->CreateShortcut(this, QString::fromLatin1(actions[i].first), CShortcutHelper::eNONE);
        // The helper may return no shortcut for an action; that action then just has no key.
        if (m_pShortcuts[i])
            connect(m_pShortcuts[i], &QShortcut::activated, this, actions[i].second);
    }
}

// Clamps both modes, not just the current one, so a target is in range when the user switches.
void HDRHistoryView::ClampTargets()
{
    for (int m = 0; m < 2; ++m)
        m_fTargetPosition[m] = ClampPosition(m_fTargetPosition[m], m_fMaxPosition[m]);
}

// While the button is checked, calcView overwrites the target in each frame; a handler that sets
// its own target must uncheck it first or its change is lost.
void HDRHistoryView::StopAutomatic() { m_pAutoButton->setChecked(false); }

void HDRHistoryView::imageButtonClicked()
{
    // A click toggles a checkable button, so clicking the active one would switch it off. Setting
    // both states explicitly keeps exactly one checked.
    m_pImagesButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectButton->setChecked(true);
    m_pImagesButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(); }

void HDRHistoryView::toNext()
{
    float& t = m_fTargetPosition[Mode()];
    // Goes to the next whole entry, also from between two: 4.0 and 4.6 both give 5.
    t = std::trunc(t + 1.0f);
    ClampTargets();
}

void HDRHistoryView::toPrev()
{
    float& t = m_fTargetPosition[Mode()];
    // The 0.51 makes a whole position step back a full entry (4.0 gives 3.49, so 3), while 4.6
    // gives 4.09 and settles on 4.
    t = std::trunc(t - 0.51f);
    ClampTargets();
}

void HDRHistoryView::nextPage()
{
    float& t = m_fTargetPosition[Mode()];
    t = std::trunc(t + 3.0f);
    ClampTargets();
}

void HDRHistoryView::previousPage()
{
    float& t = m_fTargetPosition[Mode()];
    // Three entries back from a whole position: 5.0 - 2.51 = 2.49, so 2. Below zero, ClampTargets
    // stops at the first entry.
    t = std::trunc(t - 2.51f);
    ClampTargets();
}

void HDRHistoryView::toStart() { m_fTargetPosition[Mode()] = 0.0f; }

void HDRHistoryView::toEnd() { m_fTargetPosition[Mode()] = m_fMaxPosition[Mode()]; }

void HDRHistoryView::cursorDrag(qint32 iDeltaX, qint32)
{
    StopAutomatic();
    // A drag of 350 pixels moves the target by one and a half entries; the vertical part is
    // ignored.
    m_fTargetPosition[Mode()] += float(iDeltaX) / 350.0f * 1.5f;
    ClampTargets();
}

void HDRHistoryView::mousePressed(qint32 iPosX, qint32 iPosY)
{
    // Only presses on the position bar count. Its area is set by calcView; until a frame is drawn,
    // resetData leaves right below left, which rejects every press.
    if (iPosY < m_iScrollAreaTop || iPosY > m_iScrollAreaBottom || m_iScrollAreaRight <= m_iScrollAreaLeft)
        return;
    StopAutomatic();
    const float r =
        std::clamp(float(iPosX - m_iScrollAreaLeft) / float(m_iScrollAreaRight - m_iScrollAreaLeft), 0.0f, 1.0f);
    // Maps the bar's width linearly to the entries: with 5 entries, a press in the middle gives 4
    // * 0.5 = 2.0, the third entry.
    m_fTargetPosition[Mode()] = float(Entries(Mode()).size() - 1) * r;
}

void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::doubleClick()
{
    // Takes the entry that was under the mouse in the last drawn frame. The selection stays set
    // after closing, until resetData clears it at the next show.
    m_strSelectedEntry = m_strHoveredEntry;
    if (m_strSelectedEntry.isEmpty())
        return;
    StopAutomatic();
    close();
}

void HDRHistoryView::exitClicked() { close(); }

void HDRHistoryView::CloseControlled() { reject(); }

void HDRHistoryView::SetPixmap(const QPixmap& pixmap) { m_pViewLabel->setPixmap(pixmap); }

// A negative position is the mark by which filterEntryLists starts that list at its end again.
void HDRHistoryView::ResetPosition(bool bProject) { m_fPosition[bProject ? 1 : 0] = -1.0f; }

void HDRHistoryView::clearClicked()
{
    HDRMainWindow* w = MainWindow();
    // The question is skipped only when a main window exists and its options turn such questions
    // off.
    if (!w || w->OptionsValues().bAutoSafeBox) {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        box.exec();
        if (!box.YesClicked())
            return;
    }
    const QStringList failures = w ? w->HistoryClearAll() : QStringList();
    // The cached entry data and thumbnails describe entries that may just have been deleted, so
    // both go before anything is shown again.
    m_EntryData.clear();
    ClearImageCache();
    if (failures.isEmpty()) {
        close();
        return;
    }
    // What could not be removed stays; the browser stays open and shows the
    // history as it now is on the disk.
    constexpr qsizetype kNamed = 3;
    // Names at most three failures and counts the rest: five failures give three lines and a
    // fourth for the other 2.
    QStringList lines = failures.mid(0, kNamed);
    if (failures.size() > kNamed)
        lines << tr("… und %1 weitere").arg(failures.size() - kNamed);
    HDRMessageBox box(this, QMessageBox::Warning, tr("History löschen"),
                      tr("Der Verlauf konnte nicht ganz geleert werden; was sich nicht löschen ließ, bleibt:") +
                          QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
                      QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
    resetData();
}

void HDRHistoryView::done(int r)
{
    // Reading the lists turns the event loop while the browser shows; an end
    // requested then would come before exec() waits for it and be lost.
    if (m_bInShowEvent) {
        // Queued calls run from the event loop. If one arrives while showEvent is still working,
        // it queues itself again, so the request survives until the show is finished.
        QMetaObject::invokeMethod(
            this, [this, r] { done(r); }, Qt::QueuedConnection);
        return;
    }
    // Deleting the timer ends the drawing of frames; showEvent creates a new one at the next show.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

// ---------------------------------------------------------------- lists

void HDRHistoryView::filterEntryLists()
{
    // Both modes are filtered at each change, since the two buttons show both counts and switching
    // modes does not filter again.
    m_slImageEntries.clear();
    m_slProjectEntries.clear();
    const int index = m_pDaysBackComboBox->currentIndex();
    // An index outside the table, such as -1 for no selection, is treated as no age limit.
    const qint64 days = index >= 0 && index < int(std::size(kDaysBack)) ? kDaysBack[index] : 134217727;
    const qint64 today = QDate::currentDate().toJulianDay();
    const QString search = m_pSearchEdit->text();
    HDRMainWindow* w = MainWindow();
    auto filter = [&](const QStringList& all, QStringList& filtered) {
        if (!w)
            return;
        for (const QString& entry : all) {
            const HDRHistory::SEntry& data = EntryData(entry);
            // The limit itself is included: with 7 days, an entry added 7 days ago stays and one
            // added 8 days ago drops out. With 0, yesterday's entries are gone.
            if (today - data.julianDay > days)
                continue;
            const QStringList& paths = data.filePaths;
            // One matching path is enough, regardless of case. An entry without any path matches
            // nothing and is left out.
            if (std::any_of(paths.begin(), paths.end(),
                            [&](const QString& p) { return p.contains(search, Qt::CaseInsensitive); }))
                filtered.append(entry);
        }
    };
    filter(m_slAllImageEntries, m_slImageEntries);
    filter(m_slAllProjectEntries, m_slProjectEntries);

    // The largest index, not the count, so an empty list gives -1.
    m_fMaxPosition[0] = float(m_slImageEntries.size() - 1);
    m_fMaxPosition[1] = float(m_slProjectEntries.size() - 1);
    for (int m = 0; m < 2; ++m) {
        // A negative position comes from ResetPosition or from a list that was empty. The view
        // then opens near the last entry and glides to it: 10 entries give position 8.75 and
        // target 9. If the list is still empty, the clamping below keeps -1, so the next filtering
        // starts here again.
        if (m_fPosition[m] < 0.0f) {
            m_fPosition[m] = m_fMaxPosition[m] - 0.25f;
            m_fTargetPosition[m] = ClampPosition(m_fMaxPosition[m], m_fMaxPosition[m]);
        }
        m_fPosition[m] = ClampPosition(m_fPosition[m], m_fMaxPosition[m]);
        m_fTargetPosition[m] = ClampPosition(m_fTargetPosition[m], m_fMaxPosition[m]);
    }
    m_pImagesButton->setText(tr("Bilder") + QString::asprintf(" (%d)", int(m_slImageEntries.size())));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", int(m_slProjectEntries.size())));
}

void HDRHistoryView::resetData()
{
    m_strCaption.clear();
    m_fCaptionOpacity = 0.0f;
    // An inverted area, left beyond right, so mousePressed ignores clicks until calcView has set
    // the real one.
    m_iScrollAreaLeft = m_iScrollAreaTop = 2147483647;
    m_iScrollAreaRight = m_iScrollAreaBottom = 0;
    m_strHoveredEntry.clear();
    m_strSelectedEntry.clear();
    m_slAllProjectEntries.clear();
    m_slAllImageEntries.clear();
    // Cleared so that the entries are read anew from their files and changes since the last show
    // appear.
    m_EntryData.clear();
    if (HDRMainWindow* w = MainWindow())
        w->CreateHistoryLists(&m_slAllProjectEntries, &m_slAllImageEntries, true, true, true);
    // Must follow the filling of the full lists, which the filter reads; it also sets the maximum
    // positions the first frame needs.
    daysBackIndexChanged();
    StopAutomatic();
    // Close to phase 0, where the automatic movement has its target at the last entry.
    m_fAutoPhase = 0.01f;
    if (VX_UI_GetShowExecuteKernelOutput()) {
        zoInfo(lcViews).noquote().nospace() << "History Viewer initialized... ";
        zoInfo(lcViews).noquote().nospace() << "Image Entries found: " << m_slImageEntries.size();
        zoInfo(lcViews).noquote().nospace() << "Project Entries found: " << m_slProjectEntries.size();
    }
}

// The reference points into m_EntryData and dies when clearClicked or resetData clears it, so use
// it at once and do not store it.
const HDRHistory::SEntry& HDRHistoryView::EntryData(const QString& entry)
{
    // Each frame shows the hovered entry and each key of the search filters
    // them all again: their files are read only the first time.
    auto it = m_EntryData.constFind(entry);
    if (it == m_EntryData.constEnd())
        it = m_EntryData.insert(entry, HDRHistory::ReadEntry(entry));
    return *it;
}

// ---------------------------------------------------------------- thumbnail cache

int HDRHistoryView::GetImageCacheIndex(QString path) const
{
    for (int i = kCacheSize - 1; i >= 0; --i)
        if (m_strImageCacheNames[size_t(i)] == path)
            return i;
    return -1;
}

// Returns the slot that holds the thumbnail, loading it if needed. Free slots are used first; once
// all are taken, slots are replaced in turn, regardless of how recently they were drawn.
int HDRHistoryView::AddImageToCache(QString path)
{
    const int cached = GetImageCacheIndex(path);
    if (cached >= 0)
        return cached;
    int slot = -1;
    for (int i = 0; i < kCacheSize && slot < 0; ++i)
        if (m_strImageCacheNames[size_t(i)].isEmpty())
            slot = i;
    if (slot < 0) {
        slot = m_iImageCacheNext;
        m_iImageCacheNext = (m_iImageCacheNext + 1) % kCacheSize;
    }
    QImage& image = m_ImageCache[size_t(slot)];
    // A file that cannot be read stays cached as a null picture, skipped when drawing.
    // A thumbnail of 50,000 pixels is a PNG of at most some 150 KB: only a
    // regular file within a megabyte is read (a FIFO would block the browser).
    constexpr qint64 kThumbnailFileBound = qint64(1) << 20;
    QByteArray bytes;
    if (!VX_ReadWholeFile(path, kThumbnailFileBound, &bytes) || !image.loadFromData(bytes))
        image = QImage();
    // Named even when loading failed, so a missing thumbnail is not read from the disk again in
    // each frame.
    m_strImageCacheNames[size_t(slot)] = path;
    return slot;
}

void HDRHistoryView::ClearImageCache()
{
    // An empty name alone marks a slot as free; the old picture stays in memory until the slot is
    // reused or the browser goes.
    for (QString& name : m_strImageCacheNames)
        name.clear();
    m_iImageCacheNext = 0;
}

// ---------------------------------------------------------------- frame

void HDRHistoryView::DrawBackground()
{
    HDRMainWindow* w = MainWindow();
    const unsigned a = StyleColour(w, QStringLiteral("STYLE_BACKGROUND"));
    const unsigned b = StyleColour(w, QStringLiteral("STYLE_BACKGROUND+6"));
    const int W = m_iViewWidth, H = m_iViewHeight, h2 = H / 2;
    for (int y = 0; y < H; ++y) {
        unsigned colour = a;
        // The upper half keeps the plain colour; below, each channel runs linearly towards the
        // second one. With H = 600, a channel going from 48 to 54 has 48 + 6 * 150 / 300 = 51 at
        // row 450.
        if (y >= h2 && h2 > 0) {
            colour = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
                colour |= unsigned(std::clamp(ca + (cb - ca) * (y - h2) / h2, 0, 255)) << shift;
            }
        }
        auto* row = reinterpret_cast<QRgb*>(m_Frame.scanLine(y));
        std::fill(row, row + W, QRgb(0xFF000000u | colour));
    }
}

void HDRHistoryView::DrawCaption(QPainter& painter, const QString& entry, int index, int count)
{
    const int W = m_iViewWidth, H = m_iViewHeight;
    const HDRHistory::SEntry& data = EntryData(entry);
    const int images = data.images;
    QString text = data.projectPath;
    if (text.isEmpty()) {
        // value(0) yields an empty text rather than failing when the entry has no path.
        text = data.filePaths.value(0);
        if (images > 1)
            text += QString::asprintf(" (+%d)", images - 1);
    }
    text = ShortenCaption(text, W);
    // Fades a caption in while it stays the same: a frame duration of 10 adds 0.05, so it is
    // opaque after 20 such frames. A new text starts invisible.
    if (text == m_strCaption) {
        m_fCaptionOpacity = std::clamp(m_fCaptionOpacity + 0.005f * m_pViewLabel->m_fFrameDuration, 0.0f, 1.0f);
    } else {
        m_strCaption = text;
        m_fCaptionOpacity = 0.0f;
    }

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setOpacity(m_fCaptionOpacity);
    painter.setFont(QFont(QStringLiteral("Arial"), W / 240 + 12));
    painter.setPen(QColor(255, 255, 255, 240));
    // Draws a centred line whose top is a fraction of the view height and whose height is 5
    // percent of it. The corners of a QRect are inclusive, hence the -1: for H = 600 and f = 0.08
    // it covers rows 48 to 77.
    auto line = [&](double f, const QString& s) {
        const int top = int(H * f);
        painter.drawText(QRect(QPoint(0, top), QPoint(W - 1, top + int(H * 0.05) - 1)), Qt::AlignCenter, s);
    };
    line(0.03, tr("Eintrag") + QString::asprintf(" %d / %d", index + 1, count));
    line(0.08, text);
    const int width = data.width, height = data.height;
    if (width > 0 && height > 0)
        line(0.13, tr("Auflösung") + QString::asprintf(": %d x %d ", width, height) +
                       QString::asprintf(" - %.2f ", double(width) * double(height) / 1000000.0) + tr("Megapixel"));
    if (images > 1)
        line(0.18, tr("Bewegungssequenz mit %1 Bildern").arg(images));
    const QString& camera = data.cameraData;
    if (!camera.isEmpty() && !camera.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
        line(0.85, tr("Kameradaten") + QStringLiteral(": ") + camera);
    line(0.90, tr("Hinzugefügt") + QStringLiteral(": ") + data.date + QStringLiteral(", ") + data.time);
    painter.setOpacity(1.0);
}

// Draws one frame: moves the position, paints the thumbnails with their reflections, the caption
// and the position bar, and records what was hovered and how long it took. The hovered entry and
// the bar's area feed the mouse handlers until the next frame.
void HDRHistoryView::calcView()
{
    const double t0 = VX_UI_GetActualTime();
    const float k = m_fFrameInterval;
    const int mode = Mode();
    const QStringList& entries = Entries(mode);
    const int count = int(entries.size());
    float& p = m_fPosition[mode];
    float& t = m_fTargetPosition[mode];
    const float m = m_fMaxPosition[mode];
    QString hovered;

    if (m_pAutoButton->isChecked()) {
        // Swings the target over the whole list as a cosine: phase 0 is the last entry, 0.5 the
        // first, 1 the last again. Dividing the phase step by m keeps the speed in entries per
        // second about equal for short and long lists; the lower bound of 1 avoids dividing by
        // zero or -1.
        t = m * (std::cos(2.0f * float(M_PI) * m_fAutoPhase) + 1.0f) * 0.5f;
        m_fAutoPhase += (k / 30.0f * 0.007f) / std::max(1.0f, m);
        if (m_fAutoPhase > 1.0f)
            m_fAutoPhase -= 1.0f;
    }
    // Covers a tenth of the remaining distance per 30 ms: with k = 30, position 2 and target 4
    // give 2.2. At the longest interval, 100, it is a third, so the position does not overshoot.
    p = p + (p - t) * k / 30.0f * (-0.1f);
    p = ClampPosition(p, m);

    const int W = m_iViewWidth, H = m_iViewHeight;
    // The frame is allocated only when the size changes and reused otherwise, which is why
    // DrawBackground must paint every row.
    if (W > 0 && H > 0 && (m_Frame.width() != W || m_Frame.height() != H))
        m_Frame = QImage(W, H, QImage::Format_RGB32);
    if (W > 0 && H > 0 && !m_Frame.isNull()) {
        DrawBackground();
        QPainter painter(&m_Frame);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPoint mouse = m_pViewArea->m_LastPos;
        const int whole = int(std::trunc(p));
        const float f = p - std::trunc(p);
        int hoveredIndex = -1;
        // Looks at up to five neighbours on either side of the current entry; indices outside the
        // list are skipped.
        for (int j = -5; j <= 5; ++j) {
            const int i = whole + j;
            if (i < 0 || i >= count)
                continue;
            const int slot = AddImageToCache(HDRHistory::ThumbnailPath(entries.at(i)));
            if (slot < 0)
                continue;
            const QImage& image = m_ImageCache[size_t(slot)];
            if (image.isNull() || image.height() < 1)
                continue;
            // Entries lie a sixth of the view apart, shifted by the fraction f. For W = 1200,
            // position 4.25 puts entry 4 at 600 - 50 = 550.
            const float x0 = (float(j) - f) * float(W) / 6.0f + float(W) * 0.5f;
            const float e = x0 - float(W) * 0.5f;
            // A parabola, 1 in the middle of the view and 0 at its edges, that controls size,
            // height, opacity and the outward shift. For W = 1200 and e = -400 it is about 0.56,
            // so the centre moves from 200 to about 89.
            const float s = 1.0f - 4.0f * e * e / (float(W) * float(W));
            const float xc = x0 + e * s * 0.5f;
            const float yb = float(H) * 0.5f + float(H) * s * 0.15f;
            const float iw = float(image.width()), ih = float(image.height());
            // Evens out the visual size of different shapes: 4:3 gives 1, a picture twice as wide
            // about 0.84, a tall one more than 1.
            const float a = std::clamp(std::pow(1.3333334f / (iw / ih), 0.25f), 0.5f, 1.5f);
            // At and beyond the edges s is zero or negative, and the scale falls to its lower
            // bound. An ordinary thumbnail is then less than a pixel wide and is skipped by the
            // test below.
            const float scale = std::clamp(float(W) / 3000.0f * a * 2.59f * s, 0.001f, 999.0f);
            const int sw = int(iw * scale), sh = int(ih * scale);
            if (sw < 1 || sh < 1)
                continue;
            const QImage scaled = image.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // From 0.75 in the middle down to 0.05 at the edge; the hovered picture is raised to 1
            // below.
            float opacity = (1.0f - s) * (-0.7f) + 0.75f;
            const int left = int(xc - float(sw) * 0.5f), top = int(yb - float(sh));
            // Tests the same rectangle that is drawn. Where pictures overlap, the later one lies
            // on top and also wins here, so the hovered entry is the one the user sees.
            if (int(xc - float(sw) * 0.5f) <= mouse.x() && mouse.x() < int(xc + float(sw) * 0.5f) &&
                int(yb - float(sh)) <= mouse.y() && mouse.y() < int(yb)) {
                hovered = entries.at(i);
                hoveredIndex = i;
                opacity = 1.0f;
            }
            painter.setOpacity(std::clamp(opacity, 0.0f, 1.0f));
            painter.drawImage(QPoint(left, top), scaled);
            // The reflection is half as high, upside down and very faint: opacity 0.09 in the
            // middle, 0.005 at the edge. It starts up to 40 pixels below the picture, less towards
            // the sides.
            const int rh = int(float(sh) * 0.5f);
            if (rh >= 1) {
                painter.setOpacity(std::clamp((1.0f - s) * (-0.085f) + 0.09f, 0.0f, 1.0f));
                painter.drawImage(
                    QPoint(left, int(s * 40.0f + yb)),
                    scaled.scaled(sw, rh, Qt::IgnoreAspectRatio, Qt::FastTransformation).mirrored(false, true));
            }
        }
        painter.setOpacity(1.0);

        if (hoveredIndex >= 0) {
            DrawCaption(painter, hovered, hoveredIndex, count);
        } else {
            // Forgetting the text makes the caption fade in from the start even when the mouse
            // returns to the same entry.
            m_strCaption.clear();
            m_fCaptionOpacity = 0.0f;
        }

        if (count == 0) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(QFont(QStringLiteral("Arial"), 24));
            painter.setPen(QColor(255, 255, 255, 240));
            const int top = int(H * 0.45);
            painter.drawText(QRect(QPoint(0, top), QPoint(W - 1, top + int(H * 0.1) - 1)), Qt::AlignCenter,
                             tr("keine Einträge gefunden"));
        }

        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QColor white(255, 255, 255, 240);
        painter.setPen(white);
        painter.setBrush(white);
        const int yl = int(H * 0.98);
        painter.setOpacity(0.5);
        painter.drawLine(0, yl, W, yl);
        painter.setOpacity(1.0);
        // With a single entry there is nothing to scroll, and the division by count - 1 would be
        // by zero.
        if (count > 1) {
            const int x = int(float(W - 11) * p / float(count - 1));
            painter.drawEllipse(QRect(QPoint(x + 1, yl - 3), QPoint(x + 6, yl + 2)));
        }
        // Larger than the drawn line so that it is easy to hit: for H = 600 it reaches from 566 to
        // 610. mousePressed maps the same left and right to the list.
        m_iScrollAreaLeft = 0;
        m_iScrollAreaTop = int(H * 0.96) - 10;
        m_iScrollAreaRight = W;
        m_iScrollAreaBottom = H + 10;
        // The painter must be finished with m_Frame before the frame is turned into a pixmap.
        painter.end();

        HDRPixmapCreator creator(&m_Frame);
        SetPixmap(creator.m_Pixmap);
    }
    // Set in each frame, also to empty, so a double click beside the pictures selects nothing.
    m_strHoveredEntry = hovered;
    // Feeds the caption's fade in the next frame and the measurement in showEvent.
    m_pViewLabel->m_fFrameDuration = float(VX_UI_CalcTimeDifference(t0));
}

void HDRHistoryView::showEvent(QShowEvent* event)
{
    // While this is set, done postpones itself, since reading the lists may process events before
    // the dialog is fully shown.
    m_bInShowEvent = true;
    resetData();
    // Drawn once outside the measurement, because the first frame also loads the thumbnails and
    // would distort the average.
    calcView();
    float total = 0.0f;
    for (int i = 0; i < 5; ++i) {
        calcView();
        total += m_pViewLabel->m_fFrameDuration;
    }
    // Half as much again is added as reserve: an average of 12 ms counts as 18 and gives an
    // interval of 33.33, not 16.66.
    const float measured = total / 5.0f * 1.5f;
    m_fFrameInterval = FrameIntervalFor(measured);
    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcViews).noquote().nospace() << "Synctime " << measured << " to " << m_fFrameInterval;
    // A show without a preceding done would otherwise leave a second timer driving calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    m_pTimer->start(int(m_fFrameInterval));
    m_pExitButton->setFocus();
    m_bInShowEvent = false;
    QDialog::showEvent(event);
}
