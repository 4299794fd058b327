/*
 * Keeps a set of usage counts, stores them in an ini file and lays them out as a rich-text report.
 * One table ties a key string to each counter member, and loading, saving, raising and looking up
 * a count all walk that table. The constructor sets the folder, loads the counts and writes them
 * back; from then on each HandleValue call changes the counts in memory and rewrites the whole
 * file. A read error remembered by FromSettings blocks writing until a later load succeeds, while
 * counting in memory goes on. One mutex guards the path, the counters, the read error and the
 * report text.
 */
#include "hdrstatistic.h"
#include "logcategories.h"

#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QSettings>

#include <climits>
#include <cstring>

namespace
{
// The key string serves both as the name in the ini file and as the argument of HandleValue and
// Value, so it has to stay stable. After a rename the old entry is carried over in the file as an
// unknown key, while the counter no longer finds its stored count. Nothing checks that the string
// and the member in a row belong together; a mismatched pair would load and save under the wrong
// name.
const HDRStatistic::SCounter kCounters[] = {
    {"m_iProgramStarted", &HDRStatistic::m_iProgramStarted},
    {"m_iExposureSeriesLoaded", &HDRStatistic::m_iExposureSeriesLoaded},
    {"m_iSingleImagesLoaded", &HDRStatistic::m_iSingleImagesLoaded},
    {"m_iLIFImports", &HDRStatistic::m_iLIFImports},
    {"m_iLIFImagesLoaded", &HDRStatistic::m_iLIFImagesLoaded},
    {"m_iSCPImports", &HDRStatistic::m_iSCPImports},
    {"m_iSCPImagesLoaded", &HDRStatistic::m_iSCPImagesLoaded},
    {"m_iImagesSaved", &HDRStatistic::m_iImagesSaved},
    {"m_iProjectsLoaded", &HDRStatistic::m_iProjectsLoaded},
    {"m_iProjectsSaved", &HDRStatistic::m_iProjectsSaved},
    {"m_iUndoLoaded", &HDRStatistic::m_iUndoLoaded},
    {"m_iUndoSaved", &HDRStatistic::m_iUndoSaved},
    {"m_iImagesExported", &HDRStatistic::m_iImagesExported},
    {"m_iExposureSeriesExported", &HDRStatistic::m_iExposureSeriesExported},
    {"m_iPanoramaViewerOpened", &HDRStatistic::m_iPanoramaViewerOpened},
    {"m_iHDRPainterOpened", &HDRStatistic::m_iHDRPainterOpened},
    {"m_iImageBrowserOpened", &HDRStatistic::m_iImageBrowserOpened},
    {"m_iBatchProcessingOpened", &HDRStatistic::m_iBatchProcessingOpened},
    {"m_iDragDropLoadProject", &HDRStatistic::m_iDragDropLoadProject},
    {"m_iDragDropLoadImage", &HDRStatistic::m_iDragDropLoadImage},
    {"m_iDragDropLoadSeries", &HDRStatistic::m_iDragDropLoadSeries},
    {"m_iDragDropLoadFolder", &HDRStatistic::m_iDragDropLoadFolder},
    {"m_iImagesFromPlugin", &HDRStatistic::m_iImagesFromPlugin},
    {"m_iBenchmarkOpened", &HDRStatistic::m_iBenchmarkOpened},
    {"m_iHomepageOpened", &HDRStatistic::m_iHomepageOpened},
    {"m_iHelpOpened", &HDRStatistic::m_iHelpOpened},
    {"m_iAboutOpened", &HDRStatistic::m_iAboutOpened},
    {"m_iOptionsOpened", &HDRStatistic::m_iOptionsOpened},
    {"m_iWindowsResetted", &HDRStatistic::m_iWindowsResetted},
    {"m_iHMirrorClicked", &HDRStatistic::m_iHMirrorClicked},
    {"m_iVMirrorClicked", &HDRStatistic::m_iVMirrorClicked},
    {"m_iRotateLeftClicked", &HDRStatistic::m_iRotateLeftClicked},
    {"m_iRotateRightClicked", &HDRStatistic::m_iRotateRightClicked},
    {"m_iAlignScrollClicked", &HDRStatistic::m_iAlignScrollClicked},
    {"m_iAlignRotateClicked", &HDRStatistic::m_iAlignRotateClicked},
    {"m_iAlignZoomClicked", &HDRStatistic::m_iAlignZoomClicked},
    {"m_iAlignDetailClicked", &HDRStatistic::m_iAlignDetailClicked},
    {"m_iAlignMikroDetailClicked", &HDRStatistic::m_iAlignMikroDetailClicked},
    {"m_iPresetCombinerOpened", &HDRStatistic::m_iPresetCombinerOpened},
    {"m_iPresetGalleryCreated", &HDRStatistic::m_iPresetGalleryCreated},
    {"m_iPresetCreated", &HDRStatistic::m_iPresetCreated},
    {"m_iPresetDeleted", &HDRStatistic::m_iPresetDeleted},
    {"m_iPresetsImported", &HDRStatistic::m_iPresetsImported},
    {"m_iPresetsExported", &HDRStatistic::m_iPresetsExported},
    {"m_iAddonImported", &HDRStatistic::m_iAddonImported},
    {"m_iAddonDeleted", &HDRStatistic::m_iAddonDeleted},
    {"m_iExifViewed", &HDRStatistic::m_iExifViewed},
    {"m_iHistogramViewed", &HDRStatistic::m_iHistogramViewed},
    {"m_iCompareWindowViewed", &HDRStatistic::m_iCompareWindowViewed},
    {"m_iBorderPixelViewed", &HDRStatistic::m_iBorderPixelViewed},
    {"m_iLuminanceMapViewed", &HDRStatistic::m_iLuminanceMapViewed},
    {"m_iLargestImageLoaded", &HDRStatistic::m_iLargestImageLoaded},
    {"m_iExposureSeriesImagesLoaded", &HDRStatistic::m_iExposureSeriesImagesLoaded},
    {"m_iSeriesHighestImageAmount", &HDRStatistic::m_iSeriesHighestImageAmount},
    {"m_iAnimModeUsed", &HDRStatistic::m_iAnimModeUsed},
    {"m_iHDRDynamicHighUsed", &HDRStatistic::m_iHDRDynamicHighUsed},
    {"m_iHDRDynamicOptimalUsed", &HDRStatistic::m_iHDRDynamicOptimalUsed},
    {"m_iHDRDynamicCompressedUsed", &HDRStatistic::m_iHDRDynamicCompressedUsed},
    {"m_iHighestPPCalcTime", &HDRStatistic::m_iHighestPPCalcTime},
    {"m_iPresetRenamed", &HDRStatistic::m_iPresetRenamed},
    {"m_iPresetResorted", &HDRStatistic::m_iPresetResorted},
    {"m_iRawDevMotiv0", &HDRStatistic::m_iRawDevMotiv0},
    {"m_iRawDevMotiv1", &HDRStatistic::m_iRawDevMotiv1},
    {"m_iRawDevMotiv2", &HDRStatistic::m_iRawDevMotiv2},
    {"m_iRawDevMotiv3", &HDRStatistic::m_iRawDevMotiv3},
    {"m_iRawDevMotiv4", &HDRStatistic::m_iRawDevMotiv4},
    {"m_iRawDevMotiv5", &HDRStatistic::m_iRawDevMotiv5},
    {"m_iRawDevMotiv6", &HDRStatistic::m_iRawDevMotiv6},
    {"m_iRawDevMotiv7", &HDRStatistic::m_iRawDevMotiv7},
    {"m_iRawDevMotiv8", &HDRStatistic::m_iRawDevMotiv8},
    {"m_iRawDevMotiv9", &HDRStatistic::m_iRawDevMotiv9},
    {"m_iWebAnimCreated", &HDRStatistic::m_iWebAnimCreated},
    {"m_iVideoCreated", &HDRStatistic::m_iVideoCreated},
    {"m_iVrmlCreated", &HDRStatistic::m_iVrmlCreated},
    {"m_iRawWindowOpened", &HDRStatistic::m_iRawWindowOpened},
    {"m_iStencilWindowOpened", &HDRStatistic::m_iStencilWindowOpened},
    {"m_iSelectivePaintWindowOpened", &HDRStatistic::m_iSelectivePaintWindowOpened},
    {"m_iHistoryBrowserOpened", &HDRStatistic::m_iHistoryBrowserOpened},
    {"m_iOriginalImageCropOpened", &HDRStatistic::m_iOriginalImageCropOpened},
    {"m_iSequencePlayerOpened", &HDRStatistic::m_iSequencePlayerOpened},
};
constexpr int kCounterCount = int(sizeof(kCounters) / sizeof(kCounters[0]));
// Fails the build when a row is added or dropped without adjusting the number. A counter missing
// from the table would still compile, but would never be loaded, saved or raised by key.
static_assert(kCounterCount == 80);

// Joins without adding a separator, so the folder has to end in one: "data/" gives
// "data/statistic.ini", but "data" would give "datastatistic.ini".
QString fileName(const QString& folder) { return folder + QStringLiteral("statistic.ini"); }

// The context has to be the one in the QT_TRANSLATE_NOOP marks of CreateText, or the lookup
// misses. Without a translation the German source text is returned.
QString trStat(const char* text) { return QCoreApplication::translate("Statistic", text); }
} // namespace

