// The learned per-user shifts of the five optimiser tools: every save of a result
// appends the offsets of the switched-on tools with a time stamp to "optimizer.ini";
// a tool's trend is the time-weighted mean of its newest 30 entries.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>

class QSettings;

namespace OptimizerTrends
{
constexpr int kTools = 5;
// Entries a trend is combined from, however many were recorded.
constexpr int kWindow = 30;
// The file's groups in tool order: denoise, gamma, contrast, colour, sharpen.
extern const std::array<const char*, kTools> kGroups;

// "optimizer.ini" in the per-user folder.
QString FilePath();
// The longest such file that is read: every save adds at most about 320 bytes
// (five tools), so this holds some 200,000 saves; anything longer is no file
// of the program's.
constexpr qint64 kFileBound = qint64(64) << 20;
// Appends one entry per switched-on tool: 100 x offset truncated toward zero, and `time`.
void Record(QSettings& settings, std::array<bool, kTools> const& on, std::array<float, kTools> const& offsets,
            uint32_t time);
// The trend of one group: 0 without entries; always finite and within -1..1.
float SingleTrend(QSettings& settings, QString const& group);
} // namespace OptimizerTrends
