// Hand-overs between threads that Qt makes with its own locks: a job given to
// the thread pool, a thread's end and its wait(), the mutex a wait condition
// gives up while it waits.
// ThreadSanitizer cannot see those locks in a Qt built without it, so builds
// with the sanitizer mark each hand-over here; all other builds compile
// nothing. Mark only what Qt itself guarantees, never a guess.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define VX_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VX_TSAN 1
#endif
#endif

#ifdef VX_TSAN
#include <sanitizer/tsan_interface.h>
// What this thread wrote so far is seen by a later VX_TsanAcquire on `token`.
inline void VX_TsanRelease(const void* token) { __tsan_release(const_cast<void*>(token)); }
inline void VX_TsanAcquire(const void* token) { __tsan_acquire(const_cast<void*>(token)); }
// A QMutex that Qt itself unlocked or locked again (QWaitCondition::wait does both inside Qt).
inline void VX_TsanMutexUnlocked(const void* mutex)
{
    __tsan_mutex_pre_unlock(const_cast<void*>(mutex), 0);
    __tsan_mutex_post_unlock(const_cast<void*>(mutex), 0);
}
inline void VX_TsanMutexLocked(const void* mutex)
{
    __tsan_mutex_pre_lock(const_cast<void*>(mutex), 0);
    __tsan_mutex_post_lock(const_cast<void*>(mutex), 0, 0);
}
#else
inline void VX_TsanRelease(const void*) {}
inline void VX_TsanAcquire(const void*) {}
inline void VX_TsanMutexUnlocked(const void*) {}
inline void VX_TsanMutexLocked(const void*) {}
#endif

// Releases `token` when the scope ends: the last act of a thread's run(),
// acquired by whoever saw the thread finished.
class VX_TsanReleaseAtEnd
{
public:
    explicit VX_TsanReleaseAtEnd(const void* token) : m_pToken(token) {}
    ~VX_TsanReleaseAtEnd() { VX_TsanRelease(m_pToken); }
    VX_TsanReleaseAtEnd(const VX_TsanReleaseAtEnd&) = delete;
    VX_TsanReleaseAtEnd& operator=(const VX_TsanReleaseAtEnd&) = delete;

private:
    const void* m_pToken;
};
