// Frame time bookkeeping.
#include "platform/engine/Time.h"

namespace Platform {

// Each frame scales its duration and adds it to the totals; fixed steps swap deltaTime for the
// fixed value, then restore it from frameDeltaTime.
void Time::BeginFrame(float unscaledDt) {
    s.unscaledDeltaTime = unscaledDt;
    s.deltaTime = unscaledDt * s.timeScale;
    s.frameDeltaTime = s.deltaTime;
    s.unscaledTime += unscaledDt;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::SetFixedStep(bool inFixed) {
    s.inFixedStep = inFixed;
    s.deltaTime = inFixed ? s.fixedDeltaTime : s.frameDeltaTime;
}

void Time::Reset() {
    s = State{};
}

}  // namespace Platform
