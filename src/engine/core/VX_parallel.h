// Runs a few independent jobs on the task pool from any thread, without a
// task list: each call waits only for its own jobs.
#pragma once

#include <functional>

// Calls job(0) ... job(count - 1) on the pool's threads and returns when all
// have finished; a job no thread has taken yet runs on the caller's thread.
void VX_RunParallel(int count, const std::function<void(int index)>& job);
