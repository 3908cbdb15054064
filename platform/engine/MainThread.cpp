// A mutex-guarded queue drained by an end-of-frame hook that the first post from the main thread
// attaches; posts from workers are picked up by the hook the main thread attached (every
// service that uses a worker posts once from the main thread when it is asked, so the hook is
// there before any result arrives).
#include "platform/engine/MainThread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {

struct Entry {
    const Engine* engine;
    std::function<void()> fn;
};

std::mutex g_lock;
std::vector<Entry> g_queue;
std::thread::id g_mainThread = std::this_thread::get_id();
int g_hookKey;

}  // namespace

void MainThread::Post(std::function<void()> fn) {
    Engine* engine = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        engine = Engine::TryCurrent();
        if (!engine) {
            Log::Warning("a service result arrived with no engine running; it was dropped");
            return;
        }
        g_queue.push_back({engine, std::move(fn)});
    }
    if (std::this_thread::get_id() == g_mainThread)
        engine->AddPhaseHookOnce(&g_hookKey, EFramePhase::EndOfFrame,
                                 [](float, float) { Drain(); });
}

void MainThread::Drain() {
    std::vector<Entry> due;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        due.swap(g_queue);
    }
    const Engine* current = Engine::TryCurrent();
    for (Entry& e : due)
        if (e.engine == current && e.fn) e.fn();
}

}  // namespace Platform
