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

#include "io/VX_boundedread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace
{
// The messages of a project save.
constexpr unsigned int kSaveCategory = IProject::SaveMessages;

QString filterKey(int i) { return QStringLiteral("Filter/Button%1").arg(i); }

QString fileName(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The first tile among `tiles` (user tiles only when asked) whose preset has the copy's time stamp.
HDRPresetGroupBox* byTimeStamp(const QVector<HDRPresetGroupBox*>& tiles, const QString& copy, bool userOnly)
{
    const CIniFile settings(copy, EReadKind::Preset);
    bool ok = false;
    const qint64 stamp = settings->value(QStringLiteral("TimeStamp")).toLongLong(&ok);
    if (!ok)
        return nullptr;
    for (HDRPresetGroupBox* tile : tiles)
        if ((!userOnly || tile->m_bUserPreset) && qint64(tile->m_pPostProcessing->m_uiTimeStamp) == stamp)
            return tile;
    return nullptr;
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
    const QStringList copies =
        ScanFolder(dataFolder, {QStringLiteral("brovapp_v%1_*.ini").arg(2), QStringLiteral("brovapp_vu_*.ini"),
                                QStringLiteral("*_va_*.ini")});
    for (const QString& name : copies) {
        const QString copy = folder.filePath(name);
        // A copy that is no preset file is never parsed.
        if (!HDRPresetGroupBox::PresetFileLooksReadable(copy)) {
            zoWarning(lcPresets, "Presets: project copy %s is no preset, ignored", qPrintable(copy));
            std::fflush(stdout);
            continue;
        }
        HDRPresetGroupBox* match = nullptr;
        if (name.contains(QLatin1String("_vu_"))) {
            match = byTimeStamp(m_vecPresetGroupBoxes, copy, true);
        } else if (name.contains(QLatin1String("_va_"))) {
            match = byTimeStamp(m_vecPresetGroupBoxes, copy, false);
        } else {
            for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
                if (!tile->m_bUserPreset && fileName(tile->m_pPostProcessing->m_strSettingsPath) == name) {
                    match = tile;
                    break;
                }
        }
        if (!match)
            continue;
        CPostProcessing* preset = match->m_pPostProcessing;
        const QString own = preset->m_strSettingsPath;
        preset->SetSettingsPath(copy);
        preset->FromSettings();
        preset->SetSettingsPath(own);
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
