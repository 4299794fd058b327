// The preset's INI file: a header, one group per operator and one sub-group
// per parameter set, values stored as thousandths.
#include "logcategories.h"
#include "postprocessing.h"

#include "VX_params.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>

namespace
{

// Written into each preset's header by ToSettings; FromSettings does not read the four version
// values back.
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 24;
constexpr int kVersionBuild = 2872;
constexpr int kVersionFamily = 10;

// Guards s_isKernelListed. An empty function there means no catalogue is set, and FromSettings
// then accepts any kernel name.
std::mutex s_catalogueMutex;
std::function<bool(const QString&)> s_isKernelListed;

// Padded to six digits so that sorting the names as text gives the numeric order: Operator_000002
// comes before Operator_000010. FromSettings depends on this when it walks the sorted groups.
QString operatorGroup(int i) { return QString::asprintf("Operator_%06i", i); }

// Thousandths as stored: cut toward zero. The format holds no negative values:
// those (and NaN) are stored as 0, values too large for it as its largest.
uint32_t encodeValue(float v)
{
    // For example 0.5 becomes 500 and 1.2345 becomes 1234, while 0.0005 falls below one thousandth
    // and ends as 0.
    const float x = v * 1000.0f;
    // The comparison is negated on purpose: NaN fails every comparison, so x <= 0 would let it
    // through to the cast.
    if (!(x > 0.0f))
        return 0;
    // As a float this constant rounds up to 2^32, so whatever passes the test fits into 32 bits.
    // Casting a larger float would be undefined.
    if (x >= 4294967295.0f)
        return std::numeric_limits<uint32_t>::max();
    return uint32_t(x);
}

} // namespace

// 32-bit FNV-1a over the UTF-8 bytes of the name. It is case-sensitive, and an empty name gives
// the start value 2166136261.
uint32_t SOperator::KernelHash(const QString& kernel)
{
    uint32_t hash = 2166136261u;
    for (const char c : kernel.toUtf8()) {
        // Without the cast to uint8_t a byte above 127 would be sign-extended where char is
        // signed, and the hash would differ between platforms.
        hash ^= uint8_t(c);
        hash *= 16777619u;
    }
    return hash;
}

// Replaces the catalogue for later reads; operators already loaded are not checked again. Passing
// an empty function switches the check off.
void CPostProcessing::SetKernelCatalogue(std::function<bool(const QString&)> isKernelListed)
{
    std::lock_guard<std::mutex> lock(s_catalogueMutex);
    s_isKernelListed = std::move(isKernelListed);
}

bool CPostProcessing::HasKernelCatalogue()
{
    std::lock_guard<std::mutex> lock(s_catalogueMutex);
    return bool(s_isKernelListed);
}

// Saves under another path by swapping the member for the length of the call, since the other
// overload takes its target from there. The object's own path is put back whether or not the write
// succeeded.
bool CPostProcessing::ToSettings(const QString& path, bool bUser, QString* failed)
{
    const QString own = m_strSettingsPath;
    m_strSettingsPath = path;
    const bool written = ToSettings(bUser, failed);
    m_strSettingsPath = own;
    return written;
}

