// The delayed calls run as routines of one persistent helper object. Tying them to an object (not
// a static queue) means a finished engine takes its pending calls with it, and the next engine
// starts clean.
#include "platform/engine/MainLoop.h"

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

namespace Platform {

namespace {

class MainLoopRunner : public Component {};

Ref<MainLoopRunner>& Runner() {
    static Ref<MainLoopRunner> runner;
    return runner;
}

Routine RunLater(float delaySeconds, std::function<void()> fn) {
    co_await WaitForSecondsRealtime(delaySeconds);
    fn();
}

}  // namespace

void MainLoop::Post(float delaySeconds, std::function<void()> fn) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Warning("platform services: no main loop is running; a service callback was dropped");
        return;
    }
    if (!Runner()) {
        SceneObject& object = SceneObject::Create("PlatformServices");
        engine->GetWorld().DontDestroyOnLoad(object);
        Runner() = &object.AddComponent<MainLoopRunner>();
    }
    Runner()->StartRoutine(RunLater(delaySeconds, std::move(fn)));
}

}  // namespace Platform
