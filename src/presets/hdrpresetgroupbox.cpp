/*
 * Shows one preset as a tile, a thumbnail beside a column of tool buttons, and keeps the
 * favourites list. SetSettingsPath binds the tile to a file: the path decides which buttons show,
 * ReadPresetFile loads the values, and the title and favourite mark follow from them.
 * UpdatePostProcessingInternal later renders the preset into a preview buffer shared with other
 * runs, so the picture counts only if no other run came between. The favourites are held in one
 * text file, not in memory: it is read again for each question and written whole for each change.
 */
#include "hdrpresetgroupbox.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "bundleinfo.h"
#include "exposureseries.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessinghook.h"
#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"
#include "postprocessing.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QTextStream>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
// Presets and the favourites list are small text files; anything larger or
// holding NUL bytes is not one of them and is never parsed or rewritten.
constexpr qint64 kMaxTextFileSize = 1 << 20;

// Read whole, the drive asked again where it refuses; a look or read it
// refused twice leaves the file unread but there (`refused` says why).
bool readSmallTextFile(const QString& path, QByteArray* contents, bool* exists, int* refused = nullptr)
{
    // Only Missing without a system error counts as absent. A look that failed with an error, such
    // as EACCES, still sets *exists to true, so a caller does not take the file for one it may
    // create afresh.
    EReadCheck check = EReadCheck::Missing;
    int error = 0;
    // A FIFO or device is none of them either: it is never opened.
    const bool read = VX_ReadWholeFile(path, kMaxTextFileSize, contents, &check, &error);
    *exists = check != EReadCheck::Missing || error != 0;
    if (refused)
        *refused = error;
    // One NUL byte anywhere turns the file down while *exists stays true. ASCII text saved as
    // UTF-16 fails here as well, since each of its letters carries a zero byte.
    return read && !contents->contains('\0');
}

} // namespace

// Tests in two stages: the raw bytes for size, NUL bytes and content, then a trial parse. The
// parsed settings are dropped; the caller loads the preset itself once this returns true.
bool HDRPresetGroupBox::PresetFileLooksReadable(const QString& path, int* refused)
{
    QByteArray contents;
    bool exists = false;
    if (refused)
        *refused = 0;
    // A file of nothing but spaces and line ends counts as empty, because the bytes are trimmed
    // before the test.
    if (!readSmallTextFile(path, &contents, &exists, refused) || contents.trimmed().isEmpty())
        return false;
    // The parser gets the path, not the bytes read above, so it can meet an error of its own. That
    // later error is the one `refused` hands back.
    const CIniFile settings(path, EReadKind::Preset);
    if (refused)
        *refused = settings.error();
    return !settings.refused() && settings.status() == QSettings::NoError;
}

namespace
{
// The favourites as listed; false when the file exists but is no list this program wrote.
bool readFavourites(QStringList* entries)
{
    QByteArray contents;
    bool exists = false;
    // A missing file is an empty list and gives true; a file that is there but could not be read,
    // or holds NUL bytes, gives false. HandleFavouritesList relies on this difference to decide
    // whether it may write.
    if (!readSmallTextFile(HDRPresetGroupBox::FavouritesFilePath(), &contents, &exists))
        return !exists;
    QTextStream stream(contents);
    // A line end after the last entry adds no empty entry: "a\nb\n" gives two entries, a and b.
    while (!stream.atEnd())
        entries->append(stream.readLine());
    return true;
}

// Returns a new spacer on each call; the layout it is added to takes ownership and deletes it.
QSpacerItem* gap() { return new QSpacerItem(1, 8, QSizePolicy::Expanding, QSizePolicy::Fixed); }
} // namespace

