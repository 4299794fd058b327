#include "optimizertrends.h"

#include "bundleinfo.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace OptimizerTrends
{
const std::array<const char*, kTools> kGroups = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

namespace
{
// A stored integer; text, a missing key or a value out of range reads as 0.
qint64 ReadInt(QSettings& settings, QString const& key)
{
    bool ok = false;
    const qint64 v = settings.value(key).toLongLong(&ok);
    return ok ? v : 0;
}

// A group's stored amount when the program can count on from it: every entry
// takes more than a byte of the file, so a file within its bound holds fewer.
// Anything else (below 0, beyond that, no number) is no amount: 0.
qint64 ReadAmount(QSettings& settings, QString const& group)
{
    const qint64 amount = ReadInt(settings, group + QStringLiteral("/amount"));
    return amount >= 0 && amount <= kFileBound ? amount : 0;
}
} // namespace

QString FilePath() { return BundleInfo::UserFolder() + QStringLiteral("optimizer.ini"); }

void Record(QSettings& settings, std::array<bool, kTools> const& on, std::array<float, kTools> const& offsets,
            uint32_t time)
{
    for (int t = 0; t < kTools; ++t) {
        if (!on[size_t(t)])
            continue;
        const QString group = QString::fromLatin1(kGroups[size_t(t)]);
        // A broken amount starts the group again rather than writing at a negative entry or wrapping.
        const qint64 n = ReadAmount(settings, group);
        settings.setValue(group + QStringLiteral("/amount"), n + 1);
        const QString entry = group + QLatin1Char('/') + QString::number(n);
        const float offset = std::isfinite(offsets[size_t(t)]) ? std::clamp(offsets[size_t(t)], -1.0f, 1.0f) : 0.0f;
        settings.setValue(entry + QStringLiteral("/trend"), int(std::trunc(100.0f * offset)));
        settings.setValue(entry + QStringLiteral("/timestamp"), time);
    }
}

float SingleTrend(QSettings& settings, QString const& group)
{
    const qint64 amount = ReadAmount(settings, group);
    if (amount < 1)
        return 0.0f;
    struct SEntry {
        double trend;
        qint64 time;
    };
    std::array<SEntry, kWindow> entries{};
    int count = 0;
    for (qint64 n = amount - 1; n >= 0 && n >= amount - kWindow; --n) {
        const QString entry = group + QLatin1Char('/') + QString::number(n);
        // A hand-edited file can hold anything: a trend is at most the full slider.
        const double trend = double(std::clamp<qint64>(ReadInt(settings, entry + QStringLiteral("/trend")), -100, 100));
        entries[size_t(count++)] = {trend * 0.01, ReadInt(settings, entry + QStringLiteral("/timestamp"))};
    }
    const double newest = double(entries[0].time);
    const double span = std::max(1.0, newest - double(entries[size_t(count - 1)].time));
    double sumW = 0.0, sumTW = 0.0;
    for (int i = 0; i < count; ++i) {
        if (entries[size_t(i)].time <= 0)
            continue; // no time stamp: not counted
        // A clock that went backwards makes an entry newer than the newest; it weighs as the newest.
        const double age = std::max(0.0, newest - double(entries[size_t(i)].time));
        const double w = std::exp(-age / span);
        sumW += w;
        sumTW += entries[size_t(i)].trend * w;
    }
    return float(sumW > 0.0 ? sumTW / sumW : 0.0);
}
} // namespace OptimizerTrends
