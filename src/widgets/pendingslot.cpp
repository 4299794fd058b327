/*
 * Counts calls per place name in one table, guarded by one mutex for both functions, and logs a
 * place only on its first call.
 */
#include "pendingslot.h"
#include "logcategories.h"

#include <iostream>
#include <map>
#include <mutex>
#include <string>

namespace
{
std::mutex s_mutex;
std::map<std::string, int> s_reached;
} // namespace

void ZoPending::Reach(const char* place)
{
    bool first = false;
    {
        const std::lock_guard<std::mutex> lock(s_mutex);
        first = ++s_reached[place] == 1;
    }
    // Logs after the lock is released, so other callers need not wait for the output.
    if (first)
        zoDebug(lcWidgets).noquote().nospace() << place << " -> not built yet";
}

int ZoPending::ReachCount(const QString& part)
{
    const std::string needle = part.toStdString();
    const std::lock_guard<std::mutex> lock(s_mutex);
    int count = 0;
    for (const auto& [place, calls] : s_reached)
        if (place.find(needle) != std::string::npos)
            count += calls;
    return count;
}
