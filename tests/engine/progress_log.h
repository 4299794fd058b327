// Records the engine's progress messages for one scope.
#pragma once

#include "VX_message.h"

#include <mutex>
#include <utility>
#include <vector>

// The progress messages (category, fraction) sent while it lives, in the
// order they came; the hook before it is put back at the end.
class ProgressLog
{
public:
    ProgressLog() : saved_(VX_GetMessageHook())
    {
        entries().clear();
        VX_SetMessageHook([](int category, float fraction) {
            const std::lock_guard<std::mutex> l(lock());
            entries().emplace_back(category, fraction);
        });
    }
    ~ProgressLog() { VX_SetMessageHook(saved_); }
    ProgressLog(const ProgressLog&) = delete;
    ProgressLog& operator=(const ProgressLog&) = delete;

    std::vector<std::pair<int, float>> messages() const
    {
        const std::lock_guard<std::mutex> l(lock());
        return entries();
    }

private:
    static std::vector<std::pair<int, float>>& entries()
    {
        static std::vector<std::pair<int, float>> e;
        return e;
    }
    static std::mutex& lock()
    {
        static std::mutex m;
        return m;
    }
    VX_MessageHook saved_;
};
