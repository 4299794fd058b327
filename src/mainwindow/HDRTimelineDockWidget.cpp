/*
 * Shows the saved undo points as a horizontal row of thumbnails, each with load, note and delete
 * buttons, and keeps the numbered folders on disk in step with that row. An entry's position in
 * the parallel vectors is also the number in its folder name, so DeleteItem removes widgets and
 * folder together and renumbers the folders behind it. m_iLastIndex is the highest folder number
 * in use and bounds the disk usage sum that the title and the automatic trimming rely on.
 * GetAutoDeleteAmount estimates how many old points have to go, and AutoDeleteCheck removes them
 * from the front while measuring again after each one. A load sets m_bKeepEntries so that the next
 * Reset leaves the row standing.
 */
#include "HDRTimelineDockWidget.h"
#include "GUI_ToolTip.h"

#include "VX_system.h"
#include "hdrdialogs.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "hdrprogresswindow.h"
#include "image/VX_zoom.h"
#include "io/VX_boundedread.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>
#include <new>

namespace
{
constexpr unsigned int kTrimCategory = 17;

// The number is appended directly to the user folder, so UserFolder() has to end in a slash. The
// result ends in one too, which DeleteItem cuts off before renaming.
QString pointFolder(int n) { return HDRTimelineDockWidget::UserFolder() + QString::asprintf("temp%d/", n); }

// The position of the clicked button is the entry index, because all lists grow and shrink
// together. Gives -1 when the sender is not in the list.
int indexOfSender(const QVector<QPushButton*>& buttons, QObject* sender)
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i] == sender)
            return i;
    return -1;
}
} // namespace

// ---------------------------------------------------------------- dock

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(193);

    m_pEntryLayout = new QHBoxLayout;
    m_pEntryLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pEntryLayout->setContentsMargins(10, 20, 10, 0);
    m_pEntryWidget = new QWidget(this);
    m_pEntryWidget->setLayout(m_pEntryLayout);

    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidget(m_pEntryWidget);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    setWidget(m_pScrollArea);

    for (auto* v : {&m_vTexts, &m_vTooltips})
        v->reserve(100);
    for (auto* v : {&m_vLoadButtons, &m_vNoteButtons, &m_vDeleteButtons})
        v->reserve(100);
    m_vLabels.reserve(100);
    m_vGroupBoxes.reserve(100);
    // -1 stands for no folder in use, so the first folder number is 0.
    m_iLastIndex = -1;
    // Kept without any additions, since SetTitle builds the whole caption from it each time; it
    // must therefore be set before the first SetTitle.
    m_strTitle = title;
    SetTitle();
    m_bKeepEntries = false;
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

// Falls back to a folder under the home directory while there is no main window to ask.
QString HDRTimelineDockWidget::UserFolder()
{
    if (g_pHDRMainWindow)
        return g_pHDRMainWindow->GetUserFolder();
    return QDir::homePath() + QStringLiteral("/") + QStringLiteral("Zarn") + QStringLiteral(" Orvella") +
           QStringLiteral(" 2") + QStringLiteral("/");
}

double HDRTimelineDockWidget::FreeDiskSpaceGB()
{
    // A negative start value marks the amount as unknown if the query leaves it unwritten;
    // SetTitle then omits it and the trimming does nothing.
    double total = -1.0, free = -1.0;
    VX_UI_GetDiskSpaceInformationInGB(QFile::encodeName(UserFolder()).constData(), &total, &free);
    return free;
}

// Accepts "temp" followed by at least one digit and nothing else: "temp12" passes, "temp" and
// "temp1a" do not.
bool HDRTimelineDockWidget::IsRestorePointName(const QString& name)
{
    if (name.size() <= 4 || !name.startsWith(QLatin1String("temp")))
        return false;
    for (int i = 4; i < name.size(); ++i)
        if (!name[i].isDigit())
            return false;
    return true;
}

// Limits the box caption to 27 characters: a note of 27 stays whole, one of 28 becomes its first
// 24 plus three dots. The full note stays in m_vTexts.
QString HDRTimelineDockWidget::CaptionOf(const QString& note)
{
    return note.size() > 27 ? note.left(24) + QStringLiteral("...") : note;
}

