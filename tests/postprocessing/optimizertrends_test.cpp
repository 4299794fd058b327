// The learned optimiser trends: recording on save and the time-weighted mean of
// the newest entries, also over a hand-edited or damaged file.
#include "optimizertrends.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using OptimizerTrends::Record;
using OptimizerTrends::SingleTrend;

// The directory is declared before the settings because their initialiser asks it for a path.
// Destruction runs the other way round, so QSettings writes its last changes while the directory
// still exists.
struct TrendFile : ::testing::Test {
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("optimizer.ini")), QSettings::IniFormat};

    // Writes entries (trend, timestamp) of a group as the program would have.
    void Entries(QString const& group, std::vector<std::pair<QVariant, QVariant>> const& entries)
    {
        // The count stands beside entries numbered from 0, so the last pair of the list becomes
        // the newest entry.
        settings.setValue(group + "/amount", int(entries.size()));
        for (size_t n = 0; n < entries.size(); ++n) {
            settings.setValue(QStringLiteral("%1/%2/trend").arg(group).arg(n), entries[n].first);
            settings.setValue(QStringLiteral("%1/%2/timestamp").arg(group).arg(n), entries[n].second);
        }
    }
};

TEST_F(TrendFile, TimeWeightedMeanOfTheNewestEntries)
{
    // Trends are stored in percent and read back as fractions. In the first case the stamps span
    // 1000 seconds, so the older entry weighs exp(-1) = 0.368 and the newer one 1: (0 * 0.368 + 1
    // * 1) / 1.368 = 0.731.
    const struct {
        const char* what;
        std::vector<std::pair<QVariant, QVariant>> entries;
        float trend;
    } cases[] = {
        {"newest weighs 1, oldest 1/e", {{0, 1000}, {100, 2000}}, float(1.0 / (std::exp(-1.0) + 1.0))},
        {"the same second: plain mean", {{10, 5000}, {20, 5000}}, 0.15f},
        {"no time stamp: not counted", {{50, 0}, {-20, 3000}}, -0.2f},
        {"no time stamp at all", {{50, 0}, {20, QVariant()}}, 0.0f},
        {"no entries", {}, 0.0f},
    };
    for (auto const& c : cases) {
        // Without the clear, entries of a longer case would stay in the file behind those of a
        // shorter one.
        settings.clear();
        Entries(QStringLiteral("Gamma"), c.entries);
        EXPECT_NEAR(SingleTrend(settings, QStringLiteral("Gamma")), c.trend, 1e-5f) << c.what;
    }
    // This group was not written, so even its amount is missing.
    EXPECT_EQ(SingleTrend(settings, QStringLiteral("Sharpen")), 0.0f);
}

TEST_F(TrendFile, OnlyTheNewestThirtyCount)
{
    // The equal stamps give equal weights, so only the window decides. Counting the oldest entry
    // too would give (100 - 30 * 50) / 31 = -45.2 percent instead of -50.
    std::vector<std::pair<QVariant, QVariant>> entries{{100, 7000}};
    for (int i = 0; i < 30; ++i)
        entries.push_back({-50, 7000});
    Entries(QStringLiteral("Color"), entries);
    EXPECT_FLOAT_EQ(SingleTrend(settings, QStringLiteral("Color")), -0.5f);
}