// Returns false when nothing was written. With an empty path that happens before a file is opened,
// and failed is left untouched; the other failures fill it with the reason.
bool CPostProcessing::ToSettings(bool bUser, QString* failed)
{
    if (m_strSettingsPath.isEmpty())
        return false;
    // A FIFO, device or huge file in the preset's place is no preset of the
    // program's: it stays as it is. The file is written anew beside it and
    // replaces it only once its bytes are on the disk.
    CSafeIniFile file(m_strSettingsPath, EReadKind::Preset);
    const auto notWritten = [&file, failed] {
        zoWarning(lcPostProcessing).noquote().nospace()
            << "CPostProcessing::ToSettings() -> not written: " << file.failureText();
        std::fflush(stdout);
        if (failed)
            *failed = file.failureText();
        return false;
    };
    if (file.failed())
        return notWritten();
    QSettings& settings = *file;

    // Only a preset that is not yet in the category user gets the current time and that category.
    // Both go to the file alone: m_uiTimeStamp and m_strCategory keep their old values until the
    // preset is read again.
    const bool stamp = bUser && m_strCategory != QLatin1String("user");
    settings.setValue(QStringLiteral("TimeStamp"),
                      stamp ? uint32_t(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()) : m_uiTimeStamp);
    settings.setValue(QStringLiteral("DisplayName"), m_strDisplayName);
    settings.setValue(QStringLiteral("Category"), stamp ? QStringLiteral("user") : m_strCategory);
    settings.setValue(QStringLiteral("SearchTag"), m_strSearchTag);
    settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
    settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
    settings.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
    settings.setValue(QStringLiteral("VersionFamily"), kVersionFamily);

    // Groups are numbered by position without gaps, because the reader stops at the first number
    // that is missing.
    for (size_t i = 0; i < m_vecOperators.size(); ++i) {
        const SOperator& op = m_vecOperators[i];
        settings.beginGroup(operatorGroup(int(i)));
        settings.setValue(QStringLiteral("Kernel"), op.strKernel);
        settings.setValue(QStringLiteral("eType"), int(op.eType));
        settings.setValue(QStringLiteral("bActive"), op.bActive);
        settings.setValue(QStringLiteral("iprecalcSmooth"), int(op.iprecalcSmooth));
        settings.setValue(QStringLiteral("bReadBWPoint"), op.bReadBWPoint);
        settings.setValue(QStringLiteral("bCalcBW"), op.bCalcBW);
        settings.setValue(QStringLiteral("bCalcGradation"), op.bCalcGradation);
        for (size_t j = 0; j < op.vecParameters.size(); ++j) {
            const QString group = GetGroupNameByIndex(int(j));
            if (group.isEmpty())
                break; // sets beyond the named ones cannot be read back
            const SParameter& set = op.vecParameters[j];
            settings.beginGroup(group);
            settings.setValue(QStringLiteral("eType"), int(set.eType));
            // Trailing zeros are cut off and zeros in between are skipped. The values 1, 0, 0.5,
            // 0, 0 give n = 3 with entries only for k = 0 and k = 2.
            int n = SParameter::kValues;
            while (n > 0 && set.pfValues[n - 1] == 0.0f)
                --n;
            // The size is passed explicitly so that the stored array length does not depend on
            // which entries are written below.
            settings.beginWriteArray(QStringLiteral("pfValues"), n);
            for (int k = 0; k < n; ++k) {
                if (set.pfValues[k] == 0.0f)
                    continue;
                settings.setArrayIndex(k);
                settings.setValue(QStringLiteral("uiValue"), encodeValue(set.pfValues[k]));
            }
            settings.endArray();
            settings.endGroup();
        }
        settings.endGroup();
    }
    if (!file.commit())
        return notWritten();
    return true;
}

// Adds the operators of another file behind those already present. With m_bAppendOnRead set, the
// header members stay as they are, so calling this for two files joins them in call order. Path
// and flag are reset afterwards, also when the file was refused.
bool CPostProcessing::FromSettings(const QString& path)
{
    const QString own = m_strSettingsPath;
    m_strSettingsPath = path;
    m_bAppendOnRead = true;
    const bool complete = FromSettings();
    m_bAppendOnRead = false;
    m_strSettingsPath = own;
    return complete;
}

