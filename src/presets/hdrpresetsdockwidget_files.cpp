// The dock's side of the preset file operations: names of new user presets,
// copies, deletion and moves. Every file step is checked; a step that fails
// is reported and leaves the tiles as they were.
#include "bundleinfo.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing.h"

#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

namespace
{
const QString kUserPrefix = QStringLiteral("brovapp_vu_");

QString userPresetName(qint64 number) { return QString::asprintf("brovapp_vu_%06lld.ini", number); }

// Whether `path` names a file directly inside the per-user folder.
bool insideUserFolder(const QString& path)
{
    const QString folder = QFileInfo(BundleInfo::UserFolder()).canonicalFilePath();
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !folder.isEmpty() && parent == folder;
}
} // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath(int* refused)
{
    const QString folder = BundleInfo::UserFolder();
    // Only names with a plain six-digit number count: a malformed or longer
    // name would otherwise sort last and yield a number already taken.
    static const QRegularExpression wellFormed(QStringLiteral("^brovapp_vu_(\\d{6})\\.ini$"));
    qint64 next = 0;
    for (const QString& name : ScanFolder(folder, {kUserPrefix + QStringLiteral("*.ini")})) {
        const QRegularExpressionMatch m = wellFormed.match(name);
        if (m.hasMatch())
            next = std::max(next, m.captured(1).toLongLong() + 1);
    }
    // Probe further until the name is free (a seven-digit or odd name may hold
    // it). A name the drive refuses to show is not known to be free.
    for (;; ++next) {
        const QString path = folder + userPresetName(next);
        const SVXLook look = VX_Look(path);
        if (refused)
            *refused = look.error;
        if (look.refused())
            return refused ? path : QString();
        if (!look.there)
            return path;
    }
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString const& path)
{
    HDRPresetGroupBox* tile = CreateHDRPresetGroupBox(path, true);
    EnableFilterButtons();
    if (IsFilterButtonChecked(0) || IsFilterButtonChecked(1)) {
        ReLayout();
    } else {
        m_bAutoSelectPreset = false;
        m_vecCategoryButtons[1]->click();
        m_bAutoSelectPreset = true;
    }
    tile->reloadClicked(true, false);
    ScrollToEnd();
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    CPostProcessing* source = pPresetGroupBox->m_pPostProcessing;
    const QString title = HDRPresetGroupBox::tr("Voreinstellung kopieren");
    int refused = 0;
    const QString target = createNewPresetFilePath(&refused);
    if (refused != 0) {
        HDRPresetGroupBox::ReportFileFailure(this, title, VX_FileFailureText(target, VX_SystemErrorText(refused)));
        return;
    }
    const QString temp = BundleInfo::UserFolder() + QStringLiteral("temp.ini");

    // The copy is written whole, with its own name and category, under a
    // temporary name and then renamed once: no moment shows a user preset
    // that still carries the source's name and category.
    const uint32_t oldStamp = source->m_uiTimeStamp;
    const QString oldName = source->m_strDisplayName;
    const QString oldCategory = source->m_strCategory;
    source->m_uiTimeStamp = uint32_t(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    source->m_strDisplayName = DisplayName;
    source->m_strCategory = QStringLiteral("user");
    QString notWritten;
    const bool written = source->ToSettings(temp, false, &notWritten);
    source->m_strDisplayName = oldName;
    source->m_strCategory = oldCategory;
    const auto failed = [&](const QString& path) {
        source->m_uiTimeStamp = oldStamp;
        QFile::remove(temp);
        HDRPresetGroupBox::ReportFileFailure(this, title, path);
    };
    // Named with the drive's reason where it gave one.
    if (!written)
        return failed(notWritten.isEmpty() ? temp : notWritten);
    // Never over a file that is already there (the name was free a moment
    // ago), nor over one the drive refuses to show.
    const SVXLook look = VX_Look(target);
    if (look.refused())
        return failed(VX_FileFailureText(target, VX_SystemErrorText(look.error)));
    if (look.there || !CSafeFile::Rename(temp, target))
        return failed(target);
    createNewPresetFromFilePath(target);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const qsizetype index = m_vecPresetGroupBoxes.indexOf(pPresetGroupBox);
    if (index < 0)
        return;
    const QString path = pPresetGroupBox->m_pPostProcessing->m_strSettingsPath;
    // Only the user's own preset files are ever deleted; bundle and add-on
    // files stay whatever their path contains.
    const bool allowed = pPresetGroupBox->m_bUserPreset && insideUserFolder(path);
    // A file the drive refuses to show is not known to be gone: its tile stays.
    const SVXLook look = allowed ? VX_Look(path) : SVXLook();
    if (!allowed || look.refused() || (look.there && !QFile::remove(path))) {
        if (pPresetGroupBox->m_pFavouriteButton->isChecked())
            HDRPresetGroupBox::HandleFavouritesList(true, path);
        HDRPresetGroupBox::ReportFileFailure(this, HDRPresetGroupBox::tr("Voreinstellung löschen"),
                                             look.refused() ? VX_FileFailureText(path, VX_SystemErrorText(look.error))
                                                            : path);
        return;
    }
    // The applied preset goes with its tile: another one is applied before the tile is freed.
    const bool wasSelected = pPresetGroupBox->IsLabelHighlighted() || pPresetGroupBox->m_bCurrent;
    m_vecPresetGroupBoxes.removeAt(index);
    m_pPresetGridLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    // The tile's own button is still delivering this click.
    pPresetGroupBox->deleteLater();

    EnableFilterButtons();
    const int user = 1;
    _QPushButton* favourites = m_vecCategoryButtons[m_iFavouritesButtonIndex];
    if (!favourites->isEnabled() && favourites->isChecked()) {
        m_vecCategoryButtons[0]->click();
    } else if (!m_vecCategoryButtons[user]->isEnabled() && m_vecCategoryButtons[user]->isChecked()) {
        m_vecCategoryButtons[0]->click();
    } else {
        ReLayout();
        if (wasSelected)
            SelectFirstVisiblePreset();
    }
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox) { MovePreset(pPresetGroupBox, -1); }

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox) { MovePreset(pPresetGroupBox, 1); }

