// The curve mode of the position picker: the preset curves of the two curve
// families, the combo box that offers them, and the exchange of a curve with
// INI files and the per-user curve clipboard.
#include "hdrpositionpicker.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "bundleinfo.h"
#include "hdrmainwindow.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStackedWidget>

#include <cmath>
#include <cstdio>
#include <cstring>

// Points 6 to 127 of every preset are 0.
const float HDRPositionPicker::s_ppppfSplineDefaults[2][kSplinePresets][kPoints][2] = {
    {
        {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1.0f, 1.0f}},
        {{0.0f, 0.2f}, {0.2f, 0.0f}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1.0f}, {1.0f, 0.8f}},
        {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.65f}, {0.8f, 0.88f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.12f}, {0.4f, 0.35f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.16f}, {0.27f, 0.33f}, {0.73f, 0.67f}, {0.8f, 0.84f}, {1.0f, 1.0f}},
        {{0.0f, 1.0f}, {0.2f, 0.8f}, {0.4f, 0.6f}, {0.6f, 0.4f}, {0.8f, 0.2f}, {1.0f, 0.0f}},
    },
    {
        {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1.0f, 0.0f}},
        {{0.0f, 1.0f}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1.0f, 0.0f}},
        {{0.0f, 1.0f}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1.0f, 1.0f}},
        {{0.0f, 1.0f}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1.0f, 0.0f}},
        {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.8f}, {1.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.8f}, {1.0f, 0.0f}},
        {{0.0f, 0.5f}, {0.2f, 0.9f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.9f}, {1.0f, 0.5f}},
    },
};

namespace
{
// The position in this list is the link to the curves: entry 0 stands for a custom curve, entry n
// for row n - 1 of family 0 in s_ppppfSplineDefaults. Entry 2, for example, is row 1, whose second
// point is 0.2, 0.27. Inserting or reordering entries needs the same change in the table.
const char* const kGradationEntries[12] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
};
// The same layout for family 1. The strings are translation keys, looked up by tr() when the combo
// is filled.
const char* const kEffectEntries[12] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
};
// Largest difference per coordinate at which a curve still counts as a preset. On the linear
// curve, the point 0.4, 0.4 moved to 0.4, 0.44 keeps the linear entry; moved to 0.4, 0.46 it makes
// the curve custom.
constexpr float kPresetTolerance = 0.05f;

// File keys count from 1, the arrays from 0: point 0 is stored under x1 and y1.
QString Key(char axis, int k) { return QString(QLatin1Char(axis)) + QString::number(k + 1); }
} // namespace

// Builds the combo of one family and leaves the other family's pointer alone, so either may be
// null; the methods that use them check for that.
void HDRPositionPicker::CreateSplineWidgets(ESplineMode splineMode)
{
    auto* combo = new GUI::CComboBox(this, false);
    const char* const* entries = splineMode == eSPLINE_EFFECT ? kEffectEntries : kGradationEntries;
    for (int i = 0; i < 12; ++i)
        combo->addItem(tr(entries[i]));
    combo->setMaxVisibleItems(12);
    // Connected after the entries are in: adding the first item to an empty combo already moves
    // its index from -1 to 0 and would send a change.
    connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    m_pStack->addWidget(combo);
    (splineMode == eSPLINE_EFFECT ? m_pComboEffect : m_pComboGradation) = combo;
}

void HDRPositionPicker::SetCombosToCustom()
{
    // With their signals: entry 0 applies nothing.
    for (GUI::CComboBox* combo : {m_pComboGradation, m_pComboEffect})
        if (combo)
            combo->setCurrentIndex(0);
}