// Appends one entry at the right end and selects it. `index` must be the number of the point's
// folder, as the tooltip path and the disk usage sum are built from it.
void HDRTimelineDockWidget::AddItem(unsigned short* rgb48, int width, int height, int index, QString text,
                                    bool updateTitle)
{
    auto* entryLayout = new QHBoxLayout;
    entryLayout->setContentsMargins(1, 1, 1, 1);
    entryLayout->setSpacing(4);
    auto* box = new QGroupBox(CaptionOf(text), this);
    box->setLayout(entryLayout);
    m_pEntryLayout->addWidget(box);
    m_vGroupBoxes.push_back(box);

    auto* label = new HDRExposureLabel(this);
    entryLayout->addWidget(label);
    label->setFixedSize(160, 120);
    label->setScaledContents(true);
    label->SetChecked(false);

    QString tooltip;
    // The product is formed in size_t so that large pictures do not overflow int. A null picture,
    // an empty size or a failed allocation gives an entry without thumbnail, which still goes into
    // every list so that the indices keep matching.
    const size_t pixels = (width > 0 && height > 0) ? size_t(width) * size_t(height) : 0;
    std::unique_ptr<uint32_t[]> argb(pixels && rgb48 ? new (std::nothrow) uint32_t[pixels] : nullptr);
    if (argb) {
        VX_UI_ConvertRGB48toARGB8888(width, height, rgb48, argb.get());
        // The QImage only borrows the words in `argb`, so the pixmap has to be made while that
        // buffer is alive.
        QImage image(reinterpret_cast<const uchar*>(argb.get()), width, height, 4 * width, QImage::Format_ARGB32);
        HDRPixmapCreator creator(&image);
        label->setPixmap(creator.m_Pixmap);
        label->m_iBorderWidth = 2;
        label->m_bKeepChecked = true;
        label->m_bClickLocked = true;
        tooltip = GetTooltipString(index, text);
        label->setToolTip(tooltip);
    }

    SetAllTooltips();
    m_vLabels.push_back(label);
    m_vTexts.push_back(text);
    m_vTooltips.push_back(tooltip);

    auto* buttons = new QVBoxLayout;
    entryLayout->addLayout(buttons);
    // The group box is the button's parent, so deleting the box in RemoveEntryWidgets deletes the
    // button as well. The list entry is what lets the shared slot find out which point was
    // clicked.
    const auto makeButton = [&](const char* icon, const QString& tip, Qt::Alignment align,
                                void (HDRTimelineDockWidget::*slot)(), QVector<QPushButton*>& list) {
        auto* b = new QPushButton(box);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->setToolTip(GUI::RichToolTip(tip));
        b->setFixedSize(26, 26);
        b->setCheckable(false);
        buttons->addWidget(b, 0, align);
        connect(b, &QPushButton::clicked, this, slot);
        list.push_back(b);
    };
    makeButton("TimelineLoad", tr("tooltip Timeline-Punkt einladen"), Qt::AlignTop | Qt::AlignHCenter,
               &HDRTimelineDockWidget::loadButtonClicked, m_vLoadButtons);
    makeButton("TimelineEdit", tr("tooltip Timeline-Notiz editieren"), Qt::AlignVCenter | Qt::AlignHCenter,
               &HDRTimelineDockWidget::noteButtonClicked, m_vNoteButtons);
    makeButton("TimelineDelete", tr("tooltip Timeline-Punkt löschen"), Qt::AlignBottom | Qt::AlignHCenter,
               &HDRTimelineDockWidget::deleteButtonClicked, m_vDeleteButtons);

    SetAllUnselected();
    label->SetChecked(true);
    m_pEntryWidget->adjustSize();
    // Only the pending layouts, so the scroll range is current: no timer, queued
    // call or user input may run while a restore point is being written.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Brings the new entry at the right end into view; the maximum is right only after the layout
    // requests above have been handled.
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    // Has to precede SetTitle, which sums the folders 0 to m_iLastIndex and would otherwise miss
    // the new point.
    m_iLastIndex = index;
    if (updateTitle)
        SetTitle();
}

void HDRTimelineDockWidget::RemoveEntryWidgets(int i)
{
    // The group box owns the thumbnail's layout slot and the buttons; the
    // thumbnail itself has the dock as parent.
    delete m_vLabels[i];
    delete m_vGroupBoxes[i];
    // All seven lists lose the same position, otherwise a button would act on its neighbour's
    // point. Nothing on disk changes here; DeleteItem takes care of the folder.
    m_vLabels.remove(i);
    m_vTexts.remove(i);
    m_vLoadButtons.remove(i);
    m_vNoteButtons.remove(i);
    m_vDeleteButtons.remove(i);
    m_vGroupBoxes.remove(i);
    m_vTooltips.remove(i);
}

