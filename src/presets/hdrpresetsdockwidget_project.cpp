// The dock in project files: the selected tile, the scroll position, the
// checked categories and a copy of every preset with unsaved changes in the
// project's data folder; and the dock's help text.
#include "hdrexposurelabel.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "logcategories.h"
#include "postprocessing.h"
#include "project.h"

#include "exposureseries.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace
{
// The messages of a project save.
constexpr unsigned int kSaveCategory = IProject::SaveMessages;

QString filterKey(int i) { return QStringLiteral("Filter/Button%1").arg(i); }

QString fileName(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The first tile among `tiles` (user tiles only when asked) whose preset has the copy's time stamp.
// `refused` receives the system error of a read the drive refused twice.
HDRPresetGroupBox* byTimeStamp(const QVector<HDRPresetGroupBox*>& tiles, const QString& copy, bool userOnly,
                               int* refused)
{
    const CIniFile settings(copy, EReadKind::Preset);
    *refused = settings.error();
    bool ok = false;
    const qint64 stamp = settings->value(QStringLiteral("TimeStamp")).toLongLong(&ok);
    if (!ok)
        return nullptr;
    for (HDRPresetGroupBox* tile : tiles)
        if ((!userOnly || tile->m_bUserPreset) && qint64(tile->m_pPostProcessing->m_uiTimeStamp) == stamp)
            return tile;
    return nullptr;
}
// The names of the presets' copies a save wrote into `dataFolder` (regular
// files only, as many and as long as the walk of a presets folder takes), in
// plain character order. The folder is listed and each copy looked at with
// the drive asked again where it refuses; refused twice, `refused` receives
// the system error and the list stops there: nothing more is known.
QStringList projectCopies(const QString& dataFolder, int* refused)
{
    static const QStringList patterns{QStringLiteral("brovapp_v2_*.ini"), QStringLiteral("brovapp_vu_*.ini"),
                                      QStringLiteral("*_va_*.ini")};
    QStringList names, copies;
    *refused = VX_ReadFolderAt(dataFolder, &names);
    if (*refused == ENOENT || *refused == ENOTDIR)
        *refused = 0;
    names.sort();
    CWalkBudget budget(EWalkKind::Presets);
    const qint64 bound = VX_ReadBound(EReadKind::Preset);
    for (const QString& name : std::as_const(names)) {
        if (*refused != 0 || !budget.takeEntry())
            break;
        // Hidden names are none of the dock's; only the copies' names are looked at.
        if (name.startsWith(QLatin1Char('.')) || !QDir::match(patterns, name))
            continue;
        const SVXLook look = VX_Look(dataFolder + QLatin1Char('/') + name);
        if (look.refused()) {
            *refused = look.error;
            break;
        }
        if (!look.regular())
            continue;
        const qint64 length = qint64(look.st.st_size);
        if (length <= bound && !budget.takeBytes(quint64(length)))
            break;
        copies << name;
    }
    if (budget.exceeded()) {
        zoWarning(lcPresets).noquote().nospace() << "Presets: " << budget.exceededText(dataFolder);
        std::fflush(stdout);
    }
    return copies;
}
} // namespace

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    m_strInfoText = tr("HDRPresetsDockWidget brova") + tr("HDRPresetsDockWidget PresetCombiner") +
                    tr("HDRPresetsDockWidget PresetImportExport") + QStringLiteral("</br>");
    text = m_strInfoText;
}

