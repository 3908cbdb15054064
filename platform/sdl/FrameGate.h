// Lets background drawing step aside while a frame is drawn. The main thread closes the gate
// when it starts drawing a frame and opens it once the frame is on the screen (with a software
// GPU, once its present has drawn it); the capture's threads pass the gate between short
// stretches of work (a row drawn, decoded or encoded) and wait while it is closed, so their
// work fills the time between frames instead of competing with the frame's threads for
// processors and memory.
//
// When frames leave no time between them (a slow software GPU, an unpaced loop, a busy machine)
// a closed gate would hold background work for good, so each thread's waiting is bounded: it
// passes through a Passage that holds it only while it has had at least a share of a processor
// since it began (after a grace), and otherwise lets it work a short slice before the next hold.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Platform::Sdl {

// How long a closed FrameGate may hold a background thread.
struct HoldLimit {
    double share = 0.5;    // of a processor since the thread began, the least it is left
    double graceMs = 30;   // held whole before the share counts (about a frame)
    double sliceMs = 1.0;  // once the share is owed, it works this long before it is held again
};

class FrameGate {
public:
    using Clock = std::chrono::steady_clock;

    // The gate the display closes around drawing the screen.
    static FrameGate& Screen();

    // Main thread, around drawing a frame.
    void Close() { closed.store(true, std::memory_order_relaxed); }
    void Open();
    bool IsOpen() const { return !closed.load(std::memory_order_relaxed); }

    // Background threads: true at once while the gate is open, else when it opens; false when
    // `deadline` came first.
    bool WaitOpen(Clock::time_point deadline);

    // Closes the gate for a scope (a frame's drawing).
    class Closed {
    public:
        explicit Closed(FrameGate& gate) : gate(gate) { gate.Close(); }
        ~Closed() { gate.Open(); }
        Closed(const Closed&) = delete;
        Closed& operator=(const Closed&) = delete;

    private:
        FrameGate& gate;
    };

    // One background thread's way through a gate for one piece of work (a picture's drawing,
    // its encoding). Not shared between threads. A null gate never holds.
    class Passage {
    public:
        explicit Passage(FrameGate* gate, HoldLimit limit = {});
        // Between stretches of work: returns at once while the gate is open; while it is
        // closed, when it opens or when the thread is owed its share of a processor.
        void Pass();
        // Milliseconds spent held so far, and how many holds ended by the share rather than by
        // the gate opening.
        double HeldMs() const { return heldMs; }
        int Overruns() const { return overruns; }

    private:
        FrameGate* gate;
        HoldLimit limit;
        Clock::time_point begin;
        double cpuAtBegin = 0;       // the thread's processor time then, in milliseconds
        Clock::time_point runUntil;  // a slice owed to the thread while the gate stays closed
        double heldMs = 0;
        int overruns = 0;
    };

private:
    std::atomic<bool> closed{false};
    std::mutex mutex;
    std::condition_variable opened;
};

}  // namespace Platform::Sdl
