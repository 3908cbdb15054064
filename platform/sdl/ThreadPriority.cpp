// Per-thread scheduling on Linux: the nice value through setpriority on the thread's id, and the
// idle class through sched_setscheduler, which acts on the calling thread.
#include "platform/sdl/ThreadPriority.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace Platform::Sdl {

void SetThreadPriority(const ThreadPriority& priority) {
#if defined(__linux__)
    if (priority.niceness > 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)),
                    std::min(priority.niceness, 19));
    if (priority.idleOnly) {
        sched_param none{};
        sched_setscheduler(0, SCHED_IDLE, &none);
    }
#else
    (void)priority;
#endif
}

}  // namespace Platform::Sdl
