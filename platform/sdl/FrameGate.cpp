#include "platform/sdl/FrameGate.h"

#include <ctime>

namespace Platform::Sdl {

namespace {
double Ms(FrameGate::Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
FrameGate::Clock::duration FromMs(double ms) {
    return std::chrono::duration_cast<FrameGate::Clock::duration>(
        std::chrono::duration<double, std::milli>(ms));
}

// Processor time the calling thread has had, in milliseconds.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
}  // namespace

FrameGate& FrameGate::Screen() {
    static FrameGate gate;
    return gate;
}

void FrameGate::Open() {
    {
        std::lock_guard lock(mutex);
        closed.store(false, std::memory_order_relaxed);
    }
    opened.notify_all();
}

bool FrameGate::WaitOpen(Clock::time_point deadline) {
    if (IsOpen()) return true;
    std::unique_lock lock(mutex);
    return opened.wait_until(lock, deadline, [this] { return IsOpen(); });
}

FrameGate::Passage::Passage(FrameGate* gate, HoldLimit limit)
    : gate(gate), limit(limit), begin(Clock::now()), cpuAtBegin(ThreadCpuMs()) {
    if (this->limit.share <= 0) this->limit.share = 0.01;
}

void FrameGate::Passage::Pass() {
    if (!gate || gate->IsOpen()) return;
    const Clock::time_point now = Clock::now();
    if (now < runUntil) return;
    // The thread may be held while it has had at least `share` of a processor since it began,
    // after the grace. A held thread uses none, so the hold may last until the time since it
    // began reaches its processor time / share + grace.
    const double used = ThreadCpuMs() - cpuAtBegin;
    const Clock::time_point deadline = begin + FromMs(used / limit.share + limit.graceMs);
    if (deadline > now) {
        const bool open = gate->WaitOpen(deadline);
        heldMs += Ms(Clock::now() - now);
        if (open) return;
    }
    // Owed its share: a slice of work before the next hold, so that it does not stop after
    // every row.
    ++overruns;
    runUntil = Clock::now() + FromMs(limit.sliceMs);
}

}  // namespace Platform::Sdl