// Removes a point and closes the gap in the numbering. With last = 4 and i = 1, temp1 is deleted,
// then temp2, temp3 and temp4 become temp1, temp2 and temp3, and m_iLastIndex becomes 3. An index
// out of range is ignored.
void HDRTimelineDockWidget::DeleteItem(int i)
{
    if (i < 0 || i >= GetEntryAmount())
        return;
    const int last = m_iLastIndex;
    HDRMainWindow::removeDir(pointFolder(i));
    // Ascending order matters: each step moves a folder to the name freed just before, and
    // QDir::rename does not replace an existing target.
    for (int f = i; f < last; ++f) {
        QString from = pointFolder(f + 1), to = pointFolder(f);
        from.chop(1);
        to.chop(1);
        QDir().rename(from, to);
    }
    RemoveEntryWidgets(i);
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->setUndoLevel(g_pHDRMainWindow->UndoLevel() - 1);
    m_iLastIndex = last - 1;
    SetTitle();
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetTimelineVisibleByEntryAmount();
    // The tooltips contain folder paths, and those changed for the entries behind the deleted one.
    SetAllTooltips();
}

// Clears the row but leaves the folders on disk. m_bKeepEntries spares the entries for one call
// only, since it is cleared at the end.
void HDRTimelineDockWidget::Reset()
{
    if (!m_bKeepEntries) {
        while (!m_vGroupBoxes.isEmpty())
            RemoveEntryWidgets(int(m_vGroupBoxes.size()) - 1);
    }
    m_iLastIndex = -1;
    m_bKeepEntries = false;
    SetTitle();
}