// Runs for a choice by the user and equally for a setCurrentIndex() from SetSplineMode() or
// SetCombosToCustom() that changes the index.
void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_eMode != eSPLINE)
        return;
    // The family comes from the sending combo, not from m_eSplineMode, which SetSplineMode()
    // updates only after it has moved the combo. Called directly, without a signal, sender() is
    // null and nothing is applied.
    QObject* from = sender();
    int family = -1;
    if (from && from == m_pComboGradation)
        family = 0;
    else if (from && from == m_pComboEffect)
        family = 1;
    if (family < 0 || index <= 0 || index > kSplinePresets)
        return;
    const float(*preset)[2] = s_ppppfSplineDefaults[family][index - 1];
    // All 128 points are written, not just the six of the curve, so the rest return to 0 as
    // RefreshComboBox() expects.
    for (int i = 0; i < kPoints; ++i)
        SetPos(preset[i][0], preset[i][1], unsigned(i));
    UpdateDisplay();
    // Sent once, after the last point, because the owner copies the whole block each time and
    // would otherwise take half-changed curves.
    emit valueUpdated();
}

// preset is a combo entry, not a table row: 1 is the first preset and 0 leaves the points as they
// are. Outside curve mode no combo is touched, but the mode, the preset and the defaults are still
// recorded.
void HDRPositionPicker::SetSplineMode(ESplineMode splineMode, unsigned preset)
{
    if (m_eMode == eSPLINE) {
        GUI::CComboBox* shown = splineMode == eSPLINE_EFFECT ? m_pComboEffect : m_pComboGradation;
        GUI::CComboBox* other = splineMode == eSPLINE_EFFECT ? m_pComboGradation : m_pComboEffect;
        if (shown) {
            // A changed index runs comboBoxIndexChanged() before this call returns, so the
            // preset's points are in place for the copy into the defaults below. If the index is
            // already the same, no signal comes and the current points stay.
            shown->setCurrentIndex(int(preset));
            m_pStack->setCurrentWidget(shown);
        }
        if (other) {
            other->hide();
            other->setEnabled(false);
        }
    }
    m_eSplineMode = splineMode;
    m_uiSplinePreset = preset;
    // Takes whatever the points hold now as the defaults, so it has to follow the combo change.
    std::memcpy(m_fDefaults, m_fPoints, sizeof(m_fPoints));
}

// The reverse of comboBoxIndexChanged(): finds the entry from the points.
void HDRPositionPicker::RefreshComboBox()
{
    if (m_eMode != eSPLINE)
        return;
    const int family = m_eSplineMode == eSPLINE_EFFECT ? 1 : 0;
    int entry = 0;
    // Stops at the first matching row, so the lower one wins if two lie within the tolerance.
    // Without a match entry stays 0, the custom one.
    for (int p = 0; p < kSplinePresets && entry == 0; ++p) {
        bool match = true;
        // Points 6 to 127 are compared too; a stray value above the tolerance there makes every
        // preset fail.
        for (int i = 0; i < kPoints && match; ++i)
            match = std::fabs(m_fPoints[i][0] - s_ppppfSplineDefaults[family][p][i][0]) <= kPresetTolerance &&
                    std::fabs(m_fPoints[i][1] - s_ppppfSplineDefaults[family][p][i][1]) <= kPresetTolerance;
        if (match)
            entry = p + 1;
    }
    if (GUI::CComboBox* combo = ComboBox(family))
        combo->SetCurrentIndex(entry, true);
}

void HDRPositionPicker::SplineToSettings(QString path)
{
    // Written beside the target and renamed over it once its bytes are on the
    // disk, so a failed write never leaves half a curve. Only a curve file is
    // replaced: anything else under the name stays as it is.
    CSafeIniFile file(path, EReadKind::Note);
    // Only the six curve points are stored, and neither the family nor the preset, so a curve
    // saved from one family can be loaded into the other.
    for (int k = 0; k < kSplinePoints; ++k) {
        file->setValue(Key('x', k), m_fPoints[k][0]);
        file->setValue(Key('y', k), m_fPoints[k][1]);
        zoInfo(lcPainting, "x%d: %g - y%d: %g", k + 1, double(m_fPoints[k][0]), k + 1, double(m_fPoints[k][1]));
    }
    // The caller gets no result; the log and the message box are the only signs of a failure.
    if (!file.commit()) {
        zoWarning(lcPainting).noquote().nospace() << "HDRPositionPicker::SplineToSettings() -> " << file.failureText();
        QMessageBox::warning(this, tr("Kurvendatei speichern"),
                             tr("Die Kurvendatei konnte nicht geschrieben werden.") + QLatin1Char('\n') +
                                 file.failureText());
    }
}