TEST_F(TrendFile, RecordingAppendsPerSwitchedOnTool)
{
    // Flags and values go by position: the second is Gamma, the third Contrast. Percentages are
    // cut towards zero, so -0.019 is stored as -1 and the later -0.009 as 0; rounding would give
    // -2 and -1.
    Record(settings, {false, true, true, false, false}, {0.3f, -0.019f, 0.5f, 0.7f, 0.0f}, 1234);
    // With Contrast switched off here its amount has to stay at 1, while Gamma gets a second entry
    // behind the first.
    Record(settings, {false, true, false, false, false}, {0.0f, -0.009f, 0.0f, 0.0f, 0.0f}, 1240);
    EXPECT_FALSE(settings.contains(QStringLiteral("DeNoise/amount")));
    EXPECT_FALSE(settings.contains(QStringLiteral("Color/amount")));
    EXPECT_EQ(settings.value(QStringLiteral("Gamma/amount")).toInt(), 2);
    EXPECT_EQ(settings.value(QStringLiteral("Gamma/0/trend")).toInt(), -1);
    EXPECT_EQ(settings.value(QStringLiteral("Gamma/1/trend")).toInt(), 0);
    EXPECT_EQ(settings.value(QStringLiteral("Gamma/1/timestamp")).toUInt(), 1240u);
    EXPECT_EQ(settings.value(QStringLiteral("Contrast/amount")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("Contrast/0/trend")).toInt(), 50);
    EXPECT_EQ(settings.value(QStringLiteral("Contrast/0/timestamp")).toUInt(), 1234u);
    EXPECT_NEAR(SingleTrend(settings, QStringLiteral("Contrast")), 0.5f, 1e-6f);
}

// A damaged or hand-edited file: a finite trend within -1..1, never more than
// the window of entries read, and recording goes on at a sound entry.
TEST_F(TrendFile, DamagedFiles)
{
    // Amounts are QVariants so that a case can hold text or a number beyond 32 bits; 2^31 is one
    // more than a signed 32-bit int can hold.
    const struct {
        const char* what;
        QVariant amount;
        std::vector<std::pair<QVariant, QVariant>> entries;
    } cases[] = {
        {"absurd amount", QVariant(qint64(1) << 40), {}},
        {"2^63-1 amount", QVariant(std::numeric_limits<qint64>::max()), {}},
        {"2^31 amount", QVariant(qint64(1) << 31), {{40, 100}}},
        {"-1 amount", -1, {{40, 100}}},
        {"text amount", QStringLiteral("viele"), {{40, 100}}},
        {"negative amount", -7, {{40, 100}}},
        {"huge trends", 2, {{1000000000, 100}, {-1000000000, 200}}},
        {"text trend and stamp", 2, {{QStringLiteral("x"), QStringLiteral("y")}, {30, 100}}},
        {"clock gone backwards", 3, {{100, 4000000000u}, {-100, 10}, {100, 5}}},
        {"negative stamps", 2, {{100, -5}, {-100, -9}}},
    };
    for (auto const& c : cases) {
        settings.clear();
        Entries(QStringLiteral("DeNoise"), c.entries);
        // Set after Entries, which writes the true count, so that the amount contradicts the
        // entries.
        settings.setValue(QStringLiteral("DeNoise/amount"), c.amount);
        const float t = SingleTrend(settings, QStringLiteral("DeNoise"));
        EXPECT_TRUE(std::isfinite(t) && t >= -1.0f && t <= 1.0f) << c.what << " " << t;
        // 1e9 is far beyond the range and has to arrive as 100 percent, in the entry just below
        // the new amount.
        Record(settings, {true, false, false, false, false}, {1e9f, 0, 0, 0, 0}, 99);
        const qint64 amount = settings.value(QStringLiteral("DeNoise/amount")).toLongLong();
        EXPECT_GE(amount, 1) << c.what;
        EXPECT_EQ(settings.value(QStringLiteral("DeNoise/%1/trend").arg(amount - 1)).toInt(), 100) << c.what;
    }
    // Clocks gone backwards: the entries newer than the newest weigh as much as it.
    settings.clear();
    // The last entry is the newest by position although its stamp is the smaller one. Both weigh
    // 1, so the mean is (100 + 0) / 2 = 50 percent.
    Entries(QStringLiteral("Gamma"), {{100, 4000000000u}, {0, 10}});
    EXPECT_NEAR(SingleTrend(settings, QStringLiteral("Gamma")), 0.5f, 1e-6f);
}
} // namespace
