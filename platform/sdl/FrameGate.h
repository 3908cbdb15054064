// Lets background drawing step aside while a frame is drawn. The main thread closes the gate
// when it starts drawing a frame and opens it once the frame is presented (with a software GPU,
// once its threads are done); the capture's threads pass the gate between rows and wait while
// it is closed, so their work fills the time between frames instead of competing with the
// frame's threads for processors and memory. A closed gate always opens again at the end of the
// frame's drawing, so background work still gets the rest of every frame however busy it is.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Platform::Sdl {

class FrameGate {
public:
    // The gate the display closes around drawing the screen.
    static FrameGate& Screen() {
        static FrameGate gate;
        return gate;
    }

    // Main thread, around drawing a frame.
    void Close() { closed.store(true, std::memory_order_relaxed); }
    void Open() {
        {
            std::lock_guard lock(mutex);
            closed.store(false, std::memory_order_relaxed);
        }
        opened.notify_all();
    }

    // Background threads: returns at once while the gate is open, else when it opens.
    void Pass() {
        if (!closed.load(std::memory_order_relaxed)) return;
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return !closed.load(std::memory_order_relaxed); });
    }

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

private:
    std::atomic<bool> closed{false};
    std::mutex mutex;
    std::condition_variable opened;
};

}  // namespace Platform::Sdl
