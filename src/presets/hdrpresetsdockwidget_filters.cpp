// Which tiles are shown: the checked category, the search text and the search
// tags that fill it; the counts on the category buttons, and the line that
// names the presets whose files could not be read.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "io/VX_safefile.h"
#include "logcategories.h"
#include "postprocessing.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <iostream>

// Keeps the visible set of preset tiles in step with the category buttons and the search field.
// Clicks, typed text and chosen tags all end in setAllVisibleStates, which stores the verdict in
// each tile's m_bFilterVisible. Button 0 means all presets, and the button at
// m_iFavouritesButtonIndex follows the favourites list instead of a category key. Buttons and
// m_slCategoryLabels share one index, as do m_slSearchTags and the tag box, so each pair must grow
// together and in the same order.
_QPushButton* HDRPresetsDockWidget::CreateCategoryButton(QWidget* parent, QString const& label, QString const& key,
                                                         int height)
{
    auto* button = new _QPushButton(label, parent);
    button->m_strCategory = key;
    button->m_strLabel = label;
    button->setFixedWidth(140);
    button->setCheckable(true);
    // The list is still empty for the first button only, so that one starts checked and becomes
    // index 0, the "all" button.
    button->setChecked(m_vecCategoryButtons.isEmpty());
    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcPresets).noquote().nospace() << " Create Preset Category: " << label.toUtf8().constData();
    if (height > 0)
        button->setFixedHeight(height);
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_slCategoryLabels.append(label);
    m_vecCategoryButtons.append(button);
    return button;
}

QString HDRPresetsDockWidget::GetCategoryName(int index) const
{
    return index >= 0 && index < m_vecCategoryButtons.size() ? m_vecCategoryButtons[index]->m_strLabel : QString();
}

QString HDRPresetsDockWidget::GetActiveCategoryName() const
{
    // With no button checked the name stays empty; with several checked the last one wins.
    QString name;
    for (_QPushButton* button : m_vecCategoryButtons)
        if (button->isChecked())
            name = button->m_strLabel;
    return name;
}

void HDRPresetsDockWidget::SelectFilterButton(int index)
{
    // Going through click() runs filterButtonClicked with the button as sender. Qt ignores click()
    // on a disabled button, so an empty category cannot be selected this way.
    if (index >= 0 && index < m_vecCategoryButtons.size())
        m_vecCategoryButtons[index]->click();
}

bool HDRPresetsDockWidget::IsFilterButtonChecked(int index) const
{
    return index >= 0 && index < m_vecCategoryButtons.size() && m_vecCategoryButtons[index]->isChecked();
}

bool HDRPresetsDockWidget::PresetInCategory(HDRPresetGroupBox* tile, QString const& key) const
{
    return tile->m_pPostProcessing->m_strCategory == key;
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // No tile is shown again here: all are hidden, the verdict goes into m_bFilterVisible, and
    // ReLayout follows.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->hide();
    const bool all = IsFilterButtonChecked(0);
    const bool favourites = IsFilterButtonChecked(m_iFavouritesButtonIndex);
    // Every string contains the empty text, so an empty search field lets each tile pass.
    const QString text = m_pSearchLineEdit->text();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        // A preset that failed to load stays out of every view, "all" included.
        bool shown = !tile->m_bLoadFailed;
        if (shown && !all) {
            // Favourites take precedence: while that button is checked, the category keys are not
            // looked at.
            if (favourites) {
                shown = HDRPresetGroupBox::IsInFavouritesList(tile->m_pPostProcessing->m_strSettingsPath);
            } else {
                // Several checked categories add up: one match is enough.
                shown = false;
                for (int i = 1; i < m_vecCategoryButtons.size(); ++i)
                    if (m_vecCategoryButtons[i]->isChecked() &&
                        PresetInCategory(tile, m_vecCategoryButtons[i]->m_strCategory))
                        shown = true;
            }
        }
        // Plain substring search: characters of regular expressions mean themselves.
        if (shown && !tile->m_pPostProcessing->GetDisplayNameWithCategory().contains(text, Qt::CaseInsensitive) &&
            !tile->m_pPostProcessing->m_strSearchTagTranslated.contains(text, Qt::CaseInsensitive))
            shown = false;
        tile->m_bFilterVisible = shown;
    }
    // The very first call only sets the flags and returns without a layout; later calls reach
    // ReLayout.
    if (m_bFirstVisibleStates) {
        m_bFirstVisibleStates = false;
        return;
    }
    ReLayout();
}