// The save, rename, delete and tag buttons are created only for an editable tile and are null
// otherwise, so code that touches them has to test the pointer first. The tile starts with an
// empty preset of its own, which it deletes unless AdoptPostProcessing replaces it.
HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool bEditable)
    : QGroupBox(parent), m_pPostProcessing(new CPostProcessing), m_bEditable(bEditable)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(8);

    m_pPreviewLabel = new HDRExposureLabel(this);
    layout->addWidget(m_pPreviewLabel);
    m_pPreviewLabel->SetFixedSize(230, 160);
    m_pPreviewLabel->m_bKeepChecked = true;
    m_pPreviewLabel->m_iBorderWidth = 3;
    // labelClicked is both a slot without arguments and a signal that carries the tile;
    // qOverload<> picks the slot, which then emits the signal.
    connect(m_pPreviewLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    auto* buttons = new QVBoxLayout;
    buttons->setAlignment(Qt::AlignTop);
    buttons->setSpacing(15);
    layout->addLayout(buttons);
    const auto button = [this, buttons](const char* icon, const char* tip) {
        auto* b = new QPushButton(this);
        b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        b->setMaximumSize(18, 18);
        b->setToolTip(GUI::RichToolTip(tr(tip)));
        buttons->addWidget(b);
        return b;
    };
    m_pFavouriteButton = button("PresetFavouriteUnselected", "Favourit");
    m_pFavouriteButton->setCheckable(true);
    connect(m_pFavouriteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::favouriteClicked);
    buttons->addItem(gap());
    // Copy and reset stay hidden; the reset button's enabled state marks unsaved changes.
    m_pCopyButton = button("PresetCopy", "Duplizieren");
    connect(m_pCopyButton, &QPushButton::clicked, this, &HDRPresetGroupBox::copyClicked);
    m_pResetButton = button("PresetToDefault", "Zurücksetzen");
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPresetGroupBox::reloadButtonClicked);
    if (m_bEditable) {
        m_pSaveButton = button("PresetSave", "Einstellungen speichern");
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = button("PresetEdit", "Umbenennen");
        connect(m_pRenameButton, &QPushButton::clicked, this, &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = button("PresetDelete", "Löschen");
        connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::deleteClicked);
        buttons->addItem(gap());
        m_pSearchTagButton = button("PresetSearchTag", "Suchfilter setzen");
        connect(m_pSearchTagButton, &QPushButton::clicked, this, &HDRPresetGroupBox::tagClicked);
    }
    m_pResetButton->hide();
    m_pCopyButton->hide();
    // Sized only after the two buttons are hidden, because a layout leaves hidden widgets out of
    // its size.
    adjustSize();
}

HDRPresetGroupBox::~HDRPresetGroupBox()
{
    if (m_bOwnsPostProcessing)
        delete m_pPostProcessing;
}

void HDRPresetGroupBox::AdoptPostProcessing(CPostProcessing* preset)
{
    // Only the tile's own preset is deleted. After the first call the flag is false, so a second
    // call swaps the pointer and leaves the earlier adopted preset to its owner. Buttons and title
    // are not refreshed here.
    if (m_bOwnsPostProcessing)
        delete m_pPostProcessing;
    m_pPostProcessing = preset;
    m_bOwnsPostProcessing = false;
}

void HDRPresetGroupBox::SetSettingsPath(QString const& path)
{
    // The mark is searched for in the whole path, with exact case. An add-on preset sits on an
    // editable tile too, but without this mark its save, rename, delete and tag buttons are
    // hidden.
    m_bUserPreset = path.contains(QLatin1String("_vu_"), Qt::CaseSensitive);
    m_pFavouriteButton->show();
    if (m_pRenameButton)
        m_pRenameButton->setVisible(m_bUserPreset);
    if (m_pSearchTagButton)
        m_pSearchTagButton->setVisible(m_bUserPreset);
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->setVisible(m_bUserPreset);
    }
    if (m_pDeleteButton)
        m_pDeleteButton->setVisible(m_bUserPreset);
    UpdateMoveButtons(false, false);

    // The path has to be set before ReadPresetFile, which takes it from the preset, and the title
    // is fetched after that, since the display name belongs to the loaded preset.
    m_pPostProcessing->SetSettingsPath(path);
    ReadPresetFile();

    // setChecked does not emit clicked, so showing the stored state does not write the favourites
    // file again. For the same reason the icon has to be updated by hand.
    m_pFavouriteButton->setChecked(IsInFavouritesList(path));
    SetFavouriteIcon();
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
}

