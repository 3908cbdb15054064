// The write queue and its worker.
#include "platform/engine/BackgroundWrites.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/engine/Files.h"

namespace Platform {

namespace {

// Callers hand over a path, its bytes and a callback; one detached thread, begun by the first
// write, takes the jobs one at a time. Both sides share one queue under one mutex. A job leaves
// the list before it is written and counts as running until its callback has returned, so the two
// numbers together are the work outstanding.
struct Job {
    std::string path, bytes;
    BackgroundWrites::Done done;
};

struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;  // not begun, oldest first
    int running = 0;       // jobs taken by the worker and not yet done
    bool started = false;
};

// Made once and never destroyed: the worker may still wait on it while the process exits.
Queue& TheQueue() {
    static Queue* queue = new Queue;
    return *queue;
}

void Work(Queue& q) {
    std::unique_lock lock(q.mutex);
    for (;;) {
        q.changed.wait(lock, [&q] { return !q.jobs.empty(); });
        Job job = std::move(q.jobs.front());
        q.jobs.pop_front();
        ++q.running;
        // Unlocked for the slow part, so other threads can queue writes meanwhile and the callback
        // may itself call Write without deadlock.
        lock.unlock();
        std::string error;
        const bool written =
            Files::WriteAtomic(job.path, job.bytes.data(), job.bytes.size(), &error);
        if (job.done) job.done(written, error);
        lock.lock();
        --q.running;
        q.changed.notify_all();
    }
}

}  // namespace

void BackgroundWrites::Write(std::string path, std::string bytes, Done done) {
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        bool replaced = false;
        for (Job& queued : q.jobs)
            if (queued.path == path) {
                // The newer write takes the old one's place in line: with A and B queued, a new A
                // still runs before B.
                queued.bytes = std::move(bytes);
                queued.done = std::move(done);
                replaced = true;
                break;
            }
        if (!replaced) q.jobs.push_back({std::move(path), std::move(bytes), std::move(done)});
        if (!q.started) {
            q.started = true;
            std::thread(Work, std::ref(q)).detach();
        }
    }
    // The worker and callers of Finish wait on the same condition, so waking just one thread could
    // leave the worker asleep.
    q.changed.notify_all();
}

void BackgroundWrites::Finish() {
    Queue& q = TheQueue();
    std::unique_lock lock(q.mutex);
    // Both tests are needed: the list is already empty while the last job is being written.
    q.changed.wait(lock, [&q] { return q.jobs.empty() && q.running == 0; });
}

int BackgroundWrites::Pending() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.jobs.size()) + q.running;
}

}  // namespace Platform