// False has two meanings: the file was refused and the preset is unchanged, or it was read but
// operators with unlisted kernels were left out.
bool CPostProcessing::FromSettings()
{
    // A FIFO or device in the preset's place would block the reader for ever, a huge file would
    // be read whole: the preset stays as it was.
    CIniFile file(m_strSettingsPath, EReadKind::Preset);
    m_iReadError = file.error();
    if (file.refused()) {
        zoWarning(lcPostProcessing).noquote().nospace()
            << "CPostProcessing::FromSettings() -> " << m_strSettingsPath << " not read";
        std::fflush(stdout);
        return false;
    }
    QSettings& settings = *file;

    if (!m_bAppendOnRead) {
        m_vecOperators.clear();
        m_uiTimeStamp = settings.value(QStringLiteral("TimeStamp")).toUInt();
        m_strDisplayName = settings.value(QStringLiteral("DisplayName")).toString();
        m_strCategory = settings.value(QStringLiteral("Category")).toString();
        if (settings.contains(QStringLiteral("SearchTag"))) {
            m_strSearchTag = settings.value(QStringLiteral("SearchTag")).toString();
            // The stored tag itself is the translation key; translate returns it unchanged when
            // there is no translation.
            m_strSearchTagTranslated =
                QCoreApplication::translate("PPPresetCategory", m_strSearchTag.toUtf8().constData());
        } else {
            m_strSearchTag = QStringLiteral("");
            m_strSearchTagTranslated = QStringLiteral("");
        }
    }

    // The function is copied under the lock and called without it. A callback that itself called
    // SetKernelCatalogue would otherwise deadlock, and replacing the catalogue during a read does
    // no harm to this copy.
    std::function<bool(const QString&)> isListed;
    {
        std::lock_guard<std::mutex> lock(s_catalogueMutex);
        isListed = s_isKernelListed;
    }

    bool complete = true;
    QStringList groups = settings.childGroups();
    groups.sort();
    // The position in the sorted list must match the number in the name. With groups 0, 1 and 3
    // only the first two are read.
    for (int i = 0; i < groups.size() && groups[i] == operatorGroup(i); ++i) {
        settings.beginGroup(groups[i]);
        const QString kernel = settings.value(QStringLiteral("Kernel")).toString();
        if (isListed && !isListed(kernel)) {
            zoInfo(lcPostProcessing, "%s - Missing Effect: %s", qPrintable(m_strSettingsPath), qPrintable(kernel));
            std::fflush(stdout);
            complete = false;
            // Needed before continue, or the next beginGroup would nest inside this operator.
            // Later operators move up in m_vecOperators, so their index can differ from the number
            // in the file.
            settings.endGroup();
            continue;
        }

        SOperator op;
        op.strKernel = kernel;
        op.uiKernelHash = SOperator::KernelHash(kernel);
        op.eType = settings.value(QStringLiteral("eType"), 0).toInt();
        op.bActive = settings.value(QStringLiteral("bActive"), false).toBool();
        op.iprecalcSmooth = settings.value(QStringLiteral("iprecalcSmooth"), 0).toInt();
        op.bReadBWPoint = settings.value(QStringLiteral("bReadBWPoint"), false).toBool();
        op.bCalcBW = settings.value(QStringLiteral("bCalcBW"), false).toBool();
        op.bCalcGradation = settings.value(QStringLiteral("bCalcGradation"), false).toBool();

        bool geometry = false;
        QStringList sets = settings.childGroups();
        sets.sort();
        // The same rule as for operators: the text order of the sets must agree with
        // GetGroupNameByIndex, and the first name out of step ends the loop. The limit inside
        // counts accepted sets, not k, as sets of unknown kind take no row.
        for (int k = 0; k < sets.size() && sets[k] == GetGroupNameByIndex(k); ++k) {
            // The parameter table has VX_MAX_PARAMETER rows: further sets could never reach a kernel.
            if (op.vecParameters.size() >= size_t(VX_MAX_PARAMETER)) {
                zoInfo(lcPostProcessing, "%s - %s: parameter sets beyond %d ignored", qPrintable(m_strSettingsPath),
                       qPrintable(kernel), VX_MAX_PARAMETER);
                std::fflush(stdout);
                break;
            }
            settings.beginGroup(sets[k]);
            SParameter set;
            set.eType = settings.value(QStringLiteral("eType"), 0).toInt();
            // Taking the smaller of the file's count and that of the kind keeps v inside pfValues
            // whatever the file says. An unknown kind has a count of 0, so none of its values are
            // read.
            const int limit =
                std::min(settings.beginReadArray(QStringLiteral("pfValues")), SParameter::ValueCount(set.eType));
            for (int v = 0; v < limit; ++v) {
                settings.setArrayIndex(v);
                const QVariant stored = settings.value(QStringLiteral("uiValue"));
                // An entry the writer skipped is missing here, and its slot keeps the value
                // SParameter was constructed with. A stored 500 comes back as 0.5.
                if (stored.isValid())
                    set.pfValues[v] = float(stored.toUInt()) * 0.001f;
            }
            // Array and group are closed before the kind is checked, so the continue below leaves
            // the nesting balanced.
            settings.endArray();
            settings.endGroup();
            if (SParameter::ValueCount(set.eType) == 0)
                continue; // a kind this program does not know
            SParameter::HoldToRange(set.eType, set.pfValues);
            geometry = geometry || set.eType == SParameter::eGEO;
            op.vecParameters.push_back(set);
        }

        // An operator without an eGEO set gets a default one at the end, provided a row is free.
        // This does not count as incomplete.
        if (!geometry) {
            zoInfo(lcPostProcessing, "%s - added missing eGEO Param", qPrintable(kernel));
            std::fflush(stdout);
            if (op.vecParameters.size() < size_t(VX_MAX_PARAMETER)) {
                SParameter set;
                set.eType = SParameter::eGEO;
                op.vecParameters.push_back(set);
            }
        }
        m_vecOperators.push_back(std::move(op));
        settings.endGroup();
    }
    return complete;
}