bool HDRPresetGroupBox::ReadPresetFile()
{
    const QString& path = m_pPostProcessing->m_strSettingsPath;
    // An empty, binary, oversized or malformed file is never parsed: its tile stays hidden.
    const bool readable = PresetFileLooksReadable(path, &m_iReadError);
    // There are two outcomes: m_bLoadFailed is set when either the check or FromSettings fails,
    // while the return value reports the check alone. A file that parses but is turned down by
    // FromSettings therefore gives true with m_bLoadFailed set.
    m_bLoadFailed = !readable || !m_pPostProcessing->FromSettings();
    if (readable && m_bLoadFailed)
        m_iReadError = m_pPostProcessing->ReadError();
    // The dock names such a preset; the console line is for the log.
    if (m_iReadError != 0) {
        zoWarning(lcPresets).noquote().nospace()
            << "Presets: not read: " << VX_FileFailureText(path, VX_ReadErrorText(m_iReadError));
        std::fflush(stdout);
    }
    return readable;
}

bool HDRPresetGroupBox::UpdatePostProcessingInternal()
{
    CExposureSeries* series = g_pExposureSeries;
    // The preview is computed from the reduced picture of the current series; without a series, a
    // buffer or a positive size there is nothing to render, and the old thumbnail stays.
    if (!series || !series->m_pBufferPrev || series->m_iWidthPrev <= 0 || series->m_iHeightPrev <= 0)
        return false;
    PostProcessing::SetAccordingExposureSeries(m_pPostProcessing, series);
    PostProcessing::InitBuffer(series->m_pBufferPrev, QSize(series->m_iWidthPrev, series->m_iHeightPrev), PictureSize(),
                               true);
    // Read after InitBuffer and directly before Process, so that only runs from here on are
    // counted. With 7 read here, 8 afterwards means this run alone used the buffer; 9 means
    // another one did too, and the picture may belong to a different preset.
    const quint64 generation = PostProcessing::PreviewBufferGeneration();
    PostProcessing::Process(m_pPostProcessing, unsigned(series->m_iWidth), unsigned(series->m_iHeight), true);
    if (PostProcessing::PreviewBufferGeneration() != generation + 1) {
        zoDebug(lcPresets, "HDRPresetGroupBox: thumbnail of %s dropped, its buffer was reused",
                qPrintable(m_pPostProcessing->m_strSettingsPath));
        std::fflush(stdout);
        return false;
    }
    UpdateLabelPixmap();
    return true;
}

