// Component state, routines and timers.
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace Platform {

// Routines, timers and enabling are passed on to the running engine's scheduler or world. Starting
// work names this component as its owner, so that all of it can be found and cancelled together.
// An engine must exist for these calls, except where a start is refused with 0 before the engine
// is asked.
Component::~Component() = default;

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool enabled) {
    Engine::Current().GetWorld().SetComponentEnabled(*this, enabled);
}

// A disabled component on an active object may still start a routine, since its own enabled flag
// is not checked.
int Component::StartRoutine(Routine routine) {
    // Like a deactivated object, a destroyed one runs no routines.
    if (_destroying || !_object->ActiveInHierarchy()) return 0;
    return Engine::Current().GetScheduler().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(int id) {
    Engine::Current().GetScheduler().StopRoutine(id);
}
void Component::StopAllRoutines() {
    Engine::Current().GetScheduler().StopAll(this);
}

int Component::Invoke(std::function<void()> fn, float delay, std::string name) {
    // Unlike StartRoutine, an inactive object is not refused here.
    if (_destroying) return 0;
    return Engine::Current().GetScheduler().AddTimer(this, std::move(fn), delay, 0, false,
                                                     std::move(name));
}

int Component::InvokeRepeating(std::function<void()> fn, float delay, float rate,
                               std::string name) {
    if (_destroying) return 0;
    return Engine::Current().GetScheduler().AddTimer(this, std::move(fn), delay, rate, true,
                                                     std::move(name));
}

bool Component::IsInvoking(const std::string& name) const {
    // No name becomes null, the value CancelInvoke() passes for every timer; CancelInvoke with an
    // empty name passes that empty name on instead.
    return Engine::Current().GetScheduler().HasTimer(this, name.empty() ? nullptr : &name);
}

void Component::CancelInvoke() {
    Engine::Current().GetScheduler().CancelTimers(this, nullptr);
}
void Component::CancelInvoke(const std::string& name) {
    Engine::Current().GetScheduler().CancelTimers(this, &name);
}
void Component::CancelInvokeId(int id) {
    Engine::Current().GetScheduler().CancelTimer(id);
}

}  // namespace Platform
