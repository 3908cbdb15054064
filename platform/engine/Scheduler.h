// Runs the routines and timers that components own. Both are stepped once per frame after
// Update (timers first, then routines); routines waiting for the end of the frame run after
// drawing. Stopping is safe at any time, even from inside the routine or timer being run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace Platform {

class Component;

class Scheduler {
public:
    ~Scheduler();

    int StartRoutine(Component* owner, Routine routine);
    void StopRoutine(int id);
    int AddTimer(Component* owner, std::function<void()> fn, float delay, float rate, bool repeat,
                 std::string name);
    void CancelTimers(Component* owner, const std::string* name);
    void CancelTimer(int id);
    bool HasTimer(const Component* owner, const std::string* name) const;
    // Stops every routine and timer of the owner.
    void StopAll(Component* owner);

    void Tick();
    void TickEndOfFrame();
    size_t RoutineCount() const;

private:
    struct RoutineEntry {
        int id;
        Component* owner;
        Routine::Handle root;
        bool dead = false;
    };
    struct Timer {
        int id;
        Component* owner;
        std::string name;
        std::function<void()> fn;
        double next;
        float rate;
        bool repeat;
        bool dead = false;
    };
    // Resumes the entry's innermost routine if its wait is over (or `force`); returns false
    // once the entry has finished.
    bool Step(size_t index, bool endOfFrame, bool force);
    void Compact();
    static void DestroyChain(Routine::Handle root);

    std::vector<RoutineEntry> _routines;
    std::vector<Timer> _timers;
    int _nextId = 0;
    int _running = 0;  // depth of Tick calls, so destruction of frames waits until it is safe
};

}  // namespace Platform