// On success the points are set but neither drawn nor signalled; the caller does both, with
// UpdateDisplay() and ForceValueUpdate().
bool HDRPositionPicker::SplineFromSettings(QString path)
{
    if (!QFileInfo(path).isFile()) {
        qWarning("HDRPositionPicker::SplineFromSettings() -> no file %s", qPrintable(path));
        QMessageBox::warning(this, tr("Kurvendatei einladen"), tr("Die Kurvendatei wurde nicht gefunden."));
        return false;
    }
    // The whole curve is checked before a point changes: every value a level
    // from 0 to 1 (the box and the presets never give others) and x rising
    // from point to point, as the operators need it.
    float points[kSplinePoints][2];
    // Starts from the current curve, so a point the file lacks keeps its present value. The
    // mixture is then checked as a whole: a file giving only point 3 as 0.1, 0.5 is refused on a
    // linear curve, since point 2 lies at x 0.2.
    for (int k = 0; k < kSplinePoints; ++k) {
        points[k][0] = m_fPoints[k][0];
        points[k][1] = m_fPoints[k][1];
    }
    // A curve file is a few hundred bytes: a huge file is no curve and is not read.
    bool usable = true;
    {
        const CIniFile settings(path, EReadKind::Note);
        usable = !settings.refused();
        // A point counts only with both its keys; a lone x or y is ignored.
        for (int k = 0; usable && k < kSplinePoints; ++k)
            if (settings->contains(Key('x', k)) && settings->contains(Key('y', k))) {
                points[k][0] = settings->value(Key('x', k)).toFloat();
                points[k][1] = settings->value(Key('y', k)).toFloat();
            }
    }
    // NaN fails every comparison and infinity the range, so neither needs a test of its own. Equal
    // x values are refused as well: 0.2 followed by 0.2 is not rising.
    for (int k = 0; k < kSplinePoints; ++k)
        usable = usable && points[k][0] >= 0.0f && points[k][0] <= 1.0f && points[k][1] >= 0.0f &&
                 points[k][1] <= 1.0f && (k == 0 || points[k][0] > points[k - 1][0]);
    if (!usable) {
        qWarning("HDRPositionPicker::SplineFromSettings() -> unusable curve in %s", qPrintable(path));
        QMessageBox::warning(this, tr("Kurvendatei einladen"),
                             tr("Die Kurvendatei enthält keine gültige Kurve und wurde nicht übernommen."));
        return false;
    }
    for (int k = 0; k < kSplinePoints; ++k)
        SetPos(points[k][0], points[k][1], unsigned(k));
    // If a combo stayed on a preset's entry, choosing that entry again would send no change and
    // the preset could not be reapplied over the loaded curve.
    SetCombosToCustom();
    return true;
}

QString HDRPositionPicker::ClipboardPath()
{
    // The file name is appended without a separator, so either folder has to end in one.
    const QString folder = g_pHDRMainWindow ? g_pHDRMainWindow->GetUserFolder() : BundleInfo::UserFolder();
    return folder + QStringLiteral("spline.ini");
}

void HDRPositionPicker::toClipboardButtonClicked() { SplineToSettings(ClipboardPath()); }

void HDRPositionPicker::fromClipboardButtonClicked()
{
    // The user has already been told and no point has changed, so there is nothing to redraw or
    // signal.
    if (!SplineFromSettings(ClipboardPath()))
        return;
    UpdateDisplay();
    ForceValueUpdate();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = g_pHDRMainWindow ? g_pHDRMainWindow->SplineSaveFileDialog() : QString();
    if (!path.isEmpty())
        SplineToSettings(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = g_pHDRMainWindow ? g_pHDRMainWindow->SplineLoadFileDialog() : QString();
    // The empty path is tested first; otherwise it would bring up the message about a file not
    // found.
    if (path.isEmpty() || !SplineFromSettings(path))
        return;
    UpdateDisplay();
    ForceValueUpdate();
}