// Walks the folders of all points to find their size, so it costs disk access on every call. An
// unknown or non-positive usage and a negative free space are left out of the caption.
void HDRTimelineDockWidget::SetTitle()
{
    QString title = m_strTitle;
    const int count = GetEntryAmount();
    if (count > 0) {
        title += QString::asprintf(" - %d ", count) + (count == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double used = GetUsedHDDMemoryInGB();
        if (used > 0.0)
            title += QString::asprintf(" - %.2f GB ", double(float(used)));
        const double free = FreeDiskSpaceGB();
        if (free >= 0.0)
            title += QString::asprintf("(%.2f GB ", free) + tr("verfügbar") + QStringLiteral(")");
    }
    setWindowTitle(title);
}

double HDRTimelineDockWidget::GetUsedHDDMemoryInGB() const
{
    if (GetEntryAmount() == 0)
        return -1.0 / double(1u << 30);
    // Starting at -1 makes the result negative when the folders hold no files, which callers treat
    // as no usable value. Otherwise the sum is a single byte short.
    qint64 total = -1;
    for (int i = 0; i <= m_iLastIndex; ++i) {
        QDirIterator it(pointFolder(i), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            if (!info.isSymLink())
                total += info.size();
        }
    }
    // 1024 times 2^20 is 2^30, so the bytes come out as GB of 2^30 bytes.
    return double(total) / 1024.0 / double(1u << 20);
}

// Estimates how many points to delete, or gives -1 if sizes are unknown, no limit is reached or at
// most one point exists. With max = 10 and last = 11 the excess is 2, which leaves ten points.
int HDRTimelineDockWidget::GetAutoDeleteAmount(int max, double minFreeGB) const
{
    const double used = GetUsedHDDMemoryInGB();
    const double free = FreeDiskSpaceGB();
    const int last = m_iLastIndex;
    if (used <= 0.0 || free <= 0.0)
        return -1;
    const bool shortage = free < minFreeGB;
    if (!shortage && last < max)
        return -1;
    if (last < 1)
        return -1;
    const int excess = last >= max ? last - max + 1 : 0;
    // Divides the missing space by the average size of a point. With 4 GB used by 8 points, 3 GB
    // free and 5 GB wanted, 2 / 0.5 gives 4. The cast rounds down, so a shortage below one average
    // point counts as 0.
    const int deficit = shortage ? int((minFreeGB - free) / (used / double(last + 1))) : 0;
    return std::max(excess, deficit);
}

// `amount` only decides whether to start and scales the progress; the loop itself stops on freshly
// measured values, because real points differ in size from the average.
void HDRTimelineDockWidget::AutoDeleteCheck(int max, double minFreeGB, int amount)
{
    if (amount < 1)
        return;
    int k = 0;
    for (;;) {
        const double used = GetUsedHDDMemoryInGB();
        const double free = FreeDiskSpaceGB();
        if (used <= 0.0 || free <= 0.0)
            break;
        // Both cases require m_iLastIndex above 0, so the last remaining point is not trimmed even
        // if space is still short.
        const bool remove = free < minFreeGB ? m_iLastIndex > 0 : (m_iLastIndex >= max && m_iLastIndex > 0);
        if (!remove)
            break;
        // Entry 0 is the oldest, and after each deletion the next oldest moves to that place.
        DeleteItem(0);
        ++k;
        HDRProgressThread::AddMessage(kTrimCategory, float(k) / float(amount));
    }
    HDRProgressThread::AddMessage(kTrimCategory, 1.0f);
}

// Prefers the PNG picture and otherwise names the JPG without checking that it exists.
QString HDRTimelineDockWidget::GetTooltipString(int index, QString text) const
{
    QString picture = pointFolder(index) + QStringLiteral("undo.png");
    if (!QFileInfo::exists(picture))
        picture = pointFolder(index) + QStringLiteral("undo.jpg");
    // A note may come from someone else's project: it is shown as text, never as markup.
    return QStringLiteral("<H3>") + text.toHtmlEscaped() + QStringLiteral("<br/>") + QStringLiteral("</H3>") +
           QStringLiteral("<img src = '") + picture + QStringLiteral("'") + QStringLiteral(">");
}

void HDRTimelineDockWidget::SetAllTooltips()
{
    for (int i = 0; i < m_vTexts.size(); ++i) {
        const QString tip = GetTooltipString(i, m_vTexts[i]);
        if (i < m_vLabels.size() && m_vLabels[i])
            m_vLabels[i]->setToolTip(tip);
        if (i < m_vTooltips.size())
            m_vTooltips[i] = tip;
    }
}

void HDRTimelineDockWidget::SetAllUnselected()
{
    for (HDRExposureLabel* label : std::as_const(m_vLabels))
        if (label)
            label->SetChecked(false);
}

// Leaves other selections alone, so call SetAllUnselected first for a single selection.
void HDRTimelineDockWidget::SetSelectedByIndex(int i)
{
    if (i >= 0 && i < m_vLabels.size() && m_vLabels[i])
        m_vLabels[i]->SetChecked(true);
}

void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating() && adjust)
        adjustSize();
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    const int i = indexOfSender(m_vLoadButtons, sender());
    if (!g_pHDRMainWindow)
        return;
    // The current state is saved before the restore replaces it, but only once the counter exceeds
    // 3. The clicked index was looked up before this call.
    if (g_pHDRMainWindow->CalculationCounter() > 3)
        g_pHDRMainWindow->SaveUndo();
    if (i < 0)
        return;
    // Must be set before RestoreTimeline, so that a Reset during the restore does not remove the
    // row being used.
    m_bKeepEntries = true;
    g_pHDRMainWindow->RestoreTimeline(i);
    SetAllUnselected();
    SetSelectedByIndex(i);
}

void HDRTimelineDockWidget::noteButtonClicked()
{
    const int i = indexOfSender(m_vNoteButtons, sender());
    if (i < 0 || i >= m_vGroupBoxes.size() || !m_vGroupBoxes[i])
        return;
    HDRInputDialog dialog(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"), m_vTexts[i], tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    // Any result but 1 leaves the note file and the entry unchanged.
    if (dialog.exec() != 1)
        return;
    const QString text = dialog.textValue();
    {
        // A note file that is no regular file of a note's length is left as it is.
        CIniFile note(pointFolder(i) + QStringLiteral("datetime.ini"), EReadKind::Note);
        note->setValue(QStringLiteral("datetime"), text);
    }
    m_vGroupBoxes[i]->setTitle(CaptionOf(text));
    // Must be stored before SetAllTooltips, which rebuilds the tooltips from m_vTexts.
    m_vTexts[i] = text;
    SetAllTooltips();
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int i = indexOfSender(m_vDeleteButtons, sender());
    if (i < 0)
        return;
    // Without a main window the setting cannot be read, so the question is asked; it is skipped
    // only when the window reports safety questions as disabled.
    if (!g_pHDRMainWindow || g_pHDRMainWindow->SafetyQuestionsEnabled()) {
        HDRMessageBox question(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                               tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        question.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        question.exec();
        if (!question.YesClicked())
            return;
    }
    DeleteItem(i);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void HDRTimelineDockWidget::showEvent(QShowEvent* event) { QDockWidget::showEvent(event); }