void HDRPresetGroupBox::UpdateLabelPixmap()
{
    const QPixmap pixmap = PostProcessing::CreatePixmap(false, true);
    if (!pixmap.isNull())
        m_pPreviewLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::ClearLabel() { m_pPreviewLabel->clear(); }

void HDRPresetGroupBox::SetLabelHighlight(bool on) { m_pPreviewLabel->SetChecked(on); }

bool HDRPresetGroupBox::IsLabelHighlighted() const { return m_pPreviewLabel->m_bChecked; }

void HDRPresetGroupBox::HideAllButtons()
{
    // The list may hold null pointers, as a tile that is not editable lacks several of these
    // buttons.
    for (QPushButton* b : {m_pFavouriteButton, m_pMoveUpButton, m_pMoveDownButton, m_pRenameButton, m_pSearchTagButton,
                           m_pResetButton, m_pCopyButton, m_pDeleteButton, m_pSaveButton})
        if (b)
            b->hide();
    m_pPreviewLabel->UpdateStyle(false);
}

void HDRPresetGroupBox::SetReloadButtonEnabledState(bool enabled) { m_pResetButton->setEnabled(enabled); }

void HDRPresetGroupBox::UpdateMoveButtons(bool up, bool down)
{
    if (m_pMoveUpButton)
        m_pMoveUpButton->setEnabled(up);
    if (m_pMoveDownButton)
        m_pMoveDownButton->setEnabled(down);
}

QSize HDRPresetGroupBox::PictureSize() const { return m_pPreviewLabel->size(); }

void HDRPresetGroupBox::EnableButtons()
{
    m_pResetButton->setEnabled(true);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(true);
}

void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

// ---------------------------------------------------------------- favourites

QString HDRPresetGroupBox::FavouritesFilePath()
{
    // The file name is appended without a separator, so both folder functions have to return a
    // path that ends in one.
    const QString folder = g_pHDRMainWindow ? g_pHDRMainWindow->GetUserFolder() : BundleInfo::UserFolder();
    return folder + QStringLiteral("favourites.ini");
}

bool HDRPresetGroupBox::IsInFavouritesList(QString path)
{
    QStringList entries;
    // The result is not needed: a list that cannot be read leaves the entries empty, and the
    // preset then shows as no favourite.
    readFavourites(&entries);
    return entries.contains(path, Qt::CaseInsensitive);
}

bool HDRPresetGroupBox::HandleFavouritesList(bool add, QString path)
{
    QStringList entries;
    const QString file = FavouritesFilePath();
    // An unreadable list must not be treated as empty, because the write below would then replace
    // its whole content with a single entry or with nothing.
    if (!readFavourites(&entries)) {
        zoInfo(lcPresets, "HDRPresetGroupBox: %s is no favourites list, left unchanged", qPrintable(file));
        std::fflush(stdout);
        return false;
    }
    // Membership ignores letter case, so removal does too: a line that marks
    // the preset as a favourite goes with it.
    if (add) {
        if (!entries.contains(path, Qt::CaseInsensitive))
            entries.append(path);
    } else {
        entries.removeIf([&path](const QString& e) { return e.compare(path, Qt::CaseInsensitive) == 0; });
    }
    // The list replaces the old one only once its bytes are on the disk; never a FIFO or device.
    if (!VX_IsRegularFileOrMissing(file)) {
        zoInfo(lcPresets, "HDRPresetGroupBox: %s is no favourites list, left unchanged", qPrintable(file));
        std::fflush(stdout);
        return false;
    }
    // Each entry ends in a line feed, so removing the last favourite leaves an empty file, which
    // reads back as an empty list.
    QByteArray list;
    for (const QString& e : entries)
        list += e.toUtf8() + '\n';
    QString why;
    if (CSafeFile::WriteWhole(file, list, &why))
        return true;
    zoWarning(lcPresets).noquote().nospace() << "HDRPresetGroupBox: " << file << " not written (" << why << ")";
    std::fflush(stdout);
    return false;
}

void HDRPresetGroupBox::SetFavouriteIcon()
{
    m_pFavouriteButton->setIcon(QIcon::fromTheme(m_pFavouriteButton->isChecked()
                                                     ? QStringLiteral("PresetFavourite")
                                                     : QStringLiteral("PresetFavouriteUnselected")));
}

// The checkable button has already toggled when clicked arrives, so isChecked gives the state the
// user wants, not the one before.
void HDRPresetGroupBox::favouriteClicked()
{
    // A list that could not be rewritten keeps the tile in step with the file.
    if (!HandleFavouritesList(m_pFavouriteButton->isChecked(), m_pPostProcessing->m_strSettingsPath))
        m_pFavouriteButton->setChecked(!m_pFavouriteButton->isChecked());
    SetFavouriteIcon();
    // Sent last, so that a slot which looks at the button or reads the list finds both settled.
    emit favouritePresetClicked(this);
}