void HDRPresetsDockWidget::EnableFilterButtons()
{
    // Starts at 1 because the "all" button is never disabled. Another button needs at least one
    // loaded preset, and the search text plays no part.
    for (int i = 1; i < m_vecCategoryButtons.size(); ++i) {
        bool enabled = false;
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
            if (!tile->m_bLoadFailed && PresetInCategory(tile, m_vecCategoryButtons[i]->m_strCategory)) {
                enabled = true;
                break;
            }
        m_vecCategoryButtons[i]->setEnabled(enabled);
    }
    // Whatever the loop above set for the favourites button is replaced here by a look into the
    // favourites list.
    if (m_iFavouritesButtonIndex < m_vecCategoryButtons.size()) {
        bool enabled = false;
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
            if (!tile->m_bLoadFailed &&
                HDRPresetGroupBox::IsInFavouritesList(tile->m_pPostProcessing->m_strSettingsPath)) {
                enabled = true;
                break;
            }
        m_vecCategoryButtons[m_iFavouritesButtonIndex]->setEnabled(enabled);
    }
    UpdateFilterButtonsTexts();
    UpdateUnreadPresetsLine();
}

void HDRPresetsDockWidget::UpdateUnreadPresetsLine()
{
    QStringList lines;
    // The error code decides, not m_bLoadFailed: a tile that failed without a read error is not
    // listed.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->m_iReadError != 0)
            lines << VX_FileFailureText(QDir::toNativeSeparators(tile->m_pPostProcessing->m_strSettingsPath),
                                        VX_ReadErrorText(tile->m_iReadError));
    if (!lines.isEmpty())
        lines.prepend(tr("Presets nicht lesbar:"));
    m_pUnreadPresetsLabel->setText(lines.join(QLatin1Char('\n')));
    m_pUnreadPresetsLabel->setVisible(!lines.isEmpty());
}