// The order matters: the folder must exist before the file is written, the path must be set before
// loading, and loading must come before writing, or the initial counts would replace the stored
// ones. The closing write leaves a file that holds all the keys, unless the read or the write
// fails.
HDRStatistic::HDRStatistic(QString folder)
{
    QDir().mkpath(folder);
    // Moves the folder away, so mkpath has to use it first.
    SetIniPath(std::move(folder));
    FromSettings();
    ToSettings();
}

// Hands out the static table itself, which the caller must not free. It has no end marker, so a
// caller that walks it needs the count; a caller that does not may pass null.
const HDRStatistic::SCounter* HDRStatistic::Counters(int* count)
{
    if (count)
        *count = kCounterCount;
    return kCounters;
}

// Tells the counters that hold a highest value from those that add up. The names are compared as
// text, so a key renamed in the table but not here would turn silently into a sum. The key must
// not be null, as strcmp reads it.
bool HDRStatistic::IsMaximum(const char* key)
{
    return !std::strcmp(key, "m_iLargestImageLoaded") || !std::strcmp(key, "m_iSeriesHighestImageAmount") ||
           !std::strcmp(key, "m_iHighestPPCalcTime");
}

// Changes the folder only. The counts and the remembered read error stay those of the last
// FromSettings, so a switch to another folder's counts needs a FromSettings call afterwards.
void HDRStatistic::SetIniPath(QString folder)
{
    QMutexLocker lock(&m_Mutex);
    m_strIniPath = std::move(folder);
}