void HDRPresetsDockWidget::MovePreset(HDRPresetGroupBox* tile, int step)
{
    const qsizetype index = m_vecPresetGroupBoxes.indexOf(tile);
    const qsizetype other = index + step;
    if (index < 0 || other < 0 || other >= m_vecPresetGroupBoxes.size())
        return;
    const QString category = tile->m_pPostProcessing->m_strCategory;
    bool sameCategory = false;
    for (qsizetype i = other; i >= 0 && i < m_vecPresetGroupBoxes.size(); i += step)
        sameCategory = sameCategory || m_vecPresetGroupBoxes[i]->m_pPostProcessing->m_strCategory == category;
    if (!sameCategory)
        return;
    HDRPresetGroupBox* neighbour = m_vecPresetGroupBoxes[other];
    CPostProcessing* a = tile->m_pPostProcessing;
    CPostProcessing* b = neighbour->m_pPostProcessing;
    const QString pathA = a->m_strSettingsPath;
    const QString pathB = b->m_strSettingsPath;
    // The contents of two files change places: only ever two of the user's own.
    if (!tile->m_bUserPreset || !neighbour->m_bUserPreset || !insideUserFolder(pathA) || !insideUserFolder(pathB))
        return;
    const QString title = HDRPresetGroupBox::tr("Voreinstellung verschieben");
    if (!a->ToSettings(pathB, false)) {
        HDRPresetGroupBox::ReportFileFailure(this, title, pathB);
        return;
    }
    if (!b->ToSettings(pathA, false)) {
        // Put the first file back as it was.
        b->ToSettings(pathB, false);
        HDRPresetGroupBox::ReportFileFailure(this, title, pathA);
        return;
    }
    m_vecPresetGroupBoxes.swapItemsAt(index, other);
    a->SetSettingsPath(pathB);
    b->SetSettingsPath(pathA);
    ReLayout();
}