// Counts loaded presets per button, regardless of the search text. The text is rebuilt from
// m_slCategoryLabels each time, so an old count is never carried along: "Natur" with 3 presets
// becomes "Natur: 3", and plain "Natur" again at 0.
void HDRPresetsDockWidget::UpdateFilterButtonsTexts()
{
    for (int c = 0; c < m_vecCategoryButtons.size(); ++c) {
        int n = 0;
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
            if (tile->m_bLoadFailed)
                continue;
            if (c == m_iFavouritesButtonIndex)
                n += HDRPresetGroupBox::IsInFavouritesList(tile->m_pPostProcessing->m_strSettingsPath) ? 1 : 0;
            else if (c == 0 || PresetInCategory(tile, m_vecCategoryButtons[c]->m_strCategory))
                ++n;
        }
        m_vecCategoryButtons[c]->setText(n > 0 ? m_slCategoryLabels[c] + QStringLiteral(": %1").arg(n)
                                               : m_slCategoryLabels[c]);
    }
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    // Only a category button's click counts as one; a direct call has no sender.
    QObject* source = sender();
    if (!std::any_of(m_vecCategoryButtons.begin(), m_vecCategoryButtons.end(),
                     [source](_QPushButton* b) { return b == source; }))
        source = nullptr;
    // Another category drops the search text, but "all" keeps it. updateSearchFilterList relies on
    // that when it clicks button 0 while the user types.
    if (source && source != m_vecCategoryButtons[0])
        ClearSearchFilter();
    // The buttons are made exclusive by hand. Qt has already toggled the clicked one, so a click
    // on a checked button would leave it off; this switches it on again.
    if (source)
        for (_QPushButton* button : m_vecCategoryButtons)
            button->setChecked(button == source);
    setAllVisibleStates();
    // A direct call only filters anew and leaves the selection and scroll position alone.
    if (!source)
        return;
    // The first highlighted tile decides: still visible, it is scrolled to; filtered out, the
    // first visible preset takes its place, as it does when nothing is highlighted.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (!tile->IsLabelHighlighted())
            continue;
        if (tile->m_bFilterVisible)
            ScrollToActivePreset();
        else
            SelectFirstVisiblePreset();
        return;
    }
    SelectFirstVisiblePreset();
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    // Two empty strings stand for the fixed entries "user" and "empty", so tag texts begin at
    // index 2 in both the list and the box.
    m_slSearchTags = QStringList{QString(), QString()};
    m_pSearchTagComboBox->clear();
    m_pSearchTagComboBox->addItem(tr("SearchTag Benutzer"));
    m_pSearchTagComboBox->addItem(tr("SearchTag leer"));
    // Word characters as Unicode knows them: "Köln" is one word.
    static const QRegularExpression separators(QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption);
    const QIcon tagIcon = QIcon::fromTheme(QStringLiteral("AddonItem"));
    const QIcon partIcon = QIcon::fromTheme(QStringLiteral("AddonItemPart"));
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        const QString tag = tile->m_pPostProcessing->m_strSearchTagTranslated;
        if (tag.isEmpty())
            continue;
        if (!m_slSearchTags.contains(tag)) {
            m_slSearchTags.append(tag);
            m_pSearchTagComboBox->addItem(tagIcon, tag);
        }
        // A tag of several words is offered whole and then word by word: "Köln, Nacht" adds "Köln,
        // Nacht", "Köln" and "Nacht". Words already listed are skipped; the comparison is
        // case-sensitive.
        for (const QString& word : tag.split(separators, Qt::SkipEmptyParts))
            if (!m_slSearchTags.contains(word)) {
                m_slSearchTags.append(word);
                m_pSearchTagComboBox->addItem(partIcon, word);
            }
    }
    const QSignalBlocker block(m_pSearchTagComboBox);
    m_pSearchTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    // Typed text searches all presets, so "all" is switched on first. The click runs
    // filterButtonClicked at once, which may call SelectFirstVisiblePreset; m_bAutoSelectPreset is
    // false for just that time.
    if (!IsFilterButtonChecked(0) && !text.isEmpty()) {
        m_bAutoSelectPreset = false;
        m_vecCategoryButtons[0]->click();
        m_bAutoSelectPreset = true;
    }
    {
        const QSignalBlocker block(m_pSearchTagComboBox);
        if (text.isEmpty()) {
            m_pSearchTagComboBox->setCurrentIndex(1);
        } else {
            // Searching from 2 passes over the two fixed entries. With "Nacht" at index 2, the
            // text "Nacht" selects 2, while "Nac" is not found, gives -1 and selects 0, the user
            // entry.
            const qsizetype found = m_slSearchTags.indexOf(text, 2);
            m_pSearchTagComboBox->setCurrentIndex(found >= 2 ? int(found) : 0);
        }
    }
    setAllVisibleStates();
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // Entries 0 and 1 hold empty texts, so choosing either empties the search field. The range
    // check also drops the -1 a combo box reports when it is cleared.
    if (index >= 0 && index < m_slSearchTags.size())
        m_pSearchLineEdit->setText(m_slSearchTags[index]);
}

// Both widgets are reset with their signals blocked, so nothing is filtered here; the caller has
// to run setAllVisibleStates afterwards, as filterButtonClicked does.
void HDRPresetsDockWidget::ClearSearchFilter()
{
    {
        const QSignalBlocker block(m_pSearchLineEdit);
        m_pSearchLineEdit->clear();
    }
    const QSignalBlocker block(m_pSearchTagComboBox);
    m_pSearchTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*)
{
    EnableFilterButtons();
    _QPushButton* favourites = m_vecCategoryButtons[m_iFavouritesButtonIndex];
    // When the last favourite goes while favourites are on view, the button is disabled yet still
    // checked, so the view falls back to "all".
    if (!favourites->isEnabled() && favourites->isChecked())
        SelectFilterButton(0);
    if (favourites->isChecked() && favourites->isEnabled()) {
        // Unchecked first, the button is checked again by the click, which filters anew and so
        // drops a tile that has just left the list.
        favourites->setChecked(false);
        SelectFilterButton(m_iFavouritesButtonIndex);
    }
}