void HDRStatistic::FromSettings()
{
    QMutexLocker lock(&m_Mutex);
    const QString path = fileName(m_strIniPath);
    // Without the file every count stays as it is. Counts the drive refused
    // to show or hand over are not known to be none: the file keeps them.
    const CIniFile ini(path, EReadKind::Settings);
    // Kept in a member because writeFile needs it later, long after this reader is gone. A
    // successful load sets it back to 0 and so allows writing again.
    m_iReadError = ini.error();
    if (m_iReadError != 0)
        return;
    for (const SCounter& c : kCounters) {
        const QString key = QLatin1String(c.key);
        // A key missing from the file leaves its counter untouched, so a file written before a
        // counter existed still loads.
        if (!ini->contains(key))
            continue;
        bool ok = false;
        // Goes through text so that ok reports whether the entry is a whole number in int range. "
        // 12 " is trimmed and gives 12, while "abc" and "3000000000" fail and the counter becomes
        // 0.
        const int value = ini->value(key).toString().trimmed().toInt(&ok);
        this->*c.member = ok ? value : 0;
    }
}

// Takes the lock and leaves the work to writeFile, which does not lock by itself and relies on its
// caller, here or in HandleValue, to hold the mutex.
void HDRStatistic::ToSettings()
{
    QMutexLocker lock(&m_Mutex);
    writeFile();
}