void HDRPresetsDockWidget::SaveProject(QSettings& settings, QString const& dataFolder) const
{
    int selected = -1;
    for (qsizetype i = 0; i < m_vecPresetGroupBoxes.size(); ++i)
        if (m_vecPresetGroupBoxes[i]->IsLabelHighlighted())
            selected = int(i);
    settings.setValue(QStringLiteral("PresetsDock/Selected"), selected);
    settings.setValue(QStringLiteral("PresetsDock/ScrollVerPos"), m_pScrollArea->verticalScrollBar()->value());
    settings.setValue(QStringLiteral("PresetsDock/ScrollHorPos"), m_pScrollArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_vecCategoryButtons.size(); ++i)
        settings.setValue(filterKey(i), m_vecCategoryButtons[i]->isChecked());

    // Copies of an earlier save go; only plain files of the presets' names are touched.
    const QDir folder(dataFolder);
    for (const QString& name :
         ScanFolder(dataFolder, {QStringLiteral("brovapp_*.ini")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (!QFile::remove(folder.filePath(name)))
            zoInfo(lcPresets, "Presets: old project copy %s not removed", qPrintable(folder.filePath(name)));

    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (!tile->m_pResetButton->isEnabled())
            continue;
        CPostProcessing* preset = tile->m_pPostProcessing;
        const QString copy = folder.filePath(fileName(preset->m_strSettingsPath));
        // A copy the project would lack fails the save: the project saved before stays.
        QString failed;
        if (!preset->ToSettings(copy, false, &failed)) {
            zoWarning(lcPresets, "Presets: project copy %s not written", qPrintable(copy));
            IProject::ReportSaveFailure();
            HDRProgressThread::AddMessage(
                kSaveCategory,
                tr("Die Kopie einer Voreinstellung konnte nicht in das Projekt geschrieben werden: %1").arg(failed), 2);
            break;
        }
    }
    std::fflush(stdout);
}

void HDRPresetsDockWidget::LoadProject(QSettings& settings, QString const& dataFolder)
{
    // An index outside the list marks no tile.
    const int selected = settings.value(QStringLiteral("PresetsDock/Selected"), 0).toInt();
    for (qsizetype i = 0; i < m_vecPresetGroupBoxes.size(); ++i) {
        m_vecPresetGroupBoxes[i]->m_bCurrent = i == selected;
        m_vecPresetGroupBoxes[i]->SetLabelHighlight(false);
    }
    m_iPendingVerticalScroll = settings.value(QStringLiteral("PresetsDock/ScrollVerPos"), 0).toInt();
    m_iPendingHorizontalScroll = settings.value(QStringLiteral("PresetsDock/ScrollHorPos"), 0).toInt();

    QDir folder(dataFolder);
    // A copy the drive refused to show or hand over is not known to be none:
    // the project does not open, and a save cannot drop the copy unseen.
    const auto unread = [](const QString& path, int error) {
        zoWarning(lcPresets, "Presets: project copy %s not read: %s", qPrintable(path),
                  qPrintable(VX_ReadErrorText(error)));
        std::fflush(stdout);
        IProject::ReportLoadRefusal(CExposureSeries::UnreadFileText(path, error));
    };
    int refused = 0;
    const QStringList copies = projectCopies(dataFolder, &refused);
    if (refused != 0)
        unread(dataFolder, refused);
    for (const QString& name : copies) {
        if (refused != 0)
            break;
        const QString copy = folder.filePath(name);
        // A copy that is no preset file is never parsed.
        if (!HDRPresetGroupBox::PresetFileLooksReadable(copy, &refused)) {
            if (refused != 0) {
                unread(copy, refused);
                break;
            }
            zoWarning(lcPresets, "Presets: project copy %s is no preset, ignored", qPrintable(copy));
            std::fflush(stdout);
            continue;
        }
        HDRPresetGroupBox* match = nullptr;
        if (name.contains(QLatin1String("_vu_"))) {
            match = byTimeStamp(m_vecPresetGroupBoxes, copy, true, &refused);
        } else if (name.contains(QLatin1String("_va_"))) {
            match = byTimeStamp(m_vecPresetGroupBoxes, copy, false, &refused);
        } else {
            for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
                if (!tile->m_bUserPreset && fileName(tile->m_pPostProcessing->m_strSettingsPath) == name) {
                    match = tile;
                    break;
                }
        }
        if (refused != 0) {
            unread(copy, refused);
            break;
        }
        if (!match)
            continue;
        CPostProcessing* preset = match->m_pPostProcessing;
        const QString own = preset->m_strSettingsPath;
        preset->SetSettingsPath(copy);
        preset->FromSettings();
        preset->SetSettingsPath(own);
        if (preset->ReadError() != 0) {
            unread(copy, preset->ReadError());
            break;
        }
        match->EnableButtons();
    }

    for (int i = 0; i < m_vecCategoryButtons.size(); ++i)
        m_vecCategoryButtons[i]->setChecked(settings.value(filterKey(i), false).toBool());
    EnableFilterButtons();

    _QPushButton* all = m_vecCategoryButtons[0];
    _QPushButton* user = m_vecCategoryButtons[1];
    _QPushButton* favourites = m_vecCategoryButtons[m_iFavouritesButtonIndex];
    const auto showAll = [&] {
        all->setChecked(true);
        user->setChecked(false);
    };
    if (!favourites->isEnabled() && favourites->isChecked()) {
        favourites->setChecked(false);
        showAll();
    } else if (favourites->isEnabled() && favourites->isChecked()) {
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
            if (tile->m_bCurrent &&
                !HDRPresetGroupBox::IsInFavouritesList(tile->m_pPostProcessing->m_strSettingsPath)) {
                favourites->setChecked(false);
                showAll();
            }
    }
    if (!user->isEnabled() && user->isChecked())
        showAll();
    // A project without category keys (or with none checked) would show no tile at all.
    if (std::none_of(m_vecCategoryButtons.begin(), m_vecCategoryButtons.end(),
                     [](_QPushButton* b) { return b->isChecked(); }))
        all->setChecked(true);
    filterButtonClicked();
}