// Written through the checked writer, so a write that fails leaves the
// counts of the last complete write. Keys the program does not know are
// carried over; anything else under the name (a FIFO, a huge file) stays as
// it is.
void HDRStatistic::writeFile()
{
    // After a failed load the counts in memory may be lower than those in the file, so writing
    // them would destroy the stored ones. The check stands before the writer is made, and each
    // refused attempt logs a warning.
    if (m_iReadError != 0) {
        zoWarning(lcApp).noquote().nospace()
            << "HDRStatistic: not written: "
            << VX_FileFailureText(fileName(m_strIniPath), VX_ReadErrorText(m_iReadError));
        return;
    }
    CSafeIniFile ini(fileName(m_strIniPath), EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
    // The title and version entries are fixed values that are set anew on each write. FromSettings
    // does not read them back, since it asks only for the keys of the table.
    ini->setValue(QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes."));
    ini->setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Brova orvella"));
    ini->setValue(QStringLiteral("VERSION"), 200);
    ini->setValue(QStringLiteral("VERSION_MAJOR"), 2);
    ini->setValue(QStringLiteral("VERSION_MINOR"), 24);
    ini->setValue(QStringLiteral("VERSION_BUILD"), 2872);
    // Writes all counters, not just the changed one, so the file always matches the state in
    // memory as a whole.
    for (const SCounter& c : kCounters)
        ini->setValue(QLatin1String(c.key), this->*c.member);
    // A failed write is only logged. The counts stay in memory, and the next HandleValue or
    // ToSettings call tries again with the then current values.
    if (!ini.commit())
        zoWarning(lcApp).noquote().nospace() << "HDRStatistic: not written: " << ini.failureText();
}

// Finds the counter by its exact, case-sensitive key, then either raises a maximum or adds to a
// sum, and saves at once. The lock covers both the change and the write, so two threads can
// neither lose a count nor write the file at the same time.
void HDRStatistic::HandleValue(QString key, int value)
{
    QMutexLocker lock(&m_Mutex);
    for (const SCounter& c : kCounters) {
        if (key != QLatin1String(c.key))
            continue;
        qint32& counter = this->*c.member;
        // For a maximum the value is a candidate, not an increment: with 24 stored, 18 changes
        // nothing and 30 replaces it.
        if (IsMaximum(c.key)) {
            if (value > counter)
                counter = value;
        } else {
            // A sum saturates instead of wrapping round.
            const qint64 sum = qint64(counter) + value;
            // The sum is formed in 64 bits because the int addition itself could overflow.
            // 2147483647 plus 1 gives 2147483648 there and is cut back to 2147483647; a negative
            // value lowers the counter and stops at INT_MIN in the same way.
            counter = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : qint32(sum);
        }
        break;
    }
    // Runs for an unknown key too, which changes no counter but still costs a rewrite of the file.
    writeFile();
}

// Reads the count in memory, not the file. The lock is needed even for this single read because
// HandleValue may be changing the counter on another thread.
int HDRStatistic::Value(QString const& key) const
{
    QMutexLocker lock(&m_Mutex);
    for (const SCounter& c : kCounters)
        if (key == QLatin1String(c.key))
            return this->*c.member;
    // An unknown key gives 0 and so looks the same as a counter that is still at zero.
    return 0;
}

// Builds the report from a fixed list of lines and returns a reference to the member that holds
// it. The next call rewrites that same string, and the lock ends with the return, so a caller that
// wants to keep the text needs its own copy.
QString& HDRStatistic::CreateText()
{
    enum EKind { eCOUNTER, eHEADING, eAVERAGE, eMEGAPIXEL, eSECONDS };
    struct SLine {
        EKind kind;
        // Holds the untranslated source text. QT_TRANSLATE_NOOP only marks it for the translation
        // tools; trStat translates it on each call, so the static table does not freeze the
        // language of the first call.
        const char* label;
        // Null for headings, which have no count.
        qint32 HDRStatistic::*value;
        // Number of empty lines added after this one, to set groups apart.
        int blank;
    };
    // The order of the rows is the order in the report. Not all counters are listed, m_iLIFImports
    // for one, and m_iExposureSeriesImagesLoaded is used twice, as a total and as the basis of the
    // average.
    static const SLine lines[] = {
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), &HDRStatistic::m_iProgramStarted, 1},
        {eHEADING, QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"), nullptr, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihen eingeladen"),
         &HDRStatistic::m_iExposureSeriesLoaded, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), &HDRStatistic::m_iImagesSaved, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), &HDRStatistic::m_iProjectsLoaded,
         0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), &HDRStatistic::m_iProjectsSaved, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "In Belichtungsreihen geladene Bilddateien"),
         &HDRStatistic::m_iExposureSeriesImagesLoaded, 0},
        {eAVERAGE, QT_TRANSLATE_NOOP("Statistic", "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe"),
         &HDRStatistic::m_iExposureSeriesImagesLoaded, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Höchste Anzahl von Bilddateien in einer Belichtungsreihe"),
         &HDRStatistic::m_iSeriesHighestImageAmount, 0},
        {eMEGAPIXEL, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"),
         &HDRStatistic::m_iLargestImageLoaded, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"),
         &HDRStatistic::m_iImagesExported, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"),
         &HDRStatistic::m_iImagesFromPlugin, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), &HDRStatistic::m_iUndoSaved,
         0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), &HDRStatistic::m_iUndoLoaded,
         1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"),
         &HDRStatistic::m_iDragDropLoadImage, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihen per Drag & Drop geladen"),
         &HDRStatistic::m_iDragDropLoadSeries, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"),
         &HDRStatistic::m_iDragDropLoadProject, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"),
         &HDRStatistic::m_iDragDropLoadFolder, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), &HDRStatistic::m_iAddonImported, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), &HDRStatistic::m_iAddonDeleted, 2},
        {eHEADING, QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"), nullptr, 1},
        {eSECONDS, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"),
         &HDRStatistic::m_iHighestPPCalcTime, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Echtzeit Animationsmodus"), &HDRStatistic::m_iAnimModeUsed, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), &HDRStatistic::m_iPresetCreated, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), &HDRStatistic::m_iPresetDeleted, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen importiert"), &HDRStatistic::m_iPresetsImported, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen exportiert"), &HDRStatistic::m_iPresetsExported, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), &HDRStatistic::m_iPresetRenamed, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Preset-Combiner"), &HDRStatistic::m_iPresetCombinerOpened, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Preset-Gallery erstellt"), &HDRStatistic::m_iPresetGalleryCreated,
         2},
        {eHEADING, QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"), nullptr, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), &HDRStatistic::m_iImageBrowserOpened,
         0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "HDR-Painter aktiviert"), &HDRStatistic::m_iHDRPainterOpened, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Bildsequenzplayer geöffnet"), &HDRStatistic::m_iSequencePlayerOpened,
         0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), &HDRStatistic::m_iExifViewed, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), &HDRStatistic::m_iHistogramViewed, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Vergleichsfenster geöffnet"), &HDRStatistic::m_iCompareWindowViewed,
         0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"),
         &HDRStatistic::m_iStencilWindowOpened, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"),
         &HDRStatistic::m_iSelectivePaintWindowOpened, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), &HDRStatistic::m_iHistoryBrowserOpened,
         1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "HDR Dynamik Automatik 'Hochkontrast'"),
         &HDRStatistic::m_iHDRDynamicHighUsed, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "HDR Dynamik Automatik 'Optimal'"),
         &HDRStatistic::m_iHDRDynamicOptimalUsed, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "HDR Dynamik Automatik 'Komprimiert'"),
         &HDRStatistic::m_iHDRDynamicCompressedUsed, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), &HDRStatistic::m_iBorderPixelViewed,
         0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Luminance-Map angesehen"), &HDRStatistic::m_iLuminanceMapViewed, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), &HDRStatistic::m_iOptionsOpened, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), &HDRStatistic::m_iBenchmarkOpened, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), &HDRStatistic::m_iHelpOpened, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), &HDRStatistic::m_iHomepageOpened, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), &HDRStatistic::m_iAboutOpened, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), &HDRStatistic::m_iWindowsResetted, 2},
        {eHEADING, QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"), nullptr, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"),
         &HDRStatistic::m_iOriginalImageCropOpened, 1},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"),
         &HDRStatistic::m_iHMirrorClicked, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"),
         &HDRStatistic::m_iVMirrorClicked, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"),
         &HDRStatistic::m_iRotateLeftClicked, 0},
        {eCOUNTER, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"),
         &HDRStatistic::m_iRotateRightClicked, 0},
    };
    static_assert(sizeof(lines) / sizeof(lines[0]) == 57);

    // Held until the text is complete, so all figures come from the same moment and two calls
    // cannot mix their output in m_strText.
    QMutexLocker lock(&m_Mutex);
    // The four values are filled in by a single arg call, so a percent sign and digit inside a
    // translated name is not taken for another placeholder. The version is a literal here and
    // again in writeFile, as 2, 24 and 2872; nothing ties them together, so both places have to
    // change with a new version.
    const QString header = QStringLiteral("%1 %2 - %3%4 - ")
                               .arg(QCoreApplication::translate("Program", "VERSION_NAME BROVA"),
                                    QCoreApplication::translate("Program", "BROVA VERSION_NORMAL"),
                                    QStringLiteral("V2.24.02872"), QString());
    // The member still holds the report of the previous call.
    m_strText.clear();
    m_strText += QStringLiteral("<center><font size=\"5\">") + header + trStat("Statistik") +
                 QStringLiteral("<br/><br/></font><font size=\"4\">");
    for (const SLine& line : lines) {
        // Reading through a null member pointer is undefined, so headings get a 0 that their case
        // does not use.
        const qint32 value = line.value ? this->*line.value : 0;
        switch (line.kind) {
        case eCOUNTER:
            m_strText += trStat(line.label) + QStringLiteral(": %1").arg(value) + QStringLiteral("<br/>");
            break;
        case eHEADING:
            m_strText += QStringLiteral("<b>") + trStat(line.label) + QStringLiteral("</b><br/>");
            break;
        case eAVERAGE:
            // Inside the switch, continue acts on the surrounding loop, so it also passes over the
            // blank lines below, whereas break would still add them.
            if (m_iExposureSeriesLoaded <= 0)
                continue; // nothing to divide by: no line, no blank lines
            // Images divided by series, as floating point so that the fraction survives: 47 images
            // in 10 series give 4.70, where integer division would give 4.
            m_strText += trStat(line.label) +
                         QString::asprintf("%6.2f", double(float(value) / float(m_iExposureSeriesLoaded))) +
                         QStringLiteral("<br/>");
            break;
        case eMEGAPIXEL:
            // The counter holds single pixels: 24160256 is shown as 24.16.
            m_strText += trStat(line.label) + QString::asprintf(": %6.2f", double(float(value) / float(1000000))) +
                         QStringLiteral("<br/>");
            break;
        case eSECONDS:
            // The counter holds thousandths of a second: 1534 is shown as 1.53.
            m_strText += trStat(line.label) + QString::asprintf(": %.2f", double(float(value) / float(1000))) +
                         QStringLiteral("<br/>");
            break;
        }
        for (int i = 0; i < line.blank; ++i)
            m_strText += QStringLiteral("<br/>");
    }
    // Closes the font and center tags left open by the header; the font tag of the title itself
    // was closed there already.
    m_strText += QStringLiteral("</font></center>");
    return m_strText;
}
